// The splash window: the program's first window, on top of every window while the program
// starts (it imports the speaker register and loads the main window meanwhile), and the About
// box with its "Ok" button. The texts are the Swedish ones it is designed with; the load
// (splashLoad, startup.h) sets the English ones and scales it for the screen.
#pragma once

#include "platform/controls.h"

namespace q2k {

class SplashWindow : public ui::Form {
public:
    SplashWindow();

    ui::Timer closeTimer{this, "Timer1"};                     // closes the splash (3000 ms, set by the load)
    ui::CommandButton okButton{this, "Command1", "Ok"};  // About box only
    ui::Label importProgressLabel{this, "Label2"};   // progress of the register import
    ui::Label creditLabel{this, "Label7"};           // the credit line
    ui::Label noticeLabel{this, "Label5"};           // the legal notice
    ui::ImageBox fullColourPicture{this, "Image1"};  // hidden: the full-colour picture

    // The texts of the credit line and the notice in the interface language.
    void setTexts(bool english);
    // Every property as designed: each load starts from them, as a window loaded afresh does.
    void applyDesign();

private:
    ui::Picture fewColours_;  // the form's own picture at design
};

// The one splash window (made on first use).
SplashWindow& splashWindow();

// Design size of the splash, in twips at 15 twips a pixel.
inline constexpr int kSplashWidth = 7485;
inline constexpr int kSplashHeight = 4485;

}  // namespace q2k
