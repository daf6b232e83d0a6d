// The welcome window "Välkommen": one tip about building and tuning subwoofer boxes at each
// opening, with the previous and next tip, the "Visa vid start" choice and "Stäng". It is shown
// modally at start-up (when the user asked for it) and from the menu item "Visa tips"
// (showTipsWindow). Every opening is a fresh load: it steps on to the next tip.
#pragma once

#include <string>

#include "platform/controls.h"

namespace q2k {

class WelcomeWindow : public ui::Form {
public:
    WelcomeWindow();

    ui::Label titleLabel{this, "Label1", "Välkommen till Quarnel 2k"};  // the title
    ui::Label bottomBand{this, "Shape1"};                           // the grey band at the bottom
    ui::PictureBox tipPanel{this, "Picture1"};                      // the white tip panel
    ui::ImageBox tipIcon{&tipPanel, "Image1"};                      // its icon
    ui::Label tipHeading{&tipPanel, "Label3", "Visste du att..."};  // the tip's heading
    ui::Label tipTextLabel{&tipPanel, "Label4"};                    // the tip itself
    ui::CheckBox showAtStartCheck{this, "Check1", "Visa vid start"};
    ui::CommandButton previousButton{this, "Command3", "< Föregående"};
    ui::CommandButton nextButton{this, "Command1", "Nästa >"};
    ui::CommandButton closeButton{this, "Command2", "Stäng"};

    // Puts the tip of tipNumber into tipTextLabel, first turning a number past the language's last
    // tip (or below the first) into 1.
    void showTip();
};

// The one welcome window (made on first use).
WelcomeWindow& welcomeWindow();

// The welcome/tips window, shown modally (each opening a fresh load).
void showTipsWindow();

// The tips of each language, from tip 1; the number shown is the index + 1.
int tipCount(bool english);
const std::string& tipText(bool english, int number);

}  // namespace q2k
