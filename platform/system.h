// The application object, the event loop and the system queries the program uses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace ui {

// The running desktop application. Make one in main() before showing any form; forms made
// without one work headless (no widgets, no event loop).
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the event loop until quit() (returns its code).
    int run();
    static void quit(int code = 0);
    // True while an Application exists (forms then get real widgets when shown).
    static bool exists();
    // The program's arguments after its own name.
    static std::vector<std::string> arguments();

    // What the program does when the display goes away while it runs (the window system then
    // ends the process from inside whatever event loop runs): the handler runs once, with the
    // program's state whole and the widgets no longer usable (the program works headless from
    // then on), and the process ends without tearing down windows it can no longer reach.
    static void setEndedFromOutside(std::function<void()> handler);

    // What the program does when the system asks it to end (see endOnSignals): it should end
    // the program as the user ends it. Without one the event loop simply ends.
    static void setEndRequested(std::function<void()> handler);
};

// The system's requests to end the program end it through its own exit: a hang-up (its terminal
// closed), a termination request (a logout, a shutdown) and an interrupt (Ctrl+C). The signal
// handler only notes the signal. The event loop then closes every open menu and modal window as
// cancelled (as Escape, then its close box, would), waits for work that yields to pending events
// to finish, and runs the end-requested handler once, from the application's own loop. A second
// of these signals ends the process at once. Call once the Application exists; calling it again
// forgets a signal already noted.
void endOnSignals();

// Serves pending timers and painting, never user input, so nothing the user does can run in the
// middle of a calculation or a file being written. Does nothing headless.
void doEvents();
// Test hook: runs in every doEvents (also headless), as a pending event would; empty removes it.
void setDoEventsHook(std::function<void()> hook);

// True when the system has a font of this family (an alias that only stands in for it does not
// count). False without a window system.
bool fontFamilyInstalled(const std::string& family);

// The busy (hourglass) mouse pointer over every window of the program, while on.
void setBusyPointer(bool on);

// System colours by index; an index beyond 255 counts by its low byte (0x8000000F is 15).
inline constexpr int kWindowBackgroundColour = 5;
inline constexpr int kWindowTextColour = 8;
inline constexpr int kButtonFaceColour = 15;
Color systemColor(int index);
// Colours the display shows (a full-colour display gives 16777216).
long long colorCount();
// Screen size in twips.
int screenWidthTwips();
int screenHeightTwips();
// The usable area (without panels) of every screen in twips, the primary screen first; without a
// window system one screen of 1920 x 1080 pixels.
std::vector<Rect> screenAreas();

// A window rectangle (outer frame, twips) restored from a file, kept usable: it stays as it is
// when it is at least a third of the design size, fits the screen it lies on, and that screen
// holds its top edge and at least that third of it; otherwise it becomes the design size (no
// larger than the primary screen) centred on the primary screen.
Rect keepWindowOnScreen(Rect wanted, int designWidth, int designHeight, const std::vector<Rect>& screens);
// Seconds since midnight, with fractions.
double timeOfDay();

struct Date {
    int year = 2000, month = 1, day = 1;
};
Date today();

// Test hooks: fixed answers for the clock and the calendar (a negative time puts the clock back).
void setFixedTimeOfDay(double seconds);
void setFixedToday(Date d);
void clearFixedClock();

}  // namespace ui
