/*
 * Implements Disk on POSIX calls, each answering 0 or an errno value. It also keeps a pointer to
 * the disk in use: DiskInUse puts its disk there for its lifetime and restores the previous one
 * after, so nested scopes unwind in order. disk() falls back to the one static system disk when no
 * other is in place.
 */
#include "ports/disk.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace sw {

namespace {

// Never answers 0 for a failure: if errno was left at 0, the caller still gets EIO.
int failed() {
    return errno != 0 ? errno : EIO;
}

class SystemDisk : public Disk {
  public:
    int create(const std::string& path, int& handle) override {
        // O_TRUNC empties an existing file, the 0666 mode is narrowed by the process umask, and
        // O_CLOEXEC keeps the handle out of child processes.
        handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        return handle < 0 ? failed() : 0;
    }
    int write(int handle, const std::uint8_t* data, std::size_t size, std::size_t& written) override {
        written = 0;
        // Retries only when a signal interrupts the call before anything is written (EINTR). Any
        // count, short or full, is reported once, and the caller loops over the rest.
        for (;;) {
            const ssize_t n = ::write(handle, data, size);
            if (n >= 0) {
                written = static_cast<std::size_t>(n);
                return 0;
            }
            if (errno != EINTR) return failed();
        }
    }
    int sync(int handle) override { return ::fsync(handle) == 0 ? 0 : failed(); }
    int close(int handle) override { return ::close(handle) == 0 ? 0 : failed(); }
    int rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : failed();
    }
    int link(const std::string& from, const std::string& to) override {
        return ::link(from.c_str(), to.c_str()) == 0 ? 0 : failed();
    }
    int remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? 0 : failed(); }
    int syncFolder(const std::string& folder) override {
        // The folder is opened read-only only so that fsync can flush its list of names, which
        // makes a rename in it survive a crash. The handle is closed whatever fsync answered, and
        // that close's own result is not reported.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return failed();
        const int result = ::fsync(fd) == 0 ? 0 : failed();
        ::close(fd);
        return result;
    }
};

// Null while no DiskInUse is alive, so disk() answers the system disk.
Disk* current = nullptr;

} // namespace

Disk& systemDisk() {
    static SystemDisk d;
    return d;
}

Disk& disk() {
    return current ? *current : systemDisk();
}

// Keeps the disk that was in use so the destructor can restore it. DiskInUse objects must
// therefore end in the reverse order of their creation.
DiskInUse::DiskInUse(Disk& d) : before_(current) {
    current = &d;
}

DiskInUse::~DiskInUse() {
    current = before_;
}

} // namespace sw
