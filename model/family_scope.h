// The box-type family swap: a routine that draws or computes a type as its family sibling puts
// the sibling into `boxType`, keeps the user's type in `savedBoxType`, and puts the user's type
// back on every way out. The sibling tables stay with the routines; the front family is shared
// by the front view and the front section.
#pragma once

#include <cstdint>

#include "model/state.h"

namespace q2k {

// The family a type's front is drawn as (the front view and the front section), tested in this
// order: the codes left are 0 to 7, 9, 10, 11.
inline std::int16_t frontFamily(std::int16_t type) {
    switch (type) {
        case 15: return 11;
        case 14: return 5;
        case 12: return 5;
        case 13: return 4;
        case -1: return 0;
        case 8: return 6;
        case 20: return 2;
        case 22: return 4;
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
        if (saved == Saved::Clear) box().savedBoxType = 0;
    }
    ~BoxTypeFamilyScope() { restore(); }
    BoxTypeFamilyScope(const BoxTypeFamilyScope&) = delete;
    BoxTypeFamilyScope& operator=(const BoxTypeFamilyScope&) = delete;

    // savedBoxType := the user's type, then boxType := family (nothing when they are equal).
    void drawAs(std::int16_t family) {
        if (family == userType_) return;
        box().savedBoxType = userType_;
        box().boxType = family;
        mapped_ = true;
    }
    // Puts the user's type back now; with Restore::IfMapped the end of the scope then leaves
    // boxType alone.
    void restore() {
        if (mapped_ || always_) box().boxType = userType_;
        mapped_ = false;
    }
    std::int16_t userType() const { return userType_; }

private:
    std::int16_t userType_;
    bool always_;
    bool mapped_ = false;
};

}  // namespace q2k
