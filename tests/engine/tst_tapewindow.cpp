/*
 * Drives the tape window through the main window, the menu bar and synthetic drag-and-drop events,
 * with FakePlatform recording clipboard text and beeps and giving the preferences folder. The tape
 * is one TapeWindow that lives for the rest of the run once created, so init hides it, empties it
 * and switches it off before each test, and the first test must still see no window. Files to drop
 * are written into a temporary directory and sent to the text area's viewport as enter, move and
 * drop events. The tests check both what reaches the tape and how each event is answered.
 */
#include "app/GlobalStuff.h"
#include "app/Menu.h"
#include "app/TallymoorApp.h"
#include "app/PrefsModule.h"
#include "engine/TapeLine.h"
#include "engine/TapeWindow.h"
#include "mainwindow/CalcWindow.h"
#include "support/FakePlatform.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestTapeWindow : public QObject {
    Q_OBJECT

    FakePlatform fake;
    // Holds both the preferences and every file the tests drop; it is removed with the test
    // object.
    QTemporaryDir dir;
    std::unique_ptr<CalcWindow> calc;

    // Unlike TapeWindow::existing(), used in init, this is only called once a test wants the
    // window.
    static TapeWindow& tape() { return TapeWindow::instance(); }
    static QString tapeText() { return tape().TapeEditField->toPlainText(); }
    // The two radio buttons are auto-exclusive, so checking one unchecks the other.
    static void setRecording(bool on) { (on ? tape().TapeOnButton : tape().TapeOffButton)->setChecked(true); }

    // Stops the whole run on a failed or short write, so no test runs against a partial file.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test file %s", qPrintable(path));
        return path;
    }

    // The caller owns the returned object; dropFiles and dragFiles hold it in a unique_ptr for the
    // events' lifetime.
    static QMimeData* filesData(const QStringList& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data->setUrls(urls);
        return data;
    }

    // Drags the files over the tape and drops them there, as the window system does.
    static bool dropFiles(const QStringList& paths)
    {
        std::unique_ptr<QMimeData> data(filesData(paths));
        // Drag events go to the viewport of the scroll area, the widget that receives them in a
        // QPlainTextEdit.
        QWidget* target = tape().TapeEditField->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        // A drag refused on entering gets no drop, matching what a window system delivers.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    // Drags the files over the tape and drops them, as a file manager does
    // that offers a copy or a move and proposes a move; the answers to the
    // move and to the drop, Qt::IgnoreAction where the tape did not accept.
    static std::pair<Qt::DropAction, Qt::DropAction> dragFiles(const QStringList& paths)
    {
        std::unique_ptr<QMimeData> data(filesData(paths));
        QWidget* target = tape().TapeEditField->viewport();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        // The Shift modifier makes Qt propose a move among the copy and move offered.
        QDragEnterEvent enter(QPoint(5, 5), actions, data.get(), Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(QPoint(5, 5), actions, data.get(), Qt::LeftButton, Qt::ShiftModifier);
        // The move starts with the enter's answer, so a move the tape does not handle keeps that
        // answer.
        move.setAccepted(enter.isAccepted());
        QCoreApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(5, 5), actions, data.get(), Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(target, &drop);
        // Reports Qt::IgnoreAction for an event the tape did not accept, whatever action the event
        // still carries.
        const auto answer = [](const QDropEvent& event) {
            return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
        };
        return {answer(move), answer(drop)};
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
        // Preferences are kept in the temporary directory, so every value the tests read was
        // written during this run.
        fake.prefsFolder = dir.path();
        PrefsModule::ResetForTesting();
        // The store is reset before it is named, so the name applies to a fresh store.
        PrefsModule::SetName("Tallymoor4 Preferences", "TLMR");
        // The main window opens (and reads the preferences) before anything
        // refers to the tape, as at start-up.
        calc = std::make_unique<CalcWindow>();
        // The main window is shown once as at start-up; its startup message timer is then stopped
        // so it cannot fire during a later test.
        calc->show();
        calc->StartupMessageTimer->stop();
        calc->hide();
        // The remembered place that the first test expects the new tape to take: (10, 100), height
        // 250.
        GlobalStuff::TapeWindowLeftPosition = 10;
        GlobalStuff::TapeWindowTopPosition = 100;
        GlobalStuff::TapeWindowHeight = 250;
    }

    void init()
    {
        // existing() does not create the window, so the first test still finds none after this
        // runs.
        if (TapeWindow* window = TapeWindow::existing()) {
            window->hide();
            window->TapeEditField->clear();
            setRecording(false);
        }
        // Both change flags are cleared so each test sees only the changes it causes.
        GlobalStuff::TapeHasChanged = false;
        calc->TextHasChanged = false;
    }

    void firstReferenceCreatesTheTapeHiddenAtItsRememberedPlace()
    {
        // This test must run before any other that touches the tape; QtTest runs the slots in the
        // order declared.
        QVERIFY(!TapeWindow::existing());
        calc->WriteToTape(TapeLine::Line(2, "     +"));
        QVERIFY(TapeWindow::existing());
        TapeWindow& window = tape();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.windowTitle(), QString("Tallymoor Tape"));
        // Left, top and height come from the remembered place; the width of 204 comes from the
        // tape itself.
        QCOMPARE(QRect(window.Left(), window.Top(), window.width(), window.Height()), QRect(10, 100, 204, 250));
        QVERIFY(window.TapeOffButton->isChecked());
        QCOMPARE(tapeText(), QString());
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(window.findChild<QPlainTextEdit*>("TapeEditField"), window.TapeEditField);
        QCOMPARE(window.findChild<QRadioButton*>("TapeOnButton")->text(), QString("On"));
        QCOMPARE(window.findChild<QRadioButton*>("TapeOffButton")->text(), QString("Off"));
        QCOMPARE(window.findChild<QPushButton*>("ClearTapeButton")->text(), QString("Clear"));
    }

    void openingChoosesOnOrOffFromTheStartupSetting_data()
    {
        QTest::addColumn<bool>("tapeOnAtStartup");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void openingChoosesOnOrOffFromTheStartupSetting()
    {
        QFETCH(bool, tapeOnAtStartup);
        calc->TapeOnAtStartup = tapeOnAtStartup;
        tape().Event_Open();
        QCOMPARE(tape().TapeOnButton->isChecked(), tapeOnAtStartup);
        QCOMPARE(tape().TapeOffButton->isChecked(), !tapeOnAtStartup);
        // Restored so later calls of Event_Open open the tape switched off.
        calc->TapeOnAtStartup = false;
    }

    void linesAreRecordedExactlyAndOnlyWhileTheTapeIsOn()
    {
        // While off, nothing is written and the tape does not count as changed.
        calc->WriteToTape(TapeLine::Line(2, "     +"));
        QCOMPARE(tapeText(), QString());
        QVERIFY(!GlobalStuff::TapeHasChanged);

        setRecording(true);
        calc->Result = 2;
        calc->WriteToTape(TapeLine::Line(calc->Result, "     +"));
        calc->WriteToTape(TapeLine::Line(3, "     ="));
        calc->WriteToTape(TapeLine::Line(5, TapeLine::ResultMarker));
        // Each '\r' that ends a line reads back as '\n' from the plain text.
        const QString expected = QString(13, ' ') + "2     +\n" + QString(13, ' ') + "3     =\n"
            + QString(13, ' ') + "5     " + QChar(0x25CA) + "\n";
        QCOMPARE(tapeText(), expected);
        QVERIFY(GlobalStuff::TapeHasChanged);
        QVERIFY(calc->TextHasChanged);
    }

    void aLineWrittenDuringASelectionGoesToTheEnd()
    {
        setRecording(true);
        tape().AppendText("first\rsecond\r");
        QTextCursor cursor = tape().TapeEditField->textCursor();
        // Selects characters 1 to 4; the written line must neither replace them nor land at the
        // cursor.
        cursor.setPosition(1);
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        tape().TapeEditField->setTextCursor(cursor);

        calc->WriteToTape(TapeLine::Line(7, "     x"));
        QCOMPARE(tapeText(), "first\nsecond\n" + QString(13, ' ') + "7     x\n");
        QVERIFY(!tape().TapeEditField->textCursor().hasSelection());
        // The cursor ends after the new line, at the very end of the text, with no selection.
        QCOMPARE(tape().TapeEditField->textCursor().position(), tapeText().size());
    }

    void clearEmptiesTheTapeAndCountsAsAChange()
    {
        tape().AppendText("12 +\r");
        // Appending marks the main window's text as changed; clearing resets that flag while
        // marking the tape as changed.
        QVERIFY(calc->TextHasChanged);
        GlobalStuff::TapeHasChanged = false;
        tape().show();
        QTest::mouseClick(tape().ClearTapeButton, Qt::LeftButton);
        QCOMPARE(tapeText(), QString());
        QVERIFY(!calc->TextHasChanged);
        QVERIFY(GlobalStuff::TapeHasChanged);
    }

    void onAndOffButtonsSwitchRecordingAndStoreTheChoice()
    {
        tape().show();
        QTest::mouseClick(tape().TapeOnButton, Qt::LeftButton);
        QVERIFY(tape().TapeOnButton->isChecked());
        QVERIFY(!tape().TapeOffButton->isChecked());
        // The default passed is the opposite of the value expected, so the result can only come
        // from a stored value.
        QCOMPARE(PrefsModule::GetBooleanValue("TapeOn", false, true), true);
        calc->WriteToTape(TapeLine::Line(1, "     +"));
        // 21 characters: one 20-character line and its line break; the second write while off
        // leaves it at 21.
        QCOMPARE(tapeText().size(), 21);

        QTest::mouseClick(tape().TapeOffButton, Qt::LeftButton);
        QVERIFY(!tape().TapeOnButton->isChecked());
        QCOMPARE(PrefsModule::GetBooleanValue("TapeOn", true, true), false);
        calc->WriteToTape(TapeLine::Line(1, "     +"));
        QCOMPARE(tapeText().size(), 21);
    }

    void copyPutsTheSelectionOnTheClipboard()
    {
        tape().AppendText("   2     +\r   3     =\r");
        QTextCursor cursor = tape().TapeEditField->textCursor();
        cursor.setPosition(3);
        // Positions 3 to 14 of "   2     +\n   3     =\n" cover "2     +", the line break and the
        // next line's three spaces.
        cursor.setPosition(14, QTextCursor::KeepAnchor);
        tape().TapeEditField->setTextCursor(cursor);
        QCOMPARE(tape()._EditCopy_Action(), false);
        QCOMPARE(fake.clipboard, QString("2     +\n   "));
    }

    void editMenuSelectsAndCopiesTheTapeWhileItIsInFront()
    {
        tape().AppendText("   2     +\r   3     =\r");
        tape().show();
        tape().activateWindow();
        // The menu is enabled according to the window in front, so the tape must be active before
        // EnableMenuItems runs.
        QVERIFY(QTest::qWaitForWindowActive(&tape()));
        Menu& menu = *App().MenuBar;
        menu.EnableMenuItems();
        QVERIFY(menu.Item("EditSelectAll")->isEnabled());
        // Copy is disabled until something is selected.
        QVERIFY(!menu.Item("EditCopy")->isEnabled());

        menu.Item("EditSelectAll")->trigger();
        menu.EnableMenuItems();
        QVERIFY(menu.Item("EditCopy")->isEnabled());
        menu.Item("EditCopy")->trigger();
        QCOMPARE(fake.clipboard, QString("   2     +\n   3     =\n"));
    }

    void selectAllAndCopyOnAnEmptyTape()
    {
        // "old" shows that copying an empty tape overwrites the clipboard rather than leaving it.
        fake.clipboard = "old";
        tape()._EditSelectAll_Action();
        QVERIFY(!tape().TapeEditField->textCursor().hasSelection());
        tape()._EditCopy_Action();
        QCOMPARE(fake.clipboard, QString());
    }

    void droppedTextFilesAreAppendedInOrderEvenWhileOff()
    {
        // The tape is off (init switched it off), yet dropped files are still appended.
        tape().AppendText("x\r");
        const QString first = writeFile("first.txt", "Zwei\r\nDrei");
        // UTF-16 little-endian with its byte-order mark, each character stored low byte first.
        QByteArray utf16("\xFF\xFE", 2);
        for (QChar c : QString("f\u00fcnf\n"))
            utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        // The upper-case extension is still taken as a text file.
        const QString second = writeFile("second.TXT", utf16);
        const QString third = writeFile("third.txt", "caf\xE9");  // Latin-1, not UTF-8
        GlobalStuff::TapeHasChanged = false;

        QVERIFY(dropFiles({first, second, third}));
        // CRLF becomes a line break, a line break follows each file even if the file ends with one
        // (hence the empty line after "fünf"), and the Latin-1 byte reads as é.
        QCOMPARE(tapeText(), QString("x\nZwei\nDrei\nf\u00fcnf\n\ncaf\u00e9\n"));
        QVERIFY(GlobalStuff::TapeHasChanged);
    }

    void filesThatCannotBeReadAreSkipped()
    {
        const QString good = writeFile("good.txt", "good");
        QDir(dir.path()).mkdir("folder.txt");
        const QString tooLarge = writeFile("large.txt", QByteArray(TapeTextArea::MaxDroppedFileSize + 1, 'a'));
        const QString picture = writeFile("picture.png", "png");
        // A missing file, a directory, a file one byte over MaxDroppedFileSize and a non-.txt file
        // are all skipped, yet the drop is accepted and the good file arrives.
        QVERIFY(dropFiles({dir.filePath("missing.txt"), dir.filePath("folder.txt"), tooLarge, picture, good}));
        QCOMPARE(tapeText(), QString("good\n"));
    }

    // A dropped file is taken as a pasted text is: one that would leave a line
    // too long to lay out quickly, or that is larger than a paste may be, is
    // refused with a beep, and the files dropped with it still arrive. So is a
    // file that holds a NUL, which is no text: a screen reader hears nothing of
    // the tape from a NUL on.
    void droppedFileAPasteCouldNotBringIsRefused_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("taken");
        constexpr int limit = 10000;
        const QByteArray line(limit, 'x');
        QTest::newRow("a line at the limit") << QString() << line << true;
        QTest::newRow("a line past the limit") << QString() << line + "x" << false;
        // 100 lines at exactly the limit are accepted; the limit is per line, not per file.
        QTest::newRow("many lines at the limit") << "12\r" << (line + "\n").repeated(100) << true;
        QTest::newRow("the last of many lines past the limit") << QString() << (line + "\r\n").repeated(3) + line + "x"
                                                              << false;
        // "abc" has no line break after it, so the file's 9998 characters join it into a line of
        // 10001.
        QTest::newRow("joins the tape's last line past the limit") << "abc" << line.left(limit - 2) << false;
        // In lines of 80 characters; the file after it brings 5 more.
        constexpr int size = 2000000;
        // 2,000,000 / 80 = 25,000 lines of 80 bytes, exactly size bytes; left(size - 5) leaves
        // room for the five characters of "after".
        const QByteArray lines = (QByteArray(79, 'x') + "\n").repeated(size / 80);
        QTest::newRow("as large as a paste may be with the file after it")
            << QString() << lines.left(size - 5) << true;
        QTest::newRow("one character larger than a paste may be") << QString() << lines + "x" << false;
        // The literal is split so that \0 is not read together with the 2 as an octal escape.
        QTest::newRow("a NUL byte") << QString() << QByteArray("1\0" "2", 3) << false;
        // The NUL is refused also when the text is read as Latin-1 rather than UTF-8.
        QTest::newRow("a NUL byte in text that is not UTF-8") << QString() << QByteArray("caf\xE9\0", 5) << false;
    }
    void droppedFileAPasteCouldNotBringIsRefused()
    {
        QFETCH(QString, before);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, taken);
        tape().AppendText(before);
        const QString file = writeFile("lines.txt", bytes);
        const QString after = writeFile("after.txt", "after");
        // The beep count accumulates over the run, so only the difference is checked.
        const int beeps = fake.beeps;

        QVERIFY(dropFiles({file, after}));
        // The expected text decodes the bytes as Latin-1 and turns CRLF and a lone CR into a line
        // break.
        const QString text = QString::fromLatin1(bytes).replace("\r\n", "\n").replace('\r', '\n');
        QCOMPARE(tapeText(), QString(before).replace('\r', '\n') + (taken ? text + "\n" : QString()) + "after\n");
        QCOMPARE(fake.beeps, beeps + (taken ? 0 : 1));
    }

    // The limit of a paste holds for a whole drop: files that pass one by one
    // but not together are refused together, with one beep, and a drop far
    // too large to be read is refused already while it moves (its drop then
    // does not reach the tape).
    void aDropOfFilesLargerTogetherThanAPasteIsRefused_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("size");  // characters of each file
        QTest::addColumn<int>("atMove");
        QTest::addColumn<int>("atDrop");
        const int copy = Qt::CopyAction;
        const int refused = Qt::IgnoreAction;
        // 2 × 1,000,000 makes exactly the limit of a paste; 2 × 1,000,001 exceeds it by 2 and is
        // refused only at the drop; five of 1,990,000 are refused already at the move.
        QTest::newRow("two that make a paste together") << 2 << 1000000 << copy << copy;
        QTest::newRow("two one character larger together") << 2 << 1000001 << copy << refused;
        QTest::newRow("five nearly as large as a paste each") << 5 << 1990000 << refused << refused;
    }
    void aDropOfFilesLargerTogetherThanAPasteIsRefused()
    {
        QFETCH(int, files);
        QFETCH(int, size);
        QFETCH(int, atMove);
        QFETCH(int, atDrop);
        // In lines of 80 characters, far within the line limit.
        const QByteArray text = (QByteArray(79, 'x') + "\n").repeated(size / 80 + 1).left(size);
        QStringList paths;
        for (int i = 0; i < files; ++i)
            paths << writeFile(QString("part%1.txt").arg(i), text);
        const int beeps = fake.beeps;

        const auto [move, drop] = dragFiles(paths);
        QCOMPARE(int(move), atMove);
        QCOMPARE(int(drop), atDrop);
        // Each file taken adds its size plus one line break, e.g. 2 × (1,000,000 + 1) = 2,000,002.
        QCOMPARE(tapeText().size(), atDrop == Qt::IgnoreAction ? 0 : files * (size + 1));
        // A beep comes only when the move was accepted and the drop then refused; a drag refused
        // at the move never delivers a drop to the tape.
        QCOMPARE(fake.beeps, beeps + (atMove != atDrop ? 1 : 0));
    }

    // A file manager deletes a file that it was told was moved. A drag that
    // brings no file the tape reads is refused while it moves; a file that
    // is read and refused is answered as not dropped; a file taken is
    // answered as a copy.
    void aFileDragIsAnsweredAsTheDropWillBe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("atMove");
        QTest::addColumn<int>("atDrop");
        const int copy = Qt::CopyAction;
        const int refused = Qt::IgnoreAction;
        QTest::newRow("a text file") << "taken.txt" << QByteArray("Zwei") << copy << copy;
        QTest::newRow("a picture") << "picture.png" << QByteArray("png") << refused << refused;
        QTest::newRow("a text file too large to read")
            << "large.txt" << QByteArray(TapeTextArea::MaxDroppedFileSize + 1, 'a') << refused << refused;
        QTest::newRow("a text file with a line too long")
            << "long.txt" << QByteArray(10001, 'x') << copy << refused;
    }
    void aFileDragIsAnsweredAsTheDropWillBe()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, atMove);
        QFETCH(int, atDrop);
        const QString file = writeFile(name, bytes);

        const auto [move, drop] = dragFiles({file});
        QCOMPARE(int(move), atMove);
        QCOMPARE(int(drop), atDrop);
        QCOMPARE(tapeText(), atDrop == Qt::IgnoreAction ? QString() : QString(bytes) + "\n");
    }

    void dragsWithoutATextFileAreRefused()
    {
        const QString picture = writeFile("refused.png", "png");
        // With no text file among them, the drag is refused on entering, so no drop is sent.
        QVERIFY(!dropFiles({picture}));
        QCOMPARE(tapeText(), QString());
    }

    void showTapePlacesTheWindowAndKeepsTheMainWindowInFront()
    {
        GlobalStuff::TapeWindowLeftPosition = 30;
        GlobalStuff::TapeWindowTopPosition = 140;
        GlobalStuff::TapeWindowHeight = 300;
        // Stored as false first so the check below proves that ShowTape stored true.
        PrefsModule::SetBooleanValue("TapeVisible", false, true);
        calc->ShowTape();
        QVERIFY(tape().isVisible());
        QCOMPARE(QRect(tape().Left(), tape().Top(), tape().width(), tape().Height()), QRect(30, 140, 204, 300));
        QCOMPARE(PrefsModule::GetBooleanValue("TapeVisible", false, true), true);
        // Showing the tape leaves the main window shown as well.
        QVERIFY(calc->isVisible());
        calc->hide();
    }

    void movingTheTapeRemembersItsPlace()
    {
        tape().show();
        tape().resize(204, 320);
        tape().move(60, 170);
        // The window system reports the move later, so the remembered left is polled until it
        // matches; top and height are then checked directly.
        QTRY_COMPARE(GlobalStuff::TapeWindowLeftPosition, tape().Left());
        QCOMPARE(GlobalStuff::TapeWindowTopPosition, tape().Top());
        QCOMPARE(GlobalStuff::TapeWindowHeight, 320);
    }

    // The close box that window managers draw hides the tape as "Hide Tape"
    // does; the window stays, with its text, for the next "Show Tape".
    void theCloseBoxHidesTheTapeAsHideTapeDoes()
    {
        QAction* item = App().MenuBar->Item("FileTapeControlMenu");
        calc->ShowTape();
        QCOMPARE(item->text(), QString("Hide Tape"));
        TapeWindow* const window = &tape();
        window->AppendText("kept\r");
        window->setGeometry(60, 170, 204, 320);

        window->close();
        QVERIFY(!window->isVisible());
        QCOMPARE(item->text(), QString("Show Tape"));
        QCOMPARE(PrefsModule::GetBooleanValue("TapeVisible", true, true), false);
        QCOMPARE(QRect(GlobalStuff::TapeWindowLeftPosition, GlobalStuff::TapeWindowTopPosition, 204,
                       GlobalStuff::TapeWindowHeight),
                 QRect(60, 170, 204, 320));
        // Deletions queued with deleteLater are carried out here, so the same pointer afterwards
        // shows the window was hidden, not destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(TapeWindow::existing(), window);

        calc->ShowTape();
        QVERIFY(window->isVisible());
        QCOMPARE(tapeText(), QString("kept\n"));
        calc->hide();
    }
};

QTEST_MAIN(TestTapeWindow)
#include "tst_tapewindow.moc"
