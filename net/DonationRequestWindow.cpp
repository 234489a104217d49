/*
 * Builds and runs the donation reminder sheet. The constructor lays out the text, the launch
 * count, the two buttons, the caution icon and the checkbox, then beeps. Show hands the static
 * current pointer and a factory to Sheet::Single. However the sheet closes, QDialog::finished
 * leads to Event_Close, which clears current, stores the checkbox as the reminder preference and
 * writes the preferences out.
 */
#include "net/DonationRequestWindow.h"

#include "app/GlobalStuff.h"
#include "app/PrefsModule.h"
#include "app/WebAddresses.h"
#include "mainwindow/Controls.h"
#include "net/SheetIcons.h"
#include "platform/Platform.h"

// QPointer turns null on its own if the sheet is deleted, and Event_Close also clears it when the
// sheet closes, so it never points at a dead sheet.
QPointer<DonationRequestWindow> DonationRequestWindow::current;

DonationRequestWindow::DonationRequestWindow(QWidget* window)
    : Sheet(window, QStringLiteral("DonationRequestWindow"), 315, 245)
{
    using namespace Controls;
    setWindowTitle(QStringLiteral("Donation Reminder"));
    const QFont font = fontFor(systemFamily, 12);

    DonationRequestText = label(
        this, QStringLiteral("DonationRequestText"),
        QStringLiteral("It took hundreds of unpaid hours to create this great application. Tallymoor is freeware and "
                       "you may continue to use it indefinitely. However, if you find it useful please consider "
                       "supporting its ongoing development by making a small donation to the author."),
        QRect(15, 73, 285, 100), font, Qt::AlignLeft);
    // Top alignment keeps the wrapped paragraph at the top of its 100-pixel-tall box rather than
    // centred vertically in it.
    DonationRequestText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DonationRequestText->setWordWrap(true);

    NumberOfLaunchesText =
        label(this, QStringLiteral("NumberOfLaunchesText"), QString(), QRect(80, 33, 220, 20), font, Qt::AlignLeft);
    // Must come after the label is created, since it writes into NumberOfLaunchesText.
    NumberOfLaunchesText_Open();

    CloseButton = pushButton(this, QStringLiteral("CloseButton"), QStringLiteral("Close"), QRect(70, 176, 80, 20), font);
    DonateButton =
        pushButton(this, QStringLiteral("DonateButton"), QStringLiteral("Donate"), QRect(165, 176, 80, 20), font);
    // As the default button, Donate is what Return triggers.
    DonateButton->setAutoDefault(true);
    DonateButton->setDefault(true);

    Canvas1 = SheetIcons::Caution(this, QStringLiteral("Canvas1"), QRect(28, 22, 40, 40));

    DontShowDonationReminderCheckBox = place<QCheckBox>(this, QStringLiteral("DontShowDonationReminderCheckBox"), 27,
                                                        211, 275, 20);
    DontShowDonationReminderCheckBox->setFont(font);
    DontShowDonationReminderCheckBox->setText(QStringLiteral("Don't show this message again"));

    // Escape closes the sheet like Close (QDialog's reject).
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(DonateButton, &QPushButton::clicked, this, &DonationRequestWindow::DonateButton_Action);
    // finished is emitted for accept (Donate) and reject (Close, Escape) alike, so the preference
    // is saved on every way out.
    connect(this, &QDialog::finished, this, &DonationRequestWindow::Event_Close);
    Event_Open();
}

void DonationRequestWindow::Event_Open()
{
    platform().beep();
}

void DonationRequestWindow::NumberOfLaunchesText_Open()
{
    NumberOfLaunchesText->setText(QStringLiteral("You have used Tallymoor %1 times.").arg(GlobalStuff::NumberOfLaunches));
    // From a thousand launches on, the line runs wider than its label at 12 pixels.
    Controls::FitTextToWidth(NumberOfLaunchesText, 12, 9);
}

void DonationRequestWindow::DonateButton_Action()
{
    platform().openUrl(WebAddresses::DonationPage());
    // accept() closes the sheet, and finished then runs Event_Close.
    accept();
}

void DonationRequestWindow::Event_Close()
{
    current = nullptr;
    // The stored value is the checkbox negated: ticking "Don't show" stores false.
    PrefsModule::SetBooleanValue(QStringLiteral("ShowDonationReminder"),
                                 !DontShowDonationReminderCheckBox->isChecked(), true);
    PrefsModule::WriteOut();
}

void DonationRequestWindow::Show(QWidget* window)
{
    // The factory builds a new sheet within window; ShowWithin is called on whatever sheet Single
    // returns.
    Sheet::Single<DonationRequestWindow>(current, [window] { return new DonationRequestWindow(window); }).ShowWithin();
}

DonationRequestWindow* DonationRequestWindow::existing()
{
    // Null when no reminder is open, either after Event_Close or once the sheet has been deleted.
    return current;
}
