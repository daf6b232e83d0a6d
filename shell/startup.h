// Start-up: the splash window's load, which sets up the language, the settings path and the
// screen scale, shows the splash on top, imports the speaker register and then loads the main
// window; the splash's timer and "Ok"; and the About box, which is the splash shown again.
#pragma once

namespace ui {
class Form;
}

namespace q2k {

class SplashWindow;

// Loads the splash window, the program's first window: its load runs everything up to and
// including the main window's load (and a tips window opened by it).
void startUp();

// The splash load (SplashWindow's load), in the order it runs its parts.
void splashLoad();
// The start time, language, settings path, timer, fonts, current folder, twips per pixel,
// English wording, screen scale, centring, picture and frame.
void prepareSplash();
// The splash shown on top, the register import, and the slow-machine flag.
void showSplashAndImport();
// What the main window's load expects of the start before it runs: the driver size, the
// drawing template in the program folder and the owner details.
void prepareMainWindowLoad();

// True while the splash load runs (the timer then leaves the splash alone).
bool splashLoading();
// Forgets the start time taken by the last splash load (a test starting on a fresh program).
void forgetStartTime();
// The splash steps aside for a modal window of the start (the tips window): it is hidden and
// no longer on top; its timer unloads it after the load.
void lowerSplash();
// The About command ("om"): the splash shown again, with "Ok".
void showAbout();
void bindAboutHandler();
// The splash's own handlers: its load, its timer and "Ok".
void bindSplashHandlers();

// The splash and its labels at the screen's scale f = twips per pixel / 15 (designed at 15):
// its size, and each label's font size and top; the labels (the notice, the credit line and the
// progress line) keep their left and span the splash's new width; "Ok" is scaled whole, so that
// it stays inside the frame.
void scaleSplash(SplashWindow& splash, double f);

// Screen twips per pixel (shell().twipsPerPixel), measured on the window's inner width; the
// window then measures in twips.
void measureTwipsPerPixel(ui::Form& window);

// True when the seconds from `start` to `now` (times of day, across midnight too) exceed 0.5.
bool tookLong(double start, double now);

}  // namespace q2k
