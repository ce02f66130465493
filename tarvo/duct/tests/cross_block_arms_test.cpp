// The cross's single-line symbol refitted over its block for new arm directions: the fill of an
// empty block with ticks, the refit of one holding another drawing, and the two-arc form whose
// further arm lines are drawn only where they continue arm 1.
#include "tarvo/duct/plan/cross_block_arms.h"

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Kind = DrawnEntity::Kind;

CrossArmsRequest Cross(int shapeCode, int whisker)
{
    CrossArmsRequest request;
    request.shapeCode = shapeCode;
    request.whisker = whisker;
    const double arms[4] = {0, 90, 180, 270};
    for (int i = 0; i < 4; ++i)
        request.armDeg[i] = arms[i];
    return request;
}

class CrossBlockArms : public SymbolBlockTest {
protected:
    int Update(const CrossArmsRequest& request)
    {
        int result = 99;
        DrawInto([&](host::BlockRecord& block) {
            result = DuctCore_UpdateCrossBlockArms(block, request, m_lineEnds, m_armEnds);
        });
        return result;
    }
    void Hold(int lines, int arcs, int points, const std::wstring& lineLayer = L"0")
    {
        DrawInto([&](host::BlockRecord& b) {
            for (int i = 0; i < lines; ++i) {
                auto line = std::make_unique<host::Line>(Point3d(i, 1, 0), Point3d(i, 2, 0));
                (void)line->SetLayer(lineLayer);
                ASSERT_TRUE(b.AppendEntity(std::move(line)));
            }
            for (int i = 0; i < arcs; ++i)
                ASSERT_TRUE(b.AppendEntity(std::make_unique<host::Arc>(
                    Point3d(9, 9, 0), host::Vector3d(0, 0, 1), 40.0, 0.0, 1.0)));
            for (int i = 0; i < points; ++i) {
                auto point = std::make_unique<host::PointEntity>(Point3d(i, 3, 0));
                (void)point->SetLayer(KXCONECT_LAYER);
                ASSERT_TRUE(b.AppendEntity(std::move(point)));
            }
        });
    }
    host::ObjectIdList Ids() const
    {
        return host::OpenForRead<host::BlockRecord>(m_block)->EntityIds();
    }
    Point3d m_lineEnds[4];
    // In: the ends the arms had, as the caller keeps them.
    Point3d m_armEnds[4] = {{200, 0, 0}, {0, 200, 0}, {-200, 0, 0}, {0, -200, 0}};
};

TEST_F(CrossBlockArms, ShapeZeroWithTicksFillsAndRefitsKeepingIds)
{
    struct Row {
        const char* name;
        int lines, arcs, points;
        std::size_t count, parked;
    };
    const Row rows[] = {
        {"empty", 0, 0, 0, 12, 0},
        {"five lines, an arc, four points", 5, 1, 4, 13, 1},
        {"surplus lines and points", 10, 0, 6, 16, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewBlock();
        Hold(row.lines, row.arcs, row.points);
        ASSERT_EQ(Update(Cross(0, 1)), 0);
        const std::vector<DrawnEntity> drawn = Drawn();
        EXPECT_EQ(drawn.size(), row.count);
        EXPECT_EQ(OnLayer(KXSHELTER_LAYER).size(), row.parked);
        const Point3d ends[4] = {{200, 0, 0}, {0, 200, 0}, {-200, 0, 0}, {0, -200, 0}};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(HasLine(drawn, Point3d(), ends[i]));
            EXPECT_TRUE(Near(m_armEnds[i], ends[i]));
            EXPECT_TRUE(Near(m_lineEnds[i], ends[i]));
        }
        // One tick 120 long across each arm end.
        EXPECT_TRUE(HasLine(drawn, 200, 60, 200, -60));
        EXPECT_TRUE(HasLine(drawn, -60, 200, 60, 200));
        EXPECT_TRUE(HasLine(drawn, -200, -60, -200, 60));
        EXPECT_TRUE(HasLine(drawn, 60, -200, -60, -200));
        std::vector<DrawnEntity> ports;
        for (const DrawnEntity& e : OnLayer(KXCONECT_LAYER))
            ports.push_back(e);
        ASSERT_EQ(ports.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(Near(ports[i].a, ends[i]));

        const host::ObjectIdList ids = Ids();
        ASSERT_EQ(Update(Cross(0, 1)), 0);
        EXPECT_EQ(Ids(), ids);
        ExpectSameDrawing(Drawn(), drawn);
    }
}

TEST_F(CrossBlockArms, TwoArcFormDrawsFurtherArmsOnlyInLineWithArmOne)
{
    Hold(4, 0, 0);
    ASSERT_EQ(Update(Cross(1, 0)), 0);
    const std::vector<DrawnEntity> drawn = Drawn();
    EXPECT_TRUE(Joins(drawn[0], 0, 0, 200, 0));
    EXPECT_TRUE(Joins(drawn[1], 0, 0, 0, 200));
    EXPECT_TRUE(Joins(drawn[2], 0, 0, -200, 0));  // continues arm 1
    EXPECT_TRUE(Joins(drawn[3], 0, 0, 0, 0));     // arm 4 collapsed at the origin
    // Arms 1 and 3 run straight on: no arc joins them, so only the arc of arms 1 and 4 is made.
    ASSERT_EQ(CountKind(drawn, Kind::Arc), 1u);
    EXPECT_TRUE(Near(OfKind(drawn, Kind::Arc)[0].a, 200, -200));
    EXPECT_EQ(CountKind(drawn, Kind::Point), 4u);

    // An empty block gets the lines of arms 1 and 2 only.
    NewBlock();
    ASSERT_EQ(Update(Cross(1, 0)), 0);
    EXPECT_EQ(CountKind(Drawn(), Kind::Line), 2u);
    EXPECT_EQ(CountKind(Drawn(), Kind::Arc), 1u);
    // A block that holds an arc for arms 1 and 3 gets the speck at the origin there.
    NewBlock();
    DrawInto([](host::BlockRecord& b) {
        ASSERT_TRUE(b.AppendEntity(std::make_unique<host::Arc>(Point3d(9, 9, 0),
                                                               host::Vector3d(0, 0, 1), 40.0,
                                                               0.0, 1.0)));
    });
    ASSERT_EQ(Update(Cross(1, 0)), 0);
    const DrawnEntity speck = Drawn()[0];
    EXPECT_TRUE(Near(speck.a, 0, 0));
    EXPECT_DOUBLE_EQ(speck.radius, 0.01);
}

TEST_F(CrossBlockArms, ParkedLinesComeBackOnTheGivenLayer)
{
    auto layer = host::FindOrAddLayer(Db(), L"DUCT");
    ASSERT_TRUE(layer);
    Hold(2, 0, 0, KXSHELTER_LAYER);
    CrossArmsRequest request = Cross(0, 0);
    request.parkedLayer = *layer;
    ASSERT_EQ(Update(request), 0);
    const std::vector<DrawnEntity> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_EQ(drawn[0].layer, L"DUCT");
    EXPECT_EQ(drawn[1].layer, L"DUCT");
    EXPECT_EQ(drawn[0].props, Props::ByBlock);
}

}  // namespace
}  // namespace tarvo::testing
