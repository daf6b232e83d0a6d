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

// What each type is, as the routines ask it; the sets are the types' own lists, written out.
TEST(BoxTypes, NaturesByName) {
    auto typesWhere = [](bool (*is)(BoxType)) {
        std::set<int> codes;
        for (const BoxTypeInfo& row : kBoxTypes)
            if (is(row.type)) codes.insert(row.code);
        return codes;
    };
    EXPECT_EQ(typesWhere(isSingleChamber), (std::set<int>{-1, 0, 1, 6, 8}));
    EXPECT_EQ(typesWhere(isThreeChamber), (std::set<int>{3, 5, 11, 12, 14, 15}));
    EXPECT_EQ(typesWhere(isClosed), (std::set<int>{-1, 0, 8}));
    EXPECT_EQ(typesWhere(isSingleChamberVented), (std::set<int>{1, 6}));
    EXPECT_EQ(typesWhere(isIsobaric), (std::set<int>{4, 5, 6, 8, 10, 12, 13, 14, 22}));
    EXPECT_EQ(typesWhere(isSeriesVented), (std::set<int>{9, 10, 11, 12}));
    EXPECT_EQ(typesWhere(isFifthOrder), (std::set<int>{7, 13, 14, 15, 20, 22}));
    EXPECT_EQ(typesWhere(isPlainFifthOrder), (std::set<int>{7, 13, 14, 15}));
    EXPECT_EQ(typesWhere(isHifi), (std::set<int>{20, 22}));
    // An isobaric type drives pairs: never one driver per unit.
    for (const BoxTypeInfo& row : kBoxTypes)
        if (row.isobaric) {
            EXPECT_GE(row.driversPerUnit, 2) << row.code;
        }

    // A code that does not occur is none of them, but counts as having a second chamber.
    const BoxType unknown = boxTypeOf(16);
    EXPECT_EQ(chamberCount(unknown), 0);
    EXPECT_TRUE(hasSecondChamber(unknown));
    EXPECT_FALSE(isSingleChamber(unknown) || isClosed(unknown) || isSingleChamberVented(unknown) ||
                 isIsobaric(unknown) || isFifthOrder(unknown) || isHifi(unknown));
    EXPECT_FALSE(hasSecondChamber(BoxType::IsobaricVented));
    EXPECT_TRUE(hasSecondChamber(BoxType::FifthOrderHifi));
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
