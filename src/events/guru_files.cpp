/*
 * Converts the guru's texts to and from the length-prefixed byte layout of its files.
 * encodeGuruTexts writes each text's size, low byte first, followed by its bytes. decodeGuruTexts
 * reads exactly count such records and fails on a short record or on any bytes left over.
 */
#include "events/guru_files.h"

#include <limits>

namespace sw {

std::optional<std::vector<std::uint8_t>> encodeGuruTexts(std::span<const std::string> texts) {
    std::vector<std::uint8_t> out;
    for (const auto& t : texts) {
        // A text of 65536 bytes or more cannot fit the two-byte length, so the whole encoding
        // fails instead of cutting the text short.
        if (t.size() > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(t.size() & 0xFF));
        out.push_back(static_cast<std::uint8_t>(t.size() >> 8));
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

std::optional<std::vector<std::string>> decodeGuruTexts(std::span<const std::uint8_t> bytes,
                                                        std::size_t count) {
    std::vector<std::string> texts;
    std::size_t pos = 0;
    while (texts.size() < count) {
        // pos never passes bytes.size(), so the subtraction cannot wrap. For example, the bytes
        // 0x05 0x00 followed by five characters give one text of length 5.
        if (bytes.size() - pos < 2) return std::nullopt;
        const std::size_t length = bytes[pos] | static_cast<std::size_t>(bytes[pos + 1]) << 8;
        pos += 2;
        if (bytes.size() - pos < length) return std::nullopt;
        texts.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                           bytes.begin() + static_cast<std::ptrdiff_t>(pos + length));
        pos += length;
    }
    if (pos != bytes.size()) return std::nullopt; // more than the texts: not a file of this kind
    return texts;
}

} // namespace sw
