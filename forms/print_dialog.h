// The print dialog "Skriv ut": which of the three printouts the next print job prints (the
// construction drawing, the calculation page, the building tips), the printer set-up, "Avbryt"
// and "OK". It opens modeless beside the main window with the ticks of the last "OK"; every way
// of closing it unloads it, so that the next opening shows those ticks again. The buttons'
// handlers belong to the print job (bindPrintHandlers, printing/printing.h).
#pragma once

#include "platform/controls.h"

namespace q2k {

class PrintDialog : public ui::Form {
public:
    PrintDialog();

    ui::Frame printoutFrame{this, "Frame3d1", "Välj utskrift"};
    ui::CheckBox drawingCheck{&printoutFrame, "Check1", "Konstruktionsritning"};  // printDrawingTicked
    ui::CheckBox calculationCheck{&printoutFrame, "Check2", "Beräkning"};         // printCalculationTicked
    ui::CheckBox buildingTipsCheck{&printoutFrame, "Check3", "Byggbeskrivning"};  // printTipsTicked
    ui::CommandButton printerSetupButton{this, "Command1", "Skrivarinställning"};  // printer set-up
    ui::CommandButton cancelButton{this, "Command3d2", "Avbryt"};
    ui::CommandButton okButton{this, "Command3d1", "OK"};
};

// The one print dialog (made on first use; loaded when shown).
PrintDialog& printDialog();

}  // namespace q2k
