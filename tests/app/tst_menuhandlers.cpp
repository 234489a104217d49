/*
 * Drives the program's menu handlers the way a user would and checks what each one did. A
 * FakePlatform in the field fake decides what dialogs return. It also records the messages, opened
 * URLs, printed pages and beeps that the handlers produce. initTestCase points the preferences at
 * a temporary folder and builds one CalcWindow that every test shares. Before each test, init
 * clears the tape's text and page setup and every list the fake records, so no test sees another's
 * output. Results are read back from the fake, the tape window, the GlobalStuff globals and the
 * preferences.
 */
#include "app/WebAddresses.h"
#include "app/AboutWindow.h"
#include "app/GlobalStuff.h"
#include "app/Menu.h"
#include "app/MenuConstant.h"
#include "app/PrefsModule.h"
#include "app/TallymoorApp.h"
#include "app/WindowHooks.h"
#include "engine/TapeLine.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "support/FakePlatform.h"
#include "support/FileSizeLimit.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QUrl>
#include <QtTest>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

class TestMenuHandlers : public QObject {
    Q_OBJECT

    FakePlatform fake;
    // Holds the preferences folder and every file the save tests make; QTemporaryDir removes it
    // with its contents when the test object is destroyed.
    QTemporaryDir dir;
    // Built once in initTestCase and kept for all tests; the tests read its StartupMessageTimer,
    // ButtonClearEntry and FennwickURL members and show or hide it.
    std::unique_ptr<CalcWindow> calc;

    // Dereferences App().MenuBar without a check, so the application's menu bar must exist before
    // any test calls this.
    static Menu& menu() { return *App().MenuBar; }
    static QAction* item(const char* name) { return menu().Item(name); }
    // The tests reach the tape through this accessor, while init uses TapeWindow::existing() and
    // checks it for null before touching the window.
    static TapeWindow& tape() { return TapeWindow::instance(); }

    // Chooses a menu item as the user does: the menus are brought up to date first.
    static void choose(const char* name)
    {
        // Updating the enabled states first makes the check below see what a user would, since an
        // item's state depends on the current tape and globals.
        menu().EnableMenuItems();
        // QVERIFY2 returns only from this helper, so a disabled item fails the test with its name
        // as the message and is not triggered.
        QVERIFY2(item(name)->isEnabled(), name);
        item(name)->trigger();
    }

    // Builds count tape lines numbered from 1, giving odd lines the "     +" marker and even lines
    // TapeLine::ResultMarker; e.g. tapeLines(2) saves as 13 spaces, "1     +", then 13 spaces, "2
    // " and the marker, and each line ends in '\r', which a save writes as '\n'.
    static QString tapeLines(int count)
    {
        QString text;
        for (int i = 1; i <= count; ++i)
            text += TapeLine::Line(i, i % 2 ? "     +" : TapeLine::ResultMarker);
        return text;
    }

    // The smallest rectangle holding every pixel that is not white.
    static QRect inkBounds(const QImage& image)
    {
        // A default QRect is null, and |= with a null rectangle yields the other one, so the first
        // non-white pixel starts the bounds and an all-white image returns a null rectangle.
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }

private slots:
    void initTestCase()
    {
        // The C locale keeps number formatting and message texts the same on every machine the
        // tests run on.
        QLocale::setDefault(QLocale::c());
        // Set before ResetForTesting so that the preferences module reads and writes only inside
        // the temporary folder.
        fake.prefsFolder = dir.path();
        PrefsModule::ResetForTesting();
        calc = std::make_unique<CalcWindow>();
        // The window is shown once so that whatever showing sets up has run; its startup timer is
        // then stopped so it cannot fire during later tests, and the window is hidden again.
        calc->show();
        calc->StartupMessageTimer->stop();
        calc->hide();
    }

    void init()
    {
        // existing() is used so that init does not itself create the tape window; before the first
        // test that needs it, there may be none.
        if (TapeWindow* window = TapeWindow::existing()) {
            window->TapeEditField->clear();
            window->PageSetup = QPageLayout();
        }
        fake.printedPages.clear();
        fake.printedPageSetups.clear();
        fake.messages.clear();
        fake.urls.clear();
        // Each test starts with dialogs accepted and a print that succeeds on "Fake Printer";
        // saveFileResult and pageSetupResult are not reset here, and every test that saves or sets
        // up pages assigns them first.
        fake.acceptPrintDialogs = true;
        fake.printResult = PrintResult::Printed;
        fake.printerName = "Fake Printer";
        fake.printFile.clear();
        fake.printFileError.clear();
        fake.beeps = 0;
        // Cleared so that only appends made by the test itself mark the tape as changed.
        GlobalStuff::TapeHasChanged = false;
    }

    void showAndHideTapeKeepItsPlaceAndText()
    {
        // These globals decide where the tape first appears; the width is not taken from them,
        // which is why 204 is expected whatever is stored.
        GlobalStuff::TapeWindowLeftPosition = 10;
        GlobalStuff::TapeWindowTopPosition = 100;
        GlobalStuff::TapeWindowHeight = 250;
        QCOMPARE(item("FileTapeControlMenu")->text(), QString("Show Tape"));

        choose("FileTapeControlMenu");
        QVERIFY(tape().isVisible());
        QCOMPARE(QRect(tape().Left(), tape().Top(), tape().width(), tape().Height()), QRect(10, 100, 204, 250));
        QCOMPARE(item("FileTapeControlMenu")->text(), QString("Hide Tape"));
        // The default passed is the opposite of the expected value, so the check passes only if
        // the handler really stored the flag.
        QCOMPARE(PrefsModule::GetBooleanValue("TapeVisible", false, true), true);

        // The '\r' ends a line; after the window is hidden and shown again the text must come back
        // as "kept" followed by a newline.
        tape().AppendText("kept\r");
        // Moving the window while it is visible makes hiding it store its current place and height
        // in the globals, not the values set above.
        tape().setGeometry(200, 300, 204, 400);
        choose("FileTapeControlMenu");
        QVERIFY(!tape().isVisible());
        QCOMPARE(item("FileTapeControlMenu")->text(), QString("Show Tape"));
        QCOMPARE(PrefsModule::GetBooleanValue("TapeVisible", true, true), false);
        QCOMPARE(GlobalStuff::TapeWindowLeftPosition, 200);
        QCOMPARE(GlobalStuff::TapeWindowTopPosition, 300);
        QCOMPARE(GlobalStuff::TapeWindowHeight, 400);

        // The item's text decides the direction, whatever its letter case.
        item("FileTapeControlMenu")->setText("SHOW TAPE");
        choose("FileTapeControlMenu");
        QVERIFY(tape().isVisible());
        QCOMPARE(QRect(tape().Left(), tape().Top(), tape().width(), tape().Height()), QRect(200, 300, 204, 400));
        QCOMPARE(tape().TapeEditField->toPlainText(), QString("kept\n"));
        // Hides the tape again so that later tests start with both windows hidden.
        choose("FileTapeControlMenu");
        calc->hide();
    }

    void saveTapeWritesTheTapeAsText()
    {
        // Appending text must by itself mark the tape as changed, which is what enables the save
        // item.
        tape().AppendText(tapeLines(2) + "typed by hand");
        QVERIFY(GlobalStuff::TapeHasChanged);
        const QString path = dir.filePath("saved.txt");
        fake.saveFileResult = path;
        choose("FileSaveTape");

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The text typed by hand has no line end of its own, yet the saved file ends it with a
        // newline.
        const QString expected = QString(13, ' ') + "1     +\n" + QString(13, ' ') + "2     \u25CA\ntyped by hand\n";
        QCOMPARE(QString::fromUtf8(file.readAll()), expected);
        QCOMPARE(GlobalStuff::Document, path);
        QVERIFY(!GlobalStuff::TapeHasChanged);
        QVERIFY(fake.messages.isEmpty());
        menu().EnableMenuItems();
        // Once the tape matches the saved file, the save item is disabled until the tape changes
        // again.
        QVERIFY(!item("FileSaveTape")->isEnabled());
    }

    // The message names the file, also a new one that could not be made.
    void saveTapeThatWritesNothingKeepsTheItemEnabled_data()
    {
        // An empty path is a cancelled dialog and shows no message; a path in a missing folder and
        // a path naming a folder each show one.
        QTest::addColumn<QString>("chosenPath");
        QTest::addColumn<int>("messages");
        QTest::newRow("dialog cancelled") << QString() << 0;
        QTest::newRow("folder missing") << dir.filePath("missing/tape.txt") << 1;
        QTest::newRow("a folder chosen") << dir.path() << 1;
    }
    void saveTapeThatWritesNothingKeepsTheItemEnabled()
    {
        QFETCH(QString, chosenPath);
        QFETCH(int, messages);
        tape().AppendText(tapeLines(1));
        fake.saveFileResult = chosenPath;
        choose("FileSaveTape");
        QVERIFY(GlobalStuff::TapeHasChanged);
        QCOMPARE(fake.messages.size(), messages);
        if (messages) {
            const QString named = "The tape could not be saved to the file \"" + chosenPath + "\": ";
            QVERIFY2(fake.messages.first().startsWith(named), qPrintable(fake.messages.first()));
            // The reason follows the name.
            QVERIFY(fake.messages.first().size() > named.size() + 1);
            QVERIFY(fake.messages.first().endsWith('.'));
        }
        menu().EnableMenuItems();
        QVERIFY(item("FileSaveTape")->isEnabled());
    }

    // A disk that fills during the save takes part of the tape, and the write
    // after that fails: the message gives that write's reason, and the file
    // saved before stays as it was.
    void saveTapeOntoADiskThatFillsTellsWhyAndKeepsTheEarlierFile()
    {
        // An earlier file is written first so that a failed save can be checked against it byte
        // for byte.
        const QString path = dir.filePath("filled.txt");
        const QByteArray earlier = "an earlier tape\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
        }
        tape().AppendText(tapeLines(1000));
        // More than 20000 bytes is well past the 8192-byte limit below, so the write has to fail
        // partway through the tape.
        QVERIFY(tape().TapeEditField->toPlainText().toUtf8().size() > 20000);
        fake.saveFileResult = path;
        {
            // The limit exists only inside this block, so the file is read back afterwards without
            // it.
            const FileSizeLimit fullDisk(8192);
            choose("FileSaveTape");
        }
        QCOMPARE(fake.messages, QStringList{"The tape could not be saved to the file \"" + path
                                            + "\": " + QString::fromLocal8Bit(std::strerror(EFBIG)) + "."});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
        // Hidden files are listed too, so no other file whose name starts with filled.txt may
        // remain beside the original after the failed save.
        QCOMPARE(QDir(dir.path()).entryList({"filled.txt*"}, QDir::Files | QDir::Hidden), QStringList{"filled.txt"});
        QVERIFY(GlobalStuff::TapeHasChanged);
    }

    // Only a regular file is written, also through a symbolic link; any other
    // kind of file at the chosen path is left as it was, and the save fails.
    void saveTapeWritesOnlyARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<bool>("saved");
        QTest::newRow("regular file") << "file" << false << true;
        QTest::newRow("link to a regular file") << "file" << true << true;
        QTest::newRow("named pipe") << "pipe" << false << false;
        QTest::newRow("link to a named pipe") << "pipe" << true << false;
        QTest::newRow("socket") << "socket" << false << false;
        QTest::newRow("device") << "device" << false << false;
    }
    void saveTapeWritesOnlyARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, throughLink);
        QFETCH(bool, saved);
        // Each row gets its own path from its data tag, with spaces turned into hyphens; e.g.
        // "named pipe" becomes "target-named-pipe".
        const QString target = dir.filePath("target-" + QString(QTest::currentDataTag()).replace(' ', '-'));
        const QByteArray targetPath = QFile::encodeName(target);
        // Stays -1 unless the chosen kind of node is made, so the comparison below stops the row
        // when creation fails.
        int made = -1;
        int socketFd = -1;
        if (kind == "file") {
            // The temporary QFile closes at the end of the statement, leaving an empty regular
            // file at the target.
            made = QFile(target).open(QIODevice::WriteOnly) ? 0 : -1;
        } else if (kind == "pipe") {
            made = ::mkfifo(targetPath.constData(), 0600);
        } else if (kind == "socket") {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // sun_path must hold the path and a terminating zero; the address was zero-filled by
            // {}, so the copied bytes end up terminated.
            QVERIFY(size_t(targetPath.size()) < sizeof(address.sun_path));
            std::memcpy(address.sun_path, targetPath.constData(), size_t(targetPath.size()));
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // Binding a Unix socket to a path creates a socket node there; if socket() failed,
            // bind fails too and made is not zero.
            made = ::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        } else {
            // A node of the null device, made where its loss does no harm.
            made = ::mknod(targetPath.constData(), S_IFCHR | 0600, makedev(1, 3));
            // Making a device node usually needs privileges, so the row is skipped rather than
            // failed where mknod is refused.
            if (made != 0)
                QSKIP("no device node can be made here");
        }
        QCOMPARE(made, 0);
        struct stat before {};
        // lstat describes the node itself, not what a link leads to, so mode, inode and device
        // number can be compared after the save.
        QCOMPARE(::lstat(targetPath.constData(), &before), 0);
        QString chosen = target;
        if (throughLink) {
            chosen = dir.filePath("link-" + QString(QTest::currentDataTag()).replace(' ', '-'));
            QVERIFY(QFile::link(target, chosen));
        }

        tape().AppendText(tapeLines(1));
        fake.saveFileResult = chosen;
        choose("FileSaveTape");
        // The socket is closed only after the save; its node stays on disk, so lstat below still
        // finds it.
        if (socketFd >= 0)
            ::close(socketFd);

        struct stat after {};
        QCOMPARE(::lstat(targetPath.constData(), &after), 0);
        // The chosen path must still be a link after a save through it, so the save wrote through
        // the link and did not replace it with a new file.
        QCOMPARE(QFileInfo(chosen).isSymLink(), throughLink);
        if (saved) {
            QVERIFY(fake.messages.isEmpty());
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(file.readAll()), tapeLines(1).replace('\r', '\n'));
            QVERIFY(!GlobalStuff::TapeHasChanged);
        } else {
            QCOMPARE(fake.messages,
                     QStringList{"The tape could not be saved to the file \"" + chosen + "\": Not a regular file."});
            // Identical mode, inode and device number show the node was neither replaced nor
            // turned into a regular file.
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_rdev, before.st_rdev);
            QVERIFY(GlobalStuff::TapeHasChanged);
        }
    }

    void pageSetupKeepsTheAcceptedSetup()
    {
        const QPageLayout accepted(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(0.5, 1, 0.5, 1),
                                   QPageLayout::Inch);
        // The dialog returns this layout when accepted.
        fake.pageSetupResult = accepted;
        choose("FilePageSetup");
        QCOMPARE(tape().PageSetup, accepted);

        fake.acceptPrintDialogs = false;
        // With the dialog refused, a default layout is offered; had the handler taken it, the
        // stored setup would no longer equal the accepted one.
        fake.pageSetupResult = QPageLayout();
        choose("FilePageSetup");
        QCOMPARE(tape().PageSetup, accepted);
    }

    void printTapeLaysOutBlocksAtTheMargins_data()
    {
        // Each block is the page's printable area less 84 points in each direction: 576 by 734
        // gives 492 by 650, and 481 by 728 gives 397 by 644.
        QTest::addColumn<QPageLayout>("pageSetup");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QSizeF>("block");
        QTest::newRow("default setup, one page") << QPageLayout() << 1 << QSizeF(492, 600);
        QTest::newRow("default setup, three pages") << QPageLayout() << 3 << QSizeF(492, 600);
        // Printable areas of 576 by 734 and 481 by 728 points.
        QTest::newRow("stored setup in points, three pages")
            << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 29, 18, 29),
                           QPageLayout::Point)
            << 3 << QSizeF(576 - 84, 734 - 84);
        QTest::newRow("stored setup in millimetres, three pages")
            << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                           QPageLayout::Millimeter)
            << 3 << QSizeF(481 - 84, 728 - 84);
    }
    void printTapeLaysOutBlocksAtTheMargins()
    {
        QFETCH(QPageLayout, pageSetup);
        QFETCH(int, pages);
        QFETCH(QSizeF, block);
        const qreal lineSpacing = QFontMetricsF(tape().TapeEditField->font()).lineSpacing();
        // The whole lines that fit in a block; e.g. a block 600 high with a line spacing of 15
        // holds 40 lines.
        const int perPage = int(std::floor(block.height() / lineSpacing));
        // Full pages, then a page holding a single line.
        const int lines = pages == 1 ? 3 : (pages - 1) * perPage + 1;
        tape().PageSetup = pageSetup;
        tape().AppendText(tapeLines(lines));
        choose("FilePrintTape");

        // The print dialog must be given the tape's stored setup, and only once.
        QCOMPARE(fake.printedPageSetups, QList<QPageLayout>({pageSetup}));
        QCOMPARE(fake.printedPages.size(), pages);
        const QRectF area(QPointF(36, 36), block);
        for (int page = 0; page < pages; ++page) {
            const QRect ink = inkBounds(fake.printedPages[page]);
            QVERIFY2(area.contains(ink), qPrintable(QString("page %1").arg(page)));
            // Each page starts at the top of the block with a whole line.
            QVERIFY(ink.top() < 36 + 12);
            QVERIFY(ink.right() > 36 + 19 * 6);
        }
        if (pages > 1)
            QVERIFY(inkBounds(fake.printedPages.last()).height() < lineSpacing);
    }

    void cancelledPrintPrintsNothing()
    {
        tape().AppendText(tapeLines(3));
        fake.acceptPrintDialogs = false;
        choose("FilePrintTape");
        QVERIFY(fake.printedPages.isEmpty());
        // A refused dialog must not beep, unlike a print in which no page was asked.
        QCOMPARE(fake.beeps, 0);
    }

    // The pages asked for in the print dialog lie beyond the paper chosen there.
    void aPrintWithNoPageAskedOnThePaperBeeps()
    {
        tape().AppendText(tapeLines(3));
        fake.printResult = PrintResult::NoPageAsked;
        choose("FilePrintTape");
        QVERIFY(fake.printedPages.isEmpty());
        QCOMPARE(fake.beeps, 1);
    }

    // A print that the printer did not take is reported, naming the printer
    // or the file it went to, and for a file the reason it could not be
    // written, as a failed save gives it; no other outcome shows a message.
    void aFailedPrintIsReportedWithItsPrinterOrFile_data()
    {
        // The result is stored as an int and turned back with PrintResult(result) when the row is
        // run.
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("fileError");
        QTest::addColumn<QStringList>("messages");
        // A printer failure names the printer; a file failure names the file and, when the fake
        // gives a reason, adds it after a colon, as a failed save does.
        QTest::newRow("printer failed") << int(PrintResult::Failed) << "Office Laser" << QString() << QString()
                                        << QStringList{"The tape could not be printed. Printer: \"Office Laser\"."};
        QTest::newRow("file failed") << int(PrintResult::Failed) << QString() << "/tmp/tape.pdf" << QString()
                                     << QStringList{"The tape could not be printed. File: \"/tmp/tape.pdf\"."};
        QTest::newRow("file on a full disk")
            << int(PrintResult::Failed) << QString() << "/tmp/tape.pdf" << "No space left on device"
            << QStringList{"The tape could not be printed. File: \"/tmp/tape.pdf\": No space left on device."};
        QTest::newRow("read-only file")
            << int(PrintResult::Failed) << QString() << "/tmp/tape.pdf" << "Permission denied"
            << QStringList{"The tape could not be printed. File: \"/tmp/tape.pdf\": Permission denied."};
        // Neither a successful print nor one with no page asked may show any message.
        QTest::newRow("printed") << int(PrintResult::Printed) << "Office Laser" << QString() << QString()
                                 << QStringList();
        QTest::newRow("no page asked") << int(PrintResult::NoPageAsked) << "Office Laser" << QString() << QString()
                                       << QStringList();
    }
    void aFailedPrintIsReportedWithItsPrinterOrFile()
    {
        QFETCH(int, result);
        QFETCH(QString, printer);
        QFETCH(QString, file);
        QFETCH(QString, fileError);
        QFETCH(QStringList, messages);
        tape().AppendText(tapeLines(3));
        fake.printResult = PrintResult(result);
        fake.printerName = printer;
        fake.printFile = file;
        fake.printFileError = fileError;
        choose("FilePrintTape");
        QCOMPARE(fake.messages, messages);
    }

    void webItemsOpenTheirPages()
    {
        choose("VisitOurWebSiteMenu");
        choose("DonateMenu");
        // The two items were chosen in order, so the first URL is the home page and the second the
        // donation page.
        QCOMPARE(fake.urls.size(), 2);
        const QUrl home(fake.urls[0]);
        QCOMPARE(home.scheme(), QString("http"));
        QCOMPARE(home.authority(), WebAddresses::MakerHost());
        QVERIFY(home.path().isEmpty());

        // Every donation entry opens the one payment page, whose account and
        // button are their own constants, not built from the web host.
        const QUrl donation(fake.urls[1]);
        // The donation page must be exactly WebAddresses::DonationPage().
        QCOMPARE(fake.urls[1], WebAddresses::DonationPage());
        QCOMPARE(donation.scheme(), QString("https"));
        QCOMPARE(donation.path(), QString("/cgi-bin/webscr"));
        QVERIFY(donation.query(QUrl::FullyEncoded).startsWith("cmd=_s-xclick&hosted_button_id=NOT-YET-SET"));
        QVERIFY(donation.query(QUrl::FullyDecoded).contains(WebAddresses::DonationAccount));
        // Until the maker names the host, a name reserved for examples reaches nobody.
        QVERIFY(QUrl(fake.urls[0]).host().endsWith(".example"));
    }

    // The main window's link, the About window's logo and Help's web-site item
    // open the one home page, built from the maker's host when it is opened.
    void makerLinksOpenTheHomePageOfTheHost_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("main window's link") << "FennwickURL";
        QTest::newRow("About window's logo") << "FennwickLogoCanvas";
        QTest::newRow("Help's web-site item") << "VisitOurWebSiteMenu";
    }
    void makerLinksOpenTheHomePageOfTheHost()
    {
        QFETCH(QString, opener);
        // Each call clears the opened URLs first and returns only what this opening produced.
        const auto open = [&] {
            fake.urls.clear();
            if (opener == "VisitOurWebSiteMenu") {
                choose("VisitOurWebSiteMenu");
            } else if (opener == "FennwickLogoCanvas") {
                AboutWindow::instance().show();
                // The logo is found by its object name and clicked at a point inside it.
                auto* logo = AboutWindow::instance().findChild<QLabel*>(opener);
                QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(75, 40));
            } else {
                calc->ShowAdvancedFeatures = true;
                calc->ToggleAdvancedFeatures();
                calc->show();
                // The fake's modifiers mirror the click's Control key and are cleared afterwards
                // so that later tests see no modifier.
                fake.modifiers = Qt::ControlModifier;
                QTest::mouseClick(calc->FennwickURL, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
                fake.modifiers = Qt::NoModifier;
            }
            return fake.urls;
        };

        QCOMPARE(open(), QStringList{"http://" + WebAddresses::DefaultMakerHost});

        // A server listening on the loopback address gives a real host and port to use as the
        // maker's host.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString local = "127.0.0.1:" + QString::number(server.serverPort());
        WebAddresses::SetMakerHost(local);
        const QStringList opened = open();
        // The default host is set back before any comparison, because a failing QCOMPARE returns
        // at once and would leave the changed host in place for later tests.
        WebAddresses::SetMakerHost(WebAddresses::DefaultMakerHost);
        QCOMPARE(opened, QStringList{"http://" + local});
        // The port parsed back from the opened URL must be the server's own, so the host text was
        // used as it stands.
        QCOMPARE(QUrl(opened.value(0)).port(), int(server.serverPort()));
        // The About window exists only if this row opened it, so it is closed only when present.
        if (AboutWindow* about = AboutWindow::existing())
            about->close();
        calc->hide();
    }

    void speechItemsSwitchTheirCheckMarks()
    {
        // The starting states are read first, so the test holds whatever check marks the
        // preferences left.
        const bool button = item("SpeechSpeakButtonMenu")->isChecked();
        const bool total = item("SpeechSpeakTotalMenu")->isChecked();
        choose("SpeechSpeakButtonMenu");
        // Each item switches only its own check mark and leaves the other as it was.
        QCOMPARE(item("SpeechSpeakButtonMenu")->isChecked(), !button);
        QCOMPARE(item("SpeechSpeakTotalMenu")->isChecked(), total);
        choose("SpeechSpeakTotalMenu");
        QCOMPARE(item("SpeechSpeakTotalMenu")->isChecked(), !total);
    }

    void aboutShowsTheAboutWindow()
    {
        choose("AppleAbout");
        QVERIFY(AboutWindow::existing());
        QVERIFY(AboutWindow::existing()->isVisible());
        AboutWindow::existing()->close();
    }

    void windowsOfLaterFoldersOpenThroughTheirHooks()
    {
        // Without the windows' hooks the items do nothing (the hooks are set
        // as the program loads).
        const auto installed = std::exchange(WindowHooks::ShowPreferences, nullptr);
        const auto versionSheet = std::exchange(WindowHooks::ShowVersionUpdate, nullptr);
        choose("EditPreferences");
        choose("MenuCustomize");
        choose("CheckForUpdatesMenu");

        QList<QList<int>> preferences;
        int updates = 0;
        // The recorders capture locals by reference, so they are replaced by the saved hooks
        // before this function returns and before any comparison can return early.
        WindowHooks::ShowPreferences = [&](int page, int width, int height) { preferences.append({page, width, height}); };
        WindowHooks::ShowVersionUpdate = [&] { ++updates; };
        choose("EditPreferences");
        choose("MenuCustomize");
        choose("CheckForUpdatesMenu");
        WindowHooks::ShowPreferences = installed;
        WindowHooks::ShowVersionUpdate = versionSheet;
        // Preferences opens on page 0 at 355 by 240 and Customize on page 2 at 365 by 405, while
        // Check for Updates calls only the update hook, once.
        QCOMPARE(preferences, QList<QList<int>>({{0, 355, 240}, {2, 365, 405}}));
        QCOMPARE(updates, 1);
    }

    void constantsAreEnabledOnlyWithoutAnError_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<int>("numberOfConstants");
        QTest::newRow("no error") << false << 3;
        QTest::newRow("error") << true << 3;
        QTest::newRow("no constants") << false << 0;
        QTest::newRow("count beyond the entries") << false << 5;
    }
    void constantsAreEnabledOnlyWithoutAnError()
    {
        // Makes sure three constants exist; the loop ends only because each new MenuConstant
        // raises MenuConstantCount.
        while (menu().MenuConstantCount() < 3)
            new MenuConstant;
        QFETCH(bool, error);
        QFETCH(int, numberOfConstants);
        GlobalStuff::NumberOfConstants = numberOfConstants;
        // A disabled Clear Entry button is what the menu reads as an error.
        calc->ButtonClearEntry->setEnabled(!error);
        menu().EnableMenuItems();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(menu().MenuConstant(i)->isEnabled(), !error && i < numberOfConstants);
        // Customize and the items below stay enabled whatever the error and the count.
        QVERIFY(item("MenuCustomize")->isEnabled());
        for (const char* name : {"AppleAbout", "VisitOurWebSiteMenu", "FilePageSetup", "FilePrintTape",
                                 "FileTapeControlMenu", "EditPreferences", "DonateMenu", "CheckForUpdatesMenu",
                                 "SpeechSpeakButtonMenu", "SpeechSpeakTotalMenu"})
            QVERIFY2(item(name)->isEnabled(), name);
        // The button and the count are set back for the following rows and tests.
        calc->ButtonClearEntry->setEnabled(true);
        GlobalStuff::NumberOfConstants = 0;
    }
};

// QTEST_MAIN creates the application and runs the private slots; the .moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestMenuHandlers)
#include "tst_menuhandlers.moc"
