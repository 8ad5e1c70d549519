// Built once per edition, linked with that edition's own resource collection.
#include "brand.h"

#include <QIcon>
#include <QImage>
#include <QtTest>

using namespace Tavrin;

class TestEditionIcons : public QObject
{
    Q_OBJECT

private slots:
    // Adds one row per kind, 0 to 3, named by that brand's key; only the kind equal to
    // TAVRIN_EDITION_KIND expects its icon, since only this edition's resources are linked in.
    void holdsExactlyItsOwnIcon_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("present");
        for (int kind : {0, 1, 2, 3}) {
            const Brand brand = brandFor(static_cast<AppKind>(kind));
            QTest::newRow(qPrintable(brand.key)) << kind << (kind == TAVRIN_EDITION_KIND);
        }
    }
    // The icon file and the QIcon from brandIcon must agree with the row: present for this
    // edition, missing and null for every other.
    void holdsExactlyItsOwnIcon()
    {
        QFETCH(int, kind);
        QFETCH(bool, present);
        const Brand brand = brandFor(static_cast<AppKind>(kind));
        QCOMPARE(QFile::exists(brand.iconPath), present);
        QCOMPARE(brandIcon(brand).isNull(), !present);
    }

    void resourceTreeHoldsOneFile()
    {
        // Lists the top-level resource entries, so that after removing the Qt entries and "i18n"
        // only "icons" may remain.
        QStringList top = QDir(QStringLiteral(":/")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Qt's own resources live beside ours.
        top.removeAll(QStringLiteral("qt-project.org"));
        top.removeAll(QStringLiteral("qpdf"));
        // Every program carries the suite's English plural forms.
        QVERIFY(QFileInfo::exists(QStringLiteral(":/i18n/tavrin_en.qm")));
        top.removeAll(QStringLiteral("i18n"));
        QCOMPARE(top, QStringList{QStringLiteral("icons")});
        // The icons folder must hold this edition's icon file name and nothing more.
        QCOMPARE(QDir(QStringLiteral(":/icons")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(brandFor(TAVRIN_EDITION_KIND).iconPath).fileName()});
    }

    // The icon must be 256 by 256 with an alpha channel, transparent in all four corners, the
    // brand's primary colour at the centre, and more than 1000 fully opaque white pixels.
    void iconArt()
    {
        const Brand brand = brandFor(TAVRIN_EDITION_KIND);
        const QImage image(brand.iconPath);
        QCOMPARE(image.size(), QSize(256, 256));
        QVERIFY(image.hasAlphaChannel());
        for (const QPoint corner : {QPoint(0, 0), QPoint(255, 0), QPoint(0, 255), QPoint(255, 255)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        QCOMPARE(QColor(image.pixel(128, 128)), brand.primary);
        // The white glyph is there too, not only the plain square.
        int white = 0;
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x)
                white += image.pixel(x, y) == qRgba(255, 255, 255, 255);
        }
        // On failure, the message gives the white pixel count.
        QVERIFY2(white > 1000, qPrintable(QString::number(white)));
    }
};

QTEST_MAIN(TestEditionIcons)
#include "tst_edition_icons.moc"
