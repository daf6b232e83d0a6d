// Quarnel 2000: loudspeaker enclosure and crossover design.
#include "platform/system.h"
#include "shell/bind_program.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv);
    q2k::bindProgram();
    // A hang-up, a termination request or Ctrl+C ends the program as closing its main window does.
    ui::endOnSignals();
    // The splash is the first window: its load sets up the design and loads the main window.
    // Closing the main window (or "Avsluta") unloads it, which writes the settings and ends the
    // event loop.
    q2k::startUp();
    return app.run();
}
