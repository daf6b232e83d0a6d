// Design layout of the main window: where every control sits when the window is made, in twips
// relative to its parent's client area. The one place that holds these numbers.
#pragma once

#include <span>
#include <string_view>

namespace q2k {

struct DesignRect {
    std::string_view name;
    int index;  // -1 for a control outside a control array
    int left, top, width, height;
};

// Outer size of the main window at design (twips).
inline constexpr int kMainWindowDesignWidth = 8160;
inline constexpr int kMainWindowDesignHeight = 6000;

// Every placed control of the main window.
std::span<const DesignRect> mainWindowLayout();
// The design rectangle of one control; nullptr when the table has none.
const DesignRect* mainWindowDesignRect(std::string_view name, int index = -1);

}  // namespace q2k
