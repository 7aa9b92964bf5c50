#include "app/qt/profile_export.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QSpinBox>
#include <QSvgGenerator>
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/qt/picture_layout.h"
#include "app/qt/profile_view.h"
#include "app/shared/program.h"
#include "datafile/file_target.h"
#include "datafile/print_line.h"
#include "datafile/profile_csv.h"
#include "sim/failure.h"
#include "sim/utf8_path.h"

namespace fenwold::app {

namespace {

// What an export makes: the file dialog's filter and suffix, and what the
// message of a failed write calls it.
struct Kind {
  const char* filter;
  const char* suffix;
  const char* what;
};
constexpr Kind kPngKind{"PNG image (*.png)", "png", "The picture"};
constexpr Kind kSvgKind{"SVG image (*.svg)", "svg", "The picture"};
constexpr Kind kCsvKind{"CSV file (*.csv)", "csv", "The CSV file"};

const Kind& KindOf(PictureFormat format) {
  return format == PictureFormat::kPng ? kPngKind : kSvgKind;
}

// Asks for the file to write in a save dialog; empty when cancelled.
QString AskExportFile(QWidget& owner, const QString& title, const QString& path, const Kind& kind,
                      const QString& name) {
  QFileDialog dialog(&owner, title, QFileInfo(path).absolutePath(), kind.filter);
  dialog.setObjectName("dlgExport");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(kind.suffix);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.selectFile(QFileInfo(path).completeBaseName() + name + "." + kind.suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

// Says in a message box that `kind` was not saved, and why.
void ShowNotSaved(QWidget& owner, const Kind& kind, const Failure& failure) {
  QString reason = QString::fromStdString(failure.what());
  if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
  QMessageBox box(QMessageBox::Warning, kProgramTitle,
                  QString("%1 was not saved.\n%2").arg(kind.what, reason), QMessageBox::Ok, &owner);
  box.setObjectName("dlgExportFailed");
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// "-liquid-and-vapour-flows" for "Liquid and vapour flows".
QString NamePart(const QString& title) { return "-" + title.toLower().replace(' ', '-'); }

void ExportPicture(ProfileView& view, const QString& path, QWidget& widget, PictureFormat format,
                   const QString& title) {
  const std::optional<QSize> size =
      AskPictureSize(&view, widget.size(), MinimumPictureSize(widget));
  if (!size) return;
  const Kind& kind = KindOf(format);
  const QString file =
      AskExportFile(view, QString("Export %1 as %2").arg(title, QString(kind.suffix).toUpper()),
                    path, kind, NamePart(title));
  if (file.isEmpty()) return;
  try {
    WriteExport(file, Picture(widget, *size, format, view.windowTitle() + ": " + title), path);
  } catch (const Failure& failure) {
    ShowNotSaved(view, kind, failure);
  }
}

QChartView* ChartView(ProfileView& view, ProfileView::Plot plot) {
  const QChart* chart = view.chart(plot);
  if (chart == nullptr || chart->scene() == nullptr) return nullptr;
  return qobject_cast<QChartView*>(chart->scene()->views().value(0));
}

}  // namespace

QSize MinimumPictureSize(QWidget& widget) { return PictureLayout(widget).minimum(); }

QByteArray Picture(QWidget& widget, QSize asked, PictureFormat format, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  PictureLayout layout(widget);
  const QSize size = asked.expandedTo(layout.minimum());
  layout.LayOut(size);
  if (format == PictureFormat::kPng) {
    QImage image(size, QImage::Format_RGB32);  // opaque: no alpha channel in the file
    if (image.isNull())
      throw Failure(QString("there is not enough memory for a picture of %1 x %2 pixels")
                        .arg(size.width())
                        .arg(size.height())
                        .toStdString());
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      widget.render(&painter);
    }
    if (!image.save(&buffer, "PNG")) throw Failure("the PNG image could not be made");
  } else {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(96);
    svg.setTitle(title);
    svg.setDescription(QString("Drawn by %1").arg(kProgramTitle));
    QPainter painter;
    if (!painter.begin(&svg)) throw Failure("the SVG image could not be made");
    widget.render(&painter);
    painter.end();
  }
  return bytes;
}

void WriteExport(const QString& path, const QByteArray& bytes, const QString& shown) {
  std::error_code error;
  if (std::filesystem::equivalent(PathFromUtf8(path.toStdString()),
                                  PathFromUtf8(shown.toStdString()), error))
    throw Failure("cannot write " + path.toStdString() +
                  ": it is the column data file shown in the view; choose another name");
  FilePrintTarget target(path.toStdString(), shown.toStdString());
  PrintLine(target,
            {TextItem(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                      Separator::kJoin)});
  target.Close();
}

std::optional<QSize> AskPictureSize(QWidget* owner, QSize size, QSize minimum) {
  QDialog dialog(owner);
  dialog.setObjectName("dlgPictureSize");
  dialog.setWindowTitle("Picture Size");
  auto* form = new QFormLayout(&dialog);
  QSpinBox* sides[2];
  const char* names[2] = {"width", "height"};
  const char* labels[2] = {"&Width:", "&Height:"};
  const int values[2] = {size.width(), size.height()};
  const int least[2] = {minimum.width(), minimum.height()};
  for (int i = 0; i < 2; ++i) {
    sides[i] = new QSpinBox(&dialog);
    sides[i]->setObjectName(names[i]);
    sides[i]->setRange(std::clamp(least[i], kMinPictureSide, kMaxPictureSide), kMaxPictureSide);
    sides[i]->setSuffix(" pixels");
    sides[i]->setValue(values[i]);
    form->addRow(labels[i], sides[i]);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return QSize(sides[0]->value(), sides[1]->value());
}

QMenuBar* MakeExportMenuBar(ProfileView& view, const QString& path, const ColumnRecord& column,
                            QWidget& whole) {
  auto* bar = new QMenuBar;
  QMenu* menu = bar->addMenu("&Export");
  menu->setObjectName("mnuExport");

  QAction* csv = menu->addAction("Profiles as &CSV...");
  csv->setObjectName("mnuExportCsv");
  QObject::connect(csv, &QAction::triggered, &view, [&view, path, &column] {
    const QString file = AskExportFile(view, "Export Profiles as CSV", path, kCsvKind, QString());
    if (file.isEmpty()) return;
    const std::string text = ProfilesCsv(column);
    try {
      WriteExport(file, QByteArray(text.data(), static_cast<qsizetype>(text.size())), path);
    } catch (const Failure& failure) {
      ShowNotSaved(view, kCsvKind, failure);
    }
  });
  menu->addSeparator();

  const struct {
    PictureFormat format;
    const char* view_item;
    const char* view_name;
    const char* charts_menu;
    const char* chart_name;
  } formats[] = {
      {PictureFormat::kPng, "&View as PNG...", "mnuExportViewPng", "Chart as &PNG",
       "mnuExportChartPng"},
      {PictureFormat::kSvg, "View as &SVG...", "mnuExportViewSvg", "Chart as S&VG",
       "mnuExportChartSvg"},
  };
  for (const auto& f : formats) {
    QAction* item = menu->addAction(f.view_item);
    item->setObjectName(f.view_name);
    QObject::connect(item, &QAction::triggered, &view, [&view, path, &whole, format = f.format] {
      ExportPicture(view, path, whole, format, "Profiles");
    });
  }
  for (const auto& f : formats) {
    QMenu* charts = menu->addMenu(f.charts_menu);
    for (int p = 0; p < ProfileView::kNumPlots; ++p) {
      const auto plot = static_cast<ProfileView::Plot>(p);
      QAction* item = charts->addAction(view.chart(plot)->title() + "...");
      item->setObjectName(QString("%1%2").arg(f.chart_name).arg(p));
      QObject::connect(item, &QAction::triggered, &view, [&view, path, plot, format = f.format] {
        if (QChartView* chart = ChartView(view, plot))
          ExportPicture(view, path, *chart, format, view.chart(plot)->title());
      });
    }
  }
  return bar;
}

}  // namespace fenwold::app
