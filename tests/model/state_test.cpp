#include <gtest/gtest.h>

#include "model/enums.h"
#include "model/state.h"

using namespace q2k;

TEST(DesignState, DefaultsBeforeAnyFileIsRead) {
    resetDesignState();
    const DriverParameters& d = driver();
    EXPECT_EQ(d.vas, TextOrNumber("210"));
    EXPECT_EQ(d.fs, TextOrNumber("25"));
    EXPECT_EQ(d.qts, 0.35f);
    EXPECT_EQ(d.driverSizeInch, 12);
    EXPECT_EQ(d.driverCount, 2);
    EXPECT_EQ(d.driverUnits, 1);
    // Sub-measures from the size: 25.5, 1, 10 and 15 times 12.
    EXPECT_EQ(d.subT1, 306.0f);
    EXPECT_EQ(d.subT2, 12.0f);
    EXPECT_EQ(d.subD1, 120.0f);
    EXPECT_EQ(d.subM1, 180.0f);
    EXPECT_EQ(d.speakerBrand, "RQN");
    EXPECT_EQ(d.speakerFileTitle, "RQN8");

    const BoxDesign& b = box();
    EXPECT_EQ(b.boxType, code(BoxType::Vented));
    EXPECT_EQ(b.boxWidth, TextOrNumber("800"));
    EXPECT_EQ(b.boxHeight, TextOrNumber("480"));
    EXPECT_EQ(b.extraLength, TextOrNumber("100"));
    EXPECT_EQ(b.materialThickness, "19");
    EXPECT_EQ(b.f3dB, TextOrNumber("40"));
    // The port sets start as numbers, not texts.
    EXPECT_TRUE(b.port1Count.isNumber());
    EXPECT_EQ(b.port1Count, TextOrNumber(1));
    EXPECT_EQ(b.port1Diameter, TextOrNumber(70));
    EXPECT_EQ(b.port2Count, TextOrNumber(1));
    EXPECT_EQ(b.port2Diameter, TextOrNumber(70));
    // Exactly one baffle flag is set.
    EXPECT_EQ(b.baffleType1 + b.baffleType2 + b.baffleType3, -1);
    EXPECT_EQ(b.baffleType1, -1);

    EXPECT_EQ(results().totalVolume, 70.0f);
    EXPECT_EQ(results().chamber2Volume, 70);
    EXPECT_EQ(results().port1Length, 10);

    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(filter().sectionOrder[k], 1.0f) << k;
        EXPECT_EQ(filter().driverImpedance[k], 4.0f) << k;
    }
    EXPECT_EQ(filter().filterType, 0);
    EXPECT_EQ(shell().englishUi, code(UiLanguage::English));
    EXPECT_EQ(shell().loadingDone, 0);
    EXPECT_EQ(owner().userCompany, "Privat");
}

TEST(DesignState, OneInstanceAndResetRestoresDefaults) {
    resetDesignState();
    EXPECT_EQ(&designState().box, &box());
    EXPECT_EQ(&designState().drawing, &drawing());
    box().boxType = code(BoxType::FifthOrderHifi);
    box().boxWidth = 600.0;
    drawing().geometryPoints[4] = GeometryPoint{-10, 20};
    drawing().meshZ[200] = 5;
    shell().dragX = 12.5;
    resetDesignState();
    EXPECT_EQ(box().boxType, 1);
    EXPECT_EQ(box().boxWidth, TextOrNumber("800"));
    EXPECT_EQ(drawing().geometryPoints[4], GeometryPoint{});
    EXPECT_EQ(drawing().meshZ[200], 0);
    EXPECT_EQ(shell().dragX, 0.0);
}

TEST(DesignState, ArrayBounds) {
    // Arrays hold elements 0 to their upper bound.
    EXPECT_EQ(filter().sectionFreq.size(), 11u);
    EXPECT_EQ(drawing().geometryPoints.size(), 5u);
    EXPECT_EQ(drawing().meshX.size(), 201u);
    EXPECT_EQ(drawing().meshY.size(), 201u);
    EXPECT_EQ(drawing().meshZ.size(), 201u);
}
