#ifndef FENWOLD_APP_QT_PROFILE_EXPORT_H_
#define FENWOLD_APP_QT_PROFILE_EXPORT_H_

// The profile view's Export menu: each chart, or the whole view, as a PNG or
// SVG picture at a size the user chooses, and the profiles as CSV
// (datafile/profile_csv.h: the same bytes as fenwold-check --csv).
//
// A chart's picture is the chart laid out afresh at the chosen size (axes,
// labels and curves take the room they are given; it is not a scaled copy of
// the screen), with its whole key (the kinds of marks and every curve shown)
// and texts that grow with the picture, drawn by the charts' Draw: with
// QPainter for PNG, by the SVG canvas (chart/svg_canvas.h) for SVG. The
// whole view's PNG picture is the widget laid out afresh at the chosen size,
// with every chart whole: the charts the view scrolls are laid out whole for
// the picture, never scrolled, and no picture is smaller than they need
// (MinimumPictureSize); the widget is put back as it was (its size, its
// splitter's sizes, the charts' places and the scroll position). Its SVG
// picture is the five charts as each is exported, filling the picture three
// above two, as the view places them.
//
// Every file is written whole or not at all, through a staging file renamed
// over it (datafile/file_target.h): a failed write leaves an earlier file of
// that name as it was, and says why in a message box. The column data file
// the view shows is never replaced, by whatever name or link it is reached.

#include <QByteArray>
#include <QMenuBar>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "app/qt/profile_chart.h"
#include "record/column_record.h"

class QWidget;

namespace fenwold::app {

enum class PictureFormat { kPng, kSvg };

// The widest and highest picture, in pixels, and the smallest.
inline constexpr int kMaxPictureSide = 8000;
inline constexpr int kMinPictureSide = 100;

// The smallest picture of `widget` in which every chart is whole: the
// widget's minimum size with what it scrolls laid out whole (found by laying
// it out so for a moment; it is put back as it was).
QSize MinimumPictureSize(QWidget& widget);

// The bytes of a picture of `widget` (a ProfileChart, or the whole view with
// its charts named "chart<plot>") drawn at `asked` pixels,
// each side grown to MinimumPictureSize(widget) where it is less (the picture
// is then larger than asked, never a chart cut): a PNG image, or an SVG
// document titled `title` whose view box is the size drawn and whose width
// and height are that size at 96 pixels an inch (as millimetres). Throws
// Failure when the image cannot be made.
QByteArray Picture(QWidget& widget, QSize asked, PictureFormat format, const QString& title);

// Replaces the file `path` with `bytes`, as a whole or not at all. Throws
// Failure("cannot write <path>: <the reason>"), also when `path` is the file
// `shown` (the column data file of the view) by any name or link.
void WriteExport(const QString& path, const QByteArray& bytes, const QString& shown);

// The picture size dialog (a child of `owner` named "dlgPictureSize", spin
// boxes "width" and "height" from `minimum` (at least kMinPictureSide) to
// kMaxPictureSide pixels, set to `size` grown to `minimum`): the size
// chosen, or nothing when cancelled.
std::optional<QSize> AskPictureSize(QWidget* owner, QSize size, QSize minimum);

// The view's menu bar, made once its charts are: Export > Profiles as
// CSV... ("mnuExportCsv"), View as PNG... ("mnuExportViewPng"), View as
// SVG... ("mnuExportViewSvg"), and the submenus Chart as PNG and Chart as SVG
// with an item per chart of `charts` (in the order of chart::Plot), named by
// its title ("mnuExportChartPng<plot>", "mnuExportChartSvg<plot>"); each item
// has an accelerator of its own. A picture item asks for its size
// (AskPictureSize: the size shown, no less than its MinimumPictureSize);
// every item then asks for the file in a save dialog (a child of `view`
// named "dlgExport", in the folder of `path`) and writes it. Nothing is
// written when a dialog is cancelled. `whole` is what "View" draws; `view`
// (whose title starts a picture's), `column`, `whole` and the charts must
// outlive the menu bar.
QMenuBar* MakeExportMenuBar(QWidget& view, const QString& path, const ColumnRecord& column,
                            QWidget& whole, const std::vector<ProfileChart*>& charts);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_PROFILE_EXPORT_H_
