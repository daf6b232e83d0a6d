// Design layout of the main window (twips). The window is 8160 x 6000 twips (client area about
// 8040 x 5250): a toolbar row at the top, the dimension column at the left, the work area in the
// middle, the rating panel (box view) or the crossover palette (filter view) at the right and the
// status bar along the bottom.
#include "forms/main_window_layout.h"

#include <cstddef>
#include <vector>

#include "forms/main_window.h"

namespace q2k {

namespace {

// Toolbar.
constexpr int kToolTop = 30, kToolSize = 480;
// Left column: a caption row and a box row per dimension, 720 twips apart.
constexpr int kRowTop = 600, kRowPitch = 720, kCaptionHeight = 240;
constexpr int kBoxOffset = 240, kBoxWidth = 1020, kBoxHeight = 315, kSpinWidth = 240;
constexpr int kColumnWidth = 1320;
// Work area.
constexpr int kWorkLeft = 1440, kWorkTop = 600, kWorkWidth = 5160, kWorkHeight = 4245;
// Right column (rating panel and crossover palette share it).
constexpr int kPanelLeft = 6645, kPanelWidth = 1455;
constexpr int kRatingHeight = 4800, kPaletteHeight = 4920;
// Crossover palette, below the L-pad's attenuation bar (which ends at 4050): the conjugate-link
// box and three rows of driver sizes.
constexpr int kLinkTop = 4050, kSizeRowTop = kLinkTop + 255, kSizeRowPitch = 195;
// Rating rows: icon, then four thin bars stacked beside it.
constexpr int kRatingRowTop = 240, kRatingRowPitch = 345;
constexpr int kIconLeft = 60, kIconWidth = 360, kIconHeight = 330;
constexpr int kBarLeft = 480, kBarWidth = 915, kBarHeight = 75, kBarPitch = 85;
// Status bar.
// (The status bar lies along the bottom edge of the client area whatever its design place.)
constexpr int kStatusTop = 4920, kStatusHeight = 330, kStatusWidth = 8040;

std::vector<DesignRect> buildLayout() {
    std::vector<DesignRect> t = {
        // Toolbar buttons, left to right, and the volume text after them.
        {"Image15", -1, 0, kToolTop, kToolSize, kToolSize},
        {"Image1", -1, 600, kToolTop, kToolSize, kToolSize},
        {"Image16", -1, 1200, kToolTop, kToolSize, kToolSize},
        {"Image17", -1, 1800, kToolTop, kToolSize, kToolSize},
        {"Image19", -1, 2280, kToolTop, kToolSize, kToolSize},
        {"Image20", -1, 2760, kToolTop, kToolSize, kToolSize},
        {"Image21", -1, 3240, kToolTop, kToolSize, kToolSize},
        {"Image25", -1, 3840, kToolTop, kToolSize, kToolSize},
        {"Label13", -1, 4440, 120, 1035, 285},
        // Rating box at the top right, left of the rating panel; its percentage over the bar.
        {"Picture5", -1, 5505, 45, 1020, 450},
        {"Label5", -1, 210, 105, 600, 240},

        // Left column. Row 1: depth.
        {"Option1", -1, 0, kRowTop, 240, kCaptionHeight},
        {"Label27", -1, 240, kRowTop, 1080, kCaptionHeight},
        {"Text3", -1, 0, kRowTop + kBoxOffset, kBoxWidth, kBoxHeight},
        {"VScroll4", -1, kBoxWidth, kRowTop + kBoxOffset, kSpinWidth, kBoxHeight},
        // Row 2: width.
        {"Option3", -1, 0, kRowTop + kRowPitch, 240, kCaptionHeight},
        {"Label26", -1, 240, kRowTop + kRowPitch, 1080, kCaptionHeight},
        {"Text2", -1, 0, kRowTop + kRowPitch + kBoxOffset, kBoxWidth, kBoxHeight},
        {"vscroll3", -1, kBoxWidth, kRowTop + kRowPitch + kBoxOffset, kSpinWidth, kBoxHeight},
        // Row 3: height.
        {"Option4", -1, 0, kRowTop + 2 * kRowPitch, 240, kCaptionHeight},
        {"Label16", -1, 240, kRowTop + 2 * kRowPitch, 1080, kCaptionHeight},
        {"Text1", -1, 0, kRowTop + 2 * kRowPitch + kBoxOffset, kBoxWidth, kBoxHeight},
        {"vscroll2", -1, kBoxWidth, kRowTop + 2 * kRowPitch + kBoxOffset, kSpinWidth, kBoxHeight},
        // Row 4: extra length of the sloped side.
        {"Label6", -1, 0, kRowTop + 3 * kRowPitch, kColumnWidth, kCaptionHeight},
        {"Text4", -1, 0, kRowTop + 3 * kRowPitch + kBoxOffset, kBoxWidth, kBoxHeight},
        {"vscroll1", -1, kBoxWidth, kRowTop + 3 * kRowPitch + kBoxOffset, kSpinWidth, kBoxHeight},
        // Row 5: angle of the sloped side.
        {"Label1", -1, 0, kRowTop + 4 * kRowPitch, kColumnWidth, kCaptionHeight},
        {"Text5", -1, 0, kRowTop + 4 * kRowPitch + kBoxOffset, kBoxWidth, kBoxHeight},
        {"vscroll5", -1, kBoxWidth, kRowTop + 4 * kRowPitch + kBoxOffset, kSpinWidth, kBoxHeight},
        // Row 6: cabin gain in the graph; in the filter view the sixth section box below it.
        {"Check3d1", -1, 120, kRowTop + 5 * kRowPitch, 240, 255},
        {"Label28", -1, 360, kRowTop + 5 * kRowPitch, 960, 255},
        {"Text6", -1, 0, kRowTop + 5 * kRowPitch + kBoxOffset, kBoxWidth, kBoxHeight},
        {"vscroll6", -1, kBoxWidth, kRowTop + 5 * kRowPitch + kBoxOffset, kSpinWidth, kBoxHeight},
        // Driver count and board thickness (box view) at the foot of the column.
        {"Label2", -1, 0, 4455, 900, 225},
        {"HScroll1", -1, 900, 4440, 420, 240},
        {"Label30", -1, 0, 4695, 900, 225},
        {"hscroll2", -1, 900, 4680, 420, 240},
        // Order rows of the filter view, over the caption rows.
        {"Picture7", -1, 0, 600, 1320, 240},
        {"Picture9", -1, 0, 1320, 1320, 240},
        {"Picture10", -1, 0, 2040, 1320, 240},
        {"Picture11", -1, 0, 2760, 1320, 240},
        {"Picture12", -1, 0, 3480, 1320, 240},
        {"Picture13", -1, 120, 4200, 1200, 255},
        // The hidden view flag.
        {"Check1", -1, 0, 0, 255, 255},

        // Work area and its three pictures (front view, side view, graph).
        {"Picture4", -1, kWorkLeft, kWorkTop, kWorkWidth, kWorkHeight},
        {"Picture1", -1, 150, 150, kWorkWidth - 300, kWorkHeight / 2 - 300},
        {"Picture2", -1, 150, kWorkHeight / 2, kWorkWidth / 2 - 300, kWorkHeight / 2 - 300},
        {"Picture3", -1, kWorkWidth / 2 + 300, kWorkHeight / 2, kWorkWidth / 2 - 450, kWorkHeight / 2 - 300},
        // Caption labels of the response graph (the graph places them itself when it draws).
        {"Label14", -1, 1000, 60, 600, 225},
        {"Label19", -1, 1000, 1500, 600, 225},
        {"Label22", -1, 200, 1500, 450, 225},
        {"Label23", -1, 1600, 1500, 450, 225},
        {"Label24", -1, 0, 800, 150, 225},
        {"Label7", -1, 0, 1400, 300, 225},
        {"Label9", -1, 0, 200, 300, 225},
        {"Label11", -1, 150, 0, 300, 225},

        // Right column.
        {"Frame1", -1, kPanelLeft, 0, kPanelWidth, kRatingHeight},
        {"Frame2", -1, kPanelLeft, 0, kPanelWidth, kPaletteHeight},
        {"Check2", -1, 0, 3600, 1455, 255},
        {"HScroll3", -1, 0, 3840, 1455, 210},
        // The conjugate link and its driver sizes close up under the attenuation bar, one size
        // row after the other, so that the last row ends inside the palette (which ends where
        // the status bar begins at the design size).
        {"Check3", -1, 0, kLinkTop, 1455, 255},
        {"Option5", 5, 0, kSizeRowTop, 735, kSizeRowPitch},
        {"Option5", 6, 720, kSizeRowTop, 735, kSizeRowPitch},
        {"Option5", 8, 0, kSizeRowTop + kSizeRowPitch, 495, kSizeRowPitch},
        {"Option5", 10, 720, kSizeRowTop + kSizeRowPitch, 735, kSizeRowPitch},
        {"Option5", 12, 0, kSizeRowTop + 2 * kSizeRowPitch, 615, kSizeRowPitch},
        {"Option5", 15, 720, kSizeRowTop + 2 * kSizeRowPitch, 735, kSizeRowPitch},

        // Status bar along the bottom edge.
        {"panel3d2", -1, 0, kStatusTop, kStatusWidth, kStatusHeight},

        // Hidden picture holders.
        {"Image28", -1, 0, 0, kToolSize, kToolSize},
    };
    for (const char* holder : {"Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9",
                               "Image10", "Image11", "Image12", "Image13", "Image14", "Image18", "Image23",
                               "Image24"})
        t.push_back({holder, -1, 0, kToolTop, kToolSize, kToolSize});
    for (int i = 0; i <= 22; ++i)
        if (i != 18 && i != 19) t.push_back({"Image26", i, 0, 0, 8640 / 8, 8130 / 8});

    // Rating rows.
    for (int row = 0; row < static_cast<int>(kRatingPanelTypes.size()); ++row) {
        const int top = kRatingRowTop + row * kRatingRowPitch;
        t.push_back({"Picture6", ratingIconIndex(kRatingPanelTypes[static_cast<std::size_t>(row)]), kIconLeft, top,
                     kIconWidth, kIconHeight});
        for (int c = 0; c < 4; ++c)
            t.push_back({"ProgressBar1", row * 4 + c + 1, kBarLeft, top + c * kBarPitch, kBarWidth, kBarHeight});
    }

    // Filter-type buttons of the palette, two columns of three.
    for (int i = 0; i < 6; ++i)
        t.push_back({"Image22", i, (i % 2) * 735, 240 + (i / 2) * 1110, 720, 1080});

    // Order rows: button "6", "12", "18" at x 0, 360, 750 and their captions at 240, 540, 930.
    // Row 1 numbers its buttons upwards with the order, rows 2 to 6 downwards.
    constexpr int kButtonX[3] = {0, 360, 750}, kCaptionX[3] = {240, 540, 930}, kCaptionW[3] = {120, 210, 300};
    for (int row = 0; row < 6; ++row)
        for (int order = 0; order < 3; ++order) {
            const int index = row == 0 ? order : row * 3 + 2 - order;
            t.push_back({"Option2", index, kButtonX[order], 0, 200, 195});
            t.push_back({"orderCaption", index, kCaptionX[order], 0, kCaptionW[order], 195});
        }

    // Driver slots of the filter view: schematic, value panel and its "Impedans" button.
    for (int k = 0; k < 4; ++k) {
        t.push_back({"Image27", k, k * (kWorkWidth / 4), 0, kWorkWidth / 4, kWorkHeight / 3});
        t.push_back({"Picture14", k, k * (kWorkWidth / 4), kWorkHeight / 3, kWorkWidth / 4, kWorkHeight / 6});
        t.push_back({"Command1", k, kWorkWidth / 4 - 735, kWorkHeight / 6 - 195, 735, 195});
    }
    return t;
}

}  // namespace

std::span<const DesignRect> mainWindowLayout() {
    static const std::vector<DesignRect> table = buildLayout();
    return table;
}

const DesignRect* mainWindowDesignRect(std::string_view name, int index) {
    for (const DesignRect& r : mainWindowLayout())
        if (r.name == name && r.index == index) return &r;
    return nullptr;
}

}  // namespace q2k
