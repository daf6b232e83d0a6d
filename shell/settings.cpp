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
#include "platform/system.h"
#include "forms/form1_layout.h"
#include "shell/file_lines.h"
#include "forms/form1.h"
#include "forms/main_view.h"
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

namespace {

// What a line of the head is written from: the window, and whether the filter view borrows its
// dimension boxes (either of its two signs).
struct HeadView {
    const Form1& f;
    bool filterView;
};

std::string flagLine(bool on) { return ui::flagText(flagOf(on)); }

// One line of the head: what it is written from and what reading it sets, in line order (the
// reads run in this order: a box's text runs its change handler).
struct HeadLine {
    std::string (*write)(const HeadView&);
    void (*read)(Form1&, const std::string&);
};

// The window's caption: read only when the caller asks for it.
constexpr int kCaptionLine = 15;

const std::array<HeadLine, 26> kDesignHead{{
    // 1
    {[](const HeadView& v) { return flagLine(v.f.Option1.value()); },
     [](Form1& f, const std::string& s) { f.Option1.setValue(flagValue(s)); }},
    {[](const HeadView&) { return ui::printForm(box().baffleType1); },
     [](Form1&, const std::string& s) { box().baffleType1 = textToInt16(s); }},
    {[](const HeadView& v) { return flagLine(v.f.Option3.value()); },
     [](Form1& f, const std::string& s) { f.Option3.setValue(flagValue(s)); }},
    {[](const HeadView& v) { return flagLine(v.f.Option4.value()); },
     [](Form1& f, const std::string& s) { f.Option4.setValue(flagValue(s)); }},
    {[](const HeadView&) { return ui::printForm(box().baffleType2); },
     [](Form1&, const std::string& s) { box().baffleType2 = textToInt16(s); }},
    {[](const HeadView&) { return ui::printForm(box().baffleType3); },
     [](Form1&, const std::string& s) { box().baffleType3 = textToInt16(s); }},
    // 7 - 10. The boxes carry section frequencies in the filter view: store the box view's texts.
    {[](const HeadView& v) { return v.filterView ? filter().savedHeightText : v.f.Text1.text(); },
     [](Form1& f, const std::string& s) { f.Text1.setText(s); }},
    {[](const HeadView& v) { return v.filterView ? filter().savedWidthText : v.f.Text2.text(); },
     [](Form1& f, const std::string& s) { f.Text2.setText(s); }},
    {[](const HeadView& v) { return v.filterView ? filter().savedDepthText : v.f.Text3.text(); },
     [](Form1& f, const std::string& s) { f.Text3.setText(s); }},
    {[](const HeadView& v) { return v.filterView ? filter().savedExtraMmText : v.f.Text4.text(); },
     [](Form1& f, const std::string& s) { f.Text4.setText(s); }},
    // 11 - 14. The filter view enables every box; the box view disables the computed dimension's.
    {[](const HeadView& v) { return flagLine(v.filterView ? !v.f.Option4.value() : v.f.Text1.enabled()); },
     [](Form1& f, const std::string& s) { f.Text1.setEnabled(flagValue(s)); }},
    {[](const HeadView& v) { return flagLine(v.filterView ? !v.f.Option3.value() : v.f.Text2.enabled()); },
     [](Form1& f, const std::string& s) { f.Text2.setEnabled(flagValue(s)); }},
    {[](const HeadView& v) { return flagLine(v.filterView ? !v.f.Option1.value() : v.f.Text3.enabled()); },
     [](Form1& f, const std::string& s) { f.Text3.setEnabled(flagValue(s)); }},
    {[](const HeadView& v) { return flagLine(v.f.Text4.enabled()); },
     [](Form1& f, const std::string& s) { f.Text4.setEnabled(flagValue(s)); }},
    // 15
    {[](const HeadView& v) { return v.f.caption(); },
     [](Form1& f, const std::string& s) { f.setCaption(s); }},
    {[](const HeadView& v) { return v.filterView ? filter().savedDepthText : v.f.Text3.text(); },
     [](Form1& f, const std::string& s) { f.Text3.setText(s); }},
    {[](const HeadView&) { return ui::printForm(box().boxWidth); },
     [](Form1&, const std::string& s) { box().boxWidth = TextOrNumber(s); }},
    {[](const HeadView&) { return ui::printForm(box().boxHeight); },
     [](Form1&, const std::string& s) { box().boxHeight = TextOrNumber(s); }},
    {[](const HeadView&) { return ui::printForm(box().extraLength); },
     [](Form1&, const std::string& s) { box().extraLength = TextOrNumber(s); }},
    // 20
    {[](const HeadView&) { return ui::writeForm(driver().vas); },
     [](Form1&, const std::string& s) { driver().vas = TextOrNumber(s); }},
    {[](const HeadView&) { return ui::writeForm(driver().fs); },
     [](Form1&, const std::string& s) { driver().fs = TextOrNumber(s); }},
    {[](const HeadView&) { return ui::writeForm(box().f3dB); },
     [](Form1&, const std::string& s) { box().f3dB = TextOrNumber(s); }},
    {[](const HeadView&) { return ui::printForm(box().port2Count); },
     [](Form1&, const std::string& s) { box().port2Count = TextOrNumber(s); }},
    {[](const HeadView&) { return ui::printForm(box().port2Diameter); },
     [](Form1&, const std::string& s) { box().port2Diameter = TextOrNumber(s); }},
    {[](const HeadView&) { return ui::printForm(box().port1Count); },
     [](Form1&, const std::string& s) { box().port1Count = TextOrNumber(s); }},
    // 26
    {[](const HeadView&) { return ui::printForm(box().port1Diameter); },
     [](Form1&, const std::string& s) { box().port1Diameter = TextOrNumber(s); }},
}};

}  // namespace

void filelines::writeDesignHead(LineSink& out) {
    const HeadView view{form1(), mainView() == MainView::FilterView};
    for (const HeadLine& line : kDesignHead) out.add([&] { return line.write(view); });
}

void filelines::readDesignHead(const LineSource& in, Empty empty, bool readCaption) {
    Form1& f = form1();
    for (std::size_t i = 0; i < kDesignHead.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        if (n == kCaptionLine && !readCaption) continue;
        in.read(n, empty, [&](const std::string& s) { kDesignHead[i].read(f, s); });
    }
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

// The window's place, size and state (lines 27 to 31). The place and size are taken together
// and kept usable before the window gets them: a size too small to use or larger than the
// screen, or a place off every screen, gives the design size, centred (a window of no size
// could never be shown or closed, a huge one could not even be allocated).
void readWindowLines(const LineSource& in) {
    Form1& f = form1();
    ui::Rect r = f.geometry();
    in.read(27, Empty::Keep, [&](const std::string& s) { r.top = toInt32(leadingNumber(s)); });
    in.read(28, Empty::Keep, [&](const std::string& s) { r.left = toInt32(textToNumber(s)); });
    in.read(29, Empty::Keep, [&](const std::string& s) { r.width = toInt32(textToNumber(s)); });
    in.read(30, Empty::Keep, [&](const std::string& s) { r.height = toInt32(textToNumber(s)); });
    f.setGeometry(ui::keepWindowOnScreen(r, kForm1DesignWidth, kForm1DesignHeight, ui::screenAreas()));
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
