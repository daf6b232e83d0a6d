// The splash window: 7485 x 4485 twips without title bar or buttons, not in the task bar, our
// picture as its background. The white credit line and notice stand on the picture's dark
// band, the import's progress line above them, "Ok" at the bottom right.
#include "forms/splash_window.h"
#include "forms/windows.h"

#include "resources/splash_pictures.h"

namespace q2k {

namespace {

constexpr int kPicturePxW = kSplashWidth / 15, kPicturePxH = kSplashHeight / 15;

}  // namespace

SplashWindow::SplashWindow() : ui::Form("Form3", "") {
    // No title bar: the load draws the splash's own frame.
    setBorderStyle(ui::BorderStyle::None);
    controlBox = false;
    minButton = false;
    maxButton = false;
    showInTaskbar = false;
    setFont({"Arial", 8.25, true});
    setBackColor({0, 0, 128});
    // The About box closes on Escape as on its "Ok".
    okButton.setDefault(true);
    okButton.setCancel(true);
    fullColourPicture.setVisible(false);
    fullColourPicture.setPicture(
        ui::Picture::fromSvg(splashFullColourSvg(kPicturePxW, kPicturePxH), kPicturePxW, kPicturePxH));
    fewColours_ = ui::Picture::fromSvg(splashFewColoursSvg(kPicturePxW, kPicturePxH), kPicturePxW, kPicturePxH);
    applyDesign();

    // A click on the splash does nothing.
    onClick = [] {};
}

void SplashWindow::applyDesign() {
    move(0, 0, kSplashWidth, kSplashHeight);

    // Inside the frame the load draws 9 to 16 pixels in from the edges.
    okButton.move(6240, 3720, 855, 375);
    okButton.setVisible(false);

    const ui::Color white{255, 255, 255};
    importProgressLabel.move(0, 2880, kSplashWidth, 360);
    importProgressLabel.setFont({"Arial", 8.25, true});
    importProgressLabel.setForeColor(white);
    importProgressLabel.setTransparent(true);
    importProgressLabel.setAlignment(ui::Label::Align::Centre);
    importProgressLabel.setCaption("");
    importProgressLabel.setVisible(false);

    creditLabel.move(0, 3360, kSplashWidth, 480);
    creditLabel.setFont({"Arial", 15, true});
    creditLabel.setForeColor(white);
    creditLabel.setTransparent(true);
    creditLabel.setAlignment(ui::Label::Align::Centre);
    creditLabel.setWordWrap(true);

    // Above the frame's bottom line (16 pixels up from the bottom edge).
    noticeLabel.move(120, 3900, kSplashWidth, 300);
    noticeLabel.setFont({"Arial", 11.25, false});
    noticeLabel.setForeColor(white);
    noticeLabel.setTransparent(true);
    noticeLabel.setAlignment(ui::Label::Align::Centre);

    fullColourPicture.move(0, 0, kSplashWidth, kSplashHeight);
    // The form's own picture: the one for displays of few colours.
    setPicture(fewColours_);
    setTexts(false);
}

void SplashWindow::setTexts(bool english) {
    // The window has no caption: a screen reader names it by the command that shows it as the
    // About box.
    setAccessibleName(english ? "About Quarnel" : "om");
    creditLabel.setCaption(english ? "Published by Tregolt" : "Utgiven av förlaget Tregolt");
    noticeLabel.setCaption(english ? "© Tregolt. All rights reserved." : "© Tregolt. Alla rättigheter förbehållna.");
}

SplashWindow& splashWindow() {
    // Lives for the whole run; unloading it drops its widgets, not the control model.
    return programWindow<SplashWindow>();
}

}  // namespace q2k
