// The design commands of the main window's menus: the tube sets of the two ports (presets and
// "Ange antal"), the music character, the listening space and the two design targets (a typed
// F-3dB point, a locked box volume), and the baffle placement. Each command changes the design
// state or the check marks of its menu, then asks for the recalculation and the redraw.
//
// A menu click never moves a check mark by itself: the handlers below set the marks.
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "design/design.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/enums.h"
#include "model/numbers.h"
#include "model/state.h"
#include "model/upcalls.h"
#include "platform/host.h"
#include "forms/main_window.h"

namespace q2k {

namespace {

// The number typed into an input box; an empty answer, Cancel, a text without a number or
// one too large to read give 0.
double answerNumber(const std::string& answer) {
    double v = 0;
    if (!stmt([&] { v = cfinite(leadingNumber(answer)); })) v = 0;
    return v;
}

// ---------------------------------------------------------------------------------------
// Port sets.

struct PortSet {
    int number;  // 1 or 2
    TextOrNumber& count;
    TextOrNumber& diameter;
};

PortSet portSet(int number) {
    BoxDesign& b = box();
    return number == 1 ? PortSet{1, b.port1Count, b.port1Diameter} : PortSet{2, b.port2Count, b.port2Diameter};
}

// A preset item: the item's count and diameter texts go into its port set; the F-3dB point
// and the tunings are kept.
void choosePortPreset(int set, const PortPresetInfo& preset) {
    PortSet p = portSet(set);
    p.count = std::to_string(preset.count);         // "1", "2", ...
    p.diameter = std::to_string(preset.diameterMm);  // "70", "103", ...
    markPortMenus();
    recalcBox(Estimate::Keep);
    callUp(upcalls().redrawViews);
}

std::string diameterPrompt(int set, bool inch) {
    if (english()) return inch ? "Input portdimension in \"" : "Input portdimension in mm";
    if (set == 1) return inch ? "Ange rördimensionen i tum" : "Ange rördimensionen i mm";
    return inch ? "Ange rördimmensionen i tum" : "Ange rördimmensionen i mm";
}

// "Ange antal": the count and the diameter of the item's own port set are typed. A count
// below 1 or a diameter that is not above 0 would leave the port formulas without a tube, so
// each is stored as "1", as a typed 0 is.
void typePortSet(int set) {
    MainWindow& f = mainWindow();
    PortSet p = portSet(set);
    const bool inch = f.inchItem.checked();

    // The count.
    const double count = answerNumber(ui::host().inputBox(english() ? "Input number of ports" : "Ange antal rör",
                                                          english() ? "Give number" : "Ange antal", p.count.text()));
    if (count >= 1)
        p.count = numberText(count);
    else
        p.count = "1";

    // The diameter, in millimetres or in whole inches.
    const std::string title = english() ? "Give port dimension" : "Ange rördim";
    if (!inch) {
        const double mm = answerNumber(ui::host().inputBox(diameterPrompt(set, false), title, p.diameter.text()));
        if (mm > 0)
            p.diameter = numberText(mm);
        else
            p.diameter = "1";
    } else {
        std::string offered;
        if (!stmt([&] { offered = shownNumberText(std::floor(cfinite(p.diameter.value() / kMmPerInch + 0.5))); }))
            offered = p.diameter.text();
        const double inches = answerNumber(ui::host().inputBox(diameterPrompt(set, true), title, offered));
        double mm = 0;
        if (inches > 0) stmt([&] { mm = std::floor(cfinite(kMmPerInch * inches + 0.5)); });
        if (mm > 0)
            p.diameter = numberText(mm);
        else
            p.diameter = "1";
    }

    // The menus show the new set, then the box and the views follow it.
    markPortMenus();
    recalcBox(Estimate::Fresh);
    callUp(upcalls().redrawViews);
}

// ---------------------------------------------------------------------------------------
// Music character and listening space.

std::array<ui::MenuItem*, 4> musicItems(MainWindow& f) {
    return {&f.hardRockItem, &f.discoItem, &f.allRoundItem, &f.deepBassItem};
}

// The nine items of the listening-space menu (the seven spaces and the two design targets).
std::array<ui::MenuItem*, 9> spaceItems(MainWindow& f) {
    return {&f.smallCarItem,  &f.sedanCarItem,  &f.combiCoupeItem,   &f.stationWagonItem, &f.vanItem,
            &f.smallRoomItem, &f.largeRoomItem, &f.lockedVolumeItem, &f.givenF3dBItem};
}

template <std::size_t N>
void checkOnly(const std::array<ui::MenuItem*, N>& items, ui::MenuItem& chosen) {
    for (ui::MenuItem* item : items) item->setChecked(item == &chosen);
}

void chooseMusic(ui::MenuItem& item) {
    checkOnly(musicItems(mainWindow()), item);
    markRatingBarStops();
    recalcBox(Estimate::Fresh);
    callUp(upcalls().redrawViews);
}

void chooseSpace(ui::MenuItem& item) {
    checkOnly(spaceItems(mainWindow()), item);
    recalcBox(Estimate::Fresh);
    callUp(upcalls().redrawViews);
}

// "Ange F-3dB-punkt": the menu is switched before the question, so also after Cancel.
void typeF3dB() {
    MainWindow& f = mainWindow();
    BoxDesign& b = box();
    checkOnly(spaceItems(f), f.givenF3dBItem);
    double v = answerNumber(ui::host().inputBox(english() ? "Input F-3dB frequency in Hz" : "Mata in ny F-3dB frekvens i Hz",
                                                "F-3dB", b.f3dB.text()));
    if (v == 0) stmt([&] { v = cfinite(b.f3dB.value()); });
    if (v < 15) v = 15;
    if (v > 150) v = 150;
    b.f3dB = numberText(v);
    recalcBox(Estimate::Fresh);
    updateSuitabilityRating();
    callUp(upcalls().redrawViews);
}

// "Lås liter": Cancel or 0 changes nothing.
void lockLitres() {
    MainWindow& f = mainWindow();
    BoxDesign& b = box();
    double v = answerNumber(ui::host().inputBox(english() ? "Input required volume in liters"
                                                          : "Mata in önskad totalvolym i liter",
                                                english() ? "Input volume(F-3dB)" : "Ange liter (F-3dB)",
                                                numberText(b.lockedLitres)));
    if (v == 0) return;
    checkOnly(spaceItems(f), f.lockedVolumeItem);
    if (v < 1) v = 1;
    if (v > 10000) v = 10000;
    b.lockedLitres = roundHalfEven16(v);
    recalcBox(Estimate::Fresh);
    updateSuitabilityRating();
    callUp(upcalls().redrawViews);
}

// ---------------------------------------------------------------------------------------
// Baffle placement: the views are redrawn at once; the volumes keep the last calculation.

void chooseBaffle(BafflePlacement placement) {
    box().setPlacement(placement);
    markBaffleMenu();
    callUp(upcalls().redrawViews);
}

}  // namespace

void bindDesignCommandHandlers() {
    MainWindow& f = mainWindow();

    for (std::size_t i = 0; i < kPortPresets.size(); ++i) {
        const PortPresetInfo& preset = kPortPresets[i];
        if (preset.preset == PortPreset::CustomCount) continue;
        for (int set : {1, 2})
            if (ui::MenuItem* item = f.portItem(set, static_cast<int>(i)))
                item->onClick = [set, &preset] { choosePortPreset(set, preset); };
    }
    f.port1CustomCountItem.onClick = [] { typePortSet(1); };
    f.port2CustomCountItem.onClick = [] { typePortSet(2); };

    for (ui::MenuItem* item : {&f.hardRockItem, &f.discoItem, &f.allRoundItem, &f.deepBassItem})
        item->onClick = [item] { chooseMusic(*item); };
    for (ui::MenuItem* item : {&f.smallCarItem, &f.sedanCarItem, &f.combiCoupeItem, &f.stationWagonItem,
                               &f.vanItem, &f.smallRoomItem, &f.largeRoomItem})
        item->onClick = [item] { chooseSpace(*item); };
    f.givenF3dBItem.onClick = [] { typeF3dB(); };
    f.lockedVolumeItem.onClick = [] { lockLitres(); };

    f.baffleType1Item.onClick = [] { chooseBaffle(BafflePlacement::Type1); };
    f.baffleType2Item.onClick = [] { chooseBaffle(BafflePlacement::Type2); };
    f.baffleType3Item.onClick = [] { chooseBaffle(BafflePlacement::Type3); };
}

}  // namespace q2k
