/*
 * Checks that NearestColorIndex leads a colour back to its index, that the lowest index wins where
 * several share one colour, and that a colour slightly off takes the index closest to it.
 */
#include "host/ui/aci_match.h"

#include "host/ui/aci_colors.h"

#include <gtest/gtest.h>

namespace {

TEST(NearestColorIndex, StandardColoursGiveTheirOwnIndex)
{
    for (int index : {1, 2, 3, 5, 8, 9, 11, 42, 250}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(host::NearestColorIndex(host::AciToRgb(index)), index);
    }
    EXPECT_EQ(host::NearestColorIndex({255, 255, 255}), 7) << "the lowest of the whites";
    EXPECT_EQ(host::NearestColorIndex(host::AciToRgb(10)), 1) << "10 is the same red as 1";
}

TEST(NearestColorIndex, OtherColoursTakeTheNearestIndex)
{
    EXPECT_EQ(host::NearestColorIndex({250, 3, 2}), 1);
    EXPECT_EQ(host::NearestColorIndex({2, 2, 250}), 5);
}

}  // namespace
