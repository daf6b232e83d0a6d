// Start-up duties that come before the main window's load.
#include "shell/startup.h"

#include <filesystem>
#include <system_error>

#include "drawing/drawing_file.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "forms/form1.h"
#include "shell/shell.h"

namespace q2k {

void startUp() {
    ShellState& sh = shell();
    sh.englishUi = -1;
    sh.settingsPath = (ui::windowsDirectory() / "quarnel2000.ini").string();

    // The program folder is the current folder (the brand folders and scratch files live there).
    std::error_code ec;
    std::filesystem::current_path(ui::programFolder(), ec);

    // Screen twips per pixel, measured on the main window's inner width.
    Form1& f = form1();
    stmt([&] {
        f.graphics.setScaleMode(ui::ScaleMode::Pixels);
        const double pixels = f.graphics.scaleWidth();
        f.graphics.setScaleMode(ui::ScaleMode::Twips);
        const double twips = f.graphics.scaleWidth();
        sh.twipsPerPixel = roundHalfEven16(cdiv(twips, pixels));
    });
    f.graphics.setScaleMode(ui::ScaleMode::Twips);

    driver().driverSizeInch = 12;

    // The drawing template ships with the program; a copy in the program folder may be edited.
    stmt([&] { ensureDrawingTemplate(); });
    // The owner details printed in the drawing's title block and on the printouts.
    readOwnerDetails();
}

}  // namespace q2k
