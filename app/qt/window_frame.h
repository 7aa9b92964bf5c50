#ifndef FENWOLD_APP_QT_WINDOW_FRAME_H_
#define FENWOLD_APP_QT_WINDOW_FRAME_H_

// Placing windows by their outer rectangle, frame and title bar included.
// Under a window manager the frame is known only some time after a window is
// shown; these helpers act once it is. Where the window system draws no frame
// (or reports none), the outer rectangle is the window's own and Qt's own
// placement already holds.

#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

namespace fenwold::app {

// Runs `framed` once, the first time the window system reports a frame
// around `window` while it is shown; never when it reports none.
void WhenFramed(QWidget& window, std::function<void()> framed);

// The frame around `window` as the window system reports it now (none yet:
// 0), and the outer rectangle it makes around the window's inside.
QMargins FrameMargins(const QWidget& window);
QRect OuterRect(const QWidget& window);

// Puts `window`'s inside where a frame `frame` around it has the top left
// corner of `outer`. The window system keeps a dialog's inside where it is
// asked to be, whenever it frames it.
void PlaceInside(QWidget& window, const QRect& outer, const QMargins& frame);

// Whether the window system reports a frame around `window`. While a window
// is being mapped its outer rectangle may be reported smaller than the window
// itself (a frame narrower than nothing on some side): that is no frame yet.
bool Framed(const QWidget& window);

// The frame a window manager is expected to draw around a new window owned
// by `owner`: the owner's own, once the window system reports it (a window
// manager frames the windows of one program alike); otherwise none.
QMargins ExpectedFrame(const QWidget* owner);

// Moves `window` so that its outer rectangle is centred on that of `owner`,
// kept within the available area of the owner's screen.
void CentreOn(QWidget& window, const QWidget& owner);

// Centres `window` on `owner` as it is first shown, by the frame it is
// expected to get (ExpectedFrame) and before the window system maps it, so
// that its place does not depend on when the frame is reported; again when
// the window system has framed it, if it is not centred then; and again
// whenever its outer size changes after that (a window manager may frame a
// window before it has its final size), until the user moves it elsewhere or
// presses a key or mouse button in it. The final place is centred whatever
// order the window manager's events come in. Once for a window: a later
// call, or one for a window that keeps its own place, does nothing.
void CentreWhenFramed(QWidget& window, const QWidget& owner);

// Every window that `owner` owns (its dialogs and message boxes) is centred on
// it as CentreWhenFramed does, except those that keep their own place.
void CentreOwnedWindows(QWidget& owner);

// `window`, owned by a window that centres the windows it owns, is not
// centred: it keeps the place it is given. Called before it is first shown.
void KeepOwnPlace(QWidget& window);

// A modal dialog that the window manager minimizes (a dialog without a
// minimize button, minimized by a key or menu of the window manager) would
// hide itself and the window it blocks, leaving nothing to act on: `dialog`
// is shown normally again at once.
void KeepRestored(QWidget& dialog);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_WINDOW_FRAME_H_
