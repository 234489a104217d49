#pragma once

// What the process has mapped, for the tests of when a library loads.

#include <fstream>
#include <string>

// Whether a file whose name contains `name` is mapped into this process.
inline bool Mapped(const std::string& name)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.rfind('/');
        if (slash != std::string::npos && line.find(name, slash) != std::string::npos)
            return true;
    }
    return false;
}
