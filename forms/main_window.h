// The main window: every control and menu item under its own name, with the Swedish texts the
// window is designed with. The load routine (loadMainWindow, shell/shell.h) brings it to life.
//
// Control arrays keep their own indices: ratingBars[1..52], ratingTypeIcons[0..8, 13, 14, 15, 100],
// filterTypeButtons[0..5], schematicPictures[0..17, 20..22], schematicSlots[0..3], valuePanels[0..3],
// impedanceButtons[0..3] (each inside its valuePanels of the same index), orderButtons[0..17] (three in each
// order row orderRow1, orderRow2..orderRow6), filterDriverSizeOptions[5, 6, 8, 10, 12, 15].
#pragma once

#include <array>

#include "model/box_type.h"
#include "model/enums.h"
#include "platform/controls.h"

namespace q2k {

class MainWindow : public ui::Form {
public:
    MainWindow();

    // ---- Menu bar (menus and their items, in menu order)
    ui::MenuItem fileMenu{this, "ark", "Arkiv"};
    ui::MenuItem openBoxItem{&fileMenu, "OPENBOX", "Hämta låda"};
    ui::MenuItem saveBoxItem{&fileMenu, "sparabox", "Spara låda"};
    ui::MenuItem fileSeparator1{&fileMenu, "arkSep1", "-"};
    ui::MenuItem getParametersItem{&fileMenu, "getpar", "Hämta parametrar"};
    ui::MenuItem editParametersItem{&fileMenu, "newpar", "Ändra/spara param."};
    ui::MenuItem newBrandItem{&fileMenu, "nylev", "Nytt märke"};
    ui::MenuItem subMeasuresItem{&fileMenu, "subbm", "Ange subbmått"};
    ui::MenuItem ownerDetailsItem{&fileMenu, "ägaruppg", "Ägaruppgifter..."};  // the owner details of the printouts
    ui::MenuItem fileSeparator2{&fileMenu, "arkSep2", "-"};
    ui::MenuItem printerSetupItem{&fileMenu, "skrivinst", "Skrivarinställning..."};
    ui::MenuItem printDialogItem{&fileMenu, "skriv2", "Skriv ut..."};
    ui::MenuItem exportDxfItem{&fileMenu, "expdxf", "Exportera DXF-fil"};
    ui::MenuItem fileSeparator3{&fileMenu, "arkSep3", "-"};
    ui::MenuItem showTipsItem{&fileMenu, "tippsa", "Visa tips"};
    ui::MenuItem fileSeparator4{&fileMenu, "arkSep4", "-"};
    ui::MenuItem exitItem{&fileMenu, "sluta", "Avsluta"};

    // Box types (captions from the box-type table).
    ui::MenuItem boxTypeMenu{this, "typ", "Lådtyp"};
    ui::MenuItem smallSealedItem{&boxTypeMenu, "litslut"};
    ui::MenuItem sealedItem{&boxTypeMenu, "slut"};
    ui::MenuItem isobaricSealedItem{&boxTypeMenu, "slutiso"};
    ui::MenuItem boxTypeSeparator1{&boxTypeMenu, "typSep1", "-"};
    ui::MenuItem ventedItem{&boxTypeMenu, "reflex"};
    ui::MenuItem isobaricVentedItem{&boxTypeMenu, "isorflex"};
    ui::MenuItem boxTypeSeparator2{&boxTypeMenu, "typSep2", "-"};
    ui::MenuItem twoChamberItem{&boxTypeMenu, "tvåkammare"};
    ui::MenuItem twoChamberIsobaricItem{&boxTypeMenu, "tvåkammarsiso"};
    ui::MenuItem threeChamberItem{&boxTypeMenu, "trekam"};
    ui::MenuItem threeChamberIsobaricItem{&boxTypeMenu, "trekammarsiso"};
    ui::MenuItem boxTypeSeparator3{&boxTypeMenu, "typSep3", "-"};
    ui::MenuItem fifthOrderItem{&boxTypeMenu, "ord5"};
    ui::MenuItem fifthOrderIsobaricItem{&boxTypeMenu, "ord5iso"};
    ui::MenuItem fifthOrderThreeChamberItem{&boxTypeMenu, "ord5trekam"};
    ui::MenuItem fifthOrderThreeChamberIsobaricItem{&boxTypeMenu, "ordtrekamiso"};
    ui::MenuItem fifthOrderHifiItem{&boxTypeMenu, "hifi"};
    ui::MenuItem fifthOrderHifiIsobaricItem{&boxTypeMenu, "isohifi"};

    // Music character.
    ui::MenuItem musicMenu{this, "kara", "Karaktär"};
    ui::MenuItem hardRockItem{&musicMenu, "hård"};
    ui::MenuItem discoItem{&musicMenu, "disc"};
    ui::MenuItem allRoundItem{&musicMenu, "all"};
    ui::MenuItem deepBassItem{&musicMenu, "djup1"};

    // Listening space and the two design targets.
    ui::MenuItem listeningSpaceMenu{this, "f3", "Biltyp"};
    ui::MenuItem smallCarItem{&listeningSpaceMenu, "hög"};
    ui::MenuItem sedanCarItem{&listeningSpaceMenu, "stand"};
    ui::MenuItem combiCoupeItem{&listeningSpaceMenu, "halvbil"};
    ui::MenuItem stationWagonItem{&listeningSpaceMenu, "låg"};
    ui::MenuItem vanItem{&listeningSpaceMenu, "storvan"};
    ui::MenuItem listeningSpaceSeparator1{&listeningSpaceMenu, "f3Sep1", "-"};
    ui::MenuItem smallRoomItem{&listeningSpaceMenu, "litetrum"};
    ui::MenuItem largeRoomItem{&listeningSpaceMenu, "stortrum"};
    ui::MenuItem listeningSpaceSeparator2{&listeningSpaceMenu, "f3Sep2", "-"};
    ui::MenuItem lockedVolumeItem{&listeningSpaceMenu, "literlås"};
    ui::MenuItem givenF3dBItem{&listeningSpaceMenu, "ange"};

    // Baffle placement.
    ui::MenuItem baffleMenu{this, "baff", "Baffel"};
    ui::MenuItem baffleType1Item{&baffleMenu, "typ1"};
    ui::MenuItem baffleType2Item{&baffleMenu, "typ2"};
    ui::MenuItem baffleType3Item{&baffleMenu, "typ3"};

    // Port set 1.
    ui::MenuItem port1Menu{this, "rör1", "Rör 1"};
    ui::MenuItem port1OneTube7cmItem{&port1Menu, "e1x7"};
    ui::MenuItem port1OneTube10cmItem{&port1Menu, "e1x10"};
    ui::MenuItem port1TwoTubes7cmItem{&port1Menu, "e2x7"};
    ui::MenuItem port1TwoTubes10cmItem{&port1Menu, "e2x10"};
    ui::MenuItem port1ThreeTubes7cmItem{&port1Menu, "e3x7"};
    ui::MenuItem port1ThreeTubes10cmItem{&port1Menu, "e3x10"};
    ui::MenuItem port1FourTubes7cmItem{&port1Menu, "e4x7"};
    ui::MenuItem port1OneTube16cmItem{&port1Menu, "e1x16"};
    ui::MenuItem port1TwoTubes16cmItem{&port1Menu, "e2x16"};
    ui::MenuItem port1OneTube20cmItem{&port1Menu, "e1x20"};
    ui::MenuItem port1Separator{&port1Menu, "rör1Sep", "-"};
    ui::MenuItem port1CustomCountItem{&port1Menu, "ant1"};

    // Port set 2.
    ui::MenuItem port2Menu{this, "rör2", "Rör 2"};
    ui::MenuItem port2OneTube7cmItem{&port2Menu, "r1x7"};
    ui::MenuItem port2OneTube10cmItem{&port2Menu, "r1x10"};
    ui::MenuItem port2TwoTubes7cmItem{&port2Menu, "r2x7"};
    ui::MenuItem port2TwoTubes10cmItem{&port2Menu, "r2x10"};
    ui::MenuItem port2ThreeTubes7cmItem{&port2Menu, "r3x7"};
    ui::MenuItem port2ThreeTubes10cmItem{&port2Menu, "r3x10"};
    ui::MenuItem port2FourTubes7cmItem{&port2Menu, "r4x7"};
    ui::MenuItem port2OneTube16cmItem{&port2Menu, "r1x16"};
    ui::MenuItem port2TwoTubes16cmItem{&port2Menu, "r2x16"};
    ui::MenuItem port2OneTube20cmItem{&port2Menu, "r1x20"};
    ui::MenuItem port2Separator{&port2Menu, "rör2Sep", "-"};
    ui::MenuItem port2CustomCountItem{&port2Menu, "ant2"};

    // Length unit.
    ui::MenuItem optionsMenu{this, "egen", "Egenskaper"};
    ui::MenuItem millimetreItem{&optionsMenu, "milimeter", "Mm"};
    ui::MenuItem inchItem{&optionsMenu, "tummeny", "Tum"};

    // About (a menu-bar entry of its own, clicked directly).
    ui::MenuItem aboutItem{this, "omprog", "om"};

    // ---- Toolbar (visible buttons, left to right)
    ui::ImageBox galleryButton{this, "Image15"};          // box-type gallery
    ui::ImageBox getParametersButton{this, "Image1"};     // get parameters
    ui::ImageBox openBoxButton{this, "Image16"};          // open box
    ui::ImageBox saveBoxButton{this, "Image17"};          // save box
    ui::ImageBox parameterDialogButton{this, "Image19"};  // parameter dialog
    ui::ImageBox drawingPreviewButton{this, "Image20"};   // drawing preview
    ui::ImageBox printButton{this, "Image21"};            // print
    ui::ImageBox filterViewButton{this, "Image25"};       // filter view
    // Hidden picture holders: normal looks, hover looks, filter-view switch looks.
    ui::ImageBox openBoxNormalLook{this, "Image2"};
    ui::ImageBox saveBoxNormalLook{this, "Image3"};
    ui::ImageBox parameterDialogNormalLook{this, "Image4"};
    ui::ImageBox drawingPreviewNormalLook{this, "Image5"};
    ui::ImageBox printNormalLook{this, "Image6"};
    ui::ImageBox galleryNormalLook{this, "Image7"};
    ui::ImageBox openBoxHoverLook{this, "Image8"};
    ui::ImageBox saveBoxHoverLook{this, "Image9"};
    ui::ImageBox parameterDialogHoverLook{this, "Image10"};
    ui::ImageBox getParametersHoverLook{this, "Image11"};
    ui::ImageBox drawingPreviewHoverLook{this, "Image12"};
    ui::ImageBox printHoverLook{this, "Image13"};
    ui::ImageBox galleryHoverLook{this, "Image14"};
    ui::ImageBox getParametersNormalLook{this, "Image18"};
    ui::ImageBox filterViewOnLook{this, "Image23"};   // filter-view switch, on
    ui::ImageBox filterViewOffLook{this, "Image24"};  // filter-view switch, off
    ui::ImageBox blankSchematic{this, "Image28"};     // empty picture that blanks a schematic slot
    ui::ControlArray<ui::ImageBox> schematicPictures;  // schematic pictures 0..17, 20..22 (hidden)

    // Volume text right of the toolbar, and the rating box with its percentage.
    ui::Label totalVolumeLabel{this, "Label13", " Vbtot:"};
    ui::PictureBox ratingBox{this, "Picture5"};
    ui::Label ratingPercentLabel{&ratingBox, "Label5", "%"};

    // ---- Left column: dimensions, computed dimension, driver count, board thickness
    ui::OptionButton depthOption{this, "Option1", "Djup"};
    ui::Label depthLabel{this, "Label27", " Djup"};
    ui::TextBox depthBox{this, "Text3"};
    ui::Spinner depthSpinner{this, "VScroll4", ui::Spinner::Orientation::Vertical};
    ui::OptionButton widthOption{this, "Option3", "Bredd"};
    ui::Label widthLabel{this, "Label26", " Bredd"};
    ui::TextBox widthBox{this, "Text2"};
    ui::Spinner widthSpinner{this, "vscroll3", ui::Spinner::Orientation::Vertical};
    ui::OptionButton heightOption{this, "Option4", "Höjd"};
    ui::Label heightLabel{this, "Label16", " Höjd"};
    ui::TextBox heightBox{this, "Text1"};
    ui::Spinner heightSpinner{this, "vscroll2", ui::Spinner::Orientation::Vertical};
    ui::Label extraLengthLabel{this, "Label6", "Extra i mm"};
    ui::TextBox extraLengthBox{this, "Text4"};
    ui::Spinner extraLengthSpinner{this, "vscroll1", ui::Spinner::Orientation::Vertical};
    ui::Label angleLabel{this, "Label1", "Extra i °"};
    ui::TextBox angleBox{this, "Text5"};
    ui::Spinner angleSpinner{this, "vscroll5", ui::Spinner::Orientation::Vertical};
    ui::CheckBox gainCheck{this, "Check3d1"};  // cabin or room gain in the graph
    ui::Label curveAdjustLabel{this, "Label28", "Kurvjust"};
    ui::TextBox sixthSectionBox{this, "Text6"};  // section 6 of the filter view only
    ui::Spinner sixthSectionSpinner{this, "vscroll6", ui::Spinner::Orientation::Vertical};
    ui::Label driverCountLabel{this, "Label2", "Element:"};
    ui::Spinner driverCountSpinner{this, "HScroll1", ui::Spinner::Orientation::Horizontal};  // driver count
    ui::Label boardThicknessLabel{this, "Label30", "Material:"};
    ui::Spinner boardThicknessSpinner{this, "hscroll2", ui::Spinner::Orientation::Horizontal};  // board thickness
    // Order rows of the filter view (three option buttons "6", "12", "18" each), over the left column.
    ui::PictureBox orderRow1{this, "Picture7"};
    ui::PictureBox orderRow2{this, "Picture9"};
    ui::PictureBox orderRow3{this, "Picture10"};
    ui::PictureBox orderRow4{this, "Picture11"};
    ui::PictureBox orderRow5{this, "Picture12"};
    ui::PictureBox orderRow6{this, "Picture13"};
    ui::ControlArray<ui::OptionButton> orderButtons;
    ui::ControlArray<ui::Label> orderCaption;  // the "6", "12", "18" beside each orderButtons, same index
    ui::CheckBox filterViewCheck{this, "Check1"};        // hidden: ticked while the filter view is on

    // ---- Work area
    ui::PictureBox workArea{this, "Picture4"};
    ui::PictureBox frontView{&workArea, "Picture1"};      // front view
    ui::PictureBox sideView{&workArea, "Picture2"};       // side view
    ui::PictureBox responseGraph{&workArea, "Picture3"};  // response graph / crossover graph
    ui::Label f3dBLabel{&responseGraph, "Label14", "F-3dB"};
    ui::Label f3dBUnitLabel{&responseGraph, "Label19", "Hz"};
    ui::Label lowFrequencyLabel{&responseGraph, "Label22", "20Hz"};
    ui::Label highFrequencyLabel{&responseGraph, "Label23", "120Hz"};
    ui::Label zeroDbLabel{&responseGraph, "Label24", "0"};
    ui::Label minus15DbLabel{&responseGraph, "Label7", "-15"};
    ui::Label plus15DbLabel{&responseGraph, "Label9", "15"};
    ui::Label dbUnitLabel{&responseGraph, "Label11", "dB"};
    ui::ControlArray<ui::ImageBox> schematicSlots;  // schematic slots 0..3
    ui::ControlArray<ui::PictureBox> valuePanels;   // value panels 0..3
    ui::ControlArray<ui::CommandButton> impedanceButtons;  // "Impedans", inside valuePanels of the same index

    // ---- Right column: rating panel (box view) and crossover palette (filter view)
    ui::Frame ratingPanel{this, "Frame1"};
    ui::ControlArray<ui::PictureBox> ratingTypeIcons;    // row icons, index = box-type code (100 = -1)
    ui::ControlArray<ui::ProgressBar> ratingBars;  // 1..52, four per row
    ui::Frame crossoverPalette{this, "Frame2"};
    ui::ControlArray<ui::ImageBox> filterTypeButtons;       // filter-type buttons 0..5
    ui::CheckBox lpadCheck{&crossoverPalette, "Check2", "Lpad -dB:"};
    ui::ScrollBar lpadScroll{&crossoverPalette, "HScroll3"};  // L-pad attenuation
    ui::CheckBox conjugateCheck{&crossoverPalette, "Check3", "Konjugatlänk"};
    ui::ControlArray<ui::OptionButton> filterDriverSizeOptions;   // filter driver sizes 5, 6, 8, 10, 12, 15

    // ---- Status bar and the redraw timer
    ui::StatusBar statusBar{this, "panel3d2"};
    ui::Timer redrawTimer{this, "Timer3", 50};

    // ---- What the handlers keep between calls
    // True while the unit switch ("Tum", "Mm") rewrites the dimension boxes: their handlers and
    // the spinners' arrows do nothing meanwhile.
    bool unitSwitchRunning = false;
    // True once code has written the angle box (angleBox): its handler acts only then. False at
    // start and while the extra-length handler, the solver or the load writes the angle.
    bool angleHandlerLive = false;
    // What the mouse drags on responseGraph; a crossover marker's section number with it.
    ResponseGraphDrag graphDrag;
    // True while the graph is enlarged (forms/main_view.h reads and switches it).
    bool enlargedGraph = false;
    // True while code rewrites the section boxes of the filter view: the crossover graph and the
    // filter sheet draw nothing meanwhile.
    bool sectionBoxesBusy = false;

    // Texts of the other language and unit.
    void applyEnglishCaptions();
    // Inch captions of the dimension labels (current language) and of the port preset items.
    void applyInchCaptions();

    // The box-type item of a code (nullptr for codes without an item) and the port preset items.
    ui::MenuItem* boxTypeItem(BoxType type);
    ui::MenuItem* portItem(int portSet, int preset);  // portSet 1 or 2, preset 0..9
};

// The one main window (made on first use; headless until shown). On first use it runs the hook
// that binds every subsystem's handlers (Upcalls::bindMainWindowHandlers, model/upcalls.h).
MainWindow& mainWindow();

// The box and the spinner of the computed dimension (depthOption depth, widthOption width, heightOption
// height) are disabled: the solver writes that box.
void disableComputedDimensionBox(MainWindow& f);

// The index of a box type's icon in ratingTypeIcons: the type's code, 100 for the small sealed box
// (a control index is never negative); and the type of an icon index.
inline constexpr int kSmallSealedIconIndex = 100;
constexpr int ratingIconIndex(BoxType type) {
    return type == BoxType::SmallSealed ? kSmallSealedIconIndex : static_cast<int>(type);
}
constexpr BoxType typeOfRatingIcon(int index) {
    return index == kSmallSealedIconIndex ? BoxType::SmallSealed : boxTypeOf(index);
}

// The box types of the rating panel's rows, top to bottom: row r holds the type's icon and the
// bars 4r + 1 to 4r + 4.
inline constexpr std::array<BoxType, 13> kRatingPanelTypes{
    BoxType::SmallSealed,        BoxType::Sealed,           BoxType::Vented,
    BoxType::IsobaricSealed,     BoxType::IsobaricVented,   BoxType::TwoChamber,
    BoxType::TwoChamberIsobaric, BoxType::ThreeChamber,     BoxType::ThreeChamberIsobaric,
    BoxType::FifthOrder,         BoxType::FifthOrderThreeChamber, BoxType::FifthOrderIsobaric,
    BoxType::FifthOrderThreeChamberIsobaric};

// Names the six dimension boxes for a screen reader after what they hold in the current view and
// language: the box view's dimensions, or the filter view's section frequencies.
void nameDimensionBoxes(MainWindow& f);
}  // namespace q2k
