#pragma once

#include <functional>

class QPageLayout;
class QPainter;

// Page setup and printing live in a module of their own, loaded the first time
// the tape is printed, so that start-up does not load the print libraries.
// The calls mean what they mean on Platform.
class PrintBackend {
public:
    virtual ~PrintBackend() = default;
    virtual bool pageSetup(QPageLayout& pageSetup) = 0;
    virtual bool printPages(const QPageLayout& pageSetup, int pageCount,
                            const std::function<void(QPainter& painter, int page)>& drawPage) = 0;
};

using CreatePrintBackend = PrintBackend* (*)();
// The module's one exported entry point.
inline constexpr char PrintBackendEntry[] = "tallymoor_create_print_backend";
