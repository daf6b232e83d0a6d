// Box files ("*.box"): one finished design in 64 lines. saveBox writes the current design into
// a file chosen in the save dialog; openBox reads one back, from the open dialog or from the
// path named on the command line, and sets the main window up from it without recalculating.
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "design/design.h"
#include "drawing/drawing.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "resources/file_messages.h"
#include "shell/file_lines.h"
#include "forms/form1.h"
#include "forms/redraw_request.h"
#include "shell/shell.h"

namespace q2k {

namespace {

using filelines::Empty;
using filelines::flagOf;
using filelines::flagValue;
using filelines::LineSink;
using filelines::LineSource;
using filelines::roundedField;
using filelines::singleField;

bool english() { return shell().englishUi != 0; }

// A box file holds 64 lines; no line the program writes comes near 1000 characters, so 64 KiB
// hold every box file there is.
constexpr std::size_t kBoxFileLines = 64;
constexpr std::size_t kBoxFileMaxChars = 64 * 1024;

std::string boxFilter() { return english() ? "Boxes (*.box)|*.box|" : "Låda (*.box)|*.box|"; }

void enterProgramFolder() {
    std::error_code ec;
    std::filesystem::current_path(ui::programFolder(), ec);
}

std::vector<std::string> boxLines() {
    Form1& f = form1();
    const DriverParameters& drv = driver();
    const BoxDesign& bx = box();
    const BoxResults& res = results();
    auto flag = [](bool on) { return ui::flagText(flagOf(on)); };
    auto checked = [&](const ui::MenuItem& m) { return flag(m.checked()); };
    using ui::printForm;

    LineSink out;
    filelines::writeDesignHead(out);                          // 1-26
    out.add([&] { return printForm(bx.boxType); });           // 27
    out.add([&] { return numberText(drv.driverSizeInch); });  // 28: " 12", written as a text
    out.add([&] { return printForm(drv.qts); });              // 29
    out.add([&] { return printForm(drv.driverCount); });      // 30
    out.add([&] { return checked(f.ange); });                 // 31
    out.add([&] { return checked(f.hög); });                  // 32
    out.add([&] { return checked(f.stand); });                // 33
    out.add([&] { return checked(f.halvbil); });              // 34
    out.add([&] { return checked(f.låg); });                  // 35
    out.add([&] { return checked(f.storvan); });              // 36
    out.add([&] { return printForm(res.fb1); });              // 37
    out.add([&] { return printForm(res.fb2); });              // 38
    out.add([&] { return checked(f.hård); });                 // 39
    out.add([&] { return checked(f.disc); });                 // 40
    out.add([&] { return checked(f.all); });                  // 41
    out.add([&] { return checked(f.djup1); });                // 42
    out.add([&] { return drv.speakerBrand; });                // 43
    out.add([&] { return drv.speakerFileTitle; });            // 44
    out.add([&] { return bx.materialThickness; });            // 45
    out.add([&] { return printForm(res.totalVolume); });      // 46
    out.add([&] { return printForm(res.chamber1Volume); });   // 47
    out.add([&] { return printForm(res.chamber2Volume); });   // 48
    out.add([&] { return printForm(res.baseFb1); });          // 49
    out.add([&] { return printForm(res.baseFb2); });          // 50
    out.add([&] { return printForm(res.port2Length); });      // 51
    out.add([&] { return printForm(res.port1Length); });      // 52
    out.add([&] { return checked(f.literlås); });             // 53
    out.add([&] { return f.Label13.caption(); });             // 54
    out.add([] { return std::string(); });                    // 55
    out.add([&] { return printForm(bx.lockedLitres); });      // 56
    out.add([&] { return printForm(drv.subT1); });            // 57
    out.add([&] { return printForm(drv.subT2); });            // 58
    out.add([&] { return printForm(drv.subD1); });            // 59
    out.add([&] { return printForm(drv.subM1); });            // 60
    out.add([&] { return f.Label13.caption(); });             // 61
    out.add([&] { return f.panel3d2.text(); });               // 62
    out.add([&] { return checked(f.litetrum); });             // 63
    out.add([&] { return checked(f.stortrum); });             // 64
    return out.lines();
}

// Reads the 64 lines; an empty line is applied too (a flag or a whole number of the text then fails
// to convert and changes nothing). Returns true when the file reached line 57 (the sub-measures).
bool readBoxLines(const LineSource& in) {
    Form1& f = form1();
    DriverParameters& drv = driver();
    BoxDesign& bx = box();
    BoxResults& res = results();
    auto check = [](ui::MenuItem& m) { return [&m](const std::string& s) { m.setChecked(flagValue(s)); }; };
    auto number16 = [](std::int16_t& v) { return [&v](const std::string& s) { v = roundedField(s); }; };
    auto single = [](float& v) { return [&v](const std::string& s) { v = singleField(s); }; };
    auto text = [](std::string& v) { return [&v](const std::string& s) { v = s; }; };
    const Empty a = Empty::Apply;

    filelines::readDesignHead(in, a, false);  // 1-26 (the caption of line 15 is not used)
    in.read(27, a, number16(bx.boxType));
    in.read(28, a, number16(drv.driverSizeInch));
    in.read(29, a, single(drv.qts));
    in.read(30, a, number16(drv.driverCount));
    in.read(31, a, check(f.ange));
    in.read(32, a, check(f.hög));
    in.read(33, a, check(f.stand));
    in.read(34, a, check(f.halvbil));
    in.read(35, a, check(f.låg));
    in.read(36, a, check(f.storvan));
    in.read(37, a, number16(res.fb1));
    in.read(38, a, number16(res.fb2));
    in.read(39, a, check(f.hård));
    in.read(40, a, check(f.disc));
    in.read(41, a, check(f.all));
    in.read(42, a, check(f.djup1));
    in.read(43, a, text(drv.speakerBrand));
    in.read(44, a, text(drv.speakerFileTitle));
    in.read(45, a, text(bx.materialThickness));
    in.read(46, a, single(res.totalVolume));
    in.read(47, a, number16(res.chamber1Volume));
    in.read(48, a, number16(res.chamber2Volume));
    in.read(49, a, number16(res.baseFb1));
    in.read(50, a, number16(res.baseFb2));
    in.read(51, a, number16(res.port2Length));
    in.read(52, a, number16(res.port1Length));
    in.read(53, a, check(f.literlås));
    in.read(54, a, [&](const std::string& s) { f.Label13.setCaption(s); });
    // Line 55 is empty and not used.
    in.read(56, a, number16(bx.lockedLitres));
    in.read(57, a, single(drv.subT1));
    in.read(58, a, single(drv.subT2));
    in.read(59, a, single(drv.subD1));
    in.read(60, a, single(drv.subM1));
    in.read(61, a, [&](const std::string& s) { f.Label13.setCaption(s); });
    in.read(62, a, [&](const std::string& s) { f.panel3d2.setText(s); });
    in.read(63, a, check(f.litetrum));
    in.read(64, a, check(f.stortrum));
    return in.has(57);
}

ui::FileDialogRequest boxDialog(bool save) {
    ui::FileDialogRequest r;
    r.save = save;
    r.initDir = ui::programFolder().string();
    r.filter = boxFilter();
    if (save)
        r.title = english() ? "Save box" : "Spara färdig låda";
    else
        r.title = english() ? "Open saved box" : "Hämta färdig låda";
    r.defaultExt = "box";
    r.flags = save ? (ui::kHideReadOnly | ui::kOverwritePrompt) : ui::kHideReadOnly;
    r.fileName = "";
    return r;
}

}  // namespace

void saveBox() {
    Form1& f = form1();
    enterProgramFolder();
    const ui::FileDialogResult chosen = ui::host().fileDialog(boxDialog(true));
    if (chosen.fileName.empty()) return;
    // The caption becomes the file's title, which line 15 holds; a file that cannot be written
    // (a folder that does not exist or cannot be written, a full disk) leaves the caption as it
    // was and the old file whole, and the user is told.
    const std::string caption = f.caption();
    f.setCaption(chosen.fileTitle);
    if (ui::writeLinesAtomic(std::filesystem::path(chosen.fileName), boxLines())) return;
    f.setCaption(caption);
    ui::host().messageBox(fileMessage(FileMessage::NotSaved, chosen.fileName, english()), kMessageTitle,
                          ui::MsgButtons::Ok, ui::MsgIcon::Exclamation);
}

void openBox() {
    Form1& f = form1();
    ShellState& sh = shell();

    // The source: the command line's path, or the file chosen in the open dialog.
    std::string source;
    if (!sh.commandLineFile.empty()) {
        source = sh.commandLineFile;
        sh.commandLineFile = "";
    } else {
        const ui::FileDialogResult chosen = ui::host().fileDialog(boxDialog(false));
        if (chosen.fileName.empty()) return;
        requestRedraw(RedrawRequest::Hold);  // drops a pending request while the design is half read
        f.setCaption(chosen.fileTitle);
        source = chosen.fileName;
    }

    // No more of the file is read than its 64 lines can use, so that a huge file, a device or a
    // pipe named as a box cannot hold up or exhaust the program (anything but a regular file
    // reads as missing).
    const std::optional<std::string> bytes = filelines::readFileBytes(source, kBoxFileMaxChars, kBoxFileLines);
    openBoxText(bytes ? std::optional<std::string_view>(*bytes) : std::nullopt);
}

std::vector<std::string> composeBoxLines() { return boxLines(); }

void openBoxText(std::optional<std::string_view> fileBytes) {
    Form1& f = form1();
    ShellState& sh = shell();
    DriverParameters& drv = driver();
    BoxDesign& bx = box();

    // The decimal-comma repair, in memory: the box file is not changed.
    const bool readable = fileBytes.has_value();
    std::vector<std::string> lines =
        readable ? filelines::repairedTextLines(*fileBytes, kBoxFileMaxChars) : std::vector<std::string>{};
    if (lines.size() > kBoxFileLines) lines.resize(kBoxFileLines);
    const LineSource in(std::move(lines));

    // The lines, with the drawings held back, then the sub-measures when the file had none or
    // implausible ones. A file that cannot be read leaves every value as it was, the
    // sub-measures included.
    sh.loadingDone = 0;
    const bool subMeasuresRead = readBoxLines(in);
    fixSubMeasures(subMeasuresRead || !readable);

    // The held redraw is let go, and the box-type controls and port menus follow the design read.
    clearRedrawRequest(RedrawRequest::Hold);
    updateBoxTypeUi();
    markPortMenus();
    checkaantal();

    // The dimension spinners and the angle of the sloped side, as the load writes them.
    syncDimensionSpinners();
    writeAngleText();

    // Driver count and board thickness: a changed value runs the spinner's handler (new ports
    // and a recalculation); an unchanged one keeps the stored results.
    f.HScroll1.setValue(drv.driverCount);
    updateBoxTypeUi();
    stmt([&] { f.HScroll1.setMin(roundHalfEven32(std::floor(cdiv(drv.driverCount, drv.driverUnits) + 0.5))); });
    stmt([&] { f.hscroll2.setValue(roundHalfEven32(leadingNumber(bx.materialThickness))); });

    // The drawings run again: the graph, the rating and the views of the design read.
    sh.loadingDone = -1;
    markBaffleMenu();
    drawResponseGraph();
    updateSuitabilityRating();
    redrawViews();
}

}  // namespace q2k
