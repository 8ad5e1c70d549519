#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace tavrin::artwork {

// One image of an icon group: either a 32-bit bitmap (smaller sizes) or PNG data (256 pixels).
struct IcoImage
{
    QImage bitmap;
    QByteArray png;
    int size = 0;
};

// The bytes of a Windows .ico file holding `images` in the given order.
QByteArray icoFileBytes(const QList<IcoImage> &images);

} // namespace tavrin::artwork
