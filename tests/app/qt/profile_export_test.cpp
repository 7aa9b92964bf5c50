// The profile view's Export menu: pictures of a chart and of the whole view
// at the size asked for, the profiles as the checker's CSV, and files that
// are written whole or not at all, never over the file shown.
#include "app/qt/profile_export.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "app/qt/profile_chart.h"
#include "app/qt/profile_view.h"
#include "app_test_support.h"
#include "cli/check_tool.h"
#include "sim/failure.h"
#include "tests/test_paths.h"

namespace fenwold::app {
namespace {

using testing::Settle;
using testing::WhenShown;

using testing::kDebutanizer;

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every name in `folder`, hidden ones (a staging file) included.
QStringList Names(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

// What the checker writes with --csv for `path`.
std::string CheckerCsv(const QString& path) {
  const std::string file = path.toStdString();
  const char* argv[] = {"fenwold-check", "--csv", file.c_str()};
  std::ostringstream out, err;
  EXPECT_EQ(cli::RunCheckTool(3, argv, out, err), cli::kCheckOk) << err.str();
  return out.str();
}

// The width, height and view box an SVG document states on its root.
struct SvgSize {
  double width_mm = 0, height_mm = 0;
  QString view_box;
};
SvgSize ReadSvgSize(const QByteArray& bytes) {
  QXmlStreamReader xml(bytes);
  SvgSize size;
  while (!xml.atEnd() && !xml.hasError()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QString("svg")) continue;
    const QXmlStreamAttributes a = xml.attributes();
    EXPECT_TRUE(a.value("width").endsWith(QString("mm")))
        << a.value("width").toString().toStdString();
    EXPECT_TRUE(a.value("height").endsWith(QString("mm")));
    size.width_mm = a.value("width").chopped(2).toDouble();
    size.height_mm = a.value("height").chopped(2).toDouble();
    size.view_box = a.value("viewBox").toString();
    break;
  }
  while (!xml.atEnd() && !xml.hasError()) xml.readNext();  // the whole document parses
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return size;
}

// The last column and row of `image` with a pixel that is not white: where
// the drawing reaches.
QPoint Reach(const QImage& image) {
  QPoint reach(-1, -1);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) reach = {std::max(reach.x(), x), y};
  return reach;
}

// Whether each chart was last painted whole: its paint covers all of its
// drawing area, none of it cut off by the edge of the scroll area or of the
// picture, or left out.
class PaintedWhole : public QObject {
 public:
  explicit PaintedWhole(const QList<ProfileChart*>& charts) {
    for (ProfileChart* chart : charts) {
      whole_[chart] = false;
      chart->installEventFilter(this);
    }
  }
  bool everyOne() const {
    return std::all_of(whole_.begin(), whole_.end(), [](const auto& w) { return w.second; });
  }
  void Forget() {
    for (auto& w : whole_) w.second = false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const QWidget* area = static_cast<QWidget*>(watched);
      whole_[area] = (QRegion(area->rect()) - static_cast<QPaintEvent*>(event)->region()).isEmpty();
    }
    return false;
  }

 private:
  std::map<const QWidget*, bool> whole_;
};

class ProfileExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ClearSettings();
    ASSERT_TRUE(folder_.isValid());
    // The view of a copy, so that a test may try to write over it.
    shown_ = folder_.filePath("column.trn");
    ASSERT_TRUE(QFile::copy(kDebutanizer, shown_));
    view_ = ShowColumnFile(&owner_, shown_);
    ASSERT_NE(view_, nullptr);
    Settle(*view_);
    out_ = folder_.filePath("out");
    ASSERT_TRUE(QDir().mkdir(out_));
  }

  QWidget& Chart(ProfileView::Plot plot) {
    auto* chart = view_->findChild<ProfileChart*>(QString("chart%1").arg(plot));
    EXPECT_NE(chart, nullptr);
    return *chart;
  }
  QWidget& Whole() { return *view_->findChild<QSplitter*>(); }
  QList<ProfileChart*> Charts() { return view_->findChildren<ProfileChart*>(); }
  QScrollArea& Scroll() { return *view_->findChild<QScrollArea*>(); }

  // The view made small: the charts scroll both ways.
  void MakeSmall() {
    view_->resize(600, 400);
    Settle(*view_);
    ASSERT_GT(Scroll().horizontalScrollBar()->maximum(), 0);
    ASSERT_GT(Scroll().verticalScrollBar()->maximum(), 0);
  }

  // Answers the size dialog that the next menu item shows: `size`, or Cancel
  // when it is empty.
  void AnswerSize(QSize size) {
    WhenShown<QDialog>(view_, [size](QDialog& dialog) {
      EXPECT_EQ(dialog.objectName(), "dlgPictureSize");
      if (size.isEmpty()) return dialog.reject();
      dialog.findChild<QSpinBox*>("width")->setValue(size.width());
      dialog.findChild<QSpinBox*>("height")->setValue(size.height());
      dialog.accept();
    });
  }

  // Answers the save dialog that the next menu item shows with `path`, or
  // cancels it when `path` is empty; keeps its name filters.
  void AnswerFile(const QString& path) {
    WhenShown<QFileDialog>(view_, [this, path](QFileDialog& dialog) {
      EXPECT_EQ(dialog.objectName(), "dlgExport");
      EXPECT_EQ(dialog.directory().absolutePath(), QFileInfo(shown_).absolutePath());
      filters_ = dialog.nameFilters();
      if (path.isEmpty()) return dialog.reject();
      testing::TypeFileName(dialog, path);
      static_cast<QDialog&>(dialog).accept();  // QFileDialog's own accept is protected
    });
  }

  void Trigger(const char* item) {
    QAction* action = view_->findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
  }

  QTemporaryDir folder_;
  QString shown_, out_;
  QWidget owner_;
  ProfileView* view_ = nullptr;
  QStringList filters_;
};

// Each picture is the widget laid out at the size asked for, not a copy of
// the screen scaled: the drawing reaches the far edges. An SVG picture draws
// the same, its texts as text. Every chart in it is whole, the whole view's
// charts too where the view scrolls them (painted whole for a PNG picture),
// down to the smallest picture that holds them; a chart's picture names its
// marks and curves in its key. The widget is back at its own size afterwards.
TEST_F(ProfileExportTest, PicturesAtTheSizeAskedFor) {
  MakeSmall();
  const QSize whole_least = MinimumPictureSize(Whole());
  const struct {
    const char* name;
    QWidget* widget;
    std::vector<QSize> sizes;
    std::vector<const char*> texts;
  } widgets[] = {{"temperature chart",
                  &Chart(ProfileView::kTemperature),
                  {QSize(1600, 1000), QSize(400, 700)},
                  {">Temperature<", ">Feed<", ">Product draw<"}},
                 {"vapour fractions chart",
                  &Chart(ProfileView::kVapourFractions),
                  {QSize(1600, 1000), QSize(400, 700)},
                  {">Vapour mole fractions<", ">n-Hexane<", ">Pump-around draw<"}},
                 {"whole view",
                  &Whole(),
                  {QSize(1600, 1000), whole_least},
                  {">Temperature<", ">Pressure<", ">Liquid and vapour flows<",
                   ">Liquid mole fractions<", ">Vapour mole fractions<", ">Stage<", ">n-Hexane<"}}};
  for (const auto& w : widgets) {
    const QSize shown = w.widget->size();
    const bool chart = qobject_cast<ProfileChart*>(w.widget) != nullptr;
    PaintedWhole painted(Charts());
    for (const QSize size : w.sizes) {
      SCOPED_TRACE(::testing::Message()
                   << w.name << " at " << size.width() << " x " << size.height());
      const QImage png =
          QImage::fromData(Picture(*w.widget, size, PictureFormat::kPng, "t"), "PNG");
      ASSERT_EQ(png.size(), size);
      const QPoint reach = Reach(png);
      EXPECT_GT(reach.x(), size.width() - 40);
      EXPECT_GT(reach.y(), size.height() - 40);
      if (!chart) {
        EXPECT_TRUE(painted.everyOne());
      }
      EXPECT_EQ(w.widget->size(), shown);

      const QByteArray svg_bytes = Picture(*w.widget, size, PictureFormat::kSvg, "t");
      const SvgSize svg = ReadSvgSize(svg_bytes);
      EXPECT_EQ(svg.view_box, QString("0 0 %1 %2").arg(size.width()).arg(size.height()));
      for (const char* text : w.texts) EXPECT_TRUE(svg_bytes.contains(text)) << text;
      QSvgRenderer renderer(svg_bytes);
      ASSERT_TRUE(renderer.isValid());
      QImage drawn(size, QImage::Format_RGB32);
      drawn.fill(Qt::white);
      QPainter painter(&drawn);
      renderer.render(&painter);
      painter.end();
      const QPoint svg_reach = Reach(drawn);
      EXPECT_GT(svg_reach.x(), size.width() - 40);
      EXPECT_GT(svg_reach.y(), size.height() - 40);
      // 96 pixels an inch, to the three decimals written.
      EXPECT_NEAR(svg.width_mm, size.width() * 25.4 / 96, 1e-3);
      EXPECT_NEAR(svg.height_mm, size.height() * 25.4 / 96, 1e-3);
      EXPECT_EQ(w.widget->size(), shown);
      painted.Forget();
    }
  }
}

// The smallest whole-view picture holds the charts side by side at their
// own minimum size (the charts' room in the view, which scrolls, does not
// bound it). A picture asked smaller than that is drawn at it, each side that
// is short of it grown to it, every chart whole; a chart alone is smaller.
TEST_F(ProfileExportTest, BelowTheSizeTheChartsNeed) {
  MakeSmall();
  const QSize least = MinimumPictureSize(Whole());
  const QSize chart_least = Chart(ProfileView::kPressure).minimumSize();
  EXPECT_GE(least.width(), 3 * chart_least.width());
  EXPECT_GE(least.height(), 2 * chart_least.height());
  EXPECT_EQ(MinimumPictureSize(Chart(ProfileView::kPressure)), chart_least);

  PaintedWhole painted(Charts());
  const struct {
    QSize asked, drawn;
  } cases[] = {
      {QSize(400, 300), least},
      {QSize(400, least.height() + 100), QSize(least.width(), least.height() + 100)},
      {QSize(least.width() + 100, 300), QSize(least.width() + 100, least.height())},
  };
  for (const auto& c : cases) {
    for (const PictureFormat format : {PictureFormat::kPng, PictureFormat::kSvg}) {
      SCOPED_TRACE(::testing::Message() << "asked " << c.asked.width() << " x " << c.asked.height()
                                        << (format == PictureFormat::kSvg ? " as SVG" : ""));
      painted.Forget();
      const QByteArray bytes = Picture(Whole(), c.asked, format, "t");
      if (format == PictureFormat::kPng) {
        EXPECT_EQ(QImage::fromData(bytes, "PNG").size(), c.drawn);
        EXPECT_TRUE(painted.everyOne());
      } else {
        EXPECT_EQ(ReadSvgSize(bytes).view_box,
                  QString("0 0 %1 %2").arg(c.drawn.width()).arg(c.drawn.height()));
      }
    }
  }
}

// The charts' places, the splitter between the charts and the lists and the
// scroll position stay where the user left them, at once and after the
// window system has had its say, whatever the picture's size.
TEST_F(ProfileExportTest, TheViewIsLeftAsItWas) {
  MakeSmall();
  auto* splitter = view_->findChild<QSplitter*>();
  splitter->setSizes({400, 200});
  Settle(*view_);
  QScrollBar& across = *Scroll().horizontalScrollBar();
  QScrollBar& down = *Scroll().verticalScrollBar();
  across.setValue(across.maximum() / 2 + 1);
  down.setValue(down.maximum());
  Settle(*view_);
  const auto state = [&] {
    std::vector<QRect> places;
    for (ProfileChart* chart : Charts()) places.push_back(chart->geometry());
    return std::tuple(places, splitter->sizes(), across.value(), down.value(),
                      Scroll().viewport()->size());
  };
  const auto before = state();
  ASSERT_GT(std::get<2>(before), 0);
  ASSERT_GT(std::get<3>(before), 0);
  for (const QSize size : {QSize(2000, 500), QSize(300, 2000), QSize(100, 100)}) {
    for (const auto& [name, widget] :
         {std::pair("whole view", &Whole()),
          std::pair("pressure chart", &Chart(ProfileView::kPressure))}) {
      SCOPED_TRACE(::testing::Message()
                   << name << " at " << size.width() << " x " << size.height());
      (void)Picture(*widget, size, PictureFormat::kPng, "t");
      EXPECT_EQ(state(), before);
      Settle(*view_);
      EXPECT_EQ(state(), before);
    }
  }
}

TEST_F(ProfileExportTest, CsvIsTheCheckers) {
  AnswerFile(out_ + "/profiles");  // the suffix is added
  Trigger("mnuExportCsv");
  EXPECT_EQ(filters_, QStringList{"CSV file (*.csv)"});
  EXPECT_EQ(Names(out_), QStringList{"profiles.csv"});
  EXPECT_EQ(ReadAll(out_ + "/profiles.csv").toStdString(), CheckerCsv(kDebutanizer));
}

TEST_F(ProfileExportTest, PicturesFromTheMenu) {
  const struct {
    const char* item;
    QString filter;
    QSize size;
    bool svg;
  } cases[] = {
      {"mnuExportChartPng0", "PNG image (*.png)", QSize(500, 400), false},
      {"mnuExportChartSvg2", "SVG image (*.svg)", QSize(800, 300), true},
      {"mnuExportViewPng", "PNG image (*.png)", QSize(1280, 720), false},
      {"mnuExportViewSvg", "SVG image (*.svg)", QSize(1024, 768), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const QString file = out_ + "/" + c.item + (c.svg ? ".svg" : ".png");
    AnswerSize(c.size);
    AnswerFile(file);
    Trigger(c.item);
    EXPECT_EQ(filters_, QStringList{c.filter});
    const QByteArray bytes = ReadAll(file);
    if (c.svg) {
      EXPECT_EQ(ReadSvgSize(bytes).view_box,
                QString("0 0 %1 %2").arg(c.size.width()).arg(c.size.height()));
    } else {
      EXPECT_EQ(QImage::fromData(bytes, "PNG").size(), c.size);
    }
  }
  EXPECT_EQ(Names(out_).size(), std::size(cases));
}

// The menu names each chart by its title. The size dialog offers the size
// shown, or, where the view scrolls its charts, the smallest size that holds
// them whole; it takes no size below that.
TEST_F(ProfileExportTest, MenuItemsAndTheSizeShown) {
  for (int p = 0; p < ProfileView::kNumPlots; ++p) {
    const QString title =
        QString::fromStdString(
            view_->profileChart(static_cast<ProfileView::Plot>(p))->model().title) +
        "...";
    EXPECT_EQ(view_->findChild<QAction*>(QString("mnuExportChartPng%1").arg(p))->text(), title);
    EXPECT_EQ(view_->findChild<QAction*>(QString("mnuExportChartSvg%1").arg(p))->text(), title);
  }
  const auto ask = [this](const char* item) {
    struct Asked {
      QSize offered, least;
    } asked;
    WhenShown<QDialog>(view_, [&asked](QDialog& dialog) {
      auto* width = dialog.findChild<QSpinBox*>("width");
      auto* height = dialog.findChild<QSpinBox*>("height");
      asked.offered = QSize(width->value(), height->value());
      width->setValue(kMinPictureSide);
      height->setValue(kMinPictureSide);
      asked.least = QSize(width->value(), height->value());
      dialog.reject();
    });
    Trigger(item);
    return asked;
  };

  const QSize chart_least = Chart(ProfileView::kFlows).minimumSize();
  const auto large = ask("mnuExportChartPng2");
  EXPECT_EQ(large.offered, Chart(ProfileView::kFlows).size());
  EXPECT_EQ(large.least, chart_least);
  EXPECT_EQ(ask("mnuExportViewSvg").least, MinimumPictureSize(Whole()));

  MakeSmall();
  const QSize whole_least = MinimumPictureSize(Whole());
  ASSERT_LT(Whole().width(), whole_least.width());
  ASSERT_LT(Whole().height(), whole_least.height());
  const auto small = ask("mnuExportViewPng");
  EXPECT_EQ(small.offered, whole_least);
  EXPECT_EQ(small.least, whole_least);
  EXPECT_EQ(ask("mnuExportChartSvg2").offered, Chart(ProfileView::kFlows).size());
}

TEST_F(ProfileExportTest, CancelledWritesNothing) {
  AnswerSize(QSize());
  Trigger("mnuExportViewPng");
  AnswerSize(QSize(300, 300));
  AnswerFile(QString());
  Trigger("mnuExportChartSvg1");
  AnswerFile(QString());
  Trigger("mnuExportCsv");
  EXPECT_EQ(Names(out_), QStringList());
  EXPECT_EQ(Names(folder_.path()), (QStringList{"column.trn", "out"}));
}

// The file shown is never written over, by its own name or another.
TEST_F(ProfileExportTest, NeverOverTheFileShown) {
  const QByteArray before = ReadAll(shown_);
  namespace fs = std::filesystem;
  const std::string shown = shown_.toStdString();
  fs::create_symlink(shown, (folder_.path() + "/link.csv").toStdString());
  fs::create_hard_link(shown, (folder_.path() + "/hard.csv").toStdString());
  for (const char* name : {"column.trn", "link.csv", "hard.csv", "out/../column.trn"}) {
    SCOPED_TRACE(name);
    try {
      WriteExport(folder_.filePath(name), "x", shown_);
      ADD_FAILURE() << "written";
    } catch (const Failure& failure) {
      EXPECT_EQ(std::string(failure.what()),
                "cannot write " + folder_.filePath(name).toStdString() +
                    ": it is the column data file shown in the view; choose another name");
    }
    EXPECT_EQ(ReadAll(shown_), before);
  }
  EXPECT_EQ(Names(folder_.path()), (QStringList{"column.trn", "hard.csv", "link.csv", "out"}));

  // Chosen in the save dialog, after its question whether to replace it: a
  // message says why not.
  QString message;
  WhenShown<QMessageBox>(view_, [this, &message](QMessageBox& confirm) {
    WhenShown<QMessageBox>(view_, [&message](QMessageBox& box) {
      EXPECT_EQ(box.objectName(), "dlgExportFailed");
      message = box.text();
      box.accept();
    });
    confirm.button(QMessageBox::Yes)->click();
  });
  AnswerFile(shown_);
  Trigger("mnuExportCsv");
  EXPECT_EQ(message, "The CSV file was not saved.\nCannot write " + shown_ +
                         ": it is the column data file shown in the view; choose another name");
  EXPECT_EQ(ReadAll(shown_), before);
}

// A file is replaced as a whole; where none can be written the write throws
// and leaves nothing behind.
TEST_F(ProfileExportTest, ReplacesAFileOrThrows) {
  const QString earlier = out_ + "/earlier.csv";
  WriteExport(earlier, "earlier", shown_);
  ASSERT_EQ(ReadAll(earlier), "earlier");
  WriteExport(earlier, "later", shown_);
  EXPECT_EQ(ReadAll(earlier), "later");
  EXPECT_THROW(WriteExport(out_ + "/missing/x.csv", "x", shown_), Failure);
  EXPECT_THROW(WriteExport(out_, "x", shown_), Failure);  // a folder
  EXPECT_EQ(Names(out_), QStringList{"earlier.csv"});
}

}  // namespace
}  // namespace fenwold::app
