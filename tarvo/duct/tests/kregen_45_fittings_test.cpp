// The 45-degree elbow and tee updaters on code-built blocks: the box's opening side and the
// connection points by up/down and swing number, surplus lines erased but for one whisker tick,
// the round elbow's bend-leg arm, and a tee that moves only its connection points.
#include "tarvo/flexduct/kduct/kregen_45_fittings.h"

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;
using host::Point3d;

class KRegen45Test : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        duct::flex::KDuctEngine().symbolLength = 200.0;
        duct::flex::KDuctEngine().bendRadius = 150;
    }

    // lines drawing lines, then points connection points.
    void Fill(int lines, int points)
    {
        DrawInto([&](host::BlockRecord& block) {
            for (int i = 0; i < lines; ++i)
                ASSERT_TRUE(block.AppendEntity(
                    std::make_unique<host::Line>(Point3d(i, 1, 0), Point3d(i, 2, 0))));
            for (int i = 0; i < points; ++i) {
                auto point = std::make_unique<host::PointEntity>(Point3d(5, 5, 0));
                ASSERT_EQ(point->SetLayer(KXCONECT_LAYER), host::Status::Ok);
                ASSERT_TRUE(block.AppendEntity(std::move(point)));
            }
        });
    }

    int Elbow(int shape, int whisker, int upDown, int swingNo, Point3d& e1, Point3d& e2)
    {
        int status = -2;
        DrawInto([&](host::BlockRecord& block) {
            status = KDuctCore_Update45ElbowBlockArms(block, shape, 0, whisker, upDown, swingNo, 0,
                                                      90, e1, e2, nullptr);
        });
        return status;
    }
};

TEST_F(KRegen45Test, RectangularElbowOpeningAndPointsFollowUpDownAndSwing)
{
    // Arms 0 and 90: with the swing number the box turns by arm 1 (0) and the arm runs along
    // arm 2 (90); without it the other way round.
    struct Case {
        int upDown, swingNo;
        bool openRight;  // the box side at +50 across its own direction
        Point3d first, second;
    };
    const Case cases[] = {
        {1, 1, true, Point3d(), Point3d(0, 200, 0)},
        {0, 1, false, Point3d(50, 0, 0), Point3d(0, 200, 0)},
        {1, 0, false, Point3d(200, 0, 0), Point3d(0, 50, 0)},
        {0, 0, true, Point3d(200, 0, 0), Point3d()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.upDown << c.swingNo);
        NewBlock();
        Fill(8, 2);
        const host::ObjectIdList before =
            host::OpenForRead<host::BlockRecord>(m_block)->EntityIds();
        Point3d e1, e2;
        ASSERT_EQ(Elbow(1, 1, c.upDown, c.swingNo, e1, e2), 0);
        EXPECT_TRUE(Near(e1, c.first));
        EXPECT_TRUE(Near(e2, c.second));
        const std::vector<DrawnEntity> drawn = Drawn();
        // Six outline lines and one tick stay; the eighth line is erased.
        ASSERT_EQ(drawn.size(), before.size() - 1);
        const std::vector<DrawnEntity> points = OfKind(drawn, Kind::Point);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_TRUE(Near(points[0].a, c.first));
        EXPECT_TRUE(Near(points[1].a, c.second));
        EXPECT_EQ(OnLayer(KXSLENDER_LAYER).size(), 1u);
        // The box (100 across, 200 along) is turned by 0 with the swing number, by 90 without.
        const bool swung = c.swingNo != 0;
        const double across = 50.0 * (c.openRight ? 1 : -1);
        if (swung) {
            EXPECT_TRUE(HasLine(drawn, across, 100, across, 50));
            EXPECT_TRUE(HasLine(drawn, -across, 100, -across, -100));
        } else {
            EXPECT_TRUE(HasLine(drawn, -100, across, -50, across));
            EXPECT_TRUE(HasLine(drawn, -100, -across, 100, -across));
        }
    }
}

TEST_F(KRegen45Test, RoundElbowUpDownWithoutSwingKeepsItsArmFromTheCentre)
{
    Fill(3, 2);
    Point3d e1, e2;
    ASSERT_EQ(Elbow(0, 0, 1, 0, e1, e2), 0);
    // The arm runs to the 45-degree bend leg of radius 150: 150 x tan(22.5 degrees).
    const double leg = 150.0 * std::tan(22.5 * std::numbers::pi / 180.0);
    const std::vector<DrawnEntity> drawn = Drawn();
    EXPECT_TRUE(Joins(drawn[0], 0, 0, leg, 0));
    EXPECT_TRUE(Near(e1, leg, 0));
    // The second point is where arm 2 leaves the ellipse (major 80 across arm 2, minor 40 along).
    EXPECT_TRUE(Near(e2, 0, 40));
    // The other lines are parked as they are.
    EXPECT_EQ(drawn[1].layer, KXSHELTER_LAYER);
    EXPECT_TRUE(Joins(drawn[2], 2, 1, 2, 2));
}

TEST_F(KRegen45Test, TeeMovesOnlyConnectionPointsOrPutsThemAtTheCentreWhenSwung)
{
    struct Case {
        int shape, swingNo;
        Point3d p1, p2, p3;
    };
    const Case cases[] = {
        {1, 0, Point3d(200, 0, 0), Point3d(0, 200, 0), Point3d(-200, 0, 0)},
        {1, 1, Point3d(), Point3d(), Point3d()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swingNo);
        NewBlock();
        Fill(4, 3);
        Point3d e1, e2, e3;
        DrawInto([&](host::BlockRecord& block) {
            ASSERT_EQ(KDuctCore_Update45TeeBlockArms(block, c.shape, 0, 1, 0, c.swingNo, 0, 90, 180,
                                                     e1, e2, e3, nullptr),
                      0);
        });
        const std::vector<DrawnEntity> drawn = Drawn();
        ASSERT_EQ(drawn.size(), 7u);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(Joins(drawn[i], i, 1, i, 2));
        EXPECT_TRUE(Near(drawn[4].a, c.p1));
        EXPECT_TRUE(Near(drawn[5].a, c.p2));
        EXPECT_TRUE(Near(drawn[6].a, c.p3));
        EXPECT_TRUE(Near(e3, c.p3));
    }
}

}  // namespace
}  // namespace tarvo::testing
