// The schematic picture of every driver slot, by the slot table.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "crossover/schematics.h"
#include "model/filter_type.h"

using namespace q2k;

namespace {

// One row of the slot table: the filter type code, the section orders, the L-pad and conjugate
// link flags, and the picture that each of the four slots is expected to show.
struct SlotCase {
    const char* name;
    int filterType;  // the stored code
    std::array<int, 6> orders;  // sections 1..6
    bool lPad, conjugateLink;
    std::array<int, 4> pictures;  // slots 0..3, -1 blank
};

class SlotTable : public ::testing::TestWithParam<SlotCase> {};

// Builds a SchematicChoice from the row and compares schematicForSlot with the expected picture
// for slots 0 to 3, so blank slots are checked too.
TEST_P(SlotTable, GivesEachSlotItsPicture) {
    const SlotCase& c = GetParam();
    SchematicChoice choice;
    choice.filterType = c.filterType;
    // sectionOrder is indexed from 1, so orders[0] lands in sectionOrder[1] and the loop leaves
    // sectionOrder[0] untouched.
    for (int s = 0; s < 6; ++s) choice.sectionOrder[static_cast<std::size_t>(s + 1)] = c.orders[static_cast<std::size_t>(s)];
    choice.lPad = c.lPad;
    choice.conjugateLink = c.conjugateLink;
    // The streamed slot number names the failing slot, because one row checks four slots.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(schematicForSlot(choice, k), c.pictures[static_cast<std::size_t>(k)]) << "slot " << k;
}

// Each row's name becomes its test name through the lambda, so names must be unique and valid
// identifiers. The BandPass rows show that the two section orders are not interchangeable: orders
// 2 then 3 give picture 9, while 3 then 2 give 13. Their L-pad and link flags leave the picture as
// it is: BandPass11 has both set and still gets 6. With kNoFilterType every slot stays -1 despite
// both flags.
INSTANTIATE_TEST_SUITE_P(
    Rows, SlotTable,
    ::testing::Values(
        SlotCase{"NotChosenYet", kNoFilterType, {1, 1, 1, 1, 1, 1}, true, true, {-1, -1, -1, -1}},
        SlotCase{"HighPassOrders", code(FilterType::HighPass), {3, 1, 1, 1, 1, 1}, false, false, {2, -1, -1, -1}},
        SlotCase{"HighPassWithLPad", code(FilterType::HighPass), {2, 1, 1, 1, 1, 1}, true, true, {21, -1, -1, -1}},
        SlotCase{"LowPass", code(FilterType::LowPass), {1, 1, 1, 1, 1, 1}, true, false, {3, -1, -1, -1}},
        SlotCase{"LowPassWithConjugateLink", code(FilterType::LowPass),
                 {3, 1, 1, 1, 1, 1}, false, true, {17, -1, -1, -1}},
        SlotCase{"BandPass11", code(FilterType::BandPass), {1, 1, 1, 1, 1, 1}, true, true, {6, -1, -1, -1}},
        SlotCase{"BandPass12", code(FilterType::BandPass), {1, 2, 1, 1, 1, 1}, false, false, {7, -1, -1, -1}},
        SlotCase{"BandPass13", code(FilterType::BandPass), {1, 3, 1, 1, 1, 1}, false, false, {8, -1, -1, -1}},
        SlotCase{"BandPass21", code(FilterType::BandPass), {2, 1, 1, 1, 1, 1}, false, false, {11, -1, -1, -1}},
        SlotCase{"BandPass22", code(FilterType::BandPass), {2, 2, 1, 1, 1, 1}, false, false, {10, -1, -1, -1}},
        SlotCase{"BandPass23", code(FilterType::BandPass), {2, 3, 1, 1, 1, 1}, false, false, {9, -1, -1, -1}},
        SlotCase{"BandPass31", code(FilterType::BandPass), {3, 1, 1, 1, 1, 1}, false, false, {14, -1, -1, -1}},
        SlotCase{"BandPass32", code(FilterType::BandPass), {3, 2, 1, 1, 1, 1}, false, false, {13, -1, -1, -1}},
        SlotCase{"BandPass33", code(FilterType::BandPass), {3, 3, 1, 1, 1, 1}, false, false, {12, -1, -1, -1}},
        SlotCase{"TwoWay", code(FilterType::TwoWay), {2, 3, 1, 1, 1, 1}, true, true, {16, 22, -1, -1}},
        SlotCase{"ThreeWayLPadOnSection4", code(FilterType::ThreeWay), {1, 1, 1, 2, 1, 1}, true, false, {3, 6, 21, -1}},
        SlotCase{"ThreeWayBandPassFromSections2And3", code(FilterType::ThreeWay),
                 {1, 3, 2, 1, 1, 1}, false, false, {3, 13, 0, -1}},
        SlotCase{"FourWay", code(FilterType::FourWay), {3, 2, 1, 3, 2, 2}, false, false, {5, 11, 13, 1}},
        SlotCase{"FourWayBothBoxes", code(FilterType::FourWay), {1, 1, 1, 1, 1, 3}, true, true, {15, 6, 6, 22}}),
    [](const ::testing::TestParamInfo<SlotCase>& i) { return std::string(i.param.name); });

}  // namespace
