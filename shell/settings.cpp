// The settings file "quarnel2000.ini": the state of the last run in 77 lines, written when the
// main window is unloaded at exit and read by the main window's load after the repair of its
// decimal commas. Lines 1 to 26 are laid out as in a box file.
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
#include "platform/system.h"
#include "shell/file_lines.h"
#include "shell/form1.h"
#include "shell/shell.h"

namespace q2k {

using filelines::Empty;
using filelines::flagOf;
using filelines::flagValue;
using filelines::LineSink;
using filelines::LineSource;
using filelines::roundedField;
using filelines::singleField;

// ---------------------------------------------------------------------------------------
// Shared lines of the settings and box files.

std::string LineSource::field(int n) const {
    return ui::readField(lines_[static_cast<std::size_t>(n - 1)]);
}

bool filelines::filterViewOn() {
    Form1& f = form1();
    return f.Check1.value() == 1 || f.Image25.borderStyle() == 1;
}

void filelines::writeDesignHead(LineSink& out) {
    Form1& f = form1();
    const BoxDesign& bx = box();
    const FilterDesign& flt = filter();
    const bool filterView = filterViewOn();
    auto flag = [](bool on) { return ui::flagText(flagOf(on)); };

    out.add([&] { return flag(f.Option1.value()); });
    out.add([&] { return ui::printForm(bx.baffleType1); });
    out.add([&] { return flag(f.Option3.value()); });
    out.add([&] { return flag(f.Option4.value()); });
    out.add([&] { return ui::printForm(bx.baffleType2); });
    out.add([&] { return ui::printForm(bx.baffleType3); });
    // The boxes carry section frequencies in the filter view: store the box view's texts.
    out.add([&] { return filterView ? flt.savedHeightText : f.Text1.text(); });
    out.add([&] { return filterView ? flt.savedWidthText : f.Text2.text(); });
    out.add([&] { return filterView ? flt.savedDepthText : f.Text3.text(); });
    out.add([&] { return filterView ? flt.savedExtraMmText : f.Text4.text(); });
    // The filter view enables every box; the box view disables the computed dimension's.
    out.add([&] { return flag(filterView ? !f.Option4.value() : f.Text1.enabled()); });
    out.add([&] { return flag(filterView ? !f.Option3.value() : f.Text2.enabled()); });
    out.add([&] { return flag(filterView ? !f.Option1.value() : f.Text3.enabled()); });
    out.add([&] { return flag(f.Text4.enabled()); });
    out.add([&] { return f.caption(); });
    out.add([&] { return filterView ? flt.savedDepthText : f.Text3.text(); });
    out.add([&] { return ui::printForm(bx.boxWidth); });
    out.add([&] { return ui::printForm(bx.boxHeight); });
    out.add([&] { return ui::printForm(bx.extraLength); });
    out.add([&] { return ui::writeForm(driver().vas); });
    out.add([&] { return ui::writeForm(driver().fs); });
    out.add([&] { return ui::writeForm(bx.f3dB); });
    out.add([&] { return ui::printForm(bx.port2Count); });
    out.add([&] { return ui::printForm(bx.port2Diameter); });
    out.add([&] { return ui::printForm(bx.port1Count); });
    out.add([&] { return ui::printForm(bx.port1Diameter); });
}

void filelines::readDesignHead(const LineSource& in, Empty empty, bool readCaption) {
    Form1& f = form1();
    BoxDesign& bx = box();
    DriverParameters& drv = driver();

    in.read(1, empty, [&](const std::string& s) { f.Option1.setValue(flagValue(s)); });
    in.read(2, empty, [&](const std::string& s) { bx.baffleType1 = textToInt16(s); });
    in.read(3, empty, [&](const std::string& s) { f.Option3.setValue(flagValue(s)); });
    in.read(4, empty, [&](const std::string& s) { f.Option4.setValue(flagValue(s)); });
    in.read(5, empty, [&](const std::string& s) { bx.baffleType2 = textToInt16(s); });
    in.read(6, empty, [&](const std::string& s) { bx.baffleType3 = textToInt16(s); });
    in.read(7, empty, [&](const std::string& s) { f.Text1.setText(s); });
    in.read(8, empty, [&](const std::string& s) { f.Text2.setText(s); });
    in.read(9, empty, [&](const std::string& s) { f.Text3.setText(s); });
    in.read(10, empty, [&](const std::string& s) { f.Text4.setText(s); });
    in.read(11, empty, [&](const std::string& s) { f.Text1.setEnabled(flagValue(s)); });
    in.read(12, empty, [&](const std::string& s) { f.Text2.setEnabled(flagValue(s)); });
    in.read(13, empty, [&](const std::string& s) { f.Text3.setEnabled(flagValue(s)); });
    in.read(14, empty, [&](const std::string& s) { f.Text4.setEnabled(flagValue(s)); });
    if (readCaption) in.read(15, empty, [&](const std::string& s) { f.setCaption(s); });
    in.read(16, empty, [&](const std::string& s) { f.Text3.setText(s); });
    in.read(17, empty, [&](const std::string& s) { bx.boxWidth = TextOrNumber(s); });
    in.read(18, empty, [&](const std::string& s) { bx.boxHeight = TextOrNumber(s); });
    in.read(19, empty, [&](const std::string& s) { bx.extraLength = TextOrNumber(s); });
    in.read(20, empty, [&](const std::string& s) { drv.vas = TextOrNumber(s); });
    in.read(21, empty, [&](const std::string& s) { drv.fs = TextOrNumber(s); });
    in.read(22, empty, [&](const std::string& s) { bx.f3dB = TextOrNumber(s); });
    in.read(23, empty, [&](const std::string& s) { bx.port2Count = TextOrNumber(s); });
    in.read(24, empty, [&](const std::string& s) { bx.port2Diameter = TextOrNumber(s); });
    in.read(25, empty, [&](const std::string& s) { bx.port1Count = TextOrNumber(s); });
    in.read(26, empty, [&](const std::string& s) { bx.port1Diameter = TextOrNumber(s); });
}

// ---------------------------------------------------------------------------------------
// The settings file.

namespace {

std::vector<std::string> settingsLines() {
    Form1& f = form1();
    const DriverParameters& drv = driver();
    const BoxDesign& bx = box();
    const BoxResults& res = results();
    const ShellState& sh = shell();
    auto flag = [](bool on) { return ui::flagText(flagOf(on)); };
    auto checked = [&](const ui::MenuItem& m) { return flag(m.checked()); };
    using ui::printForm;

    LineSink out;
    filelines::writeDesignHead(out);                                        // 1-26
    out.add([&] { return printForm(static_cast<float>(f.top())); });       // 27
    out.add([&] { return printForm(static_cast<float>(f.left())); });      // 28
    out.add([&] { return printForm(static_cast<float>(f.width())); });     // 29
    out.add([&] { return printForm(static_cast<float>(f.height())); });    // 30
    out.add([&] {                                                           // 31
        return printForm(std::int16_t(f.windowState() == ui::WindowState::Maximized ? 2 : 0));
    });
    out.add([&] { return printForm(bx.boxType); });         // 32
    out.add([&] { return printForm(drv.driverSizeInch); });  // 33
    out.add([&] { return printForm(drv.qts); });             // 34
    out.add([&] { return printForm(drv.driverCount); });     // 35
    out.add([&] { return checked(f.ange); });                // 36
    out.add([&] { return checked(f.hög); });                 // 37
    out.add([&] { return checked(f.stand); });               // 38
    out.add([&] { return checked(f.halvbil); });             // 39
    out.add([&] { return checked(f.låg); });                 // 40
    out.add([&] { return checked(f.storvan); });             // 41
    out.add([&] { return printForm(res.fb1); });             // 42
    out.add([&] { return printForm(res.fb2); });             // 43
    out.add([&] { return printForm(sh.showTipsAtStart); });  // 44
    out.add([&] { return printForm(sh.tipNumber); });        // 45
    out.add([&] { return checked(f.hård); });                // 46
    out.add([&] { return checked(f.disc); });                // 47
    out.add([&] { return checked(f.all); });                 // 48
    out.add([&] { return checked(f.djup1); });               // 49
    out.add([&] { return drv.speakerBrand; });               // 50
    out.add([&] { return drv.speakerFileTitle; });           // 51
    out.add([&] { return bx.materialThickness; });           // 52
    out.add([&] { return printForm(res.totalVolume); });     // 53
    out.add([&] { return printForm(res.chamber1Volume); });  // 54
    out.add([&] { return printForm(res.chamber2Volume); });  // 55
    out.add([&] { return printForm(res.baseFb1); });         // 56
    out.add([&] { return printForm(res.baseFb2); });         // 57
    out.add([&] { return printForm(res.port2Length); });     // 58
    out.add([&] { return printForm(res.port1Length); });     // 59
    out.add([&] { return checked(f.literlås); });            // 60
    out.add([&] { return f.Label13.caption(); });            // 61
    out.add([&] { return f.panel3d2.text(); });              // 62
    out.add([&] { return printForm(bx.lockedLitres); });     // 63
    out.add([&] { return printForm(drv.subT1); });           // 64
    out.add([&] { return printForm(drv.subT2); });           // 65
    out.add([&] { return printForm(drv.subD1); });           // 66
    out.add([&] { return printForm(drv.subM1); });           // 67
    out.add([&] { return printForm(sh.printDrawingTicked); });      // 68
    out.add([&] { return printForm(sh.printCalculationTicked); });  // 69
    out.add([&] { return printForm(sh.printTipsTicked); });         // 70
    out.add([&] { return f.Label13.caption(); });            // 71
    out.add([&] { return f.panel3d2.text(); });              // 72
    out.add([&] { return checked(f.milimeter); });           // 73
    out.add([&] { return checked(f.tummeny); });             // 74
    out.add([&] { return checked(f.litetrum); });            // 75
    out.add([&] { return checked(f.stortrum); });            // 76
    out.add([&] { return drv.speakerBrand; });               // 77
    return out.lines();
}

// The window's place, size and state (lines 27 to 31).
void readWindowLines(const LineSource& in) {
    Form1& f = form1();
    in.read(27, Empty::Keep, [&](const std::string& s) { f.setTop(toInt32(leadingNumber(s))); });
    in.read(28, Empty::Keep, [&](const std::string& s) { f.setLeft(toInt32(textToNumber(s))); });
    // No window is larger than the screen (the window system would not make one so): a size
    // beyond it, from an edited or damaged file, would have every picture of the window made
    // as large, gigabytes of images.
    in.read(29, Empty::Keep, [&](const std::string& s) {
        f.setWidth(std::min(toInt32(textToNumber(s)), ui::screenWidthTwips()));
    });
    in.read(30, Empty::Keep, [&](const std::string& s) {
        f.setHeight(std::min(toInt32(textToNumber(s)), ui::screenHeightTwips()));
    });
    in.read(31, Empty::Keep, [&](const std::string& s) {
        const std::int16_t state = textToInt16(s);
        if (state < 0 || state > 2) failStatement();
        f.setWindowState(static_cast<ui::WindowState>(state));
    });
}

// The tips state (lines 44 and 45). A file without line 44 opens the tips window.
void readTipsLines(const LineSource& in) {
    ShellState& sh = shell();
    sh.showTipsAtStart = -1;
    in.read(44, Empty::Keep, [&](const std::string& s) { sh.showTipsAtStart = roundedField(s); });
    in.read(45, Empty::Keep, [&](const std::string& s) { sh.tipNumber = roundedField(s); });
}

void readPrintLines(const LineSource& in) {
    ShellState& sh = shell();
    in.read(68, Empty::Keep, [&](const std::string& s) { sh.printDrawingTicked = roundedField(s); });
    in.read(69, Empty::Keep, [&](const std::string& s) { sh.printCalculationTicked = roundedField(s); });
    in.read(70, Empty::Keep, [&](const std::string& s) { sh.printTipsTicked = roundedField(s); });
}

void readUnitLines(const LineSource& in) {
    Form1& f = form1();
    in.read(73, Empty::Keep, [&](const std::string& s) { f.milimeter.setChecked(flagValue(s)); });
    in.read(74, Empty::Keep, [&](const std::string& s) { f.tummeny.setChecked(flagValue(s)); });
}

}  // namespace

void writeSettingsFile() {
    const std::string& path = shell().settingsPath;
    if (path.empty()) return;
    ui::writeLinesAtomic(std::filesystem::path(path), settingsLines());
}

std::vector<std::string> composeSettingsLines() { return settingsLines(); }

SettingsReadResult readSettingsFile() { return readSettingsLines(filelines::settingsFileLines()); }

SettingsReadResult readSettingsText(std::string_view fileBytes) {
    return readSettingsLines(filelines::settingsTextLines(fileBytes));
}

SettingsReadResult readSettingsLines(std::vector<std::string> repairedLines) {
    Form1& f = form1();
    DriverParameters& drv = driver();
    BoxDesign& bx = box();
    BoxResults& res = results();
    SettingsReadResult result;
    bool statusFromFile = false;
    const LineSource in(std::move(repairedLines));
    auto check = [&](ui::MenuItem& m) { return [&m](const std::string& s) { m.setChecked(flagValue(s)); }; };
    // "Read as a number": an empty line gives 0.
    auto number16 = [](std::int16_t& v) { return [&v](const std::string& s) { v = roundedField(s); }; };
    auto single = [](float& v) { return [&v](const std::string& s) { v = singleField(s); }; };
    auto text = [](std::string& v) { return [&v](const std::string& s) { v = s; }; };

    result.settingsRead = in.has(1) && !in.field(1).empty();
    filelines::readDesignHead(in, Empty::Keep, true);  // 1-26
    readWindowLines(in);                               // 27-31
    in.read(32, Empty::Keep, number16(bx.boxType));
    in.read(33, Empty::Keep, number16(drv.driverSizeInch));
    in.read(34, Empty::Keep, single(drv.qts));
    in.read(35, Empty::Keep, number16(drv.driverCount));
    in.read(36, Empty::Keep, check(f.ange));
    in.read(37, Empty::Keep, check(f.hög));
    in.read(38, Empty::Keep, check(f.stand));
    in.read(39, Empty::Keep, check(f.halvbil));
    in.read(40, Empty::Keep, check(f.låg));
    in.read(41, Empty::Keep, check(f.storvan));
    in.read(42, Empty::Apply, number16(res.fb1));
    in.read(43, Empty::Apply, number16(res.fb2));
    readTipsLines(in);  // 44-45
    in.read(46, Empty::Keep, check(f.hård));
    in.read(47, Empty::Keep, check(f.disc));
    in.read(48, Empty::Keep, check(f.all));
    in.read(49, Empty::Keep, check(f.djup1));
    in.read(50, Empty::Apply, text(drv.speakerBrand));
    in.read(51, Empty::Apply, text(drv.speakerFileTitle));
    in.read(52, Empty::Keep, text(bx.materialThickness));
    in.read(53, Empty::Apply, single(res.totalVolume));
    in.read(54, Empty::Apply, number16(res.chamber1Volume));
    in.read(55, Empty::Apply, number16(res.chamber2Volume));
    in.read(56, Empty::Apply, number16(res.baseFb1));
    in.read(57, Empty::Apply, number16(res.baseFb2));
    in.read(58, Empty::Apply, number16(res.port2Length));
    in.read(59, Empty::Apply, number16(res.port1Length));
    in.read(60, Empty::Keep, check(f.literlås));
    in.read(61, Empty::Keep, [&](const std::string& s) { f.Label13.setCaption(s); });
    if (in.read(62, Empty::Keep, [&](const std::string& s) { f.panel3d2.setText(s); })) statusFromFile = true;
    in.read(63, Empty::Apply, number16(bx.lockedLitres));
    result.subMeasuresRead = in.has(64);
    in.read(64, Empty::Apply, single(drv.subT1));
    in.read(65, Empty::Apply, single(drv.subT2));
    in.read(66, Empty::Apply, single(drv.subD1));
    in.read(67, Empty::Apply, single(drv.subM1));
    readPrintLines(in);  // 68-70
    in.read(71, Empty::Apply, [&](const std::string& s) { f.Label13.setCaption(s); });
    if (in.read(72, Empty::Apply, [&](const std::string& s) { f.panel3d2.setText(s); })) statusFromFile = true;
    readUnitLines(in);  // 73-74
    in.read(75, Empty::Keep, check(f.litetrum));
    in.read(76, Empty::Keep, check(f.stortrum));
    in.read(77, Empty::Apply, text(drv.speakerBrand));
    result.statusTextRead = statusFromFile && !f.panel3d2.text().empty();
    return result;
}

void readSettingsWindowAndChoices() {
    const LineSource in(filelines::settingsFileLines());
    readWindowLines(in);
    // Only a tips line that is there is taken over: without one the tips window keeps closed
    // (showTipsAtStart stays 0), as after any box file named on the command line.
    if (in.has(44)) readTipsLines(in);
    readPrintLines(in);
    readUnitLines(in);
}

}  // namespace q2k
