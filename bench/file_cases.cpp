// The settings file and the box files, written and read back by the program's own routines.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/world.h"
#include "model/state.h"
#include "platform/host.h"
#include "forms/main_window.h"
#include "shell/shell.h"

namespace q2k::bench {
namespace {

// A host whose file dialogs always choose one file.
class ChosenFileHost : public ui::DialogHost {
public:
    explicit ChosenFileHost(std::string path) : path_(std::move(path)) {}
    ui::MsgResult messageBox(const std::string&, const std::string&, ui::MsgButtons, ui::MsgIcon) override {
        return ui::MsgResult::Ok;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    ui::FileDialogResult fileDialog(const ui::FileDialogRequest&) override { return {path_, "bench.box"}; }
    bool printerSetup() override { return false; }
    void beep() override {}

private:
    std::string path_;
};

std::string boxPath() { return (scratchFolder() / "bench.box").string(); }

void BM_SettingsWrite(benchmark::State& state) {
    for (auto _ : state) writeSettingsFile();
}
BENCHMARK(BM_SettingsWrite);

// The load's two steps: the repair of the decimal commas, then the reader (the values equal the
// design's, so the controls' handlers have nothing to do).
void BM_SettingsRepairAndRead(benchmark::State& state) {
    writeSettingsFile();
    for (auto _ : state) {
        repairSettingsFile();
        benchmark::DoNotOptimize(readSettingsFile());
    }
}
BENCHMARK(BM_SettingsRepairAndRead);

// "Spara låda" with the file chosen in the save dialog.
void BM_BoxFileSave(benchmark::State& state) {
    ChosenFileHost host(boxPath());
    ui::HostScope scope(host);
    for (auto _ : state) saveBox();
}
BENCHMARK(BM_BoxFileSave);

// "Hämta låda" of the box just saved: the read, the set-up of the window, the graph, the rating
// and the views (no recalculation: the driver count and thickness are unchanged).
void BM_BoxFileOpen(benchmark::State& state) {
    ChosenFileHost host(boxPath());
    ui::HostScope scope(host);
    saveBox();
    for (auto _ : state) openBox();
    mainWindow().setCaption("Namnlös");
}
BENCHMARK(BM_BoxFileOpen);

}  // namespace
}  // namespace q2k::bench
