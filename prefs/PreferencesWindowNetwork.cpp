// The Network page: the proxy (saved when the window closes; the password
// through ProxyPassword) and the two start-up switches, stored at the click.
#include "prefs/PreferencesWindow.h"

#include "mainwindow/Controls.h"
#include "net/ProxySettings.h"
#include "platform/PasteSafeLineEdit.h"
#include "prefs/PrefsStore.h"
#include "prefs/ProxyPassword.h"

#include <QPointer>
#include <utility>

namespace {

using namespace PreferencesSettings;

constexpr int groupLeft = 21;
constexpr int groupTop = 157;

QLabel* rowLabel(QWidget* group, const char* name, const char* text, int top)
{
    return Controls::label(group, QString::fromLatin1(name), QString::fromLatin1(text),
                           QRect(23 - groupLeft, top - groupTop, 72, 20), Controls::fontFor(Controls::systemFamily, 12),
                           Qt::AlignRight);
}

QLineEdit* rowField(QWidget* group, const char* name, int top)
{
    return Controls::textField<PasteSafeLineEdit>(group, QString::fromLatin1(name),
                                          QRect(102 - groupLeft, top - groupTop, 220, 22), false);
}

QCheckBox* switchBox(QWidget* page, const char* name, const char* caption, int top)
{
    auto* box = Controls::place<QCheckBox>(page, QString::fromLatin1(name), 29, top - 72, 325, 20);
    box->setText(QString::fromLatin1(caption));
    box->setFont(Controls::fontFor(Controls::systemFamily, 12));
    return box;
}

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

}

void PreferencesWindow::CreateNetworkPage(QWidget* page)
{
    // Its own group box, not a frame drawn over the page: the fields inside
    // are its children, so that disabling it disables them.
    ProxyGroupBox = Controls::place<QGroupBox>(page, QStringLiteral("ProxyGroupBox"), groupLeft, groupTop - 72, 320, 150);
    ProxyGroupBox->setEnabled(false);
    StaticText3 = rowLabel(ProxyGroupBox, "StaticText3", "Server:", 179);
    StaticText4 = rowLabel(ProxyGroupBox, "StaticText4", "Port:", 208);
    ServerEditFIeld = rowField(ProxyGroupBox, "ServerEditFIeld", 178);
    PortEditField = rowField(ProxyGroupBox, "PortEditField", 207);
    UserEditField = rowField(ProxyGroupBox, "UserEditField", 236);
    PasswordEditField = rowField(ProxyGroupBox, "PasswordEditField", 265);
    PasswordEditField->setEchoMode(QLineEdit::Password);
    StaticText5 = rowLabel(ProxyGroupBox, "StaticText5", "User:", 237);
    StaticText6 = rowLabel(ProxyGroupBox, "StaticText6", "Password:", 266);
    // The fields and labels are black on white in every state; disabled they
    // must look disabled, or the user cannot tell why typing does nothing.
    for (QWidget* control : ProxyGroupBox->findChildren<QWidget*>()) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(160, 160, 160));
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
        palette.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 240, 240));
        control->setPalette(palette);
    }

    CheckForUpdatesCheckBox = switchBox(page, "CheckForUpdatesCheckBox", "Automatically check for application updates", 81);
    UpdateExchangeRatesCheckBox = switchBox(page, "UpdateExchangeRatesCheckBox", "Update currency exchange rates daily", 106);
    UseProxyCheckBox = switchBox(page, "UseProxyCheckBox", "Use proxy server", 131);

    setTabOrder(CheckForUpdatesCheckBox, UpdateExchangeRatesCheckBox);
    setTabOrder(UpdateExchangeRatesCheckBox, UseProxyCheckBox);
    setTabOrder(UseProxyCheckBox, ServerEditFIeld);
    setTabOrder(ServerEditFIeld, PortEditField);
    setTabOrder(PortEditField, UserEditField);
    setTabOrder(UserEditField, PasswordEditField);

    connect(UseProxyCheckBox, &QCheckBox::toggled, this, [this] { UseProxyCheckBox_Action(); });
    connect(UpdateExchangeRatesCheckBox, &QCheckBox::toggled, this,
            [](bool on) { prefsStore().SetBooleanValue(key(UpdateExchangeRates), on); });
    connect(CheckForUpdatesCheckBox, &QCheckBox::toggled, this,
            [](bool on) { prefsStore().SetBooleanValue(key(CheckForUpdates), on); });
    // What the user puts in the field is the password, whatever the keyring
    // answers later: typed, or set through the accessibility interface (a
    // screen reader, an on-screen keyboard, a password manager), which types
    // nothing. The program's own setText is followed by its own PasswordKnown.
    connect(PasswordEditField, &QLineEdit::textChanged, this, [this] { PasswordKnown = true; });
    // The keyring's libraries are loaded only for a page that shows the password.
    connect(PreferencesPagePanel, &QStackedWidget::currentChanged, this, [this, page](int shown) {
        if (PreferencesPagePanel->widget(shown) == page)
            NetworkPage_Shown();
    });
}

void PreferencesWindow::OpenNetworkPage()
{
    PrefsStore& store = prefsStore();
    ServerEditFIeld->setText(store.GetStringValue(key(ProxyServerName), ProxySettings::DefaultServerName));
    PortEditField->setText(store.GetStringValue(key(ProxyServerPort), ProxySettings::DefaultPortText));
    UserEditField->setText(store.GetStringValue(key(ProxyServerUser), ProxySettings::DefaultUser));
    UseProxyCheckBox->setChecked(store.GetBooleanValue(key(UseProxyServer), false));
    ProxyGroupBox->setEnabled(UseProxyCheckBox->isChecked());
    UpdateExchangeRatesCheckBox->setChecked(store.GetBooleanValue(key(UpdateExchangeRates), false));
    CheckForUpdatesCheckBox->setChecked(store.GetBooleanValue(key(CheckForUpdates), false));
}

void PreferencesWindow::NetworkPage_Shown()
{
    if (std::exchange(PasswordAsked, true))
        return;
    ProxyPassword::Load([window = QPointer<PreferencesWindow>(this)](const QString& password, bool known) {
        if (!window || window->Closed || window->PasswordKnown)
            return;
        window->PasswordEditField->setText(password);
        window->PasswordKnown = known;
    });
}

void PreferencesWindow::UseProxyCheckBox_Action()
{
    ProxyGroupBox->setEnabled(UseProxyCheckBox->isChecked());
}
