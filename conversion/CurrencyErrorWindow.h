#pragma once

#include "mainwindow/Sheet.h"

#include <QPointer>

// Tells the user that a currency conversion cannot be made because a chosen
// currency has no usable exchange rate. Beeps as it opens; OK closes it.
class CurrencyErrorWindow : public CautionSheet {
    Q_OBJECT
public:
    static inline const QString Message = QStringLiteral(
        "Error. Exchange rate currently unavailable from the International Monetary Fund server. "
        "Please try again later.");

    // The single sheet on `parent`, built on first use and again after it closed.
    static CurrencyErrorWindow& instance(QWidget* parent);

    explicit CurrencyErrorWindow(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool beeped = false;
};
