// The fixed dialogs' common set-up and placement.
#include "forms/fixed_dialog.h"

#include "forms/main_window.h"

namespace q2k {

// Sets only the dialog's look and outer size; where it opens is left to placeFixedDialog, which
// runs later at load or show.
void setUpFixedDialog(ui::Form& dialog, const FixedDialogLook& look) {
    dialog.setBorderStyle(ui::BorderStyle::FixedDialog);
    dialog.controlBox = look.controlBox;
    dialog.minButton = false;
    dialog.maxButton = false;
    dialog.showInTaskbar = false;
    dialog.move(0, 0, look.width, look.height);
    // A dialog with no font of its own keeps the font it already has.
    if (look.font) dialog.setFont(*look.font);
}

void placeFixedDialog(ui::Form& dialog, DialogPlacement placement) {
    switch (placement) {
        case DialogPlacement::AsDesigned: break;
        case DialogPlacement::BesideMainWindow:
            // The offsets are twips from the main window's top-left corner, so the dialog follows
            // the main window wherever it is.
            dialog.placeRelativeTo(mainWindow(), kDialogOffsetRight, kDialogOffsetDown);
            break;
        case DialogPlacement::CentredOnScreen: dialog.centreOnScreen(); break;
    }
}

}  // namespace q2k
