#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace sw {

// The few calls on the disk that the game's one file writer makes. Each answers 0 when it worked,
// else the system's error number (ENOSPC, EROFS, ...). Standard C++ cannot flush a file to the disk,
// so this is where the game meets the system's files; tests put a disk with faults in its place.
class Disk {
  public:
    virtual ~Disk() = default;
    // A new file (or an old one emptied) to write into; `handle` names it for the calls below.
    virtual int create(const std::string& path, int& handle) = 0;
    // Writes some of the bytes; `written` tells how many (short writes are normal).
    virtual int write(int handle, const std::uint8_t* data, std::size_t size, std::size_t& written) = 0;
    // The bytes written so far are on the disk, not only in the system's memory.
    virtual int sync(int handle) = 0;
    virtual int close(int handle) = 0;
    // Puts `from` in the place of `to` in one step; an old `to` is replaced.
    virtual int rename(const std::string& from, const std::string& to) = 0;
    // A second name for the file `from`.
    virtual int link(const std::string& from, const std::string& to) = 0;
    virtual int remove(const std::string& path) = 0;
    // The folder's list of names (a rename in it) is on the disk.
    virtual int syncFolder(const std::string& folder) = 0;
};

// The system's own disk.
Disk& systemDisk();
// The disk the writer uses: the system's, unless a test has put another in its place.
Disk& disk();

// Puts a disk in the writer's hands for as long as it lives (tests inject faults with it).
class DiskInUse {
  public:
    explicit DiskInUse(Disk& d);
    ~DiskInUse();
    DiskInUse(const DiskInUse&) = delete;
    DiskInUse& operator=(const DiskInUse&) = delete;

  private:
    Disk* before_;
};

} // namespace sw
