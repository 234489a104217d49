#pragma once
#include <cstdio>
#include <cstdlib>
#include <ctime>
inline void speedTrace(const char* what)
{
    static const bool on = std::getenv("TM_SPEED_TRACE") != nullptr;
    if (!on) return;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::fprintf(stderr, "T %.3f %s\n", ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6, what);
}
