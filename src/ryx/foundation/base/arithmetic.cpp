#include <ryx/foundation/base/arithmetic.h>

#include <ryx/platform/components/strings.h>

#include <algorithm>
#include <cstdint>
#include <set>

namespace ryx {
namespace {

std::set<int> Divisors(int number) {
    std::set<int> divisors;
    if (number < 2) return divisors;
    for (int i = 1; i <= number / i; ++i) {
        if (number % i == 0) divisors.insert({i, number / i});
    }
    return divisors;
}

}  // namespace

int RYXMax(const std::vector<int>& values) {
    return values.empty() ? 0 : std::ranges::max(values);
}

int RYXMin(const std::vector<int>& values) {
    return values.empty() ? 0 : std::ranges::min(values);
}

long double RYXMaxR(const std::vector<long double>& values) {
    return values.empty() ? 0 : std::ranges::max(values);
}

long double RYXMinR(const std::vector<long double>& values) {
    return values.empty() ? 0 : std::ranges::min(values);
}

int RYXMidI(int a, int b) {
    return static_cast<int>((std::int64_t{a} + b) / 2);
}

int RYXExp(int base, int exponent) {
    std::uint32_t power = 1;
    for (auto square = static_cast<std::uint32_t>(base); exponent > 0; exponent /= 2, square *= square) {
        if (exponent % 2 != 0) power *= square;
    }
    return static_cast<int>(power);
}

void RYXGetDivider(TStringList& list, int number) {
    std::vector<std::string> lines;
    for (const int divisor : Divisors(number)) lines.push_back(std::to_string(divisor));
    list.SetSorted(false);
    list.SetDuplicates(TDuplicates::dupIgnore);
    list.SetLines(std::move(lines));
}

}  // namespace ryx
