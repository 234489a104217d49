/*
 * Checks that the main window creates its two HTTP clients lazily. A newly built window has no
 * BasicHTTP children. After that, each accessor returns a distinct client with its own object
 * name, and a second call returns the same object. A new client has no proxy and is not busy.
 */
#include <QtTest>

#include "mainwindow/CalcWindow.h"
#include "net/BasicHTTP.h"
#include "support/FakePlatform.h"

// The main window's two HTTP clients are built when first used, not with the window.
class TestCalcWindowHTTPClients : public QObject {
    Q_OBJECT
private slots:
    void clientsAreBuiltOnFirstUse();
};

void TestCalcWindowHTTPClients::clientsAreBuiltOnFirstUse()
{
    FakePlatform platform;
    auto* window = new CalcWindow(CalcWindow::TabPages::WhenNeeded);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // This check must run before either accessor is called, because calling one would build a
    // client.
    QVERIFY(window->findChildren<BasicHTTP*>().isEmpty());

    BasicHTTP& rates = window->BasicHTTPsocket();
    BasicHTTP& check = window->CheckForUpdateSocket();
    QCOMPARE(rates.objectName(), QString("BasicHTTPsocket"));
    QCOMPARE(check.objectName(), QString("CheckForUpdateSocket"));
    QCOMPARE(&window->BasicHTTPsocket(), &rates);
    QCOMPARE(&window->CheckForUpdateSocket(), &check);
    QVERIFY(&rates != &check);
    QVERIFY(rates.ProxyAddress().isEmpty() && !rates.IsBusy());
    // The window is never closed, so WA_DeleteOnClose never fires and the window has to be deleted
    // by hand.
    delete window;
}

QTEST_MAIN(TestCalcWindowHTTPClients)
#include "tst_calcwindow_httpclients.moc"
