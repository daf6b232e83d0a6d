// The box types: their codes (the value in `boxType`), the box-type menu and what each type
// is. A routine asks a type's nature by name (isSingleChamber, isIsobaric, ...) from the one
// table below; adding or checking a type is one row of kBoxTypes.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace q2k {

// Box types (the code in `boxType`). The codes are ordered, and a few routines compare them
// by that order (a code below Vented, for instance).
enum class BoxType : std::int16_t {
    SmallSealed = -1,
    Sealed = 0,
    Vented = 1,
    TwoChamber = 2,
    ThreeChamber = 3,
    TwoChamberIsobaric = 4,
    ThreeChamberIsobaric = 5,
    IsobaricVented = 6,
    FifthOrder = 7,
    IsobaricSealed = 8,
    TwoChamberSeriesVented = 9,
    TwoChamberIsobaricSeriesVented = 10,
    ThreeChamberSeriesVented = 11,
    ThreeChamberIsobaricSeriesVented = 12,
    FifthOrderIsobaric = 13,
    FifthOrderThreeChamberIsobaric = 14,
    FifthOrderThreeChamber = 15,
    FifthOrderHifi = 20,
    FifthOrderHifiIsobaric = 22,
};

// The type of a stored code (any 16-bit code, also one that is no row of kBoxTypes).
constexpr BoxType boxTypeOf(int boxTypeCode) { return static_cast<BoxType>(boxTypeCode); }

// Which of the port menus `port1Menu` and `port2Menu` a box type enables.
enum class PortMenus : std::int16_t { None, Port1, Port2, Both };

struct BoxTypeInfo {
    std::int16_t code;
    BoxType type;
    std::string_view menuItem;  // empty for the types without a menu item (9 to 12)
    std::string_view swedish;   // caption; empty without a menu item
    std::string_view english;
    std::int16_t driversPerUnit;
    PortMenus portMenus;
    std::int16_t chambers;  // 1, 2 or 3 (the Hifi boxes are computed with two)
    bool isobaric;          // the drivers work in isobaric pairs
    bool seriesVented;      // the chambers are vented in series (the types without a menu item)
    bool fifthOrder;        // a fifth-order box (the Hifi boxes too)
    bool hifi;              // a fifth-order Hifi box
};

// The box-type menu `typ`.
inline constexpr std::string_view kBoxTypeMenu = "typ";
inline constexpr std::string_view kBoxTypeMenuSwedish = "Lådtyp";
inline constexpr std::string_view kBoxTypeMenuEnglish = "Box Type";

// Every box type, in code order.
inline constexpr std::array<BoxTypeInfo, 19> kBoxTypes{{
    {-1, BoxType::SmallSealed, "litslut", "Liten sluten", "Small Sealed", 1, PortMenus::None,
     1, false, false, false, false},
    {0, BoxType::Sealed, "slut", "Sluten", "Sealed", 1, PortMenus::None, 1, false, false, false, false},
    {1, BoxType::Vented, "reflex", "Basreflex", "Vented box", 1, PortMenus::Port1, 1, false, false, false, false},
    {2, BoxType::TwoChamber, "tvåkammare", "Tvåkammarlåda", "2 chamber box", 1, PortMenus::Both,
     2, false, false, false, false},
    {3, BoxType::ThreeChamber, "trekam", "Trekammare", "3 chamber box", 2, PortMenus::Both,
     3, false, false, false, false},
    {4, BoxType::TwoChamberIsobaric, "tvåkammarsiso", "Tvåkammars isobarik", "2 chamber isobaric", 2,
     PortMenus::Both, 2, true, false, false, false},
    {5, BoxType::ThreeChamberIsobaric, "trekammarsiso", "Trekammars isobarik", "3 chamber isobaric", 4,
     PortMenus::Both, 3, true, false, false, false},
    {6, BoxType::IsobaricVented, "isorflex", "Isobarik basreflex", "Isobaric Vented box", 2,
     PortMenus::Port1, 1, true, false, false, false},
    {7, BoxType::FifthOrder, "ord5", "5é ordningens låda", "Fifth order box", 1, PortMenus::Port1,
     2, false, false, true, false},
    {8, BoxType::IsobaricSealed, "slutiso", "Sluten isobarik", "Isobaric Sealed box", 2, PortMenus::None,
     1, true, false, false, false},
    {9, BoxType::TwoChamberSeriesVented, "", "", "", 1, PortMenus::Both, 2, false, true, false, false},
    {10, BoxType::TwoChamberIsobaricSeriesVented, "", "", "", 2, PortMenus::Both, 2, true, true, false, false},
    {11, BoxType::ThreeChamberSeriesVented, "", "", "", 2, PortMenus::Both, 3, false, true, false, false},
    {12, BoxType::ThreeChamberIsobaricSeriesVented, "", "", "", 4, PortMenus::Both, 3, true, true, false, false},
    {13, BoxType::FifthOrderIsobaric, "ord5iso", "5é ordningens isobarik", "Fifth order isobaric box", 2,
     PortMenus::Port1, 2, true, false, true, false},
    {14, BoxType::FifthOrderThreeChamberIsobaric, "ordtrekamiso", "5é ord. trekam. isobarik",
     "Fifth order isobaric 3 chamber box", 4, PortMenus::Port2, 3, true, false, true, false},
    {15, BoxType::FifthOrderThreeChamber, "ord5trekam", "5é ordningens trekammare",
     "Fifth order 3 chamber box", 2, PortMenus::Port2, 3, false, false, true, false},
    {20, BoxType::FifthOrderHifi, "hifi", "5é ord. Hifi låda", "Fifth order HIFI-box", 1, PortMenus::Port2,
     2, false, false, true, true},
    {22, BoxType::FifthOrderHifiIsobaric, "isohifi", "5é ord. Hifi låda isobarik",
     "Fifth order isobaric HIFI-box", 2, PortMenus::Port2, 2, true, false, true, true},
}};

// The row of a box-type code; nullptr for a code that does not occur (16 to 19, 21, ...).
constexpr const BoxTypeInfo* findBoxType(int boxTypeCode) {
    for (const BoxTypeInfo& row : kBoxTypes)
        if (row.code == boxTypeCode) return &row;
    return nullptr;
}
constexpr const BoxTypeInfo* findBoxType(BoxType type) { return findBoxType(static_cast<int>(type)); }

// ---------------------------------------------------------------------------------------
// What a type is. A code that does not occur is none of these, except where said.

// The chambers of the type; 0 for a code that does not occur.
constexpr int chamberCount(BoxType type) {
    const BoxTypeInfo* row = findBoxType(type);
    return row ? row->chambers : 0;
}
constexpr bool isSingleChamber(BoxType type) { return chamberCount(type) == 1; }
// Every type but the single-chamber ones; a code that does not occur counts as chambered too.
constexpr bool hasSecondChamber(BoxType type) { return !isSingleChamber(type); }
constexpr bool isThreeChamber(BoxType type) { return chamberCount(type) == 3; }
// A flag of the type's row; false for a code that does not occur.
constexpr bool rowFlag(BoxType type, bool BoxTypeInfo::*flag) {
    const BoxTypeInfo* row = findBoxType(type);
    return row && row->*flag;
}
constexpr bool isIsobaric(BoxType type) { return rowFlag(type, &BoxTypeInfo::isobaric); }
constexpr bool isSeriesVented(BoxType type) { return rowFlag(type, &BoxTypeInfo::seriesVented); }
constexpr bool isFifthOrder(BoxType type) { return rowFlag(type, &BoxTypeInfo::fifthOrder); }
constexpr bool isHifi(BoxType type) { return rowFlag(type, &BoxTypeInfo::hifi); }
// The single-chamber types without a port (the sealed boxes), and those with one (the vented boxes).
constexpr bool isClosed(BoxType type) {
    return isSingleChamber(type) && findBoxType(type)->portMenus == PortMenus::None;
}
constexpr bool isSingleChamberVented(BoxType type) {
    return isSingleChamber(type) && findBoxType(type)->portMenus != PortMenus::None;
}
// The fifth-order boxes other than the Hifi boxes.
constexpr bool isPlainFifthOrder(BoxType type) { return isFifthOrder(type) && !isHifi(type); }

// Whether the type is one of the listed types (a routine's own list).
constexpr bool isOneOf(BoxType type, std::initializer_list<BoxType> types) {
    for (const BoxType t : types)
        if (t == type) return true;
    return false;
}

}  // namespace q2k
