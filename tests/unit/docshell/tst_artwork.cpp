/*
 * Checks the shipped icon artwork. The generator, run into a temporary folder, must reproduce
 * every PNG and ICO file byte for byte. Each ICO must hold seven 32-bit images whose headers,
 * sizes and corner and middle alpha agree with the 256-pixel PNG. A missing or unreadable file
 * reads as empty bytes, which the checks then reject.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // Any open failure gives empty bytes, so a missing file fails the comparisons that follow
    // instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QStringList kNames{"tavrin-write",   "tavrin-sheets", "tavrin-present", "tavrin-launcher",
                         "tavrin-export", "tavrin-print",  "tavrin-settings"};

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void generatorIsReproducible()
    {
        QTemporaryDir out;
        QProcess generator;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the generator render its images without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        generator.setProcessEnvironment(env);
        generator.start(QStringLiteral(TAVRIN_ARTWORK_GENERATOR), {out.path()});
        QVERIFY(generator.waitForFinished(60000));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(generator.exitCode(), 0);
        for (const QString &name : kNames) {
            for (const char *suffix : {".png", ".ico"}) {
                const QString file = name + QLatin1String(suffix);
                const QByteArray fresh = fileBytes(out.filePath(file));
                QVERIFY2(!fresh.isEmpty(), qPrintable(file));
                QVERIFY2(fresh == fileBytes(QStringLiteral(TAVRIN_ARTWORK_DIR "/") + file), qPrintable(file));
            }
        }
    }

    void icoFiles_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : kNames)
            QTest::newRow(qPrintable(name)) << name;
    }
    void icoFiles()
    {
        QFETCH(QString, name);
        const QByteArray png = fileBytes(QStringLiteral(TAVRIN_ARTWORK_DIR "/%1.png").arg(name));
        QCOMPARE(QImage::fromData(png).size(), QSize(256, 256));
        const QByteArray ico = fileBytes(QStringLiteral(TAVRIN_ARTWORK_DIR "/%1.ico").arg(name));
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(ico.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(ico.constData() + at); };
        // Six header bytes plus seven 16-byte directory entries must fit, so every directory read
        // below stays inside the data.
        QVERIFY(ico.size() > 6 + 7 * 16);
        // ICO header: a reserved zero, type 1 for an icon, then the image count of seven.
        QCOMPARE(u16(0), 0);
        QCOMPARE(u16(2), 1);
        QCOMPARE(u16(4), 7);
        const int sizes[] = {16, 24, 32, 48, 64, 128, 256};
        for (int i = 0; i < 7; ++i) {
            const int entry = 6 + 16 * i;
            const int size = sizes[i];
            // Width and height are one byte each, so the 256-pixel image is stored as 0 in both.
            QCOMPARE(quint8(ico.at(entry)), quint8(size == 256 ? 0 : size));
            QCOMPARE(quint8(ico.at(entry + 1)), quint8(size == 256 ? 0 : size));
            QCOMPARE(u16(entry + 4), 1);
            QCOMPARE(u16(entry + 6), 32);
            const quint32 bytes = u32(entry + 8);
            const quint32 offset = u32(entry + 12);
            QVERIFY(offset + bytes <= quint32(ico.size()));
            const QByteArray image = ico.mid(int(offset), int(bytes));
            if (size == 256) {
                // The largest image is stored as PNG data and must equal the standalone PNG
                // exactly.
                QCOMPARE(image, png);
                continue;
            }
            // 32-bit bitmap: header, BGRA rows, 1-bit mask rows padded to 4 bytes.
            QCOMPARE(qFromLittleEndian<quint32>(image.constData()), 40u);
            QCOMPARE(qFromLittleEndian<qint32>(image.constData() + 4), size);
            // The bitmap height counts twice the size: the colour rows and the mask rows together.
            QCOMPARE(qFromLittleEndian<qint32>(image.constData() + 8), 2 * size);
            QCOMPARE(qFromLittleEndian<quint16>(image.constData() + 14), quint16(32));
            // For size 16: 40 + 16*16*4 + ((16+31)/32)*4*16 = 40 + 1024 + 64 = 1128 bytes. For 48,
            // each mask row takes two 4-byte words.
            QCOMPARE(int(bytes), 40 + size * size * 4 + ((size + 31) / 32) * 4 * size);
            // Bottom-left pixel is the first stored; the corner is transparent, the middle opaque.
            QCOMPARE(quint8(image.at(40 + 3)), quint8(0));
            // The offset of row size/2, column size/2 after the 40-byte header. Adding 3 reaches
            // the alpha byte of that BGRA pixel.
            const int middle = 40 + ((size / 2) * size + size / 2) * 4;
            QCOMPARE(quint8(image.at(middle + 3)), quint8(255));
        }
    }
};

QTEST_GUILESS_MAIN(TestArtwork)
#include "tst_artwork.moc"
