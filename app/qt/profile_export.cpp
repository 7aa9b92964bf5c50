/*
 * Builds the profile view's Export menu and the files it writes. A picture item runs
 * ExportPicture, which asks for a size (AskPictureSize, bounded below by MinimumPictureSize) and
 * then a file name (AskExportFile). It turns the widget into bytes with Picture and hands them to
 * WriteExport. The CSV item skips the size step and writes ProfilesCsv of the column. Picture
 * draws a lone ProfileChart through its DrawOn, onto a white QImage saved as PNG or as one SVG
 * group; it draws the whole view by rendering the widget after PictureLayout lays it out, or by
 * placing each named chart's SVG group in a grid. A Failure thrown on the way is caught in the
 * action's handler and shown in a message box.
 */
#include "app/qt/profile_export.h"

#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QSpinBox>
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/qt/painter_canvas.h"
#include "app/qt/picture_layout.h"
#include "app/shared/program.h"
#include "chart/markup_text.h"
#include "chart/svg_canvas.h"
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
// Both picture kinds share one wording for a failed write; the CSV kind is used only by the CSV
// menu item.
constexpr Kind kPngKind{"PNG image (*.png)", "png", "The picture"};
constexpr Kind kSvgKind{"SVG image (*.svg)", "svg", "The picture"};
constexpr Kind kCsvKind{"CSV file (*.csv)", "csv", "The CSV file"};

// Any format other than kPng maps to the SVG kind.
const Kind& KindOf(PictureFormat format) {
  return format == PictureFormat::kPng ? kPngKind : kSvgKind;
}

// Asks for the file to write in a save dialog; empty when cancelled.
QString AskExportFile(QWidget& owner, const QString& title, const QString& path, const Kind& kind,
                      const QString& name) {
  // Starts in the folder of `path` and proposes its base name with `name` and the suffix appended:
  // column.dat with "-profiles" gives column-profiles.png.
  QFileDialog dialog(&owner, title, QFileInfo(path).absolutePath(), kind.filter);
  dialog.setObjectName("dlgExport");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(kind.suffix);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.selectFile(QFileInfo(path).completeBaseName() + name + "." + kind.suffix);
  // A cancelled dialog and an accepted one with no file both give the empty string, which callers
  // take as cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

// Says in a message box that `kind` was not saved, and why.
void ShowNotSaved(QWidget& owner, const Kind& kind, const Failure& failure) {
  // The Failure texts thrown here are lower-case phrases; only the first letter is raised for the
  // box, and an empty reason is left as it is.
  QString reason = QString::fromStdString(failure.what());
  if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
  QMessageBox box(QMessageBox::Warning, kProgramTitle,
                  QString("%1 was not saved.\n%2").arg(kind.what, reason), QMessageBox::Ok, &owner);
  box.setObjectName("dlgExportFailed");
  // Plain text, so a reason holding a path with < or & shows as written.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

// "-liquid-and-vapour-flows" for "Liquid and vapour flows".
QString NamePart(const QString& title) { return "-" + title.toLower().replace(' ', '-'); }

// The size is asked first, starting at the widget's present size, then the file; cancelling either
// writes nothing. `path` is also the file WriteExport refuses to replace.
void ExportPicture(QWidget& view, const QString& path, QWidget& widget, PictureFormat format,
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
    // The title passed on is the view's window title, a colon and the chart's title; only the SVG
    // document uses it.
    WriteExport(file, Picture(widget, *size, format, view.windowTitle() + ": " + title), path);
  } catch (const Failure& failure) {
    ShowNotSaved(view, kind, failure);
  }
}

// A picture's key names the marks and every curve shown.
constexpr chart::KeyParts kWholeKey{true, true};

// Texts grow with a picture larger than this, so that they read as they do
// on a chart of about this size on the screen.
constexpr double kUsualWidth = 640, kUsualHeight = 480;

double TextSizeFor(const ProfileChart& chart, QSizeF size) {
  // Uses the tighter of the two ratios and never shrinks: at 1280 x 720 the ratios are 2 and 1.5,
  // so texts are 1.5 times their screen size; at 320 x 240 they stay as on the screen.
  const double grown = std::min(size.width() / kUsualWidth, size.height() / kUsualHeight);
  return chart.textSize() * std::max(1.0, grown);
}

// The charts of the whole view, in the order of chart::Plot.
std::vector<const ProfileChart*> ChartsIn(const QWidget& widget) {
  std::vector<const ProfileChart*> charts;
  // Charts are found by object name chart0 onwards; a plot with no such child is skipped, so the
  // list can be shorter than kNumPlots and later charts move up a cell.
  for (int p = 0; p < chart::kNumPlots; ++p)
    if (const auto* found = widget.findChild<const ProfileChart*>(QString("chart%1").arg(p)))
      charts.push_back(found);
  return charts;
}

// Where each chart of the whole view goes in a picture of `size`: three
// above, two below, as the view places them.
std::vector<QRectF> Cells(QSizeF size, std::size_t charts) {
  std::vector<QRectF> cells;
  const double half = size.height() / 2;
  for (std::size_t i = 0; i < charts; ++i) {
    // Indices 0 to 2 fill the top half in thirds; later ones fill the bottom half in halves from x
    // 0. For 800 x 600: top cells 266.7 x 300 at x 0, 266.7 and 533.3; bottom cells 400 x 300 at x
    // 0 and 400, y 300.
    const bool top = i < 3;
    const double width = size.width() / (top ? 3 : 2);
    cells.emplace_back(width * static_cast<double>(top ? i : i - 3), top ? 0 : half, width, half);
  }
  return cells;
}

// A chart as an SVG group at its place in a picture.
std::string ChartSvg(const ProfileChart& chart, const QRectF& cell, int number) {
  chart::SvgCanvas canvas(cell.width(), cell.height(), "chart" + std::to_string(number) + "-");
  // Texts are measured by chart::ApproximateTextWidth here, not by a Qt font as in the PNG path.
  chart.DrawOn(canvas, cell.size(), TextSizeFor(chart, cell.size()), chart::ApproximateTextWidth,
               kWholeKey);
  // The canvas' element as a group moved to the cell: every SVG reader draws
  // groups, not all of them nested <svg> elements.
  std::string svg = canvas.Finish();
  const std::size_t open_end = svg.find('>');
  const std::string frame = "<rect width=\"100%\" height=\"100%\"";
  const std::size_t background = svg.find(frame);
  const std::size_t close = svg.rfind("</svg>");
  // All three landmarks are needed: the end of the opening tag, the full-size background rect and
  // the closing </svg>. Without one, the export fails rather than writing a half-rewritten
  // document.
  if (open_end == std::string::npos || background == std::string::npos ||
      close == std::string::npos)
    throw Failure("the SVG image could not be made");
  // The edits run from the end of the string backwards (closing tag, then background, then opening
  // tag), so each offset found earlier is still valid when it is used.
  svg.replace(close, 6, "</g>");
  // Once the element is a group, 100% would be taken relative to the whole document, so the
  // background gets the cell's own width and height.
  svg.replace(background, frame.size(),
              QString("<rect width=\"%1\" height=\"%2\"")
                  .arg(cell.width())
                  .arg(cell.height())
                  .toStdString());
  // Everything up to the first '>' is swapped for a group moved to the cell's corner, carrying the
  // font family for its texts.
  svg.replace(0, open_end + 1,
              QString("<g transform=\"translate(%1 %2)\" font-family=\"sans-serif\">")
                  .arg(cell.x())
                  .arg(cell.y())
                  .toStdString());
  return svg;
}

// An SVG document of `size` pixels (96 an inch) holding `charts` at `cells`.
QByteArray SvgDocument(QSize size, const QString& title,
                       const std::vector<const ProfileChart*>& charts,
                       const std::vector<QRectF>& cells) {
  // Pixels to millimetres at 96 an inch, three decimals: 800 pixels is 211.667 mm.
  const auto mm = [](int pixels) { return QString::number(pixels * 25.4 / 96, 'f', 3); };
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // Width and height give the printed size, while the viewBox keeps the drawing in pixels, so the
  // cells' pixel offsets apply unchanged.
  svg += QString(
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1mm\" height=\"%2mm\" "
             "viewBox=\"0 0 %3 %4\">\n")
             .arg(mm(size.width()), mm(size.height()))
             .arg(size.width())
             .arg(size.height())
             .toStdString();
  // Escaped, as a window title or chart title may hold & or <.
  svg += "<title>" + chart::MarkupEscaped(title.toStdString()) + "</title>\n";
  svg += "<desc>Drawn by " + chart::MarkupEscaped(kProgramTitle) + "</desc>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  // Charts and cells are paired by index, so `cells` must be at least as long as `charts`.
  for (std::size_t i = 0; i < charts.size(); ++i)
    svg += ChartSvg(*charts[i], cells[i], static_cast<int>(i));
  svg += "</svg>\n";
  return QByteArray(svg.data(), static_cast<qsizetype>(svg.size()));
}

QImage BlankImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);  // opaque: no alpha channel in the file
  // A null QImage is Qt's sign that the pixels could not be allocated, as may happen near 8000 x
  // 8000; it becomes a Failure shown to the user.
  if (image.isNull())
    throw Failure(QString("there is not enough memory for a picture of %1 x %2 pixels")
                      .arg(size.width())
                      .arg(size.height())
                      .toStdString());
  image.fill(Qt::white);
  return image;
}

QByteArray PngOf(const QImage& image) {
  QByteArray bytes;
  // Encodes into memory, so a failed encode throws before WriteExport is reached and no file is
  // touched.
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw Failure("the PNG image could not be made");
  return bytes;
}

}  // namespace

QSize MinimumPictureSize(QWidget& widget) { return PictureLayout(widget).minimum(); }

QByteArray Picture(QWidget& widget, QSize asked, PictureFormat format, const QString& title) {
  // A lone chart is drawn from its model; any other widget is taken as the whole view.
  if (const auto* chart = qobject_cast<const ProfileChart*>(&widget)) {
    // The floor here is the chart's minimumSize: asked 50 x 900 against a minimum of 300 x 200
    // draws 300 x 900.
    const QSize size = asked.expandedTo(chart->minimumSize());
    if (format == PictureFormat::kSvg)
      return SvgDocument(size, title, {chart}, {QRectF(QPoint(), size)});
    QImage image = BlankImage(size);
    {
      QPainter painter(&image);
      // Texts are drawn and measured (MeasureIn) with the same chart font, so the layout's widths
      // match what is painted.
      painter.setFont(chart->font());
      PainterCanvas canvas(painter);
      chart->DrawOn(canvas, size, TextSizeFor(*chart, size), MeasureIn(chart->font()), kWholeKey);
    }
    return PngOf(image);
  }
  PictureLayout layout(widget);
  // The layout is made before the size is chosen, as its minimum bounds the picture.
  const QSize size = asked.expandedTo(layout.minimum());
  if (format == PictureFormat::kSvg) {
    // The SVG path reads the charts through ChartsIn and never lays the widget out; only the PNG
    // path calls LayOut.
    const std::vector<const ProfileChart*> charts = ChartsIn(widget);
    return SvgDocument(size, title, charts, Cells(size, charts.size()));
  }
  // The widget is laid out at the picture size before render paints it into the image of that
  // size.
  layout.LayOut(size);
  QImage image = BlankImage(size);
  {
    QPainter painter(&image);
    widget.render(&painter);
  }
  return PngOf(image);
}

void WriteExport(const QString& path, const QByteArray& bytes, const QString& shown) {
  std::error_code error;
  // equivalent compares the files themselves, so another spelling, a relative path or a link to
  // the data file is caught. With the error_code form, a path that does not exist yet, the usual
  // new export, gives false instead of throwing.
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
  // The form, spin boxes and buttons end up as children of the dialog, so they go with it when the
  // function returns.
  auto* form = new QFormLayout(&dialog);
  QSpinBox* sides[2];
  const char* names[2] = {"width", "height"};
  const char* labels[2] = {"&Width:", "&Height:"};
  const int values[2] = {size.width(), size.height()};
  const int least[2] = {minimum.width(), minimum.height()};
  for (int i = 0; i < 2; ++i) {
    sides[i] = new QSpinBox(&dialog);
    sides[i]->setObjectName(names[i]);
    // The range is set before the value, so setValue clamps a start below the minimum up to it.
    // The floor is the minimum clamped into 100..8000: a minimum width of 40 gives 100 to 8000.
    sides[i]->setRange(std::clamp(least[i], kMinPictureSide, kMaxPictureSide), kMaxPictureSide);
    sides[i]->setSuffix(" pixels");
    sides[i]->setValue(values[i]);
    form->addRow(labels[i], sides[i]);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  // Only OK gives a size; Cancel or closing the window gives nothing.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return QSize(sides[0]->value(), sides[1]->value());
}

QMenuBar* MakeExportMenuBar(QWidget& view, const QString& path, const ColumnRecord& column,
                            QWidget& whole, const std::vector<ProfileChart*>& charts) {
  // The bar has no parent here; the caller is to place it.
  auto* bar = new QMenuBar;
  QMenu* menu = bar->addMenu("&Export");
  menu->setObjectName("mnuExport");

  QAction* csv = menu->addAction("Profiles as &CSV...");
  csv->setObjectName("mnuExportCsv");
  // `view` and `column` are captured by reference, `path` by value. The CSV text is made only once
  // a file is chosen.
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

  // One row per picture format drives both its View item and its Chart submenu.
  const struct {
    PictureFormat format;
    const char* view_item;
    const char* view_name;
    const char* charts_menu;
    const char* chart_name;
  } formats[] = {
      {PictureFormat::kPng, "&View as PNG...", "mnuExportViewPng", "Chart as &PNG",
       "mnuExportChartPng"},
      {PictureFormat::kSvg, "View as &SVG...", "mnuExportViewSvg", "Chart as SV&G",
       "mnuExportChartSvg"},
  };
  // All View items come first and the submenus after them, so the menu reads CSV, separator, View
  // as PNG, View as SVG, Chart as PNG, Chart as SVG.
  for (const auto& f : formats) {
    QAction* item = menu->addAction(f.view_item);
    item->setObjectName(f.view_name);
    QObject::connect(item, &QAction::triggered, &view, [&view, path, &whole, format = f.format] {
      ExportPicture(view, path, whole, format, "Profiles");
    });
  }
  for (const auto& f : formats) {
    QMenu* submenu = menu->addMenu(f.charts_menu);
    for (std::size_t p = 0; p < charts.size(); ++p) {
      ProfileChart* chart = charts[p];
      // The title is captured by value, for the item text, the file name part and the picture's
      // title.
      const QString title = QString::fromStdString(chart->model().title);
      QAction* item = submenu->addAction(title + "...");
      // Ends with the chart's index in `charts`: mnuExportChartSvg2 for the third chart.
      item->setObjectName(QString("%1%2").arg(f.chart_name).arg(p));
      QObject::connect(item, &QAction::triggered, &view,
                       [&view, path, chart, title, format = f.format] {
                         ExportPicture(view, path, *chart, format, title);
                       });
    }
  }
  return bar;
}

}  // namespace fenwold::app
