// The view showing in the main window's work area, read from and written to its four flags.
#include "forms/main_view.h"

#include <string>

#include "forms/main_window.h"
#include "model/state.h"

namespace q2k {

MainView mainView() {
    MainWindow& f = mainWindow();
    if (f.filterViewCheck.value() != 0 || f.filterViewButton.borderStyle() == 1) return MainView::FilterView;
    if (drawing().drawingViewShown == -1) return MainView::DrawingPreview;
    if (f.enlargedGraph) return MainView::EnlargedGraph;
    return MainView::BoxView;
}

bool graphEnlarged() { return mainWindow().enlargedGraph; }

void setGraphEnlarged(bool enlarged) { mainWindow().enlargedGraph = enlarged; }

void setMainView(MainView view) {
    MainWindow& f = mainWindow();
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
