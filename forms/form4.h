// The sub-measures dialog "Submått": the driver's outer diameter t1, flange thickness t2,
// mounting depth d1 and magnet diameter m1 in millimetres, beside our sketch of the four
// measures. Every change recalculates the design (keeping F-3dB and the tunings) and posts a
// redraw while the dialog is on view; "Avbryt" puts back the values it opened with.
#pragma once

#include "platform/controls.h"

namespace q2k {

class Form4 : public ui::Form {
public:
    Form4();

    ui::PictureBox Picture1{this, "Picture1"};  // the white panel holding the sketch
    ui::ImageBox Image1{&Picture1, "Image1"};  // the sketch of the measures
    ui::Label Label1{this, "Label1", "t1="};
    ui::Label Label2{this, "Label2", "t2="};
    ui::Label Label3{this, "Label3", "d1="};
    ui::Label Label4{this, "Label4", "m1="};
    ui::TextBox Text2{this, "Text2"};  // t1: subT1 (top)
    ui::TextBox Text1{this, "Text1"};  // t2: subT2
    ui::TextBox Text3{this, "Text3"};  // d1: subD1
    ui::TextBox Text4{this, "Text4"};  // m1: subM1 (bottom)
    ui::Label Label5{this, "Label5", "mm"};
    ui::CommandButton Command2{this, "Command2", "OK"};
    ui::CommandButton Command1{this, "Command1", "Avbryt"};
};

// The one sub-measures dialog (made on first use).
Form4& form4();

// Opens the dialog modeless, as the menu item "Ange subbmått" does (showSubMeasuresDialog opens
// it modally).
void openSubMeasuresDialog();
void showSubMeasuresDialog();  // the sub-measures dialog, modal
// Binds the menu items "Visa tips" and "Ange subbmått" of the main window.
void bindTipsAndMeasuresHandlers();

}  // namespace q2k
