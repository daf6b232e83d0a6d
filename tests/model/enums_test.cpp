#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/enums.h"

using namespace q2k;

TEST(BoxTypes, CodesMenusAndUnits) {
    std::set<int> codes;
    for (const BoxTypeInfo& row : kBoxTypes) {
        EXPECT_EQ(row.code, code(row.type));
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
        EXPECT_EQ(findBoxType(row.code), &row);
        // Only 9 to 12 have no menu item; those have no captions either.
        const bool hidden = row.code >= 9 && row.code <= 12;
        EXPECT_EQ(row.menuItem.empty(), hidden) << row.code;
        EXPECT_EQ(row.swedish.empty(), hidden) << row.code;
        EXPECT_EQ(row.english.empty(), hidden) << row.code;
        EXPECT_TRUE(row.driversPerUnit == 1 || row.driversPerUnit == 2 || row.driversPerUnit == 4);
    }
    for (int c : {16, 17, 18, 19, 21, 23, -2}) EXPECT_EQ(findBoxType(c), nullptr) << c;
}

TEST(Vocabularies, EveryRowStandsAtItsCode) {
    for (std::size_t i = 0; i < kListeningSpaces.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(code(kListeningSpaces[i].space)), i);
    for (std::size_t i = 0; i < kMusicCharacters.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(code(kMusicCharacters[i].character)), i);
    for (std::size_t i = 0; i < kPortPresets.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(code(kPortPresets[i].preset)), i);

    // Port presets: item names follow count and nominal size; "10cm" tubes are 103 mm.
    for (const PortPresetInfo& p : kPortPresets) {
        if (p.preset == PortPreset::CustomCount) continue;
        const std::string size = std::string(p.swedish.substr(2, p.swedish.size() - 4));
        EXPECT_EQ(p.port1Item, "e" + std::to_string(p.count) + "x" + size);
        EXPECT_EQ(p.port2Item, "r" + std::to_string(p.count) + "x" + size);
        EXPECT_EQ(p.swedish, std::to_string(p.count) + "x" + size + "cm");
        const int mm = size == "10" ? 103 : std::stoi(size) * 10;
        EXPECT_EQ(p.diameterMm, mm) << p.swedish;
    }
}
