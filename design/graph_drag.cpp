// Dragging the markers of the graph in responseGraph. In the box view the F-3dB line and the tuning
// lines Fb1 and Fb2 of the response graph; in the filter view the marker of a crossover section.
// The drag state is graphDrag of the main window; while the mouse moves a thin line drawn in the
// inverting mode follows it (drawn twice, a line disappears, so the picture under the old line
// comes back). On release the new value is kept and the box is recalculated with the F-3dB point
// and the tunings kept, or the section frequency goes into its box.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "design/crossover_axis.h"
#include "design/design.h"
#include "model/checked.h"
#include "model/filter_type.h"
#include "model/numbers.h"
#include "model/state.h"
#include "model/upcalls.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/types.h"
#include "forms/main_window.h"
#include "forms/main_view.h"

namespace q2k {

namespace {

// Half the width, in graph units, of the band around a marker that catches the mouse.
constexpr double kBoxHit = 2;
constexpr double kCrossoverHit = 50;

// The F-3dB point can be dragged between these frequencies.
constexpr double kF3Min = 25, kF3Max = 80;
// The tuning lines stay inside the plotting area.
constexpr double kTuneMin = 10, kTuneMax = 120;
// The crossover graph's x range of a marker (x = 1025 * f^0.3).
constexpr std::int16_t kCrossoverMinX = 2500, kCrossoverMaxX = 20000;

// Vertical extent of the rubber band, in graph units.
constexpr double kBandBottom = -50, kBandTop = 50;
// Coordinates handed to the drawing are kept within this many units of the origin, so that a
// wild (yet finite) value gives a line that leaves the picture. It lies beyond every x a drag can
// reach (the crossover markers go up to 20000), so the band is drawn where the mouse is.
constexpr double kCoordinateLimit = 100000;

// Raised to lo, then lowered to hi (in that order, as the limits are applied one after the other).
double within(double x, double lo, double hi) {
    if (x < lo) x = lo;
    if (x > hi) x = hi;
    return x;
}

bool near(double x, double at, double half) { return at - half < x && x < at + half; }

ui::PictureBox& graph() { return mainWindow().responseGraph; }
ResponseGraphDrag& dragState() { return mainWindow().graphDrag; }

double f3Point() {
    double f3 = 0;
    stmt([&] { f3 = cfinite(box().f3dB.value()); });
    return f3;
}

// x of a crossover section's marker.
double crossoverX(int n) {
    return kCrossoverScale * cpow(filter().sectionFreq[static_cast<std::size_t>(n)], kCrossoverPower);
}

// The frequency at an x of the crossover graph.
double crossoverFrequency(double x) {
    return cpow(10, cdiv(log10(x) - log10(kCrossoverScale), kCrossoverPower));
}

int sectionCount() { return std::clamp<int>(filter().sectionCount, 0, 10); }

// True when the state is the drag of section n's crossover marker.
bool draggingSection(const ResponseGraphDrag& state, int n) {
    return state.state == GraphDragState::CrossoverMarker && state.section == n;
}

// The crossover limits, kept in the drawing extents while a marker is dragged and read back
// from there.
double crossoverWithin(double x) {
    DrawingState& d = drawing();
    d.drawingMinX = kCrossoverMinX;
    d.drawingMaxX = kCrossoverMaxX;
    return within(x, d.drawingMinX, d.drawingMaxX);
}

// The range of the Fb1 line by box type (around the computed tuning).
double fb1Within(double x) {
    const double base = results().baseFb1;
    x = within(x, kTuneMin, kTuneMax);
    switch (box().type()) {
    case BoxType::Vented: return within(x, base, 2 * base);
    case BoxType::IsobaricVented: return within(x, 0.9 * base, 2 * base);
    default: return within(x, 0.8 * base, 1.2 * base);
    }
}

double fb2Within(double x) {
    const double base = results().baseFb2;
    return within(within(x, kTuneMin, kTuneMax), 0.8 * base, 1.2 * base);
}

// The toolbar buttons back in their normal look: the same reset as moving onto the work area,
// whose handler the frame binds.
void resetToolbarLooks() {
    MainWindow& w = mainWindow();
    if (w.workArea.onMouseMove) w.workArea.onMouseMove(0, 0, 0, 0);
}

// Erases the band drawn last (at dragX) and draws it at x.
void rubberBand(double x) {
    ui::Graphics& g = graph().graphics;
    const int width = g.drawWidth;
    g.drawWidth = 1;
    g.drawMode = ui::DrawMode::Invert;
    stmt([&] {
        const double old = std::clamp(cfinite(shell().dragX), -kCoordinateLimit, kCoordinateLimit);
        g.line(old, kBandBottom, old, kBandTop);
    });
    stmt([&] {
        const double now = std::clamp(cfinite(x), -kCoordinateLimit, kCoordinateLimit);
        g.line(now, kBandBottom, now, kBandTop);
        shell().dragX = now;
    });
    g.drawMode = ui::DrawMode::CopyPen;
    g.drawWidth = width;
}

void setPointer(bool sizing) {
    graph().setMousePointer(sizing ? ui::MousePointer::SizeWE : ui::MousePointer::Default);
}

// The F-3dB label follows the line: it shows the value and is centred on x.
void moveF3Label(double x) {
    ui::PictureBox& pic = graph();
    ui::Label& label = mainWindow().f3dBUnitLabel;
    stmt([&] { label.setCaption(numberText(std::floor(10 * x + 0.5) / 10)); });
    stmt([&] {
        const ui::PointF p = pic.graphics.toPixels(x, 0);
        label.setLeft(toInt32(cfinite(p.x) * pic.twipsPerPixelX() - label.width() / 2.0));
    });
}

// A finished box-graph drag: the target becomes "Ange F-3dB-punkt" and the box is recalculated
// with the F-3dB point and the tunings kept.
void releaseBoxGraphDrag() {
    MainWindow& w = mainWindow();
    for (ui::MenuItem* item : {&w.smallCarItem, &w.sedanCarItem, &w.combiCoupeItem, &w.stationWagonItem,
                               &w.vanItem, &w.smallRoomItem, &w.largeRoomItem, &w.lockedVolumeItem})
        item->setChecked(false);
    w.givenF3dBItem.setChecked(true);
    dragState() = {};
    recalcBox(Estimate::Keep);
    updateSuitabilityRating();
    callUp(upcalls().redrawViews);
}

// The box and spinner that carry section n of the filter type; null when the type has none.
struct SectionInput {
    ui::TextBox* box = nullptr;
    ui::Spinner* spinner = nullptr;
};

SectionInput sectionInput(int n) {
    MainWindow& w = mainWindow();
    const std::array<SectionInput, 6> order = {{{&w.depthBox, &w.depthSpinner},
                                                {&w.widthBox, &w.widthSpinner},
                                                {&w.heightBox, &w.heightSpinner},
                                                {&w.extraLengthBox, &w.extraLengthSpinner},
                                                {&w.angleBox, &w.angleSpinner},
                                                {&w.sixthSectionBox, &w.sixthSectionSpinner}}};
    const int boxes = sectionCountOf(filter().filterType);
    if (boxes == 1) return order[0];  // a one-section type: always the first box
    if (n < 1 || n > boxes) return {};
    return order[static_cast<std::size_t>(n - 1)];
}

// ---------------------------------------------------------------------------------------

void mouseDown(int button, int /*shift*/, double x, double /*y*/) {
    resetToolbarLooks();
    const bool left = button == ui::LeftButton;
    const BoxType type = box().type();

    const double f3 = f3Point();
    if (left && near(x, f3, kBoxHit)) {
        dragState() = {GraphDragState::F3Line};
        shell().dragX = f3;
    }
    const double fb1 = results().fb1;
    if (left && near(x, fb1, kBoxHit)) {
        if (type == BoxType::Sealed || isPlainFifthOrder(type)) return;  // no Fb1 line on these types
        dragState() = {GraphDragState::Fb1Line};
        shell().dragX = fb1;
    }
    const double fb2 = results().fb2;
    if (left && near(x, fb2, kBoxHit)) {
        if (type <= BoxType::Sealed) return;  // the closed types have no Fb2 line
        dragState() = {GraphDragState::Fb2Line};
        shell().dragX = fb2;
    }
    for (int n = 1; n <= sectionCount(); ++n)
        stmt([&] {
            if (near(x, crossoverX(n), kCrossoverHit)) {
                dragState() = {GraphDragState::CrossoverMarker, n};
                shell().dragX = x;
            }
        });
}

void mouseMove(int /*button*/, int /*shift*/, double x, double y) {
    resetToolbarLooks();
    MainWindow& w = mainWindow();
    const BoxType type = box().type();
    const ResponseGraphDrag state = dragState();

    // The sizing pointer over a marker that can be dragged.
    const bool overF3 = near(x, f3Point(), kBoxHit);
    // By code order: the types after Sealed show an Fb1 line, those after Vented an Fb2 line.
    const bool overFb1 = near(x, results().fb1, kBoxHit) && type > BoxType::Sealed &&
                         !isOneOf(type, {BoxType::FifthOrder, BoxType::FifthOrderIsobaric,
                                         BoxType::FifthOrderThreeChamberIsobaric});
    const bool overFb2 = near(x, results().fb2, kBoxHit) && type > BoxType::Vented;
    setPointer(overF3 || overFb1 || overFb2);

    // A dragged line of the box graph (F-3dB, fb1, fb2) follows the mouse.
    if (state.state == GraphDragState::F3Line) {
        const double at = within(x, kF3Min, kF3Max);
        rubberBand(at);
        moveF3Label(at);
    }
    if (state.state == GraphDragState::Fb1Line) rubberBand(fb1Within(x));
    if (state.state == GraphDragState::Fb2Line) rubberBand(fb2Within(x));

    // Over a crossover marker: asked after the box markers, so that it has the last word on the
    // pointer when there are sections.
    for (int n = 1; n <= sectionCount(); ++n) {
        bool over = false;
        stmt([&] { over = near(x, crossoverX(n), kCrossoverHit); });
        setPointer(over);
        if (over) break;
    }

    // The crossover marker being dragged; past the graph's ends it stays at the end.
    bool markerDragged = false;
    double shownX = x;
    for (int n = 1; n <= sectionCount(); ++n) {
        if (!draggingSection(state, n)) continue;
        setPointer(true);
        shownX = crossoverWithin(x);
        rubberBand(shownX);
        markerDragged = true;
    }

    // In the filter view the status bar reads the frequency and the level under the mouse;
    // during a marker drag the frequency is the marker's, the one its release will store.
    if (mainView() == MainView::FilterView)
        stmt([&] {
            // (the section keeps its frequency in single precision)
            const double at = crossoverFrequency(shownX);
            const double f = std::floor(markerDragged ? static_cast<double>(toSingle(at)) : at);
            const double level = std::floor(cdiv(y, 3.333) + 0.5);
            w.statusBar.setText(numberText(f) + " Hz " + numberText(level) + " dB");
        });
}

void mouseUp(int /*button*/, int /*shift*/, double x, double /*y*/) {
    MainWindow& w = mainWindow();
    const ResponseGraphDrag state = dragState();

    if (state.state == GraphDragState::F3Line) {
        const double at = within(x, kF3Min, kF3Max);
        for (ui::MenuItem* item : {&w.hardRockItem, &w.discoItem, &w.deepBassItem}) item->setChecked(false);
        w.allRoundItem.setChecked(true);
        stmt([&] { box().f3dB = numberText(std::floor(10 * at + 0.5) / 10); });
        releaseBoxGraphDrag();
    }
    if (state.state == GraphDragState::Fb1Line) {
        const double at = fb1Within(x);
        stmt([&] { results().fb1 = toInt16(at); });
        releaseBoxGraphDrag();
    }
    if (state.state == GraphDragState::Fb2Line) {
        const double at = fb2Within(x);
        stmt([&] { results().fb2 = toInt16(at); });
        releaseBoxGraphDrag();
    }

    for (int n = 1; n <= sectionCount(); ++n) {
        if (!draggingSection(state, n)) continue;
        const double at = crossoverWithin(x);
        float& freq = filter().sectionFreq[static_cast<std::size_t>(n)];
        stmt([&] { freq = toSingle(crossoverFrequency(at)); });
        dragState() = {};
        const SectionInput input = sectionInput(n);
        if (input.box == nullptr) continue;
        // The whole number of hertz, without a blank; writing the box runs its handler, which
        // redraws the crossover graph. A box that already shows that number runs nothing, so the
        // graph is redrawn here instead and the band does not stay behind.
        stmt([&] {
            const std::int32_t whole = toInt32(std::floor(static_cast<double>(freq)));
            const std::string text = std::to_string(whole);
            const bool same = input.box->text() == text;
            input.box->setText(text);
            input.spinner->setValue(whole);
            if (same) callUp(upcalls().redrawViews);
        });
    }
}

}  // namespace

void bindGraphDragHandlers() {
    ui::PictureBox& pic = mainWindow().responseGraph;
    pic.onMouseDown = [](int button, int shift, double x, double y) { mouseDown(button, shift, x, y); };
    pic.onMouseMove = [](int button, int shift, double x, double y) { mouseMove(button, shift, x, y); };
    pic.onMouseUp = [](int button, int shift, double x, double y) { mouseUp(button, shift, x, y); };
}

}  // namespace q2k
