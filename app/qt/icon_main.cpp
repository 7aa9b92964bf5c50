// fenwold-icon FILE SIZE...: writes the program's icon (the emblem of
// ProgramIcon), SIZE pixels square, to FILE: a PNG of the one SIZE, or, where
// FILE ends in ".ico", a Windows icon file holding every SIZE (the Windows
// program's icon resource). A build tool: it runs offscreen and is not installed.
//
// The icon file holds each size of at most 128 pixels as a 32-bit bitmap
// with an empty mask (the alpha channel says what is drawn), and larger ones
// as PNG, as Windows' own icons do. The same sizes give the same bytes, so
// the icon file kept in the repository can be checked against this tool.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/qt/artwork.h"

namespace {

// The emblem drawn at `size` pixels, as ProgramIcon draws each of its sizes
// (a QIcon gives no pixmap larger than its largest, 64 pixels).
QImage IconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  fenwold::app::PaintColumn(painter, QRectF(0, 0, size, size), false);
  painter.end();
  return image;
}

void Append16(QByteArray& bytes, quint16 value) {
  const quint16 little = qToLittleEndian(value);
  bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}
void Append32(QByteArray& bytes, quint32 value) {
  const quint32 little = qToLittleEndian(value);
  bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// One image of the icon file: a bitmap header, the pixels bottom row first
// (blue, green, red, alpha), then the AND mask, all zero, rows padded to
// 4 bytes.
QByteArray BitmapEntry(const QImage& image) {
  const int size = image.width();
  const int mask_row = ((size + 31) / 32) * 4;
  QByteArray bytes;
  Append32(bytes, 40);        // header size
  Append32(bytes, size);      // width
  Append32(bytes, 2 * size);  // height: the pixels and the mask
  Append16(bytes, 1);         // planes
  Append16(bytes, 32);        // bits per pixel
  Append32(bytes, 0);         // no compression
  Append32(bytes, size * size * 4 + size * mask_row);
  for (int i = 0; i < 4; ++i) Append32(bytes, 0);
  for (int y = size - 1; y >= 0; --y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < size; ++x) Append32(bytes, row[x]);  // 0xAARRGGBB: B, G, R, A
  }
  bytes.append(QByteArray(size * mask_row, '\0'));
  return bytes;
}

QByteArray PngEntry(const QImage& image) {
  QByteArray bytes;
  QBuffer sink(&bytes);
  sink.open(QIODevice::WriteOnly);
  image.save(&sink, "PNG");
  return bytes;
}

// The icon file: its header, one directory entry per image (width and
// height 0 stand for 256), then the images in the directory's order.
QByteArray IconFile(const std::vector<int>& sizes) {
  std::vector<QByteArray> images;
  for (const int size : sizes) {
    const QImage image = IconImage(size);
    images.push_back(size <= 128 ? BitmapEntry(image) : PngEntry(image));
  }
  QByteArray bytes;
  Append16(bytes, 0);  // reserved
  Append16(bytes, 1);  // an icon, not a cursor
  Append16(bytes, static_cast<quint16>(sizes.size()));
  quint32 offset = 6 + 16 * static_cast<quint32>(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const char side = static_cast<char>(sizes[i] >= 256 ? 0 : sizes[i]);
    bytes.append(side).append(side).append('\0').append('\0');  // no palette
    Append16(bytes, 1);                                         // planes
    Append16(bytes, 32);                                        // bits per pixel
    Append32(bytes, static_cast<quint32>(images[i].size()));
    Append32(bytes, offset);
    offset += static_cast<quint32>(images[i].size());
  }
  for (const QByteArray& image : images) bytes.append(image);
  return bytes;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fenwold-icon FILE SIZE...\n");
    return 2;
  }
  QGuiApplication application(argc, argv);
  const std::string file = argv[1];
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 1 || size > 256) {
      std::fprintf(stderr, "fenwold-icon: %s is no size of 1 to 256 pixels\n", argv[i]);
      return 2;
    }
    sizes.push_back(size);
  }
  const bool icon_file = EndsWith(file, ".ico");
  if (!icon_file && sizes.size() != 1) {
    std::fprintf(stderr, "fenwold-icon: a PNG holds one size\n");
    return 2;
  }
  const QByteArray bytes = icon_file ? IconFile(sizes) : PngEntry(IconImage(sizes.front()));
  QFile sink(QString::fromLocal8Bit(file.c_str()));
  if (bytes.isEmpty() || !sink.open(QIODevice::WriteOnly) || sink.write(bytes) != bytes.size() ||
      !sink.flush()) {
    std::fprintf(stderr, "fenwold-icon: cannot write the icon to %s\n", file.c_str());
    return 1;
  }
  return 0;
}
