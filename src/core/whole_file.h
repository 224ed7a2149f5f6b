#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sw {

// What became of a write. When it failed: the file that could not be written and why, in the
// player's words ("NO SPACE IS LEFT ON THE DISK"). Every file that was there before is as it was.
struct WriteResult {
    bool ok = true;
    std::filesystem::path file;
    std::string reason;
    explicit operator bool() const { return ok; }
};

// One file of a write: where it goes and its whole content.
struct FileContent {
    std::filesystem::path path;
    std::span<const std::uint8_t> bytes;
};

// Every file the game keeps is written here. The bytes go into a temporary file beside the target,
// are flushed to the disk and renamed over the old file, so that a failed or interrupted write
// leaves the old file as it was. Files written together (a saved game and its card file) are all
// written or none is: the old ones come back when a later one of them cannot take its place.
WriteResult writeFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
WriteResult writeFilesWhole(std::span<const FileContent> files);

// The box text of a write that failed: `what` (THE GAME, THE HIGH SCORES) could not be saved in the
// files named, why, and that the files saved there before are kept.
std::string notSavedText(const std::string& what, const std::vector<std::filesystem::path>& files,
                         const WriteResult& result);

// The whole content of a file; nothing when it cannot be read or is larger than `limit` bytes.
std::optional<std::vector<std::uint8_t>> readFileWhole(const std::filesystem::path& path, std::size_t limit);

} // namespace sw
