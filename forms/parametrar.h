// The parameter dialog "Ange parametrar": Vas (litres, or cubic feet typed after an "f"), Fs and
// Qts of the driver, its nominal size (6 to 18 inches, or another size typed after "Annan:"),
// and "Ok", "Spara" (save as a speaker parameter file) and "Avbryt". The texts are the Swedish
// ones it is designed with; its load (speaker_parameters.cpp) fills it and sets the English ones.
#pragma once

#include "platform/controls.h"

namespace q2k {

class Parametrar : public ui::Form {
public:
    Parametrar();

    ui::Label Label6{this, "Label6"};  // the help text
    ui::Frame Frame3d1{this, "Frame3d1", "Parametrar"};
    ui::Label Label1{&Frame3d1, "Label1", "Vas"};
    ui::TextBox Text1{&Frame3d1, "Text1"};  // Vas
    ui::Label Label4{&Frame3d1, "Label4", "Liter"};
    ui::Label Label2{&Frame3d1, "Label2", "Fs"};
    ui::TextBox Text2{&Frame3d1, "Text2"};  // Fs
    ui::Label Label5{&Frame3d1, "Label5", "Hz"};
    ui::Label Label3{&Frame3d1, "Label3", "Qts"};
    ui::TextBox Text3{&Frame3d1, "Text3"};  // Qts
    ui::Label Label7{this, "Label7", "Elementets storlek i tum"};
    ui::ControlArray<ui::OptionButton> Option3d1;  // sizes 6, 8, 10, 12, 15, 18; 0 = "Annan:"
    ui::TextBox Text4{this, "Text4", "32"};        // the size typed under "Annan:"
    ui::CommandButton Command3d2{this, "Command3d2", "Avbryt"};
    ui::CommandButton Command3d1{this, "Command3d1", "Spara"};
    ui::CommandButton Command3d3{this, "Command3d3", "Ok"};

    // The captions of the interface language.
    void setTexts(bool english);
};

// The one parameter dialog (made on first use).
Parametrar& parametrar();

// The sizes of the size options, in their order; 0 is "Annan:".
inline constexpr int kDriverSizeOptions[] = {6, 8, 10, 12, 15, 18, 0};

}  // namespace q2k
