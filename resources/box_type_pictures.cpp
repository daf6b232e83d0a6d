// Our sketches of the box types, built as SVG text from a small description of each enclosure:
// the outer walls, the partitions, the drivers (single or as an isobaric pair in its coupling
// chamber) and the port tubes. Everything is drawn in a 120 x 90 user square; a driver or a
// port is drawn once, facing +x with its baffle (or opening) at the origin, and turned into place.
#include "resources/box_type_pictures.h"

#include <charconv>
#include <string>
#include <vector>

namespace q2k {

namespace {

// Facing directions (degrees; the SVG y axis points down).
constexpr int kRight = 0, kDown = 90, kLeft = 180, kUp = -90;

enum class Walls { Full, Small };

struct Partition {
    int x1, y1, x2, y2;
};

struct DriverMark {
    int x, y, facing;
    bool isobaric;
};

struct PortMark {
    int x, y, facing;  // the tube's opening; the tube runs from it against the facing
    int length;
};

struct Sketch {
    BoxType type;
    Walls walls;
    std::vector<Partition> partitions;
    std::vector<DriverMark> drivers;
    std::vector<PortMark> ports;
};

constexpr const char* kWall = "#6b4a2b";
constexpr const char* kInside = "#f3e6cc";
constexpr const char* kCone = "#3a3a3a";
constexpr const char* kMagnet = "#8c8c8c";
constexpr const char* kTube = "#ffffff";

// A driver seen in section on its baffle: the cone in front of the origin's baffle line, the
// magnet behind it; an isobaric pair adds the coupling chamber and the second driver behind.
std::string driverMark(int x, int y, int facing, bool isobaric) {
    std::string s = "<g transform='translate(" + std::to_string(x) + " " + std::to_string(y) + ") rotate(" +
                    std::to_string(facing) + ")'>";
    const auto oneDriver = [](int at) {
        const std::string a = std::to_string(at);
        return "<polygon points='" + a + ",-14 " + a + ",14 " + std::to_string(at - 9) + ",5 " +
               std::to_string(at - 9) + ",-5' fill='" + kCone + "'/>" + "<rect x='" + std::to_string(at - 14) +
               "' y='-6' width='5' height='12' fill='" + kMagnet + "'/>";
    };
    if (isobaric)
        s += std::string("<rect x='-17' y='-16' width='17' height='32' fill='none' stroke='") + kWall +
             "' stroke-width='2'/>" + oneDriver(-17);
    s += oneDriver(0);
    s += "</g>";
    return s;
}

std::string portMark(int x, int y, int facing, int length) {
    return "<g transform='translate(" + std::to_string(x) + " " + std::to_string(y) + ") rotate(" +
           std::to_string(facing) + ")'><rect x='" + std::to_string(-length) + "' y='-5' width='" +
           std::to_string(length) + "' height='10' fill='" + kTube + "' stroke='" + kWall +
           "' stroke-width='1.5'/></g>";
}

std::string line(int x1, int y1, int x2, int y2) {
    return "<line x1='" + std::to_string(x1) + "' y1='" + std::to_string(y1) + "' x2='" + std::to_string(x2) +
           "' y2='" + std::to_string(y2) + "' stroke='" + kWall + "' stroke-width='3'/>";
}

// A coordinate in SVG form: "." as the decimal point whatever the locale.
std::string coord(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

std::string render(const Sketch& k, int pictureWidth, int pictureHeight) {
    // The view: the sketch's square, widened in one direction to the picture's proportions.
    double vx = 0, vy = 0, vw = kBoxTypeSketchWidth, vh = kBoxTypeSketchHeight;
    if (pictureWidth > 0 && pictureHeight > 0) {
        const double aspect = static_cast<double>(pictureWidth) / pictureHeight;
        if (aspect > vw / vh) {
            vw = vh * aspect;
            vx = (kBoxTypeSketchWidth - vw) / 2;
        } else {
            vh = vw / aspect;
            vy = (kBoxTypeSketchHeight - vh) / 2;
        }
    }
    const std::string view = coord(vx) + " " + coord(vy) + " " + coord(vw) + " " + coord(vh);
    std::string s = "<svg xmlns='http://www.w3.org/2000/svg' width='" + coord(vw) + "' height='" + coord(vh) +
                    "' viewBox='" + view + "'>";
    s += "<rect x='" + coord(vx) + "' y='" + coord(vy) + "' width='" + coord(vw) + "' height='" + coord(vh) +
         "' fill='#ffffff'/>";
    if (k.walls == Walls::Small)
        s += std::string("<rect x='28' y='18' width='64' height='54' fill='") + kInside + "' stroke='" + kWall +
             "' stroke-width='4'/>";
    else
        s += std::string("<rect x='4' y='4' width='112' height='82' fill='") + kInside + "' stroke='" + kWall +
             "' stroke-width='4'/>";
    for (const Partition& p : k.partitions) s += line(p.x1, p.y1, p.x2, p.y2);
    for (const DriverMark& d : k.drivers) s += driverMark(d.x, d.y, d.facing, d.isobaric);
    for (const PortMark& p : k.ports) s += portMark(p.x, p.y, p.facing, p.length);
    s += "</svg>";
    return s;
}

// The enclosures. Single-chamber boxes carry the driver in the right-hand wall; the band-pass
// boxes carry it on a partition, with their chambers sealed or vented as the type has them.
std::vector<Sketch> sketches() {
    std::vector<Sketch> t;
    const auto single = [&](BoxType type, Walls w, bool iso, bool vented) {
        Sketch k{type, w, {}, {}, {}};
        if (w == Walls::Small) {
            k.drivers.push_back({92, 45, kRight, iso});
        } else if (vented) {
            k.drivers.push_back({116, 30, kRight, iso});
            k.ports.push_back({116, 68, kRight, 40});
        } else {
            k.drivers.push_back({116, 45, kRight, iso});
        }
        t.push_back(k);
    };
    single(BoxType::SmallSealed, Walls::Small, false, false);
    single(BoxType::Sealed, Walls::Full, false, false);
    single(BoxType::IsobaricSealed, Walls::Full, true, false);
    single(BoxType::Vented, Walls::Full, false, true);
    single(BoxType::IsobaricVented, Walls::Full, true, true);

    // Two chambers, driver on the partition: both chambers vented, or the rear one sealed.
    const std::vector<Partition> middle{{60, 6, 60, 84}};
    for (const bool iso : {false, true}) {
        t.push_back({iso ? BoxType::TwoChamberIsobaric : BoxType::TwoChamber, Walls::Full, middle,
                     {{60, 45, kRight, iso}},
                     {{116, 66, kRight, 30}, {4, 66, kLeft, 30}}});
        t.push_back({iso ? BoxType::FifthOrderIsobaric : BoxType::FifthOrder, Walls::Full, middle,
                     {{60, 45, kRight, iso}}, {{116, 66, kRight, 30}}});
    }
    // Three chambers, a driver on each partition. The three-chamber boxes drive the two outer
    // chambers from the middle one and vent all three (the drivers sit at different heights so
    // that two isobaric pairs fit side by side); the fifth-order ones drive the vented middle
    // chamber from the sealed outer ones.
    for (const bool iso : {false, true}) {
        t.push_back({iso ? BoxType::ThreeChamberIsobaric : BoxType::ThreeChamber, Walls::Full,
                     {{36, 6, 36, 84}, {84, 6, 84, 84}},
                     {{36, 28, kLeft, iso}, {84, 62, kRight, iso}},
                     {{4, 68, kLeft, 22}, {116, 68, kRight, 22}, {76, 4, kUp, 22}}});
        t.push_back({iso ? BoxType::FifthOrderThreeChamberIsobaric : BoxType::FifthOrderThreeChamber, Walls::Full,
                     {{40, 6, 40, 84}, {80, 6, 80, 84}},
                     {{40, 45, kRight, iso}, {80, 45, kLeft, iso}}, {{60, 4, kUp, 22}}});
    }
    // The Hifi boxes: a level partition with the driver firing down into the vented lower
    // chamber, and a tube through the partition from the upper chamber.
    for (const bool iso : {false, true})
        t.push_back({iso ? BoxType::FifthOrderHifiIsobaric : BoxType::FifthOrderHifi, Walls::Full, {{6, 45, 114, 45}},
                     {{40, 45, kDown, iso}},
                     {{116, 68, kRight, 30}, {84, 45, kDown, 22}}});
    return t;
}

}  // namespace

std::string boxTypeSketchSvg(BoxType type, int pictureWidth, int pictureHeight) {
    static const std::vector<Sketch> all = sketches();
    for (const Sketch& k : all)
        if (k.type == type) return render(k, pictureWidth, pictureHeight);
    return {};
}

}  // namespace q2k
