// Opening the column data file of the largest column (bench/largest_column_file.h)
// in the profile view, as File > View Column File... does after the file is
// chosen: read it, check it, build the five charts (ten components ticked)
// and show the view, up to the first paint of every chart. On Qt's offscreen
// platform, so no display is needed. Target: under half a second.
//
//   BM_OpenLargestColumnInProfileView  from the path to the first paint
//   BM_TickEveryComponent              "All" in an open view (101 components,
//                                      202 curves), up to the repaint of the
//                                      two composition charts
//   BM_LogCompositionAxes              the mole fraction axes switched to a
//                                      log axis with every component ticked,
//                                      up to the repaint
//
// The view is opened, closed unsaved and deleted outside the timing of the
// last two.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QWidget>
#include <set>
#include <string>

#include "app/qt/profile_chart.h"
#include "app/qt/profile_view.h"
#include "bench/largest_column_file.h"

namespace fenwold {
namespace {

constexpr const char* kCasePath = "/tmp/fenwold-bench-view.hsc";
constexpr const char* kFilePath = "/tmp/fenwold-bench-view.trn";

// Notes which of the watched widgets have been painted.
class PaintWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.insert(watched);
    return false;
  }
  std::set<QObject*> painted;
};

void BM_OpenLargestColumnInProfileView(benchmark::State& state) {
  static const std::string path = bench::WriteLargestColumnFile(kCasePath, kFilePath);
  if (path.empty()) return state.SkipWithError("the file was not written");
  QWidget owner;
  owner.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    PaintWatch watch;
    // Every widget created from here on is watched: the charts are.
    qApp->installEventFilter(&watch);
    app::ProfileView* view = app::ShowColumnFile(&owner, QString::fromStdString(path));
    if (view == nullptr) return state.SkipWithError("the file was not shown");
    const QList<app::ProfileChart*> charts = view->findChildren<app::ProfileChart*>();
    const auto all_painted = [&] {
      for (app::ProfileChart* chart : charts)
        if (!watch.painted.contains(chart)) return false;
      return true;
    };
    for (int round = 0; round < 1000 && !all_painted(); ++round)
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(&watch);
    state.PauseTiming();
    const bool painted = charts.size() == app::ProfileView::kNumPlots && all_painted();
    delete view;
    QCoreApplication::processEvents();
    state.ResumeTiming();
    if (!painted) return state.SkipWithError("the charts were not painted");
  }
}
BENCHMARK(BM_OpenLargestColumnInProfileView)->Unit(benchmark::kMillisecond);

// Runs the events until the composition charts of `view` have been painted.
bool CompositionChartsRepainted(app::ProfileView& view, PaintWatch& watch) {
  const auto painted = [&] {
    for (app::ProfileView::Plot plot :
         {app::ProfileView::kLiquidFractions, app::ProfileView::kVapourFractions})
      if (!watch.painted.contains(view.profileChart(plot))) return false;
    return true;
  };
  for (int round = 0; round < 1000 && !painted(); ++round)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  return painted();
}

// Times `act` on a freshly opened view of the largest column, after `before`
// (untimed), up to the repaint of the composition charts.
template <typename Before, typename Act>
void TimeOnOpenView(benchmark::State& state, Before before, Act act) {
  static const std::string path = bench::WriteLargestColumnFile(kCasePath, kFilePath);
  if (path.empty()) return state.SkipWithError("the file was not written");
  QWidget owner;
  owner.show();
  for (auto _ : state) {
    state.PauseTiming();
    app::ProfileView* view = app::ShowColumnFile(&owner, QString::fromStdString(path));
    if (view == nullptr) return state.SkipWithError("the file was not shown");
    for (int round = 0; round < 100; ++round) QCoreApplication::processEvents();
    before(*view);
    for (int round = 0; round < 100; ++round) QCoreApplication::processEvents();
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    state.ResumeTiming();
    act(*view);
    const bool repainted = CompositionChartsRepainted(*view, watch);
    state.PauseTiming();
    qApp->removeEventFilter(&watch);
    delete view;
    QCoreApplication::processEvents();
    state.ResumeTiming();
    if (!repainted) return state.SkipWithError("the composition charts were not repainted");
  }
}

void ClickAll(app::ProfileView& view) { view.findChild<QPushButton*>("allComponents")->click(); }

void BM_TickEveryComponent(benchmark::State& state) {
  TimeOnOpenView(
      state, [](app::ProfileView&) {}, ClickAll);
}
BENCHMARK(BM_TickEveryComponent)->Unit(benchmark::kMillisecond);

void BM_LogCompositionAxes(benchmark::State& state) {
  TimeOnOpenView(state, ClickAll, [](app::ProfileView& view) {
    auto* scale = view.findChild<QComboBox*>("compositionScale");
    scale->setCurrentIndex(scale->findText("Logarithmic"));
  });
}
BENCHMARK(BM_LogCompositionAxes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fenwold

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
