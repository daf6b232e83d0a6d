// Box-type selection and set-up: keeps the box type, the number of driver units, the
// driver-count spinner driverCountSpinner, the type and port menus and the two port sets consistent.
//
// Every per-type rule lives in one of the tables below (which types are forced to another for
// a driver count, which items follow the count, the default port sets by driver size); the
// routines only walk them.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "design/calc_types.h"
#include "design/design.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/enums.h"
#include "model/numbers.h"
#include "model/state.h"
#include "model/upcalls.h"
#include "platform/canvas.h"
#include "resources/box_type_pictures.h"
#include "forms/main_window.h"
#include "forms/main_view.h"
#include "forms/redraw_request.h"

namespace q2k {

namespace {

// ---------------------------------------------------------------------------------------
// Per-type rules of the type menu and the driver count.

// What updateBoxTypeUi does with a count that does not fit the type.
enum class CountFit : std::uint8_t {
    Any,           // every count fits
    PairsOrVented, // an odd count turns the box into a vented box
    FoursOrPairs,  // a count that is not a multiple of 4 turns it into a two-chamber isobaric box
};

// When applyDriverCountToTypeMenu enables the type's menu item.
enum class ItemEnabled : std::uint8_t { Untouched, EvenCount, FourCount };

struct TypeRules {
    BoxType type;
    bool markedByCount;  // applyDriverCountToTypeMenu checks its item
    CountFit fit;
    ItemEnabled enabled;
    bool uncheckedOnOddCount;  // applyDriverCountToTypeMenu takes its check mark away for an odd count
};

constexpr std::array<TypeRules, 19> kTypeRules{{
    {BoxType::SmallSealed, false, CountFit::Any, ItemEnabled::Untouched, false},
    {BoxType::Sealed, true, CountFit::Any, ItemEnabled::Untouched, false},
    {BoxType::Vented, true, CountFit::Any, ItemEnabled::Untouched, false},
    {BoxType::TwoChamber, true, CountFit::Any, ItemEnabled::Untouched, false},
    {BoxType::ThreeChamber, true, CountFit::PairsOrVented, ItemEnabled::EvenCount, false},
    {BoxType::TwoChamberIsobaric, true, CountFit::PairsOrVented, ItemEnabled::EvenCount, false},
    {BoxType::ThreeChamberIsobaric, true, CountFit::FoursOrPairs, ItemEnabled::FourCount, false},
    {BoxType::IsobaricVented, true, CountFit::PairsOrVented, ItemEnabled::EvenCount, false},
    {BoxType::FifthOrder, true, CountFit::Any, ItemEnabled::Untouched, false},
    {BoxType::IsobaricSealed, false, CountFit::PairsOrVented, ItemEnabled::EvenCount, false},
    {BoxType::TwoChamberSeriesVented, false, CountFit::Any, ItemEnabled::Untouched, false},
    {BoxType::TwoChamberIsobaricSeriesVented, false, CountFit::PairsOrVented, ItemEnabled::Untouched, false},
    {BoxType::ThreeChamberSeriesVented, false, CountFit::Any, ItemEnabled::Untouched, false},
    {BoxType::ThreeChamberIsobaricSeriesVented, false, CountFit::FoursOrPairs, ItemEnabled::Untouched, false},
    {BoxType::FifthOrderIsobaric, true, CountFit::PairsOrVented, ItemEnabled::EvenCount, false},
    {BoxType::FifthOrderThreeChamberIsobaric, true, CountFit::FoursOrPairs, ItemEnabled::FourCount, true},
    {BoxType::FifthOrderThreeChamber, true, CountFit::PairsOrVented, ItemEnabled::Untouched, false},
    {BoxType::FifthOrderHifi, false, CountFit::Any, ItemEnabled::Untouched, false},
    {BoxType::FifthOrderHifiIsobaric, true, CountFit::PairsOrVented, ItemEnabled::EvenCount, false},
}};

const TypeRules* rulesOf(BoxType type) {
    for (const TypeRules& r : kTypeRules)
        if (r.type == type) return &r;
    return nullptr;
}

int driversPerUnit(BoxType type) {
    const BoxTypeInfo* t = findBoxType(type);
    return t ? t->driversPerUnit : 1;
}

// ---------------------------------------------------------------------------------------
// Default port sets by driver size and type.

// How a default tube count follows the driver units u.
enum class Count : std::uint8_t {
    None,       // the set gets no default (stays empty)
    Units,      // times x u
    HalfUnits,  // h = floor(u / 2 + 0.5)
    Units17,    // floor(1.7 u + 0.5), but 2 for a single unit
};

struct PortDefault {
    Count count = Count::None;
    std::int16_t times = 1;
    std::int16_t diameterMm = 0;
};

struct SizeDefaults {
    PortDefault port1, port2;
};

constexpr PortDefault none{};
constexpr PortDefault units(int times, int diameter) {
    return {Count::Units, static_cast<std::int16_t>(times), static_cast<std::int16_t>(diameter)};
}
constexpr PortDefault half(int diameter) { return {Count::HalfUnits, 1, static_cast<std::int16_t>(diameter)}; }
constexpr PortDefault units17(int diameter) { return {Count::Units17, 1, static_cast<std::int16_t>(diameter)}; }

// Size classes: up to 8 inches, 10, 12, above 14; other sizes get no defaults.
constexpr int kSizeClasses = 4;
int sizeClass(int sizeInch) {
    if (sizeInch <= 8) return 0;
    if (sizeInch == 10) return 1;
    if (sizeInch == 12) return 2;
    if (sizeInch > 14) return 3;
    return -1;
}

struct PortDefaultsRow {
    std::array<BoxType, 2> types;
    std::array<SizeDefaults, kSizeClasses> bySize;
};

// The Hifi boxes are set up as the three-chamber box; the sealed types have no row.
constexpr std::array<PortDefaultsRow, 7> kPortDefaults{{
    {{BoxType::FifthOrderThreeChamberIsobaric, BoxType::FifthOrderThreeChamber},
     {{{none, units(2, 103)}, {none, units(2, 103)}, {none, units(4, 103)}, {none, units(2, 160)}}}},
    {{BoxType::Vented, BoxType::IsobaricVented},
     {{{units(1, 70), none}, {units(1, 70), none}, {units(1, 103), none}, {units(2, 103), none}}}},
    {{BoxType::FifthOrder, BoxType::FifthOrderIsobaric},
     {{{units(1, 70), none}, {units(1, 103), none}, {units17(103), none}, {units(3, 103), none}}}},
    {{BoxType::TwoChamber, BoxType::TwoChamberIsobaric},
     {{{units(2, 70), units(1, 70)},
       {units(2, 70), units(1, 70)},
       {units(2, 103), units(1, 103)},
       {units(3, 103), units(2, 103)}}}},
    {{BoxType::ThreeChamber, BoxType::ThreeChamberIsobaric},
     {{{units(1, 70), units(1, 70)},
       {units(1, 103), units(1, 103)},
       {units(2, 103), units(1, 103)},
       {units(3, 103), units(2, 103)}}}},
    {{BoxType::TwoChamberSeriesVented, BoxType::TwoChamberIsobaricSeriesVented},
     {{{units(1, 103), half(70)}, {units(1, 103), half(70)}, {units(2, 103), half(70)}, {units(3, 103), half(103)}}}},
    {{BoxType::ThreeChamberSeriesVented, BoxType::ThreeChamberIsobaricSeriesVented},
     {{{half(50), units(1, 103)}, {half(50), units(1, 103)}, {half(50), units(2, 103)}, {half(70), units(3, 103)}}}},
}};

// Writes one default port set: the count with numberText's leading blank, the diameter as text.
void applyPortDefault(const PortDefault& d, int u, TextOrNumber& count, TextOrNumber& diameter) {
    if (d.count == Count::None) return;
    const int h = static_cast<int>(std::floor(u / 2.0 + 0.5));
    int n = 0;
    switch (d.count) {
        case Count::None: break;
        case Count::Units: n = d.times * u; break;
        case Count::HalfUnits: n = h; break;
        case Count::Units17: n = u == 1 ? 2 : static_cast<int>(std::floor(1.7 * u + 0.5)); break;
    }
    count = numberText(n);
    diameter = std::to_string(d.diameterMm);
}

// Total cross-section of a port set in cm² (diameter in mm); empty fields give 0.
double portArea(const TextOrNumber& count, const TextOrNumber& diameter) {
    const double r = diameter.value() / 10 / 2;
    return cfinite(count.value() * kPi * r * r);
}

// ---------------------------------------------------------------------------------------
// Controls.

// The spinner's step (both step sizes) and its minimum.
void setCountStepAndMinimum(MainWindow& f, int step, bool minimumToo) {
    f.driverCountSpinner.setSmallChange(step);
    f.driverCountSpinner.setLargeChange(step);
    if (minimumToo) f.driverCountSpinner.setMin(step);
}

// floor(n / u + 0.5): the drivers per unit of the count; fails for u = 0.
int driversPerUnitOfCount(int n, int u) { return toInt32(std::floor(cdiv(n, u) + 0.5)); }

// A count that gives no whole unit (a single driver with a pair or quad type that is not
// forced to another type, or a count below 1 read from a file) counts as one unit: every
// routine that divides by the units may rely on at least 1.
void keepUnitsAboveZero() {
    if (driver().driverUnits < 1) driver().driverUnits = 1;
}

// The tuning of a vented box of the current volume, after a forced type change.
void retuneForcedType() {
    DriverParameters& drv = driver();
    BoxResults& res = results();
    stmt([&] {
        res.baseFb1 = calc::ventedTuning(drv.vas.value(), res.totalVolume, drv.driverUnits, drv.fs.value());
    });
    res.fb1 = res.baseFb1;
}

void chooseBoxTypeFromMenu(BoxType type) {
    box().setType(type);
    updateBoxTypeUi();
    // The sealed types keep the port sets: they have none to set up.
    if (isClosed(type)) {
        markPortMenus();
        recalcBox(Estimate::Fresh);
    } else {
        setupBoxType();
    }
    callUp(upcalls().redrawViews);
}

void driverCountChanged() {
    MainWindow& f = mainWindow();
    if (!f.isVisible()) return;
    DriverParameters& drv = driver();
    stmt([&] { drv.driverCount = toInt16(f.driverCountSpinner.value()); });
    stmt([&] {
        f.driverCountLabel.setCaption(english() ? numberText(drv.driverCount) + " woofers"
                                                   : "Element:" + numberText(drv.driverCount));
    });
    updateBoxTypeUi();
    applyDriverCountToTypeMenu();
    setupBoxType();
    requestRedraw(RedrawRequest::Views);
}

}  // namespace

// ---------------------------------------------------------------------------------------

void updateBoxTypeUi() {
    MainWindow& f = mainWindow();
    DriverParameters& drv = driver();
    BoxDesign& bx = box();
    const int n = drv.driverCount;

    drv.driverUnits = drv.driverCount;
    if (mainView() == MainView::FilterView) {
        keepUnitsAboveZero();
        return;
    }

    // Units of the chosen type; the spinner steps by the drivers per unit.
    if (const int perUnit = driversPerUnit(bx.type()); perUnit > 1)
        stmt([&] { drv.driverUnits = roundHalfEven16(static_cast<double>(n) / perUnit); });
    stmt([&] { setCountStepAndMinimum(f, driversPerUnitOfCount(n, drv.driverUnits), true); });

    // A count that does not fit the type changes the type; the minimum stays as computed.
    if (const TypeRules* r = rulesOf(bx.type()); r && r->fit == CountFit::FoursOrPairs && n % 4 != 0) {
        setCountStepAndMinimum(f, 4, false);
        bx.setType(BoxType::TwoChamberIsobaric);
        stmt([&] { drv.driverUnits = roundHalfEven16(n / 2.0); });
        retuneForcedType();
    }
    if (const TypeRules* r = rulesOf(bx.type()); r && r->fit == CountFit::PairsOrVented && n % 2 != 0) {
        bx.setType(BoxType::Vented);
        setCountStepAndMinimum(f, 2, false);
        drv.driverUnits = drv.driverCount;
        retuneForcedType();
    }

    // Menu marks: the type's item; the port menus the type has.
    for (const BoxTypeInfo& t : kBoxTypes)
        if (ui::MenuItem* item = f.boxTypeItem(t.type)) item->setChecked(false);
    f.port1Menu.setEnabled(true);
    f.port2Menu.setEnabled(true);
    if (ui::MenuItem* item = f.boxTypeItem(bx.type())) {
        item->setChecked(true);
        if (const BoxTypeInfo* t = findBoxType(bx.type())) {
            if (t->portMenus == PortMenus::None || t->portMenus == PortMenus::Port2) f.port1Menu.setEnabled(false);
            if (t->portMenus == PortMenus::None || t->portMenus == PortMenus::Port1) f.port2Menu.setEnabled(false);
        }
    }
    keepUnitsAboveZero();
}

void applyDriverCountToTypeMenu() {
    MainWindow& f = mainWindow();
    DriverParameters& drv = driver();
    const int n = drv.driverCount;
    const bool odd = n % 2 != 0;
    const bool fours = n % 4 == 0;

    // The type items that suit the count.
    for (const TypeRules& r : kTypeRules) {
        ui::MenuItem* item = f.boxTypeItem(r.type);
        if (!item) continue;
        if (r.enabled == ItemEnabled::EvenCount) item->setEnabled(!odd);
        if (r.enabled == ItemEnabled::FourCount) item->setEnabled(fours);
        if (r.uncheckedOnOddCount && odd) item->setChecked(false);
    }

    // The units of the current type (a count without a whole unit counts as one).
    const int perUnit = driversPerUnit(box().type());
    std::int16_t u = drv.driverCount;
    if (perUnit > 1 && !stmt([&] { u = roundHalfEven16(static_cast<double>(n) / perUnit); })) return;
    drv.driverUnits = u;
    keepUnitsAboveZero();

    if (const TypeRules* r = rulesOf(box().type()); r && r->markedByCount)
        if (ui::MenuItem* item = f.boxTypeItem(box().type())) item->setChecked(true);

    // The spinner steps by the drivers per unit; a count without a whole unit leaves it.
    stmt([&] { setCountStepAndMinimum(f, driversPerUnitOfCount(n, u), true); });
}

void setupBoxType() {
    DriverParameters& drv = driver();
    BoxDesign& bx = box();
    BoxResults& res = results();

    bx.port1Count = "";
    bx.port1Diameter = "";
    bx.port2Count = "";
    bx.port2Diameter = "";

    // The Hifi boxes take the ports of the three-chamber box.
    bx.savedBoxType = kNoSavedBoxType;
    if (isHifi(bx.type())) {
        bx.savedBoxType = bx.boxType;
        bx.setType(BoxType::ThreeChamber);
    }

    const bool completed = stmt([&] {
        const int u = drv.driverUnits;
        const int size = sizeClass(drv.driverSizeInch);
        if (size >= 0)
            for (const PortDefaultsRow& row : kPortDefaults)
                for (const BoxType type : row.types)
                    if (type == bx.type()) {
                        const SizeDefaults& d = row.bySize[static_cast<std::size_t>(size)];
                        applyPortDefault(d.port1, u, bx.port1Count, bx.port1Diameter);
                        applyPortDefault(d.port2, u, bx.port2Count, bx.port2Diameter);
                    }
        res.port1RecommendedArea = portArea(bx.port1Count, bx.port1Diameter);
        res.port2RecommendedArea = portArea(bx.port2Count, bx.port2Diameter);
    });

    if (bx.savedBoxType != kNoSavedBoxType) bx.boxType = bx.savedBoxType;
    if (!completed) return;
    markPortMenus();
    recalcBox(Estimate::Fresh);
}

void markPortMenus() {
    MainWindow& f = mainWindow();
    BoxDesign& bx = box();
    const bool completed = stmt([&] {
        for (int set = 1; set <= 2; ++set)
            for (int p = 0; p < static_cast<int>(kPortPresets.size()); ++p)
                if (ui::MenuItem* item = f.portItem(set, p)) item->setChecked(false);
        for (int set = 1; set <= 2; ++set) {
            const double count = (set == 1 ? bx.port1Count : bx.port2Count).value();
            const double diameter = (set == 1 ? bx.port1Diameter : bx.port2Diameter).value();
            for (int p = 0; p < static_cast<int>(kPortPresets.size()); ++p) {
                const PortPresetInfo& preset = kPortPresets[static_cast<std::size_t>(p)];
                if (preset.preset == PortPreset::CustomCount) continue;  // "Ange antal" is never marked
                if (preset.count == count && preset.diameterMm == diameter)
                    if (ui::MenuItem* item = f.portItem(set, p)) item->setChecked(true);
            }
        }
    });
    if (completed) updateSuitabilityRating();
}

void markBaffleMenu() {
    MainWindow& f = mainWindow();
    const BoxDesign& bx = box();
    f.baffleType1Item.setChecked(false);
    f.baffleType2Item.setChecked(false);
    f.baffleType3Item.setChecked(false);
    if (bx.baffleType1 == -1) f.baffleType1Item.setChecked(true);
    if (bx.baffleType2 == -1) f.baffleType2Item.setChecked(true);
    if (bx.baffleType3 == -1) f.baffleType3Item.setChecked(true);
}

void bindBoxTypeHandlers() {
    MainWindow& f = mainWindow();

    for (const BoxTypeInfo& t : kBoxTypes)
        if (ui::MenuItem* item = f.boxTypeItem(t.type)) {
            const BoxType type = t.type;
            item->onClick = [type] { chooseBoxTypeFromMenu(type); };
        }

    f.driverCountSpinner.onChange = [] { driverCountChanged(); };

    // The rating panel: our sketch of each row's type in its icon, and the clicks.
    for (auto& icon : f.ratingTypeIcons) {
        const int index = icon->index();
        const int w = icon->pixelWidth(), h = icon->pixelHeight();
        if (w > 0 && h > 0)
            icon->setPicture(ui::Picture::fromSvg(boxTypeSketchSvg(typeOfRatingIcon(index), w, h), w, h));
        icon->onClick = [index] { clickTypeIcon(index); };
    }
    for (auto& bar : f.ratingBars) bar->onClick = [k = bar->index()] { clickRatingBar(k); };
}

}  // namespace q2k
