#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sw {

// Little-endian whole numbers as the game's files hold them.
inline void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}
inline void put64(std::vector<std::uint8_t>& out, std::uint64_t v) {
    for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

// Reads a byte stream front to back. A read past the end gives nothing and leaves the place as it
// was, so a short file is found at the field that runs off it.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}
    bool has(std::size_t n) const { return in_.size() - pos_ >= n; }
    std::optional<std::int16_t> int16() {
        if (!has(2)) return std::nullopt;
        return static_cast<std::int16_t>(take(2));
    }
    std::optional<std::int32_t> int32() {
        if (!has(4)) return std::nullopt;
        return static_cast<std::int32_t>(take(4));
    }
    // A 16-bit length, then that many single-byte characters.
    std::optional<std::string> text() {
        if (!has(2)) return std::nullopt;
        const auto n = static_cast<std::size_t>(static_cast<std::uint16_t>(in_[pos_] | (in_[pos_ + 1] << 8)));
        if (!has(2 + n)) return std::nullopt;
        std::string s(reinterpret_cast<const char*>(in_.data() + pos_ + 2), n);
        pos_ += 2 + n;
        return s;
    }
    bool skip(std::size_t n) {
        if (!has(n)) return false;
        pos_ += n;
        return true;
    }
    std::size_t& pos() { return pos_; }
    std::span<const std::uint8_t> bytes() const { return in_; }
    bool atEnd() const { return pos_ == in_.size(); }

  private:
    std::uint32_t take(std::size_t n) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < n; ++k) v |= static_cast<std::uint32_t>(in_[pos_ + k]) << (8 * k);
        pos_ += n;
        return v;
    }
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
};

} // namespace sw
