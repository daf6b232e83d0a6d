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

// Reads the inputs from the design state and Form1's controls. Makes the repairs the graph
// makes: driverUnits 0 becomes 1 and qts 0 becomes 0.35 (in the state as well).
ResponseInputs readResponseInputs();

// One point of the curve in graph units.
struct CurvePoint {
    double f = 0;
    double y = 0;
};

// The 51 points of the curve for f = 20, 22 ... 120: the model of the box type, the cabin or
// room gain when ticked, and driverUnits. Every value is finite: a quantity that cannot be
// computed keeps its last good value (0 before the first). Empty for a type without a model.
std::vector<CurvePoint> responseCurve(const ResponseInputs& in);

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
