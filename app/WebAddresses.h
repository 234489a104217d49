#pragma once

#include <QString>

// The web addresses the program opens or fetches, kept in one place so that
// every window opens the same pages.
namespace WebAddresses {

// Host of the maker's web server: home page, version page, exchange rates.
inline const QString MakerHost = QStringLiteral("www.fennwicksoftware.com");

// The maker's home page: plain http, no path.
inline const QString HomePage = QStringLiteral("http://www.fennwicksoftware.com");
// The home page as a label shows it.
inline const QString HomePageText = QStringLiteral("www.fennwicksoftware.com");

// The maker's download page.
inline const QString DownloadPage = QStringLiteral("http://www.fennwicksoftware.com/download");

// Donation page of the payment service for the maker's donate button (About
// window and donation reminder).
inline const QString DonationButtonPage =
    QStringLiteral("https://www.paypal.com/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=TLMR4DONATE");

// Donation page of the Help menu: the payment service's plain donation form.
inline const QString DonationFormPage = QStringLiteral(
    "https://www.paypal.com/xclick/business=donations%40fennwicksoftware.com"
    "&item_name=Donation+from+grateful+Tallymoor+user&no_shipping=1&no_note=1"
    "&cn=Special+Instructions+%28optional&tax=0&currency_code=USD");

}
