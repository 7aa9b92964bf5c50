/*
 * Shows a column data file as a modeless dialog of charts by stage, with a component list, a mole
 * fraction scale choice, the checker's warnings and a difference table that stays hidden until a
 * comparison is made. The profile set set_ is the state they share: ticks, the scale choice and
 * comparisons each change it through chart functions, then refit the charts affected and reapply
 * the emphasised component. Both File > Compare... and a dropped file go through CompareWith,
 * which reads the file and checks that it fits before replacing any earlier comparison. The free
 * functions read a file and open its view, ask for a file first, or offer the view after a save.
 */
#include "app/qt/profile_view.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "app/qt/mark_key.h"
#include "app/qt/profile_export.h"
#include "app/qt/twips.h"
#include "app/qt/window_frame.h"
#include "app/shared/column_file_faults.h"
#include "app/shared/display_text.h"
#include "app/shared/program.h"
#include "chart/colour.h"
#include "chart/marks.h"
#include "datafile/column_compare.h"

namespace fenwold::app {

namespace {

// The choices of the mole fraction axes, in the order of chart::Scale.
const char* const kScaleChoices[] = {"Ticked components' range", "0 to 1", "Logarithmic"};

// The colour of component c's curves: the charts' palette, in which every
// component of a column has a colour of its own.
QColor ComponentColour(int c) {
  const chart::Colour colour = chart::ComponentColour(c);
  return QColor(colour.red, colour.green, colour.blue);
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The names two files go by in the view: their file names, or where those are
// alike, their folder's name and file name, or else their whole paths.
std::pair<QString, QString> ShortNames(const QString& first, const QString& second) {
  // The plain file names are used when they differ, or when both paths are the same file; for
  // /runs/a/col.trn and /runs/b/col.trn they match, so a/col.trn and b/col.trn are tried next, and
  // whole paths are returned only when those match too.
  const QFileInfo a(first), b(second);
  if (a.fileName() != b.fileName() || a.absoluteFilePath() == b.absoluteFilePath())
    return {a.fileName(), b.fileName()};
  const auto in_folder = [](const QFileInfo& file) {
    return file.absoluteDir().dirName() + "/" + file.fileName();
  };
  if (in_folder(a) != in_folder(b)) return {in_folder(a), in_folder(b)};
  return {a.absoluteFilePath(), b.absoluteFilePath()};
}

// The one local file of a drag, or empty: nothing else is compared.
QString DraggedFile(const QMimeData* mime) {
  // A drag of no files or of two or more gives empty, as does a URL that is not a local file, and
  // the drag handlers take empty as a refusal.
  if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) return {};
  const QUrl url = mime->urls().first();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Asks for an existing column data file in an open dialog (a child of
// `owner` named `name`, starting in `folder`); empty when cancelled.
QString AskColumnFile(QWidget* owner, const QString& title, const QString& folder,
                      const char* name) {
  QFileDialog dialog(owner, title, folder, "TARNO File (*.trn)");
  dialog.setObjectName(name);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Accepting with no selection counts as cancelling, so callers need only test for empty.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

// The faults of a column data file that cannot be shown, in a message box.
void ShowFaults(QWidget* owner, const QString& path, const std::vector<ColumnFileFault>& faults) {
  // The faults text gets "\n" line breaks and is shown as plain text.
  const QString text = Text(WithLineBreaks(ColumnFileFaultsText(path.toStdString(), faults), "\n"));
  QMessageBox box(QMessageBox::Warning, kProgramTitle, text, QMessageBox::Ok, owner);
  box.setObjectName("dlgColumnFileFaults");
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

ProfileView::ProfileView(const QString& path, const ColumnFileData& data,
                         const std::vector<ColumnWarning>& warnings, QWidget* parent)
    : QDialog(parent),
      path_(path),
      data_(std::make_unique<ColumnFileData>(data)),
      set_(chart::MakeProfileSet(data_->column)) {
  setObjectName("ProfileView");
  // Closing deletes the view, so a pointer to it, such as the one ShowColumnFile returns, must not
  // be used after it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  setWindowTitle(QString("%1 - %2").arg(kProgramTitle, QFileInfo(path).fileName()));
  KeepOwnPlace(*this);
  // Room for every chart's axis titles, and still within a 1366 x 768 screen.
  setMinimumSize(TwipsSize(*this, kLeastWidth, kLeastHeight));
  placement_.Restore();

  const ColumnRecord& column = data_->column;
  const std::vector<chart::MarkedStream> marks = chart::MarkedStreams(column);
  auto* charts = new QWidget;
  auto* charts_layout = new QVBoxLayout(charts);
  charts_layout->setContentsMargins(0, 0, 0, 0);
  auto* grid = new QGridLayout;
  charts_layout->addLayout(grid, 1);
  // The grid has six columns. Charts 0 to 2 sit in row 0 at columns 0, 2 and 4, two columns each;
  // row 1 holds the scale row across all six; charts 3 and 4 sit in row 2 at columns 0 and 3,
  // three columns each.
  for (int p = 0; p < kNumPlots; ++p) {
    // The marks are named once under the charts, the components in their
    // list: a chart's key names the flows' two curves alone.
    charts_[p] = new ProfileChart(set_.charts[static_cast<std::size_t>(p)], {false, p == kFlows});
    charts_[p]->setObjectName(QString("chart%1").arg(p));
    // Three profiles in the top row, the two composition charts below their
    // axes' choice.
    if (p < 3)
      grid->addWidget(charts_[p], 0, 2 * p, 1, 2);
    else
      grid->addWidget(charts_[p], 2, 3 * (p - 3), 1, 3);
  }
  auto* scale_row = new QHBoxLayout;
  auto* scale_label = new QLabel("&Mole fraction axes:");
  scale_ = new QComboBox;
  scale_->setObjectName("compositionScale");
  for (const char* choice : kScaleChoices) scale_->addItem(choice);
  scale_label->setBuddy(scale_);
  scale_row->addWidget(scale_label);
  scale_row->addWidget(scale_);
  scale_row->addStretch(1);
  grid->addLayout(scale_row, 1, 0, 1, 6);
  charts_layout->addWidget(new MarkKey);
  off_stage_ = new QLabel(Text(chart::OffStageNote(marks, column.NumStages)));
  off_stage_->setObjectName("offStageNote");
  off_stage_->setTextFormat(Qt::PlainText);  // names from the file are never markup
  off_stage_->setWordWrap(true);
  // OffStageNote gives empty text when every stream stands on a stage, and the hidden label then
  // takes no room in the layout.
  off_stage_->setVisible(!off_stage_->text().isEmpty());
  charts_layout->addWidget(off_stage_);
  auto* scroll = new QScrollArea;
  scroll->setWidget(charts);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);

  auto* side = new QWidget;
  auto* side_layout = new QVBoxLayout(side);
  side_layout->setContentsMargins(0, 0, 0, 0);
  auto* summary = new QLabel(Text(ColumnSummary(data)) + "\n" + path);
  summary->setObjectName("summary");
  summary->setTextFormat(Qt::PlainText);
  summary->setWordWrap(true);
  summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  side_layout->addWidget(summary);

  auto* components_box = new QGroupBox("Components");
  auto* components_layout = new QVBoxLayout(components_box);
  components_ = new QListWidget;
  components_->setObjectName("components");
  // Row c of the list is component c, and the itemChanged handler relies on this when it passes
  // the item's row to chart::Tick; the starting ticks come from the profile set.
  for (Integer c = 0; c < column.NumComponents; ++c) {
    auto* item = new QListWidgetItem(Text(column.ComponentNames.at(c)), components_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(set_.ticked.at(static_cast<std::size_t>(c)) ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::DecorationRole, ComponentColour(c));
  }
  components_layout->addWidget(components_);
  auto* buttons = new QHBoxLayout;
  // Neither is a default button: Enter on a chart or the list presses none.
  auto* all = new QPushButton("All");
  all->setObjectName("allComponents");
  all->setAutoDefault(false);
  auto* none = new QPushButton("None");
  none->setObjectName("noComponents");
  none->setAutoDefault(false);
  buttons->addWidget(all);
  buttons->addWidget(none);
  buttons->addStretch(1);
  components_layout->addLayout(buttons);
  side_layout->addWidget(components_box, 1);

  // The title counts the checker's warnings. With none, a placeholder row is added, so the count
  // reads 0 while the list still has one row.
  auto* warnings_box = new QGroupBox(QString("Checker warnings (%1)").arg(warnings.size()));
  auto* warnings_layout = new QVBoxLayout(warnings_box);
  warnings_ = new QListWidget;
  warnings_->setObjectName("warnings");
  warnings_->setWordWrap(true);
  for (const ColumnWarning& w : warnings)
    warnings_->addItem(QString("line %1: %2").arg(w.line).arg(Text(w.message)));
  if (warnings.empty()) warnings_->addItem("No warnings");
  warnings_layout->addWidget(warnings_);
  side_layout->addWidget(warnings_box, 1);

  // The table of a comparison under the charts, shown while one is made.
  auto* charts_and_table = new QSplitter(Qt::Vertical);
  // Neither pane can be dragged shut. The charts take three parts of any extra height to the
  // table's one, and beside them the side panel takes one part of extra width to the charts' four.
  charts_and_table->setChildrenCollapsible(false);
  charts_and_table->addWidget(scroll);
  differences_ = new DifferenceTable;
  differences_->setVisible(false);
  charts_and_table->addWidget(differences_);
  charts_and_table->setStretchFactor(0, 3);
  charts_and_table->setStretchFactor(1, 1);

  auto* splitter = new QSplitter;
  splitter->addWidget(charts_and_table);
  splitter->addWidget(side);
  splitter->setStretchFactor(0, 4);
  splitter->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(this);
  QMenuBar* bar = MakeExportMenuBar(*this, path, data_->column, *splitter,
                                    std::vector<ProfileChart*>(charts_.begin(), charts_.end()));
  // The File menu goes before the export bar's first menu; value(0) gives null on a bar with no
  // actions, and inserting before null appends.
  bar->insertMenu(bar->actions().value(0), MakeFileMenu());
  layout->setMenuBar(bar);
  layout->addWidget(splitter);
  setAcceptDrops(true);

  // This is connected only after every item is built, so filling the list fires nothing; each
  // later check change ticks that row's component in set_ and refits the composition axes.
  connect(components_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    chart::Tick(set_, components_->row(item), item->checkState() == Qt::Checked);
    FitCompositions();
  });
  connect(all, &QPushButton::clicked, this, [this] { TickEvery(true); });
  connect(none, &QPushButton::clicked, this, [this] { TickEvery(false); });
  connect(scale_, &QComboBox::currentIndexChanged, this, [this](int choice) {
    // The index is cast straight to chart::Scale, so the choices must stay in that enum's order.
    chart::SetCompositionScale(set_, static_cast<chart::Scale>(choice));
    FitCompositions();
  });
  connect(components_, &QListWidget::currentRowChanged, this, [this](int row) { Emphasise(row); });
  for (Plot plot : {kLiquidFractions, kVapourFractions})
    connect(charts_[plot], &ProfileChart::hovered, this, [this](int component) {
      Emphasise(component >= 0 ? component : components_->currentRow());
    });
}

ProfileView::~ProfileView() = default;

void ProfileView::done(int result) {
  // The placement is saved before QDialog::done, which closes the view and, with delete-on-close,
  // leads to its deletion.
  placement_.Save();
  QDialog::done(result);
}

// Ticks or unticks every component, then spans the axes once.
void ProfileView::TickEvery(bool ticked) {
  // Blocking the list's signals stops itemChanged from refitting once per item; set_ is ticked
  // directly here instead. With twelve components the axes are fitted once rather than twelve
  // times.
  const QSignalBlocker quiet(components_);
  for (int c = 0; c < components_->count(); ++c) {
    components_->item(c)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    chart::Tick(set_, c, ticked);
  }
  FitCompositions();
}

// The composition axes span the ticked components' values (by the choice
// above them): ticking one may rescale them.
void ProfileView::FitCompositions() {
  // Only the two composition charts are refitted; the liquid chart's emphasised component is then
  // applied to both, so the two stay alike.
  for (Plot plot : {kLiquidFractions, kVapourFractions}) charts_[plot]->Fit();
  Emphasise(charts_[kLiquidFractions]->emphasised());
}

void ProfileView::Emphasise(int component) {
  for (Plot plot : {kLiquidFractions, kVapourFractions}) charts_[plot]->Emphasise(component);
}

QMenu* ProfileView::MakeFileMenu() {
  auto* menu = new QMenu("&File", this);
  menu->setObjectName("mnuFile");
  QAction* compare = menu->addAction("&Compare...");
  compare->setObjectName("mnuCompare");
  connect(compare, &QAction::triggered, this, [this] {
    // The dialog opens in the shown file's folder; cancelling gives empty and compares nothing.
    const QString file = AskColumnFile(this, "Compare with Column File",
                                       QFileInfo(path_).absolutePath(), "dlgCompareColumnFile");
    if (!file.isEmpty()) CompareWith(file);
  });
  stop_comparing_ = menu->addAction("&Stop comparing");
  stop_comparing_->setObjectName("mnuStopComparing");
  // This is enabled only while a comparison is shown: CompareWith turns it on and StopComparing
  // turns it off.
  stop_comparing_->setEnabled(false);
  connect(stop_comparing_, &QAction::triggered, this, [this] { StopComparing(); });
  return menu;
}

bool ProfileView::CompareWith(const QString& path) {
  ColumnFileReading reading = ReadColumnFileAt(path.toStdString());
  // An unreadable file returns before anything changes, so an earlier comparison stays drawn.
  if (!reading.ok()) {
    ShowFaults(this, path, reading.faults);
    return false;
  }
  const auto [name, compared_name] = ShortNames(path_, path);
  // CompareMismatch gives empty when the columns can be compared, or else a message that names
  // both files by their short names.
  const std::string mismatch = CompareMismatch(data_->column, name.toStdString(),
                                               reading.data.column, compared_name.toStdString());
  if (!mismatch.empty()) {
    QMessageBox box(QMessageBox::Warning, kProgramTitle, Text(mismatch), QMessageBox::Ok, this);
    box.setObjectName("dlgCannotCompare");
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
  }
  // Any earlier comparison is dropped only after both checks have passed, so a failed attempt
  // leaves it in place.
  StopComparing();
  // The compared data is held for as long as the comparison lasts and is released by
  // StopComparing.
  compared_ = std::make_unique<ColumnFileData>(std::move(reading.data));
  compared_path_ = path;
  chart::Compare(set_, data_->column, name.toStdString(), compared_->column,
                 compared_name.toStdString());
  // Every chart is refitted, the three profiles here and the two composition charts through
  // FitCompositions, since both files' values are now drawn.
  for (Plot plot : {kTemperature, kPressure, kFlows}) charts_[plot]->Fit();
  FitCompositions();
  differences_->Fill(set_.differences, name, compared_name);
  differences_->setVisible(true);
  stop_comparing_->setEnabled(true);
  setWindowTitle(QString("%1 - %2 compared with %3").arg(kProgramTitle, name, compared_name));
  return true;
}

void ProfileView::StopComparing() {
  // This does nothing when no file is compared, which lets CompareWith call it before every new
  // comparison.
  if (!compared_) return;
  compared_.reset();
  compared_path_.clear();
  chart::StopComparing(set_);
  for (Plot plot : {kTemperature, kPressure, kFlows}) charts_[plot]->Fit();
  FitCompositions();
  differences_->setVisible(false);
  stop_comparing_->setEnabled(false);
  setWindowTitle(QString("%1 - %2").arg(kProgramTitle, QFileInfo(path_).fileName()));
}

void ProfileView::dragEnterEvent(QDragEnterEvent* event) {
  // Only a drag of one local file is accepted; anything else leaves the event ignored, so no drop
  // is offered.
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void ProfileView::dragMoveEvent(QDragMoveEvent* event) {
  // The same test while the pointer moves keeps the drop accepted over the view.
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void ProfileView::dropEvent(QDropEvent* event) {
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // The path is captured by value, and CompareWith runs from the event loop once dropEvent has
  // returned.
  QMetaObject::invokeMethod(
      this, [this, path] { CompareWith(path); }, Qt::QueuedConnection);
}

ProfileView* ShowColumnFile(QWidget* owner, const QString& path) {
  const ColumnFileReading reading = ReadColumnFileAt(path.toStdString());
  // A file with faults is never shown: its faults go into a box owned by owner, and the caller
  // gets null.
  if (!reading.ok()) {
    ShowFaults(owner, path, reading.faults);
    return nullptr;
  }
  // The checker's warnings are worked out once here, from the data read; the view copies the data
  // and is owned by owner.
  auto* view = new ProfileView(path, reading.data, CheckColumn(reading.data), owner);
  view->show();
  return view;
}

void ViewColumnFile(QWidget* owner) {
  const QString file = AskColumnFile(owner, "View Column File", QString(), "dlgViewColumnFile");
  if (!file.isEmpty()) ShowColumnFile(owner, file);
}

QMessageBox* OfferProfileView(QWidget* owner, const QString& path) {
  auto* box = new QMessageBox(QMessageBox::Question, kProgramTitle,
                              QString("Show the profiles of the column just written to %1?")
                                  .arg(QFileInfo(path).fileName()),
                              QMessageBox::NoButton, owner);
  box->setObjectName("dlgOfferProfiles");
  box->setTextFormat(Qt::PlainText);
  // The box is modeless and deletes itself, so the pointer returned is good only until it closes.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  QPushButton* show = box->addButton("Show Profiles", QMessageBox::AcceptRole);
  show->setObjectName("okbt");
  box->addButton("Close", QMessageBox::RejectRole);
  // owner is the connection's context, so no view opens once owner is gone; path is captured by
  // value, since the modeless box outlives this call.
  QObject::connect(show, &QPushButton::clicked, owner,
                   [owner, path] { ShowColumnFile(owner, path); });
  box->show();
  return box;
}

}  // namespace fenwold::app
