// statsbench: how long n!, C(n,k), P(n,k) and the F probability take, each
// over a sweep of arguments up to the largest the display can hand them.
// Prints the median and the slowest time of one call for each.
#include "stats/Combinatorics.h"
#include "stats/FDistribution.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

volatile double sink = 0;

// Time of one call in microseconds, the best of several rounds so that a
// stray interruption does not count.
double microseconds(const std::function<double()>& call)
{
    using clock = std::chrono::steady_clock;
    constexpr int rounds = 5;
    constexpr int repeats = 20;
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        const auto start = clock::now();
        for (int i = 0; i < repeats; ++i)
            sink = sink + call();
        const std::chrono::duration<double, std::micro> took = clock::now() - start;
        best = std::min(best, took.count() / repeats);
    }
    return best;
}

void report(const char* what, const std::vector<double>& times, const std::vector<std::string>& names)
{
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const auto slowest = std::max_element(times.begin(), times.end());
    std::printf("%-12s %5zu cases  median %8.3f us  slowest %8.3f us  (%s)\n", what, times.size(),
                sorted[sorted.size() / 2], *slowest, names[slowest - times.begin()].c_str());
}

}

int main()
{
    {
        std::vector<double> times;
        std::vector<std::string> names;
        for (int n = 0; n <= 171; ++n) {
            times.push_back(microseconds([n] { return Combinatorics::Factorial(n).value; }));
            names.push_back(std::to_string(n) + "!");
        }
        report("n!", times, names);
    }

    const double ns[] = {10, 61, 100, 170, 1000, 1029, 1030, 5000, 1e6, 1e9, 1e15, 1e100, 1e300};
    {
        std::vector<double> times;
        std::vector<std::string> names;
        for (double n : ns)
            for (double k : {0.0, 3.0, 10.0, 50.0, 170.0, 514.0, 515.0, n / 2, n - 60, n})
                if (k >= 0 && k <= n) {
                    times.push_back(microseconds([n, k] { return Combinatorics::Combinations(n, k).value; }));
                    char name[64];
                    std::snprintf(name, sizeof name, "C(%g,%g)", n, k);
                    names.push_back(name);
                }
        report("C(n,k)", times, names);
    }
    {
        std::vector<double> times;
        std::vector<std::string> names;
        for (double n : ns)
            for (double k : {0.0, 3.0, 10.0, 50.0, 100.0, 169.0, 170.0})
                if (k <= n) {
                    times.push_back(microseconds([n, k] { return Combinatorics::Permutations(n, k).value; }));
                    char name[64];
                    std::snprintf(name, sizeof name, "P(%g,%g)", n, k);
                    names.push_back(name);
                }
        report("P(n,k)", times, names);
    }
    {
        std::vector<double> times;
        std::vector<std::string> names;
        const double dfs[] = {0.5, 1, 2, 5, 10, 30, 100, 1000, 1e4, 1e5, 1e6};
        for (double dfn : dfs)
            for (double dfd : dfs)
                for (double F : {0.01, 0.5, 0.9, 1.0, 1.1, 2.0, 4.0, 20.0, 1000.0}) {
                    times.push_back(microseconds([=] { return FDistribution::Probability(dfn, dfd, F).value; }));
                    char name[64];
                    std::snprintf(name, sizeof name, "dfn %g, dfd %g, F %g", dfn, dfd, F);
                    names.push_back(name);
                }
        report("Probability", times, names);
    }
    return 0;
}
