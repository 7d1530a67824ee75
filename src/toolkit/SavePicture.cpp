#include "SavePicture.h"

#include "Error.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

[[noreturn]] void fail(const char *what, const QString &path, const std::string &why)
{
    throw Error(std::string(what) + ' ' + path.toStdString() + ": " + why);
}

[[noreturn]] void failWithErrno(const char *what, const QString &path, int error)
{
    fail(what, path, std::strerror(error));
}

QByteArray encodeBmp(const QImage &picture, const QString &path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "BMP");
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        fail("cannot encode", path, writer.errorString().toStdString());
    return bytes;
}

// Written beside the target and put in its place whole. False, with nothing
// written, where no file can be made beside it, or where it cannot swap in: just
// before, it takes a name a few bytes longer than the target's.
bool replaceWhole(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        fail("cannot write", path, why.toStdString());
    }
    return file.commit();
}

class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd_; }
    // The error of closing, or 0.
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd_;
};

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Where no file can be put in the target's place (a folder the user may not
// write, a name too long for a temporary one) the earlier file itself is
// written. Its space is reserved before the first byte lands, so a full disk
// leaves it whole; written in place, it keeps its owner and permissions.
void overwriteInPlace(const QByteArray &bytes, const QString &path)
{
    // Non-blocking: a named pipe at the path must not hang the save. Read-write
    // where the file allows it: where the file system has no fallocate, the C
    // library reserves the space by reading and writing each block.
    const QByteArray name = QFile::encodeName(path);
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = ::open(name.constData(), O_RDWR | flags);
    if (fd < 0 && (errno == EACCES || errno == EPERM))
        fd = ::open(name.constData(), O_WRONLY | flags);
    Descriptor file(fd);
    if (file.get() < 0)
        failWithErrno("cannot open", path, errno);
    struct stat before { };
    if (::fstat(file.get(), &before) != 0)
        failWithErrno("cannot read the state of", path, errno);
    if (!S_ISREG(before.st_mode))
        fail("cannot write", path, "not a regular file");

    // Once the space is reserved only an I/O error can stop the write.
    if (const int error = ::posix_fallocate(file.get(), 0, off_t(bytes.size()))) {
        // Some file systems keep part of a failed reservation past the end.
        const int ignored = ::ftruncate(file.get(), before.st_size);
        Q_UNUSED(ignored);
        failWithErrno("cannot reserve space for", path, error);
    }
    if (!writeAll(file.get(), bytes))
        failWithErrno("cannot write", path, errno);
    if (::ftruncate(file.get(), off_t(bytes.size())) != 0 || ::fsync(file.get()) != 0)
        failWithErrno("cannot finish", path, errno);
    if (const int error = file.close())
        failWithErrno("cannot close", path, error);
}

} // namespace

void SavePicture(const QImage &picture, const QString &path)
{
    const QByteArray bytes = encodeBmp(picture, path);
    if (!replaceWhole(bytes, path))
        overwriteInPlace(bytes, path);
}

} // namespace toolkit
