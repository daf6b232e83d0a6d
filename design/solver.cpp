// The dimension solver: the one outer dimension the user leaves to the program (depth, width
// or height) so that the inner volume equals the total volume, with the board thickness on
// every side and an optional sloped side (the extra depth at the top). Then the angle box.
//
// Every statement runs with errors ignored: a division or root that fails skips it, and a
// dimension that cannot be solved keeps its previous text.
#include <cmath>
#include <string>

#include "design/design.h"
#include "model/checked.h"
#include "model/constants.h"
#include "model/numbers.h"
#include "model/state.h"
#include "forms/main_window.h"

namespace q2k {
namespace {

// Back to inches with one decimal.
double toInchesOneDecimal(double mm) { return std::floor(mm / kMmPerInch * 10 + 0.5) / 10; }

// The solved dimension's box shows its value without the blank; its spinner follows.
void showSolved(ui::TextBox& textBox, ui::Spinner& spinner, const TextOrNumber& value) {
    double v = 0;
    if (!stmt([&] { v = value.value(); })) return;
    stmt([&] { textBox.setText(shownNumberText(v)); });
    stmt([&] { spinner.setValue(toInt32(v)); });
}

}  // namespace

void solveBoxDimensions() {
    MainWindow& f = mainWindow();
    if (!f.isVisible()) return;
    BoxDesign& b = box();
    BoxResults& r = results();

    // Inputs in millimetres; the board thickness is millimetres in both units.
    const bool inch = f.inchItem.checked();
    double t = 0, D = 0, E = 0, W = 0, H = 0;
    stmt([&] { t = leadingNumber(b.materialThickness); });
    stmt([&] { D = leadingNumber(f.depthBox.text()); });
    stmt([&] { E = b.extraLength.value(); });
    stmt([&] { W = b.boxWidth.value(); });
    stmt([&] { H = b.boxHeight.value(); });
    if (inch) {
        stmt([&] { D = cfinite(D * kMmPerInch); });
        stmt([&] { E = cfinite(E * kMmPerInch); });
        stmt([&] { W = cfinite(W * kMmPerInch); });
        stmt([&] { H = cfinite(H * kMmPerInch); });
    }
    const double V = r.totalVolume;
    if (E != 0) stmt([&] { r.slantAngle = toSingle(catan(cdiv(H, E))); });
    auto alpha = [&] { return static_cast<double>(r.slantAngle); };

    if (f.depthOption.value()) {
        // Depth. With a slope the cavity's sloped part is a triangle of the extra depth
        // (less the boards) by the inner height.
        double depth = 0;
        bool solved = false;
        if (E == 0) {
            solved = stmt([&] {
                depth = std::floor(cdiv(V, (W - 2 * t) * (H - 2 * t) / kMm3PerLitre) + 2 * t + 0.5);
            });
        } else {
            solved = stmt([&] {
                const double tanA = std::tan(alpha());
                const double vs = (W - 2 * t) * (E - cdiv(2 * t, tanA)) * (H - 2 * t) / 2 / kMm3PerLitre;
                depth = std::floor(cdiv(V - vs, (W - 2 * t) * (H - 2 * t) / kMm3PerLitre) + 2 * t + 0.5 -
                                   cdiv(t, tanA));
            });
        }
        if (solved) {
            stmt([&] { f.depthBox.setText(numberText(depth)); });
            if (inch) stmt([&] { f.depthBox.setText(numberText(toInchesOneDecimal(depth))); });
        }
    }

    if (f.widthOption.value()) {
        // Width from the inner side section.
        double width = 0;
        const bool solved = stmt([&] {
            double aside = 0;
            if (E == 0) {
                aside = (H - 2 * t) * (D - 2 * t);
            } else {
                const double a = alpha();
                const double tanA = std::tan(a);
                aside = (H - 2 * t) * (D - t + cdiv(t, tanA) - cdiv(t, csin(a))) +
                        (H - 2 * t) * (E - cdiv(2 * t, tanA)) / 2;
            }
            width = std::floor(cdiv(V, cfinite(aside) / kMm3PerLitre) + 2 * t + 0.5);
        });
        if (solved) {
            if (inch) width = toInchesOneDecimal(width);
            stmt([&] { b.boxWidth = numberText(width); });
        }
    }

    if (f.heightOption.value()) {
        // Height. With a slope the angle depends on the height: iterate four times from the
        // current height.
        double height = H;
        bool solved = false;
        if (E == 0) {
            solved = stmt([&] {
                height = std::floor(cdiv(V, (D - 2 * t) * (W - 2 * t) / kMm3PerLitre) + 2 * t + 0.5);
            });
        } else {
            double q = 0;
            solved = stmt([&] { q = cdiv(V, W - 2 * t); });
            for (int i = 0; i < 4 && solved; ++i) {
                solved = stmt([&] { r.slantAngle = toSingle(catan(cdiv(height, E))); });
                solved = solved && stmt([&] {
                    const double a = alpha();
                    const double tanA = std::tan(a);
                    const double p = D + cdiv(t, tanA) - cdiv(t, csin(a)) - t;
                    const double rr = E - cdiv(2 * t, tanA);
                    height = cdiv(kMm3PerLitre * 2 * q, 2 * p + rr);
                });
            }
            if (solved) height = std::floor(height + 2 * t + 0.5);
        }
        if (solved) {
            if (inch) height = toInchesOneDecimal(height);
            stmt([&] { b.boxHeight = numberText(height); });
        }
    }

    // The solved dimension's box and spinner.
    if (f.heightOption.value()) showSolved(f.heightBox, f.heightSpinner, b.boxHeight);
    if (f.widthOption.value()) showSolved(f.widthBox, f.widthSpinner, b.boxWidth);
    if (f.depthOption.value()) showSolved(f.depthBox, f.depthSpinner, TextOrNumber(f.depthBox.text()));

    // The angle box, in whole degrees from the texts in the current unit; its handler is
    // muted while it is written.
    f.angleHandlerLive = false;
    if (f.extraLengthBox.text() == "0") {
        stmt([&] { f.angleBox.setText("90"); });
    } else {
        stmt([&] {
            const double deg =
                catan(cdiv(leadingNumber(f.heightBox.text()), leadingNumber(f.extraLengthBox.text()))) / kPi *
                180;
            f.angleBox.setText(formatPattern(deg, "##"));
        });
    }
    f.angleHandlerLive = true;
    stmt([&] { f.angleSpinner.setValue(toInt32(leadingNumber(f.angleBox.text()))); });
}

}  // namespace q2k
