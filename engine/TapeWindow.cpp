#include "engine/TapeWindow.h"

#include "app/GlobalStuff.h"
#include "app/Menu.h"
#include "app/PrefsModule.h"
#include "app/TallymoorApp.h"
#include "engine/TapeLine.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/KeyboardFocus.h"
#include "mainwindow/WindowPlacement.h"
#include "mainwindow/WindowRole.h"
#include "platform/PasteRules.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStringConverter>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <algorithm>

namespace {

// The whole text of a dropped text file: decoded by its byte-order mark when
// it has one, else as UTF-8, else (invalid UTF-8) as Latin-1, which reads any
// byte. False when the file cannot be read.
bool ReadDroppedTextFile(const QString& path, QString& text)
{
    // Judged again: the file may have changed since the drag judged it.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > TapeTextArea::MaxDroppedFileSize)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(TapeTextArea::MaxDroppedFileSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > TapeTextArea::MaxDroppedFileSize)
        return false;

    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding, QStringConverter::Flag::Stateless);
        text = decoder.decode(bytes);
        return !decoder.hasError();
    }
    // Stateless, so that a sequence cut off at the end counts as an error.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return true;
}

}

TapeWindow* TapeWindow::current = nullptr;

TapeWindow& TapeWindow::instance()
{
    if (!current) {
        current = new TapeWindow();
        current->Event_Open();
    }
    return *current;
}

TapeWindow* TapeWindow::existing()
{
    return current;
}

TapeWindow::TapeWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint)
{
    setObjectName("TapeWindow");
    setWindowTitle("Tallymoor Tape");
    // The width is fixed; only the height can be changed.
    setMinimumSize(204, 100);
    setMaximumSize(204, 32000);
    resize(205, 250);

    TapeEditField = new TapeTextArea(this);
    TapeEditField->setObjectName("TapeEditField");
    // The layout is in screen pixels, so the font is sized in pixels too: 20
    // columns of tape must fit the area's width on any screen resolution.
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    TapeEditField->setFont(font);
    QPalette palette = TapeEditField->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    // The selection shows only while the window is active.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    TapeEditField->setPalette(palette);
    TapeEditField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TapeEditField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TapeEditField->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TapeEditField->setTabChangesFocus(false);
    TapeEditField->setAcceptDrops(true);

    TapeOnButton = new QRadioButton("On", this);
    TapeOnButton->setObjectName("TapeOnButton");
    TapeOffButton = new QRadioButton("Off", this);
    TapeOffButton->setObjectName("TapeOffButton");
    TapeOffButton->setChecked(true);
    ClearTapeButton = new QPushButton("Clear", this);
    ClearTapeButton->setObjectName("ClearTapeButton");

    // For screen readers, which hear neither the window's layout nor its title
    // beside each control.
    WindowRole::Set(this, QAccessible::Window);
    TapeEditField->setAccessibleName("Tape");
    TapeOnButton->setAccessibleName("Tape on");
    TapeOffButton->setAccessibleName("Tape off");
    ClearTapeButton->setAccessibleName("Clear tape");

    setTabOrder(TapeEditField, TapeOnButton);
    setTabOrder(TapeOnButton, TapeOffButton);
    setTabOrder(TapeOffButton, ClearTapeButton);
    KeyboardFocus::ReturnPressesFocusedButton(this);
    LayoutControls();

    connect(TapeEditField, &QPlainTextEdit::textChanged, this, &TapeWindow::TapeEditField_TextChange);
    TapeEditField->TakeFiles = [this](const QStringList& paths) { return TapeEditField_DropObject(paths); };
    connect(TapeOnButton, &QRadioButton::clicked, this, &TapeWindow::TapeOnButton_Action);
    connect(TapeOffButton, &QRadioButton::clicked, this, &TapeWindow::TapeOffButton_Action);
    connect(ClearTapeButton, &QPushButton::clicked, this, &TapeWindow::ClearTapeButton_Action);
    AddMenuHandlers();
}

TapeWindow::~TapeWindow()
{
    if (current == this)
        current = nullptr;
}

int TapeWindow::Left() const
{
    return geometry().x();
}

int TapeWindow::Top() const
{
    return geometry().y();
}

int TapeWindow::Height() const
{
    return geometry().height();
}

void TapeWindow::Place(int left, int top, int height)
{
    // The place may come from a larger screen or another arrangement of
    // screens: the whole window is shown on the nearest screen as it is now.
    const int allowed = std::clamp(height, minimumHeight(), maximumHeight());
    // The window system's window, made here if the tape was never shown, is
    // where the window manager reports the frame that must fit on the screen too.
    create();
    WindowPlacement::Place(this, QRect(left, top, width(), allowed), WindowPlacement::Height::FittedToScreen);
}

void TapeWindow::LayoutControls()
{
    // The text area follows all four edges; the buttons keep their distance
    // from the left and bottom edges.
    const int w = width();
    const int h = height();
    TapeEditField->setGeometry(12, 12, w - 24, h - 65);
    TapeOnButton->setGeometry(20, h - 46, 70, 20);
    TapeOffButton->setGeometry(20, h - 27, 70, 20);
    ClearTapeButton->setGeometry(92, h - 38, 80, 20);
}

void TapeWindow::AppendText(const QString& text)
{
    QTextCursor cursor = TapeEditField->textCursor();
    cursor.movePosition(QTextCursor::End);
    TapeEditField->setTextCursor(cursor);
    TapeEditField->insertPlainText(text);
}

void TapeWindow::TapeEditField_TextChange()
{
    if (CalcWindow* calc = CalcWindow::existing())
        calc->TextHasChanged = true;
    GlobalStuff::TapeHasChanged = true;
}

bool TapeWindow::TapeEditField_DropObject(const QStringList& paths)
{
    // The limit of a paste holds for the whole drop: one that holds more is
    // refused whole, before its files are read when their sizes tell.
    if (!TapeTextArea::FilesMayFit(paths)) {
        platform().beep();
        return false;
    }
    QStringList texts;
    qsizetype total = 0;
    for (const QString& path : paths) {
        // A file that cannot be read is passed over; the others still arrive.
        QString text;
        if (!ReadDroppedTextFile(path, text))
            continue;
        // A file that holds a NUL is no text, and one larger than a paste
        // may be is refused as such a paste is.
        if (PasteRules::HoldsNul(text) || text.size() > PasteSafePlainTextEdit::MaxPasteLength) {
            platform().beep();
            continue;
        }
        total += text.size();
        texts.append(text);
    }
    if (total > PasteSafePlainTextEdit::MaxPasteLength) {
        platform().beep();
        return false;
    }

    bool taken = false;
    for (const QString& text : texts) {
        QTextCursor end = TapeEditField->textCursor();
        end.movePosition(QTextCursor::End);
        // As a pasted text, a file with a line too long to lay out quickly is refused.
        if (PasteSafePlainTextEdit::PasteFits(end, text)) {
            AppendText(text + TapeLine::LineEnd);
            taken = true;
        } else {
            platform().beep();
        }
        platform().backgroundTasks();
    }
    return taken;
}

void TapeWindow::TapeOnButton_Action()
{
    PrefsModule::SetBooleanValue("TapeOn", true, true);
}

void TapeWindow::TapeOffButton_Action()
{
    PrefsModule::SetBooleanValue("TapeOn", false, true);
}

void TapeWindow::ClearTapeButton_Action()
{
    TapeEditField->clear();
    if (CalcWindow* calc = CalcWindow::existing())
        calc->TextHasChanged = false;
}

void TapeWindow::AddMenuHandlers()
{
    Menu* menu = App().MenuBar;
    menu->AddMenuHandler(this, "EditCopy", [this] { return _EditCopy_Action(); });
    menu->AddMenuHandler(this, "EditSelectAll", [this] { return _EditSelectAll_Action(); });
    menu->AddEnableMenuItemsHandler(this, [this] { Event_EnableMenuItems(); });
}

void TapeWindow::Event_Open()
{
    Place(GlobalStuff::TapeWindowLeftPosition, GlobalStuff::TapeWindowTopPosition, GlobalStuff::TapeWindowHeight);
    const CalcWindow* calc = CalcWindow::existing();
    if (calc && calc->TapeOnAtStartup)
        TapeOnButton->setChecked(true);
    else
        TapeOffButton->setChecked(true);
}

void TapeWindow::Event_Moved()
{
    GlobalStuff::TapeWindowLeftPosition = Left();
    GlobalStuff::TapeWindowTopPosition = Top();
    GlobalStuff::TapeWindowHeight = Height();
}

void TapeWindow::Event_EnableMenuItems()
{
    const Menu* menu = App().MenuBar;
    menu->Item("EditSelectAll")->setEnabled(true);
    // Copy works on the tape's selection, so it is offered while there is one.
    if (TapeEditField->textCursor().hasSelection())
        menu->Item("EditCopy")->setEnabled(true);
}

bool TapeWindow::_EditCopy_Action()
{
    platform().setClipboardText(TapeEditField->textCursor().selection().toPlainText());
    return false;
}

bool TapeWindow::_EditSelectAll_Action()
{
    TapeEditField->selectAll();
    return false;
}

void TapeWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    Event_Moved();
}

void TapeWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutControls();
}

void TapeWindow::closeEvent(QCloseEvent* event)
{
    // The tape is never closed, so that it keeps its text: the close box that
    // window managers draw hides it as "Hide Tape" does, the menu following.
    event->ignore();
    if (CalcWindow* calc = CalcWindow::existing())
        calc->HideTape();
}
