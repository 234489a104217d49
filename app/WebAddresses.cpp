/*
 * Builds each of the maker's addresses from the current host when it is asked for, so a host set
 * by SetMakerHost reaches every later call. The donation page uses only its own constants,
 * percent-encoded.
 */
#include "app/WebAddresses.h"

#include <QUrl>

namespace WebAddresses {

namespace {
QString& host()
{
    // Holds the host for all callers; it is set to the default on the first call and replaced only
    // by SetMakerHost.
    static QString current = DefaultMakerHost;
    return current;
}
}

QString MakerHost()
{
    return host();
}

void SetMakerHost(const QString& newHost)
{
    host() = newHost;
}

QString HomePage()
{
    return MakerScheme + MakerHost();
}

QString HomePageText()
{
    return MakerHost();
}

QString DownloadPage()
{
    return MakerScheme + MakerHost() + QStringLiteral("/download");
}

QString VersionPage()
{
    return MakerScheme + MakerHost() + QStringLiteral("/tallymoor/tlmr_version.html");
}

QString ExchangeRatesPage()
{
    return MakerScheme + MakerHost() + QStringLiteral("/tallymoor/exchange_rates.html");
}

QString DonationPage()
{
    return QStringLiteral("https://www.paypal.com/cgi-bin/webscr?cmd=_s-xclick&hosted_button_id=")
        + QString::fromLatin1(QUrl::toPercentEncoding(DonationButtonId))
        + QStringLiteral("&business=") + QString::fromLatin1(QUrl::toPercentEncoding(DonationAccount));
}

}
