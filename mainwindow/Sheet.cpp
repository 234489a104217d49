#include "mainwindow/Sheet.h"

#include "mainwindow/Controls.h"
#include "mainwindow/KeyboardFocus.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QStyle>
#include <QWindow>

namespace {

struct SheetLine {
    QPointer<Sheet> showing;
    QList<QPointer<Sheet>> waiting;
};

QHash<QWidget*, SheetLine>& lines()
{
    static QHash<QWidget*, SheetLine> all;
    return all;
}

QHash<QString, std::function<void()>>& registry()
{
    static QHash<QString, std::function<void()>> all;
    return all;
}

}

Sheet::Sheet(QWidget* parent, const QString& name, int width, int height)
    : QDialog(parent, Qt::Sheet | Qt::Dialog), laidOut(width, height)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setFixedSize(width, height);
    setSizeGripEnabled(false);
    KeyboardFocus::ShowFrameFromFirstKeyPress();
    KeyboardFocus::ReturnPressesFocusedButton(this);
}

void Sheet::ShowWithin()
{
    QWidget* owner = parentWidget();
    SheetLine& line = lines()[owner];
    if (line.showing == this || line.waiting.contains(this))
        return;
    if (line.showing && line.showing->isVisible()) {
        line.waiting.append(this);
        return;
    }
    line.showing = this;
    showNow();
}

void Sheet::ShowAtOnce(QWidget* over)
{
    if (over && over != parentWidget()) {
        setParent(over, windowFlags());
    }
    setWindowModality(Qt::WindowModal);
    hangFrom(parentWidget());
    open();
    GiveFirstFocus();
}

void Sheet::showNow()
{
    QWidget* owner = parentWidget();
    connect(this, &QDialog::finished, owner, [owner] { showNext(owner); }, Qt::QueuedConnection);
    connect(this, &QObject::destroyed, owner, [owner] { showNext(owner); }, Qt::QueuedConnection);
    hangFrom(owner);
    open();
    GiveFirstFocus();
}

void Sheet::reject()
{
    if (wayOut)
        wayOut->click();
    else
        QDialog::reject();
}

void Sheet::AllowResize()
{
    setMinimumSize(laidOut);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Sheet::Anchor(QWidget* control, Qt::Edges edges)
{
    anchored.append({control, edges, control->geometry()});
}

void Sheet::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const QSize grown = size() - laidOut;
    for (const Anchored& anchor : anchored) {
        if (!anchor.control)
            continue;
        QRect place = anchor.laidOut;
        if (anchor.edges & Qt::RightEdge) {
            if (anchor.edges & Qt::LeftEdge)
                place.setWidth(place.width() + grown.width());
            else
                place.translate(grown.width(), 0);
        }
        if (anchor.edges & Qt::BottomEdge) {
            if (anchor.edges & Qt::TopEdge)
                place.setHeight(place.height() + grown.height());
            else
                place.translate(0, grown.height());
        }
        anchor.control->setGeometry(place);
    }
}

void Sheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activationAsked = !testAttribute(Qt::WA_ShowWithoutActivating);
}

void Sheet::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    activationAsked = false;
    // The activation asked for when the sheet showed can come after it has
    // gone (shown and closed at once, without a window manager): the window
    // it was on takes the keyboard back, once this change has been told.
    if (!isVisible()) {
        QMetaObject::invokeMethod(
            this, [this] { GiveKeyboardBack(); }, Qt::QueuedConnection);
    }
}

void Sheet::hideEvent(QHideEvent* event)
{
    // The desktop gives the activation back to the window a sheet was on only
    // a moment after the sheet has gone, and without a window manager nothing
    // does: the window takes it at once, so that the keys typed from now on,
    // and those held while the sheet showed, reach it and its shortcuts. Also
    // when the sheet's own activation has not come yet, unless another window
    // has taken the keyboard meanwhile.
    // The toolkit has let go of the sheet as its active window by now; the
    // focus window is still the sheet's.
    const QWindow* keyboard = QGuiApplication::focusWindow();
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const bool keyboardHere =
        (windowHandle() && keyboard == windowHandle())
        || (activationAsked && (!keyboard || (owner && keyboard == owner->windowHandle())));
    QDialog::hideEvent(event);
    if (keyboardHere)
        GiveKeyboardBack();
}

void Sheet::GiveKeyboardBack()
{
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return;
    QApplication::setActiveWindow(owner);
    owner->activateWindow();
}

void Sheet::GiveFirstFocus()
{
    QWidget* control = firstInput;
    if (!control) {
        for (QPushButton* button : findChildren<QPushButton*>())
            if (button->isDefault())
                control = button;
    }
    KeyboardFocus::GiveTo(control);
}

void Sheet::hangFrom(QWidget* owner)
{
    if (!owner)
        return;
    // The window's content starts below a menu bar that the window holds.
    QWidget* window = owner->window();
    QRect content = window->geometry();
    if (const auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget())
        content = QRect(main->centralWidget()->mapToGlobal(QPoint(0, 0)), main->centralWidget()->size());
    // A move before the first show places the frame, so the whole sheet hangs
    // from that line and, when taller than the window, reaches below it; it
    // also keeps the dialog from centring itself over the window. The sheet's
    // frame is not known before it shows: its sides are taken to be the window's.
    const int frameWidth = width() + window->frameGeometry().width() - window->geometry().width();
    move(content.left() + (content.width() - frameWidth) / 2, content.top());
}

void Sheet::showNext(QWidget* owner)
{
    auto found = lines().find(owner);
    if (found == lines().end())
        return;
    SheetLine& line = *found;
    if (line.showing && line.showing->isVisible())
        return;
    line.showing = nullptr;
    while (!line.waiting.isEmpty()) {
        QPointer<Sheet> next = line.waiting.takeFirst();
        if (next) {
            line.showing = next;
            next->showNow();
            return;
        }
    }
    lines().erase(found);
}

Sheet* Sheet::Showing(QWidget* parent)
{
    auto found = lines().find(parent);
    if (found == lines().end() || !found->showing || !found->showing->isVisible())
        return nullptr;
    return found->showing;
}

int Sheet::Waiting(QWidget* parent)
{
    auto found = lines().find(parent);
    if (found == lines().end())
        return 0;
    int count = 0;
    for (const auto& sheet : found->waiting)
        count += sheet ? 1 : 0;
    return count;
}

CautionSheet::CautionSheet(QWidget* parent, const QString& name, int width, int height, const QString& message,
                           QRect iconRect, const QString& messageName, QRect messageRect, const QString& okName,
                           QRect okRect, const QString& iconName)
    : Sheet(parent, name, width, height)
{
    using namespace Controls;
    Icon = place<QLabel>(this, iconName, iconRect.x(), iconRect.y(), iconRect.width(), iconRect.height());
    const int side = qMin(iconRect.width(), iconRect.height());
    Icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));
    Icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Icon->setAccessibleName(QStringLiteral("Warning"));

    Message = label(this, messageName, message, messageRect, fontFor(systemFamily, 12), Qt::AlignLeft);
    Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Message->setWordWrap(true);

    OKButton = pushButton(this, okName, QStringLiteral("OK"), okRect, fontFor(systemFamily, 13));
    OKButton->setAutoDefault(true);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

namespace SheetRegistry {

void Register(const QString& name, std::function<void()> open)
{
    registry().insert(name, std::move(open));
}

bool Open(const QString& name)
{
    auto found = registry().constFind(name);
    if (found == registry().constEnd() || !*found)
        return false;
    (*found)();
    return true;
}

bool IsRegistered(const QString& name)
{
    return registry().contains(name);
}

}
