#pragma once

#include "app/Resources.h"

#include <QHash>
#include <QWidget>

class QLabel;

// The About box: program name and version, the maker's logo and web address,
// credits and a donation request. The logo, the address, the donate button and
// the donation texts open web pages when the mouse is released on them.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // The single instance, built on first reference; closing discards it.
    static AboutWindow& instance();
    // The instance if one exists, else nullptr.
    static AboutWindow* existing();

    AboutWindow();
    ~AboutWindow() override;

    // The window's own copies of the logo and the donate button.
    Picture p;
    Picture p3;

    QLabel* FennwickLogoCanvas = nullptr;
    QLabel* WarningText = nullptr;
    QLabel* ProgramLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* AboutBoxText = nullptr;
    QLabel* WebSiteURLLabel = nullptr;
    QLabel* DonationRequestText = nullptr;
    QLabel* PaypalCanvas = nullptr;
    QLabel* DonationClickerText = nullptr;

    // Mouse handlers: a MouseDown that returns true takes the press, and only
    // then is the release reported to MouseUp. x and y are relative to the control.
    void FennwickLogoCanvas_Open();
    void FennwickLogoCanvas_MouseUp(int x, int y);
    bool FennwickLogoCanvas_MouseDown(int x, int y);
    void ProgramLabel_Open();
    void VersionLabel_MouseUp(int x, int y);
    bool VersionLabel_MouseDown(int x, int y);
    void VersionLabel_Open();
    void WebSiteURLLabel_MouseUp(int x, int y);
    bool WebSiteURLLabel_MouseDown(int x, int y);
    void DonationRequestText_MouseUp(int x, int y);
    bool DonationRequestText_MouseDown(int x, int y);
    void PaypalCanvas_MouseUp(int x, int y);
    bool PaypalCanvas_MouseDown(int x, int y);
    void PaypalCanvas_Open();
    bool DonationClickerText_MouseDown(int x, int y);
    void DonationClickerText_MouseUp(int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Escape closes the window, as it closes a sheet.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* MakeLabel(const char* name, int left, int top, int width, int height);
    static bool ReleasedInside(const QWidget* control, int x, int y);
    void ShowPicture(QLabel* canvas, const Picture& picture);

    // Controls whose MouseDown took the current press.
    QHash<QObject*, bool> pressTaken;

    static AboutWindow* current;
};
