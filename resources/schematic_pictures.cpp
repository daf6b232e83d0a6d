// The crossover schematics and the filter-type button pictures, built as SVG text.
//
// Layout of a schematic (864 x 813 units): the feed rail at the top, the return rail at the
// bottom. The line comes down from the feed rail on the left through the series parts that
// come before the first branch, turns right, and runs to the driver at the right, which sits
// between the line and the return rail; branches (shunt parts) hang from the line down to the
// return rail, series parts after the first branch lie in the line.
#include "resources/schematic_pictures.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "model/enums.h"

namespace q2k {

namespace {

using Stages = std::vector<SchematicStage>;

SchematicStage series(char kind, int number) { return {false, {{kind, number}}}; }
SchematicStage shunt(char kind, int number) { return {true, {{kind, number}}}; }
SchematicStage shuntPair(char k1, int n1, char k2, int n2) { return {true, {{k1, n1}, {k2, n2}}}; }

// The circuits, from the top rail to the driver.
Stages circuitOf(int i) {
    switch (i) {
    // High-pass, orders 1 to 3.
    case 0: return {series('C', 1)};
    case 1: return {series('C', 1), shunt('L', 1)};
    case 2: return {series('C', 1), shunt('L', 1), series('C', 2)};
    // Low-pass, orders 1 to 3.
    case 3: return {series('L', 1)};
    case 4: return {series('L', 1), shunt('C', 1)};
    case 5: return {series('L', 1), shunt('C', 1), series('L', 2)};
    // Band-pass: the orders of the high-pass edge, then of the low-pass edge.
    case 6: return {series('C', 1), series('L', 1)};
    case 7: return {series('C', 1), series('L', 1), shunt('C', 2)};
    case 8: return {series('C', 1), series('L', 1), shunt('C', 2), series('L', 2)};
    case 9: return {series('C', 1), series('L', 1), shunt('C', 2), shunt('L', 3), series('L', 2)};
    case 10: return {series('C', 1), series('L', 1), shunt('C', 2), shunt('L', 2)};
    case 11: return {series('C', 1), series('L', 1), shunt('L', 2)};
    case 12:
        return {series('C', 1), series('L', 1), shunt('C', 3), shunt('L', 3), series('C', 2), series('L', 2)};
    case 13: return {series('C', 1), series('L', 1), shunt('C', 3), shunt('L', 2), series('C', 2)};
    case 14: return {series('C', 1), series('L', 1), shunt('L', 2), series('C', 2)};
    // Low-pass with the conjugate link (R1 and C2 in series across the driver).
    case 15: return {series('L', 1), shuntPair('R', 1, 'C', 2)};
    case 16: return {series('L', 1), shunt('C', 1), shuntPair('R', 1, 'C', 2)};
    case 17: return {series('L', 1), shunt('C', 1), series('L', 2), shuntPair('R', 1, 'C', 2)};
    // High-pass with the L-pad (R1 in the line, R2 across the driver).
    case 20: return {series('C', 1), series('R', 1), shunt('R', 2)};
    case 21: return {series('C', 1), shunt('L', 1), series('R', 1), shunt('R', 2)};
    case 22: return {series('C', 1), shunt('L', 1), series('C', 2), series('R', 1), shunt('R', 2)};
    default: return {};
    }
}

// A coordinate in SVG form: "." as the decimal point whatever the locale.
std::string num(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::round(v * 10) / 10, std::chars_format::general, 8);
    return std::string(buf, r.ptr);
}

// Rails, line and parts.
constexpr double kFeedY = 36, kReturnY = 777;  // the two rails
constexpr double kLegX = 96;                   // the line's way down from the feed rail
constexpr double kTurnY = 430;                 // where it turns towards the driver
constexpr const char* kWire = "#303030";
constexpr const char* kFeedColour = "#b3261e";
constexpr const char* kReturnColour = "#202020";

const char* kDefs =
    "<defs>"
    "<linearGradient id='cap' x1='0' y1='0' x2='1' y2='0'>"
    "<stop offset='0' stop-color='#0b3a8c'/><stop offset='0.45' stop-color='#5b9cf0'/>"
    "<stop offset='1' stop-color='#0b3a8c'/></linearGradient>"
    "<linearGradient id='copper' x1='0' y1='0' x2='1' y2='0'>"
    "<stop offset='0' stop-color='#8a4b14'/><stop offset='0.45' stop-color='#e39a52'/>"
    "<stop offset='1' stop-color='#8a4b14'/></linearGradient>"
    "<linearGradient id='cone' x1='0' y1='0' x2='1' y2='0'>"
    "<stop offset='0' stop-color='#1e1e1e'/><stop offset='1' stop-color='#5a5a5a'/></linearGradient>"
    "</defs>";

std::string wire(double x1, double y1, double x2, double y2, const char* colour = kWire, int width = 8) {
    return "<line x1='" + num(x1) + "' y1='" + num(y1) + "' x2='" + num(x2) + "' y2='" + num(y2) +
           "' stroke='" + colour + "' stroke-width='" + std::to_string(width) + "' stroke-linecap='round'/>";
}

std::string dot(double x, double y) {
    return "<circle cx='" + num(x) + "' cy='" + num(y) + "' r='13' fill='" + kWire + "'/>";
}

std::string digit(double x, double y, int number, const char* anchor) {
    return "<text x='" + num(x) + "' y='" + num(y) + "' font-family='Arial' font-weight='bold' font-size='84' fill='#000000' text-anchor='" +
           anchor + "'>" + std::to_string(number) + "</text>";
}

// A part's body drawn upright about the origin (its length along y, from -55 to 55).
std::string body(char kind) {
    switch (kind) {
    case 'C':  // a blue cylinder with its end caps
        return "<rect x='-30' y='-55' width='60' height='110' rx='24' fill='url(#cap)' stroke='#06245a' stroke-width='3'/>"
               "<rect x='-30' y='-42' width='60' height='8' fill='#c9dbf7'/>"
               "<rect x='-30' y='34' width='60' height='8' fill='#c9dbf7'/>";
    case 'L': {  // a wound spool: two flanges and the winding between them
        std::string s =
            "<rect x='-42' y='-55' width='84' height='14' rx='3' fill='#5c3d22'/>"
            "<rect x='-42' y='41' width='84' height='14' rx='3' fill='#5c3d22'/>"
            "<rect x='-33' y='-41' width='66' height='82' fill='url(#copper)'/>";
        for (int k = 0; k < 7; ++k) {
            const double y = -36 + k * 12;
            s += "<line x1='-33' y1='" + num(y - 3) + "' x2='33' y2='" + num(y + 3) +
                 "' stroke='#6e350a' stroke-width='3'/>";
        }
        return s;
    }
    case 'R':  // a light body with colour bands
        return "<rect x='-23' y='-55' width='46' height='110' rx='16' fill='#efe3c2' stroke='#9c8656' stroke-width='3'/>"
               "<rect x='-23' y='-36' width='46' height='10' fill='#7a4a1e'/>"
               "<rect x='-23' y='-18' width='46' height='10' fill='#111111'/>"
               "<rect x='-23' y='0' width='46' height='10' fill='#c62828'/>"
               "<rect x='-23' y='30' width='46' height='8' fill='#c9a227'/>";
    default: return {};
    }
}

std::string placed(char kind, double x, double y, bool across) {
    return "<g transform='translate(" + num(x) + " " + num(y) + ")" + (across ? " rotate(90)" : "") + "'>" +
           body(kind) + "</g>";
}

// The driver seen from the side, cone to the right: its terminals hang at x on the line's
// way down (top terminal) and on the way to the return rail (bottom terminal).
std::string driver(double x) {
    const double top = 545, bottom = 665;
    std::string s;
    s += wire(x, kTurnY, x, top);
    s += wire(x, bottom, x, kReturnY);
    s += wire(x, top, x + 22, top);
    s += wire(x, bottom, x + 22, bottom);
    // Magnet, frame (basket), cone, dust cap and surround.
    const std::string m = num(x + 22);
    s += "<rect x='" + m + "' y='555' width='34' height='100' rx='4' fill='#4a4a4a' stroke='#222222' stroke-width='3'/>";
    s += "<rect x='" + num(x + 56) + "' y='540' width='10' height='130' fill='#8d8d8d'/>";
    s += "<polygon points='" + num(x + 66) + ",575 " + num(x + 66) + ",635 " + num(x + 118) + ",700 " +
         num(x + 118) + ",510' fill='url(#cone)' stroke='#111111' stroke-width='3'/>";
    s += "<path d='M " + num(x + 66) + " 580 Q " + num(x + 86) + " 605 " + num(x + 66) + " 630' fill='#777777'/>";
    s += "<rect x='" + num(x + 116) + "' y='500' width='10' height='210' rx='4' fill='#2e2e2e'/>";
    return s;
}

// Nominal widths of the stages along the line; the driver's column; the room they share.
constexpr double kShuntWidth = 118, kSeriesWidth = 150, kDriverWidth = 140;
constexpr double kLineStart = 160, kLineEnd = 864;

}  // namespace

bool isSchematicPicture(int i) { return std::find(kSchematicPictures.begin(), kSchematicPictures.end(), i) != kSchematicPictures.end(); }

std::vector<SchematicStage> schematicCircuit(int i) { return circuitOf(i); }

std::string schematicCircuitText(int i) {
    const Stages stages = circuitOf(i);
    if (stages.empty()) return {};
    std::string s;
    for (const SchematicStage& st : stages) {
        for (std::size_t p = 0; p < st.parts.size(); ++p) {
            if (p > 0) s += "+";
            s += st.parts[p].kind;
            s += std::to_string(st.parts[p].number);
        }
        s += st.shunt ? " shunt; " : " series; ";
    }
    return s + "driver";
}

std::string schematicPictureSvg(int i) {
    const Stages stages = circuitOf(i);
    if (stages.empty()) return {};

    std::string s = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(kSchematicWidth) +
                    "' height='" + std::to_string(kSchematicHeight) + "' viewBox='0 0 " +
                    std::to_string(kSchematicWidth) + " " + std::to_string(kSchematicHeight) + "'>";
    s += kDefs;
    s += "<rect x='0' y='0' width='864' height='813' fill='#ffffff'/>";

    // The series parts before the first branch go on the way down from the feed rail.
    std::size_t lead = 0;
    while (lead < stages.size() && !stages[lead].shunt) ++lead;
    const std::size_t legParts = std::min<std::size_t>(lead, 2);

    // The stages along the line, spread over the room between the way down and the right edge.
    double need = kDriverWidth;
    for (std::size_t k = legParts; k < stages.size(); ++k) need += stages[k].shunt ? kShuntWidth : kSeriesWidth;
    const double stretch = std::clamp((kLineEnd - kLineStart) / need, 0.6, 1.7);
    double x = kLineStart;
    std::vector<std::string> parts;  // drawn over the wires
    std::vector<std::string> marks;  // junction dots and digits on top

    // Rails.
    s += wire(0, kFeedY, 864, kFeedY, kFeedColour, 14);
    s += wire(0, kReturnY, 864, kReturnY, kReturnColour, 14);
    // The way down, with its parts.
    s += wire(kLegX, kFeedY, kLegX, kTurnY);
    marks.push_back(dot(kLegX, kFeedY));
    for (std::size_t k = 0; k < legParts; ++k) {
        const double span = kTurnY - kFeedY;
        const double y = kFeedY + span * (legParts == 1 ? 0.5 : (k == 0 ? 0.27 : 0.73));
        const SchematicPart& p = stages[k].parts.front();
        parts.push_back(placed(p.kind, kLegX, y, false));
        marks.push_back(digit(kLegX + 52, y + 30, p.number, "start"));
    }

    for (std::size_t k = legParts; k < stages.size(); ++k) {
        const SchematicStage& st = stages[k];
        const double w = (st.shunt ? kShuntWidth : kSeriesWidth) * stretch;
        const double c = x + w / 2;
        if (st.shunt) {
            s += wire(c, kTurnY, c, kReturnY);
            marks.push_back(dot(c, kTurnY));
            marks.push_back(dot(c, kReturnY));
            if (st.parts.size() == 1) {
                const double y = (kTurnY + kReturnY) / 2;
                parts.push_back(placed(st.parts[0].kind, c, y, false));
                marks.push_back(digit(c - 40, y + 30, st.parts[0].number, "end"));
            } else {
                const double y1 = kTurnY + 95, y2 = kReturnY - 95;
                for (std::size_t p = 0; p < st.parts.size() && p < 2; ++p) {
                    const double y = p == 0 ? y1 : y2;
                    parts.push_back(placed(st.parts[p].kind, c, y, false));
                    marks.push_back(digit(c - 40, y + 30, st.parts[p].number, "end"));
                }
            }
        } else {
            const SchematicPart& p = st.parts.front();
            parts.push_back(placed(p.kind, c, kTurnY, true));
            marks.push_back(digit(c, kTurnY - 66, p.number, "middle"));
        }
        x += w;
    }
    const double driverX = std::min(x + 20, 864.0 - 132);
    s += wire(kLegX, kTurnY, driverX, kTurnY);
    s += driver(driverX);
    for (const std::string& p : parts) s += p;
    for (const std::string& m : marks) s += m;
    s += "</svg>";
    return s;
}

// ---------------------------------------------------------------------------------------
// Filter-type buttons: the response of each driver of the type over a frequency scale, in the
// colours of the crossover graph.

namespace {

// Level of one section term at the frequency f (the graph's rule: 2 / sqrt(1 + r^n) to the 6.5th).
double term(double f, double fc, int order, bool highPass) {
    const double r = highPass ? f / fc : fc / f;
    return -std::pow(2 / std::sqrt(1 + std::pow(r, order)), 6.5);
}

struct Curve {
    double hp;  // high-pass edge (0: none)
    double lp;  // low-pass edge (0: none)
    const char* colour;
};

std::vector<Curve> curvesOf(int type) {
    switch (type) {
    case code(FilterType::HighPass): return {{500, 0, "#008000"}};
    case code(FilterType::LowPass): return {{0, 2000, "#008000"}};
    case code(FilterType::BandPass): return {{300, 3000, "#008080"}};
    case code(FilterType::TwoWay): return {{0, 1000, "#800000"}, {1000, 0, "#008080"}};
    case code(FilterType::ThreeWay): return {{0, 400, "#800080"}, {400, 4000, "#808000"}, {4000, 0, "#c00000"}};
    case code(FilterType::FourWay):
        return {{0, 200, "#606060"}, {200, 1000, "#1060c0"}, {1000, 5000, "#0000ff"}, {5000, 0, "#00a000"}};
    default: return {};
    }
}

}  // namespace

std::string filterTypeButtonSvg(int filterType) {
    const std::vector<Curve> curves = curvesOf(filterType);
    if (curves.empty()) return {};
    std::string s = "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='72' viewBox='0 0 48 72'>";
    s += "<rect x='1' y='1' width='46' height='70' rx='4' fill='#fdfdf6' stroke='#7a7a7a' stroke-width='1.5'/>";
    // Frame of the little diagram and its 0 dB line.
    s += "<rect x='5' y='14' width='38' height='44' fill='#ffffff' stroke='#b0b0b0' stroke-width='1'/>";
    s += "<line x1='5' y1='24' x2='43' y2='24' stroke='#c8c8c8' stroke-width='1'/>";
    for (const Curve& c : curves) {
        std::string points;
        for (int k = 0; k <= 40; ++k) {
            const double f = 20 * std::pow(1000.0, k / 40.0);
            double level = 0;
            if (c.hp > 0) level += term(f, c.hp, 2, true);
            if (c.lp > 0) level += term(f, c.lp, 2, false);
            level = std::max(level, -30.0);
            const double px = 5 + 38 * k / 40.0;
            const double py = 24 - level * (34.0 / 30.0);
            points += num(px) + "," + num(std::min(py, 58.0)) + " ";
        }
        s += "<polyline points='" + points + "' fill='none' stroke='" + c.colour +
             "' stroke-width='2.2' stroke-linejoin='round'/>";
    }
    s += "</svg>";
    return s;
}

}  // namespace q2k
