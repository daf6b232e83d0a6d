// The sub-measures dialog: 4920 x 2505 twips, the sketch panel at the left, the four boxes
// (4 characters at most) with their names and the unit at the right, OK and "Avbryt" below.
#include "forms/sub_measures_dialog.h"

#include "forms/fixed_dialog.h"
#include "model/checked.h"
#include "model/enums.h"
#include "model/numbers.h"
#include "model/state.h"
#include "model/upcalls.h"
#include "resources/driver_measures_picture.h"
#include "forms/main_window.h"
#include "forms/welcome_window.h"
#include "forms/redraw_request.h"
#include "forms/windows.h"

namespace q2k {

namespace {

constexpr int kWidth = 4920, kHeight = 2505;
// Where the main window's dialogs open: this far right of and below its top-left corner.
constexpr int kDialogOffsetX = 540, kDialogOffsetY = 740;
// The sketch in the panel (twips), a whole number of pixels at 15 twips a pixel.
constexpr int kSketchWidth = 3255, kSketchHeight = 1845;

// The design follows the new measures: recalculated with F-3dB and tunings kept, redraw posted.
void applyMeasures() {
    callUp(upcalls().recalcBox, Estimate::Keep);
    requestRedraw(RedrawRequest::Views);
}

// A box's change: a text that reads as a number other than 0 becomes the measure; while the
// dialog is on view the design follows.
void boxChanged(const ui::TextBox& box, float& measure) {
    const double x = leadingNumber(box.text());
    if (x == 0) return;
    // A measure is a single-precision number of millimetres; a figure beyond it ("9E99") is
    // a failing statement and leaves the measure as it was.
    if (!stmt([&] { measure = toSingle(x); })) return;
    if (subMeasuresDialog().isVisible()) applyMeasures();
}

void closeDialog() {
    // Unloaded, so that the next opening takes the saved copies anew.
    subMeasuresDialog().unload();
}

}  // namespace

SubMeasuresDialog::SubMeasuresDialog() : ui::Form("Form4", "Submått") {
    setUpFixedDialog(*this, {.width = kWidth, .height = kHeight});

    sketchPanel.move(0, 0, 3495, 2295);
    sketchPanel.setBackColor({255, 255, 255});
    sketchPanel.setBorderStyle(0);
    measuresSketch.move(0, 0, kSketchWidth, kSketchHeight);
    measuresSketch.setStretch(true);

    ui::Label* labels[] = {&t1Label, &t2Label, &d1Label, &m1Label};
    ui::TextBox* boxes[] = {&outerDiameterBox, &flangeThicknessBox, &mountingDepthBox, &magnetDiameterBox};
    for (int i = 0; i < 4; ++i) {
        const int top = 120 + i * 390;
        labels[i]->move(3600, top + 45, 360, 255);
        labels[i]->setAlignment(ui::Label::Align::Right);
        boxes[i]->move(3990, top, 495, 315);
        boxes[i]->setMaxLength(4);
    }
    mmLabel.move(4530, 120 + 45, 300, 255);

    okButton.move(3570, 1680, 600, 345);
    okButton.setDefault(true);
    cancelButton.move(4215, 1680, 615, 345);
    cancelButton.setCancel(true);

    outerDiameterBox.onChange = [this] { boxChanged(outerDiameterBox, driver().subT1); };
    flangeThicknessBox.onChange = [this] { boxChanged(flangeThicknessBox, driver().subT2); };
    mountingDepthBox.onChange = [this] { boxChanged(mountingDepthBox, driver().subD1); };
    magnetDiameterBox.onChange = [this] { boxChanged(magnetDiameterBox, driver().subM1); };

    onLoad = [this] {
        DriverParameters& drv = driver();
        // The captions of the interface language.
        if (english()) {
            cancelButton.setCaption("Abort");
            setCaption("Speaker measures");
        } else {
            cancelButton.setCaption("Avbryt");
            setCaption("Submått");
        }
        // Over the main window, where its other dialogs open.
        placeRelativeTo(mainWindow(), kDialogOffsetX, kDialogOffsetY);
        // The sketch (ours), centred in its panel.
        if (measuresSketch.picture().isNull())
            measuresSketch.setPicture(ui::Picture::fromSvg(driverMeasuresSvg(kSketchWidth / 15, kSketchHeight / 15),
                                                   kSketchWidth / 15, kSketchHeight / 15));
        measuresSketch.setLeft((sketchPanel.width() - measuresSketch.width()) / 2);
        measuresSketch.setTop((sketchPanel.height() - measuresSketch.height()) / 2);
        // The values as the dialog opens, for "Avbryt" to put back.
        drv.savedSubT1 = drv.subT1;
        drv.savedSubT2 = drv.subT2;
        drv.savedSubM1 = drv.subM1;
        drv.savedSubD1 = drv.subD1;
        // The boxes (not on view yet: their handlers store the same values, nothing more).
        stmt([&] { outerDiameterBox.setText(numberText(drv.subT1)); });
        stmt([&] { flangeThicknessBox.setText(numberText(drv.subT2)); });
        stmt([&] { mountingDepthBox.setText(numberText(drv.subD1)); });
        stmt([&] { magnetDiameterBox.setText(numberText(drv.subM1)); });
    };

    okButton.onClick = [] {
        applyMeasures();
        closeDialog();
    };
    cancelButton.onClick = [] {
        DriverParameters& drv = driver();
        drv.subT1 = drv.savedSubT1;
        drv.subT2 = drv.savedSubT2;
        drv.subD1 = drv.savedSubD1;
        drv.subM1 = drv.savedSubM1;
        applyMeasures();
        closeDialog();
    };
}

SubMeasuresDialog& subMeasuresDialog() {
    // Lives for the whole run, as the main window does.
    return programWindow<SubMeasuresDialog>();
}

void openSubMeasuresDialog() { subMeasuresDialog().show(false, &mainWindow()); }

void showSubMeasuresDialog() { subMeasuresDialog().show(true, &mainWindow()); }

void bindTipsAndMeasuresHandlers() {
    MainWindow& f = mainWindow();
    f.showTipsItem.onClick = [] { showTipsWindow(); };
    f.subMeasuresItem.onClick = [] { openSubMeasuresDialog(); };
}

}  // namespace q2k
