#include "platform/ClipboardText.h"

#include <QMimeData>
#include <QtTest>

namespace {

// Clipboard data whose every question would go to the program that owns the
// clipboard: it counts them, and answers nothing when that program has
// stopped answering, as the X11 clipboard does after its wait.
class OwnersData : public QMimeData
{
public:
    OwnersData(QStringList offered, bool answers) : offered(std::move(offered)), answers(answers) {}
    QStringList formats() const override
    {
        ++questions;
        return answers ? offered : QStringList();
    }
    mutable int questions = 0;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override
    {
        ++questions;
        if (!answers || !offered.contains(mimeType))
            return {};
        return QStringLiteral("12");
    }

private:
    QStringList offered;
    bool answers;
};

}

class ClipboardTextTest : public QObject
{
    Q_OBJECT

private slots:
    void anOwnerThatStopsAnsweringIsAskedOnce_data()
    {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxQuestions");

        const QStringList text{QStringLiteral("text/plain")};
        QTest::newRow("owner stopped") << text << false << QString() << 1;
        QTest::newRow("owner answers") << text << true << QStringLiteral("12") << 3;
        QTest::newRow("text with its encoding (Wayland)")
            << QStringList{QStringLiteral("text/plain;charset=utf-8")} << true << QStringLiteral("12") << 3;
        QTest::newRow("no text offered") << QStringList{QStringLiteral("image/png")} << true << QString() << 1;
    }

    void anOwnerThatStopsAnsweringIsAskedOnce()
    {
        QFETCH(QStringList, offered);
        QFETCH(bool, answers);
        QFETCH(QString, text);
        QFETCH(int, maxQuestions);

        OwnersData data(offered, answers);
        QCOMPARE(ClipboardText::PlainText(&data), text);
        QVERIFY2(data.questions <= maxQuestions, qPrintable(QString::number(data.questions)));
    }

    void whetherTextIsOfferedIsOneQuestion_data()
    {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<bool>("offersText");

        QTest::newRow("owner stopped") << QStringList{QStringLiteral("text/plain")} << false << false;
        QTest::newRow("plain text") << QStringList{QStringLiteral("text/plain")} << true << true;
        QTest::newRow("text with its encoding") << QStringList{QStringLiteral("text/plain;charset=utf-8")} << true
                                                << true;
        QTest::newRow("addresses") << QStringList{QStringLiteral("text/uri-list")} << true << true;
        QTest::newRow("a picture") << QStringList{QStringLiteral("image/png")} << true << false;
    }

    void whetherTextIsOfferedIsOneQuestion()
    {
        QFETCH(QStringList, offered);
        QFETCH(bool, answers);
        QFETCH(bool, offersText);

        OwnersData data(offered, answers);
        QCOMPARE(ClipboardText::OffersText(&data), offersText);
        QCOMPARE(data.questions, 1);
    }
};

QTEST_GUILESS_MAIN(ClipboardTextTest)
#include "tst_clipboardtext.moc"
