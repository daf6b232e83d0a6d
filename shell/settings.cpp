// The settings file "quarnel2000.ini": the state of the last run in 77 lines, written when the
// main window is unloaded at exit and read by the main window's load after the repair of its
// decimal commas. Lines 1 to 26 are laid out as in a box file.
#include <array>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/checked.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/system.h"
#include "resources/file_messages.h"
#include "forms/main_window_layout.h"
#include "shell/file_lines.h"
#include "forms/main_window.h"
#include "forms/main_view.h"
#include "shell/shell.h"

namespace q2k {

using filelines::Empty;
using filelines::flagOf;
using filelines::flagValue;
using filelines::LineSink;
using filelines::LineSource;

// ---------------------------------------------------------------------------------------
// Shared lines of the settings and box files.

std::string LineSource::field(int n) const {
    return ui::readField(lines_[static_cast<std::size_t>(n - 1)]);
}

namespace {

// What a line of the head is written from: the window, and whether the filter view borrows its
// dimension boxes (either of its two signs).
struct HeadView {
    const MainWindow& f;
    bool filterView;
};

std::string flagLine(bool on) { return ui::flagText(flagOf(on)); }

// One line of the head: its number, what it is written from and what reading it sets, in line
// order (the reads run in this order: a box's text runs its change handler). The window's
// caption is read only when the caller asks for it.
struct HeadLine {
    int line;
    std::string (*write)(const HeadView&);
    void (*read)(MainWindow&, const std::string&);
    bool caption = false;
};

constexpr std::array<HeadLine, 26> kDesignHead{{
    {1, [](const HeadView& v) { return flagLine(v.f.depthOption.value()); },
     [](MainWindow& f, const std::string& s) { f.depthOption.setValue(flagValue(s)); }},
    {2, [](const HeadView&) { return ui::printForm(box().baffleType1); },
     [](MainWindow&, const std::string& s) { box().baffleType1 = textToInt16(s); }},
    {3, [](const HeadView& v) { return flagLine(v.f.widthOption.value()); },
     [](MainWindow& f, const std::string& s) { f.widthOption.setValue(flagValue(s)); }},
    {4, [](const HeadView& v) { return flagLine(v.f.heightOption.value()); },
     [](MainWindow& f, const std::string& s) { f.heightOption.setValue(flagValue(s)); }},
    {5, [](const HeadView&) { return ui::printForm(box().baffleType2); },
     [](MainWindow&, const std::string& s) { box().baffleType2 = textToInt16(s); }},
    {6, [](const HeadView&) { return ui::printForm(box().baffleType3); },
     [](MainWindow&, const std::string& s) { box().baffleType3 = textToInt16(s); }},
    // The dimension boxes carry section frequencies in the filter view: the box view's texts
    // are stored.
    {7, [](const HeadView& v) { return v.filterView ? filter().savedHeightText : v.f.heightBox.text(); },
     [](MainWindow& f, const std::string& s) { f.heightBox.setText(s); }},
    {8, [](const HeadView& v) { return v.filterView ? filter().savedWidthText : v.f.widthBox.text(); },
     [](MainWindow& f, const std::string& s) { f.widthBox.setText(s); }},
    {9, [](const HeadView& v) { return v.filterView ? filter().savedDepthText : v.f.depthBox.text(); },
     [](MainWindow& f, const std::string& s) { f.depthBox.setText(s); }},
    {10, [](const HeadView& v) { return v.filterView ? filter().savedExtraMmText : v.f.extraLengthBox.text(); },
     [](MainWindow& f, const std::string& s) { f.extraLengthBox.setText(s); }},
    // Which boxes are enabled: the filter view enables every box, the box view disables the
    // computed dimension's.
    {11, [](const HeadView& v) { return flagLine(v.filterView ? !v.f.heightOption.value() : v.f.heightBox.enabled()); },
     [](MainWindow& f, const std::string& s) { f.heightBox.setEnabled(flagValue(s)); }},
    {12, [](const HeadView& v) { return flagLine(v.filterView ? !v.f.widthOption.value() : v.f.widthBox.enabled()); },
     [](MainWindow& f, const std::string& s) { f.widthBox.setEnabled(flagValue(s)); }},
    {13, [](const HeadView& v) { return flagLine(v.filterView ? !v.f.depthOption.value() : v.f.depthBox.enabled()); },
     [](MainWindow& f, const std::string& s) { f.depthBox.setEnabled(flagValue(s)); }},
    {14, [](const HeadView& v) { return flagLine(v.f.extraLengthBox.enabled()); },
     [](MainWindow& f, const std::string& s) { f.extraLengthBox.setEnabled(flagValue(s)); }},
    {15, [](const HeadView& v) { return v.f.caption(); },
     [](MainWindow& f, const std::string& s) { f.setCaption(s); }, true},
    {16, [](const HeadView& v) { return v.filterView ? filter().savedDepthText : v.f.depthBox.text(); },
     [](MainWindow& f, const std::string& s) { f.depthBox.setText(s); }},
    {17, [](const HeadView&) { return ui::printForm(box().boxWidth); },
     [](MainWindow&, const std::string& s) { box().boxWidth = TextOrNumber(s); }},
    {18, [](const HeadView&) { return ui::printForm(box().boxHeight); },
     [](MainWindow&, const std::string& s) { box().boxHeight = TextOrNumber(s); }},
    {19, [](const HeadView&) { return ui::printForm(box().extraLength); },
     [](MainWindow&, const std::string& s) { box().extraLength = TextOrNumber(s); }},
    {20, [](const HeadView&) { return ui::writeForm(driver().vas); },
     [](MainWindow&, const std::string& s) { driver().vas = TextOrNumber(s); }},
    {21, [](const HeadView&) { return ui::writeForm(driver().fs); },
     [](MainWindow&, const std::string& s) { driver().fs = TextOrNumber(s); }},
    {22, [](const HeadView&) { return ui::writeForm(box().f3dB); },
     [](MainWindow&, const std::string& s) { box().f3dB = TextOrNumber(s); }},
    {23, [](const HeadView&) { return ui::printForm(box().port2Count); },
     [](MainWindow&, const std::string& s) { box().port2Count = TextOrNumber(s); }},
    {24, [](const HeadView&) { return ui::printForm(box().port2Diameter); },
     [](MainWindow&, const std::string& s) { box().port2Diameter = TextOrNumber(s); }},
    {25, [](const HeadView&) { return ui::printForm(box().port1Count); },
     [](MainWindow&, const std::string& s) { box().port1Count = TextOrNumber(s); }},
    {26, [](const HeadView&) { return ui::printForm(box().port1Diameter); },
     [](MainWindow&, const std::string& s) { box().port1Diameter = TextOrNumber(s); }},
}};
static_assert(filelines::numberedFrom(kDesignHead, 1));

}  // namespace

void filelines::writeDesignHead(LineSink& out) {
    const HeadView view{mainWindow(), mainView() == MainView::FilterView};
    for (const HeadLine& line : kDesignHead) out.add([&] { return line.write(view); });
}

void filelines::readDesignHead(const LineSource& in, Empty empty, bool readCaption) {
    MainWindow& f = mainWindow();
    for (const HeadLine& line : kDesignHead) {
        if (line.caption && !readCaption) continue;
        in.read(line.line, empty, [&](const std::string& s) { line.read(f, s); });
    }
}

void filelines::writeLines(LineSink& out, std::span<const FileLine> rows) {
    const MainWindow& f = mainWindow();
    for (const FileLine& row : rows) out.add([&] { return row.field.write(f); });
}

void filelines::readLine(const LineSource& in, const FileLine& row, LineReading& reading) {
    if (row.field.before) row.field.before(reading);
    if (row.field.read) in.read(row.line, row.empty, [&](const std::string& s) { row.field.read(reading, s); });
}

void filelines::readLines(const LineSource& in, std::span<const FileLine> rows, LineReading& reading) {
    for (const FileLine& row : rows) readLine(in, row, reading);
}

int filelines::lineOf(std::span<const FileLine> rows, const LineField& field) {
    for (const FileLine& row : rows)
        if (row.field.read == field.read) return row.line;
    return 0;
}

// ---------------------------------------------------------------------------------------
// The settings file.

namespace {

using filelines::checkMark;
using filelines::FileLine;
using filelines::LineField;
using filelines::LinePart;
using filelines::LineReading;
using filelines::statusText;
using filelines::stored;
using filelines::volumeText;

// The window's place, size and state. The place and size are taken together and kept usable
// before the window gets them: a size too small to use or larger than the screen, or a place
// off every screen, gives the design size, centred (a window of no size could never be shown
// or closed, a huge one could not even be allocated).
constexpr LineField kWindowTop{
    [](const MainWindow& f) { return ui::printForm(static_cast<float>(f.top())); },
    [](LineReading& r, const std::string& s) { r.window.top = toInt32(leadingNumber(s)); },
    [](LineReading& r) { r.window = r.f.geometry(); }};
constexpr LineField kWindowLeft{
    [](const MainWindow& f) { return ui::printForm(static_cast<float>(f.left())); },
    [](LineReading& r, const std::string& s) { r.window.left = toInt32(textToNumber(s)); }};
constexpr LineField kWindowWidth{
    [](const MainWindow& f) { return ui::printForm(static_cast<float>(f.width())); },
    [](LineReading& r, const std::string& s) { r.window.width = toInt32(textToNumber(s)); }};
constexpr LineField kWindowHeight{
    [](const MainWindow& f) { return ui::printForm(static_cast<float>(f.height())); },
    [](LineReading& r, const std::string& s) { r.window.height = toInt32(textToNumber(s)); }};
constexpr LineField kWindowState{
    [](const MainWindow& f) {
        return ui::printForm(std::int16_t(f.windowState() == ui::WindowState::Maximized ? 2 : 0));
    },
    [](LineReading& r, const std::string& s) {
        const std::int16_t state = textToInt16(s);
        if (state < 0 || state > 2) failStatement();
        r.f.setWindowState(static_cast<ui::WindowState>(state));
    },
    [](LineReading& r) {
        r.f.setGeometry(ui::keepWindowOnScreen(r.window, kMainWindowDesignWidth, kMainWindowDesignHeight, ui::screenAreas()));
    }};

// Whether the tips window opens at the start: a file without the line opens it.
constexpr LineField kShowTips{stored<&ShellState::showTipsAtStart>.write, stored<&ShellState::showTipsAtStart>.read,
                              [](LineReading&) { shell().showTipsAtStart = -1; }};

constexpr Empty kKeep = Empty::Keep;
constexpr Empty kApply = Empty::Apply;

// Lines 27 to 77, after the head. "Apply" lines take an empty line as 0 (or the empty text).
constexpr std::array<FileLine, 51> kSettingsLines{{
    {27, kWindowTop, kKeep, LinePart::Window},
    {28, kWindowLeft, kKeep, LinePart::Window},
    {29, kWindowWidth, kKeep, LinePart::Window},
    {30, kWindowHeight, kKeep, LinePart::Window},
    {31, kWindowState, kKeep, LinePart::Window},
    {32, stored<&BoxDesign::boxType>, kKeep},
    {33, stored<&DriverParameters::driverSizeInch>, kKeep},
    {34, stored<&DriverParameters::qts>, kKeep},
    {35, stored<&DriverParameters::driverCount>, kKeep},
    {36, checkMark<&MainWindow::givenF3dBItem>, kKeep},
    {37, checkMark<&MainWindow::smallCarItem>, kKeep},
    {38, checkMark<&MainWindow::sedanCarItem>, kKeep},
    {39, checkMark<&MainWindow::combiCoupeItem>, kKeep},
    {40, checkMark<&MainWindow::stationWagonItem>, kKeep},
    {41, checkMark<&MainWindow::vanItem>, kKeep},
    {42, stored<&BoxResults::fb1>, kApply},
    {43, stored<&BoxResults::fb2>, kApply},
    {44, kShowTips, kKeep, LinePart::Tips},
    {45, stored<&ShellState::tipNumber>, kKeep, LinePart::Tips},
    {46, checkMark<&MainWindow::hardRockItem>, kKeep},
    {47, checkMark<&MainWindow::discoItem>, kKeep},
    {48, checkMark<&MainWindow::allRoundItem>, kKeep},
    {49, checkMark<&MainWindow::deepBassItem>, kKeep},
    {50, stored<&DriverParameters::speakerBrand>, kApply},
    {51, stored<&DriverParameters::speakerFileTitle>, kApply},
    {52, stored<&BoxDesign::materialThickness>, kKeep},
    {53, stored<&BoxResults::totalVolume>, kApply},
    {54, stored<&BoxResults::chamber1Volume>, kApply},
    {55, stored<&BoxResults::chamber2Volume>, kApply},
    {56, stored<&BoxResults::baseFb1>, kApply},
    {57, stored<&BoxResults::baseFb2>, kApply},
    {58, stored<&BoxResults::port2Length>, kApply},
    {59, stored<&BoxResults::port1Length>, kApply},
    {60, checkMark<&MainWindow::lockedVolumeItem>, kKeep},
    {61, volumeText, kKeep},
    {62, statusText, kKeep},
    {63, stored<&BoxDesign::lockedLitres>, kApply},
    {64, stored<&DriverParameters::subT1>, kApply},
    {65, stored<&DriverParameters::subT2>, kApply},
    {66, stored<&DriverParameters::subD1>, kApply},
    {67, stored<&DriverParameters::subM1>, kApply},
    {68, stored<&ShellState::printDrawingTicked>, kKeep, LinePart::Print},
    {69, stored<&ShellState::printCalculationTicked>, kKeep, LinePart::Print},
    {70, stored<&ShellState::printTipsTicked>, kKeep, LinePart::Print},
    {71, volumeText, kApply},
    {72, statusText, kApply},
    {73, checkMark<&MainWindow::millimetreItem>, kKeep, LinePart::Unit},
    {74, checkMark<&MainWindow::inchItem>, kKeep, LinePart::Unit},
    {75, checkMark<&MainWindow::smallRoomItem>, kKeep},
    {76, checkMark<&MainWindow::largeRoomItem>, kKeep},
    {77, stored<&DriverParameters::speakerBrand>, kApply},
}};
static_assert(filelines::numberedFrom(kSettingsLines, 27));

std::vector<std::string> settingsLines() {
    LineSink out;
    filelines::writeDesignHead(out);
    filelines::writeLines(out, kSettingsLines);
    return out.lines();
}

// The first line of a part.
int firstLineOf(LinePart part) {
    for (const FileLine& row : kSettingsLines)
        if (row.part == part) return row.line;
    return 0;
}

}  // namespace

bool writeSettingsFile() {
    const std::string& path = shell().settingsPath;
    if (path.empty()) return true;
    return ui::writeLinesAtomic(std::filesystem::path(path), settingsLines());
}

// The settings of the session would be lost unseen: the user is told, as of every other file
// that cannot be written, and the exit goes on.
void saveSettingsAtExit() {
    if (writeSettingsFile()) return;
    ui::host().messageBox(fileMessage(FileMessage::SettingsNotSaved, shell().settingsPath, english()),
                          kMessageTitle, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation);
}

std::vector<std::string> composeSettingsLines() { return settingsLines(); }

SettingsReadResult readSettingsFile() { return readSettingsLines(filelines::settingsFileLines()); }

SettingsReadResult readSettingsText(std::string_view fileBytes) {
    return readSettingsLines(filelines::settingsTextLines(fileBytes));
}

SettingsReadResult readSettingsLines(std::vector<std::string> repairedLines) {
    MainWindow& f = mainWindow();
    SettingsReadResult result;
    const LineSource in(std::move(repairedLines));
    LineReading reading{f};
    result.settingsRead = in.has(1) && !in.field(1).empty();
    filelines::readDesignHead(in, Empty::Keep, true);
    filelines::readLines(in, kSettingsLines, reading);
    result.subMeasuresRead = in.has(filelines::lineOf(kSettingsLines, stored<&DriverParameters::subT1>));
    result.statusTextRead = reading.statusTextRead && !f.statusBar.text().empty();
    return result;
}

void readSettingsWindowAndChoices() {
    const LineSource in(filelines::settingsFileLines());
    LineReading reading{mainWindow()};
    // Only a tips line that is there is taken over: without one the tips window keeps closed
    // (showTipsAtStart stays 0), as after any box file named on the command line.
    const bool tips = in.has(firstLineOf(LinePart::Tips));
    for (const FileLine& row : kSettingsLines) {
        if (row.part == LinePart::Design || (row.part == LinePart::Tips && !tips)) continue;
        filelines::readLine(in, row, reading);
    }
}

}  // namespace q2k
