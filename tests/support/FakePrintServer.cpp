// A print server for the tests, loaded by Qt as its print-support plugin when a
// test puts this plugin's folder first among the library paths. Its printers
// are what a print server's printers are to Qt's print dialog: native printers
// with papers and a default paper of their own. Each job is written as PDF to
// the file named by TALLYMOOR_FAKE_PRINT_FILE. At the end of each job the
// server answers it, through its client library (FakePrintServerClient.cpp),
// with the IPP status in TALLYMOOR_FAKE_PRINT_SERVER_ANSWER (0, taken, when
// unset).
//
// Printers:
//   "Fake A6 Printer" (the default): A6 by default, also A4, A5 and Letter;
//   "Fake Unplugged Printer": A4; it cannot be opened;
//   "Fake Jamming Printer": A4; its painting fails at the end of the job.
#include <QtPrintSupport/private/qtprintsupportglobal_p.h>
// Qt's print headers name the CUPS types for declarations this plugin does not
// use; without them it builds without the CUPS development files.
#undef QT_FEATURE_cups
#define QT_FEATURE_cups -1
#include <QtPrintSupport/private/qprintdevice_p.h>
#include <QtPrintSupport/private/qprintengine_pdf_p.h>
#include <QtPrintSupport/qpa/qplatformprintdevice.h>
#include <QtPrintSupport/qpa/qplatformprintersupport.h>
#include <QtPrintSupport/qpa/qplatformprintplugin.h>

#include "FakePrintServerClient.h"

namespace {

const QString A6Printer = QStringLiteral("Fake A6 Printer");
const QString UnpluggedPrinter = QStringLiteral("Fake Unplugged Printer");
const QString JammingPrinter = QStringLiteral("Fake Jamming Printer");
// Every printer's printable margins, on every paper, in points.
constexpr qreal PrintableMargin = 12;

class FakePrintDevice : public QPlatformPrintDevice {
public:
    explicit FakePrintDevice(const QString& id)
        : QPlatformPrintDevice(id)
    {
        m_name = id;
    }
    bool isValid() const override
    {
        return m_id == A6Printer || m_id == UnpluggedPrinter || m_id == JammingPrinter;
    }
    bool isDefault() const override { return m_id == A6Printer; }
    QPrint::DeviceState state() const override { return QPrint::Idle; }
    QPageSize defaultPageSize() const override
    {
        return QPageSize(m_id == A6Printer ? QPageSize::A6 : QPageSize::A4);
    }
    QMarginsF printableMargins(const QPageSize&, QPageLayout::Orientation, int) const override
    {
        return QMarginsF(PrintableMargin, PrintableMargin, PrintableMargin, PrintableMargin);
    }
    int defaultResolution() const override { return 300; }

protected:
    void loadPageSizes() const override
    {
        if (m_id == A6Printer)
            m_pageSizes = {QPageSize(QPageSize::A4), QPageSize(QPageSize::A5), QPageSize(QPageSize::A6),
                           QPageSize(QPageSize::Letter)};
        else
            m_pageSizes = {QPageSize(QPageSize::A4)};
        m_havePageSizes = true;
    }
    void loadResolutions() const override
    {
        m_resolutions = {300};
        m_haveResolutions = true;
    }
    void loadDuplexModes() const override
    {
        m_duplexModes = {QPrint::DuplexNone};
        m_haveDuplexModes = true;
    }
    void loadColorModes() const override
    {
        m_colorModes = {QPrint::GrayScale};
        m_haveColorModes = true;
    }
};

class FakePrintEngine : public QPdfPrintEngine {
public:
    explicit FakePrintEngine(QPrinter::PrinterMode mode)
        : QPdfPrintEngine(mode)
    {
    }
    // As a print server's engine does, the layout keeps the printer's
    // printable margins as its least margins, whatever paper it is given.
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override
    {
        QPdfPrintEngine::setProperty(key, value);
        QPageLayout layout = property(PPK_QPageLayout).value<QPageLayout>();
        const QPageLayout::Unit units = layout.units();
        layout.setUnits(QPageLayout::Point);
        layout.setMinimumMargins(QMarginsF(PrintableMargin, PrintableMargin, PrintableMargin, PrintableMargin));
        layout.setUnits(units);
        QPdfPrintEngine::setProperty(PPK_QPageLayout, QVariant::fromValue(layout));
    }
    bool begin(QPaintDevice* device) override
    {
        if (property(PPK_PrinterName).toString() == UnpluggedPrinter)
            return false;
        QString file = qEnvironmentVariable("TALLYMOOR_FAKE_PRINT_FILE");
        setProperty(PPK_OutputFileName, file.isEmpty() ? QStringLiteral("/dev/null") : file);
        return QPdfPrintEngine::begin(device);
    }
    bool end() override
    {
        const bool painted = QPdfPrintEngine::end();
        SetFakePrintServerAnswer(qEnvironmentVariableIntValue("TALLYMOOR_FAKE_PRINT_SERVER_ANSWER"));
        return painted && property(PPK_PrinterName).toString() != JammingPrinter;
    }
};

class FakePrinterSupport : public QPlatformPrinterSupport {
public:
    QStringList availablePrintDeviceIds() const override { return {A6Printer, UnpluggedPrinter, JammingPrinter}; }
    QString defaultPrintDeviceId() const override { return A6Printer; }
    QPrintDevice createPrintDevice(const QString& id) override
    {
        return QPlatformPrinterSupport::createPrintDevice(new FakePrintDevice(id));
    }
    QPrintEngine* createNativePrintEngine(QPrinter::PrinterMode mode, const QString& id) override
    {
        auto* engine = new FakePrintEngine(mode);
        engine->setProperty(QPrintEngine::PPK_PrinterName, id);
        return engine;
    }
    QPaintEngine* createPaintEngine(QPrintEngine* engine, QPrinter::PrinterMode) override
    {
        return static_cast<FakePrintEngine*>(engine);
    }
};

}

class FakePrintServerPlugin : public QPlatformPrinterSupportPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformPrinterSupportFactoryInterface_iid FILE "FakePrintServer.json")
public:
    QPlatformPrinterSupport* create(const QString&) override { return new FakePrinterSupport; }
};

#include "FakePrintServer.moc"
