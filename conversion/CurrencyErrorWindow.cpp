#include "conversion/CurrencyErrorWindow.h"

#include "mainwindow/Controls.h"
#include "platform/Platform.h"

CurrencyErrorWindow& CurrencyErrorWindow::instance(QWidget* parent)
{
    static QPointer<CurrencyErrorWindow> single;
    return Sheet::Single<CurrencyErrorWindow>(single, [parent] { return new CurrencyErrorWindow(parent); });
}

CurrencyErrorWindow::CurrencyErrorWindow(QWidget* parent)
    : CautionSheet(parent, QStringLiteral("CurrencyErrorWindow"), 319, 146, Message, {26, 31, 40, 40},
                   QStringLiteral("ErrorText"), {80, 24, 222, 85}, QStringLiteral("InputErrorCloseButton"),
                   {122, 106, 80, 20}, QStringLiteral("CautionIcon2"))
{
    setWindowTitle(QStringLiteral("Exchange Rate Unavailable"));
    OKButton->setFont(Controls::fontFor(Controls::systemFamily, 12));
    AllowResize();
}

void CurrencyErrorWindow::showEvent(QShowEvent* event)
{
    // A sheet waiting behind another one opens, and so beeps, only when its turn comes.
    if (!std::exchange(beeped, true))
        platform().beep();
    CautionSheet::showEvent(event);
}
