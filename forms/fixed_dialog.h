// The set-up that every fixed dialog of the main window shares: the fixed-dialog border without
// minimise and maximise buttons, kept out of the task bar, its outer size, its default font, and
// where it opens. The dialogs of the main window open 540 twips right of and 740 twips below the
// main window's top-left corner; the splash and the tips window (and the box-type gallery) are
// centred on the screen; the sub-measures dialog opens where it was designed.
#pragma once

#include <optional>

#include "platform/controls.h"
#include "platform/types.h"

namespace q2k {

enum class DialogPlacement { AsDesigned, BesideMainWindow, CentredOnScreen };

// Where BesideMainWindow puts a dialog, in twips from the main window's top-left corner.
inline constexpr int kDialogOffsetRight = 540;
inline constexpr int kDialogOffsetDown = 740;

struct FixedDialogLook {
    int width = 0;   // outer size, twips: title bar and frame included
    int height = 0;
    bool controlBox = false;          // the system menu and close box
    std::optional<ui::Font> font = std::nullopt;  // the form's default font, when it has its own
};

// In the dialog's constructor: border, buttons, task bar, size (at left 0, top 0) and font.
void setUpFixedDialog(ui::Form& dialog, const FixedDialogLook& look);

// When the dialog opens (its load, or before it is shown): moves it to its place; AsDesigned
// leaves it where it is.
void placeFixedDialog(ui::Form& dialog, DialogPlacement placement);

}  // namespace q2k
