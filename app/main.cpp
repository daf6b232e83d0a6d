// Quarnel 2000: loudspeaker enclosure and crossover design.
#include "platform/system.h"
#include "forms/form1.h"
#include "shell/bind_program.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv);
    q2k::bindProgram();
    q2k::startUp();
    // The load sets up the design and shows the window; closing it (or "Avsluta") unloads it,
    // which writes the settings and ends the event loop.
    q2k::form1().load();
    return app.run();
}
