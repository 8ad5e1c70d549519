#include "home_header.h"

#include "look_palette.h"
#include "section_title.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QResource>
#include <QtEndian>
#include <QVBoxLayout>
#include <QWidget>

namespace tavrin {

namespace {

// A picture written by the logo generator as bare pixels (see launcher/logo), or a null image.
QImage rawLogo(const QString &path)
{
    const QResource resource(path);
    const qint64 size = resource.size();
    const uchar *data = resource.data();
    if (!data || size < 8 || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const quint32 width = qFromBigEndian<quint32>(data);
    const quint32 height = qFromBigEndian<quint32>(data + 4);
    if (width == 0 || height == 0 || width > 4096 || height > 4096 || size != 8 + qint64(width) * height * 4)
        return {};
    // The resource stays in place for the life of the program; the pixmap takes its own copy.
    return QImage(data + 8, int(width), int(height), int(width) * 4, QImage::Format_RGBA8888);
}

} // namespace

void buildHomeHeader(QVBoxLayout *root)
{
    // Header: logo on the left, the suite's name and tagline on the right.
    auto *header = new QWidget;
    header->setFixedHeight(110);
    header->setAutoFillBackground(true);
    header->setObjectName(QStringLiteral("homeHeader"));
    root->addWidget(header);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(24, 10, 24, 10);
    headerRow->setSpacing(18);

    auto *logo = new QLabel;
    headerRow->addWidget(logo);
    // The logo at the header's height, made at build time; on a magnified screen the copy drawn
    // at twice the size.
    const qreal ratio = qGuiApp->devicePixelRatio();
    const bool magnified = ratio > 1.0;
    QImage logoImage;
    if (magnified) {
        // Read as PNG directly: letting the reader guess would load every plugin.
        QImageReader logoReader(QStringLiteral(":/logo-header-192.png"), "png");
        logoReader.setAutoDetectImageFormat(false);
        logoImage = logoReader.read();
        if (!qFuzzyCompare(ratio, 2.0) && !logoImage.isNull())
            logoImage = logoImage.scaledToHeight(qRound(96 * ratio), Qt::SmoothTransformation);
        logoImage.setDevicePixelRatio(ratio);
    } else {
        // The usual screen: the pixels as stored, with no picture decoder to load.
        logoImage = rawLogo(QStringLiteral(":/logo-header-96.rgba"));
    }
    if (!logoImage.isNull())
        logo->setPixmap(QPixmap::fromImage(logoImage));
    logo->setFixedHeight(96);
    //: Accessible name of the header's logo; %1 is the suite's name
    logo->setAccessibleName(
        QCoreApplication::translate("HomeScreen", "%1 logo").arg(QStringLiteral("TAVRIN Meridel")));
    headerRow->addStretch();

    auto *titleColumn = new QVBoxLayout;
    titleColumn->setSpacing(2);
    headerRow->addLayout(titleColumn);
    auto *suiteTitle = new QLabel(QCoreApplication::translate("HomeScreen", "Office Productivity Suite"));
    titleColumn->addWidget(suiteTitle);
    setFontSize(suiteTitle, 16, true);
    //: The header's tagline: the suite's verbs, two spaces either side of each dot
    auto *tagline = new QLabel(QCoreApplication::translate("HomeScreen",
                                                           "Create  \u2022  Edit  \u2022  Dictate  \u2022  Record  \u2022  "
                                                           "Fill & Sign  \u2022  Print  \u2022  Export"));
    titleColumn->addWidget(tagline);
    tagline->setObjectName(QStringLiteral("homeTagline"));
    //: The header's tagline as a screen reader reads it
    tagline->setAccessibleName(
        QCoreApplication::translate("HomeScreen", "Create, Edit, Dictate, Record, Fill & Sign, Print, Export"));
    setFontSize(tagline, 10, false);

    auto *goldRule = new QFrame;
    goldRule->setFixedHeight(2);
    goldRule->setObjectName(QStringLiteral("homeGoldRule"));
    root->addWidget(goldRule);
}

} // namespace tavrin
