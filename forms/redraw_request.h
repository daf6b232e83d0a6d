// The main window's deferred redraw. A request is a word in a control's Tag that the frame's
// timer (redrawTimer) serves on its next tick, and the window's request also on activation (the frame,
// shell/frame.cpp). Every routine that asks for a redraw, or holds one back, goes through here.
#pragma once

namespace q2k {

enum class RedrawRequest {
    // The window's request ("rita" in MainWindow's Tag): the views once.
    Views,
    // The timer's request ("rita" in redrawTimer's Tag), posted after a resize or a dimension change:
    // the views and the response graph, and the work area comes on view.
    ViewsAndGraph,
    // "rita inte" in MainWindow's Tag while a box file is read: nothing is served meanwhile, and a
    // pending window request is dropped (the word takes its place).
    Hold,
};

// Posts the request (Hold holds every request back until it is cleared).
void requestRedraw(RedrawRequest request);
// Withdraws it: Views and Hold both clear MainWindow's Tag (the one word it holds), ViewsAndGraph
// clears redrawTimer's.
void clearRedrawRequest(RedrawRequest request);
// True while the request is posted. Hold also reads as posted while the main window's load
// holds the requests back (below).
bool redrawRequested(RedrawRequest request);

// The main window's load holds every request back from its start to its own redraw at the end:
// the reading of a box file, the calculation and the graph yield to pending events, and a
// request served there would draw from values the load has not finished with. The requests
// posted meanwhile stay posted; the Tags are not touched, so the load's own words (a box file's
// "rita inte" and its clearing) go on as they do.
void holdRedrawsForLoad(bool on);

}  // namespace q2k
