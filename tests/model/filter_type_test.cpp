// The filter-type table read through its questions: a stored code that is no filter type (0 for
// "not chosen yet", or any number a file holds) has nothing, so no routine draws, prints or reads
// back anything for it.
#include <gtest/gtest.h>

#include "model/filter_type.h"

using namespace q2k;

TEST(FilterTypes, ACodeThatIsNoTypeHasNoSectionsSlotsCurvesOrTitle) {
    const int storedCodes[] = {kNoFilterType, 7, -1, 100};
    for (int stored : storedCodes) {
        EXPECT_EQ(filterTypeInfo(stored), nullptr) << stored;
        EXPECT_EQ(sectionCountOf(stored), 0) << stored;
        EXPECT_EQ(slotCountOf(stored), 0) << stored;
        EXPECT_TRUE(graphCurvesOf(stored).empty()) << stored;
        EXPECT_TRUE(sheetTitleOf(stored).empty()) << stored;
        EXPECT_FALSE(isFilterType(stored, FilterType::FourWay)) << stored;
        for (int slot = -1; slot <= 4; ++slot) {
            const SlotRole role = slotRole(stored, slot);
            EXPECT_EQ(role.filter, SlotFilter::None) << stored << " slot " << slot;
            EXPECT_EQ(role.section, 0) << stored << " slot " << slot;
        }
    }
    // A type's own slots end at its slot count, on either side (and no slot lies beyond the four).
    for (int slot : {-1, 2, 3, 4}) EXPECT_EQ(slotRole(code(FilterType::TwoWay), slot).filter, SlotFilter::None) << slot;
    for (int slot : {-1, 4}) EXPECT_EQ(slotRole(code(FilterType::FourWay), slot).filter, SlotFilter::None) << slot;
}
