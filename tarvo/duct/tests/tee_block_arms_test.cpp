// The tee's single-line symbol refitted over its block for new arm directions: the fill of an
// empty block, the refit of one holding another drawing, surplus parked, the arcs of other shape
// codes, offsets and the order of the connection points; the arm arc and polar line routines.
#include "tarvo/duct/plan/tee_block_arms.h"

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/plan/arm_arc_lines.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Kind = DrawnEntity::Kind;

TeeArmsRequest Tee(int shapeCode, int whisker, double a1, double a2, double a3, int gapMode = 0)
{
    TeeArmsRequest request;
    request.shapeCode = shapeCode;
    request.whisker = whisker;
    request.armDeg[0] = a1;
    request.armDeg[1] = a2;
    request.armDeg[2] = a3;
    request.gapMode = gapMode;
    return request;
}

void AppendOn(host::BlockRecord& block, std::unique_ptr<host::Entity> entity,
              const std::wstring& layer = L"0")
{
    (void)entity->SetLayer(layer);
    ASSERT_TRUE(block.AppendEntity(std::move(entity)));
}

void Lines(host::BlockRecord& block, int count, const std::wstring& layer = L"0")
{
    for (int i = 0; i < count; ++i)
        AppendOn(block, std::make_unique<host::Line>(Point3d(i, 1, 0), Point3d(i, 2, 0)), layer);
}

void AddPorts(host::BlockRecord& block, int count)
{
    for (int i = 0; i < count; ++i)
        AppendOn(block, std::make_unique<host::PointEntity>(Point3d(i, 3, 0)), KXCONECT_LAYER);
}

class TeeBlockArms : public SymbolBlockTest {
protected:
    int Update(const TeeArmsRequest& request)
    {
        int result = 99;
        DrawInto([&](host::BlockRecord& block) {
            result = DuctCore_UpdateTeeBlockArms(block, request, m_lineEnds, m_armEnds);
        });
        return result;
    }
    host::ObjectIdList Ids() const
    {
        return host::OpenForRead<host::BlockRecord>(m_block)->EntityIds();
    }
    std::vector<DrawnEntity> Ports() const
    {
        std::vector<DrawnEntity> ports;
        for (const DrawnEntity& e : OnLayer(KXCONECT_LAYER))
            if (e.kind == Kind::Point)
                ports.push_back(e);
        return ports;
    }
    Point3d m_lineEnds[3];
    Point3d m_armEnds[3];
};

// Arms 0, 90 and 180 with ticks, shape code 0: three arm lines, three ticks, three points.
void ExpectPlainTee(const std::vector<DrawnEntity>& drawn)
{
    EXPECT_TRUE(HasLine(drawn, 0, 0, 200, 0));
    EXPECT_TRUE(HasLine(drawn, 0, 0, 0, 200));
    EXPECT_TRUE(HasLine(drawn, 0, 0, -200, 0));
    EXPECT_TRUE(HasLine(drawn, 200, 60, 200, -60));
    EXPECT_TRUE(HasLine(drawn, -60, 200, 60, 200));
    EXPECT_TRUE(HasLine(drawn, -200, -60, -200, 60));
}

TEST_F(TeeBlockArms, ShapeZeroWithTicksFillsRefitsAndParksByTheTable)
{
    struct Row {
        const char* name;
        std::function<void(host::BlockRecord&)> fill;
        std::size_t count;   // entities after the drawing
        std::size_t parked;  // on KXSHELTER_LAYER
    };
    const std::vector<Row> rows = {
        {"empty", [](host::BlockRecord&) {}, 9, 0},
        // Lines 1-3 the arms, 4-5 ticks, one tick added; the arc and the fourth point parked.
        {"five lines, an arc, four points",
         [](host::BlockRecord& b) {
             Lines(b, 5);
             AppendOn(b, std::make_unique<host::Arc>(Point3d(9, 9, 0), host::Vector3d(0, 0, 1),
                                                     40.0, 0.0, 1.0));
             AddPorts(b, 4);
         },
         11, 2},
        {"surplus lines", [](host::BlockRecord& b) { Lines(b, 8); }, 11, 2},
        // Hide-layer lines are never arms: parked, and the whole symbol is made.
        {"another symbol's hidden lines",
         [](host::BlockRecord& b) { Lines(b, 2, KXHIDE_LAYER); }, 11, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewBlock();
        DrawInto(row.fill);
        ASSERT_EQ(Update(Tee(0, 1, 0, 90, 180)), 0);
        const std::vector<DrawnEntity> drawn = Drawn();
        EXPECT_EQ(drawn.size(), row.count);
        ExpectPlainTee(drawn);
        const std::vector<DrawnEntity> parked = OnLayer(KXSHELTER_LAYER);
        EXPECT_EQ(parked.size(), row.parked);
        for (const DrawnEntity& e : parked) {
            if (e.kind == Kind::Arc) {
                EXPECT_TRUE(Near(e.a, 0, 0));
                EXPECT_DOUBLE_EQ(e.radius, 0.001);
                EXPECT_NEAR(e.endDeg, 359.0, 1e-9);
                EXPECT_EQ(e.lineWeight, host::LineWeight::W000);
            } else {
                EXPECT_TRUE(Near(e.a, 0, 0));  // at B
            }
        }
        const std::vector<DrawnEntity> ports = Ports();
        ASSERT_EQ(ports.size(), 3u);
        EXPECT_TRUE(Near(ports[0].a, 200, 0));
        EXPECT_TRUE(Near(ports[1].a, 0, 200));
        EXPECT_TRUE(Near(ports[2].a, -200, 0));
        EXPECT_TRUE(Near(m_lineEnds[1], 0, 200));
        EXPECT_TRUE(Near(m_armEnds[2], -200, 0));

        // Drawn again: the same ids and symbol. Lines parked from the hide layer are on the
        // temporary layer now, which arm lines may come from, so they can trade places with
        // the ones made; from then on the drawing stays as it is.
        const host::ObjectIdList ids = Ids();
        ASSERT_EQ(Update(Tee(0, 1, 0, 90, 180)), 0);
        EXPECT_EQ(Ids(), ids);
        const std::vector<DrawnEntity> again = Drawn();
        ExpectPlainTee(again);
        EXPECT_EQ(OnLayer(KXSHELTER_LAYER).size(), row.parked);
        ASSERT_EQ(Update(Tee(0, 1, 0, 90, 180)), 0);
        EXPECT_EQ(Ids(), ids);
        ExpectSameDrawing(Drawn(), again);
    }
}

TEST_F(TeeBlockArms, OtherShapeCodeJoinsTwoArmsWithAnArcOfAtMostAHalfTurn)
{
    // Gaps 120, 60 and 180: arrangement 1, partner 3.
    ASSERT_EQ(Update(Tee(1, 0, 0, 120, 180)), 0);
    const std::vector<DrawnEntity> drawn = Drawn();
    ASSERT_EQ(CountKind(drawn, Kind::Arc), 1u);
    ASSERT_EQ(CountKind(drawn, Kind::Line), 2u);
    // Made in the order arcs, then arm lines: arm 1 by the partner code, then arm 3.
    EXPECT_EQ(drawn[0].kind, Kind::Arc);
    EXPECT_TRUE(Joins(drawn[1], 0, 0, 200, 0));
    EXPECT_TRUE(Joins(drawn[2], 0, 0, -200, 0));
    EXPECT_EQ(drawn[1].props, Props::ByBlock);
    const DrawnEntity arc = OfKind(drawn, Kind::Arc)[0];
    const double sweep = std::fmod(arc.endDeg - arc.startDeg + 360.0, 360.0);
    EXPECT_LE(sweep, 180.0);
    // The arc's ends are the ends of arms 1 and 2.
    const double r = arc.radius;
    const Point3d s(arc.a.x + r * std::cos(arc.startDeg * std::numbers::pi / 180.0),
                    arc.a.y + r * std::sin(arc.startDeg * std::numbers::pi / 180.0), 0);
    const Point3d e(arc.a.x + r * std::cos(arc.endDeg * std::numbers::pi / 180.0),
                    arc.a.y + r * std::sin(arc.endDeg * std::numbers::pi / 180.0), 0);
    const Point3d arm2(-100, 173.20508, 0);
    EXPECT_TRUE((Near(s, 200, 0, 0.5) && Near(e, arm2, 0.5)) ||
                (Near(e, 200, 0, 0.5) && Near(s, arm2, 0.5)));
    const host::ObjectIdList ids = Ids();
    ASSERT_EQ(Update(Tee(1, 0, 0, 120, 180)), 0);
    EXPECT_EQ(Ids(), ids);
}

TEST_F(TeeBlockArms, AnOffsetArmRunsToItsOffsetEndWithItsPoint)
{
    TeeArmsRequest request = Tee(0, 0, 0, 90, 180);
    request.offsetSide = 1;
    request.offsets[1] = 100.0;
    request.blockScale = 2.0;  // 100 drawing units are 50 in the block
    ASSERT_EQ(Update(request), 0);
    const std::vector<DrawnEntity> drawn = Drawn();
    EXPECT_TRUE(HasLine(drawn, 0, 0, -50, 200));
    EXPECT_EQ(CountKind(drawn, Kind::Arc), 0u);
    const std::vector<DrawnEntity> ports = Ports();
    ASSERT_EQ(ports.size(), 3u);
    EXPECT_TRUE(Near(ports[1].a, -50, 200));
    EXPECT_TRUE(Near(m_lineEnds[1], -50, 200));
    ASSERT_EQ(Update(request), 0);
    ExpectSameDrawing(Drawn(), drawn);
}

TEST_F(TeeBlockArms, TheMirrorTradesTheOffsetsOfArmsOneAndTwoForItsAngle)
{
    struct Row {
        const char* name;
        bool mirror;
        double angle;
        Point3d arm1, arm2;  // the ends of the arm lines
    };
    const Row rows[] = {
        {"no mirror", false, 0.0, {200, 0, 0}, {-50, 200, 0}},
        // Arm 1 takes -50 at 0 - 90, that is 50 up; arm 2 none.
        {"mirror at arm 1's angle", true, 0.4, {200, 50, 0}, {0, 200, 0}},
        {"mirror at another angle", true, 90.0, {200, 0, 0}, {-50, 200, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewBlock();
        TeeArmsRequest request = Tee(0, 0, 0, 90, 180);
        request.offsetSide = 1;
        request.offsets[1] = 50.0;
        request.mirror = row.mirror;
        request.mirrorAngleDeg = row.angle;
        ASSERT_EQ(Update(request), 0);
        const std::vector<DrawnEntity> drawn = Drawn();
        EXPECT_TRUE(Joins(drawn[0], 0, 0, row.arm1.x, row.arm1.y));
        EXPECT_TRUE(Joins(drawn[1], 0, 0, row.arm2.x, row.arm2.y));
    }
}

TEST_F(TeeBlockArms, SplitTeePointsKeepOneOrderWhetherCreatedOrReused)
{
    // Gap mode 2 with arms 0, 90, 180 gives arrangement 6: points of arms 2, 1, 3.
    TeeArmsRequest request = Tee(1, 0, 0, 90, 180, 2);
    request.offsetSide = 1;
    for (const int held : {0, 1, 3}) {
        SCOPED_TRACE(held);
        NewBlock();
        DrawInto([&](host::BlockRecord& b) { AddPorts(b, held); });
        ASSERT_EQ(Update(request), 0);
        const std::vector<DrawnEntity> ports = Ports();
        ASSERT_EQ(ports.size(), 3u);
        EXPECT_TRUE(Near(ports[0].a, 0, 200));
        EXPECT_TRUE(Near(ports[1].a, 200, 0));
        EXPECT_TRUE(Near(ports[2].a, -200, 0));
        EXPECT_EQ(CountKind(Drawn(), Kind::Arc), 2u);  // its two arcs alone
        EXPECT_EQ(CountKind(Drawn(), Kind::Line), 0u);
    }
}

TEST_F(TeeBlockArms, RecordNotOpenForWriteIsRefused)
{
    auto block = host::OpenForRead<host::BlockRecord>(m_block);
    EXPECT_EQ(DuctCore_UpdateTeeBlockArms(*block, Tee(0, 1, 0, 90, 180), m_lineEnds, m_armEnds),
              -1);
    EXPECT_TRUE(block->EntityIds().empty());
}

TEST_F(TeeBlockArms, ArmArcAndPolarLines)
{
    host::Arc arc(Point3d(5, 5, 0), host::Vector3d(0, 0, 1), 3.0, 0.0, 1.0);
    // Arms 0 and 90 ending at (200, 0) and (0, 200): centre (200, 200), radius 200.
    EXPECT_EQ(DuctCore_FitArcToArms(arc, 0, 90, Point3d(200, 0, 0), Point3d(0, 200, 0), nullptr),
              0);
    EXPECT_TRUE(Near(arc.Center(), 200, 200));
    EXPECT_NEAR(arc.Radius(), 200.0, 1e-9);
    for (const int side : {1, 2}) {
        SCOPED_TRACE(side);
        (void)DuctCore_FitArcToArms(arc, 0, 90, Point3d(200, 0, 0), Point3d(0, 200, 0), &side);
        EXPECT_NEAR(arc.Radius(), side == 1 ? 150.0 : 250.0, 1e-9);
    }
    // Parallel arms: the speck at the origin; side 1 leaves it its radius.
    const int smaller = 1;
    (void)DuctCore_FitArcToArms(arc, 0, 180, Point3d(200, 0, 0), Point3d(-200, 0, 0), &smaller);
    EXPECT_TRUE(Near(arc.Center(), 0, 0));
    EXPECT_DOUBLE_EQ(arc.Radius(), 0.01);
    EXPECT_NEAR(arc.EndAngleRad(), 359.0 * std::numbers::pi / 180.0, 1e-9);

    host::Line line(Point3d(1, 1, 1), Point3d(2, 2, 2));
    Point3d end1;
    Point3d end2;
    DuctCore_SetLinePolar(line, 450.0, 100.0, Point3d(10, 10, 7), end1, end2);
    EXPECT_TRUE(Near(line.Start(), 10, 10));
    EXPECT_TRUE(Near(line.End(), 10, 110));
    EXPECT_TRUE(Near(end1, 10, 110));
    EXPECT_TRUE(Near(end2, 10, 110));
    DuctCore_SetLineSymbolLength(line, 180.0, Point3d(0, 0, 5), end1, end2);
    EXPECT_TRUE(Near(line.End(), -200, 0));
}

}  // namespace
}  // namespace tarvo::testing
