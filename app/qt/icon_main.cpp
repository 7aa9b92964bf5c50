// fenwold-icon FILE SIZE: writes the program's icon (ProgramIcon), SIZE
// pixels square, as a PNG to FILE, for the desktop entry the installation
// carries. A build tool: it runs offscreen and is not installed.
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>
#include <string>

#include "app/qt/artwork.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fenwold-icon FILE SIZE\n");
    return 2;
  }
  QGuiApplication application(argc, argv);
  const int size = std::stoi(argv[2]);
  const QPixmap icon = fenwold::app::ProgramIcon().pixmap(size, size);
  if (icon.width() != size || !icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "fenwold-icon: cannot write a %d-pixel icon to %s\n", size, argv[1]);
    return 1;
  }
  return 0;
}
