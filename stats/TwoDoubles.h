#pragma once

// A number carried as the sum of two doubles, the second what rounding left
// out of the first: about 106 bits, so that a result worked out from many
// values is rounded once, at its end, and shows the digits of its exact value.
struct TwoDoubles {
    double hi = 0;
    double lo = 0;

    // a + b exactly.
    static TwoDoubles Sum(double a, double b);

    TwoDoubles operator+(TwoDoubles b) const;
    TwoDoubles operator-() const { return {-hi, -lo}; }
    TwoDoubles Squared() const;
    // Divided by a whole number k.
    TwoDoubles DividedBy(double k) const;

    double Rounded() const { return hi + lo; }
    // The square root, rounded once.
    double Root() const;
};
