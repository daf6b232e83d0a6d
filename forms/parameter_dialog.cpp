// The parameter dialog: 4200 x 3120 twips; the help text along the top, the frame with the
// three parameters at the left, the size options at the right, the buttons along the bottom.
#include "forms/parameter_dialog.h"

#include <string>

#include "forms/fixed_dialog.h"
#include "forms/windows.h"

namespace q2k {

namespace {

constexpr int kWidth = 4200, kHeight = 3120;

const char* const kHelpSwedish =
    "Ange högtalarens parametrar, om du vill ange amerikanska f³ (qubic feet) skriv f och värdet ex. ( f3.45)";
const char* const kHelpEnglish =
    "Insert speaker parameters, if You want to give Qubic feet type f and the value ex. (f2.45)";

}  // namespace

ParameterDialog::ParameterDialog() : ui::Form("Parametrar", "Ange parametrar") {
    setUpFixedDialog(*this, {.width = kWidth, .height = kHeight, .controlBox = true});

    helpLabel.move(120, 60, 3900, 600);
    helpLabel.setWordWrap(true);

    parametersFrame.move(120, 720, 1860, 1320);
    struct Row {
        ui::Label* name;
        ui::TextBox* box;
        ui::Label* unit;
    };
    const Row rows[] = {
        {&vasLabel, &vasBox, &vasUnitLabel}, {&fsLabel, &fsBox, &fsUnitLabel}, {&qtsLabel, &qtsBox, nullptr}};
    for (int i = 0; i < 3; ++i) {
        const int top = 270 + i * 345;
        rows[i].name->move(90, top + 30, 420, 255);
        rows[i].box->move(540, top, 720, 300);
        if (rows[i].unit) rows[i].unit->move(1320, top + 30, 480, 255);
    }

    sizeLabel.move(2100, 720, 1980, 255);
    // Two columns of sizes, "Annan:" with its box below them.
    for (int i = 0; i < 6; ++i)
        sizeOptions[kDriverSizeOptions[i]].move(i < 3 ? 2100 : 3060, 1020 + (i % 3) * 300, 900, 270);
    sizeOptions[0].move(2100, 1920, 960, 270);
    otherSizeBox.move(3090, 1905, 600, 300);

    cancelButton.move(120, 2220, 1200, 375);
    cancelButton.setCancel(true);
    saveButton.move(1500, 2220, 1200, 375);
    okButton.move(2880, 2220, 1200, 375);
    okButton.setDefault(true);

    // Captions sit on the dialog's and the frame's own background.
    for (ui::Label* l : {&helpLabel, &vasLabel, &fsLabel, &qtsLabel, &vasUnitLabel, &fsUnitLabel, &sizeLabel})
        l->setTransparent(true);

    setTexts(false);
}

ui::ControlArray<ui::OptionButton> ParameterDialog::makeSizeOptions(ui::Form& dialog) {
    ui::ControlArray<ui::OptionButton> options;
    for (const int size : kDriverSizeOptions)
        options.add(&dialog, "Option3d1", size, size == 0 ? std::string("Annan:") : std::to_string(size));
    return options;
}

void ParameterDialog::setTexts(bool english) {
    sizeLabel.setCaption(english ? "Speaker size in in" : "Elementets storlek i tum");
    helpLabel.setCaption(english ? kHelpEnglish : kHelpSwedish);
    for (int i = 0; i < 6; ++i) {
        const int size = kDriverSizeOptions[i];
        sizeOptions[size].setCaption(std::to_string(size) + (english ? "in" : ""));
    }
    sizeOptions[0].setCaption(english ? "Other in" : "Annan:");
    saveButton.setCaption(english ? "Save" : "Spara");
    cancelButton.setCaption(english ? "Exit" : "Avbryt");
    vasUnitLabel.setCaption(english ? "Liters" : "Liter");
}

ParameterDialog& parameterDialog() {
    // Lives for the whole run, as the main window does.
    return programWindow<ParameterDialog>();
}

}  // namespace q2k
