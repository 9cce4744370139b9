// Picture files made in memory for tests: encoded pictures, and headers that claim a size the
// file does not hold.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace norvane::vision::testing {

inline QByteArray Encoded(const QImage& image, const char* format = "PNG") {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// CRC-32 as PNG chunks carry it.
inline quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<quint8>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void PutBigEndian(QByteArray& bytes, int at, quint32 value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// A small white PNG whose header claims width x height pixels, with a correct header checksum.
inline QByteArray PngClaiming(quint32 width, quint32 height) {
  QImage small(8, 8, QImage::Format_RGB32);
  small.fill(Qt::white);
  QByteArray png = Encoded(small);
  PutBigEndian(png, 16, width);  // IHDR width, then height
  PutBigEndian(png, 20, height);
  PutBigEndian(png, 29, Crc32(png.mid(12, 17)));
  return png;
}

// A small white JPEG whose frame header claims width x height pixels.
inline QByteArray JpegClaiming(quint16 width, quint16 height) {
  QImage small(64, 64, QImage::Format_RGB32);
  small.fill(Qt::white);
  QByteArray jpeg = Encoded(small, "JPEG");
  const int frame = jpeg.indexOf("\xff\xc0");
  jpeg[frame + 5] = static_cast<char>(height >> 8);
  jpeg[frame + 6] = static_cast<char>(height);
  jpeg[frame + 7] = static_cast<char>(width >> 8);
  jpeg[frame + 8] = static_cast<char>(width);
  return jpeg;
}

}  // namespace norvane::vision::testing
