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
#include "forms/main_window.h"
#include "forms/redraw_request.h"
#include "shell/shell.h"

namespace q2k {

namespace {

using filelines::Empty;
using filelines::LineSink;
using filelines::LineSource;


// A box file holds 64 lines; no line the program writes comes near 1000 characters, so 64 KiB
// hold every box file there is.
constexpr std::size_t kBoxFileLines = 64;
constexpr std::size_t kBoxFileMaxChars = 64 * 1024;

std::string boxFilter() { return english() ? "Boxes (*.box)|*.box|" : "Låda (*.box)|*.box|"; }

void enterProgramFolder() {
    std::error_code ec;
    std::filesystem::current_path(ui::programFolder(), ec);
}

using filelines::checkMark;
using filelines::FileLine;
using filelines::LineField;
using filelines::LineReading;
using filelines::statusText;
using filelines::stored;
using filelines::volumeText;

// The driver size as a text (" 12"); read as a whole number.
constexpr LineField kDriverSizeText{
    [](const MainWindow&) { return numberText(driver().driverSizeInch); },
    stored<&DriverParameters::driverSizeInch>.read};
// A line written empty and not read.
constexpr LineField kUnusedLine{[](const MainWindow&) { return std::string(); }};

// Lines 27 to 64, after the head. Every line is read as it stands: an empty line is applied too
// (a flag or a whole number of the text then fails to convert and changes nothing).
constexpr std::array<FileLine, 38> kBoxLines{{
    {27, stored<&BoxDesign::boxType>},
    {28, kDriverSizeText},
    {29, stored<&DriverParameters::qts>},
    {30, stored<&DriverParameters::driverCount>},
    {31, checkMark<&MainWindow::givenF3dBItem>},
    {32, checkMark<&MainWindow::smallCarItem>},
    {33, checkMark<&MainWindow::sedanCarItem>},
    {34, checkMark<&MainWindow::combiCoupeItem>},
    {35, checkMark<&MainWindow::stationWagonItem>},
    {36, checkMark<&MainWindow::vanItem>},
    {37, stored<&BoxResults::fb1>},
    {38, stored<&BoxResults::fb2>},
    {39, checkMark<&MainWindow::hardRockItem>},
    {40, checkMark<&MainWindow::discoItem>},
    {41, checkMark<&MainWindow::allRoundItem>},
    {42, checkMark<&MainWindow::deepBassItem>},
    {43, stored<&DriverParameters::speakerBrand>},
    {44, stored<&DriverParameters::speakerFileTitle>},
    {45, stored<&BoxDesign::materialThickness>},
    {46, stored<&BoxResults::totalVolume>},
    {47, stored<&BoxResults::chamber1Volume>},
    {48, stored<&BoxResults::chamber2Volume>},
    {49, stored<&BoxResults::baseFb1>},
    {50, stored<&BoxResults::baseFb2>},
    {51, stored<&BoxResults::port2Length>},
    {52, stored<&BoxResults::port1Length>},
    {53, checkMark<&MainWindow::lockedVolumeItem>},
    {54, volumeText},
    {55, kUnusedLine},
    {56, stored<&BoxDesign::lockedLitres>},
    {57, stored<&DriverParameters::subT1>},
    {58, stored<&DriverParameters::subT2>},
    {59, stored<&DriverParameters::subD1>},
    {60, stored<&DriverParameters::subM1>},
    {61, volumeText},
    {62, statusText},
    {63, checkMark<&MainWindow::smallRoomItem>},
    {64, checkMark<&MainWindow::largeRoomItem>},
}};
static_assert(filelines::numberedFrom(kBoxLines, 27) && 26 + kBoxLines.size() == kBoxFileLines);

std::vector<std::string> boxLines() {
    LineSink out;
    filelines::writeDesignHead(out);
    filelines::writeLines(out, kBoxLines);
    return out.lines();
}

// Reads the lines (the caption of the head is not used). Returns true when the file reached
// the sub-measures.
bool readBoxLines(const LineSource& in) {
    LineReading reading{mainWindow()};
    filelines::readDesignHead(in, Empty::Apply, false);
    filelines::readLines(in, kBoxLines, reading);
    return in.has(filelines::lineOf(kBoxLines, stored<&DriverParameters::subT1>));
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
    MainWindow& f = mainWindow();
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
    MainWindow& f = mainWindow();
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
    MainWindow& f = mainWindow();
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
    applyDriverCountToTypeMenu();

    // The dimension spinners and the angle of the sloped side, as the load writes them.
    syncDimensionSpinners();
    writeAngleText();

    // Driver count and board thickness: a changed value runs the spinner's handler (new ports
    // and a recalculation); an unchanged one keeps the stored results.
    f.driverCountSpinner.setValue(drv.driverCount);
    updateBoxTypeUi();
    stmt([&] {
        f.driverCountSpinner.setMin(
            roundHalfEven32(std::floor(cdiv(drv.driverCount, drv.driverUnits) + 0.5)));
    });
    stmt([&] { f.boardThicknessSpinner.setValue(roundHalfEven32(leadingNumber(bx.materialThickness))); });

    // The drawings run again: the graph, the rating and the views of the design read.
    sh.loadingDone = -1;
    markBaffleMenu();
    drawResponseGraph();
    updateSuitabilityRating();
    redrawViews();
}

}  // namespace q2k
