#include "engine/NumberText.h"

#include <QLocale>

namespace NumberText {

QString Str(double value) { return QString::number(value, 'g', 17); }
double Val(const QString& text) { return text.toDouble(); }
double CDbl(const QString& text) { return QLocale().toDouble(text); }
bool IsWholeNumberText(const QString& text, bool localeAware) { return false; }
QString Format(double value, const QString& mask) { return QString::number(value); }
QString DecimalSeparator() { return QLocale().decimalPoint(); }

}
