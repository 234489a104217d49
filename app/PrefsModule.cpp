#include "app/PrefsModule.h"

// Placeholder until the store is built: answers defaults and stores nothing.
namespace PrefsModule {
void SetName(const QString&, const QString&) {}
bool GetBooleanValue(const QString&, bool d, bool) { return d; }
double GetNumberValue(const QString&, double d, bool) { return d; }
QString GetStringValue(const QString&, const QString& d, bool) { return d; }
void SetBooleanValue(const QString&, bool, bool) {}
void SetNumberValue(const QString&, double, bool) {}
void SetStringValue(const QString&, const QString&, bool) {}
bool WriteOut() { return true; }
}
