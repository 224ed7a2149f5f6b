#pragma once
#include "ports/disk.h"

#include <cerrno>
#include <string>

namespace sw::test {

// The system's disk with one fault put in the writer's way, for as long as it lives.
class FaultyDisk : public Disk {
  public:
    enum class Fault {
        None,
        NoSpace,        // the disk fills up half-way through the bytes of a file
        ReadOnlyFolder, // no file may be made in the folder
        RenameFails,    // the new file cannot take the old one's place
        TemporaryGone,  // the new file vanishes before it takes the old one's place
        TargetGone,     // the file chosen vanishes between the check for it and the write
        SyncFails,      // the bytes cannot be flushed to the disk
    };
    // The fault strikes at its `skip`+1-th chance: 1 lets the first file of a pair through.
    explicit FaultyDisk(Fault f, int skip = 0, std::string target = {})
        : fault_(f), skip_(skip), target_(std::move(target)), use_(*this) {}

    int create(const std::string& path, int& handle) override {
        if (fault_ == Fault::ReadOnlyFolder && strikes()) return EROFS;
        if (fault_ == Fault::TargetGone && !target_.empty() && strikes()) system_.remove(target_);
        return system_.create(path, handle);
    }
    int write(int handle, const std::uint8_t* data, std::size_t size, std::size_t& written) override {
        if (fault_ == Fault::NoSpace && strikes()) {
            // Half of what is left really reaches the file before the disk is full.
            if (size / 2 > 0) system_.write(handle, data, size / 2, written);
            return ENOSPC;
        }
        return system_.write(handle, data, size, written);
    }
    int sync(int handle) override {
        return fault_ == Fault::SyncFails && strikes() ? EIO : system_.sync(handle);
    }
    int close(int handle) override { return system_.close(handle); }
    int rename(const std::string& from, const std::string& to) override {
        // Only the new files' renames count; putting back an old file always works.
        if (from.ends_with(".starweft-new")) {
            if (fault_ == Fault::RenameFails && strikes()) return EXDEV;
            if (fault_ == Fault::TemporaryGone && strikes()) system_.remove(from);
        }
        return system_.rename(from, to);
    }
    int link(const std::string& from, const std::string& to) override { return system_.link(from, to); }
    int remove(const std::string& path) override { return system_.remove(path); }
    int syncFolder(const std::string& folder) override { return system_.syncFolder(folder); }

    int struck() const { return struck_; }

  private:
    bool strikes() {
        if (skip_ > 0) {
            --skip_;
            return false;
        }
        ++struck_;
        return true;
    }
    Fault fault_;
    int skip_;
    std::string target_;
    int struck_ = 0;
    Disk& system_ = systemDisk();
    DiskInUse use_;
};

} // namespace sw::test
