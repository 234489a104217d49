/*
 * Checks the program's shipped resource files and the accessors that load them. Each case points
 * the accessors at a temporary folder and copies in, with placeFile, only the files it needs. It
 * then calls an accessor, so when a file is placed relative to the first call decides the outcome.
 * A sound that is missing or unreadable on its first call stays null, while a missing picture is
 * looked for again until it is found. A fake platform records the paths of sounds that are played.
 */
#include "app/Resources.h"
#include "support/FakePlatform.h"

#include <QtTest>

// The accessors keep what they loaded for the whole process, so each case
// uses accessors that no earlier case has touched.
class TestResources : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // Every accessor reads from this empty temporary folder, so a file exists for them only
        // after a case copies it in.
        SetResourcesFolderOverride(folder.path());
    }

    void everyFileOfTheProgramIsThereAndReadable_data()
    {
        QTest::addColumn<QString>("file");
        // Each name becomes its own data row, so a failure names the file.
        for (const char* name : {"Basso.snd", "Boop.snd", "Click.snd", "Clickclack.snd", "Kachick.snd", "Keybrd.snd",
                                 "Pop.snd", "Thump.snd", "Tick.snd", "Type.snd", "Typetty.snd", "PayPal_Donate.gif",
                                 "logo2011_150px.png", "n_icon.png", "y_icon.png", "x_icon.png", "3_icon.png",
                                 "2_icon.png", "yth_root_icon.png", "square_root_icon.png", "cube_root_icon.png",
                                 "pi_icon.png", "Tallymoor_48x48_icon.png"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyFileOfTheProgramIsThereAndReadable()
    {
        QFETCH(QString, file);
        // Reads from the source tree rather than the temporary folder, so this checks the shipped
        // files themselves.
        QFile source(sourceResources() + "/" + file);
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
        const QByteArray bytes = source.readAll();
        if (file.endsWith(".snd")) {
            // Plain 16-bit PCM WAV, which every sound back end plays.
            QVERIFY(bytes.size() > 44);
            QCOMPARE(bytes.mid(0, 4), QByteArray("RIFF"));
            QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
            // In the WAV header, offset 20 holds the format code, where 1 means PCM, and offset 34
            // holds the bits per sample. The size check above makes sure the 44-byte header is
            // there before these reads.
            QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 20), quint16(1));
            QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 34), quint16(16));
        } else {
            // Any file that is not a sound must decode as an image.
            QVERIFY(!QImage::fromData(bytes).isNull());
        }
    }

    void aSoundMissingAtFirstStaysMissing()
    {
        // Click.snd is absent on the first call, so it yields null, and copying the file in
        // afterwards does not help because that null is kept.
        QVERIFY(Click() == nullptr);
        placeFile("Click.snd");
        QVERIFY(Click() == nullptr);
    }

    void aSoundIsLoadedOnceAndPlaysThroughThePlatform()
    {
        placeFile("Pop.snd");
        const Sound* pop = Pop();
        QVERIFY(pop);
        // Deleting the file after the first load shows that the second call returns the cached
        // object instead of reading again.
        QFile::remove(folder.filePath("Pop.snd"));
        QCOMPARE(Pop(), pop);
        pop->Play();
        // Play goes through the platform, which receives the full path of the file that was
        // loaded.
        QCOMPARE(fake.sounds, QStringList{folder.filePath("Pop.snd")});
    }

    void aFileThatIsNoSoundGivesNoSound()
    {
        QFile file(folder.filePath("Thump.snd"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a sound");
        file.close();
        // A file with the right name but no WAV header is rejected rather than returned as a
        // sound.
        QVERIFY(Thump() == nullptr);
    }

    void aPictureMissingAtFirstIsLoadedOnceItIsThere()
    {
        // Unlike a sound, a missing picture is not remembered as missing: two calls give null,
        // then the file appears and the third call loads it.
        QVERIFY(icon_n() == nullptr);
        QVERIFY(icon_n() == nullptr);
        placeFile("n_icon.png");
        const Picture* n = icon_n();
        QVERIFY(n);
        QFile::remove(folder.filePath("n_icon.png"));
        QCOMPARE(icon_n(), n);
    }

    void keyIconsDropTheirWhite()
    {
        placeFile("x_icon.png");
        const Picture* x = icon_x();
        QVERIFY(x);
        QCOMPARE(icon_x(), x);  // both keys that show it share one picture
        // Mode 1 goes with the check below: pure white pixels get alpha 0 and all others stay
        // fully opaque.
        QCOMPARE(x->transparencyMode, 1);
        const QImage original(sourceResources() + "/x_icon.png");
        QCOMPARE(x->image.size(), original.size());
        int dark = 0;
        for (int row = 0; row < original.height(); ++row)
            for (int column = 0; column < original.width(); ++column) {
                // Only an exact 255,255,255 counts as white, so near-white edge pixels keep full
                // alpha.
                const bool white = original.pixel(column, row) == qRgb(255, 255, 255);
                QCOMPARE(qAlpha(x->image.pixel(column, row)), white ? 0 : 255);
                dark += white ? 0 : 1;
            }
        // Guards against an icon that is entirely white, which would pass the alpha check with
        // nothing drawn.
        QVERIFY(dark > 0);
        // Drawn at four times the size it shows at.
        QCOMPARE(x->image.deviceIndependentSize(), QSizeF(8, 10));
    }

    // A key scales its picture to the screen's pixels: a file holding only the
    // pixels shown at the usual scale would turn blurred on a scaled screen.
    void keyIconsHoldFourPixelsForEachShownPixel_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("n") << "n_icon.png" << QSize(8, 10);
        QTest::newRow("y") << "y_icon.png" << QSize(8, 11);
        QTest::newRow("x") << "x_icon.png" << QSize(8, 10);
        QTest::newRow("3") << "3_icon.png" << QSize(7, 10);
        QTest::newRow("2") << "2_icon.png" << QSize(7, 10);
        QTest::newRow("pi") << "pi_icon.png" << QSize(11, 10);
        QTest::newRow("yth root") << "yth_root_icon.png" << QSize(26, 16);
        QTest::newRow("square root") << "square_root_icon.png" << QSize(26, 16);
        QTest::newRow("cube root") << "cube_root_icon.png" << QSize(26, 16);
    }
    void keyIconsHoldFourPixelsForEachShownPixel()
    {
        QFETCH(QString, file);
        QFETCH(QSize, shown);
        // For example, x_icon.png, shown at 8×10, must hold 32×40 pixels in the file.
        QCOMPARE(QImage(sourceResources() + "/" + file).size(), shown * 4);
    }

    void otherPicturesKeepTheirWhite_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("donate button") << "PayPal_Donate.gif" << QSize(62, 31);
        QTest::newRow("logo") << "logo2011_150px.png" << QSize(150, 93);
        QTest::newRow("application icon") << "Tallymoor_48x48_icon.png" << QSize(48, 48);
    }
    void otherPicturesKeepTheirWhite()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        placeFile(file);
        // Picks the accessor by file-name prefix, so each row reaches a different picture.
        const Picture* picture = file.startsWith("PayPal") ? PayPalDonate()
                                 : file.startsWith("logo") ? logo2011_150px()
                                                           : Tallymoor48x48icon();
        QVERIFY(picture);
        // Mode 0: the picture is used as loaded, white included, at its own pixel size.
        QCOMPARE(picture->transparencyMode, 0);
        QCOMPARE(picture->image.size(), size);
    }

    void withoutAResourcesFolderNothingLoads()
    {
        // With a folder that does not exist, ResourcesFolder reports empty and every accessor
        // called now gets null.
        SetResourcesFolderOverride(folder.filePath("no such folder"));
        QVERIFY(ResourcesFolder().isEmpty());
        QVERIFY(Basso() == nullptr);
        QVERIFY(icon_y() == nullptr);
        QVERIFY(icon_y() == nullptr);
        // Once the folder is restored, the picture is found on a later call.
        SetResourcesFolderOverride(folder.path());
        placeFile("y_icon.png");
        QVERIFY(icon_y() != nullptr);
        // Basso was first asked for while there was no folder, so it stays null even with its file
        // present, as sounds do.
        placeFile("Basso.snd");
        QVERIFY(Basso() == nullptr);
    }

private:
    // The source tree's location comes from the TALLYMOOR_SOURCE_DIR environment variable.
    static QString sourceResources() { return QString::fromUtf8(qgetenv("TALLYMOOR_SOURCE_DIR")) + "/resources"; }

    void placeFile(const QString& name)
    {
        // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(folder.filePath(name));
        QVERIFY(QFile::copy(sourceResources() + "/" + name, folder.filePath(name)));
    }

    // One folder lives for the whole run, so files left by earlier cases stay unless a case
    // removes them.
    QTemporaryDir folder;
    // Records the sounds played, which aSoundIsLoadedOnceAndPlaysThroughThePlatform compares
    // against.
    FakePlatform fake;
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
