#include <gtest/gtest.h>

#include "model/enums.h"
#include "model/state.h"

using namespace q2k;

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
    EXPECT_EQ(box().type(), BoxType::Vented);
    EXPECT_EQ(box().boxWidth, TextOrNumber("800"));
    EXPECT_EQ(drawing().geometryPoints[4], GeometryPoint{});
    EXPECT_EQ(drawing().meshZ[200], 0);
    EXPECT_EQ(shell().dragX, 0.0);
}
