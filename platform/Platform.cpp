#include "platform/Platform.h"

#include "platform/QtPlatform.h"

namespace {
Platform* current = nullptr;
}

Platform& platform()
{
    if (!current) {
        static QtPlatform qtPlatform;
        current = &qtPlatform;
    }
    return *current;
}

void setPlatform(Platform* p)
{
    current = p;
}
