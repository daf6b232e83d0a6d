// The box design core: calculation, dimension solver, box-type set-up, rating and response graph.
#pragma once

#include <cstdint>

#include "model/box_type.h"
#include "model/enums.h"

namespace q2k {

// Enclosure calculation: Estimate::Fresh estimates F-3dB and the tunings anew; Keep keeps them.
void recalcBox(Estimate estimate);
// Sets the four tuning frequencies from a given F-3dB point, by box type.
void tuneFromF3dB(double f);
// Partition boards, Qtc, SPL estimate and the status-bar summary.
void computePartitionsAndStatus();
// Solves the computed outer dimension from the volume.
void solveBoxDimensions();

// Box-type selection and set-up.
void updateBoxTypeUi();
void setupBoxType();
void markPortMenus();
void markBaffleMenu();
void applyDriverCountToTypeMenu();
// Binds the box-type menu items, the driver-count spinner and the rating panel (icons, bars).
void bindBoxTypeHandlers();

// Suitability rating.
void updateSuitabilityRating();
void fillRatingBars();
// A bar of the checked music character's column chooses what its row's icon chooses (the row's
// type, the character as it is): it leaves the Tab order to the icon. The other bars are Tab stops.
void markRatingBarStops();
// Click on rating bar ratingBars(k), k = 1..52: the row's box type and the column's music character.
void clickRatingBar(int k);
// Click on the rating row icon ratingTypeIcons(i) (i = the type code, 100 for -1): chooses the box type.
void clickTypeIcon(int i);

// Response graph.
void drawResponseGraph();
// Cabin or room gain in graph units for a box of the type at f Hz in a net interior volume of
// v m³; always finite: a negative volume gives 0 (no gain).
double computeCabinGain(BoxType type, double f, double v);
// ln(x) / ln(10); fails the statement (StatementFailed, model/checked.h) for x <= 0.
double log10(double x);
// Binds the graph's two handlers: the double-click on responseGraph (enlarged graph) and the click
// on gainCheck (redraw with or without the cabin gain). The main window's load calls it.
void bindResponseGraphHandlers();
void bindGraphDragHandlers();  // the mouse handlers of responseGraph: dragging the graph's markers
// Binds the design commands of the menus (ports, music, listening space, baffle) and the dimension inputs and unit switch.
void bindDesignCommandHandlers();
void bindDimensionHandlers();

}  // namespace q2k
