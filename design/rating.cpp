// The suitability rating: how well the chosen box type suits the driver and the music, as a
// percentage in ratingPercentLabel over a coloured bar in ratingBox, and the rating panel ratingPanel of 52 bars
// (one row per box type, one bar per music character). A click on a bar chooses that type and
// character, a click on a row's icon the type.
#include <array>
#include <cstdint>
#include <string>

#include "design/calc_types.h"
#include "design/design.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/enums.h"
#include "model/numbers.h"
#include "model/state.h"
#include "model/upcalls.h"
#include "forms/main_window.h"

namespace q2k {

namespace {

// The base a type's rating starts from: S favours the vented types (high Fs/Qts), D the closed.
enum class Base : std::uint8_t { Vented, Closed };

// Offsets per music character, in the order of the menu `kara`: Hårdrock, Disco, Allt, Djupbas.
using Offsets = std::array<std::int8_t, 4>;

struct RatingRow {
    BoxType type;
    Base base;
    Offsets offsets;
};

// The bars of the rating panel's rows, in the order of kRatingPanelTypes.
struct PanelRow {
    Base base;
    Offsets offsets;
};
constexpr std::array<PanelRow, kRatingPanelTypes.size()> kPanelRows{{
    {Base::Closed, {-5, -10, -15, -25}},
    {Base::Closed, {17, 8, 0, -17}},
    {Base::Vented, {17, 25, 25, 17}},
    {Base::Closed, {-8, 0, 17, 25}},
    {Base::Vented, {-8, 0, 17, 17}},
    {Base::Vented, {-8, 8, 25, 8}},
    {Base::Vented, {-25, -8, 17, 25}},
    {Base::Vented, {-8, 8, 25, 8}},
    {Base::Vented, {-25, -8, 17, 25}},
    {Base::Closed, {8, 17, 17, 8}},
    {Base::Closed, {8, 17, 17, 8}},
    {Base::Closed, {-17, 8, 25, 17}},
    {Base::Closed, {-17, 8, 25, 17}},
}};

// The percentage of every type. It equals the panel except in the Djupbas column of types 6
// and 8, and also covers the types without a row of their own.
constexpr std::array<RatingRow, 19> kTypeRatings{{
    {BoxType::SmallSealed, Base::Closed, {-5, -10, -15, -25}},
    {BoxType::Sealed, Base::Closed, {17, 8, 0, -17}},
    {BoxType::Vented, Base::Vented, {17, 25, 25, 17}},
    {BoxType::IsobaricVented, Base::Vented, {-8, 0, 17, 25}},
    {BoxType::IsobaricSealed, Base::Closed, {-8, 0, 17, 17}},
    {BoxType::TwoChamber, Base::Vented, {-8, 8, 25, 8}},
    {BoxType::ThreeChamber, Base::Vented, {-8, 8, 25, 8}},
    {BoxType::TwoChamberSeriesVented, Base::Vented, {-17, 0, 17, 0}},
    {BoxType::ThreeChamberSeriesVented, Base::Vented, {-17, 0, 17, 0}},
    {BoxType::TwoChamberIsobaric, Base::Vented, {-25, -8, 17, 25}},
    {BoxType::ThreeChamberIsobaric, Base::Vented, {-25, -8, 17, 25}},
    {BoxType::TwoChamberIsobaricSeriesVented, Base::Vented, {-25, -17, 8, 17}},
    {BoxType::ThreeChamberIsobaricSeriesVented, Base::Vented, {-25, -17, 8, 17}},
    {BoxType::FifthOrder, Base::Closed, {8, 17, 17, 8}},
    {BoxType::FifthOrderThreeChamber, Base::Closed, {8, 17, 17, 8}},
    {BoxType::FifthOrderHifi, Base::Closed, {0, 17, 25, 17}},
    {BoxType::FifthOrderIsobaric, Base::Closed, {-17, 8, 25, 17}},
    {BoxType::FifthOrderThreeChamberIsobaric, Base::Closed, {-17, 8, 25, 17}},
    {BoxType::FifthOrderHifiIsobaric, Base::Closed, {0, 0, 0, 0}},
}};

// The music-character items, one per column.
constexpr std::array<ui::MenuItem MainWindow::*, 4> kCharacterItems{&MainWindow::hardRockItem, &MainWindow::discoItem,
                                                               &MainWindow::allRoundItem, &MainWindow::deepBassItem};

// The driver figure E = Fs / Qts within 50..100 (50 when it cannot be computed), and the two
// bases S = E - 25 and D = 125 - E.
struct DriverFigure {
    double vented, closed;
};

DriverFigure driverFigure() {
    double e = 0;
    stmt([&] { e = cdiv(driver().fs.value(), driver().qts); });
    if (e < 50) e = 50;
    if (e > 100) e = 100;
    return {e - 25, 125 - e};
}

double baseOf(Base base, const DriverFigure& fig) { return base == Base::Vented ? fig.vented : fig.closed; }

// The checked music character's column (the last checked one); -1 when none is checked.
int checkedCharacter(MainWindow& f) {
    int column = -1;
    for (std::size_t c = 0; c < kCharacterItems.size(); ++c)
        if ((f.*kCharacterItems[c]).checked()) column = static_cast<int>(c);
    return column;
}

// Cross-section of a port set in cm² (diameter in mm).
double portArea(const TextOrNumber& count, const TextOrNumber& diameter) {
    const double r = diameter.value() / 20;
    return cfinite(count.value() * kPi * r * r);
}

// A port set smaller than recommended lowers the rating by the root of the area ratio.
void applyPortPenalty(double& rating, const TextOrNumber& count, const TextOrNumber& diameter,
                      double recommended) {
    double area = 0;
    if (!stmt([&] { area = portArea(count, diameter); })) return;
    if (recommended != 0 && area < recommended) stmt([&] { rating = cfinite(rating * csqrt(cdiv(area, recommended))); });
}

ui::Color ratingColour(double rating) {
    if (rating < 30) return ui::paletteColor(12);
    if (rating < 60) return ui::paletteColor(9);
    return ui::paletteColor(10);
}

}  // namespace

void fillRatingBars() {
    MainWindow& f = mainWindow();
    const DriverFigure fig = driverFigure();
    for (std::size_t row = 0; row < kPanelRows.size(); ++row)
        for (std::size_t c = 0; c < 4; ++c) {
            const int k = static_cast<int>(row * 4 + c + 1);
            if (!f.ratingBars.has(k)) continue;
            ui::ProgressBar& bar = f.ratingBars[k];
            bar.setValue(baseOf(kPanelRows[row].base, fig) + kPanelRows[row].offsets[c]);
            // A screen reader says the value with the bar's name; the text is made when it is
            // asked for, from the value the bar then holds.
            if (!bar.hasAccessibleTextSource())
                bar.setAccessibleTextSource([&bar] {
                    std::string text;
                    stmt([&] { text = formatPattern(bar.value(), "0") + "%"; });
                    return text;
                });
        }
}

void markRatingBarStops() {
    MainWindow& f = mainWindow();
    const int checked = checkedCharacter(f);
    for (auto& bar : f.ratingBars) bar->setTabStop((bar->index() - 1) % 4 != checked);
}

void updateSuitabilityRating() {
    MainWindow& f = mainWindow();
    const BoxDesign& bx = box();
    const BoxResults& res = results();
    ui::Graphics& g = f.ratingBox.graphics;

    g.setAutoRedraw(true);
    g.cls();

    const DriverFigure fig = driverFigure();
    double rating = 0;
    for (const RatingRow& row : kTypeRatings)
        if (row.type == bx.type()) {
            rating = baseOf(row.base, fig);
            if (const int c = checkedCharacter(f); c >= 0) rating += row.offsets[static_cast<std::size_t>(c)];
        }

    fillRatingBars();
    markRatingBarStops();

    // Ports smaller than the set-up recommended lower the rating. A box type without ports
    // (the sealed ones keep whatever port sets they had) is not rated by them.
    const BoxTypeInfo* type = findBoxType(bx.type());
    if (!type || type->portMenus != PortMenus::None) {
        applyPortPenalty(rating, bx.port2Count, bx.port2Diameter, res.port2RecommendedArea);
        applyPortPenalty(rating, bx.port1Count, bx.port1Diameter, res.port1RecommendedArea);
    }

    const bool targetGiven = f.givenF3dBItem.checked() || f.lockedVolumeItem.checked();
    if (targetGiven) rating = 0;

    stmt([&] { f.ratingPercentLabel.setCaption(targetGiven ? std::string("?%") : formatPattern(rating, "00") + "%"); });
    stmt([&] {
        const double innerWidth = f.ratingBox.pixelWidth() * f.ratingBox.twipsPerPixelX();
        f.ratingPercentLabel.setLeft(roundHalfEven32(innerWidth / 2 - f.ratingPercentLabel.width() / 2.0));
    });

    g.box(0, 0, rating, 100, ratingColour(rating), true);
    g.setAutoRedraw(false);
}

void clickRatingBar(int k) {
    if (k < 1 || k > static_cast<int>(kPanelRows.size() * 4)) return;
    MainWindow& f = mainWindow();
    for (ui::MenuItem MainWindow::*item : kCharacterItems) (f.*item).setChecked(false);
    (f.*kCharacterItems[static_cast<std::size_t>((k - 1) % 4)]).setChecked(true);
    markRatingBarStops();
    box().setType(kRatingPanelTypes[static_cast<std::size_t>((k - 1) / 4)]);
    updateBoxTypeUi();
    setupBoxType();
    recalcBox(Estimate::Fresh);
    callUp(upcalls().redrawViews);
}

void clickTypeIcon(int i) {
    box().setType(typeOfRatingIcon(i));
    updateBoxTypeUi();
    setupBoxType();
    markPortMenus();
    callUp(upcalls().redrawViews);
}

}  // namespace q2k
