/*
 * Reads a log's raw bytes through one descriptor, owned from a successful Open until the next one
 * or destruction. Open checks the file type by path, then on the descriptor itself. Read moves the
 * descriptor's offset on and Rewind takes it back to 0 for another pass; before a successful Open
 * both fail with an error text.
 */
#include "ReplayFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {

namespace {

const char* WhatItIs(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no plain file";
}

std::string NotALog(const std::string& path, mode_t mode) {
    return path + " is " + WhatItIs(mode) +
           ", not a traffic log file; give the log file itself (BelanorTunerEU.log, or a copy "
           "of it)";
}

} // namespace

ReplayFile::~ReplayFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool ReplayFile::Open(const std::string& path, std::string& error) {
    // Looked at before it is opened: opening a device may already do something.
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file passes.
    if (::stat(path.c_str(), &st) != 0) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = NotALog(path, st.st_mode);
        return false;
    }
    // Without blocking, and looked at again: it may have been replaced since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // The text is built before close, which could change errno.
        error = S_ISREG(st.st_mode) ? "cannot read " + path + ": " + std::strerror(errno)
                                    : NotALog(path, st.st_mode);
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The earlier file is given up only here, so a failed Open leaves it readable at its old
    // offset.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return true;
}

// Returns 0 at the end of the file and -1 on failure; may give fewer than `n` bytes. A read
// interrupted by a signal is repeated.
long long ReplayFile::Read(char* buf, size_t n, std::string& error) {
    ssize_t got;
    do {
        got = ::read(fd_, buf, n);
    } while (got < 0 && errno == EINTR);
    if (got < 0) error = std::strerror(errno);
    return got;
}

bool ReplayFile::Rewind(std::string& error) {
    if (::lseek(fd_, 0, SEEK_SET) == 0) return true;
    error = std::strerror(errno);
    return false;
}

} // namespace sim
