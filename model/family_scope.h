// The box-type family swap: a routine that draws or computes a type as its family sibling puts
// the sibling into `boxType`, keeps the user's type in `savedBoxType`, and puts the user's type
// back on every way out. The sibling tables stay with the routines; the front family is shared
// by the front view and the front section.
#pragma once

#include <cstdint>

#include "model/box_type.h"
#include "model/state.h"

namespace q2k {

// The family a type's front is drawn as (the front view and the front section), tested in this
// order: the types left are Sealed to FifthOrder and the series-vented boxes but the isobaric
// three-chamber one.
inline BoxType frontFamily(BoxType type) {
    using enum BoxType;
    switch (type) {
        case FifthOrderThreeChamber: return ThreeChamberSeriesVented;
        case FifthOrderThreeChamberIsobaric: return ThreeChamberIsobaric;
        case ThreeChamberIsobaricSeriesVented: return ThreeChamberIsobaric;
        case FifthOrderIsobaric: return TwoChamberIsobaric;
        case SmallSealed: return Sealed;
        case IsobaricSealed: return IsobaricVented;
        case FifthOrderHifi: return TwoChamber;
        case FifthOrderHifiIsobaric: return TwoChamberIsobaric;
        default: return type;
    }
}

// Keeps the user's box type while a routine puts a sibling into `boxType`, and puts the user's
// type back when the routine leaves, whichever way it leaves (also on an exception).
class BoxTypeFamilyScope {
public:
    // Whether the scope starts by setting savedBoxType to 0 or leaves it as the last routine left it.
    enum class Saved { Keep, Clear };
    // What the end of the scope (and restore()) writes: the user's type back only when drawAs put
    // a sibling in, or the user's type always (whatever the routine left in boxType).
    enum class Restore { IfMapped, Always };

    explicit BoxTypeFamilyScope(Saved saved = Saved::Keep, Restore restore = Restore::IfMapped)
        : userType_(box().boxType), always_(restore == Restore::Always) {
        if (saved == Saved::Clear) box().savedBoxType = kNoSavedBoxType;
    }
    ~BoxTypeFamilyScope() { restore(); }
    BoxTypeFamilyScope(const BoxTypeFamilyScope&) = delete;
    BoxTypeFamilyScope& operator=(const BoxTypeFamilyScope&) = delete;

    // savedBoxType := the user's type, then boxType := family (nothing when they are equal).
    void drawAs(BoxType family) {
        if (family == boxTypeOf(userType_)) return;
        box().savedBoxType = userType_;
        box().setType(family);
        mapped_ = true;
    }
    // Puts the user's type back now; with Restore::IfMapped the end of the scope then leaves
    // boxType alone.
    void restore() {
        if (mapped_ || always_) box().boxType = userType_;
        mapped_ = false;
    }
    BoxType userType() const { return boxTypeOf(userType_); }

private:
    std::int16_t userType_;
    bool always_;
    bool mapped_ = false;
};

}  // namespace q2k
