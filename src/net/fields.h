#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sw {

// Field k of a message split into its fields, as a whole number: nothing when the message has no
// field k or the field is anything else (empty, a sign alone, text after the digits, a number past
// what a long long holds).
std::optional<long long> numberField(const std::vector<std::string>& m, std::size_t k);
// The same within [lo, hi]: a number outside is nothing as well.
std::optional<int> numberField(const std::vector<std::string>& m, std::size_t k, int lo, int hi);

} // namespace sw
