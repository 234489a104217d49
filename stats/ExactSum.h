#pragma once

#include <array>
#include <cstdint>

// The sum of doubles kept without any rounding, so that the sum, or the sum
// divided by a count, is rounded once, to the nearest double (ties to even).
// Every finite double is a whole multiple of the smallest one, 2^-1074, so
// the sum is kept as a whole number of those in a fixed-point accumulator
// wide enough for the whole range; no partial sum overflows.
class ExactSum {
public:
    void Add(double x);

    // The sum rounded to the nearest double; an infinity beyond the double
    // range, and what the double arithmetic gives when an infinity or NaN
    // was added.
    double Rounded() const { return DividedBy(1); }
    // The sum divided by a count of at least 1, rounded once.
    double DividedBy(std::uint32_t count) const;

private:
    // Bits from 2^-1074 to beyond 2^1024, with room for 2^64 values and a sign,
    // in two's complement, least significant word first.
    static constexpr int Words = 34;
    std::array<std::uint64_t, Words> words{};
    // The sum of the infinities and NaNs added, which the accumulator cannot hold.
    double special = 0;
    bool hasSpecial = false;
};
