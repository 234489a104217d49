// The main window's life: opening on a preferences file (none, complete,
// damaged), the start-up tasks, closing and what it writes, simple and advanced
// mode, and the window's own menu items and small events.
#include "app/GlobalStuff.h"
#include "app/Menu.h"
#include "app/MenuConstant.h"
#include "app/PrefsFile.h"
#include "app/PrefsModule.h"
#include "app/TallymoorApp.h"
#include "app/WebAddresses.h"
#include "conversion/CurrencyTable.h"
#include "engine/NumberText.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "platform/QtPlatform.h"
#include "support/FakePlatform.h"

#include <QClipboard>
#include <QFile>
#include <cmath>
#include <algorithm>
#include <QTemporaryDir>
#include <QWindow>
#include <QtEndian>
#include <QtTest>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The one file name both writers share: PrefsModule::SetName in writePrefs and the byte writer
// through prefsPath, each placing it in the fake platform's preferences folder.
const QString prefsFileName = QStringLiteral("Tallymoor4 Preferences");
// The expected value of a text that is not wholly one number.
const double Refused = std::numeric_limits<double>::quiet_NaN();

// A preferences record as another writer would produce it: the key (and a
// text's value) scrambled by the keyless shift of the file format.
QByteArray scrambledBytes(const QByteArray& plain)
{
    // Every byte is raised by the length of the text it belongs to, wrapping past 255. For a
    // 12-byte key such as "LeftPosition" each byte gains 12, so a byte of 250 would become 6. A
    // key and its value are shifted by their own lengths, not by a common amount.
    QByteArray out = plain;
    for (char& c : out)
        c = char((quint8(c) + plain.size()) & 0xff);
    return out;
}

QByteArray be16(int v)
{
    // Only the low 16 bits are kept by the quint16 cast, most significant byte first. For example,
    // 300 gives the two bytes 0x01 0x2C.
    QByteArray b(2, 0);
    qToBigEndian<quint16>(quint16(v), b.data());
    return b;
}

QByteArray be32(qint32 v)
{
    // Written most significant byte first. For example, -1 gives four 0xFF bytes, and the ends of
    // the qint32 range are written unchanged, which the integer-range tests rely on.
    QByteArray b(4, 0);
    qToBigEndian<qint32>(v, b.data());
    return b;
}

QByteArray numberRecord(const QByteArray& key, qint32 whole)
{
    // Two leading bytes, the key's length in 16 bits, the shifted key, the whole value in 32 bits,
    // then a second 32-bit field that is always zero here. For "LeftPosition" that is 2 + 2 + 12 +
    // 4 + 4 = 24 bytes.
    return QByteArray(1, 7) + QByteArray(1, 1) + be16(key.size()) + scrambledBytes(key) + be32(whole) + be32(0);
}

QByteArray booleanRecord(const QByteArray& key, bool value)
{
    // Same head as a number record, followed by a single byte, 1 or 0. Only the first leading byte
    // differs from the other record kinds.
    return QByteArray(1, 1) + QByteArray(1, 1) + be16(key.size()) + scrambledBytes(key) + QByteArray(1, value ? 1 : 0);
}

QByteArray textRecord(const QByteArray& key, const QByteArray& value)
{
    // The value carries its own 16-bit length and is shifted by that length. An empty value gives
    // a zero length and no value bytes, which is how the "empty masks" row stores blank masks.
    return QByteArray(1, 5) + QByteArray(1, 1) + be16(key.size()) + scrambledBytes(key) + be16(value.size())
        + scrambledBytes(value);
}

// What the file holds, read back with the file format's own parser.
struct StoredFile {
    // The three typed lists that PrefsFile::Parse yields. Each entry carries its key, its value
    // and whether it was read scrambled.
    PrefsLists lists;

    // Linear search that returns a copy of the first entry with that key. If a key appears twice
    // in one list, the later entries are never seen.
    template <typename T>
    static std::optional<PrefsEntry<T>> find(const QList<PrefsEntry<T>>& list, const QString& key)
    {
        for (const auto& entry : list)
            if (entry.key == key)
                return entry;
        return std::nullopt;
    }
    // Nullopt both when the key is absent and when it is stored under another type: a key written
    // as a number gives nullopt here.
    std::optional<bool> boolean(const QString& key) const
    {
        const auto e = find(lists.Booleans, key);
        return e ? std::optional<bool>(e->value) : std::nullopt;
    }
    // Numbers come back as double, so whole values written with numberRecord compare against
    // values such as 220.0.
    std::optional<double> number(const QString& key) const
    {
        const auto e = find(lists.Numbers, key);
        return e ? std::optional<double>(e->value) : std::nullopt;
    }
    // An entry stored with an empty text gives an engaged optional holding an empty string, which
    // differs from nullopt; the "SavedExpValue" row relies on that.
    std::optional<QString> text(const QString& key) const
    {
        const auto e = find(lists.Strings, key);
        return e ? std::optional<QString>(e->value) : std::nullopt;
    }
    // True when the key exists in any of the three typed lists. The rows that expect an invalid
    // QVariant use it to check that a key was never written.
    bool holds(const QString& key) const { return boolean(key) || number(key) || text(key); }
    // std::all_of is true on an empty list, so a file with no entries at all, or no file, also
    // passes this check.
    bool allScrambled() const
    {
        auto scrambled = [](const auto& list) {
            return std::all_of(list.begin(), list.end(), [](const auto& e) { return e.scrambled; });
        };
        return scrambled(lists.Booleans) && scrambled(lists.Numbers) && scrambled(lists.Strings);
    }
};

// Pads the value on the left so it ends at column 14 after "name:". bankRow("1", "0") gives "1:"
// followed by 13 spaces and "0"; bankRow("3", "2.5") gives 11 spaces.
QString bankRow(const QString& name, const QString& value)
{
    return name + ":" + QString(14 - value.size(), ' ') + value;
}

// A control's rectangle is compared with the content area's size placed at the origin. A control
// laid out beyond it, as in simple mode, counts as out of view even if it is not hidden.
bool within(const QWidget* control, const CalcWindow* window)
{
    return QRect(QPoint(0, 0), window->centralWidget()->size()).contains(control->geometry());
}

// Notes whether the main window's tab pages exist when the first event of a
// type has passed the application's event filters installed after this one.
class FirstEventProbe : public QObject {
public:
    // Installed on the application object, so it sees every event sent to any object for as long
    // as it lives.
    explicit FirstEventProbe(QEvent::Type type) : type(type) { qApp->installEventFilter(this); }
    bool seen = false;
    bool pagesWereBuilt = false;

protected:
    // Records only the first event of the chosen type and returns false, so the event still
    // reaches its receiver.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type && !seen) {
            seen = true;
            // existing() can be null here, before the window is made or after it is gone; that
            // case counts as pages not built.
            pagesWereBuilt = CalcWindow::existing() && CalcWindow::existing()->TabPagesBuilt();
        }
        return false;
    }

private:
    const QEvent::Type type;
};

// What the window makes of its controls: each control of the content area in
// stacking order with its parent, place, visibility, focus, font, caption,
// colours, bevel and help tag; then the keyboard focus order of the controls
// that take the focus. The tab widget lays out its own parts when it is shown:
// those are left out while it is hidden.
QStringList controlsOf(const CalcWindow* window)
{
    QStringList rows;
    // Asked relative to the window, so the answer does not depend on whether the window itself is
    // on the screen yet.
    const bool tabsShown = window->CalcTabSelector->isVisibleTo(window);
    // findChildren searches recursively, in creation order. Two windows built the same way give
    // the same order, which pagesBuiltAfterThePaint relies on.
    for (const QWidget* c : window->centralWidget()->findChildren<QWidget*>()) {
        // While the tab widget is hidden its internal children have not been laid out, so their
        // geometry would differ between two windows that look the same.
        if (!tabsShown && window->CalcTabSelector->isAncestorOf(c))
            continue;
        const QRect r = c->geometry();
        QString row = QStringLiteral("%1 in %2 at %3,%4 %5x%6 hidden %7 visible %8 focus %9 font %10")
                          .arg(c->objectName(), c->parentWidget()->objectName())
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height())
                          .arg(c->isHidden())
                          .arg(c->isVisibleTo(window))
                          .arg(int(c->focusPolicy()))
                          .arg(c->font().toString());
        // Only the text colour and the background colour are recorded from each palette.
        row += " colours " + c->palette().color(QPalette::WindowText).name() + " "
            + c->palette().color(QPalette::Window).name() + " tag " + c->toolTip();
        if (const auto* button = qobject_cast<const QAbstractButton*>(c))
            row += " caption " + button->text();
        if (const auto* label = qobject_cast<const QLabel*>(c))
            row += " caption " + label->text();
        if (const auto* key = qobject_cast<const BevelButton*>(c))
            row += " bevel " + QString::number(key->bevel());
        if (const auto* popup = qobject_cast<const QComboBox*>(c))
            row += " row " + QString::number(popup->currentIndex());
        // Page layers carry a mask, and its rectangle count shows whether two windows cut the same
        // shape out of a layer.
        if (c->property("pageLayer").toBool())
            row += " mask " + QString::number(c->mask().rectCount());
        rows << row;
    }
    QStringList focusOrder;
    // Walks the focus chain once around, starting after the tab selector and stopping when it
    // returns to it. Only widgets whose policy includes tab focus are listed.
    for (QWidget* w = window->CalcTabSelector->nextInFocusChain(); w != window->CalcTabSelector;
         w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            focusOrder << w->objectName();
    rows << "focus order: " + focusOrder.join(' ');
    return rows;
}

}  // namespace

// Each slot runs on its own preferences file in a temporary folder, with a fresh fake platform
// from init. Tests open the single window, may run its start-up tasks, close it, and then read
// back what closing wrote.
class TestLifecycle : public QObject {
    Q_OBJECT

    QTemporaryDir prefsDir;
    // Made anew for each test in init. Tests set its screen, frame, clipboard and modifiers, and
    // read back its beeps, speech, URLs and the positions asked for.
    std::unique_ptr<FakePlatform> fake;
    // Null while no window is open. cleanup closes whatever is left here.
    CalcWindow* window = nullptr;
    // Filled by the first data row of the first-run test and reused by the later rows, since the
    // test object lives across rows.
    std::optional<StoredFile> firstRun;

    QString prefsPath() const { return QDir(prefsDir.path()).filePath(prefsFileName); }

    // Truncate makes the file hold only the given records, so whatever a test does not write falls
    // back to the window's defaults.
    void writeFile(const QByteArray& bytes)
    {
        QFile file(prefsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // A preferences file written by the store itself.
    void writePrefs(const std::function<void()>& fill)
    {
        // Resetting before fill keeps earlier entries out of the file. Resetting after means the
        // window's next read starts from the file, not from values still held in memory.
        PrefsModule::ResetForTesting();
        PrefsModule::SetName(prefsFileName, "PREF");
        fill();
        QVERIFY(PrefsModule::WriteOut());
        PrefsModule::ResetForTesting();
    }

    StoredFile storedFile() const
    {
        // With no file, the lists stay empty and every lookup gives nullopt.
        QFile file(prefsPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return {PrefsFile::Parse(file.readAll())};
    }

    // The window as the program opens it: the one instance, shown.
    void open()
    {
        // instance() gives the single window and makes it if no window exists yet.
        window = &CalcWindow::instance();
        window->show();
        // The start-up timer waits while the test waits for the window, so
        // that a slow, busy machine cannot run the start-up tasks before the
        // test has looked at the window as it opened.
        const bool startupPending = window->StartupMessageTimer->isActive();
        // Stopped before waiting for activation, which can take long on a loaded machine.
        window->StartupMessageTimer->stop();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // start() begins the full single-shot interval again, so the start-up tasks still run
        // after the window has been inspected.
        if (startupPending)
            window->StartupMessageTimer->start();
    }

    // The window as the program opens it at its start, shown, before any
    // event is processed.
    void showWithPagesWhenNeeded()
    {
        // No waiting and no event processing, so the tests can see the window before its pages are
        // built.
        window = &CalcWindow::instance(CalcWindow::TabPages::WhenNeeded);
        window->show();
    }

    void runStartupTasks()
    {
        // The timer must still be running: runStartupTasks follows open() directly. QTRY waits
        // until the single shot has fired.
        QVERIFY(window->StartupMessageTimer->isActive());
        QTRY_VERIFY(!window->StartupMessageTimer->isActive());
    }

    void close()
    {
        // The member is cleared first, so that if the check fails, cleanup will not try to close
        // the same window a second time.
        CalcWindow* closing = std::exchange(window, nullptr);
        QVERIFY(closing->close());
        // After closing, the window is expected to go once deferred deletions run. existing()
        // being null confirms it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!CalcWindow::existing());
    }

    // The positions asked for on the window, in order.
    QList<QPoint> positionsAskedFor(const QWidget* window) const
    {
        // Entries with a null handle are skipped, so a window not yet given a native window
        // matches nothing.
        QList<QPoint> asked;
        for (const auto& [handle, position] : fake->positionsAsked)
            if (handle && handle == window->windowHandle())
                asked << position;
        return asked;
    }

    // The window's place and the size of its content, below a menu bar shown in the window.
    QRect bounds() const
    {
        // Pending resize and move events are handled first, so that a mode switch that has just
        // happened is reflected.
        QCoreApplication::processEvents();
        // The outer top-left corner paired with the content size: the same figures the stored
        // positions and the rows' rectangles use.
        return QRect(window->geometry().topLeft(), window->centralWidget()->size());
    }

    // Items are looked up by their object name in the application's menu bar.
    QAction* item(const char* name) const { return App().MenuBar->Item(QLatin1String(name)); }
    // The menu's constant entries in order; their count follows MenuConstantCount, not
    // GlobalStuff::NumberOfConstants.
    QStringList constantsMenu() const
    {
        QStringList texts;
        for (int i = 0; i < App().MenuBar->MenuConstantCount(); ++i)
            texts << App().MenuBar->MenuConstant(i)->text();
        return texts;
    }

private slots:
    void initTestCase()
    {
        // The temporary folder holds every preferences file written here.
        QVERIFY(prefsDir.isValid());
        // The C locale gives '.' as the decimal point in every test that does not set another
        // locale.
        QLocale::setDefault(QLocale::c());
    }

    void init()
    {
        // A new fake for each test, so counters such as beeps and the lists of spoken texts and
        // URLs start out empty.
        fake = std::make_unique<FakePlatform>();
        fake->prefsFolder = prefsDir.path();
        // Without a file, every test starts as a first run unless it writes one itself.
        QFile::remove(prefsPath());
        PrefsModule::ResetForTesting();
    }

    void cleanup()
    {
        // Covers tests that stop early while the window is still open.
        if (window)
            close();
        // The tape can outlive the main window. It is hidden so the next test does not start with
        // it on the screen.
        if (TapeWindow* tape = TapeWindow::existing())
            tape->hide();
        QLocale::setDefault(QLocale::c());
        // Dropped last, after the windows that might still call it are closed or hidden.
        fake.reset();
    }

    // ---- Opening --------------------------------------------------------------

    void firstRunOpensTheSimpleWindowAtTheDefaultPlace()
    {
        open();
        // No stored place: the window stands at 220,100 with the 171 by 249 simple content.
        QCOMPARE(bounds(), QRect(220, 100, 171, 249));
        QCOMPARE(window->ShowAdvancedFeaturesButton->text(), QString("MORE..."));
        QCOMPARE(window->CalcTabSelector->currentIndex(), 0);
        QVERIFY(!window->ToggleTrigButtonsTimer->isActive());
        // The display holds the start-up text until the single-shot timer runs the tasks, 100
        // milliseconds later.
        QCOMPARE(window->Display->text(), QString("Initializing..."));
        QVERIFY(window->StartupMessageTimer->isSingleShot());
        QCOMPARE(window->StartupMessageTimer->interval(), 100);
        QVERIFY(window->UseESCforClear);
        QCOMPARE(window->CR, QString("\r"));
        QCOMPARE(window->DecimalCharacter, QString("."));
        QCOMPARE(window->ButtonDecimal->text(), QString("."));

        QVERIFY(GlobalStuff::ShowHelpTags);
        QVERIFY(!GlobalStuff::ShowMemoryButtons);
        QCOMPARE(GlobalStuff::NoExponentFormat, QString("-#.########"));
        QCOMPARE(GlobalStuff::ExponentFormat, QString("-#.########e+"));
        QCOMPARE(GlobalStuff::SmallPositiveNumber, QString("0.0000001"));
        QCOMPARE(GlobalStuff::SmallNegativeNumber, QString("-0.0000001"));
        QCOMPARE(GlobalStuff::NumberOfDecimals, 8);
        QVERIFY(GlobalStuff::UseNumberSound && GlobalStuff::UseCalculationSound && GlobalStuff::UseErrorSound
                && GlobalStuff::UseClearSound && GlobalStuff::UseResultSound);
        // Sounds are chosen by number; the file stores these numbers, such as 6 for numbers and 10
        // for results.
        QCOMPARE(GlobalStuff::NumberSound, GlobalStuff::ChooseSoundFromNumber(6));
        QCOMPARE(GlobalStuff::ResultSound, GlobalStuff::ChooseSoundFromNumber(10));
        QVERIFY(!GlobalStuff::SaveDisplay);
        QVERIFY(!GlobalStuff::SaveMemoryBanks);

        // Menu row 0 is bank 1, and row 9 is bank 10, which is labelled M.
        QCOMPARE(window->StorageMenu->item(0)->text(), bankRow("1", "0"));
        QCOMPARE(window->StorageMenu->item(9)->text(), bankRow("M", "0"));
        for (int bank = 1; bank <= 10; ++bank)
            QVERIFY(window->MemoryLabel(bank)->isHidden());

        QCOMPARE(GlobalStuff::NumberOfConstants, 10);
        QCOMPARE(constantsMenu().size(), 10);
        // With no stored constants, the menu shows the built-in set of ten.
        QCOMPARE(constantsMenu().first(), QString("Avogadro's Number (atoms/mole)"));
        QCOMPARE(constantsMenu().last(), QString("Speed of Light (m/sec)"));
        QCOMPARE(GlobalStuff::ConstantValue[9], QString("299792458"));
        // The built-in names reach the menu, while entry 0 of the name table stays empty.
        QVERIFY(GlobalStuff::ConstantName[0].isEmpty());

        // The speech items show the opposite of the stored values, which default to true.
        QVERIFY(!item("SpeechSpeakButtonMenu")->isChecked());
        QVERIFY(!item("SpeechSpeakTotalMenu")->isChecked());

        QCOMPARE(window->Currency[0], QString("0.8183976"));
        // A rate with no value is shown as three dashes.
        QCOMPARE(window->Currency[4], QString("---"));
        QCOMPARE(window->Currency[32], QString("0.38450"));
        QCOMPARE(window->CurrencyDate, QString("NEVER"));
        QCOMPARE(window->CurrencyConversionInfo->text(), QString("Last updated: NEVER"));
        // Rates never downloaded give a red label.
        QCOMPARE(window->CurrencyConversionInfo->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        QVERIFY(!TapeWindow::existing() || TapeWindow::existing()->isHidden());

        runStartupTasks();
        QCOMPARE(window->Result, 0.0);
        // The default mask writes eight optional decimals and always the point.
        QCOMPARE(window->Display->text(), QString("0."));
        QCOMPARE(window->ExponentText->text(), QString());
        // On a first run with no file, the count becomes 2 once the tasks have run.
        QCOMPARE(GlobalStuff::NumberOfLaunches, 2);
        // No download at start-up until the user switches it on.
        QCOMPARE(window->CurrencyConversionInfo->text(), QString("Last updated: NEVER"));
    }

    void firstRunClosingWritesEveryKeyWithItsDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");  // bool, double or QString; invalid: not written
        // Each row is named after its key, so a failure names the key.
        auto row = [](const char* key, QVariant value) { QTest::newRow(key) << QString(key) << value; };
        row("ShowToolTipHelpTags", true);
        row("ShowMemoryButtonsSetting", false);
        row("StartupWithAdvancedFeatures", false);
        row("StartWithTab", QString("Tab1"));
        row("TapeOn", false);
        row("TapeVisible", false);
        row("LeftPosition", 220.0);
        row("TopPosition", 100.0);
        row("NoExpFormat", QString("-#.########"));
        row("ExpFormat", QString("-#.########e+"));
        row("SmallPosNumber", QString("0.0000001"));
        row("SmallNegNumber", QString("-0.0000001"));
        row("NumOfDec", 8.0);
        row("UseNumberSnd", true);
        row("UseCalculationSnd", true);
        row("UseErrorSnd", true);
        row("UseClearSnd", true);
        row("UseResultSnd", true);
        row("NumberSndNumber", 6.0);
        row("CalculationSndNumber", 2.0);
        row("ErrorSndNumber", 1.0);
        row("ClearSndNumber", 5.0);
        row("ResultSndNumber", 10.0);
        row("SaveDisplaySetting", false);
        row("SaveMemoryBanksSetting", false);
        // An invalid QVariant means the key must be absent: the default branch checks that it was
        // never written.
        row("SavedStorageValue1", QVariant());
        row("MemoryBankVisible10", QVariant());
        // -1 stands for the built-in set of constants, not a count of the user's.
        row("NumberOfConstants", -1.0);
        row("ConstantName0", QString("Avogadro's Number (atoms/mole)"));
        row("ConstantValue0", QString("6.02214199e+23"));
        row("ConstantName9", QString("Speed of Light (m/sec)"));
        row("ConstantValue9", QString("299792458"));
        row("ConstantName10", QVariant());
        row("SpeakButton", true);
        row("SpeakTotal", true);
        row("CurrencyRate0", QString("0.8183976"));
        row("CurrencyRate20", QString("9290.0"));
        row("CurrencyRate44", QString("6.257"));
        row("CurrencyRate46", QString("1915.2"));
        row("CurrencyUpdateTimeAndDate", QString("NEVER"));
        row("CurrencyUpdateDate", QString("NEVER"));
        row("TapeLeftPosition", 10.0);
        row("TapeTopPosition", 100.0);
        row("TapeHeight", 250.0);
        row("ConvertCategoryPopUpSetting", 0.0);
        row("ConvertFromPopUpSetting", 0.0);
        row("ConvertToPopUpSetting", 0.0);
        row("NumberOfLaunchesVal", 2.0);
        row("ShowDonationReminder", true);
        row("UpdateExchangeRates", false);
        row("CheckForUpdates", false);
        // Written as an empty text, not left out: that is an engaged optional holding an empty
        // string.
        row("SavedExpValue", QString(""));
    }
    void firstRunClosingWritesEveryKeyWithItsDefault()
    {
        // Only the first data row opens and closes the window; later rows read the cached file.
        if (!firstRun) {
            open();
            runStartupTasks();
            const QString display = window->Display->text();
            close();
            firstRun = storedFile();
            // The display is written even though SaveDisplay is off, as the text it showed at
            // closing.
            QCOMPARE(firstRun->text("SavedDisplayValue"), std::optional<QString>(display));
            QVERIFY(firstRun->allScrambled());
        }
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        // The column's runtime type chooses which typed list is searched.
        switch (expected.typeId()) {
        case QMetaType::Bool:
            QCOMPARE(firstRun->boolean(key), std::optional<bool>(expected.toBool()));
            break;
        case QMetaType::Double:
            QCOMPARE(firstRun->number(key), std::optional<double>(expected.toDouble()));
            break;
        case QMetaType::QString:
            QCOMPARE(firstRun->text(key), std::optional<QString>(expected.toString()));
            break;
        default:
            QVERIFY2(!firstRun->holds(key), "written although it should not be");
        }
    }

    void secondRunRestoresWhatTheFirstLeft()
    {
        open();
        runStartupTasks();
        // The settings that the preferences window would switch on.
        GlobalStuff::SaveMemoryBanks = true;
        GlobalStuff::SaveDisplay = true;
        window->StorageValue[3] = 2.5;
        window->MemoryLabel(3)->show();
        window->Result = 12.5;
        window->UpdateDisplay();
        const QString display = window->Display->text();
        // ToggleAdvancedFeatures applies the mode already set in ShowAdvancedFeatures; it does not
        // flip it.
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        // Index 2 is written back as "Tab3" when the window closes.
        window->CalcTabSelector->setCurrentIndex(2);
        const QRect firstBounds = bounds();
        // The bottom edge stays where it was: 100 + 249 - 290 = 59.
        QCOMPARE(firstBounds, QRect(220, 59, 535, 290));
        close();

        open();
        // The second run reads the file the first run's close wrote.
        QCOMPARE(bounds(), firstBounds);
        QCOMPARE(window->ShowAdvancedFeaturesButton->text(), QString("LESS"));
        QCOMPARE(window->CalcTabSelector->currentIndex(), 2);
        // The trig timer runs only in advanced mode.
        QVERIFY(window->ToggleTrigButtonsTimer->isActive());
        QCOMPARE(window->StorageValue[3], 2.5);
        // Bank 3 is menu row 2; 14 - 3 = 11 spaces before "2.5".
        QCOMPARE(window->StorageMenu->item(2)->text(), "3:" + QString(11, ' ') + "2.5");
        QVERIFY(!window->MemoryLabel(3)->isHidden());
        QVERIFY(window->MemoryLabel(4)->isHidden());
        // The display is restored by the start-up tasks, not by opening the window.
        runStartupTasks();
        QCOMPARE(window->Result, 12.5);
        QCOMPARE(window->Display->text(), display);
        close();

        const StoredFile file = storedFile();
        // The first run stored 2; this run raises it to 3.
        QCOMPARE(file.number("NumberOfLaunchesVal"), std::optional<double>(3));
        QCOMPARE(file.boolean("StartupWithAdvancedFeatures"), std::optional<bool>(true));
        QCOMPARE(file.text("StartWithTab"), std::optional<QString>("Tab3"));
        QCOMPARE(file.number("SavedStorageValue3"), std::optional<double>(2.5));
        QCOMPARE(file.boolean("MemoryBankVisible3"), std::optional<bool>(true));
        QCOMPARE(file.boolean("MemoryBankVisible4"), std::optional<bool>(false));
    }

    void savedBanksAreRestoredOnlyWhenSwitchedOn_data()
    {
        QTest::addColumn<bool>("saveBanks");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void savedBanksAreRestoredOnlyWhenSwitchedOn()
    {
        QFETCH(bool, saveBanks);
        writePrefs([&] {
            PrefsModule::SetBooleanValue("SaveMemoryBanksSetting", saveBanks, true);
            PrefsModule::SetNumberValue("SavedStorageValue3", 2.5, true);
            PrefsModule::SetBooleanValue("MemoryBankVisible3", true, true);
            // Bank 10 is stored under key 10 and shown as the M row.
            PrefsModule::SetNumberValue("SavedStorageValue10", -4, true);
        });
        open();
        // When switched off, the banks keep their zero start values, whatever the file holds.
        QCOMPARE(window->StorageValue[3], saveBanks ? 2.5 : 0.0);
        QCOMPARE(window->MemoryLabel(3)->isHidden(), !saveBanks);
        QCOMPARE(window->StorageMenu->item(2)->text(), saveBanks ? bankRow("3", "2.5") : bankRow("3", "0"));
        QCOMPARE(window->StorageMenu->item(9)->text(), saveBanks ? bankRow("M", "-4") : bankRow("M", "0"));
        // Changed after loading; with saving on, this new value is what closing writes.
        window->StorageValue[3] = 9;
        runStartupTasks();
        close();
        // Switched off, the banks are not written: what an earlier run stored stays.
        QCOMPARE(storedFile().number("SavedStorageValue3"), std::optional<double>(saveBanks ? 9 : 2.5));
        // Bank 1 was never in the file, so it appears only when closing writes every bank.
        QCOMPARE(storedFile().holds("SavedStorageValue1"), saveBanks);
    }

    void closingBeforeTheStartupTasksKeepsDisplayAndCount()
    {
        writePrefs([] {
            PrefsModule::SetBooleanValue("SaveDisplaySetting", true, true);
            PrefsModule::SetStringValue("SavedDisplayValue", "4.5", true);
            PrefsModule::SetStringValue("SavedExpValue", "2", true);
            PrefsModule::SetNumberValue("NumberOfLaunchesVal", 7, true);
        });
        open();
        // The timer is still pending, so the tasks have not yet replaced the display or raised the
        // count.
        QVERIFY(window->StartupMessageTimer->isActive());
        close();
        const StoredFile file = storedFile();
        QCOMPARE(file.text("SavedDisplayValue"), std::optional<QString>("4.5"));
        QCOMPARE(file.text("SavedExpValue"), std::optional<QString>("2"));
        // Closing writes back the loaded count of 7 unchanged, not 8.
        QCOMPARE(file.number("NumberOfLaunchesVal"), std::optional<double>(7));
    }

    void storedPositionIsKeptOnTheScreen_data()
    {
        QTest::addColumn<int>("storedLeft");
        QTest::addColumn<int>("storedTop");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("kept");  // the stored place is used as it is
        // A place is kept only in the last two rows. Elsewhere the window is moved until its whole
        // frame lies within the screen.
        QTest::newRow("beyond the right and bottom edges") << 5000 << 2000 << QRect(0, 0, 1440, 900) << false << false;
        QTest::newRow("beyond the edges, advanced") << 5000 << 2000 << QRect(0, 0, 1440, 900) << true << false;
        QTest::newRow("near the corner, advanced") << 1270 << 800 << QRect(0, 0, 1440, 900) << true << false;
        QTest::newRow("above and left of the screen") << -20 << -20 << QRect(10, 10, 1440, 900) << false << false;
        QTest::newRow("above and left, advanced") << -20 << -20 << QRect(10, 10, 1440, 900) << true << false;
        // 1500 lies beyond a screen 1280 wide, as if the screen that held it had been detached.
        QTest::newRow("on a screen no longer attached") << 1500 << 300 << QRect(0, 0, 1280, 800) << false << false;
        // A top of 0 lies under the 25-pixel panel at the screen's top.
        QTest::newRow("under a panel at the top") << 400 << 0 << QRect(0, 25, 1280, 775) << true << false;
        QTest::newRow("on the screen") << 300 << 200 << QRect(0, 0, 1280, 800) << false << true;
        QTest::newRow("on the screen, advanced") << 300 << 200 << QRect(0, 0, 1280, 800) << true << true;
    }
    void storedPositionIsKeptOnTheScreen()
    {
        QFETCH(int, storedLeft);
        QFETCH(int, storedTop);
        QFETCH(QRect, screen);
        QFETCH(bool, advanced);
        QFETCH(bool, kept);
        // Written byte by byte, as a file from another run of the program.
        writeFile(numberRecord("LeftPosition", storedLeft) + numberRecord("TopPosition", storedTop)
                  + booleanRecord("StartupWithAdvancedFeatures", advanced));
        fake->screen = screen;
        open();
        // The stored mode alone sets the content size: 171 by 249 simple, 535 by 290 advanced.
        QCOMPARE(bounds().size(), advanced ? QSize(535, 290) : QSize(171, 249));
        // The message prints the frame's place and size if it is not wholly on the screen.
        QVERIFY2(screen.contains(window->frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4").arg(window->frameGeometry().x()).arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width()).arg(window->frameGeometry().height())));
        if (kept)
            QCOMPARE(window->geometry().topLeft(), QPoint(storedLeft, storedTop));
        // The window manager is told the place it has now, or it would choose one.
        const QList<QPoint> asked = positionsAskedFor(window);
        // A place must be asked for at least once, and the last one asked must match where the
        // window stands.
        QVERIFY(!asked.isEmpty());
        QCOMPARE(asked.constLast(), window->geometry().topLeft());
    }

    // A damaged file can hold any place and height, for the main window and
    // the tape; the main window's place reaches the desktop's own screen
    // arithmetic.
    void placeAtTheEndsOfTheIntegerRangeComesOnTheScreen_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("advanced");
        // The extremes of the 32-bit field a number record holds.
        constexpr int largest = std::numeric_limits<qint32>::max();
        constexpr int smallest = std::numeric_limits<qint32>::min();
        QTest::newRow("largest left and top") << largest << largest << false;
        QTest::newRow("largest left and top, advanced") << largest << largest << true;
        QTest::newRow("smallest left and top") << smallest << smallest << false;
        QTest::newRow("largest left, smallest top") << largest << smallest << true;
        QTest::newRow("smallest left, largest top") << smallest << largest << false;
    }
    void placeAtTheEndsOfTheIntegerRangeComesOnTheScreen()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(bool, advanced);
        // Screen questions go to the real desktop platform, while everything else stays faked.
        class DesktopScreens : public FakePlatform {
            QRect availableScreenGeometryNear(const QPoint& point) override
            {
                return desktop.availableScreenGeometryNear(point);
            }
            QtPlatform desktop;
        };
        // The old fake is released before the new one is made.
        fake.reset();
        fake = std::make_unique<DesktopScreens>();
        fake->prefsFolder = prefsDir.path();
        // The real primary screen's available area, since that is the area the desktop code works
        // with.
        fake->screen = QGuiApplication::primaryScreen()->availableGeometry();
        writeFile(numberRecord("LeftPosition", left) + numberRecord("TopPosition", top)
                  + booleanRecord("StartupWithAdvancedFeatures", advanced)
                  + numberRecord("TapeLeftPosition", left) + numberRecord("TapeTopPosition", top)
                  + numberRecord("TapeHeight", std::numeric_limits<qint32>::max())
                  + booleanRecord("TapeVisible", true));
        open();
        QCOMPARE(bounds().size(), advanced ? QSize(535, 290) : QSize(171, 249));
        QVERIFY(fake->screen.contains(window->frameGeometry()));
        TapeWindow* tape = TapeWindow::existing();
        QVERIFY(tape && tape->isVisible());
        // Each window stands at the screen's edge on the side it was sent to,
        // and the tape is as tall as the screen: a place that overflowed
        // would land elsewhere.
        const QRect screen = fake->screen;
        for (const QRect placed : {window->frameGeometry(), tape->frameGeometry()}) {
            // A positive coordinate must end at the screen's right or bottom edge, and a negative
            // one at its left or top. With left = largest, the right edges are compared.
            QCOMPARE(left > 0 ? placed.right() : placed.left(), left > 0 ? screen.right() : screen.left());
            QCOMPARE(top > 0 ? placed.bottom() : placed.top(), top > 0 ? screen.bottom() : screen.top());
        }
        // The tape is cut down to exactly the screen's height.
        QCOMPARE(tape->frameGeometry().height(), screen.height());
    }

    void damagedMasksAreBuiltFromTheNumberOfDecimals_data()
    {
        QTest::addColumn<QByteArray>("noExpFormat");
        QTest::addColumn<QByteArray>("expFormat");
        QTest::addColumn<int>("numOfDec");
        QTest::addColumn<QString>("noExp");
        QTest::addColumn<QString>("exp");
        // The masks read from the file, and the display of 2 ÷ 3, depend on the rows below.
        QTest::addColumn<QString>("display");  // of 2 / 3
        // An invalid no-exponent mask is rebuilt from NumOfDec 3 as "-#.###", while a valid
        // exponent mask is kept as it is.
        QTest::newRow("mask e") << QByteArray("e") << QByteArray("-#.###e+") << 3 << "-#.###" << "-#.###e+"
                                << "0.667";
        // An exponent mask without "e+" is rebuilt from 2 decimals as "-#.##e+".
        QTest::newRow("exponent mask without e+") << QByteArray("-#.##") << QByteArray("-#.##") << 2 << "-#.##"
                                                  << "-#.##e+" << "0.67";
        QTest::newRow("empty masks") << QByteArray() << QByteArray() << 4 << "-#.####" << "-#.####e+" << "0.6667";
        QTest::newRow("eleven decimals") << QByteArray("-#.###########") << QByteArray("-#.###########e+") << 11
                                         << "-#.##########" << "-#.##########e+" << "0.6666666667";
        // A count beyond the range is cut down to 10 decimals, so 2/3 shows "0.6666666667".
        QTest::newRow("decimals beyond int") << QByteArray("x") << QByteArray("y") << 2147483647
                                             << "-#.##########" << "-#.##########e+" << "0.6666666667";
        // A negative count becomes 0 decimals: "-#." rounds 2/3 to "1.", while the valid exponent
        // mask with one decimal is kept.
        QTest::newRow("negative decimals") << QByteArray("0") << QByteArray("-#.#e+") << -5 << "-#." << "-#.#e+"
                                           << "1.";
        // Valid masks are kept even when NumOfDec disagrees: the display follows the 5-decimal
        // mask, not 9.
        QTest::newRow("good masks kept") << QByteArray("-#.#####") << QByteArray("-#.##e+") << 9 << "-#.#####"
                                         << "-#.##e+" << "0.66667";
    }
    void damagedMasksAreBuiltFromTheNumberOfDecimals()
    {
        QFETCH(QByteArray, noExpFormat);
        QFETCH(QByteArray, expFormat);
        QFETCH(int, numOfDec);
        writeFile(textRecord("NoExpFormat", noExpFormat) + textRecord("ExpFormat", expFormat)
                  + numberRecord("NumOfDec", numOfDec));
        open();
        runStartupTasks();
        QTEST(GlobalStuff::NoExponentFormat, "noExp");
        QTEST(GlobalStuff::ExponentFormat, "exp");
        // Whatever the file held, the count ends up between 0 and 10.
        QVERIFY(GlobalStuff::NumberOfDecimals >= 0 && GlobalStuff::NumberOfDecimals <= 10);
        // 2 ÷ 3 = is keyed in through the button actions, as the keys would do it.
        window->Button2Action();
        window->ButtonDivideAction();
        window->Button3Action();
        window->ButtonEqualAction();
        QTEST(window->Display->text(), "display");
    }

    void storedModeGivesSizeCaptionAndTab_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("memoryButtons");
        QTest::addColumn<QString>("startTab");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("tab");
        QTest::newRow("simple") << false << false << "Tab3" << QSize(171, 249) << 0;
        // Showing the memory keys adds 23 pixels to the simple height: 272 against 249.
        QTest::newRow("simple with memory keys") << false << true << "Tab1" << QSize(171, 272) << 0;
        QTest::newRow("advanced on Tab4") << true << false << "Tab4" << QSize(535, 290) << 3;
        // The tab name is matched without regard to case.
        QTest::newRow("advanced on tab4, lower case") << true << true << "tab4" << QSize(535, 290) << 3;
        // An unknown tab name falls back to the first tab.
        QTest::newRow("advanced on an unknown tab") << true << false << "Tab9" << QSize(535, 290) << 0;
    }
    void storedModeGivesSizeCaptionAndTab()
    {
        QFETCH(bool, advanced);
        QFETCH(bool, memoryButtons);
        QFETCH(QString, startTab);
        QFETCH(QSize, size);
        QFETCH(int, tab);
        writeFile(booleanRecord("StartupWithAdvancedFeatures", advanced)
                  + booleanRecord("ShowMemoryButtonsSetting", memoryButtons)
                  + textRecord("StartWithTab", startTab.toLatin1()));
        open();
        QCOMPARE(bounds().size(), size);
        QCOMPARE(window->ShowAdvancedFeaturesButton->text(), QString(advanced ? "LESS" : "MORE..."));
        QCOMPARE(window->CalcTabSelector->currentIndex(), tab);
        QCOMPARE(window->ToggleTrigButtonsTimer->isActive(), advanced);
        // The memory keys lie within the content area in advanced mode, or in simple mode when
        // they are switched on.
        QCOMPARE(within(window->StoragePlusButton, window), advanced || memoryButtons);
        // The web link is within the content area only in advanced mode.
        QCOMPARE(within(window->FennwickURL, window), advanced);
    }

    void storedConstantsFillTheMenu_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("names");  // stored names, entry 0 on
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<int>("countAfter");
        const QStringList builtIn{"Avogadro's Number (atoms/mole)", "Boltzmann Constant (J/K)",
                                  "Electron Charge (Coulombs)", "My Three"};
        // -1 keeps the built-in set of ten, yet a stored name still replaces the one at its place.
        QTest::newRow("built-in with a stored name") << -1 << QStringList{"", "", "", "My Three"} << builtIn << 10;
        QTest::newRow("three of the user's") << 3 << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"} << 3;
        // A count above the names stored gives "Error!" for each missing name.
        QTest::newRow("a name missing") << 2 << QStringList{"a"} << QStringList{"a", "Error!"} << 2;
        // A count of 0 still leaves one menu entry, the first stored name.
        QTest::newRow("none") << 0 << QStringList{"a", "b"} << QStringList{"a"} << 0;
        // 5000 is cut down to 200, the size of the tables.
        QTest::newRow("more than the tables hold") << 5000 << QStringList{"a"} << QStringList{"a", "Error!"} << 200;
    }
    void storedConstantsFillTheMenu()
    {
        QFETCH(int, count);
        QFETCH(QStringList, names);
        QFETCH(QStringList, menu);
        QFETCH(int, countAfter);
        writePrefs([&] {
            PrefsModule::SetNumberValue("NumberOfConstants", count, true);
            for (int i = 0; i < names.size(); ++i) {
                // Empty names are not written, leaving gaps such as the missing entries of the
                // built-in row.
                if (names[i].isEmpty())
                    continue;
                PrefsModule::SetStringValue("ConstantName" + QString::number(i), names[i], true);
                // Each stored constant gets the value i + 1, so each value is a valid number.
                PrefsModule::SetStringValue("ConstantValue" + QString::number(i), QString::number(i + 1), true);
            }
        });
        open();
        QCOMPARE(GlobalStuff::NumberOfConstants, countAfter);
        QCOMPARE(constantsMenu().mid(0, menu.size()), menu);
        // Even with no constants, the menu keeps one entry.
        QCOMPARE(constantsMenu().size(), std::max(1, countAfter));
        // With the built-in set (-1), the name table is not filled from the file, as the first-run
        // test shows.
        if (count != -1)
            QCOMPARE(GlobalStuff::ConstantName[0], menu[0]);
    }

    void speechItemsShowTheInverseOfTheStoredValue()
    {
        writePrefs([] {
            PrefsModule::SetBooleanValue("SpeakButton", false, true);
            PrefsModule::SetBooleanValue("SpeakTotal", true, true);
        });
        open();
        // A stored false shows as a checked item, and a stored true as an unchecked one.
        QVERIFY(item("SpeechSpeakButtonMenu")->isChecked());
        QVERIFY(!item("SpeechSpeakTotalMenu")->isChecked());
        close();
        // Closing writes back the stored meaning, not the item's check mark.
        QCOMPARE(storedFile().boolean("SpeakButton"), std::optional<bool>(false));
        QCOMPARE(storedFile().boolean("SpeakTotal"), std::optional<bool>(true));
    }

    void ratesDownloadedTodayKeepTheLabelBlack()
    {
        // "Today" comes from the fake platform's clock, as the window's own date does.
        const QString today = CurrencyTable::ShortDateText(fake->clock.date());
        writePrefs([&] {
            PrefsModule::SetStringValue("CurrencyUpdateDate", today, true);
            PrefsModule::SetStringValue("CurrencyUpdateTimeAndDate", today + " 09:00", true);
            PrefsModule::SetStringValue("CurrencyRate3", "0.99", true);
        });
        open();
        QCOMPARE(window->CurrencyConversionInfo->text(), "Last updated: " + today + " 09:00");
        // Rates downloaded today leave the label in a colour other than red.
        QVERIFY(window->CurrencyConversionInfo->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
        QCOMPARE(window->Currency[3], QString("0.99"));
        // A rate missing from the file keeps its built-in value.
        QCOMPARE(window->Currency[2], QString("0.5594719"));
    }

    // Earlier versions built the euro's rate in as dollars per euro, "1.2219",
    // and wrote it to the file like any rate; a download replaces the whole table.
    void anEarlierBuiltInEuroRateGivesWayToTheBuiltInOne_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("updateDate");  // empty: not in the file
        QTest::addColumn<QString>("used");
        const QString someDay = CurrencyTable::ShortDateText(QDate(2024, 5, 17));
        // Never downloaded: the old stored euro text gives way to the current built-in rate.
        QTest::newRow("never downloaded") << "1.2219" << "NEVER" << "0.8183976";
        // No download date at all counts as never downloaded.
        QTest::newRow("no download date") << "1.2219" << "" << "0.8183976";
        QTest::newRow("downloaded") << "1.2219" << someDay << "1.2219";
        // Only the exact text "1.2219" is replaced; "1.22190" is kept, so the comparison is made
        // on the text.
        QTest::newRow("another rate never downloaded") << "1.22190" << "NEVER" << "1.22190";
    }
    void anEarlierBuiltInEuroRateGivesWayToTheBuiltInOne()
    {
        QFETCH(QString, stored);
        QFETCH(QString, updateDate);
        QFETCH(QString, used);
        writePrefs([&] {
            PrefsModule::SetStringValue("CurrencyRate0", stored, true);
            if (!updateDate.isEmpty())
                PrefsModule::SetStringValue("CurrencyUpdateDate", updateDate, true);
        });
        open();
        QCOMPARE(window->Currency[0], used);
        close();
        // Closing writes the rate that was actually used, so the old text does not come back.
        QCOMPARE(storedFile().text("CurrencyRate0"), std::optional<QString>(used));
    }

    void tapeVisibleAtTheLastQuitOpensAtItsPlace()
    {
        writePrefs([] {
            PrefsModule::SetBooleanValue("TapeVisible", true, true);
            PrefsModule::SetNumberValue("TapeLeftPosition", 400, true);
        });
        open();
        TapeWindow* tape = TapeWindow::existing();
        QVERIFY(tape && tape->isVisible());
        QCOMPARE(tape->Left(), 400);
        // Top and height come from their defaults, 100 and 250, because the file holds only the
        // left edge.
        QCOMPARE(tape->Top(), 100);
        QCOMPARE(tape->Height(), 250);
        // Moved and resized after opening; closing must write these figures, not the ones loaded.
        tape->Place(450, 120, 300);
        close();
        const StoredFile file = storedFile();
        QCOMPARE(file.number("TapeLeftPosition"), std::optional<double>(450));
        QCOMPARE(file.number("TapeTopPosition"), std::optional<double>(120));
        QCOMPARE(file.number("TapeHeight"), std::optional<double>(300));
    }

    // A place stored on a larger or another screen: the whole tape is shown
    // on this one, no taller than it, and that place is what is kept. The
    // places are those of the content; the window's frame here is 2 pixels
    // wide on every side.
    void storedTapePlaceIsKeptOnTheScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        // An empty rectangle means there is no second screen.
        QTest::addColumn<QRect>("second");  // a screen beside it, if not null
        QTest::addColumn<QRect>("stored");  // left, top, the tape's width and the stored height
        QTest::addColumn<QRect>("placed");
        const QRect desktop(0, 0, 1440, 900);
        const QRect none;
        QTest::newRow("on the screen") << desktop << none << QRect(400, 120, 204, 300) << QRect(400, 120, 204, 300);
        // The frame is 208 pixels wide and 254 high, so the content lands at 1440 - 2 - 204 = 1234
        // and 900 - 2 - 250 = 648.
        QTest::newRow("beyond the right and bottom edges")
            << desktop << none << QRect(5000, 3000, 204, 250) << QRect(1234, 648, 204, 250);
        // Moved to the screen's corner, with the content 2 pixels in, inside the frame.
        QTest::newRow("above and left of the screen")
            << desktop << none << QRect(-400, -300, 204, 250) << QRect(2, 2, 204, 250);
        // Cut down to the screen: 900 - 4 = 896 high, starting at top 2.
        QTest::newRow("taller than the screen")
            << desktop << none << QRect(10, 100, 204, 5000) << QRect(10, 2, 204, 896);
        QTest::newRow("beyond the edges and taller")
            << desktop << none << QRect(5000, 3000, 204, 5000) << QRect(1234, 2, 204, 896);
        // A stored height of 20 is raised to 100, then moved up: 900 - 2 - 100 = 798.
        QTest::newRow("lower than the tape may be, at the bottom")
            << desktop << none << QRect(10, 880, 204, 20) << QRect(10, 798, 204, 100);
        // Held below the 30-pixel panel: top 32, height 870 - 4 = 866.
        QTest::newRow("under a panel at the top")
            << QRect(0, 30, 1440, 870) << none << QRect(10, 0, 204, 900) << QRect(10, 32, 204, 866);
        const QRect right(1440, 100, 1280, 800);
        QTest::newRow("on a screen right of the main one")
            << desktop << right << QRect(2000, 300, 204, 250) << QRect(2000, 300, 204, 250);
        QTest::newRow("on a screen right of the main one, beyond it")
            << desktop << right << QRect(5000, 0, 204, 250) << QRect(2514, 102, 204, 250);
        QTest::newRow("on the main screen, beside a second one")
            << desktop << right << QRect(1300, 800, 204, 250) << QRect(1234, 648, 204, 250);
    }
    void storedTapePlaceIsKeptOnTheScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, second);
        QFETCH(QRect, stored);
        QFETCH(QRect, placed);
        writeFile(booleanRecord("TapeVisible", true) + numberRecord("TapeLeftPosition", stored.left())
                  + numberRecord("TapeTopPosition", stored.top()) + numberRecord("TapeHeight", stored.height()));
        fake->screen = screen;
        // A null rectangle leaves the fake with only the main screen.
        if (!second.isNull())
            fake->otherScreens = {second};
        open();
        TapeWindow* tape = TapeWindow::existing();
        QVERIFY(tape && tape->isVisible());
        // The fake's default frame is what the rows' figures assume.
        QCOMPARE(tape->windowHandle()->frameMargins(), QMargins(2, 2, 2, 2));
        // Placement may settle only after showing, so the check is retried.
        QTRY_COMPARE(tape->geometry(), placed);
        QVERIFY(screen.contains(tape->frameGeometry()) || second.contains(tape->frameGeometry()));

        // Hidden and shown again, it comes back where it was placed.
        App().MenuBar->EnableMenuItems();
        item("FileTapeControlMenu")->trigger();
        QVERIFY(!tape->isVisible());
        App().MenuBar->EnableMenuItems();
        item("FileTapeControlMenu")->trigger();
        QVERIFY(tape->isVisible());
        QCOMPARE(tape->geometry(), placed);

        close();
        const StoredFile file = storedFile();
        // The place that was corrected is what is kept, not the place that was stored.
        QCOMPARE(file.number("TapeLeftPosition"), std::optional<double>(placed.left()));
        QCOMPARE(file.number("TapeTopPosition"), std::optional<double>(placed.top()));
        QCOMPARE(file.number("TapeHeight"), std::optional<double>(placed.height()));
    }

    // Under a window manager that draws title bars and reports the frame
    // once a window is on the screen, as under X11: the whole window, title
    // bar included, comes on the screen, the place its content has there is
    // saved, and a place that needed no correction is kept from run to run.
    void windowsStandWithTheirTitleBarsOnTheScreen_data()
    {
        QTest::addColumn<bool>("tape");
        // The main window's stored size is not read: only its left and top are written.
        QTest::addColumn<QRect>("stored");  // the tape's height, or the main window's content size
        QTest::addColumn<QRect>("placed");
        // A top of 0 is lowered by the 20-pixel title bar to 20.
        QTest::newRow("main window at the top") << false << QRect(300, 0, 171, 249) << QRect(300, 20, 171, 249);
        // (0, 0) moves the content in by the frame's left and top margins, to 2,20.
        QTest::newRow("main window at (0, 0)") << false << QRect(0, 0, 171, 249) << QRect(2, 20, 171, 249);
        QTest::newRow("main window on the screen") << false << QRect(300, 200, 171, 249) << QRect(300, 200, 171, 249);
        // 1024 - 20 - 2 = 1002 high, starting below the title bar.
        QTest::newRow("tape taller than the screen") << true << QRect(100, 100, 204, 5000) << QRect(100, 20, 204, 1002);
        QTest::newRow("tape above and left of the screen")
            << true << QRect(-400, -300, 204, 250) << QRect(2, 20, 204, 250);
        QTest::newRow("tape on the screen") << true << QRect(400, 120, 204, 300) << QRect(400, 120, 204, 300);
    }
    void windowsStandWithTheirTitleBarsOnTheScreen()
    {
        QFETCH(bool, tape);
        QFETCH(QRect, stored);
        QFETCH(QRect, placed);
        fake->screen = QRect(0, 0, 1280, 1024);
        // A 20-pixel title bar and 2 pixels on the other sides.
        fake->frame = QMargins(2, 20, 2, 2);
        if (tape)
            writeFile(booleanRecord("TapeVisible", true) + numberRecord("TapeLeftPosition", stored.left())
                      + numberRecord("TapeTopPosition", stored.top()) + numberRecord("TapeHeight", stored.height()));
        else
            writeFile(numberRecord("LeftPosition", stored.left()) + numberRecord("TopPosition", stored.top()));
        const auto place = [&] {
            QCoreApplication::processEvents();
            // Events are handled first, since the frame is reported only once the window is on the
            // screen.
            return tape ? TapeWindow::existing()->geometry() : bounds();
        };
        const auto storedPlace = [&] {
            const StoredFile file = storedFile();
            // -1 marks a missing key. The main window's width and height are fixed, since they are
            // not stored.
            return tape ? QRect(file.number("TapeLeftPosition").value_or(-1), file.number("TapeTopPosition").value_or(-1),
                                204, file.number("TapeHeight").value_or(-1))
                        : QRect(file.number("LeftPosition").value_or(-1), file.number("TopPosition").value_or(-1), 171, 249);
        };
        // The second run starts from what the first run saved, so a corrected place must not
        // drift.
        for (int run = 1; run <= 2; ++run) {
            open();
            QVERIFY(!tape || TapeWindow::existing()->isVisible());
            QTRY_COMPARE(place(), placed);
            close();
            QCOMPARE(storedPlace(), placed);
            // Forgets what is in memory, so the next open reads the file.
            PrefsModule::ResetForTesting();
        }
    }

    // Under a window manager that draws no frame, a stored (0, 0) is where a
    // window not yet shown stands already: the toolkit alone would not pass
    // it on, and the window manager would choose a place.
    void aStoredPlaceWhereTheWindowStandsAlreadyIsAskedFor_data()
    {
        QTest::addColumn<bool>("tape");
        QTest::addColumn<bool>("advanced");
        QTest::newRow("main window") << false << false;
        QTest::newRow("main window, advanced") << false << true;
        QTest::newRow("tape") << true << false;
    }
    void aStoredPlaceWhereTheWindowStandsAlreadyIsAskedFor()
    {
        QFETCH(bool, tape);
        QFETCH(bool, advanced);
        // No frame at all, so a window's content place and its outer place coincide.
        fake->frame = QMargins();
        writeFile(numberRecord("LeftPosition", 0) + numberRecord("TopPosition", 0)
                  + booleanRecord("StartupWithAdvancedFeatures", advanced) + booleanRecord("TapeVisible", tape)
                  + numberRecord("TapeLeftPosition", 0) + numberRecord("TapeTopPosition", 0));
        open();
        // The tape row checks the tape, and the other rows check the main window.
        QWidget* placed = tape ? static_cast<QWidget*>(TapeWindow::existing()) : window;
        QVERIFY(placed && placed->isVisible());
        QCOMPARE(placed->geometry().topLeft(), QPoint(0, 0));
        const QList<QPoint> asked = positionsAskedFor(placed);
        QVERIFY(!asked.isEmpty());
        // The first request must already carry (0, 0), before the window manager chooses a place.
        QCOMPARE(asked.constFirst(), QPoint(0, 0));
    }

    // A window opened while another is on the screen takes that one's frame
    // at once, before the window manager reports its own.
    void tapeShownBesideTheMainWindowStandsAtOnceWithItsTitleBarOnTheScreen()
    {
        fake->screen = QRect(0, 0, 1280, 1024);
        fake->frame = QMargins(2, 20, 2, 2);
        // A top of 0 would put the tape's title bar above the screen.
        writeFile(numberRecord("TapeLeftPosition", 100) + numberRecord("TapeTopPosition", 0));
        open();
        // Shown from an open main window, whose frame is already known.
        window->ShowTape();
        TapeWindow* tape = TapeWindow::existing();
        QVERIFY(tape && tape->isVisible());
        // Already below the 20-pixel title bar, before the tape's own frame has been reported.
        QCOMPARE(tape->geometry(), QRect(100, 20, 204, 250));
        QVERIFY(QTest::qWaitForWindowExposed(tape));
        // Still there once exposed: the reported frame does not move it again.
        QCOMPARE(tape->geometry(), QRect(100, 20, 204, 250));
    }

    void closingEndsTheProgramWhileTheTapeIsShown()
    {
        writePrefs([] { PrefsModule::SetBooleanValue("TapeVisible", true, true); });
        open();
        QVERIFY(TapeWindow::existing() && TapeWindow::existing()->isVisible());
        // Queued so the close happens inside exec() below.
        QTimer::singleShot(0, window, [this] { window->close(); });
        // Should the program not end, the event loop is left with another code.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        // Returns 0 only if the program ended on its own, not through the fallback exit after five
        // seconds.
        QCOMPARE(QApplication::exec(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!CalcWindow::existing());
        // The window is already deleted, so cleanup must not close it.
        window = nullptr;
        // The tape was on the screen at the last quit, and so TapeVisible was written as true.
        QCOMPARE(storedFile().boolean("TapeVisible"), std::optional<bool>(true));
    }

    void convertCategoryIsRestored()
    {
        writePrefs([] { PrefsModule::SetNumberValue("ConvertCategoryPopUpSetting", 2, true); });
        open();
        // The popup takes its stored row as the window opens, before the start-up tasks.
        QCOMPARE(window->ConversionCategoryPopup->currentIndex(), 2);
    }

    // ---- Start-up tasks ---------------------------------------------------------

    void savedDisplayIsRestoredOnlyWhenSwitchedOn_data()
    {
        QTest::addColumn<bool>("saveDisplay");
        QTest::addColumn<QString>("savedDisplay");
        QTest::addColumn<QString>("savedExponent");
        QTest::addColumn<double>("result");
        QTest::addColumn<QString>("display");
        // A restored value is taken as finished: after ± a typed 5 starts a new entry. With zero
        // restored, ± marks the empty entry, and 5 then gives -5.
        QTest::addColumn<QString>("signThenFive");  // "±" acts on the value restored, or on the empty entry
        // 1.5 × 10³ = 1500.
        QTest::newRow("on: mantissa times ten to the exponent") << true << "1.5" << "3" << 1500.0 << "1500." << "5";
        // An exponent with an explicit plus sign is accepted too: 4.35 × 10² = 435.
        QTest::newRow("on: the number the mantissa and exponent write")
            << true << "4.35" << "+2" << 435.0 << "435." << "5";
        QTest::newRow("off: zero, whatever was saved") << false << "1.5" << "3" << 0.0 << "0." << "-5";
    }
    void savedDisplayIsRestoredOnlyWhenSwitchedOn()
    {
        QFETCH(bool, saveDisplay);
        QFETCH(QString, savedDisplay);
        QFETCH(QString, savedExponent);
        QFETCH(double, result);
        writePrefs([&] {
            PrefsModule::SetBooleanValue("SaveDisplaySetting", saveDisplay, true);
            PrefsModule::SetStringValue("SavedDisplayValue", savedDisplay, true);
            PrefsModule::SetStringValue("SavedExpValue", savedExponent, true);
        });
        open();
        runStartupTasks();
        // Exact comparison, printing 17 digits when it fails.
        QVERIFY2(window->Result == result, qPrintable(QString::number(window->Result, 'g', 17)));
        QTEST(window->Display->text(), "display");
        // No entry is in progress after restoring.
        QVERIFY(window->StringResult.isEmpty());
        window->ButtonChangeSign->click();
        QCOMPARE(window->Result, -result);
        window->Button5->click();
        QTEST(window->Display->text(), "signThenFive");
    }

    // A display saved in one locale and restored in another keeps its value,
    // and the next quit writes it back in the new locale's way.
    void savedDisplayKeepsItsValueInAnotherLocale_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("result");
        QTest::addColumn<QString>("display");
        // The saved text is read whichever decimal character it uses.
        QTest::newRow("de_DE's 2,25 in en_US") << "2,25" << "en_US" << 2.25 << "2.25";
        QTest::newRow("de_DE's 2,25 in C") << "2,25" << "C" << 2.25 << "2.25";
        QTest::newRow("de_DE's 2,25 in hi_IN") << "2,25" << "hi_IN" << 2.25 << "2.25";
        QTest::newRow("en_US's 2.25 in de_DE") << "2.25" << "de_DE" << 2.25 << "2,25";
        QTest::newRow("en_US's 2.25 in ar_EG") << "2.25" << "ar_EG" << 2.25 << "2٫25";
        QTest::newRow("en_US's 2.25 in tr_TR") << "2.25" << "tr_TR" << 2.25 << "2,25";
        QTest::newRow("ar_EG's 2٫25 in fr_FR") << "2٫25" << "fr_FR" << 2.25 << "2,25";
        QTest::newRow("ar_EG's 2٫25 in de_CH") << "2٫25" << "de_CH" << 2.25 << "2.25";
        // Saved text that is not a number restores zero.
        QTest::newRow("an error message in de_DE") << "Error." << "de_DE" << 0.0 << "0,";
    }
    void savedDisplayKeepsItsValueInAnotherLocale()
    {
        QFETCH(QString, saved);
        QFETCH(QString, locale);
        QFETCH(double, result);
        QFETCH(QString, display);
        writePrefs([&] {
            PrefsModule::SetBooleanValue("SaveDisplaySetting", true, true);
            PrefsModule::SetStringValue("SavedDisplayValue", saved, true);
            PrefsModule::SetStringValue("SavedExpValue", "", true);
        });
        // Set before opening, so the window takes this locale's decimal character.
        QLocale::setDefault(QLocale(locale));
        open();
        runStartupTasks();
        QCOMPARE(window->Result, result);
        QCOMPARE(window->Display->text(), display);
        close();
        // The display is written in the new locale's form, for example "2,25" in de_DE.
        QCOMPARE(storedFile().text("SavedDisplayValue"), std::optional<QString>(display));
    }

    // What the start-up asks for: the reminder on every fiftieth launch while
    // it is wanted, the rates once a day while their download is on, the
    // version check while it is on.
    void startupAsksForItsTasks_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("reminderOn");
        QTest::addColumn<bool>("ratesOn");
        QTest::addColumn<bool>("ratesOfToday");
        QTest::addColumn<bool>("checkOn");
        QTest::addColumn<QStringList>("asked");
        // The reminder comes for stored counts of 50 and 100, but not for 49 or 51.
        QTest::newRow("50th launch") << 50 << true << false << false << false << QStringList{"reminder"};
        QTest::newRow("50th launch, reminder off") << 50 << false << false << false << false << QStringList{};
        QTest::newRow("100th launch") << 100 << true << false << false << false << QStringList{"reminder"};
        QTest::newRow("51st launch") << 51 << true << false << false << false << QStringList{};
        QTest::newRow("49th launch") << 49 << true << false << false << false << QStringList{};
        QTest::newRow("rates wanted, last fetched earlier")
            << 2 << true << true << false << false << QStringList{"rates"};
        // Rates already fetched today are not fetched again.
        QTest::newRow("rates wanted, fetched today") << 2 << true << true << true << false << QStringList{};
        QTest::newRow("rates not wanted") << 2 << true << false << false << false << QStringList{};
        QTest::newRow("version check on") << 2 << true << false << false << true << QStringList{"version"};
        // With all three tasks due, they are asked for in this order.
        QTest::newRow("all three, in order")
            << 50 << true << true << false << true << QStringList{"reminder", "rates", "version"};
    }
    void startupAsksForItsTasks()
    {
        QFETCH(int, stored);
        QFETCH(bool, reminderOn);
        QFETCH(bool, ratesOn);
        QFETCH(bool, ratesOfToday);
        QFETCH(bool, checkOn);
        writePrefs([&] {
            PrefsModule::SetNumberValue("NumberOfLaunchesVal", stored, true);
            PrefsModule::SetBooleanValue("ShowDonationReminder", reminderOn, true);
            PrefsModule::SetBooleanValue("UpdateExchangeRates", ratesOn, true);
            PrefsModule::SetStringValue("CurrencyUpdateDate",
                                        ratesOfToday ? CurrencyTable::ShortDateText(fake->clock.date()) : "NEVER",
                                        true);
            PrefsModule::SetBooleanValue("CheckForUpdates", checkOn, true);
        });
        open();
        QStringList asked;
        // Replaces what each task would do with a note. It is set after opening, while the
        // start-up timer is still pending.
        window->StartupTaskSeam = [&asked](CalcWindow::StartupTask task) {
            asked << (task == CalcWindow::StartupTask::DonationReminder ? "reminder"
                      : task == CalcWindow::StartupTask::ExchangeRates  ? "rates"
                                                                         : "version");
        };
        runStartupTasks();
        QTEST(asked, "asked");
        // The count rises by one, whichever tasks ran.
        QCOMPARE(GlobalStuff::NumberOfLaunches, stored + 1);
        close();
        QCOMPARE(storedFile().number("NumberOfLaunchesVal"), std::optional<double>(stored + 1));
    }

    // ---- Simple and advanced mode ---------------------------------------------

    void modeSwitchHoldsTheBottomLeftCorner_data()
    {
        QTest::addColumn<bool>("memoryButtons");
        QTest::addColumn<QRect>("start");
        QTest::addColumn<QRect>("advanced");
        QTest::addColumn<QRect>("simple");
        QTest::newRow("from the first-run place")
            << false << QRect(220, 100, 171, 249) << QRect(220, 59, 535, 290) << QRect(220, 100, 171, 249);
        QTest::newRow("memory keys shown")
            << true << QRect(220, 100, 171, 272) << QRect(220, 82, 535, 290) << QRect(220, 100, 171, 272);
        QTest::newRow("near the top: the corner comes back")
            << false << QRect(220, 60, 171, 249) << QRect(220, 19, 535, 290) << QRect(220, 60, 171, 249);
    }
    void modeSwitchHoldsTheBottomLeftCorner()
    {
        QFETCH(bool, memoryButtons);
        QFETCH(QRect, start);
        QFETCH(QRect, advanced);
        QFETCH(QRect, simple);
        writeFile(booleanRecord("ShowMemoryButtonsSetting", memoryButtons)
                  + numberRecord("TopPosition", start.top()));
        open();
        QCOMPARE(bounds(), start);
        // Each mode has its size; the user cannot change it.
        const auto fixedSize = [this] { return window->minimumSize() == window->maximumSize()
                                               && window->maximumSize() == window->size(); };
        QVERIFY(fixedSize());

        // The MORE... key itself: it flips the mode and switches.
        QTest::mouseClick(window->ShowAdvancedFeaturesButton, Qt::LeftButton);
        // The switch may come through queued events, so the check is retried.
        QTRY_VERIFY(window->ShowAdvancedFeatures);
        QCOMPARE(bounds(), advanced);
        QVERIFY(fixedSize());
        QCOMPARE(window->ShowAdvancedFeaturesButton->text(), QString("LESS"));
        QVERIFY(window->ToggleTrigButtonsTimer->isActive());
        QVERIFY(within(window->StoragePlusButton, window));
        QVERIFY(within(window->FennwickURL, window));

        // Tab 4 is chosen while in advanced mode, then remembered across the switch to simple
        // mode.
        window->CalcTabSelector->setCurrentIndex(4);
        window->ShowAdvancedFeatures = false;
        window->ToggleAdvancedFeatures();
        QCOMPARE(bounds(), simple);
        QVERIFY(fixedSize());
        QCOMPARE(window->ShowAdvancedFeaturesButton->text(), QString("MORE..."));
        QVERIFY(!window->ToggleTrigButtonsTimer->isActive());
        QCOMPARE(within(window->StoragePlusButton, window), memoryButtons);
        QVERIFY(!within(window->FennwickURL, window));

        // Back in advanced mode the tab last shown is shown again.
        window->ShowAdvancedFeatures = true;
        window->ToggleAdvancedFeatures();
        QCOMPARE(window->CalcTabSelector->currentIndex(), 4);
    }

    void modeSwitchKeepsTheWholeWindowOnTheScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("stored");
        // 1109 + 171 = 1280, so the simple window touches the right edge, and the wider advanced
        // window has to move left.
        QTest::newRow("at the right edge") << QRect(0, 0, 1280, 800) << QPoint(1109, 400);
        // 60 + 249 - 290 = 19, which lies above the 25-pixel panel, so the advanced window is
        // moved down.
        QTest::newRow("near the top, below a panel") << QRect(0, 25, 1280, 775) << QPoint(220, 60);
        // 2133 + 171 = 2304 = 1280 + 1024, the second screen's right edge.
        QTest::newRow("in the top right corner of a second screen") << QRect(1280, 0, 1024, 768) << QPoint(2133, 0);
    }
    void modeSwitchKeepsTheWholeWindowOnTheScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QPoint, stored);
        fake->screen = screen;
        writeFile(numberRecord("LeftPosition", stored.x()) + numberRecord("TopPosition", stored.y()));
        open();
        const QRect simple = window->frameGeometry();
        QVERIFY(screen.contains(simple));

        QTest::mouseClick(window->ShowAdvancedFeaturesButton, Qt::LeftButton);
        QTRY_VERIFY(window->ShowAdvancedFeatures);
        QCoreApplication::processEvents();
        const QRect advanced = window->frameGeometry();
        QCOMPARE(bounds().size(), QSize(535, 290));
        QVERIFY2(screen.contains(advanced), qPrintable(QString("%1,%2 %3x%4").arg(advanced.x()).arg(advanced.y())
                                                           .arg(advanced.width()).arg(advanced.height())));
        // Moved no further than the screen's edge asks: the left edge stays
        // unless the right one would leave the screen, and the bottom edge
        // unless the top one would.
        QCOMPARE(advanced.left(), std::min(simple.left(), screen.right() + 1 - advanced.width()));
        QCOMPARE(advanced.bottom(), std::max(simple.bottom(), screen.top() + advanced.height() - 1));
    }

    // ---- Window menu items ----------------------------------------------------

    void editItemsAreEnabledWhileTheWindowIsInFront()
    {
        open();
        App().MenuBar->EnableMenuItems();
        QVERIFY(item("EditCopy")->isEnabled());
        QVERIFY(item("EditPaste")->isEnabled());
        QVERIFY(item("EditClear")->isEnabled());
        // Undo and Cut have no meaning for the calculator's display.
        QVERIFY(!item("EditUndo")->isEnabled());
        QVERIFY(!item("EditCut")->isEnabled());
    }

    void copyPutsTheValueNotTheDisplayOnTheClipboard()
    {
        open();
        runStartupTasks();
        window->Button1Action();
        window->Button2Action();
        // "1", "2", "." leave a display of "12." while the value is 12.
        window->ButtonDecimalAction();
        App().MenuBar->EnableMenuItems();
        item("EditCopy")->trigger();
        // The fake's clipboard records the copy, rather than the system one.
        QCOMPARE(fake->clipboard, QString("12"));
    }

    void copyWritesTheValueWithoutBinaryNoise_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("copied");
        const QStringList tenthsSum{"ButtonDecimal", "Button1", "ButtonPlus",
                                    "ButtonDecimal", "Button2", "ButtonEqual"};
        // 0.1 + 0.2 in binary doubles is 0.30000000000000004, yet the copy gives "0.3".
        QTest::newRow(".1 + .2 =") << "C" << tenthsSum << 0.1 + 0.2 << "0.3";
        QTest::newRow(".1 + .2 = de_DE") << "de_DE" << tenthsSum << 0.1 + 0.2 << "0,3";
        QTest::newRow("5 ÷ 3 = keeps its real digits")
            << "C" << QStringList{"Button5", "ButtonDivide", "Button3", "ButtonEqual"} << 5.0 / 3
            << "1.6666666666666667";
    }
    void copyWritesTheValueWithoutBinaryNoise()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, keys);
        QFETCH(double, value);
        QFETCH(QString, copied);
        QLocale::setDefault(QLocale(locale));
        open();
        runStartupTasks();
        for (const QString& key : keys) {
            // The keys are found by their object names and clicked like a user would.
            auto* button = window->findChild<QAbstractButton*>(key);
            QVERIFY2(button, qPrintable(key));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QVERIFY2(window->Result == value, qPrintable(NumberText::Str(window->Result)));
        App().MenuBar->EnableMenuItems();
        item("EditCopy")->trigger();
        QCOMPARE(fake->clipboard, copied);
        // Copying writes text without rounding Result itself.
        QVERIFY2(window->Result == value, "the copy leaves the value whole");
        // Pasted back, the copy is the number it shows.
        item("EditPaste")->trigger();
        // For the tenths sum the paste gives exactly 0.3, not the binary sum the copy came from.
        QVERIFY2(window->Result == NumberText::CDbl(copied), qPrintable(NumberText::Str(window->Result)));
    }

    void pasteReadsTheClipboard_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("keySpeech");
        QTest::addColumn<double>("result");
        QTest::addColumn<QString>("display");  // how the display's text begins
        QTest::newRow("2.5") << "C" << "2.5" << false << 2.5 << "2.5";
        QTest::newRow("2.5, keys spoken") << "C" << "2.5" << true << 2.5 << "2.5";
        QTest::newRow("comma locale, 2,5") << "de_DE" << "2,5" << false << 2.5 << "2,5";
        // In a comma locale, a text with a single point is still read as 2.5.
        QTest::newRow("comma locale, 2.5") << "de_DE" << "2.5" << false << 2.5 << "2,5";
        QTest::newRow("comma locale, exponent") << "de_DE" << "6.02214199e+23" << false << 6.02214199e+23
                                                << "6,02214199";
        QTest::newRow("comma locale, spreadsheet cell") << "de_DE" << "2,5\n" << false << 2.5 << "2,5";
        // Group separators are dropped, so the display shows 1234,5 without them.
        QTest::newRow("comma locale, grouped") << "de_DE" << "1.234,5" << false << 1234.5 << "1234,5";
        QTest::newRow("comma locale, point decimals") << "de_DE" << "0.125\r\n" << false << 0.125 << "0,125";
        QTest::newRow("point locale, grouped") << "en_US" << " 1,234.5\n" << false << 1234.5 << "1234.5";
        // Grouped as the locale groups: 12,34,567.
        QTest::newRow("hi_IN, own group sizes") << "hi_IN" << "12,34,567.8" << false << 1234567.8 << "1234567.8";
        QTest::newRow("ar_EG, own digits") << "ar_EG" << "١٢٣٫٥" << false << 123.5 << "123٫5";
        QTest::newRow("fr_FR, no-break space") << "fr_FR" << "1\u00a0234,5" << false << 1234.5 << "1234,5";
        QTest::newRow("de_CH, apostrophe") << "de_CH" << "1'234.5" << false << 1234.5 << "1234.5";
        QTest::newRow("tr_TR, grouped") << "tr_TR" << "1.234,5" << false << 1234.5 << "1234,5";
    }
    void pasteReadsTheClipboard()
    {
        QFETCH(QString, locale);
        QFETCH(QString, clipboard);
        QFETCH(bool, keySpeech);
        QFETCH(double, result);
        QFETCH(QString, display);
        QLocale::setDefault(QLocale(locale));
        open();
        runStartupTasks();
        // Checked, the item has pasted numbers spoken.
        item("SpeechSpeakButtonMenu")->setChecked(keySpeech);
        window->Result = 7;
        // Both flags are set beforehand, so the check after pasting shows which one the paste
        // clears.
        window->ClearDisplay = true;
        window->ClearDisplay2 = true;
        fake->clipboard = clipboard;
        fake->spoken.clear();
        App().MenuBar->EnableMenuItems();
        item("EditPaste")->trigger();
        QCOMPARE(window->Result, result);
        QVERIFY2(window->Display->text().startsWith(display), qPrintable(window->Display->text()));
        // The paste clears ClearDisplay and leaves ClearDisplay2 as it was.
        QVERIFY(!window->ClearDisplay && window->ClearDisplay2);
        QCOMPARE(!fake->spoken.isEmpty(), keySpeech);
        // A digit typed next starts a new entry instead of extending an older one.
        window->StringResult = "12";
        window->Button3Action();
        QCOMPARE(window->Result, 3.0);
    }

    void pasteOfNoTextChangesNothing()
    {
        open();
        runStartupTasks();
        item("SpeechSpeakButtonMenu")->setChecked(true);
        window->Result = 7;
        window->ClearDisplay = true;
        const QString display = window->Display->text();
        fake->clipboard.clear();
        fake->spoken.clear();
        App().MenuBar->EnableMenuItems();
        item("EditPaste")->trigger();
        QCOMPARE(window->Result, 7.0);
        QCOMPARE(window->Display->text(), display);
        // ClearDisplay is left untouched, as are the display and the value.
        QVERIFY(window->ClearDisplay);
        QVERIFY(fake->spoken.isEmpty());
    }

    void pasteOfATextNotWhollyOneNumberBeepsAndChangesNothing_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("clipboard");
        // A comma is not a decimal character in en_US, so "3,5" does not count as a number.
        QTest::newRow("en_US comma decimals") << "en_US" << "3,5";
        QTest::newRow("en_US trailing letters") << "en_US" << "12abc";
        QTest::newRow("en_US leading words") << "en_US" << "Total 42";
        QTest::newRow("en_US grouping with exponent") << "en_US" << "1,5e3";
        // Infinity and NaN texts are refused, even though the C library would read them.
        QTest::newRow("C infinity") << "C" << "INF";
        QTest::newRow("C letters") << "C" << "abc";
        QTest::newRow("de_DE not a number") << "de_DE" << "NaN";
        // Groups of three do not match hi_IN's own grouping, so the text is refused.
        QTest::newRow("hi_IN groups of three") << "hi_IN" << "1,234,567.8";
        QTest::newRow("ar_EG trailing letters") << "ar_EG" << "١٢٣abc";
    }
    void pasteOfATextNotWhollyOneNumberBeepsAndChangesNothing()
    {
        QFETCH(QString, locale);
        QFETCH(QString, clipboard);
        QLocale::setDefault(QLocale(locale));
        open();
        runStartupTasks();
        item("SpeechSpeakButtonMenu")->setChecked(true);
        // An entry of 7 is typed before pasting.
        window->Button7Action();
        const QString display = window->Display->text();
        fake->clipboard = clipboard;
        fake->spoken.clear();
        App().MenuBar->EnableMenuItems();
        item("EditPaste")->trigger();
        // One beep for the refused text, and no speech.
        QCOMPARE(fake->beeps, 1);
        QCOMPARE(window->Result, 7.0);
        QCOMPARE(window->Display->text(), display);
        QVERIFY(fake->spoken.isEmpty());
        // The entry typed before goes on.
        window->Button3Action();
        QCOMPARE(window->Result, 73.0);
    }

    void bothPasteKeysPasteIntoTheDisplay_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // With afterAnError, the paste item is disabled while the error shows. The key must work
        // again once C has cleared the error.
        QTest::addColumn<bool>("afterAnError");  // the menus last brought up to date while an error showed
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << false;
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Shift+Insert after an error was cleared")
            << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << true;
    }
    void bothPasteKeysPasteIntoTheDisplay()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, afterAnError);
        open();
        runStartupTasks();
        if (afterAnError) {
            window->Button1Action();
            window->ButtonDivideAction();
            // 1 ÷ 0 puts the calculator in its error state.
            window->Button0Action();
            window->ButtonEqualAction();
            App().MenuBar->EnableMenuItems();
            QVERIFY(!item("EditPaste")->isEnabled());
            window->ButtonClearAction();
        }
        fake->clipboard = "92";
        // Keys reach the window only while it is active.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window->Result, 92.0);
        QCOMPARE(window->Display->text(), QString("92."));
        // No beep: the paste was taken.
        QCOMPARE(fake->beeps, 0);
    }

    // A text field with the focus takes either paste key for itself.
    void pasteKeysInATextFieldPasteIntoTheField_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+V, expression") << "Tab5" << "ExpressionField" << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Insert, expression")
            << "Tab5" << "ExpressionField" << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
        // "whole1" is a field on the fraction tab, Tab4.
        QTest::newRow("Shift+Insert, fraction") << "Tab4" << "whole1" << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    }
    void pasteKeysInATextFieldPasteIntoTheField()
    {
        QFETCH(QString, tab);
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        writeFile(booleanRecord("StartupWithAdvancedFeatures", true) + textRecord("StartWithTab", tab.toLatin1()));
        open();
        runStartupTasks();
        QWidget* control = window->findChild<QWidget*>(field);
        QVERIFY(control);
        // Two different clipboards: the fake one holds "92" for the calculator's paste, and the
        // system one holds "5" for the field.
        fake->clipboard = "92";
        QGuiApplication::clipboard()->setText("5");
        control->setFocus();
        QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Cleared so the text does not carry over to later tests.
        QGuiApplication::clipboard()->clear();
        // A line edit keeps its text in "text", and the expression field in "plainText".
        QCOMPARE(control->property(qobject_cast<QLineEdit*>(control) ? "text" : "plainText").toString(), QString("5"));
        // Result stays 0, so the calculator did not paste as well.
        QCOMPARE(window->Result, 0.0);
    }

    void pasteDoesNothingInTheErrorState()
    {
        open();
        runStartupTasks();
        window->Button1Action();
        window->ButtonDivideAction();
        window->Button0Action();
        window->ButtonEqualAction();
        // 1 ÷ 0 = leaves "Error." shown and an infinite Result.
        QVERIFY(window->ErrorStateShown());
        fake->clipboard = "92";
        App().MenuBar->EnableMenuItems();
        QVERIFY(!item("EditPaste")->isEnabled());
        // Called directly, around the disabled item, and it is still ignored.
        window->_EditPaste_Action();
        QCOMPARE(window->Display->text(), QString("Error."));
        QVERIFY(std::isinf(window->Result));

        // C clears the error, and the paste item is enabled again.
        window->ButtonClearAction();
        App().MenuBar->EnableMenuItems();
        QVERIFY(item("EditPaste")->isEnabled());
        item("EditPaste")->trigger();
        QCOMPARE(window->Result, 92.0);
    }

    void constantEntryPutsItsValueIntoTheDisplay_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("entry");
        QTest::addColumn<double>("result");
        QTest::addColumn<QString>("display");  // how the display's text begins
        // Built-in entries 9, 0 and 5 of the constants table.
        QTest::newRow("speed of light") << "C" << 9 << 299792458.0 << "299792458";
        QTest::newRow("Avogadro, comma locale") << "de_DE" << 0 << 6.02214199e+23 << "6,02214199";
        QTest::newRow("gravitational constant, comma locale") << "de_DE" << 5 << 6.673e-11 << "6,673";
    }
    void constantEntryPutsItsValueIntoTheDisplay()
    {
        QFETCH(QString, locale);
        QFETCH(int, entry);
        QFETCH(double, result);
        QFETCH(QString, display);
        QLocale::setDefault(QLocale(locale));
        open();
        runStartupTasks();
        // Set so the check afterwards shows that choosing a constant clears ClearDisplay and
        // leaves ClearDisplay2.
        window->ClearDisplay = true;
        window->ClearDisplay2 = true;
        fake->spoken.clear();
        App().MenuBar->EnableMenuItems();
        App().MenuBar->MenuConstant(entry)->trigger();
        QCOMPARE(window->Result, result);
        QVERIFY2(window->Display->text().startsWith(display), qPrintable(window->Display->text()));
        QVERIFY(!window->ClearDisplay && window->ClearDisplay2);
        // Speech stays off on a first run, so nothing is spoken.
        QVERIFY(fake->spoken.isEmpty());
    }

    // A stored constant is read whole; one that is not a number beeps and
    // leaves the display and the entry as they were.
    void storedConstantIsReadWhole_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("result");
        QTest::addColumn<QString>("display");  // empty: as before
        QTest::newRow("en_US grouped") << "en_US" << "299,792,458" << 299792458.0 << "299792458.";
        QTest::newRow("en_US grouped with decimals") << "en_US" << "1,234.5" << 1234.5 << "1234.5";
        // In de_DE, "1.234" with a point first is read as 1.234, not as 1234.
        QTest::newRow("de_DE point first") << "de_DE" << "1.234" << 1.234 << "1,234";
        QTest::newRow("tr_TR grouped with decimals") << "tr_TR" << "1.234,5" << 1234.5 << "1234,5";
        QTest::newRow("ar_EG own digits") << "ar_EG" << "٣٫١٤" << 3.14 << "3٫14";
        // In en_US, "3,5" is not a whole number, so it beeps.
        QTest::newRow("en_US comma decimals") << "en_US" << "3,5" << Refused << "";
        QTest::newRow("C letters") << "C" << "abc" << Refused << "";
        QTest::newRow("de_DE error text") << "de_DE" << "Error!" << Refused << "";
    }
    void storedConstantIsReadWhole()
    {
        QFETCH(QString, locale);
        QFETCH(QString, value);
        QFETCH(double, result);
        QLocale::setDefault(QLocale(locale));
        open();
        runStartupTasks();
        // Fetched after opening, but used only when the display is checked.
        QFETCH(QString, display);
        // Entry 0's value is replaced directly, without going through the file.
        GlobalStuff::ConstantValue[0] = value;
        // Typed first, so a refused constant can be seen to leave the entry of 7 going on.
        window->Button7Action();
        const QString before = window->Display->text();
        App().MenuBar->EnableMenuItems();
        App().MenuBar->MenuConstant(0)->trigger();
        QCOMPARE(window->Display->text(), display.isEmpty() ? before : display);
        // Refused rows carry NaN, which only isnan can detect.
        if (std::isnan(result)) {
            QCOMPARE(fake->beeps, 1);
            QCOMPARE(window->Result, 7.0);
            window->Button3Action();
            QCOMPARE(window->Result, 73.0);
        } else {
            QCOMPARE(fake->beeps, 0);
            QCOMPARE(window->Result, result);
        }
    }

    void clearItemActsAsTheCKey()
    {
        open();
        runStartupTasks();
        window->Button7Action();
        window->ButtonPlusAction();
        window->Button2Action();
        App().MenuBar->EnableMenuItems();
        item("EditClear")->trigger();
        QCOMPARE(window->Result, 0.0);
        // "None" means no operation is pending.
        QCOMPARE(window->Calculation, QString("None"));
        QCOMPARE(window->Display->text(), QString("0."));
        // The C key is not left looking pressed.
        QVERIFY(!window->ButtonClear->isDown());
    }

    // ---- Small events -----------------------------------------------------------

    // The control that goes out of view with its tab gives the focus up, so
    // typed keys reach the calculator; coming back to the window gives the
    // focus back to the control that had it.
    void tabChangesTakeTheFocusFromTheHiddenPageAndReactivationGivesItBack()
    {
        // "Tab5" is tab index 4, where the expression field lives.
        writeFile(booleanRecord("StartupWithAdvancedFeatures", true) + textRecord("StartWithTab", "Tab5"));
        open();
        // The start-up tasks clear the focus: done first, so that on a busy
        // machine they cannot run between the steps below.
        QTRY_VERIFY(!window->StartupMessageTimer->isActive());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->ExpressionField->setFocus();
        QVERIFY(window->ExpressionField->hasFocus());
        // Tab 0 hides the field, and no control is left holding the focus.
        window->CalcTabSelector->setCurrentIndex(0);
        QCOMPARE(window->focusWidget(), nullptr);

        window->CalcTabSelector->setCurrentIndex(4);
        window->ExpressionField->setFocus();
        // Another window takes the activation, so that the calculator window can become active
        // again.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The focus comes back through activation events, so the check is retried.
        QTRY_VERIFY(window->ExpressionField->hasFocus());
    }

    void reactivationGivesNoTextFieldTheFocus()
    {
        writeFile(booleanRecord("StartupWithAdvancedFeatures", true) + textRecord("StartWithTab", "Tab5"));
        open();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCoreApplication::processEvents();
        // If a control has the focus, the message names it.
        QVERIFY2(!window->focusWidget(), qPrintable(window->focusWidget() ? window->focusWidget()->objectName() : ""));
        QTest::keyClick(window, '7');
        // True only when the field's text holds no '7': the typed key went to the calculator.
        QCOMPARE(window->ExpressionField->toPlainText(), window->ExpressionField->toPlainText().remove('7'));
    }

    // ---- Tab pages built after the window is shown ---------------------------

    void pagesBuiltAfterThePaintStandAsPagesBuiltWithTheWindow()
    {
        // One list of rows in simple mode, then the same window's rows after switching to
        // advanced.
        const auto simpleAndAdvanced = [this] {
            QStringList rows = controlsOf(window);
            window->ShowAdvancedFeatures = true;
            window->ToggleAdvancedFeatures();
            QCoreApplication::processEvents();
            rows << controlsOf(window);
            return rows;
        };
        open();
        runStartupTasks();
        const QStringList withWindow = simpleAndAdvanced();
        close();
        // The second window opens on a first run too.
        QFile::remove(prefsPath());
        // Forgets the first window's settings, so the store reads the missing file afresh.
        PrefsModule::ResetForTesting();

        showWithPagesWhenNeeded();
        QVERIFY(!window->TabPagesBuilt());
        // Page controls are still null before the pages are built.
        QVERIFY(!window->ButtonSine && !window->ConversionCategoryPopup && !window->ExpressionField);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Once the window is shown, the pages are built without any input.
        QTRY_VERIFY(window->TabPagesBuilt());
        runStartupTasks();
        const QStringList later = simpleAndAdvanced();
        QCOMPARE(later.size(), withWindow.size());
        // Compared row by row, so a failure names the first control that differs.
        for (int i = 0; i < later.size(); ++i)
            QCOMPARE(later[i], withWindow[i]);
    }

    void anEventThatMightReachThePagesHasThemBuiltFirst_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("typed key") << int(QEvent::KeyPress);
        QTest::newRow("click") << int(QEvent::MouseButtonPress);
        // MetaCall covers queued calls such as those from QMetaObject::invokeMethod.
        QTest::newRow("queued call") << int(QEvent::MetaCall);
        QTest::newRow("closing the window") << int(QEvent::Close);
    }

    void anEventThatMightReachThePagesHasThemBuiltFirst()
    {
        QFETCH(int, type);
        writePrefs([] { PrefsModule::SetNumberValue("ConvertCategoryPopUpSetting", 2, true); });
        // Installed first, so it sees each event after the window's own filters.
        FirstEventProbe probe{QEvent::Type(type)};
        showWithPagesWhenNeeded();
        QVERIFY(!window->TabPagesBuilt());
        bool builtWhenCalled = false;
        switch (type) {
        case QEvent::KeyPress:
            QTest::keyClick(window, '7');
            // The key reached the calculator, so the pages were built before it was handled.
            QVERIFY(window->Display->text().contains('7'));
            break;
        case QEvent::MouseButtonPress:
            QTest::mouseClick(window->Button4, Qt::LeftButton);
            QVERIFY(window->Display->text().contains('4'));
            break;
        case QEvent::MetaCall:
            QMetaObject::invokeMethod(
                window, [this, &builtWhenCalled] { builtWhenCalled = window->TabPagesBuilt(); },
                Qt::QueuedConnection);
            // Delivers the queued call at once, through the event filters.
            QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
            QVERIFY(builtWhenCalled);
            break;
        case QEvent::Close:
            QVERIFY(window->close());
            break;
        }
        QVERIFY(probe.seen);
        QVERIFY(probe.pagesWereBuilt);
        // Pages built late still take the stored category.
        QCOMPARE(window->ConversionCategoryPopup->currentIndex(), 2);
        if (type == QEvent::Close) {
            // The closed window is deleted, and the member is cleared so that cleanup does
            // nothing.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            window = nullptr;
        }
    }

    void pagesBuiltLaterTakeTheOpeningsSettings_data()
    {
        QTest::addColumn<bool>("ratesOfToday");
        QTest::newRow("rates of today") << true;
        QTest::newRow("rates of another day") << false;
    }

    void pagesBuiltLaterTakeTheOpeningsSettings()
    {
        QFETCH(bool, ratesOfToday);
        // A fixed text that does not match today's date text from the fake clock.
        const QString date = ratesOfToday ? CurrencyTable::ShortDateText(fake->clock.date()) : QString("1/2/03");
        writePrefs([&] {
            PrefsModule::SetStringValue("CurrencyUpdateDate", date, true);
            PrefsModule::SetStringValue("CurrencyUpdateTimeAndDate", date + " 09:00", true);
            PrefsModule::SetNumberValue("ConvertCategoryPopUpSetting", 7, true);
        });
        showWithPagesWhenNeeded();
        QVERIFY(!window->TabPagesBuilt());
        QTRY_VERIFY(window->TabPagesBuilt());
        QCOMPARE(window->CurrencyConversionInfo->text(), "Last updated: " + date + " 09:00");
        // Red only when the date is not today.
        QCOMPARE(window->CurrencyConversionInfo->palette().color(QPalette::WindowText) == QColor(255, 0, 0),
                 !ratesOfToday);
        QCOMPARE(window->ConversionCategoryPopup->currentIndex(), 7);
    }

    void advancedModeBuildsThePagesBeforeTheWindowIsShown()
    {
        writeFile(booleanRecord("StartupWithAdvancedFeatures", true) + textRecord("StartWithTab", "Tab3"));
        showWithPagesWhenNeeded();
        // Built already, without any event processed, since advanced mode shows the pages at once.
        QVERIFY(window->TabPagesBuilt());
        QCOMPARE(window->CalcTabSelector->currentIndex(), 2);
        // TabPageLayer counts from 1: tab index 2 is layer 3.
        QVERIFY(window->TabPageLayer(3)->isVisibleTo(window));
        QVERIFY(!window->TabPageLayer(1)->isVisibleTo(window));
    }

    void aWindowGoneBeforeItsPagesLeavesNothingBehind()
    {
        // Deleted before any event could build its pages.
        auto* gone = new CalcWindow(CalcWindow::TabPages::WhenNeeded);
        delete gone;
        QWidget other;
        other.show();
        // A key and the events that follow would run any page building still pending.
        QTest::keyClick(&other, '7');
        QCoreApplication::processEvents();
        // No window comes back from the building.
        QVERIFY(!CalcWindow::existing());
    }

    void webLinkOpensTheSiteOnControlClick_data()
    {
        QTest::addColumn<bool>("control");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QColor>("colour");
        // A plain click leaves the link grey and opens nothing.
        QTest::newRow("plain click") << false << QPoint(5, 5) << false << QColor(102, 102, 102);
        QTest::newRow("control-click released inside") << true << QPoint(5, 5) << true << QColor(0, 102, 102);
        // Released outside the link, nothing opens, though the colour still changes.
        QTest::newRow("control-click released outside") << true << QPoint(200, 5) << false << QColor(0, 102, 102);
    }
    void webLinkOpensTheSiteOnControlClick()
    {
        QFETCH(bool, control);
        QFETCH(QPoint, release);
        QFETCH(bool, opened);
        QFETCH(QColor, colour);
        writeFile(booleanRecord("StartupWithAdvancedFeatures", true));
        open();
        // The window reads the modifiers from the fake, so the fake and the mouse events carry the
        // same ones.
        fake->modifiers = control ? Qt::ControlModifier : Qt::NoModifier;
        QTest::mousePress(window->FennwickURL, Qt::LeftButton, fake->modifiers, QPoint(5, 5));
        if (control)
            QCOMPARE(window->FennwickURL->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QTest::mouseRelease(window->FennwickURL, Qt::LeftButton, fake->modifiers, release);
        // The fake records the addresses opened; only a control-click released inside the link
        // adds the home page.
        QCOMPARE(fake->urls, opened ? QStringList{WebAddresses::HomePage()} : QStringList{});
        QCOMPARE(window->FennwickURL->palette().color(QPalette::WindowText), colour);
    }
};

// Creates the application and runs every private slot in order.
QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
