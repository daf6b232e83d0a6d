// The parameter dialog "Ange parametrar": Vas (litres, or cubic feet typed after an "f"), Fs and
// Qts of the driver, its nominal size (6 to 18 inches, or another size typed after "Annan:"),
// and "Ok", "Spara" (save as a speaker parameter file) and "Avbryt". The texts are the Swedish
// ones it is designed with; its load (speaker_parameters.cpp) fills it and sets the English ones.
#pragma once

#include "platform/controls.h"

namespace q2k {

// The sizes of the size options, in their order; 0 is "Annan:".
inline constexpr int kDriverSizeOptions[] = {6, 8, 10, 12, 15, 18, 0};

class ParameterDialog : public ui::Form {
public:
    ParameterDialog();

    ui::Label helpLabel{this, "Label6"};  // the help text
    ui::Frame parametersFrame{this, "Frame3d1", "Parametrar"};
    ui::Label vasLabel{&parametersFrame, "Label1", "Vas"};
    ui::TextBox vasBox{&parametersFrame, "Text1"};  // Vas
    ui::Label vasUnitLabel{&parametersFrame, "Label4", "Liter"};
    ui::Label fsLabel{&parametersFrame, "Label2", "Fs"};
    ui::TextBox fsBox{&parametersFrame, "Text2"};  // Fs
    ui::Label fsUnitLabel{&parametersFrame, "Label5", "Hz"};
    ui::Label qtsLabel{&parametersFrame, "Label3", "Qts"};
    ui::TextBox qtsBox{&parametersFrame, "Text3"};  // Qts
    ui::Label sizeLabel{this, "Label7", "Elementets storlek i tum"};
    // Sizes 6, 8, 10, 12, 15, 18; 0 = "Annan:". Made here, so that in the Tab order they come
    // after the parameters, followed by the box of "Annan:" and then the buttons.
    ui::ControlArray<ui::OptionButton> sizeOptions = makeSizeOptions(*this);
    // The size typed under "Annan:". Taking the focus chooses "Annan:", so the box is a Tab stop
    // only while "Annan:" is chosen: a Tab walk through the dialog changes nothing.
    ui::TextBox otherSizeBox{this, "Text4", "32"};
    ui::CommandButton cancelButton{this, "Command3d2", "Avbryt"};
    ui::CommandButton saveButton{this, "Command3d1", "Spara"};
    ui::CommandButton okButton{this, "Command3d3", "Ok"};

    // The captions of the interface language.
    void setTexts(bool english);

private:
    static ui::ControlArray<ui::OptionButton> makeSizeOptions(ui::Form& dialog);
};

// The one parameter dialog (made on first use).
ParameterDialog& parameterDialog();


}  // namespace q2k
