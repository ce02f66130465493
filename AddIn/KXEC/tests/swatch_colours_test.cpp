// The swatch colours of the marking colour: the standard ones, shades of the hues, the greys,
// and the indices that have none.
#include "AddIn/KXEC/ui/swatch_colours.h"

#include <gtest/gtest.h>

namespace kxec {
namespace {

TEST(SwatchColours, PaletteShadesGreysAndNone)
{
    struct Case {
        int index;
        host::Rgb rgb;
    };
    const Case cases[] = {
        {1, {255, 0, 0}},     {7, {255, 255, 255}}, {8, {128, 128, 128}},  {10, {255, 0, 0}},
        {11, {255, 127, 127}}, {13, {165, 82, 82}}, {20, {255, 63, 0}},     {30, {255, 127, 0}},
        {170, {0, 0, 255}},   {250, {84, 84, 84}},  {254, {220, 220, 220}}, {255, {255, 255, 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwatchColour(c.index), c.rgb) << c.index;
    for (const int none : {0, 256, -1})
        EXPECT_FALSE(SwatchColour(none)) << none;
}

}  // namespace
}  // namespace kxec
