/*
 * Tests the About window: each label's place and text, and links that open their page through the
 * fake platform only when the press is released inside them. It also checks that link text turns
 * black while pressed, that the build shows while Ctrl and Alt are held, and that the pictures
 * lose their white only in private copies. A last test checks that the window is built again after
 * it closes. Resources come from the source tree. cleanup closes and deletes the window and resets
 * the fake's urls and modifiers, so each test starts with a fresh window.
 */
#include "app/AboutWindow.h"
#include "app/Resources.h"
#include "app/WebAddresses.h"
#include "support/FakePlatform.h"

#include <QLabel>
#include <QtTest>

namespace {

// Looks up a child label by object name on the single instance, which is built again if it was
// closed.
QLabel* control(const QString& name)
{
    return AboutWindow::instance().findChild<QLabel*>(name);
}

QColor textColour(const QLabel* label)
{
    // The link colour under test is the palette's WindowText.
    return label->palette().color(QPalette::WindowText);
}

// The colour of a link that is not pressed.
const QColor blue(0, 0, 200);

}

class TestAboutWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Pictures are read from the resources folder of the source tree named by the
        // TALLYMOOR_SOURCE_DIR environment variable.
        SetResourcesFolderOverride(QString::fromUtf8(qgetenv("TALLYMOOR_SOURCE_DIR")) + "/resources");
    }

    void cleanup()
    {
        if (AboutWindow* about = AboutWindow::existing())
            about->close();
        // Deleting the closed window now makes the next instance call build a fresh one rather
        // than reuse one waiting for deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fake.urls.clear();
        fake.modifiers = Qt::NoModifier;
    }

    void windowShowsItsTextsInPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("program") << "ProgramLabel" << QRect(0, 6, 325, 20) << QString::fromUtf8("Tallymoor™");
        QTest::newRow("version") << "VersionLabel" << QRect(0, 27, 325, 20) << "Version 4.5.2";
        QTest::newRow("web address") << "WebSiteURLLabel" << QRect(0, 153, 325, 20) << WebAddresses::HomePageText();
        QTest::newRow("donation request")
            << "DonationRequestText" << QRect(20, 288, 285, 60)
            << "It took hundreds of unpaid hours to create Tallymoor. If you find it useful, please consider "
               "supporting its ongoing development by making a small donation to the author.";
        QTest::newRow("donation link") << "DonationClickerText" << QRect(0, 257, 325, 20)
                                       << "Click here to make a donation";
        // A null text skips the text check, as for the pictures, the notice, and the credits,
        // whose opening is checked below.
        QTest::newRow("logo") << "FennwickLogoCanvas" << QRect(83, 62, 150, 93) << QString();
        QTest::newRow("donate button") << "PaypalCanvas" << QRect(132, 229, 62, 31) << QString();
        QTest::newRow("notice") << "WarningText" << QRect(0, 355, 325, 30) << QString();
        QTest::newRow("credits") << "AboutBoxText" << QRect(20, 177, 285, 52) << QString();
    }
    void windowShowsItsTextsInPlace()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        AboutWindow& about = AboutWindow::instance();
        QCOMPARE(about.windowTitle(), "About Tallymoor");
        QCOMPARE(about.size(), QSize(325, 394));
        QLabel* label = control(name);
        QVERIFY(label);
        QCOMPARE(label->geometry(), geometry);
        if (!text.isNull())
            QCOMPARE(label->text(), text);
        QVERIFY(control("AboutBoxText")->text().startsWith(
            "For other great products, please visit the Fennwick Software web site. "));
    }

    void linksOpenTheirPageOnlyWhenReleasedInside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("release");  // relative to the link
        QTest::addColumn<QString>("url");
        const QString home = WebAddresses::HomePage();
        const QString donate = WebAddresses::DonationPage();
        QTest::newRow("logo") << "FennwickLogoCanvas" << QPoint(75, 40) << home;
        QTest::newRow("web address") << "WebSiteURLLabel" << QPoint(5, 10) << home;
        // Released below the 20-pixel-high label, so outside it: nothing opens.
        QTest::newRow("web address, released below") << "WebSiteURLLabel" << QPoint(5, 40) << QString();
        QTest::newRow("donate button") << "PaypalCanvas" << QPoint(30, 15) << donate;
        QTest::newRow("donation request text") << "DonationRequestText" << QPoint(100, 30) << donate;
        QTest::newRow("donation link") << "DonationClickerText" << QPoint(160, 10) << donate;
        // Border pixels count as outside: x 0, y 0, x equal to the width and y equal to the
        // height. (61, 30) on the 62 by 31 button is still inside.
        QTest::newRow("left edge line") << "DonationClickerText" << QPoint(0, 10) << QString();
        QTest::newRow("top edge line") << "FennwickLogoCanvas" << QPoint(75, 0) << QString();
        QTest::newRow("right edge line") << "PaypalCanvas" << QPoint(62, 15) << QString();
        QTest::newRow("bottom edge line") << "WebSiteURLLabel" << QPoint(5, 20) << QString();
        QTest::newRow("just inside the bottom right") << "PaypalCanvas" << QPoint(61, 30) << donate;
    }
    void linksOpenTheirPageOnlyWhenReleasedInside()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, release);
        QFETCH(QString, url);
        AboutWindow::instance().show();
        QLabel* link = control(name);
        // Pressed at the centre; the page must not open on the press itself.
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(link->width() / 2, link->height() / 2));
        QVERIFY(fake.urls.isEmpty());
        QTest::mouseRelease(link, Qt::LeftButton, {}, release);
        // An empty expected url means no page opens at all; otherwise exactly that one page opens.
        QCOMPARE(fake.urls, url.isEmpty() ? QStringList() : QStringList{url});
    }

    void linkTextTurnsBlackWhilePressed_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("coloured");
        QTest::newRow("web address") << "WebSiteURLLabel" << "WebSiteURLLabel";
        // Pressing the donate button colours the donation link's text, not its own.
        QTest::newRow("donate button") << "PaypalCanvas" << "DonationClickerText";
        QTest::newRow("donation link") << "DonationClickerText" << "DonationClickerText";
    }
    void linkTextTurnsBlackWhilePressed()
    {
        QFETCH(QString, pressed);
        QFETCH(QString, coloured);
        AboutWindow::instance().show();
        QLabel* link = control(pressed);
        QCOMPARE(textColour(control(coloured)), blue);
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(textColour(control(coloured)), QColor(Qt::black));
        // Released outside: blue again, and nothing opens.
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, 5));
        QCOMPARE(textColour(control(coloured)), blue);
        QVERIFY(fake.urls.isEmpty());
    }

    // Command and Control are both Ctrl on this desktop: Ctrl and Alt hold it.
    void versionShowsTheBuildWhileCtrlAndAltHoldIt_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Ctrl and Alt") << int(Qt::ControlModifier | Qt::AltModifier) << true;
        // Super added to Ctrl and Alt still shows the build, while Alt and Super without Ctrl do
        // not.
        QTest::newRow("Ctrl, Alt and Super") << int(Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier) << true;
        QTest::newRow("Ctrl only") << int(Qt::ControlModifier) << false;
        QTest::newRow("Alt and Super only") << int(Qt::MetaModifier | Qt::AltModifier) << false;
        QTest::newRow("no key") << 0 << false;
    }
    void versionShowsTheBuildWhileCtrlAndAltHoldIt()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, shown);
        QLabel* version = control("VersionLabel");
        // The fake platform reports these modifiers while the press is handled.
        fake.modifiers = Qt::KeyboardModifiers(modifiers);
        QTest::mousePress(version, Qt::LeftButton, {}, QPoint(10, 10));
        // Shown means the text differs from the plain version line yet still holds the version
        // number.
        QCOMPARE(version->text() != "Version 4.5.2", shown);
        if (shown)
            QVERIFY(version->text().contains("4.5.2"));
        QTest::mouseRelease(version, Qt::LeftButton, {}, QPoint(10, 10));
        // The release brings back the plain line in every row.
        QCOMPARE(version->text(), "Version 4.5.2");
    }

    void picturesAreCopiesWithoutTheirWhite()
    {
        AboutWindow& about = AboutWindow::instance();
        // transparencyMode 1 and a corner alpha of 0 on the copies, against mode 0 and alpha 255
        // on the shared pictures, show that the white was cleared only in the copies.
        for (const Picture* copy : {&about.p, &about.p3}) {
            QCOMPARE(copy->transparencyMode, 1);
            QCOMPARE(qAlpha(copy->image.pixel(0, 0)), 0);  // both pictures have white corners
        }
        QCOMPARE(about.p.image.size(), QSize(150, 93));
        QCOMPARE(about.p3.image.size(), QSize(62, 31));
        // The shared pictures keep their white for their other users.
        QCOMPARE(logo2011_150px()->transparencyMode, 0);
        QCOMPARE(qAlpha(PayPalDonate()->image.pixel(0, 0)), 255);
        QVERIFY(!control("FennwickLogoCanvas")->pixmap().isNull());
        QVERIFY(!control("PaypalCanvas")->pixmap().isNull());
    }

    void closingDiscardsTheWindowAndAboutBuildsItAgain()
    {
        QPointer<AboutWindow> first = &AboutWindow::instance();
        first->show();
        QCOMPARE(&AboutWindow::instance(), first.data());
        // The cache key identifies the image data, so a different key after the rebuild shows the
        // logo was copied anew.
        const qint64 logo = first->p.image.cacheKey();
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(!AboutWindow::existing());
        AboutWindow& second = AboutWindow::instance();
        QVERIFY(second.p.image.cacheKey() != logo);
        // The rebuilt window starts from its layout, with the plain version line.
        QCOMPARE(control("VersionLabel")->text(), "Version 4.5.2");
    }

private:
    FakePlatform fake;
};

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
