#include "app/AboutWindow.h"

#include "app/WebAddresses.h"
#include "mainwindow/CalcWindow.h"
#include "mainwindow/Controls.h"
#include "mainwindow/WindowRole.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSysInfo>

namespace {

using Controls::setTextColorOnWindow;
using Controls::TextKind;

const QString versionText = QStringLiteral("Version 4.5.2");
const QColor linkColour(0, 0, 200);
// No colour of its own: the window's text colour, black on a light window.
const QColor pressedColour;

// Text sizes count one pixel per point, as the layout's pixel positions were
// made for; the screen's own points would overflow the labels.
QFont sizedFont(QFont font, int size)
{
    font.setPixelSize(size);
    return font;
}

QFont systemFont(int size)
{
    return sizedFont(QApplication::font(), size);
}

// A picture copy for a canvas: a new 32-bit picture of the same size with the
// source drawn into it, its white not drawn.
Picture canvasCopy(const Picture* source)
{
    Picture copy;
    if (!source)
        return copy;
    QImage image(source->image.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(0, 0, source->image);
    painter.end();
    copy.image = image;
    MakeWhiteTransparent(copy);
    return copy;
}

}

AboutWindow* AboutWindow::current = nullptr;

AboutWindow& AboutWindow::instance()
{
    if (!current) {
        current = new AboutWindow();
        current->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *current;
}

AboutWindow* AboutWindow::existing()
{
    return current;
}

AboutWindow::AboutWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    if (!current)
        current = this;
    setObjectName("AboutWindow");
    setWindowTitle("About Tallymoor");
    setFixedSize(325, 394);
    WindowRole::Set(this, QAccessible::Dialog);

    FennwickLogoCanvas = MakeLabel("FennwickLogoCanvas", 83, 62, 150, 93);
    FennwickLogoCanvas->setAccessibleName("Fennwick Software logo");

    WarningText = MakeLabel("WarningText", 0, 355, 325, 30);
    WarningText->setFont(sizedFont(QFont("Helvetica"), 9));
    setTextColorOnWindow(WarningText, QColor(114, 114, 140));
    WarningText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    WarningText->setWordWrap(true);
    // Three lines in 30 pixels: a fixed 10-pixel line height, tighter than
    // the font's own spacing.
    WarningText->setTextFormat(Qt::RichText);
    WarningText->setText("<p style=\"line-height: 10px; -qt-line-height-type: fixed; margin: 0\">"
                         "Tallymoor is a trademark of Fennwick Software.<br>"
                         "This program is protected by copyright law.<br>"
                         "Copyright \u00A9 Fennwick Software. All rights reserved.</p>");

    ProgramLabel = MakeLabel("ProgramLabel", 0, 6, 325, 20);
    ProgramLabel->setFont(systemFont(14));
    ProgramLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    VersionLabel = MakeLabel("VersionLabel", 0, 27, 325, 20);
    VersionLabel->setFont(systemFont(11));
    VersionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    VersionLabel->setText("Version");

    AboutBoxText = MakeLabel("AboutBoxText", 20, 177, 285, 52);
    AboutBoxText->setFont(systemFont(11));
    AboutBoxText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AboutBoxText->setWordWrap(true);
    AboutBoxText->setText("For other great products, please visit the Fennwick Software web site. "
                          "Many thanks to Marten Ashby, who wrote the code of the Fractions tab.");

    WebSiteURLLabel = MakeLabel("WebSiteURLLabel", 0, 153, 325, 20);
    WebSiteURLLabel->setFont(systemFont(12));
    setTextColorOnWindow(WebSiteURLLabel, linkColour, TextKind::Link);
    WebSiteURLLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    WebSiteURLLabel->setText(WebAddresses::HomePageText());

    DonationRequestText = MakeLabel("DonationRequestText", 20, 288, 285, 60);
    DonationRequestText->setFont(systemFont(11));
    DonationRequestText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DonationRequestText->setWordWrap(true);
    DonationRequestText->setText(
        "It took hundreds of unpaid hours to create Tallymoor. If you find it useful, please consider "
        "supporting its ongoing development by making a small donation to the author.");

    PaypalCanvas = MakeLabel("PaypalCanvas", 132, 229, 62, 31);
    PaypalCanvas->setAccessibleName("Donate");

    DonationClickerText = MakeLabel("DonationClickerText", 0, 257, 325, 20);
    QFont underlined = systemFont(12);
    underlined.setUnderline(true);
    DonationClickerText->setFont(underlined);
    setTextColorOnWindow(DonationClickerText, linkColour, TextKind::Link);
    DonationClickerText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    DonationClickerText->setText("Click here to make a donation");

    FennwickLogoCanvas_Open();
    ProgramLabel_Open();
    VersionLabel_Open();
    PaypalCanvas_Open();

    // Handlers last, so that building the window raises none of them.
    for (QLabel* control : {FennwickLogoCanvas, VersionLabel, WebSiteURLLabel, DonationRequestText, PaypalCanvas,
                            DonationClickerText})
        control->installEventFilter(this);

    // Centred on the main window, or on the screen when there is none.
    const QRect over = CalcWindow::existing() ? CalcWindow::existing()->frameGeometry()
                                              : platform().availableScreenGeometry();
    move(over.center() - rect().center());
}

AboutWindow::~AboutWindow()
{
    if (current == this)
        current = nullptr;
}

QLabel* AboutWindow::MakeLabel(const char* name, int left, int top, int width, int height)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void AboutWindow::ShowPicture(QLabel* canvas, const Picture& picture)
{
    // Drawn at (0, 0) at its own size; a missing picture leaves the canvas empty.
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    canvas->setPixmap(picture.image.isNull() ? QPixmap() : QPixmap::fromImage(picture.image));
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool AboutWindow::ReleasedInside(const QWidget* control, int x, int y)
{
    // Strict on all four sides: a release on the left or top edge line is outside.
    return x > 0 && x < control->width() && y > 0 && y < control->height();
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease
        && e->type() != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, e);
    const auto* mouse = static_cast<QMouseEvent*>(e);
    if (mouse->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, e);
    const int x = int(mouse->position().x());
    const int y = int(mouse->position().y());

    if (e->type() != QEvent::MouseButtonRelease) {
        bool taken = false;
        if (watched == FennwickLogoCanvas)
            taken = FennwickLogoCanvas_MouseDown(x, y);
        else if (watched == VersionLabel)
            taken = VersionLabel_MouseDown(x, y);
        else if (watched == WebSiteURLLabel)
            taken = WebSiteURLLabel_MouseDown(x, y);
        else if (watched == DonationRequestText)
            taken = DonationRequestText_MouseDown(x, y);
        else if (watched == PaypalCanvas)
            taken = PaypalCanvas_MouseDown(x, y);
        else if (watched == DonationClickerText)
            taken = DonationClickerText_MouseDown(x, y);
        pressTaken[watched] = taken;
        return taken;
    }

    if (!pressTaken.take(watched))
        return false;
    if (watched == FennwickLogoCanvas)
        FennwickLogoCanvas_MouseUp(x, y);
    else if (watched == VersionLabel)
        VersionLabel_MouseUp(x, y);
    else if (watched == WebSiteURLLabel)
        WebSiteURLLabel_MouseUp(x, y);
    else if (watched == DonationRequestText)
        DonationRequestText_MouseUp(x, y);
    else if (watched == PaypalCanvas)
        PaypalCanvas_MouseUp(x, y);
    else if (watched == DonationClickerText)
        DonationClickerText_MouseUp(x, y);
    return true;
}

void AboutWindow::FennwickLogoCanvas_Open()
{
    p = canvasCopy(logo2011_150px());
    ShowPicture(FennwickLogoCanvas, p);
}

void AboutWindow::FennwickLogoCanvas_MouseUp(int x, int y)
{
    if (ReleasedInside(FennwickLogoCanvas, x, y))
        platform().openUrl(WebAddresses::HomePage());
}

bool AboutWindow::FennwickLogoCanvas_MouseDown(int, int)
{
    return true;
}

void AboutWindow::ProgramLabel_Open()
{
    ProgramLabel->setText(QStringLiteral("Tallymoor\u2122"));
}

void AboutWindow::VersionLabel_MouseUp(int, int)
{
    VersionLabel->setText(versionText);
}

bool AboutWindow::VersionLabel_MouseDown(int, int)
{
    // Command and Control both are Ctrl here, so Ctrl and Alt (Option) are
    // the whole chord; the Super key is not needed.
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier;
    if ((platform().keyModifiers() & all) != all)
        return false;
    VersionLabel->setText(QStringLiteral("Tallymoor 4.5.2, built with Qt %1 for %2")
                              .arg(QString::fromLatin1(QT_VERSION_STR), QSysInfo::buildCpuArchitecture()));
    return true;
}

void AboutWindow::VersionLabel_Open()
{
    VersionLabel->setText(versionText);
}

void AboutWindow::WebSiteURLLabel_MouseUp(int x, int y)
{
    setTextColorOnWindow(WebSiteURLLabel, linkColour, TextKind::Link);
    if (ReleasedInside(WebSiteURLLabel, x, y))
        platform().openUrl(WebAddresses::HomePage());
}

bool AboutWindow::WebSiteURLLabel_MouseDown(int, int)
{
    setTextColorOnWindow(WebSiteURLLabel, pressedColour);
    return true;
}

void AboutWindow::DonationRequestText_MouseUp(int x, int y)
{
    if (ReleasedInside(DonationRequestText, x, y))
        platform().openUrl(WebAddresses::DonationPage());
}

bool AboutWindow::DonationRequestText_MouseDown(int, int)
{
    return true;
}

void AboutWindow::PaypalCanvas_MouseUp(int x, int y)
{
    setTextColorOnWindow(DonationClickerText, linkColour, TextKind::Link);
    if (ReleasedInside(PaypalCanvas, x, y))
        platform().openUrl(WebAddresses::DonationPage());
}

bool AboutWindow::PaypalCanvas_MouseDown(int, int)
{
    setTextColorOnWindow(DonationClickerText, pressedColour);
    return true;
}

void AboutWindow::PaypalCanvas_Open()
{
    p3 = canvasCopy(PayPalDonate());
    ShowPicture(PaypalCanvas, p3);
}

bool AboutWindow::DonationClickerText_MouseDown(int, int)
{
    setTextColorOnWindow(DonationClickerText, pressedColour);
    return true;
}

void AboutWindow::DonationClickerText_MouseUp(int x, int y)
{
    setTextColorOnWindow(DonationClickerText, linkColour, TextKind::Link);
    if (ReleasedInside(DonationClickerText, x, y))
        platform().openUrl(WebAddresses::DonationPage());
}
