#pragma once
// Logos as a company uploads them: a small PNG, and one whose header declares a picture far too
// large to decode.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>

namespace merivane::testing {

// A blue PNG of `size`.
inline QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(20, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The CRC-32 of PNG chunks (ISO 3309), so a rewritten header is still a well-formed chunk.
inline quint32 pngCrc(const char* bytes, int length)
{
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < length; ++i) {
        crc ^= quint8(bytes[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header declares a picture of `side` × `side` pixels over a few bytes of body.
inline QByteArray hugePngHeader(quint32 side)
{
    QByteArray bytes = pngOf(QSize(2, 2));
    // The IHDR chunk's width and height follow the 8-byte signature, its length and its type.
    qToBigEndian(side, bytes.data() + 16);
    qToBigEndian(side, bytes.data() + 20);
    qToBigEndian(pngCrc(bytes.constData() + 12, 17), bytes.data() + 29);
    return bytes;
}

} // namespace merivane::testing
