// The start: the splash window's load with the main window's load inside it, off-screen.
#include <benchmark/benchmark.h>

#include "model/state.h"
#include "shell/bind_program.h"
#include "shell/shell.h"
#include "shell/startup.h"

namespace q2k::bench {
namespace {

// The start as the program makes it, over the settings file a first run leaves with the tips
// window off: the splash load (language, settings path, scale, picture and frame, the register
// import) and the main window's load inside it (its windows made, the settings read, the views
// drawn). Each start begins on a fresh program, its windows made anew; dropping the windows of
// the start before is outside the timing. It leaves the first-run design loaded.
void BM_StartUp(benchmark::State& state) {
    shell().showTipsAtStart = 0;
    writeSettingsFile();
    for (auto _ : state) {
        state.PauseTiming();
        resetProgram();
        state.ResumeTiming();
        startUp();
    }
}
BENCHMARK(BM_StartUp);

}  // namespace
}  // namespace q2k::bench
