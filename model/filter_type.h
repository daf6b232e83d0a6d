// The filter types of the crossover designer: what each type is, in one table. A row says which
// sections a type has and their default frequencies, which filter each driver slot carries (and
// from which sections), which curves the crossover graph draws and the title of the filter sheet.
// A routine asks these by name (filterTypeInfo, sectionCountOf, slotRole, ...); a stored code
// that is no row (0 = not chosen yet, or any other number a file holds) has no sections, no
// slots, no curves and an empty title.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "model/enums.h"

namespace q2k {

// The stored code of "not chosen yet" (a type's own code is code(FilterType::...)).
inline constexpr std::int16_t kNoFilterType = 0;

// What a driver slot carries.
enum class SlotFilter { None, HighPass, LowPass, BandPass };

// Which filter a driver slot (0..3) carries for a filter type, and its sections (the lower edge
// first for a band-pass; 0 when unused).
struct SlotRole {
    SlotFilter filter = SlotFilter::None;
    int section = 0;       // the high-pass or low-pass section, or the band-pass's lower edge
    int upperSection = 0;  // band-pass only: the low-pass edge
    bool lpad = false;     // the slot takes the L-pad when it is on
    bool conjugate = false;  // the slot takes the conjugate link when it is on
};

// One section edge of a graph curve: the high-pass or the low-pass term of a section.
struct CurveTerm {
    bool highPass = true;
    int section = 0;
};

// One curve of the crossover graph, the sum of its terms.
struct CurveTerms {
    std::array<CurveTerm, 2> terms{};
    int termCount = 0;
    constexpr std::span<const CurveTerm> used() const {
        return std::span<const CurveTerm>(terms).first(static_cast<std::size_t>(termCount));
    }
};

struct FilterTypeInfo {
    std::int16_t code;
    FilterType type;
    int sectionCount;               // the sections (and section boxes) the type uses, 1..6
    std::array<float, 6> defaults;  // Hz, sections 1..6: what a section still at 0 starts with
    int slotCount;                  // driver slots 0 .. slotCount - 1 are in use (and have an "Impedans" button)
    std::array<SlotRole, 4> slotRoles;
    int curveCount;                 // the graph's curves in drawing order
    std::array<CurveTerms, 4> curves;
    std::string_view sheetTitle;    // the filter sheet's title (before the grey "2000")
};

namespace filter_rows {
// {filter, section, upper section, L-pad, conjugate link}
constexpr SlotRole highPassSlot(int section) { return {SlotFilter::HighPass, section, 0, true, false}; }
constexpr SlotRole lowPassSlot(int section) { return {SlotFilter::LowPass, section, 0, false, true}; }
constexpr SlotRole bandPassSlot(int lower) { return {SlotFilter::BandPass, lower, lower + 1, false, false}; }
constexpr CurveTerms highPassCurve(int section) { return {{{{true, section}, {}}}, 1}; }
constexpr CurveTerms lowPassCurve(int section) { return {{{{false, section}, {}}}, 1}; }
constexpr CurveTerms bandPassCurve(int lower) { return {{{{true, lower}, {false, lower + 1}}}, 2}; }
}  // namespace filter_rows

// Every filter type, in code order (the order of the filter-type buttons).
inline constexpr std::array<FilterTypeInfo, 6> kFilterTypes = [] {
    using namespace filter_rows;
    return std::array<FilterTypeInfo, 6>{{
        {1, FilterType::HighPass, 1, {500, 0, 0, 0, 0, 0}, 1, {highPassSlot(1)}, 1, {highPassCurve(1)},
         "Högpassfilter beräknat med Quarnel "},
        {2, FilterType::LowPass, 1, {500, 0, 0, 0, 0, 0}, 1, {lowPassSlot(1)}, 1, {lowPassCurve(1)},
         "Lågpassfilter beräknat med Quarnel "},
        {3, FilterType::BandPass, 2, {500, 3000, 0, 0, 0, 0}, 1, {bandPassSlot(1)}, 1, {bandPassCurve(1)},
         "Bandpassfilter beräknat med Quarnel "},
        // The two-way graph draws the tweeter's curve first.
        {4, FilterType::TwoWay, 2, {1000, 1000, 0, 0, 0, 0}, 2, {lowPassSlot(1), highPassSlot(2)}, 2,
         {highPassCurve(2), lowPassCurve(1)}, "Tvåvägsfilter beräknat med Quarnel "},
        {5, FilterType::ThreeWay, 4, {500, 500, 5000, 5000, 0, 0}, 3,
         {lowPassSlot(1), bandPassSlot(2), highPassSlot(4)}, 3,
         {lowPassCurve(1), bandPassCurve(2), highPassCurve(4)}, "Trevägsfilter beräknat med Quarnel "},
        {6, FilterType::FourWay, 6, {250, 250, 1000, 1000, 5000, 5000}, 4,
         {lowPassSlot(1), bandPassSlot(2), bandPassSlot(4), highPassSlot(6)}, 4,
         {lowPassCurve(1), bandPassCurve(2), bandPassCurve(4), highPassCurve(6)},
         "Fyrvägsfilter beräknat med Quarnel "},
    }};
}();

// Every row's counts agree with its lists: the slots in use carry a filter and the rest none,
// and every curve drawn has a term.
constexpr bool filterTypeRowsAgree() {
    for (const FilterTypeInfo& row : kFilterTypes) {
        for (int k = 0; k < 4; ++k)
            if ((row.slotRoles[static_cast<std::size_t>(k)].filter != SlotFilter::None) != (k < row.slotCount))
                return false;
        for (int c = 0; c < 4; ++c)
            if ((row.curves[static_cast<std::size_t>(c)].termCount > 0) != (c < row.curveCount)) return false;
        if (code(row.type) != row.code) return false;
    }
    return true;
}
static_assert(filterTypeRowsAgree());

// ---------------------------------------------------------------------------------------
// What a type is. A code that is no row answers "nothing" (see the top of this file).

// The row of a stored code; nullptr for 0 and every other code that is no row.
constexpr const FilterTypeInfo* filterTypeInfo(int filterTypeCode) {
    for (const FilterTypeInfo& row : kFilterTypes)
        if (row.code == filterTypeCode) return &row;
    return nullptr;
}

// Whether the code is the given type.
constexpr bool isFilterType(int filterTypeCode, FilterType type) {
    const FilterTypeInfo* row = filterTypeInfo(filterTypeCode);
    return row && row->type == type;
}

// The index of the type's filter-type button: the buttons stand in the order of kFilterTypes.
constexpr int buttonIndexOf(FilterType type) {
    for (std::size_t i = 0; i < kFilterTypes.size(); ++i)
        if (kFilterTypes[i].type == type) return static_cast<int>(i);
    return -1;
}

// The sections the type uses (read back from the section boxes); 0 for a code that is no row.
constexpr int sectionCountOf(int filterTypeCode) {
    const FilterTypeInfo* row = filterTypeInfo(filterTypeCode);
    return row ? row->sectionCount : 0;
}

// The driver slots the type uses (each with its schematic, values and "Impedans" button); 0 for
// a code that is no row.
constexpr int slotCountOf(int filterTypeCode) {
    const FilterTypeInfo* row = filterTypeInfo(filterTypeCode);
    return row ? row->slotCount : 0;
}

// What slot `slot` carries; SlotFilter::None (and no sections) for a slot the type does not use.
constexpr SlotRole slotRole(int filterTypeCode, int slot) {
    const FilterTypeInfo* row = filterTypeInfo(filterTypeCode);
    if (!row || slot < 0 || slot >= row->slotCount) return {};
    return row->slotRoles[static_cast<std::size_t>(slot)];
}

// The curves the crossover graph draws for the type, in drawing order; none for a code that is
// no row.
constexpr std::span<const CurveTerms> graphCurvesOf(int filterTypeCode) {
    const FilterTypeInfo* row = filterTypeInfo(filterTypeCode);
    if (!row) return {};
    return std::span<const CurveTerms>(row->curves).first(static_cast<std::size_t>(row->curveCount));
}

// The filter sheet's title; empty for a code that is no row.
constexpr std::string_view sheetTitleOf(int filterTypeCode) {
    const FilterTypeInfo* row = filterTypeInfo(filterTypeCode);
    return row ? row->sheetTitle : std::string_view();
}

}  // namespace q2k
