/*
 * Reads field k of a split message as a number; the ranged form narrows to int only after the
 * range check, so the cast keeps the value.
 */
#include "net/fields.h"

#include "core/state_vars.h"

namespace sw {

std::optional<long long> numberField(const std::vector<std::string>& m, std::size_t k) {
    long long n = 0;
    if (k >= m.size() || !parseInt(m[k], n)) return std::nullopt;
    return n;
}

std::optional<int> numberField(const std::vector<std::string>& m, std::size_t k, int lo, int hi) {
    const auto n = numberField(m, k);
    if (!n || *n < lo || *n > hi) return std::nullopt;
    return static_cast<int>(*n);
}

} // namespace sw
