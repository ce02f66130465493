// The flexible-duct angle, leg and element-count routines, each row run against the duct
// engine's twin as well.
#include "tarvo/flexduct/symbols/flex_angle_routines.h"

#include "group_list_builder.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/fitting/elbow45_arm.h"
#include "tarvo/duct/symbols/fitting_group_helpers.h"

#include "host/geom/point_vector.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Checks small angle and counting routines by fixed rows of input and expected output, with no
// drawing needed. Results come back through reference arguments beside a return code, so the tests
// look at both. Where the duct engine has a twin routine, the same input goes to it and the two
// must agree.
TEST(FlexAngleRoutines, NormalGapRows)
{
    struct Row {
        double a, b, na, nb, gap, rest;
        int result;
    };
    // The rows fit na = a - 90 and nb = b + 90, brought into one turn: for a = 0 and b = 0 that is
    // 270 and 90. The gap is 180 and the rest 360 - 180 = 180. The return code is 1 at a gap of
    // 180 and 0 at 90.
    for (const Row row : {Row{0, 0, 270, 90, 180, 180, 1}, Row{90, 90, 0, 180, 180, 180, 1},
                          Row{90, 0, 0, 90, 90, 270, 0}}) {
        SCOPED_TRACE(row.a * 1000 + row.b);
        double na = -1, nb = -1, gap = -1, rest = -1;
        EXPECT_EQ(KDuctCore_GetNormalGap(row.a, row.b, na, nb, gap, rest), row.result);
        EXPECT_EQ(na, row.na);
        EXPECT_EQ(nb, row.nb);
        EXPECT_EQ(gap, row.gap);
        EXPECT_EQ(rest, row.rest);
        double dna = -1, dnb = -1, dgap = -1, drest = -1;
        EXPECT_EQ(DuctCore_GetQuarterGap(row.a, row.b, dna, dnb, dgap, drest), row.result);
        EXPECT_EQ(dgap, gap);
    }
}

TEST(FlexAngleRoutines, LegOrder)
{
    double first = 0, second = 0, third = 0;
    // Sorted, the legs lie at 0, 90 and 270, so the gaps are 90, 180 and, back round to 360, 90.
    // The 1 tells that the second and third leg arrived in the wrong order.
    EXPECT_EQ(KDuctCore_OrderLegAngles(0, 270, 90, first, second, third), 1);
    EXPECT_EQ(first, 90);
    EXPECT_EQ(second, 180);
    EXPECT_EQ(third, 90);
    EXPECT_EQ(KDuctCore_OrderLegAngles(0, 90, 270, first, second, third), 0);
    EXPECT_EQ(first, 90);
}

TEST(FlexAngleRoutines, NormalizeAngle)
{
    EXPECT_EQ(KDuctCore_NormalizeAngle(-30.0), 330.0);
    EXPECT_EQ(KDuctCore_NormalizeAngle(725.0), 5.0);
    EXPECT_EQ(KDuctCore_NormalizeAngle(359.5), 359.5);
    // A huge value comes back as it is; reduced by whole turns it would be 280.
    EXPECT_EQ(KDuctCore_NormalizeAngle(1e10), 1e10);
}

TEST(FlexAngleRoutines, FortyFiveElbowLegInModeZero)
{
    // 400 * tan(22.5 degrees) = 165.685.
    EXPECT_NEAR(KDuctCore_Get45ElbowLegLength(0, 400.0), 165.685, 1e-3);
    EXPECT_EQ(KDuctCore_Get45ElbowLegLength(0, 400.0), DuctCore_Get45ElbowOffset(0, 400.0));
}

TEST(FlexAngleRoutines, ElementCounts)
{
    int points = 0, lines = 0, circles = 0, arcs = 0, ellipses = 0;
    EXPECT_EQ(KDuctCore_CountFittingElements(nullptr, points, lines, circles, arcs, ellipses), 0);
    GroupList list;
    list.Point(0, 0);
    list.Line(0, 0, 1, 0);
    list.Line(0, 0, 0, 1);
    list.Arc(0, 90);
    list.Add(7, {0, 0, 0});
    // Emptied so that the text found below can only come from this count.
    host::Transcript::Get().Clear();
    // One point, two lines and one arc make 4. The element of type 7 is reported in the transcript
    // and left out of the total.
    EXPECT_EQ(KDuctCore_CountFittingElements(list.Head(), points, lines, circles, arcs, ellipses),
              4);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(arcs, 1);
    EXPECT_EQ(circles, 0);
    EXPECT_NE(host::Transcript::Get().Text().find(L"不明要素(type:7)"), std::wstring::npos);
}

TEST(FlexAngleRoutines, SortLegsIntoTheirTargetSlots)
{
    host::Point3d a(0, 200, 0), b(200, 0, 0), c(-200, 0, 0);
    // Leg a points to 90 degrees and b to 0, so they change places to match the targets 0 and 90;
    // c already lies at 180. With three legs the fourth point may be null.
    EXPECT_EQ(KDuctCore_SortLegsByAngle(3, 0, 90, 180, 0, {}, &a, &b, &c, nullptr), 0);
    EXPECT_EQ(a.x, 200);
    EXPECT_EQ(b.y, 200);
    EXPECT_EQ(c.x, -200);
}

}  // namespace
}  // namespace tarvo::testing
