// The view showing in the main window's work area, read from and written to its four flags.
#include "forms/main_view.h"

#include <string>

#include "forms/form1.h"
#include "model/state.h"

namespace q2k {

MainView mainView() {
    Form1& f = form1();
    if (f.filterViewCheck.value() != 0 || f.filterViewButton.borderStyle() == 1) return MainView::FilterView;
    if (drawing().drawingViewShown == -1) return MainView::DrawingPreview;
    if (f.enlargedGraph) return MainView::EnlargedGraph;
    return MainView::BoxView;
}

bool graphEnlarged() { return form1().enlargedGraph; }

void setGraphEnlarged(bool enlarged) { form1().enlargedGraph = enlarged; }

void setMainView(MainView view) {
    Form1& f = form1();
    const bool filterView = view == MainView::FilterView;
    f.filterViewCheck.setValue(filterView ? 1 : 0);
    f.filterViewButton.setBorderStyle(filterView ? 1 : 0);
    drawing().drawingViewShown = view == MainView::DrawingPreview ? -1 : 0;
    if (view == MainView::BoxView) setGraphEnlarged(false);
    if (view == MainView::EnlargedGraph) setGraphEnlarged(true);
    // The dimension boxes hold section frequencies in the filter view: their names follow.
    nameDimensionBoxes(f);
}

}  // namespace q2k
