#pragma once
#include <QtGlobal>
#ifdef Q_OS_UNIX // mount
// A real full disk: a tmpfs of a few KiB mounted on a temporary folder, and a
// filler that takes every free block. Needs root and a system that lets it
// mount; Valid() says whether it is there.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <unistd.h>

class SmallDisk {
public:
    explicit SmallDisk(int kib = 64) {
        if (::geteuid() != 0) return;
        const QByteArray at = QFile::encodeName(mnt_.path());
        const QByteArray cmd = "mount -t tmpfs -o size=" + QByteArray::number(kib) + "k tmpfs '" +
                               at + "' 2>/dev/null";
        mounted_ = ::system(cmd.constData()) == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            (void)::system(("umount '" + QFile::encodeName(mnt_.path()) + "'").constData());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Valid() const { return mounted_; }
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
    QTemporaryDir mnt_;
    bool mounted_ = false;
};
#endif
