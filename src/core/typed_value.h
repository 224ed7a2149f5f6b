#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace sw {

// One window value as the game's files store it: a 16-bit little-endian type code, then the value
// in that type's form. The high-score file and the saved games share this form.
enum class TypeCode : std::uint16_t {
    Empty = 0,
    Int16 = 2,
    Int32 = 3,
    Float32 = 4,
    Float64 = 5,
    Text = 8,     // 16-bit length, then that many single-byte characters
    Boolean = 11, // 16 bits, -1 true or 0 false
};

class TypedValue {
  public:
    using Value = std::variant<std::monostate, std::int16_t, std::int32_t, float, double, std::string, bool>;

    TypedValue() = default;
    static TypedValue int16(std::int16_t v) { return TypedValue(Value{v}); }
    static TypedValue int32(std::int32_t v) { return TypedValue(Value{v}); }
    static TypedValue float32(float v) { return TypedValue(Value{v}); }
    static TypedValue float64(double v) { return TypedValue(Value{v}); }
    static TypedValue text(std::string v) { return TypedValue(Value{std::move(v)}); }
    static TypedValue boolean(bool v) { return TypedValue(Value{v}); }
    // A counter takes the narrowest whole-number type that holds it, as the window's counters did.
    static TypedValue whole(std::int32_t v);

    TypeCode type() const;
    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isWhole() const {
        return std::holds_alternative<std::int16_t>(value_) || std::holds_alternative<std::int32_t>(value_);
    }
    // The whole number held, 0 for anything else (an empty value reads as 0).
    std::int32_t asWhole() const;
    // The text held, empty for anything else.
    const std::string& asText() const;
    // Empty, a zero number or an empty text: the "0/empty" of a free slot.
    bool isZeroOrEmpty() const;
    const Value& value() const { return value_; }

    friend bool operator==(const TypedValue&, const TypedValue&) = default;

  private:
    explicit TypedValue(Value v) : value_(std::move(v)) {}
    Value value_{};
};

// Appends v; false (and nothing appended) when a text is too long for its 16-bit length.
bool writeTypedValue(std::vector<std::uint8_t>& out, const TypedValue& v);
// Reads one value at pos and moves pos past it; nothing (pos unchanged) when the bytes end early
// or the type code is not one of ours.
std::optional<TypedValue> readTypedValue(std::span<const std::uint8_t> in, std::size_t& pos);

} // namespace sw
