// The start height the flexible-duct palette writes on a part it places: the centre height, or,
// while a riser's fitting is built, the top of a rectangular riser tee a step off the route.
#include "tarvo/flexduct/palette/kduct_piece_attributes.h"

#include <gtest/gtest.h>

namespace tarvo::flexduct {
namespace {

TEST(FlexStartHeightTest, ARectangularRiserTeeIsRaisedByItsReference)
{
    struct Case {
        int reference, symbolCode;
        bool fitting, rectangular;
        int height;
    };
    // Centre 2500, H 300, W2 500.
    const Case cases[] = {
        {1, 25, true, true, 2300},  {2, 25, true, true, 2400},  {3, 25, true, true, 2500},
        {1, 27, true, true, 2300},  {2, 27, true, true, 2400},  {1, 8, true, true, 2500},
        {1, 9, true, true, 2500},   {1, 25, false, true, 2500}, {1, 25, true, false, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "reference " << c.reference << " code "
                                          << c.symbolCode << " fitting " << c.fitting
                                          << " rectangular " << c.rectangular);
        EXPECT_EQ(FlexStartHeight(2500, 300, c.reference, c.symbolCode, 500, c.fitting,
                                  c.rectangular),
                  c.height);
    }
    // The centre reference halves the step towards zero.
    EXPECT_EQ(FlexStartHeight(2500, 300, 2, 25, 201, true, true), 2549);
}

}  // namespace
}  // namespace tarvo::flexduct
