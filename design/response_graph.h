// The response graph's model: the predicted low-frequency response of the designed box, point by
// point, as drawResponseGraph (design.h) draws it in responseGraph. Kept apart from the drawing so
// that the printed graph and the tests can reach the same numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/text_bands.h"
#include "model/box_type.h"
#include "platform/types.h"

namespace q2k {

// Graph coordinates of responseGraph: x is the frequency in Hz, y grows upwards.
inline constexpr double kGraphLeft = 0, kGraphRight = 130, kGraphTop = 60, kGraphBottom = -60;
// The plotting area.
inline constexpr double kPlotLeft = 10, kPlotRight = 120, kPlotBottom = -50, kPlotTop = 50;

// What the graph reads from the design state, converted as the graph converts it.
struct ResponseInputs {
    double f3 = 0;           // F-3dB, Hz
    double fs = 0;           // Hz
    double vas = 0;          // litres, one driver
    double qts = 0.35;
    BoxType boxType = BoxType::Vented;
    int driverUnits = 1;
    double totalVolume = 70;  // litres
    double fb1 = 0, fb2 = 0;  // Hz
    double cabinVolume = 0;   // net interior volume of the car or room, m³
    bool cabinGain = false;   // gainCheck ticked
};

// Which model a box type is drawn with.
enum class ResponseFamily { Vented, Closed, Chambered, None };
ResponseFamily responseFamily(BoxType type);

// The constant K of the listening space checked in the menu `f3`, in m³ (10 for "Lås liter").
double listeningSpaceConstant();

// Reads the inputs from the design state and MainWindow's controls. Makes the repairs the graph
// makes: driverUnits 0 becomes 1 and qts 0 becomes 0.35 (in the state as well).
ResponseInputs readResponseInputs();

// One point of the curve in graph units.
struct CurvePoint {
    double f = 0;
    double y = 0;
};

// A factor on a chamber's volume, for the box types it names.
struct ChamberFactor {
    std::vector<BoxType> types;
    double factor = 1;
};

// What sets the screen's curve and the printed one apart; the model is the same.
struct CurveRecipe {
    // The chambered types' volumes: V1 = 1.5 Vu times the factor of each first row that names the
    // type, in order; V2 = V1 times the factor of each second row that names it, then times 3.
    std::vector<ChamberFactor> firstChamber, secondChamber;
    // The first pass of a chambered type falls by f / 15 dB.
    bool firstPassFalls = false;
    // A step of the vented expression that fails keeps that step's last value (from the point
    // before); otherwise the whole level keeps its last value.
    bool keepEachVentedStep = false;
    // The point's y is 10 less the level (a graph whose y grows downwards), otherwise the level.
    bool levelBelowTen = false;
};

// The 51 points of the curve for f = 20, 22 ... 120: the model of the box type, the cabin or
// room gain when ticked, and driverUnits (0 counts as 1). Every value is finite: a quantity that
// cannot be computed keeps its last good value (0 before the first, a y of 10 on a graph whose y
// grows downwards). Empty for a type without a model. Without a recipe, the screen's curve.
std::vector<CurvePoint> responseCurve(const ResponseInputs& in);
std::vector<CurvePoint> responseCurve(const ResponseInputs& in, const CurveRecipe& recipe);

// The two shared expressions of the models (k is the scale of the result in graph units;
// vasPrime is Vas, halved for the isobaric vented and closed types). Both fail the statement
// (StatementFailed) when they cannot be computed.
double ventedResponse(double f, double fs, double qts, double vasPrime, double fb, double vx, double k);
double closedResponse(double x, double q, double k);

// The numbers and labels of the last drawing of the graph.
const std::vector<GraphText>& responseGraphTexts();
// Forgets them, as before the first drawing (a test starting on a fresh program).
void forgetResponseGraphTexts();

}  // namespace q2k
