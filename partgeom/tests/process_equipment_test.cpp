// The process equipment codes: golden tables of views in block order, one per code, then the
// rules across views (back views mirrored, other views, refusals) and the degenerate crossings.
#include "golden_view.h"

#include "partgeom/draw/dispatch.h"
#include "partgeom/kit/sketch.h"
#include "partgeom/para_draw.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace partgeom::testing::process_views {

using kit::Sketch;

struct Drawing {
    int result = 0;
    Sketch sketch;
};

std::vector<double> Values(std::initializer_list<double> values)
{
    std::vector<double> params(values);
    params.resize(20, 0.0);
    return params;
}

Drawing DrawView(const wchar_t* code, const std::vector<double>& params, int view)
{
    Drawing drawing;
    drawing.result = DrawCodeView(code, drawing.sketch, params.data(), view);
    return drawing;
}

// A block of a fresh drawing for what the export appends.
class ExportBlock {
public:
    ExportBlock() : m_db(host::Database::CreateDefault())
    {
        auto table = host::OpenForWrite<host::BlockTable>(m_db.BlockTableId());
        m_block = *table->Add(std::make_unique<host::BlockRecord>(L"PE"));
        host::SetWorkingDatabase(&m_db);
        ProvideStandardLinetypes();
    }
    ~ExportBlock() { host::SetWorkingDatabase(nullptr); }
    ExportBlock(const ExportBlock&) = delete;
    ExportBlock& operator=(const ExportBlock&) = delete;
    host::ObjectId Id() const { return m_block; }
    std::vector<host::ObjectId> Entities() const
    {
        return host::OpenForRead<host::BlockRecord>(m_block)->EntityIds();
    }

private:
    host::Database m_db;
    host::ObjectId m_block;
};

// Every case of the table drawn as listed, and through the export as many entities; a refused
// view never ends on a connection point.
void RunCodeTable(const std::string& file)
{
    for (const GoldenView& golden : ReadGoldenViews(file)) {
        SCOPED_TRACE(file + ":" + std::to_string(golden.line) + ": " + golden.name);
        const Drawing drawn = DrawView(golden.code.c_str(), golden.params, golden.view);
        EXPECT_EQ(drawn.result, golden.result);
        ExpectElements(golden.elements, drawn.sketch);
        if (drawn.result != 0) {
            for (const std::string& line : DescribeSketch(drawn.sketch))
                EXPECT_NE(line.rfind("point", 0), 0u) << line;
        }
        ExportBlock block;
        EXPECT_EQ(NordComn_ParaDraw(golden.code.c_str(), block.Id(), golden.params.data(), 1.0,
                                    golden.view),
                  golden.result);
        EXPECT_EQ(block.Entities().size(), drawn.sketch.Size());
    }
}

TEST(ProcessEquipmentViews, PQV0103901DrawsItsGoldenViews)
{
    RunCodeTable("pqv0103901.golden");
}

TEST(ProcessEquipmentViews, PQV0104001DrawsItsGoldenViews)
{
    RunCodeTable("pqv0104001.golden");
}

TEST(ProcessEquipmentViews, PQV0104101DrawsItsGoldenViews)
{
    RunCodeTable("pqv0104101.golden");
}

TEST(ProcessEquipmentViews, PQV0105001DrawsItsGoldenViews)
{
    RunCodeTable("pqv0105001.golden");
}

TEST(ProcessEquipmentViews, PQV0106001DrawsItsGoldenViews)
{
    RunCodeTable("pqv0106001.golden");
}

TEST(ProcessEquipmentViews, PQV0106101DrawsItsGoldenViews)
{
    RunCodeTable("pqv0106101.golden");
}

TEST(ProcessEquipmentViews, PQV1003101DrawsItsGoldenViews)
{
    RunCodeTable("pqv1003101.golden");
}

struct CodeValues {
    const wchar_t* code;
    std::vector<double> params;
};
const CodeValues kCodes[] = {
    {L"PQV0103901", Values({840, 280, 480, 1200, 0, 420, 3000})},
    {L"PQV0104001", Values({300, 600, 400, 1440, 3570, 4000, 1600, 500})},
    {L"PQV0104101", Values({240, 400, 480, 300, 1000, 1020, 600, 2000, 700})},
    {L"PQV0105001", Values({780, 600, 900, 200, 100, 1200, 800})},
    {L"PQV0106001", Values({1000, 200, 1500, 600, 500, 90})},
    {L"PQV0106101", Values({1000, 200, 1500, 600, 500, 90})},
    {L"PQV1003101", Values({3000, 800, 600, 100, 500, 400, 600})},
};

// The description of the sketch with every x negated, worked out here apart from the routines:
// lines, circles and points move, ellipses bulge to the other side.
std::vector<std::string> MirroredAboutX0(const Sketch& front)
{
    Sketch mirrored = front;
    for (kit::Element& element : mirrored.Elements()) {
        if (auto* line = std::get_if<kit::LineShape>(&element.shape)) {
            line->from.x = -line->from.x;
            line->to.x = -line->to.x;
        } else if (auto* circle = std::get_if<kit::CircleShape>(&element.shape)) {
            circle->centre.x = -circle->centre.x;
        } else if (auto* ellipse = std::get_if<kit::EllipseShape>(&element.shape)) {
            ellipse->centre.x = -ellipse->centre.x;
            ellipse->majorAngleDeg = -ellipse->majorAngleDeg;
        } else if (auto* point = std::get_if<kit::PointShape>(&element.shape)) {
            point->at.x = -point->at.x;
        }
    }
    return DescribeSketch(mirrored);
}

TEST(ProcessEquipmentViews, TheBackViewIsTheFrontMirroredAboutXZero)
{
    for (const CodeValues& c : kCodes) {
        if (std::wstring(c.code) == L"PQV0103901")
            continue;  // its back view cuts the body round the side nozzle, below
        SCOPED_TRACE(host::ToUtf8(c.code));
        const Drawing front = DrawView(c.code, c.params, 5), back = DrawView(c.code, c.params, 6);
        ASSERT_EQ(front.result, 0);
        EXPECT_EQ(back.result, 0);
        EXPECT_EQ(DescribeSketch(back.sketch), MirroredAboutX0(front.sketch));
    }
}

TEST(ProcessEquipmentViews, TheFirstAssemblysBackViewDiffersOnlyInTheBodyRoundTheSideNozzle)
{
    const CodeValues& c = kCodes[0];
    const std::vector<std::string> front = MirroredAboutX0(DrawView(c.code, c.params, 5).sketch);
    const std::vector<std::string> back = DescribeSketch(DrawView(c.code, c.params, 6).sketch);
    // The front's body rectangle (elements 8 to 11) gives way to the top and left side, the
    // right side, the flange circle and the bottom edge (the circle misses it here): four lines
    // and the circle, the rest the same.
    ASSERT_EQ(back.size(), front.size() + 1);
    EXPECT_EQ(std::vector<std::string>(back.begin(), back.begin() + 8),
              std::vector<std::string>(front.begin(), front.begin() + 8));
    EXPECT_EQ(back[11].rfind("circle", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(back.begin() + 13, back.end()),
              std::vector<std::string>(front.begin() + 12, front.end()));
}

TEST(ProcessEquipmentViews, OtherViewsDrawOnlyTheConnectionPointOrTheFront)
{
    for (const CodeValues& c : kCodes) {
        for (int view : {0, 7, -1}) {
            SCOPED_TRACE(host::ToUtf8(c.code) + " view " + std::to_string(view));
            const Drawing other = DrawView(c.code, c.params, view);
            EXPECT_EQ(other.result, 0);
            if (std::wstring(c.code) == L"PQV1003101") {
                EXPECT_EQ(DescribeSketch(other.sketch),
                          DescribeSketch(DrawView(c.code, c.params, 5).sketch));
            } else {
                EXPECT_EQ(DescribeSketch(other.sketch),
                          std::vector<std::string>{"point _KX_CONNECT - 0 0"});
            }
        }
    }
}

TEST(ProcessEquipmentViews, RefusalsKeepOnlyWhatCameBeforeTheFailedStep)
{
    struct Case {
        const wchar_t* code;
        std::vector<double> params;
        int view;
        std::size_t kept;  // elements left in the sketch
    };
    const Case cases[] = {
        // The casing crossings come first in plan and bottom view.
        {L"PQV0104001", Values({800, 600, 400, 1440, 3570, 4000, 1600, 500}), 1, 0},
        {L"PQV0104001", Values({300, 600, 400, 144, 3570, 4000, 1600, 500}), 2, 0},
        // The two circles of the side views stay.
        {L"PQV0103901", Values({840, 280, 90, 1200, 0, 420, 3000}), 3, 2},
        {L"PQV0103901", Values({240, 280, 480, 1200, 0, 420, 3000}), 4, 2},
        {L"PQV0104001", Values({300, 600, 400, 1440, 3570, 4000, 2400, 500}), 3, 2},
        // The left side view's first circle stays.
        {L"PQV0104101", Values({5000, 400, 480, 300, 1000, 1020, 600, 2000, 700}), 4, 1},
        {L"PQV0104101", Values({240, 400, 480, 300, 1000, 1020, 1800, 2000, 700}), 4, 1},
        {L"PQV0104101", Values({240, 400, 480, 300, 200, 1020, 600, 2000, 700}), 6, 0},
        {L"PQV0105001", Values({2000, 600, 900, 200, 100, 1200, 800}), 4, 0},
        {L"PQV0106101", Values({100, 400, 1500, 600, 500, 10}), 4, 1},
        {L"PQV0106001", Values({1000, 0, 1500, 600, 500, 90}), 3, 0},
        {L"PQV1003101", Values({3000, 800, 600, 0, 500, 400, 600}), 1, 0},
        {L"PQV1003101", Values({3000, 800, 600, 100, 500, 400, -1}), 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code) + " view " + std::to_string(c.view));
        const Drawing drawn = DrawView(c.code, c.params, c.view);
        EXPECT_EQ(drawn.result, -1);
        EXPECT_EQ(drawn.sketch.Size(), c.kept);
        for (const kit::Element& element : drawn.sketch.Elements())
            EXPECT_FALSE(std::holds_alternative<kit::PointShape>(element.shape));
    }
}

TEST(ProcessEquipmentViews, OnlyAZeroDiameterOrNozzleRefusesAVessel)
{
    // Negative sizes pass the check and are drawn as computed.
    EXPECT_EQ(DrawView(L"PQV0106001", Values({1000, -200, 1500, 600, 500, 90}), 5).result, 0);
    EXPECT_EQ(DrawView(L"PQV0106101", Values({-1000, 200, 1500, 600, 500, 90}), 1).result, 0);
}

// The count of the sketch's lines on the layer from (x1, y1) to (x2, y2).
int LinesFromTo(const Sketch& sketch, const std::string& layer, double x1, double y1, double x2,
                double y2)
{
    int count = 0;
    for (const kit::Element& element : sketch.Elements()) {
        const auto* line = std::get_if<kit::LineShape>(&element.shape);
        const bool onLayer = (element.role == kit::Role::Visible) == (layer == "-");
        if (line != nullptr && onLayer && std::abs(line->from.x - x1) < 1e-6 &&
            std::abs(line->from.y - y1) < 1e-6 && std::abs(line->to.x - x2) < 1e-6 &&
            std::abs(line->to.y - y2) < 1e-6)
            ++count;
    }
    return count;
}

TEST(ProcessEquipmentViews, ATangentCasingLevelServesBothEndsOfTheFront)
{
    // p[4] = 15/4 p[0] - p[1]/4: the level yS = 0 touches the casing circle about (0, -200).
    const Drawing front =
        DrawView(L"PQV0104101", Values({240, 400, 480, 300, 800, 1020, 600, 2000, 700}), 5);
    EXPECT_EQ(front.result, 0);
    EXPECT_EQ(LinesFromTo(front.sketch, "-", -300, 0, 0, 0), 1);
    EXPECT_EQ(LinesFromTo(front.sketch, "-", 0, 0, 300, 0), 1);
}

TEST(ProcessEquipmentViews, ATangentFlangeCircleLeavesTheBodysBottomEdgeWhole)
{
    // 11/12 p[0] = p[1]: the side nozzle's flange touches the bottom edge y = -220.
    const Drawing back = DrawView(L"PQV0103901", Values({240, 220, 480, 1200, 0, 420, 3000}), 6);
    EXPECT_EQ(back.result, 0);
    EXPECT_EQ(LinesFromTo(back.sketch, "-", -330, -220, 330, -220), 1);
}

TEST(ProcessEquipmentViews, ARoundSideThatOnlyTouchesTheBodyRefusesTheSideViews)
{
    // p[0] = 3/2 p[5]: the circle of radius p[5]/4 touches the side x = -p[5]/2 once; the second
    // crossing the view needs does not exist, and the view is refused with nothing drawn.
    for (int view : {3, 4}) {
        SCOPED_TRACE(view);
        const Drawing side = DrawView(L"PQV0105001", Values({1800, 600, 900, 200, 100, 1200, 800}), view);
        EXPECT_EQ(side.result, -1);
        EXPECT_TRUE(side.sketch.Empty());
    }
}

TEST(ProcessEquipmentViews, TheCasingsArcFromTheCentreItselfStartsAtAngleZero)
{
    const CodeValues& c = kCodes[2];
    const Drawing left = DrawView(c.code, c.params, 4);
    std::vector<kit::ArcShape> arcs;
    for (const kit::Element& element : left.sketch.Elements())
        if (const auto* arc = std::get_if<kit::ArcShape>(&element.shape))
            arcs.push_back(*arc);
    ASSERT_EQ(arcs.size(), 5u);
    EXPECT_EQ(arcs[4].startRad, 0.0);
    // It ends at F, where the band's lower line meets the casing circle left of the centre:
    // (-sqrt(265^2 - 7.5^2), -7.5) is at 181.6 degrees, drawn from 182.
    EXPECT_NEAR(arcs[4].endRad, 182 * std::numbers::pi / 180, 1e-12);
}

TEST(ProcessEquipmentViews, TheFlangedBodysPlanPointIsLiftedToTheBranchFlange)
{
    const CodeValues& c = kCodes[6];
    ExportBlock block;
    ASSERT_EQ(NordComn_ParaDraw(c.code, block.Id(), c.params.data(), 1.0, 1), 0);
    const std::vector<host::ObjectId> ids = block.Entities();
    ASSERT_GE(ids.size(), 2u);
    auto point = host::OpenForRead<host::PointEntity>(ids[ids.size() - 2]);
    ASSERT_TRUE(point);
    // T = 4/5 of the pipe's outside diameter 114.3 for the nominal size 100, plus 55.
    EXPECT_NEAR(point->Position().z, 0.8 * 114.3 + 55, 1e-9);
}

}  // namespace partgeom::testing::process_views
