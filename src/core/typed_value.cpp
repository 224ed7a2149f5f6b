/*
 * Converts window values to and from the byte form the game's files use: a 16-bit type code, then
 * a payload whose size depends on the type, all little-endian. TypedValue wraps a variant whose
 * alternative order must match the table in type(). writeTypedValue and readTypedValue mirror each
 * other. The reader rejects truncated input and unknown codes without moving the caller's
 * position.
 */
#include "core/typed_value.h"

#include "core/bytes.h"

#include <bit>
#include <cstring>
#include <limits>

namespace sw {

namespace {

// Reads n little-endian bytes at p; the caller has checked that they are there.
std::uint64_t get(std::span<const std::uint8_t> in, std::size_t p, std::size_t n) {
    std::uint64_t v = 0;
    for (std::size_t k = 0; k < n; ++k) v |= static_cast<std::uint64_t>(in[p + k]) << (8 * k);
    return v;
}

bool has(std::span<const std::uint8_t> in, std::size_t p, std::size_t n) {
    // p is checked first so the subtraction cannot wrap: with a 10-byte span, p = 12 fails rather
    // than leaving a huge remainder.
    return p <= in.size() && in.size() - p >= n;
}

} // namespace

TypedValue TypedValue::whole(std::int32_t v) {
    // For example, 300 becomes a 16-bit value, while 40000 is outside -32768..32767 and stays
    // 32-bit.
    if (v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max())
        return int16(static_cast<std::int16_t>(v));
    return int32(v);
}

TypeCode TypedValue::type() const {
    // Indexed by the variant's alternative index, so the entries follow the order of
    // TypedValue::Value: monostate, int16, int32, float, double, string, bool.
    static constexpr TypeCode codes[] = {TypeCode::Empty,   TypeCode::Int16,   TypeCode::Int32,
                                         TypeCode::Float32, TypeCode::Float64, TypeCode::Text,
                                         TypeCode::Boolean};
    return codes[value_.index()];
}

std::int32_t TypedValue::asWhole() const {
    if (auto p = std::get_if<std::int16_t>(&value_)) return *p;
    if (auto p = std::get_if<std::int32_t>(&value_)) return *p;
    return 0;
}

const std::string& TypedValue::asText() const {
    // A static empty string lets the non-text case return a reference that outlives the call.
    static const std::string none;
    if (auto p = std::get_if<std::string>(&value_)) return *p;
    return none;
}

bool TypedValue::isZeroOrEmpty() const {
    if (isEmpty()) return true;
    if (isWhole()) return asWhole() == 0;
    if (isText()) return asText().empty();
    return false;
}

bool writeTypedValue(std::vector<std::uint8_t>& out, const TypedValue& v) {
    // Checked before any byte is appended, so a text that is too long leaves out unchanged. 65535
    // characters still fit; 65536 fail.
    if (v.isText() && v.asText().size() > std::numeric_limits<std::uint16_t>::max()) return false;
    put16(out, static_cast<std::uint16_t>(v.type()));
    std::visit(
        [&out](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // Negative whole numbers keep their two's-complement bits through the unsigned casts.
            // True is written as 0xFFFF, the 16-bit form of -1.
            if constexpr (std::is_same_v<T, std::int16_t>)
                put16(out, static_cast<std::uint16_t>(x));
            else if constexpr (std::is_same_v<T, std::int32_t>)
                put32(out, static_cast<std::uint32_t>(x));
            else if constexpr (std::is_same_v<T, float>)
                put32(out, std::bit_cast<std::uint32_t>(x));
            else if constexpr (std::is_same_v<T, double>)
                put64(out, std::bit_cast<std::uint64_t>(x));
            else if constexpr (std::is_same_v<T, bool>)
                put16(out, x ? 0xFFFF : 0);
            else if constexpr (std::is_same_v<T, std::string>) {
                put16(out, static_cast<std::uint16_t>(x.size()));
                out.insert(out.end(), x.begin(), x.end());
            }
        },
        v.value());
    return true;
}

std::optional<TypedValue> readTypedValue(std::span<const std::uint8_t> in, std::size_t& pos) {
    // The reader works on a copy of the position and stores it back only when a value was read, so
    // every failure leaves pos untouched.
    std::size_t p = pos;
    if (!has(in, p, 2)) return std::nullopt;
    const auto code = static_cast<std::uint16_t>(get(in, p, 2));
    p += 2;
    std::optional<TypedValue> v;
    // A code that names no enumerator matches no case and leaves v empty.
    switch (static_cast<TypeCode>(code)) {
    case TypeCode::Empty: v = TypedValue{}; break;
    case TypeCode::Int16:
        if (has(in, p, 2)) v = TypedValue::int16(static_cast<std::int16_t>(get(in, p, 2))), p += 2;
        break;
    case TypeCode::Int32:
        if (has(in, p, 4)) v = TypedValue::int32(static_cast<std::int32_t>(get(in, p, 4))), p += 4;
        break;
    case TypeCode::Float32:
        if (has(in, p, 4))
            v = TypedValue::float32(std::bit_cast<float>(static_cast<std::uint32_t>(get(in, p, 4)))), p += 4;
        break;
    case TypeCode::Float64:
        if (has(in, p, 8)) v = TypedValue::float64(std::bit_cast<double>(get(in, p, 8))), p += 8;
        break;
    case TypeCode::Boolean: {
        if (!has(in, p, 2)) break;
        const auto b = static_cast<std::uint16_t>(get(in, p, 2));
        if (b != 0 && b != 0xFFFF) break; // only -1 and 0 are true and false
        v = TypedValue::boolean(b != 0);
        p += 2;
        break;
    }
    case TypeCode::Text: {
        if (!has(in, p, 2)) break;
        const auto n = static_cast<std::size_t>(get(in, p, 2));
        // The length is checked against the bytes after the two length bytes: a 5-character text
        // at p needs p + 7 bytes in all.
        if (!has(in, p + 2, n)) break;
        const auto* first = in.data() + p + 2;
        v = TypedValue::text(std::string(reinterpret_cast<const char*>(first), n));
        p += 2 + n;
        break;
    }
    }
    if (v) pos = p;
    return v;
}

} // namespace sw
