// Internal to the desktop layer: what the control logic asks of the window system, and the hooks
// between the host, the application object and the widgets. No widget type appears here, so the
// control logic builds and runs without a window system.
#pragma once

#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/host.h"

namespace ui::detail {

// Operations a peer may offer beyond sync(); the control logic reaches them by dynamic_cast.
class PeerOps : public Peer {
public:
    // Something was drawn on the control's surface: repaint soon.
    virtual void repaint() {}
    // Give the widget the keyboard focus.
    virtual void focus() {}
    // Forms: show the window (modal: blocking its owner); runModal returns when the window is
    // hidden or unloaded.
    virtual void showWindow(bool /*modal*/, Form* /*owner*/) {}
    virtual void runModal() {}
    virtual void hideWindow() {}
    // Forms: the client size in twips that the window gets for this outer geometry.
    virtual bool clientSizeFor(Rect /*outer*/, int& /*widthTwips*/, int& /*heightTwips*/) const { return false; }
    // Forms: a screenshot of the window.
    virtual Picture grabWindow() const { return {}; }
};

// Creates peers for the control and all its children (the parent's peer must exist unless the
// control is a form). Only called while an Application exists.
void attachPeerTree(Control& c);

// Called at the end of every control's constructor: a control made under a parent that already
// has widgets gets its own at once.
void adoptNewControl(Control& c);

// The frame around a window's client area, in pixels.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const FrameMargins&, const FrameMargins&) = default;
};
// The frame a form's window is sized with: the one the window system reports; where it reports
// none (before a window manager has framed the window, or without one), a fixed window counts the
// standard frame of its border style (borders and title bar), so that its outer size is the one
// it was given. A sizable window and one without a border take the reported frame as it is.
FrameMargins windowFrame(const Form& f, FrameMargins reported);

// A window's rectangle on the screen in pixels: its client area with the menu bar, without the
// frame the window system puts around it.
struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};
// The window rectangle of a form's outer geometry (twips): the outer frame's top-left corner goes
// where the form's left and top say, so the window lies inside the frame by `placement`'s left
// and top; its size is the outer size less `sizing` (the frame its client area was made for) and
// no smaller than the menu bar.
WindowRect windowRectFor(Rect outer, int menuBar, FrameMargins placement, FrameMargins sizing);
// The other way: the outer geometry (twips) of a window at `window`.
Rect outerRectFor(WindowRect window, FrameMargins placement, FrameMargins sizing);

// Tests: the window system frames every form's window with `frame`, not at once but at the first
// turn of the event loop after the window is shown, and frames it anew each time it is shown
// again, as a window manager does (the offscreen platform frames none). Also forgets the frames
// seen so far. nullopt: the window system's own frames again.
void simulateLateWindowFrames(std::optional<FrameMargins> frame);

// Drops the widgets of every form (the application is ending; the forms' state stays).
void detachAllPeers();

// True while the program yields to pending events in the middle of its work (doEvents), and not
// inside a dialog's own loop started from there: user input waits until the work is done.
bool yieldingToEvents();

// The dialog host that shows real dialogs, and the host used when none is installed.
DialogHost& qtDialogHost();
void setDefaultHost(DialogHost* h);  // nullptr: the quiet host
// The folder a file dialog opens in: the start folder asked for, or, when that folder does not
// exist (a brand folder not made yet), the nearest folder above it that does, so the dialog never
// takes the missing folder's name as the file name. Empty when none exists.
std::string dialogStartFolder(const std::string& initDir);
// A filter of descriptions and patterns between bars ("Desc|*.box|All|*.*") as the file dialog's
// filters joined by ";;" ("Desc (*.box);;All (*.*)").
std::string toQtFilter(const std::string& filter);

}  // namespace ui::detail
