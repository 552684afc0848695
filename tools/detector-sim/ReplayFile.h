#pragma once
// The traffic log a replay reads, on the system's files. Only a regular file
// is taken: a FIFO, a device or a folder given by mistake is refused at once,
// never waited on (it is opened without blocking) nor read without end.
#include "ReplayLog.h"

#include <string>

namespace sim {

class ReplayFile final : public ReplayText {
public:
    ReplayFile() = default;
    ~ReplayFile() override;
    ReplayFile(const ReplayFile&) = delete;
    ReplayFile& operator=(const ReplayFile&) = delete;

    // False with a message that names the path and what it is instead.
    bool Open(const std::string& path, std::string& error);
    long long Read(char* buf, size_t n, std::string& error) override;
    bool Rewind(std::string& error) override;

private:
    int fd_ = -1;
};

} // namespace sim
