// The box-type gallery "Lådtyper": our sketches of the fifteen box types that the type menu
// offers, typeSketches(0) to typeSketches(14) in the order of kGalleryBoxTypes (resources/box_type_pictures.h),
// each with the type's name below it. A click on a sketch chooses that type as its menu item
// does; the gallery is opened modally from the toolbar (showBoxTypeGallery).
#pragma once

#include "platform/controls.h"

namespace q2k {

class BoxTypeGallery : public ui::Form {
public:
    BoxTypeGallery();

    ui::ControlArray<ui::ImageBox> typeSketches;  // the sketches 0..14
    ui::ControlArray<ui::Label> typeNameLabels;   // the type's name under the sketch of the same index
};

// The one gallery window (made on first use, with its pictures; loaded when first shown).
BoxTypeGallery& boxTypeGallery();

// The gallery, shown modally from the toolbar.
void showBoxTypeGallery();

}  // namespace q2k
