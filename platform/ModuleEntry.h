#pragma once

#include <QCoreApplication>
#include <QLibrary>

// The entry point of one of our modules in <exe dir>/../lib/tallymoor/; nullptr
// when the module cannot be loaded. A loaded module stays for the process.
// Needs nothing but Qt Core, so that the logic libraries may load modules too.
inline QFunctionPointer ModuleEntry(const char* moduleName, const char* entry)
{
    QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/tallymoor/")
                    + QLatin1String(moduleName));
    return module.resolve(entry);
}
