// The filter view's own helpers and the binding of the crossover designer's controls.
#pragma once

#include <string>

namespace q2k {

// A section frequency as a section box shows it: plain decimal text without a blank, at most 7
// significant digits ("500", "500.5"), always with "." as the decimal point, so that the box's
// number reads back as the frequency stored (the boxes are read with leadingNumber).
std::string sectionFrequencyText(float hz);

// The four driver slots in a work area W x H twips wide and high: schematic k above value panel
// k, each a quarter of the width, with its "Impedans" button in the panel's bottom-right corner
// (the panels' scales are reset to twips first, since the value panels draw in scales of their
// own). Visibility is left to the caller.
void placeDriverSlots(double W, double H);

// The six filter-type buttons get their pictures at the size they have; the hidden schematic
// pictures schematicPictures(i) get theirs. Each picture's SVG text is written when the picture
// is first needed (the filter view shown, a sheet printed), not when the main window is made.
void loadFilterTypeButtonPictures();
void loadSchematicPictures();

// The section (1..6) and the order (1..3) of the order button orderButtons(i), i = 0..17.
int orderButtonSection(int i);
int orderButtonOrder(int i);

// Handlers of the filter view (filter-type buttons, the sixth section box and its spinner) and
// of the section options (order buttons, L-pad, conjugate link, driver size, impedances).
void bindFilterViewHandlers();
void bindSectionHandlers();
// Both of the above, once, when the main window is made.
void bindCrossoverHandlers();

}  // namespace q2k
