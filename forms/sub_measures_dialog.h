// The sub-measures dialog "Submått": the driver's outer diameter t1, flange thickness t2,
// mounting depth d1 and magnet diameter m1 in millimetres, beside our sketch of the four
// measures. Every change recalculates the design (keeping F-3dB and the tunings) and posts a
// redraw while the dialog is on view; "Avbryt" puts back the values it opened with.
#pragma once

#include "platform/controls.h"

namespace q2k {

class SubMeasuresDialog : public ui::Form {
public:
    SubMeasuresDialog();

    ui::PictureBox sketchPanel{this, "Picture1"};  // the white panel holding the sketch
    ui::ImageBox measuresSketch{&sketchPanel, "Image1"};  // the sketch of the measures
    ui::Label t1Label{this, "Label1", "t1="};
    ui::Label t2Label{this, "Label2", "t2="};
    ui::Label d1Label{this, "Label3", "d1="};
    ui::Label m1Label{this, "Label4", "m1="};
    ui::TextBox outerDiameterBox{this, "Text2"};    // t1: subT1 (top)
    ui::TextBox flangeThicknessBox{this, "Text1"};  // t2: subT2
    ui::TextBox mountingDepthBox{this, "Text3"};    // d1: subD1
    ui::TextBox magnetDiameterBox{this, "Text4"};   // m1: subM1 (bottom)
    ui::Label mmLabel{this, "Label5", "mm"};
    ui::CommandButton okButton{this, "Command2", "OK"};
    ui::CommandButton cancelButton{this, "Command1", "Avbryt"};
};

// The one sub-measures dialog (made on first use).
SubMeasuresDialog& subMeasuresDialog();

// Opens the dialog modeless, as the menu item "Ange subbmått" does (showSubMeasuresDialog opens
// it modally).
void openSubMeasuresDialog();
void showSubMeasuresDialog();  // the sub-measures dialog, modal
// Binds the menu items "Visa tips" and "Ange subbmått" of the main window.
void bindTipsAndMeasuresHandlers();

}  // namespace q2k
