#pragma once

#include <QtGlobal>

// 64-bit whole-number arithmetic that notes an overflow instead of wrapping.
// After an overflow the results are meaningless; the caller checks Overflowed()
// once the computation is done.
class CheckedArithmetic {
public:
    qint64 Add(qint64 a, qint64 b) { return check(__builtin_add_overflow(a, b, &result)); }
    qint64 Subtract(qint64 a, qint64 b) { return check(__builtin_sub_overflow(a, b, &result)); }
    qint64 Multiply(qint64 a, qint64 b) { return check(__builtin_mul_overflow(a, b, &result)); }
    qint64 Negate(qint64 a) { return Subtract(0, a); }
    bool Overflowed() const { return overflowed; }

private:
    qint64 check(bool overflow)
    {
        overflowed = overflowed || overflow;
        return overflow ? 0 : result;
    }
    qint64 result = 0;
    bool overflowed = false;
};
