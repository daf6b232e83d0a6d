// The four flags that tell which view the main window shows, checked against each other: after
// any switch of the view they must tell the same view.
#pragma once

#include <gtest/gtest.h>

#include "forms/form1.h"
#include "forms/main_view.h"
#include "model/enums.h"
#include "model/state.h"

namespace q2k::testing {

// Check1 ticked, Image25's border style 1, drawingViewShown -1 and "stor" in Picture1's Tag, as
// `view` has them; `enlarged` is the enlarged-graph flag (its own in the filter view and the
// preview, where the view keeps it).
inline ::testing::AssertionResult viewFlagsAgree(MainView view, bool enlarged) {
    Form1& f = form1();
    const bool filter = view == MainView::FilterView;
    const bool preview = view == MainView::DrawingPreview;
    if (view == MainView::EnlargedGraph) enlarged = true;
    if (view == MainView::BoxView) enlarged = false;
    auto fail = ::testing::AssertionFailure();
    bool ok = true;
    if (mainView() != view) { ok = false; fail << "mainView() is " << static_cast<int>(mainView()) << "; "; }
    if (f.Check1.value() != (filter ? 1 : 0)) { ok = false; fail << "Check1 " << f.Check1.value() << "; "; }
    if (f.Image25.borderStyle() != (filter ? 1 : 0)) { ok = false; fail << "Image25 border " << f.Image25.borderStyle() << "; "; }
    if (drawing().drawingViewShown != (preview ? -1 : 0)) { ok = false; fail << "drawingViewShown " << drawing().drawingViewShown << "; "; }
    if ((f.Picture1.tag == kEnlargedGraphTag) != enlarged) { ok = false; fail << "Picture1 Tag \"" << f.Picture1.tag << "\"; "; }
    if (graphEnlarged() != enlarged) { ok = false; fail << "graphEnlarged() " << graphEnlarged() << "; "; }
    return ok ? ::testing::AssertionSuccess() : fail;
}

}  // namespace q2k::testing
