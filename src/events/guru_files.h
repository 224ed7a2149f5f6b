#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sw {

// A file of the guru's questions or answers holds its texts in order, each as a 16-bit
// little-endian length followed by that many single-byte characters, and nothing else.

// Nothing when a text is too long for its length field.
std::optional<std::vector<std::uint8_t>> encodeGuruTexts(std::span<const std::string> texts);
// Exactly `count` texts that fill the bytes to their end; nothing for anything else.
std::optional<std::vector<std::string>> decodeGuruTexts(std::span<const std::uint8_t> bytes,
                                                        std::size_t count);

} // namespace sw
