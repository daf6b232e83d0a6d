// The driver's parameters: a speaker parameter file opened from a brand folder
// (loadSpeakerParameters), the parameter dialog that takes them typed and saves them as a new
// speaker file, and the command that makes a new brand folder.
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "design/design.h"
#include "drawing/drawing.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/files.h"
#include "platform/host.h"
#include "forms/fixed_dialog.h"
#include "forms/main_window.h"
#include "forms/parameter_dialog.h"
#include "forms/sub_measures_dialog.h"
#include "resources/file_messages.h"
#include "shell/shell.h"
#include "shell/speaker_files.h"

namespace fs = std::filesystem;

namespace q2k {

namespace {


std::string speakerFilter() { return english() ? "Parameters (*.spc)|*.spc|" : "Parametrar (*.spc)|*.spc|"; }

void commasToPoints(ui::TextBox& box) {
    std::string t = box.text();
    for (char& c : t)
        if (c == ',') c = '.';
    box.setText(t);
}

bool beginsWithF(const std::string& t) { return !t.empty() && (t[0] == 'f' || t[0] == 'F'); }

// Vas typed in cubic feet ("f3.45"): the litres to one decimal, at 28.3 litres a cubic foot.
// The commas of the text are points first, so "f3,45" reads as 3.45 too.
void cubicFeetEntry(ui::TextBox& vasBox) {
    if (!beginsWithF(vasBox.text())) return;
    commasToPoints(vasBox);
    stmt([&] {
        const double x = leadingNumber(std::string_view(vasBox.text()).substr(1));
        vasBox.setText(numberText(cfinite(std::floor(cfinite(283.0 * x) + 0.5) / 10.0)));
    });
}

// The three checks of the dialog: false (the dialog stays open) after the message of the first
// empty box.
bool parametersGiven(ParameterDialog& d, bool englishMessages) {
    struct Check {
        const ui::TextBox* box;
        const char* swedish;
        const char* english;
    };
    const Check checks[] = {{&d.vasBox, "Du måste ange ett vas-värde!", "You have to give vas!"},
                            {&d.fsBox, "Du måste ange ett fs-värde!", "You have to give fs!"},
                            {&d.qtsBox, "Du måste ange ett qts-värde!", "You have to give qts!"}};
    for (const Check& c : checks) {
        if (!c.box->text().empty()) continue;
        ui::host().messageBox(englishMessages ? c.english : c.swedish, "Quarnel 2000", ui::MsgButtons::Ok,
                              ui::MsgIcon::None);
        return false;
    }
    return true;
}

// The chosen size: the option's value, or the number typed under "Annan:".
double chosenSize(ParameterDialog& d, bool& typed) {
    typed = d.sizeOptions[0].value();
    if (typed) return leadingNumber(d.otherSizeBox.text());
    for (int size : kDriverSizeOptions)
        if (size != 0 && d.sizeOptions[size].value()) return size;
    return driver().driverSizeInch;
}

void closeDialog() { parameterDialog().unload(); }

// The box of "Annan:" chooses "Annan:" when it takes the focus, so Tab reaches it only while
// "Annan:" is chosen (a click still does): walking the dialog with Tab changes no size.
void followSizeChoice() {
    ParameterDialog& d = parameterDialog();
    d.otherSizeBox.setTabStop(d.sizeOptions[0].value());
}

void dialogLoad() {
    ParameterDialog& d = parameterDialog();
    const DriverParameters& drv = driver();
    placeFixedDialog(d, DialogPlacement::BesideMainWindow);
    d.vasBox.setText(drv.vas.text());
    d.fsBox.setText(drv.fs.text());
    stmt([&] { d.qtsBox.setText(numberText(drv.qts)); });
    bool standard = false;
    for (int size : kDriverSizeOptions)
        if (size != 0 && size == drv.driverSizeInch) {
            d.sizeOptions[size].setValue(true);
            standard = true;
        }
    if (!standard) {
        d.sizeOptions[0].setValue(true);
        d.otherSizeBox.setText(std::to_string(drv.driverSizeInch));
    }
    d.setTexts(english());
    followSizeChoice();
}

void okClicked() {
    ParameterDialog& d = parameterDialog();
    DriverParameters& drv = driver();
    // The checks speak Swedish in both languages here.
    cubicFeetEntry(d.vasBox);
    if (!parametersGiven(d, false)) return;
    // The chosen size, and the typed values (commas as points) into the design.
    bool typed = false;
    double size = 0;
    stmt([&] { size = chosenSize(d, typed); });
    for (ui::TextBox* b : {&d.vasBox, &d.fsBox, &d.qtsBox}) commasToPoints(*b);
    drv.vas = d.vasBox.text();
    drv.fs = d.fsBox.text();
    stmt([&] { drv.qts = toSingle(leadingNumber(d.qtsBox.text())); });
    stmt([&] { drv.driverSizeInch = roundHalfEven16(size); });
    // The design follows (still with the old sub-measures), then the sub-measures of the new size.
    setupBoxType();
    recalcBox(Estimate::Fresh);
    drawResponseGraph();
    applySubMeasureDefaults(size);
    closeDialog();
}

// The brand of a speaker file saved at `file`: inside the program folder the folder right
// below it ("" for a file in the program folder itself), elsewhere the file's own folder.
std::string brandOfSavedFile(const fs::path& file) {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::absolute(file, ec).parent_path(), ec);
    const fs::path program = fs::weakly_canonical(ui::programFolder(), ec);
    const fs::path inside = folder.lexically_relative(program);
    if (!inside.empty() && *inside.begin() != "..") {
        if (inside == ".") return "";
        return inside.begin()->string();
    }
    return folder.filename().string();
}

// The user may type the driver's own measures over the defaults of its size.
void offerSubMeasures() {
    const ui::MsgResult askMeasures = ui::host().messageBox(
        english() ? "Do you want to input the speaker´s measures?" : "Vill du ange högtalarens fysiska mått?",
        "Quarnel 2000", ui::MsgButtons::YesNo, ui::MsgIcon::Question);
    if (askMeasures == ui::MsgResult::Yes) showSubMeasuresDialog();
}

// The file to save the speaker as; nothing when the dialog is cancelled or the name has nothing
// before the extension.
std::optional<ui::FileDialogResult> chooseSpeakerFile() {
    ui::FileDialogRequest r;
    r.save = true;
    r.filter = speakerFilter();
    r.title = english() ? "Save speaker Parameters" : "Spara högtalarparametrar...";
    r.defaultExt = "spc";
    r.flags = ui::kHideReadOnly | ui::kOverwritePrompt;
    const ui::FileDialogResult chosen = ui::host().fileDialog(r);
    if (chosen.fileName.empty()) return std::nullopt;
    for (const std::string& n : {chosen.fileName, chosen.fileTitle})
        if (n == ".spc" || n == ".SPC") return std::nullopt;
    return chosen;
}

// The typed values as the dialog saves them: Vas, Fs and Qts with their commas as points.
struct TypedParameters {
    std::string vas, fs, qts;
    double size = 0;
    bool sizeTyped = false;
};

// Writes the speaker file; a save that fails says so and changes nothing.
bool writeSpeakerFile(const std::string& fileName, const TypedParameters& p) {
    const DriverParameters& drv = driver();
    if (ui::writeLinesAtomic(fs::path(fileName), speakerfiles::savedSpeakerFileLines(p.vas, p.fs, static_cast<float>(p.size),
                                                                       p.sizeTyped, p.qts, drv.subT1, drv.subT2,
                                                                       drv.subD1, drv.subM1)))
        return true;
    ui::host().messageBox(fileMessage(FileMessage::NotSaved, fileName, english()), kMessageTitle,
                          ui::MsgButtons::Ok, ui::MsgIcon::Exclamation);
    return false;
}

// The speaker now is the saved file, and the design takes its values, recalculated.
void adoptSavedSpeaker(const fs::path& file, const std::string& fileTitle, const TypedParameters& p) {
    DriverParameters& drv = driver();
    mainWindow().setCaption(fileTitle);
    drv.speakerBrand = brandOfSavedFile(file);
    drv.speakerFileTitle = fileTitle;
    drv.vas = p.vas;
    drv.fs = p.fs;
    stmt([&] { drv.qts = toSingle(leadingNumber(p.qts)); });
    stmt([&] { drv.driverSizeInch = roundHalfEven16(p.size); });
    recalcBox(Estimate::Fresh);
    drawResponseGraph();
}

// Saves the typed parameters as a new speaker file. Every step that stops leaves the dialog open:
// a missing value, a cancelled file dialog, a file that cannot be written.
void saveClicked() {
    ParameterDialog& d = parameterDialog();
    DriverParameters& drv = driver();
    cubicFeetEntry(d.vasBox);
    if (!parametersGiven(d, english())) return;
    TypedParameters typed;
    stmt([&] { typed.size = chosenSize(d, typed.sizeTyped); });
    applySubMeasureDefaults(typed.size);
    offerSubMeasures();
    // The texts are kept as typed (with points) for the file; the design meanwhile takes Vas in
    // litres when it was typed in cubic feet.
    for (ui::TextBox* b : {&d.vasBox, &d.fsBox, &d.qtsBox}) commasToPoints(*b);
    typed.vas = d.vasBox.text();
    typed.fs = d.fsBox.text();
    typed.qts = d.qtsBox.text();
    cubicFeetEntry(d.vasBox);
    drv.vas = d.vasBox.text();
    drv.fs = d.fsBox.text();
    const std::optional<ui::FileDialogResult> chosen = chooseSpeakerFile();
    if (!chosen) return;
    // The file first: only a written file becomes the speaker.
    if (!writeSpeakerFile(chosen->fileName, typed)) return;
    adoptSavedSpeaker(fs::path(chosen->fileName), chosen->fileTitle, typed);
    closeDialog();
}

void bindDialog() {
    ParameterDialog& d = parameterDialog();
    d.onLoad = [] { dialogLoad(); };
    for (ui::TextBox* b : {&d.vasBox, &d.fsBox, &d.qtsBox})
        b->onGotFocus = [b] { b->setSelection(0, static_cast<int>(b->text().size())); };
    d.otherSizeBox.onChange = [] { parameterDialog().sizeOptions[0].setValue(true); };
    d.otherSizeBox.onGotFocus = [] { parameterDialog().sizeOptions[0].setValue(true); };
    for (auto& option : d.sizeOptions) option->onClick = [] { followSizeChoice(); };
    d.vasBox.onLostFocus = [] { cubicFeetEntry(parameterDialog().vasBox); };
    d.okButton.onClick = [] { okClicked(); };
    d.saveButton.onClick = [] { saveClicked(); };
    d.cancelButton.onClick = [] { closeDialog(); };
}

// Makes the folder of a new brand in the program folder; a name that cannot be one folder
// there is refused silently, as an existing folder is.
void newBrand() {
    const std::string answer = english()
        ? ui::host().inputBox("Input brand (maximum 8 letters).", "New brand.", "")
        : ui::host().inputBox("Mata in leverantörens namn med max 8 bokstäver.", "Ny leverantör.", "");
    if (answer.empty()) return;
    std::string name;
    for (char c : answer)
        if (c != ',' && c != ' ' && c != '.') name += c;
    name = speakerfiles::firstCharacters(name, 8);
    if (!speakerfiles::isSafeName(name)) return;
    std::error_code ec;
    fs::create_directory(ui::programFolder() / name, ec);
}

}  // namespace

void applySubMeasureDefaults(double size) {
    DriverParameters& drv = driver();
    stmt([&] { drv.subT1 = toSingle(25.5 * size); });
    stmt([&] { drv.subT2 = toSingle(size); });
    stmt([&] { drv.subD1 = toSingle(10.0 * size); });
    stmt([&] { drv.subM1 = toSingle(15.0 * size); });
}

void loadSpeakerParameters() {
    MainWindow& f = mainWindow();
    DriverParameters& drv = driver();
    BoxDesign& bx = box();
    BoxResults& res = results();

    // The open dialog in the current brand's folder.
    ui::FileDialogRequest r;
    r.save = false;
    r.initDir = (ui::programFolder() / drv.speakerBrand).string();
    r.filter = speakerFilter();
    r.title = english() ? "Get speaker Parameters" : "Hämta högtalarparametrar...";
    r.defaultExt = "spc";
    r.flags = ui::kHideReadOnly;
    r.fileName = "";
    const ui::FileDialogResult chosen = ui::host().fileDialog(r);
    if (chosen.fileName.empty()) return;

    // The caption, the brand (the file's folder) and the title follow the chosen file.
    const fs::path file(chosen.fileName);
    f.setCaption(chosen.fileTitle);
    drv.speakerBrand = file.parent_path().filename().string();
    drv.speakerFileTitle = chosen.fileTitle;

    // Read with its commas taken as points; the file itself is left as it is.
    // A speaker file has 8 lines: no more of it is read than they can use.
    constexpr std::size_t kSpeakerFileMaxBytes = 64u << 10;
    const std::optional<std::string> text = ui::readTextFile(file, kSpeakerFileMaxBytes);
    const speakerfiles::SpeakerFile sf = text ? speakerfiles::parseSpeakerFile(*text) : speakerfiles::SpeakerFile{};
    if (sf.size) drv.driverSizeInch = *sf.size;
    if (sf.qts) drv.qts = *sf.qts;
    if (sf.subT1) {
        drv.subT1 = *sf.subT1;
        if (sf.subT2) drv.subT2 = *sf.subT2;
        if (sf.subD1) drv.subD1 = *sf.subD1;
        if (sf.subM1) drv.subM1 = *sf.subM1;
    } else {
        applySubMeasureDefaults(drv.driverSizeInch);
    }

    // Vas and Fs, when the file had them.
    if (sf.vas) drv.vas = *sf.vas;
    if (sf.fs) drv.fs = *sf.fs;

    // A vented box gets its tuning from the new driver.
    if (sf.vas && sf.fs && isSingleChamberVented(bx.type())) {
        stmt([&] {
            double v = sf.vas->value();
            if (bx.type() == BoxType::IsobaricVented) v /= 2;
            res.baseFb1 = roundHalfEven16(cpow(cdiv(v, cdiv(res.totalVolume, drv.driverUnits)), 0.32) * sf.fs->value());
        });
        res.fb1 = res.baseFb1;
    }

    // The design recalculated for the new driver, its box type set up again, rated and drawn.
    recalcBox(Estimate::Fresh);
    setupBoxType();
    updateSuitabilityRating();
    redrawViews();
}

void showParameterDialog() {
    bindDialog();
    ParameterDialog& d = parameterDialog();
    // Each opening is a fresh load (every button that closes it unloads it).
    if (d.loaded()) d.unload();
    d.show(true, &mainWindow());
}

void bindSpeakerHandlers() {
    MainWindow& f = mainWindow();
    f.getParametersItem.onClick = [] { loadSpeakerParameters(); };
    f.editParametersItem.onClick = [] {
        showParameterDialog();
        redrawViews();
    };
    f.newBrandItem.onClick = [] { newBrand(); };
}

}  // namespace q2k
