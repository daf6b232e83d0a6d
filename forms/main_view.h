// Which view the main window's work area shows: the box view, the filter view, the drawing
// preview or the enlarged response graph. Four flags tell it, and setMainView keeps them in
// agreement:
//   the filter view     filterViewCheck ticked (value 1) and filterViewButton with border style 1;
//   the drawing preview drawingViewShown -1 (DrawingState, model/state.h);
//   the enlarged graph  enlargedGraph of the main window (forms/mainWindow.h).
// Every routine that asks which view is showing asks mainView(); the routines that change the
// view (the filter-view switch, the preview switch, the double-click on the graph) switch it
// with setMainView and then lay out and draw the work area themselves.
#pragma once

#include "model/enums.h"

namespace q2k {

// The view showing. The filter view comes first (either of its two signs tells it; entering it
// ends the preview), then the preview, then the enlarged graph of the box view.
MainView mainView();

// True while the graph is enlarged: the response graph in the box view, or the crossover graph
// over the whole work area in the filter view (where the flag outlives a switch of the view).
bool graphEnlarged();

// Sets the flags of a view, nothing more (no layout, no drawing):
//   BoxView         filterViewCheck unticked, filterViewButton border 0, drawingViewShown 0, not enlarged;
//   EnlargedGraph   as BoxView, enlarged;
//   FilterView      filterViewCheck ticked, filterViewButton border 1, drawingViewShown 0 (enlarged kept);
//   DrawingPreview  filterViewCheck unticked, filterViewButton border 0, drawingViewShown -1 (enlarged kept).
void setMainView(MainView view);

// The enlarged-graph flag alone, as the double-click on the graph in the filter view sets it.
void setGraphEnlarged(bool enlarged);

}  // namespace q2k
