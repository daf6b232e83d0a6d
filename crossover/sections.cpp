// The section options of the filter view: the order buttons of every section, the L-pad box
// and its attenuation, the conjugate link with the driver sizes, and the impedance of every
// driver (its "Impedans" button, or a double-click on its schematic).
#include <string>

#include "crossover/crossover.h"
#include "crossover/filter_view.h"
#include "drawing/drawing.h"
#include "model/checked.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/controls.h"
#include "platform/host.h"
#include "forms/main_window.h"

namespace q2k {

namespace {

constexpr const char* kLPadCaption = "Lpad -dB:";
constexpr const char* kSwedishImpedancePrompt = "Ange elementets impedans i Ohm";
constexpr const char* kEnglishImpedancePrompt = "input this speakers impedance in Ohms";

// The section (1..6) and the order (1..3) of the order button orderButtons(i): the first row
// numbers its buttons upwards with the order, the others downwards.
struct OrderButton {
    int section;
    int order;
};

OrderButton orderButton(int i) {
    const int row = i / 3;
    const int place = i % 3;
    return {row + 1, row == 0 ? place + 1 : 3 - place};
}

void orderChosen(int i) {
    const OrderButton b = orderButton(i);
    filter().sectionOrder[static_cast<std::size_t>(b.section)] = static_cast<float>(b.order);
    selectSchematics();
    redrawViews();
}

void showAttenuationCaption() {
    MainWindow& f = mainWindow();
    f.lpadCheck.setCaption(std::string(kLPadCaption) + std::to_string(f.lpadScroll.value()));
}

// Ticking and unticking alike: the attenuation goes to 3 dB (its own handler runs when that
// changes it), then the caption, the pictures and the values.
void lPadClicked() {
    MainWindow& f = mainWindow();
    f.lpadScroll.setValue(3);
    showAttenuationCaption();
    selectSchematics();
    showCrossoverValues();
}

void attenuationChanged() {
    showAttenuationCaption();
    showCrossoverValues();
}

void conjugateLinkClicked() {
    showCrossoverValues();
    selectSchematics();
}

// The impedance of slot k's driver asked for; an empty answer (or Cancel) changes nothing.
void askImpedance(int k, const char* prompt) {
    float& z = filter().driverImpedance[static_cast<std::size_t>(k + 1)];
    std::string answer = ui::host().inputBox(prompt, "", plainNumberText(z));
    for (char& c : answer)
        if (c == ',') c = '.';
    if (answer.empty()) return;
    // A number too large for the field keeps the old value.
    if (!stmt([&] { z = toSingle(leadingNumber(answer)); })) return;
    showCrossoverValues();
}

}  // namespace

int orderButtonSection(int i) { return orderButton(i).section; }
int orderButtonOrder(int i) { return orderButton(i).order; }

void bindSectionHandlers() {
    MainWindow& f = mainWindow();
    for (int i = 0; i < 18; ++i) f.orderButtons[i].onClick = [i] { orderChosen(i); };
    f.lpadCheck.onClick = [] { lPadClicked(); };
    f.lpadScroll.onChange = [] { attenuationChanged(); };
    f.conjugateCheck.onClick = [] { conjugateLinkClicked(); };
    for (int size : {5, 6, 8, 10, 12, 15}) f.filterDriverSizeOptions[size].onClick = [] { showCrossoverValues(); };
    for (int k = 0; k < 4; ++k) {
        f.impedanceButtons[k].onClick = [k] {
            askImpedance(k, english() ? kEnglishImpedancePrompt : kSwedishImpedancePrompt);
        };
        f.schematicSlots[k].onDblClick = [k] { askImpedance(k, kSwedishImpedancePrompt); };
    }
}

}  // namespace q2k
