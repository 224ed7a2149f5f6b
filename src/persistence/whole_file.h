#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace sw {

// Writes the bytes whole: into a temporary file beside the target, then renamed over it, so an
// interrupted or failed write leaves the old file as it was. False when anything failed.
bool writeFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The whole content of a file; nothing when it cannot be read or is larger than `limit` bytes.
std::optional<std::vector<std::uint8_t>> readFileWhole(const std::filesystem::path& path, std::size_t limit);

} // namespace sw
