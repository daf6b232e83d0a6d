// The print dialog: 2880 x 2145 twips, the frame of the three ticks at the top, the printer
// set-up below it and "Avbryt" and "OK" at the bottom, all in bold 8.25 points.
#include "forms/print_dialog.h"

#include <string>

#include "model/enums.h"
#include "model/state.h"
#include "forms/fixed_dialog.h"
#include "forms/main_window.h"
#include "forms/redraw_request.h"
#include "forms/windows.h"

namespace q2k {

namespace {

constexpr int kWidth = 2880, kHeight = 2145;

ui::Font dialogFont() {
    ui::Font f;
    f.name = "Arial";
    f.size = 8.25;
    f.bold = true;
    return f;
}

int tick(std::int16_t remembered) { return remembered != 0 ? 1 : 0; }

}  // namespace

PrintDialog::PrintDialog() : ui::Form("Form10", "Skriv ut") {
    setUpFixedDialog(*this, {.width = kWidth, .height = kHeight, .controlBox = true, .font = dialogFont()});

    const ui::Font font = dialogFont();
    printoutFrame.setFont(font);
    printoutFrame.move(90, 30, 2610, 1000);
    ui::CheckBox* ticks[] = {&drawingCheck, &calculationCheck, &buildingTipsCheck};
    for (int i = 0; i < 3; ++i) {
        ticks[i]->setFont(font);
        ticks[i]->move(90, 240 + i * 250, 2430, 240);
    }
    printerSetupButton.setFont(font);
    printerSetupButton.move(90, 1080, 2610, 300);
    cancelButton.setFont(font);
    cancelButton.move(90, 1410, 1260, 300);
    cancelButton.setCancel(true);
    okButton.setFont(font);
    okButton.move(1440, 1410, 1260, 300);
    okButton.setDefault(true);

    onLoad = [this] {
        placeFixedDialog(*this, DialogPlacement::BesideMainWindow);
        // The ticks of the last "OK".
        const ShellState& sh = shell();
        drawingCheck.setValue(tick(sh.printDrawingTicked));
        calculationCheck.setValue(tick(sh.printCalculationTicked));
        buildingTipsCheck.setValue(tick(sh.printTipsTicked));
        // The texts of the interface language; the printer set-up keeps its Swedish caption in English.
        const bool english = q2k::english();
        setCaption(english ? "Print" : "Skriv ut");
        printoutFrame.setCaption(english ? "Choose printouts" : "Välj utskrift");
        drawingCheck.setCaption(english ? "Print construction" : "Konstruktionsritning");
        calculationCheck.setCaption(english ? "Print calculation" : "Beräkning");
        buildingTipsCheck.setCaption(english ? "Print Building instruction." : "Byggbeskrivning");
        cancelButton.setCaption(english ? "Abort" : "Avbryt");
    };

    // However the dialog closes, the main window redraws.
    onUnload = [](int&) { requestRedraw(RedrawRequest::Views); };
}

PrintDialog& printDialog() {
    // Lives for the whole run, as the main window does.
    return programWindow<PrintDialog>();
}

}  // namespace q2k
