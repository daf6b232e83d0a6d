// The pictures of the main window's toolbar, drawn for this program as SVG text on a 32 x 32
// grid. The shell renders them at each button's own pixel size.
#pragma once

#include <string>

namespace q2k {

// What a toolbar picture shows.
enum class ToolbarPicture {
    BoxTypeGallery,     // four small cabinets: the gallery of box types
    SpeakerParameters,  // a bass driver seen from the front: get speaker parameters
    OpenBox,            // an open folder
    SaveBox,            // a diskette
    ParameterDialog,    // a panel of sliders: type the driver's parameters
    DrawingPreview,     // a drawing sheet under a magnifier
    Print,              // a printer
    FilterView,         // two crossing response curves: the crossover designer
};

// How a picture looks: at rest, under the mouse, or switched on (the filter-view switch).
enum class ToolbarLook { Normal, Hover, Active };

// The SVG text of a picture in one look (no text elements, a transparent ground at rest).
std::string toolbarPictureSvg(ToolbarPicture picture, ToolbarLook look);

}  // namespace q2k
