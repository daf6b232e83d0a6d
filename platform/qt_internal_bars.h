// Internal to the desktop layer: progress bars (the rating panel's 52 bars) drawn from kept
// images. A bar's picture is a function of its look (size, value, range, state, palette, style
// and the colour under it), so a bar of a look drawn before is copied from the image of that
// drawing, pixel for pixel what the style would draw again.
#pragma once

class QPainter;
class QProgressBar;
class QStyleOptionProgressBar;

namespace ui::qt {

// Paints the bar with the style options its paint event made, from the kept image of its look
// (drawn into the image first when there is none yet).
void paintProgressBar(const QProgressBar& bar, QPainter& painter, const QStyleOptionProgressBar& option);

// Paints the bar straight through its style, as the toolkit's own paint event does.
void paintProgressBarDirect(const QProgressBar& bar, QPainter& painter, const QStyleOptionProgressBar& option);

// The number of looks kept (for tests), and forgetting them.
int keptProgressBarLooks();
void forgetProgressBarLooks();

}  // namespace ui::qt
