// The main window's controls: creation, design texts, design state of the controls and layout.
#include "forms/main_window.h"

#include <string>
#include <string_view>

#include "model/enums.h"
#include "model/state.h"
#include "model/upcalls.h"
#include "platform/system.h"
#include "forms/main_window_layout.h"
#include "forms/windows.h"

namespace q2k {

namespace {

ui::MenuItem* findChildItem(ui::Control& menu, std::string_view name) {
    for (ui::Control* c : menu.children())
        if (c->name() == name) return dynamic_cast<ui::MenuItem*>(c);
    return nullptr;
}

void setItemCaption(ui::Control& menu, std::string_view name, std::string_view caption) {
    if (ui::MenuItem* item = findChildItem(menu, name)) item->setCaption(std::string(caption));
}

// Places a control and everything inside it at its design rectangle.
void applyDesignLayout(ui::Control& c) {
    if (const DesignRect* r = mainWindowDesignRect(c.name(), c.index()))
        c.setGeometry({r->left, r->top, r->width, r->height});
    for (ui::Control* child : c.children()) applyDesignLayout(*child);
}

// The accessible names of the controls that show no caption of their own: each toolbar button
// is named by its command (the caption of the menu item that runs the same command, where there
// is one), the graph's check box by the label beside it.
void nameUncaptionedControls(MainWindow& f, bool english) {
    f.galleryButton.setAccessibleName(english ? "Box types" : "Lådtyper");
    f.getParametersButton.setAccessibleName(f.getParametersItem.caption());
    f.openBoxButton.setAccessibleName(f.openBoxItem.caption());
    f.saveBoxButton.setAccessibleName(f.saveBoxItem.caption());
    f.parameterDialogButton.setAccessibleName(f.editParametersItem.caption());
    f.drawingPreviewButton.setAccessibleName(english ? "Drawing preview" : "Visa ritning");
    f.printButton.setAccessibleName(f.printDialogItem.caption());
    f.filterViewButton.setAccessibleName(english ? "Crossover" : "Delningsfilter");
    f.gainCheck.setAccessibleName(f.curveAdjustLabel.caption());
    // The filter types of the crossover palette: the crossover panels are Swedish in both languages.
    static constexpr const char* kFilterTypeNames[6] = {"Högpassfilter", "Lågpassfilter", "Bandpassfilter",
                                                        "Tvåvägsfilter", "Trevägsfilter", "Fyrvägsfilter"};
    for (int i = 0; i < 6; ++i) f.filterTypeButtons[i].setAccessibleName(kFilterTypeNames[i]);
    // The filter view's controls say which section or driver slot they belong to; the visible
    // captions stay as they are.
    const std::string section = english ? "Section " : "Sektion ";
    for (auto& caption : f.orderCaption) {
        const int row = caption->index() / 3 + 1;
        f.orderButtons[caption->index()].setAccessibleName(section + std::to_string(row) + ": " + caption->caption() +
                                                     " dB");
    }
    nameDimensionBoxes(f);
    for (int k = 0; k < 4; ++k) {
        const std::string slot = std::to_string(k + 1);
        f.impedanceButtons[k].setAccessibleName(english ? "Impedance of driver " + slot
                                                        : "Impedans för element " + slot);
        f.schematicSlots[k].setAccessibleName(english ? "Schematic of driver " + slot
                                               : "Kopplingsschema för element " + slot);
        f.valuePanels[k].setAccessibleName(english ? "Values of driver " + slot : "Värden för element " + slot);
    }
    f.lpadScroll.setAccessibleName(english ? "L-pad attenuation (dB)" : "L-pad dämpning (dB)");
    f.driverCountSpinner.setAccessibleName(english ? "Number of woofers" : "Antal element");
    f.boardThicknessSpinner.setAccessibleName(english ? "Board thickness (mm)" : "Materialtjocklek (mm)");
    f.responseGraph.setAccessibleName(english ? "Graph" : "Kurva");
    // The type icons of the rating panel (index 100 is the small closed box), after the type each
    // stands for; each bar after its row's type and the music character of its column.
    for (const BoxTypeInfo& t : kBoxTypes) {
        const int index = ratingIconIndex(t.type);
        if (f.ratingTypeIcons.has(index) && !t.swedish.empty())
            f.ratingTypeIcons[index].setAccessibleName(std::string(english ? t.english : t.swedish));
    }
    int row = 0;
    for (auto& icon : f.ratingTypeIcons) {
        for (int column = 0; column < 4; ++column) {
            const MusicCharacterInfo& m = kMusicCharacters[static_cast<std::size_t>(column)];
            const int k = row * 4 + column + 1;
            if (f.ratingBars.has(k))
                f.ratingBars[k].setAccessibleName(icon->accessibleName() + ", " +
                                                  std::string(english ? m.english : m.swedish));
        }
        ++row;
    }
}

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

void setDimensionRange(ui::Spinner& s, int larger, int smaller, int step, int value) {
    // The larger value is the minimum and the smaller the maximum (the arrows step the other way).
    s.setMin(larger);
    s.setMax(smaller);
    s.setSmallChange(step);
    s.setLargeChange(step);
    s.setValue(value);
}

}  // namespace

MainWindow::MainWindow() : ui::Form("Form1", "Quarnel 2000") {
    // ---- Menu captions from the vocabularies' tables.
    for (const BoxTypeInfo& t : kBoxTypes)
        if (!t.menuItem.empty()) setItemCaption(boxTypeMenu, t.menuItem, t.swedish);
    for (const MusicCharacterInfo& m : kMusicCharacters) setItemCaption(musicMenu, m.menuItem, m.swedish);
    for (const ListeningSpaceInfo& l : kListeningSpaces) setItemCaption(listeningSpaceMenu, l.menuItem, l.swedish);
    for (const BafflePlacementInfo& b : kBafflePlacements) setItemCaption(baffleMenu, b.menuItem, b.swedish);
    for (const PortPresetInfo& p : kPortPresets) {
        setItemCaption(port1Menu, p.port1Item, p.swedish);
        setItemCaption(port2Menu, p.port2Item, p.swedish);
    }
    for (const LengthUnitInfo& u : kLengthUnits) setItemCaption(optionsMenu, u.menuItem, u.swedish);

    // ---- Control arrays.
    for (int i = 0; i <= 22; ++i)
        if (i != 18 && i != 19) schematicPictures.add(this, "Image26", i).setVisible(false);

    for (BoxType t : kRatingPanelTypes) ratingTypeIcons.add(&ratingPanel, "Picture6", ratingIconIndex(t));
    for (int k = 1; k <= 52; ++k) ratingBars.add(&ratingPanel, "ProgressBar1", k).setRange(0, 100);

    for (int i = 0; i < 6; ++i) filterTypeButtons.add(&crossoverPalette, "Image22", i).setStretch(true);

    // Order rows: each row's three buttons and their captions; the "6" button starts chosen.
    ui::PictureBox* rows[6] = {&orderRow1, &orderRow2, &orderRow3, &orderRow4, &orderRow5, &orderRow6};
    const char* orderTexts[3] = {"6", "12", "18"};
    for (int row = 0; row < 6; ++row) {
        rows[row]->setBorderStyle(0);
        rows[row]->setVisible(false);
        for (int order = 0; order < 3; ++order) {
            const int index = row == 0 ? order : row * 3 + 2 - order;
            orderButtons.add(rows[row], "Option2", index, "");
            orderCaption.add(rows[row], "orderCaption", index, orderTexts[order]);
        }
    }
    for (int row = 0; row < 6; ++row) orderButtons[row == 0 ? 0 : row * 3 + 2].setValue(true);

    // Driver slots of the filter view (hidden in the box view).
    for (int k = 0; k < 4; ++k) {
        ui::ImageBox& schematic = schematicSlots.add(&workArea, "Image27", k);
        schematic.setStretch(true);
        schematic.setVisible(false);
        ui::PictureBox& panel = valuePanels.add(&workArea, "Picture14", k);
        panel.setVisible(false);
        ui::CommandButton& button = impedanceButtons.add(&panel, "Command1", k, "Impedans");
        ui::Font f = button.font();
        f.name = "Arial";
        f.size = 6;
        button.setFont(f);
    }

    // Driver sizes of the crossover palette; 6,5" is chosen at start.
    filterDriverSizeOptions.add(&crossoverPalette, "Option5", 5, "5\"");
    filterDriverSizeOptions.add(&crossoverPalette, "Option5", 6, "6,5\"");
    filterDriverSizeOptions.add(&crossoverPalette, "Option5", 8, "8\"");
    filterDriverSizeOptions.add(&crossoverPalette, "Option5", 10, "10\"");
    filterDriverSizeOptions.add(&crossoverPalette, "Option5", 12, "12\"");
    filterDriverSizeOptions.add(&crossoverPalette, "Option5", 15, "15\"");
    filterDriverSizeOptions[6].setValue(true);

    // ---- Controls hidden at design.
    for (ui::ImageBox* holder :
         {&openBoxNormalLook, &saveBoxNormalLook, &parameterDialogNormalLook, &drawingPreviewNormalLook,
          &printNormalLook, &galleryNormalLook, &openBoxHoverLook, &saveBoxHoverLook,
          &parameterDialogHoverLook, &getParametersHoverLook, &drawingPreviewHoverLook, &printHoverLook,
          &galleryHoverLook, &getParametersNormalLook, &filterViewOnLook, &filterViewOffLook,
          &blankSchematic})
        holder->setVisible(false);
    workArea.setVisible(false);  // shown the first time a redraw request is served
    crossoverPalette.setVisible(false);
    sixthSectionBox.setVisible(false);
    sixthSectionSpinner.setVisible(false);
    filterViewCheck.setVisible(false);

    // ---- Design properties.
    for (ui::ImageBox* button :
         {&galleryButton, &getParametersButton, &openBoxButton, &saveBoxButton, &parameterDialogButton,
          &drawingPreviewButton, &printButton, &filterViewButton})
        button->setStretch(true);
    // Captions sit on the window's own background.
    for (ui::Label* caption : {&totalVolumeLabel, &depthLabel, &widthLabel, &heightLabel, &extraLengthLabel,
                               &angleLabel, &curveAdjustLabel, &driverCountLabel, &boardThicknessLabel})
        caption->setTransparent(true);
    for (auto& caption : orderCaption) caption->setTransparent(true);
    ratingPercentLabel.setTransparent(true);
    ratingPercentLabel.setAlignment(ui::Label::Align::Centre);
    totalVolumeLabel.setAutoSize(false);
    ratingBox.setBorderStyle(1);
    workArea.setBorderStyle(0);
    for (ui::Label* graphLabel : {&f3dBLabel, &f3dBUnitLabel, &lowFrequencyLabel, &highFrequencyLabel,
                                  &zeroDbLabel, &minus15DbLabel, &plus15DbLabel, &dbUnitLabel})
        graphLabel->setTransparent(true);
    f3dBLabel.setAutoSize(true);

    // Dimension boxes: five characters at most; millimetre steps and ranges of the spinners.
    for (ui::TextBox* t : {&heightBox, &widthBox, &depthBox, &extraLengthBox, &angleBox, &sixthSectionBox})
        t->setMaxLength(5);
    heightBox.setText("480");
    widthBox.setText("800");
    depthBox.setText("500");
    extraLengthBox.setText("100");
    angleBox.setText("78");
    setDimensionRange(depthSpinner, 1000, 100, 10, 500);
    setDimensionRange(widthSpinner, 1000, 100, 10, 800);
    setDimensionRange(heightSpinner, 1000, 100, 10, 480);
    setDimensionRange(extraLengthSpinner, 1000, 0, 10, 100);
    setDimensionRange(angleSpinner, 90, 10, 1, 78);
    setDimensionRange(sixthSectionSpinner, 20000, 20, 10, 5000);
    // Each spinner is bound to its box: Up and Down in the box press its arrows.
    depthSpinner.bindBox(&depthBox);
    widthSpinner.bindBox(&widthBox);
    heightSpinner.bindBox(&heightBox);
    extraLengthSpinner.bindBox(&extraLengthBox);
    angleSpinner.bindBox(&angleBox);
    sixthSectionSpinner.bindBox(&sixthSectionBox);
    // No computed dimension is chosen at design: the load chooses the depth (depthOption), which runs
    // its click handler.

    // Driver count and board thickness.
    // The thickness spinner starts at its minimum, so that the load's write of the stored
    // thickness runs its handler (label, thickness text, redraw request).
    driverCountSpinner.setMin(1);
    driverCountSpinner.setMax(40);
    driverCountSpinner.setValue(2);
    boardThicknessSpinner.setMin(1);
    boardThicknessSpinner.setMax(100);
    boardThicknessSpinner.setValue(1);

    // L-pad attenuation of the crossover palette.
    lpadScroll.setMin(1);
    lpadScroll.setMax(24);
    lpadScroll.setLargeChange(3);
    lpadScroll.setSmallChange(1);
    lpadScroll.setValue(1);

    redrawTimer.setInterval(50);

    nameUncaptionedControls(*this, false);

    // ---- Geometry: the window, then every control from the design table.
    move(0, 0, kMainWindowDesignWidth, kMainWindowDesignHeight);
    applyDesignLayout(*this);

    // Exit: "Avsluta" or the close box unloads the window; the unload (bound by the shell with
    // the load, bindLoadAndExitHandlers) writes the settings and ends the program. Nothing asks
    // for confirmation.
    exitItem.onClick = [this] { unload(); };
}

ui::MenuItem* MainWindow::boxTypeItem(BoxType type) {
    const BoxTypeInfo* t = findBoxType(type);
    if (!t || t->menuItem.empty()) return nullptr;
    return findChildItem(boxTypeMenu, t->menuItem);
}

ui::MenuItem* MainWindow::portItem(int portSet, int preset) {
    if (preset < 0 || preset >= static_cast<int>(kPortPresets.size())) return nullptr;
    const PortPresetInfo& p = kPortPresets[static_cast<std::size_t>(preset)];
    return portSet == 1 ? findChildItem(port1Menu, p.port1Item) : portSet == 2 ? findChildItem(port2Menu, p.port2Item)
                                                                          : nullptr;
}

void MainWindow::applyEnglishCaptions() {
    fileMenu.setCaption("File");
    boxTypeMenu.setCaption(std::string(kBoxTypeMenuEnglish));
    musicMenu.setCaption(std::string(kMusicMenuEnglish));
    listeningSpaceMenu.setCaption(std::string(kListeningSpaceMenuEnglish));
    baffleMenu.setCaption(std::string(kBaffleMenuEnglish));
    port1Menu.setCaption(std::string(kPort1MenuEnglish));
    port2Menu.setCaption(std::string(kPort2MenuEnglish));
    optionsMenu.setCaption(std::string(kOptionsMenuEnglish));

    openBoxItem.setCaption("Open");
    saveBoxItem.setCaption("Save As...");
    getParametersItem.setCaption("Get parameters");
    editParametersItem.setCaption("Change/save param.");
    newBrandItem.setCaption("New brand");
    subMeasuresItem.setCaption("Give speak. measure");
    ownerDetailsItem.setCaption("Owner details...");
    printerSetupItem.setCaption("Printer Setup...");
    printDialogItem.setCaption("Print...");
    exportDxfItem.setCaption("Export to DXF");
    showTipsItem.setCaption("Show knowledge");
    exitItem.setCaption("Exit");
    aboutItem.setCaption("About Quarnel");

    for (const BoxTypeInfo& t : kBoxTypes)
        if (!t.menuItem.empty()) setItemCaption(boxTypeMenu, t.menuItem, t.english);
    for (const MusicCharacterInfo& m : kMusicCharacters) setItemCaption(musicMenu, m.menuItem, m.english);
    for (const ListeningSpaceInfo& l : kListeningSpaces) setItemCaption(listeningSpaceMenu, l.menuItem, l.english);
    for (const BafflePlacementInfo& b : kBafflePlacements) setItemCaption(baffleMenu, b.menuItem, b.english);
    for (const LengthUnitInfo& u : kLengthUnits) setItemCaption(optionsMenu, u.menuItem, u.english);
    const PortPresetInfo& custom = kPortPresets[code(PortPreset::CustomCount)];
    setItemCaption(port1Menu, custom.port1Item, custom.english);
    setItemCaption(port2Menu, custom.port2Item, custom.english);

    depthLabel.setCaption(" Depth");
    widthLabel.setCaption(" Width");
    heightLabel.setCaption(" Height");
    extraLengthLabel.setCaption(" Extra in mm");
    angleLabel.setCaption(" Extra in °");
    curveAdjustLabel.setCaption("Adj. curve");
    driverCountLabel.setCaption("# of woofers");
    conjugateCheck.setCaption("Impedance eq");
    // The option buttons that choose the computed dimension carry their labels' words.
    depthOption.setCaption("Depth");
    widthOption.setCaption("Width");
    heightOption.setCaption("Height");
    nameUncaptionedControls(*this, true);
}

void MainWindow::applyInchCaptions() {
    const bool english = q2k::english();
    depthLabel.setCaption(english ? "Depth in in" : "Djup i tum");
    widthLabel.setCaption(english ? "Width in in" : "Bredd i tum");
    heightLabel.setCaption(english ? "Height in in" : "Höjd i tum");
    extraLengthLabel.setCaption(english ? "Extra in in" : "Extra i tum");
    for (const PortPresetInfo& p : kPortPresets) {
        if (p.inchCaption.empty()) continue;  // "Ange antal" keeps its caption
        setItemCaption(port1Menu, p.port1Item, p.inchCaption);
        setItemCaption(port2Menu, p.port2Item, p.inchCaption);
    }
    nameDimensionBoxes(*this);
}

MainWindow& mainWindow() {
    // Lives for the whole run (never destroyed, so no window outlives the desktop layer). The
    // handlers reach the window through mainWindow() themselves, so they are bound after it exists.
    return programWindow<MainWindow>([](MainWindow&) { callUp(upcalls().bindMainWindowHandlers); });
}

namespace {

// Each box's spinner is named by what the box holds.
void nameSpinners(MainWindow& f) {
    ui::TextBox* boxes[6] = {&f.depthBox,       &f.widthBox, &f.heightBox,
                             &f.extraLengthBox, &f.angleBox, &f.sixthSectionBox};
    ui::Spinner* spinners[6] = {&f.depthSpinner,       &f.widthSpinner, &f.heightSpinner,
                                &f.extraLengthSpinner, &f.angleSpinner, &f.sixthSectionSpinner};
    for (int s = 0; s < 6; ++s) spinners[s]->setAccessibleName(boxes[s]->accessibleName());
}

}  // namespace

void nameDimensionBoxes(MainWindow& f) {
    ui::TextBox* boxes[6] = {&f.depthBox,       &f.widthBox, &f.heightBox,
                             &f.extraLengthBox, &f.angleBox, &f.sixthSectionBox};
    if (f.filterViewCheck.value() == 1) {
        // The filter view: each box holds a section frequency.
        const bool english = q2k::english();
        for (int s = 0; s < 6; ++s)
            boxes[s]->setAccessibleName((english ? "Section " : "Sektion ") + std::to_string(s + 1) +
                                        (english ? " frequency (Hz)" : " frekvens (Hz)"));
        nameSpinners(f);
        return;
    }
    // The box view: each box is named by the label above it.
    ui::Label* labels[6] = {&f.depthLabel, &f.widthLabel, &f.heightLabel, &f.extraLengthLabel, &f.angleLabel, nullptr};
    for (int s = 0; s < 6; ++s) boxes[s]->setAccessibleName(labels[s] ? trimmed(labels[s]->caption()) : "");
    nameSpinners(f);
}

void disableComputedDimensionBox(MainWindow& f) {
    if (f.depthOption.value()) f.depthBox.setEnabled(false);
    if (f.widthOption.value()) f.widthBox.setEnabled(false);
    if (f.heightOption.value()) f.heightBox.setEnabled(false);
    f.depthSpinner.setEnabled(!f.depthOption.value());
    f.widthSpinner.setEnabled(!f.widthOption.value());
    f.heightSpinner.setEnabled(!f.heightOption.value());
}

}  // namespace q2k
