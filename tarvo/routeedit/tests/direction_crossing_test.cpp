// Crossing directions of two route parts, by block rotation or by the duct's line angle item.
#include "tarvo/routeedit/rework/direction_crossing.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DirectionCrossingTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Rotated(double rotationDeg)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RBL-001";
        spec.rotationDeg = rotationDeg;
        spec.linkKind = 1;
        return builder->Place(spec);
    }
    host::ObjectId DuctAt(const std::wstring& angle)
    {
        const host::ObjectId part = builder->PartAt(L"RBL-002", {0, 0, 0}, {}, 2);
        host::StringList items{L"A1:90"};
        if (!angle.empty())
            items.push_back(L"複線角度:" + angle);
        EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_DUCTPARA", items),
                  hostutil::XDataWrite::Written);
        return part;
    }
};

TEST_F(DirectionCrossingTest, PipePartsCompareTheirRotations)
{
    struct Case {
        double a, b;
        int result;
        double angleA, angleB;
    };
    const Case cases[] = {
        {0, 180, 0, 0, 180},  {0, 89.6, 1, 0, 90}, {0, 0, 0, 0, 0},
        {270, 90, 0, 270, 90}, {-90, 90, 0, 270, 90}, {10, 100, 1, 10, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
        double angleA = -1, angleB = -1;
        EXPECT_EQ(AreDirectionsCrossing(1, Rotated(c.a), Rotated(c.b), &angleA, &angleB),
                  c.result);
        EXPECT_DOUBLE_EQ(angleA, c.angleA);
        EXPECT_DOUBLE_EQ(angleB, c.angleB);
    }
    EXPECT_EQ(AreDirectionsCrossing(1, Rotated(0), Rotated(90), nullptr, nullptr), 1);
}

TEST_F(DirectionCrossingTest, DuctPartsCompareTheirLineAngleItems)
{
    double angleA = -1, angleB = -1;
    EXPECT_EQ(AreDirectionsCrossing(2, DuctAt(L"45"), DuctAt(L"225.3"), &angleA, &angleB), 0);
    EXPECT_DOUBLE_EQ(angleB, 225);
    EXPECT_EQ(AreDirectionsCrossing(2, DuctAt(L"45"), DuctAt(L"135"), &angleA, &angleB), 1);
    angleA = angleB = -1;
    EXPECT_EQ(AreDirectionsCrossing(2, DuctAt(L"45"), DuctAt(L""), &angleA, &angleB), -1);
    EXPECT_DOUBLE_EQ(angleA, -1) << "outputs untouched";
    // Rotations do not count for ducts.
    EXPECT_EQ(AreDirectionsCrossing(2, Rotated(0), Rotated(0), nullptr, nullptr), -1);
}

}  // namespace
