// The four flags that tell which view the main window shows, checked against each other: after
// any switch of the view they must tell the same view.
#pragma once

#include <gtest/gtest.h>

#include "forms/main_window.h"
#include "forms/main_view.h"
#include "model/enums.h"
#include "model/state.h"

namespace q2k::testing {

// filterViewCheck ticked, filterViewButton's border style 1, drawingViewShown -1 and the main window's enlargedGraph, as
// `view` has them; `enlarged` is the enlarged-graph flag (its own in the filter view and the
// preview, where the view keeps it).
inline ::testing::AssertionResult viewFlagsAgree(MainView view, bool enlarged) {
    MainWindow& f = mainWindow();
    const bool filter = view == MainView::FilterView;
    const bool preview = view == MainView::DrawingPreview;
    if (view == MainView::EnlargedGraph) enlarged = true;
    if (view == MainView::BoxView) enlarged = false;
    auto fail = ::testing::AssertionFailure();
    bool ok = true;
    if (mainView() != view) { ok = false; fail << "mainView() is " << static_cast<int>(mainView()) << "; "; }
    if (f.filterViewCheck.value() != (filter ? 1 : 0)) {
        ok = false;
        fail << "Check1 " << f.filterViewCheck.value() << "; ";
    }
    if (f.filterViewButton.borderStyle() != (filter ? 1 : 0)) {
        ok = false;
        fail << "Image25 border " << f.filterViewButton.borderStyle() << "; ";
    }
    if (drawing().drawingViewShown != (preview ? -1 : 0)) { ok = false; fail << "drawingViewShown " << drawing().drawingViewShown << "; "; }
    if (f.enlargedGraph != enlarged) {
        ok = false;
        fail << "enlargedGraph " << f.enlargedGraph << "; ";
    }
    if (graphEnlarged() != enlarged) { ok = false; fail << "graphEnlarged() " << graphEnlarged() << "; "; }
    return ok ? ::testing::AssertionSuccess() : fail;
}

}  // namespace q2k::testing
