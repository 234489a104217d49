// The Convert tab of the main window: unit lists, conversion, the currency
// controls and the exchange-rate download. The arithmetic is UnitConversion's,
// the unit lists UnitTable's, the reading of the rates page RatesPage's.
#include "mainwindow/CalcWindow.h"

#include "app/WebAddresses.h"
#include "conversion/CurrencyErrorWindow.h"
#include "conversion/CurrencyTable.h"
#include "conversion/RatesPage.h"
#include "conversion/UnitConversion.h"
#include "conversion/UnitTable.h"
#include "engine/TapeLine.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MainWindowPrefs.h"
#include "net/BasicHTTP.h"
#include "net/ProxySettings.h"
#include "net/VersionUpdateErrorWindow.h"
#include "platform/Platform.h"
#include "prefs/PrefsStore.h"

#include <QPointer>

namespace Prefs = MainWindowPrefs;

namespace {
const QString UpdateCaption = QStringLiteral("Update");
const QString CancelCaption = QStringLiteral("Cancel");
const QString Connecting = QStringLiteral("Connecting to server...");
const QString LastUpdated = QStringLiteral("Last updated: ");
// The result label's designed text size, and the smallest that still reads well.
constexpr int ResultTextSize = 12;
constexpr int SmallestResultTextSize = 9;
const QString RatesNotUpdated = QStringLiteral(
    "Could not connect to server. Currency exchange rates were not updated. Please check your network settings.");
}

// ---- Categories and units ---------------------------------------------------

void CalcWindow::ConversionCategoryPopup_Change()
{
    ConversionFromPopup->clear();
    ConversionToPopup->clear();
    const QStringList units = UnitTable::UnitNames(ConversionCategoryPopup->currentIndex());
    ConversionFromPopup->addItems(units);
    ConversionToPopup->addItems(units);
    ShowHideCurrencyUpdateInfo();
    // A menu without rows keeps no selection.
    ConversionFromPopup->setCurrentIndex(0);
    ConversionToPopup->setCurrentIndex(0);
}

void CalcWindow::ShowHideCurrencyUpdateInfo()
{
    const bool currency = ConversionCategoryPopup->currentIndex() == UnitTable::CurrencyCategory;
    UpdateCurrencyButton->setVisible(currency);
    CurrencyConversionInfo->setVisible(currency);
}

void CalcWindow::ConversionCategoryPopup_Close()
{
    Prefs::WriteNumber(Prefs::ConvertCategoryPopUpSetting, ConversionCategoryPopup->currentIndex());
}

void CalcWindow::ConversionFromPopup_Close()
{
    Prefs::WriteNumber(Prefs::ConvertFromPopUpSetting, ConversionFromPopup->currentIndex());
}

void CalcWindow::ConversionToPopup_Close()
{
    Prefs::WriteNumber(Prefs::ConvertToPopUpSetting, ConversionToPopup->currentIndex());
}

void CalcWindow::ConversionFromPopup_Change()
{
    ConversionResult->clear();
}

void CalcWindow::ConversionToPopup_Change()
{
    ConversionResult->clear();
}

// ---- Conversion -------------------------------------------------------------

void CalcWindow::ConversionUpdateNowButton_Open()
{
    ConversionUpdateNowButton->setText(QStringLiteral("Convert"));
}

void CalcWindow::ConversionUpdateNowButton_Action()
{
    const UnitConversion::Outcome outcome =
        UnitConversion::Convert(ConversionCategoryPopup->currentIndex(), ConversionFromPopup->currentIndex(),
                                ConversionToPopup->currentIndex(), Result, Currency);
    using Status = UnitConversion::Outcome::Status;
    if (outcome.status == Status::RateUnavailable) {
        CurrencyErrorWindow::instance(this).ShowWithin();
        return;
    }
    // Without a chosen row the label keeps its last result, which is then
    // sounded, spoken and taped again.
    if (outcome.status == Status::Converted) {
        ConversionResult->setText(UnitConversion::ResultText(outcome.value));
        // A result in exponent form runs wider than the label at its designed size.
        Controls::FitTextToWidth(ConversionResult, ResultTextSize, SmallestResultTextSize);
    }
    ConversionResult->repaint();

    PlayResultSound();
    SpeakButton(QStringLiteral("Convert"));
    SpeakTotal(ConversionResult->text());
    WriteToTape(TapeLine::Line(Result, QStringLiteral("  conv")));
    WriteToTape(TapeLine::Line(UnitConversion::ReadResultText(ConversionResult->text()), TapeLine::ResultMarker));
}

bool CalcWindow::ConversionResult_MouseDown(int x, int y)
{
    const QString text = ConversionResult->text();
    // In the error state only C acts.
    if (text.isEmpty() || ErrorStateShown())
        return false;
    Result = UnitConversion::ReadResultText(text);
    UpdateDisplay();
    // The taken value is complete: the next digit starts a new entry, while a
    // pending operation still applies to it.
    ClearDisplay = false;
    ClearDisplay2 = true;
    return false;
}

// ---- Exchange-rate download -------------------------------------------------

void CalcWindow::UpdateCurrencyButton_Action()
{
    if (UpdateCurrencyButton->text().compare(UpdateCaption, Qt::CaseInsensitive) == 0) {
        UpdateCurrencyExchangeRates();
        return;
    }
    StopRateDownload();
    CurrencyConversionInfo->setText(LastUpdated + CurrencyTimeAndDate);
    UpdateCurrencyButton->setText(UpdateCaption);
}

void CalcWindow::UpdateCurrencyExchangeRates()
{
    UpdateCurrencyButton->setText(CancelCaption);
    CurrencyConversionInfo->setText(Connecting);
    DataBuffer.clear();
    StartRateDownload();
}

void CalcWindow::BasicHTTPsocket_SockConnected()
{
    CurrencyConversionInfo->setText(Connecting);
    DataBuffer.clear();
}

void CalcWindow::BasicHTTPsocket_PageReceived(const QString& type, const QString& content, bool viaGrab)
{
    DataBuffer = content;
    const std::optional<RatesPage::Rates> rates = RatesPage::Read(content);
    if (!rates) {
        RateDownloadFailed();
        return;
    }
    UpdateCurrencyButton->setText(UpdateCaption);
    const QDateTime now = platform().now();
    CurrencyTimeAndDate = CurrencyTable::StampText(now);
    CurrencyDate = CurrencyTable::ShortDateText(now.date());
    CurrencyConversionInfo->setText(LastUpdated + CurrencyTimeAndDate);
    Controls::setTextColorOnWindow(CurrencyConversionInfo, QColor());

    for (int i = 0; i < CurrencyTable::Count; ++i)
        Currency[i] = (*rates)[i];
    // Through the store in use, which a test may replace to record the writes.
    PrefsStore& store = prefsStore();
    for (int i = 0; i < CurrencyTable::Count; ++i)
        store.SetStringValue(CurrencyTable::RateKey(i), Currency[i]);
    store.SetStringValue(QString::fromLatin1(Prefs::CurrencyUpdateTimeAndDate.name), CurrencyTimeAndDate);
    store.SetStringValue(QString::fromLatin1(Prefs::CurrencyUpdateDate.name), CurrencyDate);
    store.WriteOut();
}

void CalcWindow::BasicHTTPsocket_TCPError(int code)
{
    RateDownloadFailed();
}

void CalcWindow::BasicHTTPsocket_Cancelled()
{
    RateDownloadFailed();
}

void CalcWindow::RateDownloadFailed()
{
    // A failure is reported once although the client raises two events for it.
    if (UpdateCurrencyButton->text().compare(UpdateCaption, Qt::CaseInsensitive) == 0)
        return;
    CurrencyConversionInfo->setText(LastUpdated + CurrencyTimeAndDate);
    UpdateCurrencyButton->setText(UpdateCaption);
    VersionUpdateErrorWindow::Show(this, VersionUpdateErrorWindow::Task::RateUpdate,
                                   VersionUpdateErrorWindow::ErrorPrefix + RatesNotUpdated);
}

void CalcWindow::StartRateDownload()
{
    const quint64 download = ++RateDownloadNumber;
    BasicHTTP& client = BasicHTTPsocket();
    // The client reports a request that ends without a page by Cancelled,
    // after its failure's own event.
    connect(&client, &BasicHTTP::Cancelled, this, &CalcWindow::BasicHTTPsocket_Cancelled, Qt::UniqueConnection);
    if (!ProxySettings::InUse()) {
        client.ClearProxy();
        client.Get(WebAddresses::ExchangeRatesPage());
        return;
    }
    const ProxySettings::Settings proxy = ProxySettings::Read();
    // The password may come after a Cancel: that download must not start then.
    ProxySettings::WithPassword([window = QPointer<CalcWindow>(this), proxy, download](const QString& password) {
        if (!window || download != window->RateDownloadNumber)
            return;
        BasicHTTP& client = window->BasicHTTPsocket();
        client.SetProxy(proxy.server, proxy.port, proxy.user, password);
        client.Get(WebAddresses::ExchangeRatesPage());
    });
}

void CalcWindow::StopRateDownload()
{
    ++RateDownloadNumber;
    BasicHTTPsocket().Stop();
}
