// The splash window: 7485 x 4485 twips without title bar or buttons, not in the task bar, our
// picture as its background. The white credit line and notice stand on the picture's dark
// band, the import's progress line above them, "Ok" at the bottom right.
#include "forms/form3.h"
#include "forms/windows.h"

#include "resources/splash_pictures.h"

namespace q2k {

namespace {

constexpr int kPicturePxW = kSplashWidth / 15, kPicturePxH = kSplashHeight / 15;

}  // namespace

Form3::Form3() : ui::Form("Form3", "") {
    // No title bar: the load draws the splash's own frame.
    setBorderStyle(ui::BorderStyle::None);
    controlBox = false;
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    setFont({"Arial", 8.25, true});
    setBackColor({0, 0, 128});
    Command1.setDefault(true);
    Image1.setVisible(false);
    Image1.setPicture(ui::Picture::fromSvg(splashFullColourSvg(kPicturePxW, kPicturePxH), kPicturePxW, kPicturePxH));
    fewColours_ = ui::Picture::fromSvg(splashFewColoursSvg(kPicturePxW, kPicturePxH), kPicturePxW, kPicturePxH);
    applyDesign();

    // A click on the splash does nothing.
    onClick = [] {};
}

void Form3::applyDesign() {
    move(0, 0, kSplashWidth, kSplashHeight);

    // Inside the frame the load draws 9 to 16 pixels in from the edges.
    Command1.move(6240, 3720, 855, 375);
    Command1.setVisible(false);

    const ui::Color white{255, 255, 255};
    Label2.move(0, 2880, kSplashWidth, 360);
    Label2.setFont({"Arial", 8.25, true});
    Label2.setForeColor(white);
    Label2.setTransparent(true);
    Label2.setAlignment(ui::Label::Align::Centre);
    Label2.setCaption("");
    Label2.setVisible(false);

    Label7.move(0, 3360, kSplashWidth, 480);
    Label7.setFont({"Arial", 15, true});
    Label7.setForeColor(white);
    Label7.setTransparent(true);
    Label7.setAlignment(ui::Label::Align::Centre);
    Label7.setWordWrap(true);

    // Above the frame's bottom line (16 pixels up from the bottom edge).
    Label5.move(120, 3900, kSplashWidth, 300);
    Label5.setFont({"Arial", 11.25, false});
    Label5.setForeColor(white);
    Label5.setTransparent(true);
    Label5.setAlignment(ui::Label::Align::Centre);

    Image1.move(0, 0, kSplashWidth, kSplashHeight);
    // The form's own picture: the one for displays of few colours.
    setPicture(fewColours_);
    setTexts(false);
}

void Form3::setTexts(bool english) {
    Label7.setCaption(english ? "Published by Tregolt" : "Utgiven av förlaget Tregolt");
    Label5.setCaption(english ? "© Tregolt. All rights reserved." : "© Tregolt. Alla rättigheter förbehållna.");
}

Form3& form3() {
    // Lives for the whole run; unloading it drops its widgets, not the control model.
    return programWindow<Form3>();
}

}  // namespace q2k
