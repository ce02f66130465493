/*
 * Runs CentredFit over a table of targets, drawing sizes and shares, and compares the pixel box it
 * returns with the expected one.
 */
#include "host/ui/centred_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(CentredFit, ScalesToTheShareOfTheTighterAxisAndCentres)
{
    struct Case {
        const char* what;
        host::RectPx target;
        double width, height, share;
        host::RectPx box;
    };
    // The scale is the smaller of the two axis ratios times the share. For 10 by 20 in 300 by 100,
    // min(30, 5) * 0.9 = 4.5 gives 45 by 90, and the side edges 127.5 and 172.5 round up to 128
    // and 173.
    const Case cases[] = {
        {"a wide drawing in a square fills 0.9 of the width", {0, 0, 200, 200}, 100, 50, 0.9,
         {10, 55, 190, 145}},
        {"a tall drawing in a wide picture fills 0.9 of the height", {0, 0, 300, 100}, 10, 20,
         0.9, {128, 5, 173, 95}},
        {"the whole share leaves no margin", {0, 0, 100, 100}, 1, 1, 1.0, {0, 0, 100, 100}},
        {"a target away from the origin keeps its centre", {100, 40, 300, 140}, 4, 2, 0.5,
         {150, 65, 250, 115}},
        {"a drawing without height counts one unit", {0, 0, 100, 100}, 10, 0, 0.9,
         {5, 46, 95, 55}},
        {"an empty target gives an empty box", {0, 0, 0, 100}, 10, 10, 0.9, {}},
        {"no share gives an empty box", {0, 0, 100, 100}, 10, 10, 0.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(host::CentredFit(c.target, c.width, c.height, c.share), c.box);
    }
}

}  // namespace
