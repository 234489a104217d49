#pragma once

#include <QString>

// The web addresses the program opens or fetches, built in one place so that
// every window opens the same pages. Every address of the maker's is built
// from the maker's host when it is asked for, so a change of the host reaches
// all of them at once.
namespace WebAddresses {

// Host of the maker's web server (home page, download page, version page,
// exchange rates), optionally with ":port". The reserved ".example" name
// stands until the maker names the real host: it reaches nobody.
inline const QString DefaultMakerHost = QStringLiteral("www.fennwicksoftware.example");

QString MakerHost();
// The one way to change the host (tests point it at a server of their own,
// "127.0.0.1:P").
void SetMakerHost(const QString& host);

// Scheme of every page of the maker's.
inline const QString MakerScheme = QStringLiteral("http://");

// The maker's home page, and the same as a label shows it (the host alone).
QString HomePage();
QString HomePageText();
QString DownloadPage();
// The page the version check reads.
QString VersionPage();
// The page the exchange-rate download reads.
QString ExchangeRatesPage();

// Where donations go. Both are the maker's to name and are kept apart from the
// web host, so that moving the web site never changes where money goes. Until
// they are named, the placeholders reach nobody.
inline const QString DonationAccount = QStringLiteral("donations@fennwicksoftware.example");
inline const QString DonationButtonId = QStringLiteral("NOT-YET-SET");

// The payment page that every donation entry opens (About window, Help menu,
// donation reminder).
QString DonationPage();

}
