// Start-up and the splash window. The splash is the first window loaded: its load runs the
// whole start, the main window's load included, and its timer closes it at the first tick after
// that load has finished. The same window, shown again, is the About box.
#include "shell/startup.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "drawing/drawing_file.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/system.h"
#include "forms/fixed_dialog.h"
#include "forms/main_window.h"
#include "forms/splash_window.h"
#include "shell/register_import.h"
#include "shell/shell.h"

namespace q2k {

namespace {

double g_start = 0;
bool g_startTaken = false;
int g_loadDepth = 0;  // the splash load runs (it may run again inside, for the About box)

constexpr double kSecondsPerDay = 86400.0;

void setFontName(ui::Label& l, const char* name) { l.setFontName(name); }

}  // namespace

void scaleSplash(SplashWindow& s, double f) {
    stmt([&] {
        const int w = roundHalfEven32(kSplashWidth * f);
        const int h = roundHalfEven32(kSplashHeight * f);
        s.setWidth(w);
        s.setHeight(h);
        // The lines of text keep their left and span the splash (the progress line as well).
        for (ui::Label* l : {&s.importProgressLabel, &s.noticeLabel, &s.creditLabel}) {
            l->setFontSize(l->font().size * f);
            l->setTop(roundHalfEven32(l->top() * f));
            l->setWidth(w);
        }
        // "Ok" keeps its place within the frame, which keeps its size in pixels.
        ui::CommandButton& ok = s.okButton;
        ok.move(roundHalfEven32(ok.left() * f), roundHalfEven32(ok.top() * f), roundHalfEven32(ok.width() * f),
                roundHalfEven32(ok.height() * f));
    });
}

namespace {

// The white outline and the light-grey lines, in twips, kept in the retained picture.
void drawSplashFrame(SplashWindow& s) {
    ui::Graphics& g = s.graphics;
    const double t = shell().twipsPerPixel;
    const double w = s.width(), h = s.height();
    g.setAutoRedraw(true);
    g.box(10 * t, 10 * t, w - 15 * t, h - 15 * t, ui::paletteColor(15));
    const ui::Color grey = ui::paletteColor(7);
    g.line(9 * t, 9 * t, 9 * t, h - 16 * t, grey);
    g.line(9 * t, 9 * t, w - 16 * t, 9 * t, grey);
    g.line(11 * t, h - 16 * t, w - 16 * t, h - 16 * t, grey);
    g.line(w - 16 * t, 11 * t, w - 16 * t, h - 16 * t, grey);
    g.setAutoRedraw(false);
}

void closeSplash() {
    SplashWindow& s = splashWindow();
    // Never in the middle of its own load; in About mode "Ok" closes it.
    if (splashLoading() || s.okButton.visible()) return;
    s.unload();
}

struct LoadScope {
    LoadScope() { ++g_loadDepth; }
    ~LoadScope() { --g_loadDepth; }
};

// The program folder becomes the current folder: it holds the brand folders, the import files
// and the scratch files. Temporary files of writes that an earlier run was killed in the middle
// of go: in the program folder all of ours, in the configuration folder (shared with other
// programs) only those of the files named after the program.
void enterProgramFolder() {
    std::error_code ec;
    std::filesystem::current_path(ui::programFolder(), ec);
    ui::removeStaleTempFiles(ui::programFolder());
    ui::removeStaleTempFiles(ui::windowsDirectory(), "quarnel2000");
}

}  // namespace

void measureTwipsPerPixel(ui::Form& window) {
    stmt([&] {
        window.graphics.setScaleMode(ui::ScaleMode::Pixels);
        const double pixels = window.graphics.scaleWidth();
        window.graphics.setScaleMode(ui::ScaleMode::Twips);
        const double twips = window.graphics.scaleWidth();
        shell().twipsPerPixel = roundHalfEven16(cdiv(twips, pixels));
    });
    window.graphics.setScaleMode(ui::ScaleMode::Twips);
}

bool tookLong(double start, double now) {
    double elapsed = now - start;
    if (elapsed < 0) elapsed += kSecondsPerDay;  // the clock passed midnight
    return elapsed > 0.5;
}

void prepareSplash() {
    SplashWindow& s = splashWindow();
    ShellState& sh = shell();
    // Every load starts from the window as designed.
    s.applyDesign();
    // The start time, against which the slow-machine flag is judged once the import is done.
    g_startTaken = stmt([] { g_start = cfinite(ui::timeOfDay()); });
    // English wording, and the settings file in the configuration folder.
    sh.englishUi = -1;
    sh.settingsPath = (ui::windowsDirectory() / "quarnel2000.ini").string();
    // The splash closes itself 3 seconds after the load.
    s.closeTimer.setInterval(3000);
    // Fonts of the labels: Tahoma where the system has it, Arial otherwise.
    for (ui::Label* l : {&s.importProgressLabel, &s.noticeLabel, &s.creditLabel}) {
        setFontName(*l, "Arial");
        setFontName(*l, "Tahoma");
    }
    enterProgramFolder();
    measureTwipsPerPixel(s);
    // The texts, the splash scaled to the screen and centred on it (the scale needs the twips
    // per pixel measured above).
    s.setTexts(english());
    scaleSplash(s, sh.twipsPerPixel / 15.0);
    placeFixedDialog(s, DialogPlacement::CentredOnScreen);
    // Displays of more than 30 colours show the full-colour picture.
    if (ui::colorCount() > 30) s.setPicture(s.fullColourPicture.picture());
    // The frame is drawn last, over the picture.
    drawSplashFrame(s);
}

void showSplashAndImport() {
    SplashWindow& s = splashWindow();
    ShellState& sh = shell();
    // Pending events are served before the splash comes on top and the import begins.
    ui::doEvents();
    ui::doEvents();
    s.setTopmost(true);
    s.show();
    importSpeakerRegister();
    // The splash is shown again once the import is done.
    s.show();
    // A start that took longer than half a second marks a slow machine (the toolbar then
    // swaps no pictures).
    double now = 0;
    const bool timed = g_startTaken && stmt([&] { now = cfinite(ui::timeOfDay()); });
    sh.slowMachine = (!timed || tookLong(g_start, now)) ? -1 : 0;
}

void prepareMainWindowLoad() {
    driver().driverSizeInch = 12;
    // The drawing template ships with the program; a copy in the program folder may be edited.
    stmt([] { ensureDrawingTemplate(); });
    // The owner details printed in the drawing's title block and on the printouts.
    readOwnerDetails();
}

void splashLoad() {
    const LoadScope scope;
    SplashWindow& s = splashWindow();
    prepareSplash();
    showSplashAndImport();
    // The About box ends here, with its "Ok".
    if (shell().aboutMode == -1) {
        s.okButton.setVisible(true);
        return;
    }
    // Otherwise the start goes on with the main window's load.
    prepareMainWindowLoad();
    mainWindow().load();
}

bool splashLoading() { return g_loadDepth > 0; }

void forgetStartTime() {
    g_start = 0;
    g_startTaken = false;
}

void lowerSplash() {
    SplashWindow& s = splashWindow();
    s.setTopmost(false);
    s.hide();
}

void bindSplashHandlers() {
    SplashWindow& s = splashWindow();
    s.onLoad = [] { splashLoad(); };
    s.closeTimer.onTimer = [] { closeSplash(); };
    s.okButton.onClick = [] { splashWindow().unload(); };
}

void startUp() {
    bindSplashHandlers();
    // On a display of more than 30 colours the splash shows its full-colour picture: its pixels
    // are drawn while the splash loads.
    if (ui::colorCount() > 30) splashWindow().fullColourPicture.picture().renderAhead();
    splashWindow().load();
}

void showAbout() {
    shell().aboutMode = -1;
    SplashWindow& s = splashWindow();
    bindSplashHandlers();
    // The splash of the start may still be loaded, hidden behind the first run's tips window and
    // waiting for its timer, which would close it again at once: it goes first, so that the
    // About box always runs its own load and shows "Ok".
    if (s.loaded() && !splashLoading()) s.unload();
    s.show();
}

void bindAboutHandler() {
    mainWindow().aboutItem.onClick = [] { showAbout(); };
}

}  // namespace q2k
