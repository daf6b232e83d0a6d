/*
 * Shared set-up and checks for the fuzz targets. world() builds, once per process, a temporary
 * config and data folder, an offscreen Qt application and the bound program with its splash and
 * main-window load prepared. loadWithSettings then runs the load steps over a settings text. After
 * each input a target goes back to the start folder and calls requireFiniteDesignState and
 * requireLines. Both abort the process on the first failure, so the fuzzer records it as a crash.
 * The temporary folder is removed at exit.
 */
#include "tests/fuzz/fuzz_support.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include <unistd.h>

#include "model/state.h"
#include "platform/files.h"
#include "forms/main_window.h"
#include "shell/shell.h"
#include "shell/bind_program.h"
#include "shell/startup.h"
#include "leak_suppressions.h"

namespace fs = std::filesystem;

// The leak checker's default suppressions: those of the sanitizer run, so that a target run by
// hand, without LSAN_OPTIONS, stops only on leaks of our own. (Only a sanitizer build calls it.)
extern "C" const char* __lsan_default_suppressions() { return kLeakSuppressions; }

namespace q2k::fuzz {

namespace {

// Empty until world() has made the folder; removeRoot relies on that to skip the removal.
fs::path g_root;
fs::path g_startFolder;

// Moves out into the system temp folder first, so the folder being removed is not the current one;
// errors from both steps are ignored.
void removeRoot() {
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    if (!g_root.empty()) fs::remove_all(g_root, ec);
}

// Aborts rather than throwing or returning, so that the fuzzing engine treats the failed check as
// a crash of this input.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

void finite(double v, const char* name, const char* when) {
    if (!std::isfinite(v)) fail(std::string(name) + " is not finite " + when);
}

// A value holding text is not checked; only a number must be finite.
void finite(const TextOrNumber& v, const char* name, const char* when) {
    if (v.isNumber()) finite(v.number(), name, when);
}

// Each element is cast to double, so float and integer arrays go through the same check.
template <class A>
void finiteAll(const A& values, const char* name, const char* when) {
    for (const auto& v : values) finite(static_cast<double>(v), name, when);
}

}  // namespace

// Targets may call this for every input, as box_file does; only the first call does the work.
void world() {
    static bool made = false;
    if (made) return;
    made = true;
    std::error_code cec;
    g_startFolder = fs::current_path(cec);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable buffer.
    std::string pattern = (fs::temp_directory_path() / "q2k-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) fail("no temporary folder");
    g_root = pattern;
    std::error_code ec;
    fs::create_directories(g_root / "config", ec);
    fs::create_directories(g_root / "data", ec);
    ui::setFolders(g_root / "config", g_root / "data");
    std::atexit(removeRoot);

    // Static because QGuiApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "quarnel2000-fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // kept to the end of the process
    bindProgram();
    prepareSplash();
    prepareMainWindowLoad();
    // The preparations may leave another folder current; each target's later file steps start from
    // the folder the process started in.
    backToStartFolder();
}

void backToStartFolder() {
    std::error_code ec;
    if (!g_startFolder.empty()) fs::current_path(g_startFolder, ec);
}

// The order matters: defaults first, then the settings read over them, then the sub-measures fixed
// from what the read found, then unit and zero fix-ups, and only then the design shown.
void loadWithSettings(std::string_view settingsText) {
    applyLoadDefaults();
    const SettingsReadResult restored = readSettingsText(settingsText);
    fixSubMeasures(restored.subMeasuresRead);
    applyUnitAndZeroFixUps();
    showLoadedDesign(restored, false);
    backToStartFolder();
}

void requireFiniteDesignState(const char* when) {
    const DriverParameters& d = driver();
    finite(d.vas, "vas", when);
    finite(d.fs, "fs", when);
    finite(d.qts, "qts", when);
    for (float v : {d.subT1, d.subT2, d.subD1, d.subM1, d.savedSubT1, d.savedSubT2, d.savedSubD1, d.savedSubM1})
        finite(v, "a sub-measure", when);
    const BoxDesign& b = box();
    for (const TextOrNumber* v : {&b.boxWidth, &b.boxHeight, &b.extraLength, &b.port1Count, &b.port1Diameter,
                                  &b.port2Count, &b.port2Diameter, &b.f3dB})
        finite(*v, "a box value", when);
    const BoxResults& r = results();
    finite(r.totalVolume, "totalVolume", when);
    finite(r.slantAngle, "slantAngle", when);
    finite(r.port1RecommendedArea, "port1RecommendedArea", when);
    finite(r.port2RecommendedArea, "port2RecommendedArea", when);
    const FilterDesign& f = filter();
    finiteAll(f.sectionFreq, "sectionFreq", when);
    finiteAll(f.sectionOrder, "sectionOrder", when);
    finiteAll(f.driverImpedance, "driverImpedance", when);
    const DrawingState& g = drawing();
    // pixelOffsetY is of another type and is cast to join the double list.
    for (double v : {g.pixelScaleX, g.pixelOffsetX, g.pixelScaleY, static_cast<double>(g.pixelOffsetY)})
        finite(v, "the box-view transform", when);
    finiteAll(g.meshX, "meshX", when);
    finiteAll(g.meshY, "meshY", when);
    finite(shell().dragX, "dragX", when);
}

// The count must match exactly, and no line may hold a CR or LF, so that each entry stays a single
// line of the written file.
void requireLines(const std::vector<std::string>& lines, std::size_t count, const char* file) {
    if (lines.size() != count)
        fail(std::string(file) + " has " + std::to_string(lines.size()) + " lines, not " + std::to_string(count));
    for (const std::string& l : lines)
        if (l.find_first_of("\r\n") != std::string::npos) fail(std::string(file) + " has a line break inside a line");
}

}  // namespace q2k::fuzz
