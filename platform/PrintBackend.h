#pragma once

#include "platform/Platform.h"

// Page setup and printing live in a module of their own, loaded the first time
// the tape is printed, so that start-up does not load the print libraries.
// The calls mean what they mean on Platform.
class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    virtual bool pageSetup(QPageLayout& pageSetup) = 0;
    virtual PrintOutcome printPages(const QPageLayout& pageSetup, const Platform::LayOutPages& layOut,
                                    const Platform::DrawPage& drawPage) = 0;
};

using CreatePrintBackend = PrintBackend* (*)();
// The module's one exported entry point.
inline constexpr char PrintBackendEntry[] = "tallymoor_create_print_backend";
