// fenwold-icon FILE SIZE...: writes the program's icon (the emblem of
// ProgramIcon), SIZE pixels square, to FILE: a PNG of the one SIZE, or, where
// FILE ends in ".ico", a Windows icon file holding every SIZE (the Windows
// program's icon resource). A build tool: it runs offscreen and is not installed.
//
// fenwold-icon --check FILE.ico SIZE...: exits 0 when the icon file holds
// exactly those sizes, each drawn as this tool draws it now, to within
// kTolerance in each channel of each pixel (Qt's painter rounds the edges of
// a shape a level differently on processors with other vector instructions),
// and 1, saying which size differs, otherwise.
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

// How far a channel of a pixel may be from the one drawn now.
constexpr int kTolerance = 2;

quint32 Read32(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The images of an icon file as IconFile writes them, by their order in its
// directory; empty when the bytes are not such a file.
std::vector<QImage> IconImages(const QByteArray& bytes) {
  std::vector<QImage> images;
  if (bytes.size() < 6) return {};
  const int count = qFromLittleEndian<quint16>(bytes.constData() + 4);
  if (bytes.size() < 6 + 16 * count) return {};
  for (int i = 0; i < count; ++i) {
    const qsizetype entry = 6 + 16 * i;
    const quint32 length = Read32(bytes, entry + 8);
    const quint32 offset = Read32(bytes, entry + 12);
    if (offset > static_cast<quint32>(bytes.size()) || length > bytes.size() - offset) return {};
    const QByteArray data = bytes.mid(offset, length);
    if (data.startsWith("\x89PNG")) {
      images.push_back(QImage::fromData(data, "PNG").convertToFormat(QImage::Format_ARGB32));
      continue;
    }
    if (data.size() < 40) return {};
    const int size = static_cast<int>(Read32(data, 4));
    if (size < 1 || size > 256 || data.size() < 40 + qsizetype{size} * size * 4) return {};
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(size - 1 - y));
      for (int x = 0; x < size; ++x) row[x] = Read32(data, 40 + (qsizetype{y} * size + x) * 4);
    }
    images.push_back(image);
  }
  return images;
}

bool Close(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      for (const int shift : {0, 8, 16, 24})
        if (std::abs(static_cast<int>((p[x] >> shift) & 0xFF) -
                     static_cast<int>((q[x] >> shift) & 0xFF)) > kTolerance)
          return false;
  }
  return true;
}

// Whether `file` holds `sizes` as drawn now; says what differs when not.
bool IconFileIsCurrent(const std::string& file, const std::vector<int>& sizes) {
  QFile source(QString::fromLocal8Bit(file.c_str()));
  const std::vector<QImage> images =
      source.open(QIODevice::ReadOnly) ? IconImages(source.readAll()) : std::vector<QImage>{};
  if (images.size() != sizes.size()) {
    std::fprintf(stderr, "fenwold-icon: %s does not hold the %zu sizes asked for\n", file.c_str(),
                 sizes.size());
    return false;
  }
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (!Close(images[i], IconImage(sizes[i]))) {
      std::fprintf(stderr, "fenwold-icon: the %d-pixel image of %s is not what is drawn now\n",
                   sizes[i], file.c_str());
      return false;
    }
  }
  return true;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc > 1 && std::string(argv[1]) == "--check";
  const int first = check ? 2 : 1;
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: fenwold-icon [--check] FILE SIZE...\n");
    return 2;
  }
  QGuiApplication application(argc, argv);
  const std::string file = argv[first];
  std::vector<int> sizes;
  for (int i = first + 1; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 1 || size > 256) {
      std::fprintf(stderr, "fenwold-icon: %s is no size of 1 to 256 pixels\n", argv[i]);
      return 2;
    }
    sizes.push_back(size);
  }
  const bool icon_file = EndsWith(file, ".ico");
  if (check) {
    if (!icon_file) {
      std::fprintf(stderr, "fenwold-icon: --check reads icon files (.ico) only\n");
      return 2;
    }
    return IconFileIsCurrent(file, sizes) ? 0 : 1;
  }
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
