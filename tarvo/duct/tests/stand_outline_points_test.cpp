// Outline and marking points of the stand symbols under the settings that choose their size.
#include "symbol_block_fixture.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/stand_outline_points.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::testing {
namespace {

using host::Point3d;

struct SquarePoints {
    Point3d tl, tr, bl, br, copies[4], marks[4], outer[4];
};

SquarePoints Square(int sizeFlag, int type, double width, double height, double rotationDeg)
{
    SquarePoints p;
    EXPECT_EQ(DuctCore_CalcSymbolPoints(sizeFlag, type, width, height, rotationDeg, Point3d(),
                                        p.tl, p.tr, p.bl, p.br, p.copies[0], p.copies[1],
                                        p.copies[2], p.copies[3], p.marks[0], p.marks[1],
                                        p.marks[2], p.marks[3], p.outer[0], p.outer[1],
                                        p.outer[2], p.outer[3]),
              0);
    return p;
}

class StandOutlinePoints : public SymbolBlockTest {
protected:
    void UseSymbolOption(const char* value)
    {
        UseSettingsText("", std::string("SDUCT_SYMBOL=") + value);
    }
};

TEST_F(StandOutlinePoints, TheSymbolOptionFixesTheSquareWhateverTheSize)
{
    struct Case {
        const char* name;
        const char* option;
        bool rvm;
        int style;
        double halfX, halfY;
    };
    const Case cases[] = {
        {"option ON: fixed 100", "ON", false, 0, 100, 100},
        {"option OFF: half the size", "OFF", false, 0, 200, 150},
        {"RVM style 1: fixed even with the option off", "OFF", true, 1, 100, 100},
        {"RVM style 2: duct size even with the option on", "ON", true, 2, 200, 150},
        {"RVM without a style follows the option", "ON", true, 0, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSymbolOption(c.option);
        Settings().rvmCustomer = c.rvm;
        duct::DuctEngine().standSymbolStyle = c.style;
        const SquarePoints p = Square(0, 0, 400, 300, 0.0);
        EXPECT_TRUE(Near(p.tl, {-c.halfX, c.halfY, 0}));
        EXPECT_TRUE(Near(p.br, {c.halfX, -c.halfY, 0}));
        EXPECT_TRUE(Near(p.copies[1], p.tr));
    }
}

TEST_F(StandOutlinePoints, AnEmptySizeUnderTheOptionCountsAs200)
{
    UseSymbolOption("ON");
    Settings().rvmCustomer = true;
    duct::DuctEngine().standSymbolStyle = 2;
    const SquarePoints p = Square(0, 1, 0, 300, 0.0);
    EXPECT_TRUE(Near(p.tr, {100, 150, 0}));
}

TEST_F(StandOutlinePoints, TheSizeFlagDrawsTheDuctSizeWithDiagonalsAndOuterCorners)
{
    UseSymbolOption("ON");
    const SquarePoints p = Square(1, 0, 400, 300, 0.0);
    EXPECT_TRUE(Near(p.tl, {-200, 150, 0}));
    EXPECT_TRUE(Near(p.tr, {200, 150, 0}));
    EXPECT_TRUE(Near(p.bl, {-200, -150, 0}));
    EXPECT_TRUE(Near(p.br, {200, -150, 0}));
    EXPECT_TRUE(Near(p.marks[0], {-200, -150, 0}));
    EXPECT_TRUE(Near(p.marks[1], {200, 150, 0}));
    EXPECT_TRUE(Near(p.marks[2], {-200, 150, 0}));
    EXPECT_TRUE(Near(p.marks[3], {200, -150, 0}));
    EXPECT_TRUE(Near(p.outer[0], {-225, 175, 0}));
    EXPECT_TRUE(Near(p.outer[1], {225, 175, 0}));
    EXPECT_TRUE(Near(p.outer[2], {-225, -175, 0}));
    EXPECT_TRUE(Near(p.outer[3], {225, -175, 0}));
}

TEST_F(StandOutlinePoints, ARotationTurnsTheCornersAndTheOuterCornersFollowTheAxes)
{
    UseSymbolOption("ON");
    const SquarePoints p = Square(1, 3, 400, 300, 90.0);
    EXPECT_TRUE(Near(p.tl, {-150, -200, 0}));
    EXPECT_TRUE(Near(p.br, {150, 200, 0}));
    EXPECT_TRUE(Near(p.copies[0], p.tl));
    EXPECT_TRUE(Near(p.outer[0], {-175, -175, 0}));
    EXPECT_TRUE(Near(p.outer[3], {175, 175, 0}));
    // The half diagonal's centre lies on the origin: it counts as unset and is not turned.
    EXPECT_TRUE(Near(p.marks[2], Point3d()));
    EXPECT_TRUE(Near(p.marks[3], p.br));
}

TEST_F(StandOutlinePoints, TheBandsOfTypeTwoEndOnTheSides)
{
    UseSymbolOption("OFF");
    const SquarePoints p = Square(1, 2, 200, 200, 0.0);
    const double offset = 12.5 * std::sqrt(2.0);
    // Band 1 is y = x + 12.5 sqrt 2: it meets the left side x = -100 and the top y = 100.
    EXPECT_TRUE(Near(p.marks[0], {-100, -100 + offset, 0}));
    EXPECT_TRUE(Near(p.marks[1], {100 - offset, 100, 0}));
    EXPECT_TRUE(Near(p.marks[2], {-100 + offset, -100, 0}));
    EXPECT_TRUE(Near(p.marks[3], {100, 100 - offset, 0}));
}

TEST_F(StandOutlinePoints, TheRoundSymbolHasItsRadiusBandAndMarks)
{
    UseSymbolOption("ON");
    double radius = 0, band = 0, a1 = 15, a2 = 345;
    Point3d m[4];
    EXPECT_EQ(DuctCore_CalcRoundSymbolPoints(0, 1, 300, 0.0, Point3d(), radius, band, a1, a2, m[0],
                                             m[1], m[2], m[3]),
              0);
    EXPECT_DOUBLE_EQ(radius, 80.0);
    EXPECT_DOUBLE_EQ(band, 10.0);
    const double d = 80.0 / std::sqrt(2.0);
    // The two crossings of the 45-degree line, in either order.
    const bool ordered = Near(m[0], {d, d, 0}) && Near(m[1], {-d, -d, 0});
    const bool swapped = Near(m[1], {d, d, 0}) && Near(m[0], {-d, -d, 0});
    EXPECT_TRUE(ordered || swapped);
    EXPECT_TRUE(Near(m[2], Point3d()));

    EXPECT_EQ(DuctCore_CalcRoundSymbolPoints(1, 0, 300, 0.0, Point3d(), radius, band, a1, a2, m[0],
                                             m[1], m[2], m[3]),
              0);
    EXPECT_DOUBLE_EQ(radius, 300.0);
    EXPECT_DOUBLE_EQ(band, 12.5);
}

TEST_F(StandOutlinePoints, ARotationTurnsTheRoundMarksAndGrowsTheAngles)
{
    UseSymbolOption("ON");
    double radius = 0, band = 0, a1 = 350, a2 = 10;
    Point3d m[4];
    (void)DuctCore_CalcRoundSymbolPoints(0, 3, 0, 30.0, Point3d(), radius, band, a1, a2, m[0], m[1],
                                         m[2], m[3]);
    EXPECT_DOUBLE_EQ(a1, 20.0);
    EXPECT_DOUBLE_EQ(a2, 40.0);
    EXPECT_TRUE(Near(m[2], Point3d()));
    // m4 was the end at 315 degrees; turned by 30 it lies at 345.
    const double rad = 345.0 * std::acos(-1.0) / 180.0;
    EXPECT_TRUE(Near(m[3], {80 * std::cos(rad), 80 * std::sin(rad), 0}, 1e-6));
}

}  // namespace
}  // namespace tarvo::testing
