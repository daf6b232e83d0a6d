// The parameter dialog: 4200 x 3120 twips; the help text along the top, the frame with the
// three parameters at the left, the size options at the right, the buttons along the bottom.
#include "forms/parametrar.h"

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

Parametrar::Parametrar() : ui::Form("Parametrar", "Ange parametrar") {
    setUpFixedDialog(*this, {.width = kWidth, .height = kHeight, .controlBox = true});

    Label6.move(120, 60, 3900, 600);
    Label6.setWordWrap(true);

    Frame3d1.move(120, 720, 1860, 1320);
    struct Row {
        ui::Label* name;
        ui::TextBox* box;
        ui::Label* unit;
    };
    const Row rows[] = {{&Label1, &Text1, &Label4}, {&Label2, &Text2, &Label5}, {&Label3, &Text3, nullptr}};
    for (int i = 0; i < 3; ++i) {
        const int top = 270 + i * 345;
        rows[i].name->move(90, top + 30, 420, 255);
        rows[i].box->move(540, top, 720, 300);
        if (rows[i].unit) rows[i].unit->move(1320, top + 30, 480, 255);
    }

    Label7.move(2100, 720, 1980, 255);
    // Two columns of sizes, "Annan:" with its box below them.
    for (int i = 0; i < 6; ++i) {
        const int size = kDriverSizeOptions[i];
        ui::OptionButton& o = Option3d1.add(this, "Option3d1", size, std::to_string(size));
        o.move(i < 3 ? 2100 : 3060, 1020 + (i % 3) * 300, 900, 270);
    }
    Option3d1.add(this, "Option3d1", 0, "Annan:").move(2100, 1920, 960, 270);
    Text4.move(3090, 1905, 600, 300);

    Command3d2.move(120, 2220, 1200, 375);
    Command3d2.setCancel(true);
    Command3d1.move(1500, 2220, 1200, 375);
    Command3d3.move(2880, 2220, 1200, 375);
    Command3d3.setDefault(true);

    // Captions sit on the dialog's and the frame's own background.
    for (ui::Label* l : {&Label6, &Label1, &Label2, &Label3, &Label4, &Label5, &Label7}) l->setTransparent(true);

    setTexts(false);
}

void Parametrar::setTexts(bool english) {
    Label7.setCaption(english ? "Speaker size in in" : "Elementets storlek i tum");
    Label6.setCaption(english ? kHelpEnglish : kHelpSwedish);
    for (int i = 0; i < 6; ++i) {
        const int size = kDriverSizeOptions[i];
        Option3d1[size].setCaption(std::to_string(size) + (english ? "in" : ""));
    }
    Option3d1[0].setCaption(english ? "Other in" : "Annan:");
    Command3d1.setCaption(english ? "Save" : "Spara");
    Command3d2.setCaption(english ? "Exit" : "Avbryt");
    Label4.setCaption(english ? "Liters" : "Liter");
}

Parametrar& parametrar() {
    // Lives for the whole run, as the main window does.
    return programWindow<Parametrar>();
}

}  // namespace q2k
