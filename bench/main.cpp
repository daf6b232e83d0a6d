// The benchmark program's start: the benchmark flags are taken first, then the world is made
// (see world.h), every registered case runs, and the folders of the run are removed.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "bench/world.h"
#include "model/state.h"
#include "platform/files.h"
#include "forms/main_window.h"
#include "shell/bind_program.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

namespace q2k::bench {

namespace {

fs::path g_root;
fs::path g_data;
fs::path g_scratch;

fs::path makeRoot() {
    std::string pattern = (fs::temp_directory_path() / "q2k-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return fs::path(pattern);
}

}  // namespace

const fs::path& programFolder() { return g_data; }
const fs::path& scratchFolder() { return g_scratch; }

void restoreFirstRunDesign() { mainWindow().ventedItem.userClick(); }

}  // namespace q2k::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    using namespace q2k::bench;
    g_root = makeRoot();
    if (g_root.empty()) return 1;
    g_data = g_root / "data";
    g_scratch = g_root / "scratch";
    std::error_code ec;
    fs::create_directories(g_root / "config", ec);
    fs::create_directories(g_data, ec);
    fs::create_directories(g_scratch, ec);
    ui::setFolders(g_root / "config", g_data);

    // Only the program's name: the load reads the arguments as a box file to open.
    int appArgc = 1;
    char* appArgv[] = {argv[0], nullptr};
    QGuiApplication app(appArgc, appArgv);
    q2k::bindProgram();
    q2k::prepareSplash();
    q2k::prepareMainWindowLoad();
    q2k::mainWindow().load();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(g_root, ec);
    return 0;
}
