#pragma once
#include <QtGlobal>
#ifdef Q_OS_UNIX // mount
// A real full disk: a tmpfs of a few KiB mounted on a temporary folder, and a
// filler that takes every free block. Needs root and a system that lets it
// mount; Valid() says whether it is there, Why() why not.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>

class SmallDisk {
public:
    explicit SmallDisk(int kib = 64) {
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        mounted_ = ::mount("tmpfs", At().constData(), "tmpfs", 0, options.constData()) == 0;
        if (!mounted_) why_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(At().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Valid() const { return mounted_; }
    const std::string& Why() const { return why_; }
    QString Path() const { return mnt_.path(); }
    QString FilePath(const QString& name) const { return mnt_.filePath(name); }

    // Takes every free block with the file "fill".
    void Fill() const {
        QFile fill(mnt_.filePath(QStringLiteral("fill")));
        if (!fill.open(QIODevice::WriteOnly | QIODevice::Append)) return;
        const QByteArray block(4096, 'x');
        while (fill.write(block) == block.size() && fill.flush()) {
        }
        // The last partial block, byte by byte.
        while (fill.write("x", 1) == 1 && fill.flush()) {
        }
    }

private:
    QByteArray At() const { return QFile::encodeName(mnt_.path()); }

    QTemporaryDir mnt_;
    bool mounted_ = false;
    std::string why_;
};
#endif
