// recalcBox: turns the design state into results. It reads the driver, the box choices and the
// menu marks of the main window, runs the F-3dB estimate and the per-type block (calc_types.cpp)
// in two passes, refreshes the response graph, the partitions and status line and the solved
// dimension after each pass, and writes the volume label at the end.
#include <cstdint>

#include "design/calc_types.h"
#include "design/design.h"
#include "model/checked.h"
#include "model/enums.h"
#include "model/numbers.h"
#include "model/state.h"
#include "platform/host.h"
#include "forms/main_window.h"
#include "forms/main_view.h"

namespace q2k {

namespace {

// The port-too-short rule adds one tube and calculates again; a port that no number of tubes
// can lengthen (a diameter of 0) would otherwise add tubes for ever. One call adds at most
// this many.
constexpr int kMaxAddedTubes = 100;

enum class CalcOutcome { Finished, Stopped, TubeAdded };

// The listening-space items in the order the estimate reads them (the last checked one wins).
struct SpaceItem {
    ui::MenuItem MainWindow::*item;
    ListeningSpace space;
};
const SpaceItem kSpaceItems[] = {
    {&MainWindow::smallCarItem, ListeningSpace::SmallCar},       {&MainWindow::sedanCarItem, ListeningSpace::Sedan},
    {&MainWindow::combiCoupeItem, ListeningSpace::CombiCoupe}, {&MainWindow::stationWagonItem, ListeningSpace::StationWagon},
    {&MainWindow::vanItem, ListeningSpace::Van},        {&MainWindow::givenF3dBItem, ListeningSpace::GivenF3dB},
    {&MainWindow::smallRoomItem, ListeningSpace::SmallRoom}, {&MainWindow::largeRoomItem, ListeningSpace::LargeRoom},
};

double cabinLitres(ListeningSpace space) {
    for (const ListeningSpaceInfo& info : kListeningSpaces)
        if (info.space == space) return info.cabinLitres;
    return 0;
}

// Cabin volume of the checked listening space in litres; 0 when none is checked.
double cabinVolume(MainWindow& f) {
    double litres = 0;
    for (const SpaceItem& s : kSpaceItems)
        if ((f.*s.item).checked()) litres = cabinLitres(s.space);
    return litres;
}

bool calculationAllowed(MainWindow& f) { return mainView() != MainView::FilterView && f.isVisible(); }

calc::BlockState stateFromResults(const BoxResults& r) {
    calc::BlockState s;
    s.totalVolume = r.totalVolume;
    s.chamber1Volume = r.chamber1Volume;
    s.chamber2Volume = r.chamber2Volume;
    s.port1Length = r.port1Length;
    s.port2Length = r.port2Length;
    s.baseFb1 = r.baseFb1;
    s.baseFb2 = r.baseFb2;
    s.fb1 = r.fb1;
    s.fb2 = r.fb2;
    return s;
}

void storeResults(const calc::BlockState& s, BoxResults& r) {
    r.totalVolume = s.totalVolume;
    r.chamber1Volume = s.chamber1Volume;
    r.chamber2Volume = s.chamber2Volume;
    r.port1Length = s.port1Length;
    r.port2Length = s.port2Length;
    r.baseFb1 = s.baseFb1;
    r.baseFb2 = s.baseFb2;
    r.fb1 = s.fb1;
    r.fb2 = s.fb2;
}

// The inputs a pass reads once (kept across passes when a read fails).
struct PassInputs {
    double fs = 0, vas = 0, d1 = 0, d2 = 0, n1 = 0, n2 = 0;
};

// The F-3dB estimate of one run: updates the local F3 and stores it in its text form.
void estimateRun(MainWindow& f, Estimate estimate, bool passRun, const PassInputs& in, double& f3) {
    DriverParameters& drv = driver();
    BoxDesign& bx = box();
    BoxResults& res = results();

    if (drv.driverCount == 0) drv.driverCount = 1;
    double cabin = cabinVolume(f);
    stmt([&] { f3 = bx.f3dB.value(); });
    if (passRun) cabin = cabin - res.totalVolume;

    if (!f.givenF3dBItem.checked() && estimate == Estimate::Fresh) {
        updateSuitabilityRating();
        // Only a fresh estimate is corrected: when it cannot be computed, F3 stays the stored
        // value, which already carries the corrections of the run that stored it.
        const bool fresh = stmt([&] {
            f3 = calc::estimateF3(drv.driverSizeInch, drv.driverCount, in.vas, in.fs, cabin);
        });
        if (fresh) {
            if (const calc::EstimateCorrection* c = calc::estimateCorrection(bx.type())) {
                stmt([&] { f3 = cfinite(f3 * c->factor + c->offset); });
                if (c->setsTunings) {
                    stmt([&] { res.baseFb1 = toInt16(f3 + c->tuningOffset); });
                    stmt([&] { res.baseFb2 = toInt16(2.0 * res.baseFb1); });
                    res.fb1 = res.baseFb1;
                    res.fb2 = res.baseFb2;
                }
            }
            f3 += calc::musicCorrection(f.hardRockItem.checked(), f.discoItem.checked(),
                                        f.allRoundItem.checked(), f.deepBassItem.checked());
        }
    }
    stmt([&] { bx.f3dB = calc::f3dBText(f3); });
}

// The type block of one run. Returns false when the port-too-short rule added a tube.
bool typeBlockRun(Estimate estimate, bool locked, bool mayAddTubes, const PassInputs& pass, double f3,
                  double& de1, double& de2, double& t) {
    DriverParameters& drv = driver();
    BoxDesign& bx = box();
    BoxResults& res = results();

    const double n2 = bx.type() == BoxType::ThreeChamberSeriesVented ? 2 * pass.n2 : pass.n2;
    stmt([&] { de2 = calc::effectiveDiameter(n2, pass.d2); });
    stmt([&] { de1 = calc::effectiveDiameter(pass.n1, pass.d1); });
    res.chamber1Volume = 0;
    res.chamber2Volume = 0;
    stmt([&] { t = leadingNumber(bx.materialThickness); });
    if (t == 0) t = 22;

    const calc::TypeRecipe* recipe = calc::findRecipe(bx.type());
    if (!recipe) return true;

    calc::BlockInputs in;
    in.boxType = bx.type();
    in.estimate = estimate;
    in.locked = locked;
    in.f3 = f3;
    in.fs = pass.fs;
    in.vas = pass.vas;
    in.de1 = de1;
    in.de2 = de2;
    in.n1 = pass.n1;
    in.n2 = n2;
    in.thickness = t;
    in.units = drv.driverUnits;
    in.lockedLitres = bx.lockedLitres;
    in.subT1 = drv.subT1;
    in.subD1 = drv.subD1;
    in.subM1 = drv.subM1;

    calc::BlockState state = stateFromResults(res);
    stmt([&] { state.f3dBNumber = bx.f3dB.value(); });

    calc::BlockHooks hooks;
    hooks.partitions = [&](calc::BlockState& s) {
        storeResults(s, res);
        if (s.f3dBText) bx.f3dB = *s.f3dBText;
        computePartitionsAndStatus();
        s.totalVolume = res.totalVolume;
    };
    hooks.portTooShort = [&](int portSet) {
        if (!mayAddTubes) return false;
        TextOrNumber& count = portSet == 1 ? bx.port1Count : bx.port2Count;
        stmt([&] { count = numberText(count.value() + 1); });
        ui::host().beep();
        return true;
    };

    const calc::BlockOutcome outcome = calc::runTypeBlock(*recipe, in, state, hooks);
    storeResults(state, res);
    if (state.f3dBText) bx.f3dB = *state.f3dBText;
    return outcome == calc::BlockOutcome::Done;
}

// One complete calculation: two passes, the label at the end.
CalcOutcome calculate(Estimate estimate, bool mayAddTubes) {
    MainWindow& f = mainWindow();
    DriverParameters& drv = driver();
    BoxDesign& bx = box();
    BoxResults& res = results();

    bool passRun = false;
    PassInputs in;
    double f3 = 0, de1 = 0, de2 = 0, t = 22;

    for (int pass = 0; pass < 2; ++pass) {
        if (!calculationAllowed(f)) return CalcOutcome::Stopped;
        // A count and type that give no whole unit (type 11 with one driver) count as one unit.
        if (drv.driverUnits < 1) drv.driverUnits = 1;

        stmt([&] { in.fs = drv.fs.value(); });
        stmt([&] { in.vas = drv.vas.value(); });
        stmt([&] { in.d2 = bx.port2Diameter.value() / 10; });
        stmt([&] { in.d1 = bx.port1Diameter.value() / 10; });
        stmt([&] { in.n2 = bx.port2Count.value(); });
        stmt([&] { in.n1 = bx.port1Count.value(); });

        const bool locked = f.lockedVolumeItem.checked();
        if (locked) stmt([&] { res.totalVolume = toSingle(bx.lockedLitres); });
        if (isSingleChamber(bx.type()) && isIsobaric(bx.type())) in.vas = in.vas / 2;

        for (;;) {
            if (!locked) estimateRun(f, estimate, passRun, in, f3);
            if (!typeBlockRun(estimate, locked, mayAddTubes, in, f3, de1, de2, t)) return CalcOutcome::TubeAdded;
            if (locked || passRun) break;
            passRun = true;
        }

        drawResponseGraph();
        if (!locked) computePartitionsAndStatus();
        solveBoxDimensions();
    }

    stmt([&] {
        f.totalVolumeLabel.setCaption(calc::volumeLabel(bx.type(), f.inchItem.checked(), res.totalVolume,
                                               res.chamber1Volume, res.chamber2Volume));
    });
    return CalcOutcome::Finished;
}

}  // namespace

void recalcBox(Estimate estimate) {
    // A tube added by the port-too-short rule is followed by a fresh calculation, as often as
    // the rule fires, up to kMaxAddedTubes; the last round then runs without the rule.
    Estimate e = estimate;
    for (int added = 0;; ++added) {
        if (calculate(e, added < kMaxAddedTubes) != CalcOutcome::TubeAdded) return;
        e = Estimate::Fresh;
    }
}

void tuneFromF3dB(double f) {
    BoxResults& res = results();
    calc::BlockState s = stateFromResults(res);
    calc::tuningsFromF3dB(box().type(), f, s);
    res.baseFb1 = s.baseFb1;
    res.baseFb2 = s.baseFb2;
    res.fb1 = s.fb1;
    res.fb2 = s.fb2;
}

}  // namespace q2k
