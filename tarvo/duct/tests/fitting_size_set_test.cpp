// The setters of the fitting size set and the parameter-list slot, and the getters the palette
// and the section generation read them through.
#include "tarvo/duct/core/fitting_size_set.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using tarvo::duct::DuctEngine;

class FittingSizeSetTest : public tarvo::testing::TarvoTest {
protected:
    // slot, width A, width B, height A, height B, diameter A, diameter B.
    using Values = std::array<double, 7>;
    static Values Current()
    {
        const tarvo::duct::FittingSizeSet& set = tarvo::duct::CurrentFittingSizes();
        return {static_cast<double>(DuctCore_GetRouteAttrKind()),
                set.widthA,
                set.widthB,
                set.heightA,
                set.heightB,
                set.diameterA,
                set.diameterB};
    }
};

TEST_F(FittingSizeSetTest, SlotAndSizesSetOnlyTheValuesNotBelowZero)
{
    struct Case {
        const char* what;
        Values given;
        Values expected;
    };
    // Before each row: slot 1, sizes 10 to 60 in argument order.
    const Case cases[] = {
        {"slot -1 and width A -1 keep both", {-1, -1, 2, 3, 4, 5, 6}, {1, 10, 2, 3, 4, 5, 6}},
        {"0 counts as a value", {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"every value negative keeps them all",
         {-1, -0.5, -1, -1, -1, -1, -1},
         {1, 10, 20, 30, 40, 50, 60}},
        {"slot 4 and the diameters", {4, -1, -1, -1, -1, 250, 200}, {4, 10, 20, 30, 40, 250, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DuctCore_SetSlotAndSizes(1, 10, 20, 30, 40, 50, 60);
        const Values& v = c.given;
        DuctCore_SetSlotAndSizes(static_cast<int>(v[0]), v[1], v[2], v[3], v[4], v[5], v[6]);
        EXPECT_EQ(Current(), c.expected);
    }
}

TEST_F(FittingSizeSetTest, SizeSetsAAndBAreSetWholeAndD2IsDiameterB)
{
    DuctCore_SetFittingParams(1, 2, 3, 4, 5, 6, 7);
    DuctCore_SetSizeSetA(400, 300, 0);
    EXPECT_EQ(Current(), (Values{0, 400, 2, 300, 4, 0, 5}));
    EXPECT_EQ(DuctCore_GetCurrentD2(), 5);
    DuctCore_SetSizeSetB(0, 0, 250);
    EXPECT_EQ(Current(), (Values{0, 400, 0, 300, 0, 0, 250}));
    EXPECT_EQ(DuctCore_GetCurrentD2(), 250);
    EXPECT_EQ(tarvo::duct::CurrentFittingSizes().rise, 7) << "the rise is no part of a size set";
}

TEST_F(FittingSizeSetTest, RouteAttrKindIsTheSlotOfTheParameterLists)
{
    struct Case {
        int slot;
        int list;
    };
    for (const Case& c : {Case{3, 3}, Case{0, 0}, Case{7, 5}, Case{-2, 5}}) {
        SCOPED_TRACE(c.slot);
        DuctCore_SetRouteAttrKind(c.slot);
        EXPECT_EQ(DuctCore_GetRouteAttrKind(), c.slot);
        EXPECT_EQ(&DuctCore_GetRouteAttrArray(), &DuctEngine().ductParaLists[c.list]);
    }
    DuctCore_SetSlotAndSizes(2, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(DuctCore_GetRouteAttrKind(), 2);

    tarvo::ResetProcessState();
    EXPECT_EQ(DuctCore_GetRouteAttrKind(), 0);
    EXPECT_EQ(DuctCore_GetCurrentD2(), 0);
}

}  // namespace

namespace {

TEST_F(FittingSizeSetTest, TheCurrentSizesAreSetAndReadInEachAccessorsOrderAndTurned)
{
    DuctCore_SetCurrentSizes(/*d1=*/150, /*d2=*/100, /*w1=*/400, /*w2=*/300, /*h1=*/200,
                             /*h2=*/250);
    double w1 = 0, h1 = 0, d1 = 0, w2 = 0, h2 = 0, d2 = 0;
    DuctCore_GetCurrentSizes(w1, h1, d1, w2, h2, d2);
    EXPECT_EQ((std::array{w1, h1, d1, w2, h2, d2}),
              (std::array<double, 6>{400, 200, 150, 300, 250, 100}));

    DuctCore_TurnCurrentSizes();
    DuctCore_GetCurrentSizes(w1, h1, d1, w2, h2, d2);
    EXPECT_EQ((std::array{w1, h1, d1, w2, h2, d2}),
              (std::array<double, 6>{200, 400, 150, 250, 300, 100}));
    DuctCore_TurnFirstSize();
    DuctCore_GetCurrentSizes(w1, h1, d1, w2, h2, d2);
    EXPECT_EQ((std::array{w1, h1, d1, w2, h2, d2}),
              (std::array<double, 6>{400, 200, 150, 250, 300, 100}));

    DuctCore_SetCurrentSizes2(/*w1=*/500, /*h1=*/450, /*d1=*/350, /*w2=*/250, /*h2=*/225,
                              /*d2=*/125);
    DuctCore_GetCurrentSizes(w1, h1, d1, w2, h2, d2);
    EXPECT_EQ((std::array{w1, h1, d1, w2, h2, d2}),
              (std::array<double, 6>{500, 450, 350, 250, 225, 125}));
    EXPECT_EQ(DuctCore_GetCurrentD2(), 125);
}

}  // namespace
