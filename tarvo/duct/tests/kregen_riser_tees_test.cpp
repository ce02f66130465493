// The riser tee updaters on code-built blocks: the slot shapes of both tees, whisker ticks on the
// fine-line layer, what the downward tee leaves alone, and repeated regeneration that keeps every
// id and the entity count.
#include "tarvo/flexduct/kduct/kregen_riser_tees.h"

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kregen_whisker.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;
using host::Point3d;

class KRegenRiserTeeTest : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        duct::flex::KDuctEngine().symbolLength = 200.0;
    }

    void Append(std::unique_ptr<host::Entity> entity, const std::wstring& layer = L"0")
    {
        DrawInto([&](host::BlockRecord& block) {
            ASSERT_EQ(entity->SetLayer(layer), host::Status::Ok);
            ASSERT_TRUE(block.AppendEntity(std::move(entity)));
        });
    }

    void AppendLines(int count, const std::wstring& layer = L"0")
    {
        for (int i = 0; i < count; ++i)
            Append(std::make_unique<host::Line>(Point3d(i, 1, 0), Point3d(i, 2, 0)), layer);
    }

    host::ObjectIdList Ids() { return host::OpenForRead<host::BlockRecord>(m_block)->EntityIds(); }

    int Up(int shape, int whisker, int upDown, double a1, double a2, double a3, Point3d (&ends)[3])
    {
        int status = -2;
        DrawInto([&](host::BlockRecord& block) {
            status = KDuctCore_UpdateRiserUpTeeBlockArms(block, shape, whisker, upDown, a1, a2, a3,
                                                         ends[0], ends[1], ends[2]);
        });
        return status;
    }

    int Down(int shape, int whisker, int upDown, double a1, double a2, double a3)
    {
        Point3d ends[3];
        int status = -2;
        DrawInto([&](host::BlockRecord& block) {
            status = KDuctCore_UpdateRiserDownTeeBlockArms(block, shape, whisker, upDown, a1, a2,
                                                           a3, ends[0], ends[1], ends[2], nullptr);
        });
        return status;
    }
};

double Length(const DrawnEntity& line)
{
    return std::hypot(line.b.x - line.a.x, line.b.y - line.a.y);
}

bool IsWhisker(const DrawnEntity& e)
{
    return e.kind == Kind::Line && e.layer == KXSLENDER_LAYER &&
           e.lineWeight == host::LineWeight::W015 && e.colour == 0 &&
           host::EqualCaseless(e.linetype, L"ByBlock");
}

TEST_F(KRegenRiserTeeTest, UpwardTeeRegeneratedFiftyTimesKeepsIdsAndCount)
{
    struct Case {
        int shape, whisker, upDown;
        std::size_t lines, ticks;
    };
    // Rectangular: seven slots with up/down set, six without; round two arm lines.
    const Case cases[] = {{1, 1, 1, 9, 2}, {1, 1, 0, 8, 2}, {0, 1, 1, 4, 2},
                          {0, 1, 0, 4, 2}, {0, 0, 0, 2, 0}, {1, 0, 1, 7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shape << c.whisker << c.upDown);
        NewBlock();
        Point3d ends[3];
        ASSERT_EQ(Up(c.shape, c.whisker, c.upDown, 30, 150, 270, ends), 0);
        const host::ObjectIdList first = Ids();
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(Up(c.shape, c.whisker, c.upDown, 30, 150, 270, ends), 0);
        EXPECT_EQ(Ids(), first);
        const std::vector<DrawnEntity> drawn = Drawn();
        EXPECT_EQ(CountKind(drawn, Kind::Line), c.lines);
        EXPECT_EQ(CountKind(drawn, Kind::Point), 3u);
        EXPECT_EQ(static_cast<std::size_t>(std::count_if(drawn.begin(), drawn.end(), IsWhisker)),
                  c.ticks);
    }
}

TEST_F(KRegenRiserTeeTest, RoundUpwardTeeTicksCrossTheArmEnds)
{
    Point3d ends[3];
    ASSERT_EQ(Up(0, 1, 1, 0, 90, 180, ends), 0);
    EXPECT_TRUE(Near(ends[0], 0, 0));
    EXPECT_TRUE(Near(ends[1], 200, 0));
    EXPECT_TRUE(Near(ends[2], 0, 200));
    const std::vector<DrawnEntity> drawn = Drawn();
    EXPECT_TRUE(HasLine(drawn, 0, 0, 200, 0));
    EXPECT_TRUE(HasLine(drawn, 0, 0, 0, 200));
    EXPECT_TRUE(HasLine(drawn, 200, 60, 200, -60));
    EXPECT_TRUE(HasLine(drawn, -60, 200, 60, 200));
    for (const DrawnEntity& e : drawn)
        if (IsWhisker(e)) {
            EXPECT_NEAR(Length(e), 120.0, 1e-9);
        }
    const std::vector<DrawnEntity> arcs = OfKind(drawn, Kind::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_NEAR(arcs[0].radius, 80.0, 1e-9);
    EXPECT_NEAR(arcs[0].startDeg, 30.0, 1e-9);
    EXPECT_NEAR(arcs[0].endDeg, 150.0, 1e-9);
    EXPECT_NEAR(arcs[1].startDeg, 120.0, 1e-9);
    EXPECT_NEAR(arcs[1].endDeg, 240.0, 1e-9);
}

TEST_F(KRegenRiserTeeTest, RectangularUpwardTeeSplitsTheSidesAtTheThirds)
{
    duct::flex::KDuctEngine().symbolLength = 0.0;  // taken as 200
    Point3d ends[3];
    ASSERT_EQ(Up(1, 0, 1, 0, 0, 0, ends), 0);
    EXPECT_DOUBLE_EQ(duct::flex::KDuctEngine().symbolLength, 200.0);
    const double third = 100.0 - 200.0 / 3.0;
    const std::vector<DrawnEntity> drawn = Drawn();
    EXPECT_TRUE(HasLine(drawn, 100, 0, 200, 0));  // the arm from the square's edge
    EXPECT_TRUE(HasLine(drawn, -100, 100, 100, 100));
    EXPECT_TRUE(HasLine(drawn, -100, -100, 100, -100));
    EXPECT_TRUE(HasLine(drawn, -100, 100, -100, third));
    EXPECT_TRUE(HasLine(drawn, 100, -100, 100, -third));
    EXPECT_TRUE(Near(ends[0], 0, 0));
    EXPECT_TRUE(Near(ends[1], 200, 0));
    EXPECT_TRUE(Near(ends[2], 0, 0));
}

TEST_F(KRegenRiserTeeTest, UpwardTeeParksItsTicksWhenWhiskersGoOff)
{
    for (const int shape : {0, 1}) {
        SCOPED_TRACE(shape);
        NewBlock();
        Point3d ends[3];
        ASSERT_EQ(Up(shape, 1, 0, 0, 90, 180, ends), 0);
        const host::ObjectIdList withTicks = Ids();
        ASSERT_EQ(Up(shape, 0, 0, 0, 90, 180, ends), 0);
        EXPECT_EQ(Ids(), withTicks);
        const std::vector<DrawnEntity> drawn = Drawn();
        EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), IsWhisker), 0);
        EXPECT_EQ(OnLayer(KXSHELTER_LAYER).size(), 2u);
        // Whiskers back on take the parked lines again.
        ASSERT_EQ(Up(shape, 1, 0, 0, 90, 180, ends), 0);
        EXPECT_EQ(Ids(), withTicks);
        const std::vector<DrawnEntity> again = Drawn();
        EXPECT_EQ(std::count_if(again.begin(), again.end(), IsWhisker), 2);
    }
}

TEST_F(KRegenRiserTeeTest, RectangularDownwardTeeWithoutUpDownReshapesOnlyTheArms)
{
    AppendLines(5);
    Append(std::make_unique<host::PointEntity>(Point3d(7, 7, 0)), KXCONECT_LAYER);
    Append(std::make_unique<host::Line>(Point3d(3, 3, 0), Point3d(4, 4, 0)), KXHIDE_LAYER);
    const host::ObjectIdList before = Ids();
    ASSERT_EQ(Down(1, 1, 0, 0, 180, 0), 0);
    EXPECT_EQ(Ids(), before);
    const std::vector<DrawnEntity> drawn = Drawn();
    EXPECT_TRUE(Joins(drawn[0], 100, 0, 200, 0));
    EXPECT_TRUE(Joins(drawn[1], -100, 0, -200, 0));
    EXPECT_TRUE(IsWhisker(drawn[2]));
    EXPECT_TRUE(Joins(drawn[2], 200, 60, 200, -60));
    EXPECT_TRUE(IsWhisker(drawn[3]));
    EXPECT_TRUE(Joins(drawn[3], -200, -60, -200, 60));
    // The fifth line is parked as it is, the hidden one collapsed; the point stays.
    EXPECT_EQ(drawn[4].layer, KXSHELTER_LAYER);
    EXPECT_EQ(drawn[4].lineWeight, host::LineWeight::W000);
    EXPECT_TRUE(Joins(drawn[4], 4, 1, 4, 2));
    EXPECT_TRUE(Near(drawn[5].a, 7, 7));
    EXPECT_EQ(drawn[5].layer, KXCONECT_LAYER);
    EXPECT_EQ(drawn[6].layer, KXSHELTER_LAYER);
    EXPECT_TRUE(Joins(drawn[6], 0, 0, 0, 0));
}

TEST_F(KRegenRiserTeeTest, DownwardTeeSplitsBothSidesAcrossArmOne)
{
    AppendLines(8);
    ASSERT_EQ(Down(1, 0, 1, 0, 90, 0), 0);
    const std::vector<DrawnEntity> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_TRUE(Joins(drawn[0], 0, 0, 200, 0));
    EXPECT_TRUE(Joins(drawn[1], 0, 0, 0, 200));
    EXPECT_TRUE(Joins(drawn[4], -100, 100, -100, 50));
    EXPECT_TRUE(Joins(drawn[5], -100, -100, -100, -50));
    EXPECT_TRUE(Joins(drawn[6], 100, 100, 100, 50));
    EXPECT_TRUE(Joins(drawn[7], 100, -100, 100, -50));
    for (const DrawnEntity& e : drawn)
        EXPECT_EQ(e.props, Props::ByBlock);
}

TEST_F(KRegenRiserTeeTest, RoundDownwardTeeCreatesNothingAndMovesItsPoints)
{
    AppendLines(2);
    for (int i = 0; i < 3; ++i)
        Append(std::make_unique<host::PointEntity>(Point3d(5, 5, 0)), KXCONECT_LAYER);
    Append(std::make_unique<host::Circle>(Point3d(1, 1, 0), host::Vector3d(0, 0, 1), 5.0));
    const host::ObjectIdList before = Ids();
    ASSERT_EQ(Down(0, 1, 0, 0, 90, 0), 0);
    EXPECT_EQ(Ids(), before);
    const std::vector<DrawnEntity> drawn = Drawn();
    EXPECT_TRUE(Joins(drawn[0], 80, 0, 200, 0));  // from the circle of radius 80
    EXPECT_TRUE(Joins(drawn[1], 0, 80, 0, 200));
    EXPECT_TRUE(Near(drawn[2].a, 200, 0));
    EXPECT_TRUE(Near(drawn[3].a, 0, 200));
    EXPECT_TRUE(Near(drawn[4].a, 0, 0));
    EXPECT_EQ(drawn[5].layer, KXSHELTER_LAYER);
    EXPECT_EQ(drawn[5].lineWeight, host::LineWeight::W000);
}

TEST_F(KRegenRiserTeeTest, WhiskerSetterTakesLinesOnly)
{
    auto line = std::make_unique<host::Line>(Point3d(), Point3d(1, 0, 0));
    Append(std::move(line));
    auto circle = std::make_unique<host::Circle>(Point3d(), host::Vector3d(0, 0, 1), 5.0);
    EXPECT_EQ(KDuctCore_SetWhiskerLine(*circle, 0, Point3d(200, 0, 0)), -1);
    auto entity = host::OpenForWrite<host::Entity>(Ids()[0]);
    ASSERT_TRUE(entity);
    EXPECT_EQ(KDuctCore_SetWhiskerLine(*entity, 90, Point3d(0, 200, 0)), 0);
    entity.Close();
    const std::vector<DrawnEntity> drawn = Drawn();
    EXPECT_TRUE(IsWhisker(drawn[0]));
    EXPECT_TRUE(Joins(drawn[0], -60, 200, 60, 200));
}

}  // namespace
}  // namespace tarvo::testing
