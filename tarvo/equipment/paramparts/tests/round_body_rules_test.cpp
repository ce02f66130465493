// The round bodies' mirror and turn rules, their dispatch into blocks that already hold entities,
// the flexible joint's hatch pattern from the settings and the cases decided for sizes that make
// no ellipse or no cut point.
#include "golden_sketch.h"
#include "kxcomn/data/settings.h"
#include "partgeom/kit/figures.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/equipment/paramparts/code_table.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

namespace tarvo::paramparts::testing::round_body_rules {
namespace {

using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// Fetches a view that is expected to succeed: any result but 0 fails the test. An unknown code
// also fails and gives back an empty sketch, so the caller can go on comparing without a null row.
Sketch Draw(const wchar_t* code, const std::vector<double>& values, int view)
{
    Sketch sketch;
    const CodeRow* row = FindCodeRow(code);
    EXPECT_NE(row, nullptr);
    if (row != nullptr)
        EXPECT_EQ(
            row->builder(sketch, ParamView(values.data(), static_cast<int>(values.size()), 0.0),
                         view, row->fourth),
            0);
    return sketch;
}

// The sketch is taken by value, so the transform changes a copy and the caller's sketch can be
// compared or carried again.
Sketch Carried(Sketch sketch, const host::Matrix3d& matrix)
{
    kit::TransformElements(sketch, matrix);
    return sketch;
}

// Mirrors x and keeps y: a point at (100, 20) goes to (-100, 20).
Sketch Negated(const Sketch& sketch)
{
    return Carried(sketch, kit::MirrorAboutYAxis());
}

// Turns about the origin, counterclockwise for positive degrees, so 315 is the same as 45
// clockwise.
Sketch Turned(const Sketch& sketch, double angleDeg)
{
    return Carried(sketch,
                   host::Matrix3d::Rotation(host::DegToRad(angleDeg), host::Vector3d::kZAxis));
}

// Sketches equal element for element, numbers within the tables' tolerance.
void ExpectSame(const Sketch& actual, const Sketch& expected)
{
    // The expected sketch is dressed up as a golden case, of which only the elements are filled
    // in, so that the comparison of the golden tables can be reused. Elements are matched in
    // order: a view that draws the same lines in another order is not the same.
    GoldenCase golden;
    golden.elements = DescribeSketch(expected);
    ExpectSketch(golden, actual);
}

// Each array holds as many values as its code reads: seven for P510 and P511, eight for P512, and
// six for P382, of which P381 reads the first five. A shorter array would leave a builder reading
// past its end.
const std::vector<double> kVessel = {1000, 50, 400, 4000, 500, 2400, 1500};
const std::vector<double> kUpright = {1000, 50, 80, 3000, 500, 600, 400};
const std::vector<double> kPipeBody = {300, 100, 80, 50, 65, 800, 1000, 200};
const std::vector<double> kValve = {100, 200, 300, 100, 150, 20};

TEST(RoundBodyViews, MirrorAndRepeatAsEachCodeSays)
{
    // The traces in this function share one scope, so they pile up: a failure further down prints
    // the earlier ones as well, and the one that applies is the latest.
    SCOPED_TRACE("P510: views 3 and 4 alike, 6 the front negated");
    ExpectSame(Draw(L"P510", kVessel, 4), Draw(L"P510", kVessel, 3));
    // The mirrored view must also emit its elements in the order of the front, since the mirror
    // moves coordinates but leaves the order alone.
    ExpectSame(Draw(L"P510", kVessel, 6), Negated(Draw(L"P510", kVessel, 5)));
    SCOPED_TRACE("P511: views 3 and 5 alike, 4 and 6 negated, points included");
    ExpectSame(Draw(L"P511", kUpright, 5), Draw(L"P511", kUpright, 3));
    ExpectSame(Draw(L"P511", kUpright, 4), Negated(Draw(L"P511", kUpright, 3)));
    ExpectSame(Draw(L"P511", kUpright, 6), Negated(Draw(L"P511", kUpright, 3)));
    SCOPED_TRACE("P512: views 3 and 4 alike, 6 the front negated");
    ExpectSame(Draw(L"P512", kPipeBody, 4), Draw(L"P512", kPipeBody, 3));
    ExpectSame(Draw(L"P512", kPipeBody, 6), Negated(Draw(L"P512", kPipeBody, 5)));
    SCOPED_TRACE("P385 mirrors its front; P383, P384 and P386 draw it alike from behind");
    ExpectSame(Draw(L"P385", {100, 150}, 6), Negated(Draw(L"P385", {100, 150}, 5)));
    // For these codes views 5 and 6 are compared without a mirror, and so are views 1 and 2. Three
    // sizes are enough, as none of them reads beyond index 2.
    for (const wchar_t* code : {L"P383", L"P384", L"P386"}) {
        ExpectSame(Draw(code, {100, 200, 40}, 6), Draw(code, {100, 200, 40}, 5));
        ExpectSame(Draw(code, {100, 200, 40}, 2), Draw(code, {100, 200, 40}, 1));
    }
    SCOPED_TRACE("P356 back negated; P391 and P351 elevations alike");
    const std::vector<double> blind = {80, 200, 400, 70, 90, 15, 9};
    ExpectSame(Draw(L"P356", blind, 6), Negated(Draw(L"P356", blind, 5)));
    const std::vector<double> heads = {1000, 3000, 500, 0, 0, 7};
    // View 3 is the reference and the three others are compared with it, without any mirror or
    // turn.
    for (const int view : {4, 5, 6})
        ExpectSame(Draw(L"P391", heads, view), Draw(L"P391", heads, 3));
}

TEST(RoundBodyViews, TheStemValveTurnsItsViewAlongThePipe)
{
    for (const wchar_t* code : {L"P381", L"P382"}) {
        SCOPED_TRACE(host::ToUtf8(code));
        // Views 9 and 10 are view 3 turned by 45 degrees to either side: 315 is -45. The
        // connection points take part in the comparison, so they have to turn with the body.
        ExpectSame(Draw(code, kValve, 9), Turned(Draw(code, kValve, 3), 315));
        ExpectSame(Draw(code, kValve, 10), Turned(Draw(code, kValve, 3), 45));
        ExpectSame(Draw(code, kValve, 4), Draw(code, kValve, 3));
        ExpectSame(Draw(code, kValve, 2), Draw(code, kValve, 1));
        // View 6 is the front turned over: its points come in the other order.
        const Sketch back = Draw(code, kValve, 6);
        std::vector<host::Point2d> points;
        for (const auto& element : back.Elements())
            if (const auto* p = std::get_if<kit::PointShape>(&element.shape))
                points.push_back(p->at);
        // The two checks below index the vector, so a wrong number of points has to end the test
        // here.
        ASSERT_EQ(points.size(), 2u);
        // The positions are checked in drawing order and not sorted. A back view with its points
        // at the right places but in the front's order would fail.
        EXPECT_NEAR(points[0].x, 100, 1e-9);
        EXPECT_NEAR(points[1].x, -100, 1e-9);
    }
}

// The cases decided for sizes that make no ellipse or no cut point: what can be made is drawn.
TEST(RoundBodyViews, LeaveOutOnlyWhatCannotBeMade)
{
    // Only the type of the second argument matters: decltype(kind) names the shape to count, and
    // the empty shape that callers pass is never looked at.
    const auto count = [](const Sketch& sketch, auto kind) {
        return std::count_if(
            sketch.Elements().begin(), sketch.Elements().end(),
            [&](const kit::Element& e) { return std::holds_alternative<decltype(kind)>(e.shape); });
    };
    // No wheel: the tilted view has its body, bonnet and stem, and no wheel arc.
    const Sketch noWheel = Draw(L"P381", {100, 200, 300, 100, 0}, 7);
    EXPECT_EQ(count(noWheel, kit::EllipseShape{}), 0);
    EXPECT_EQ(count(noWheel, kit::LineShape{}), 8);
    // No body size at 45 degrees: the diagonals keep their corners, no end faces.
    const Sketch flat = Draw(L"P383", {0, 200, 40}, 7);
    EXPECT_EQ(count(flat, kit::EllipseShape{}), 0);
    EXPECT_EQ(count(flat, kit::LineShape{}), 2);
    // A vertical vessel too narrow for its legs to meet the lower head: no bottom curve, no
    // outline lines to the leg points; the shell, heads, legs and nozzle are drawn.
    const Sketch narrow = Draw(L"P511", {40, 50, 80, 3000, 500, 600, 400}, 3);
    const Sketch wide = Draw(L"P511", kUpright, 3);
    EXPECT_EQ(count(narrow, kit::EllipseShape{}), count(wide, kit::EllipseShape{}) - 2);
    EXPECT_EQ(count(narrow, kit::LineShape{}), count(wide, kit::LineShape{}) - 2);
    // P510's front with a -X nozzle wider than half the shell: the lower pipe edge misses the
    // head, so its pipe line, outline line and head arc are left out.
    const std::vector<double> wideNozzle = {1000, 600, 50, 4000, 500, 2400, 1500};
    const Sketch front = Draw(L"P510", wideNozzle, 5), plan = Draw(L"P510", wideNozzle, 1);
    // The complete front minus this one gives the two lines left out. Both counts are signed, so
    // too many lines would show as a negative difference and not as a huge number.
    EXPECT_EQ(count(Draw(L"P510", kVessel, 5), kit::LineShape{}) - count(front, kit::LineShape{}),
              2);
    // The reference for the ellipses is the plan, view 1, of the same vessel: the front has one
    // fewer because of the head arc left out.
    EXPECT_EQ(count(front, kit::EllipseShape{}), count(plan, kit::EllipseShape{}) - 1);
}

// Gives each test a new document and makes its database the working one, for the tests that draw
// real entities into blocks instead of sketches. m_db is a borrowed pointer to the database of
// that document and must not be deleted here.
class RoundBodyBlocks : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        auto doc = host::DocumentManager::Get().New();
        // A fatal failure in SetUp keeps the test body from running, so no test gets to use a null
        // m_db.
        ASSERT_TRUE(doc);
        m_db = &(*doc)->GetDatabase();
        host::SetWorkingDatabase(m_db);
    }
    void TearDown() override
    {
        // Undoes the ini file name the hatch test sets, so that a later test does not inherit it.
        // The working database is cleared before the base class tears down, the reverse of the
        // order in SetUp.
        KxComn_SetIniFile(nullptr);
        host::SetWorkingDatabase(nullptr);
        TarvoTest::TearDown();
    }

    // Every call adds a record under the same name, and one test needs two separate blocks from
    // it, so callers tell them apart by id alone. A failed add is reported and returns a default
    // id.
    host::ObjectId NewBlock()
    {
        auto table = host::OpenForWrite<host::BlockTable>(m_db->BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId();
    }
    // The ids come in the order of the block's entities, on which the comparison by index below
    // depends.
    std::vector<host::ObjectId> Entities(host::ObjectId block)
    {
        return host::OpenForRead<host::BlockRecord>(block)->EntityIds();
    }

    host::Database* m_db = nullptr;
};

// A turned view turns only what it draws: a line that was in the block stays where it was.
TEST_F(RoundBodyBlocks, TurnedViewsLeaveWhatTheBlockHeld)
{
    for (const wchar_t* code : {L"P381", L"P382"}) {
        // These are the views made by turning: 6 turns the front over, 9 and 10 turn view 3 by 315
        // and 45 degrees.
        for (const int view : {6, 9, 10}) {
            SCOPED_TRACE(host::ToUtf8(code) + " view " + std::to_string(view));
            // The same view is drawn into a block that holds a line and into an empty one. What
            // the empty block ends up with is the measure for the other.
            const host::ObjectId held = NewBlock(), empty = NewBlock();
            {
                // The inner braces end the write handle on the block before ParamPart_DrawByCode
                // is given the same block.
                auto record = host::OpenForWrite<host::BlockRecord>(held);
                auto line = std::make_unique<host::Line>(host::Point3d(10, 20, 0),
                                                         host::Point3d(30, 20, 0));
                line->SetDatabaseDefaults();
                ASSERT_TRUE(record->AppendEntity(std::move(line)));
            }
            // The dimensions go in as a bare pointer with no length, so the array must hold every
            // value the code reads: six for P382.
            ASSERT_EQ(ParamPart_DrawByCode(code, held, kValve.data(), 1.0, view), 0);
            ASSERT_EQ(ParamPart_DrawByCode(code, empty, kValve.data(), 1.0, view), 0);
            const auto before = Entities(held), alone = Entities(empty);
            ASSERT_EQ(before.size(), alone.size() + 1);
            auto line = host::OpenForRead<host::Line>(before.front());
            ASSERT_TRUE(line);
            // A turn applied to the whole block would move this end: at 45 degrees (10, 20) would
            // go to about (-7.07, 21.21).
            EXPECT_TRUE(line->StartPoint()->IsEqualTo(host::Point3d(10, 20, 0)));
            EXPECT_TRUE(line->EndPoint()->IsEqualTo(host::Point3d(30, 20, 0)));
            for (std::size_t i = 0; i < alone.size(); ++i) {
                // Index i + 1 skips the line that was there first. Comparing extents pair by pair
                // shows that the drawn entities did turn, and equally in both blocks.
                auto a = host::OpenForRead<host::Entity>(before[i + 1]);
                auto b = host::OpenForRead<host::Entity>(alone[i]);
                const auto ea = a->GeomExtents(), eb = b->GeomExtents();
                // An entity may have no extents. Then its partner must have none either, and the
                // corners are compared only where both have them.
                ASSERT_EQ(static_cast<bool>(ea), static_cast<bool>(eb)) << i;
                if (ea) {
                    EXPECT_TRUE(ea->Min().IsEqualTo(eb->Min())) << i;
                    EXPECT_TRUE(ea->Max().IsEqualTo(eb->Max())) << i;
                }
            }
        }
    }
}

// A wheel whose cuts fall back to the origin has equal start and end angles: a whole ellipse.
TEST_F(RoundBodyBlocks, AWheelWithEqualEndsIsAWholeEllipse)
{
    // Against kValve the fourth size falls from 100 to 40 while the wheel keeps its 150.
    const double shortStem[5] = {100, 200, 300, 40, 150};
    const host::ObjectId block = NewBlock();
    ASSERT_EQ(ParamPart_DrawByCode(L"P381", block, shortStem, 1.0, 7), 0);
    int ellipses = 0;
    for (const host::ObjectId id : Entities(block)) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (const auto* e = host::Cast<host::Ellipse>(entity.get())) {
            ++ellipses;
            EXPECT_TRUE(e->IsClosed());
            EXPECT_EQ(e->Layer(), L"0");
        }
    }
    // The checks inside the loop pass when no ellipse is found at all, so the count is what proves
    // the wheel was drawn, and drawn once.
    EXPECT_EQ(ellipses, 1);
    // Saved and read again, it is still the whole ellipse.
    const auto text = host::dxf::WriteText(*m_db);
    ASSERT_TRUE(text);
    // DXF stores an ellipse by its start and end parameters, and a whole one runs from 0 to 2 pi.
    // The round trip shows that a wheel with equal ends does not come back as an empty arc.
    auto read = host::dxf::ReadText(*text, L"wheel.dxf");
    ASSERT_TRUE(read);
    int saved = 0;
    auto table = host::OpenForRead<host::BlockTable>(read->db.BlockTableId());
    // The block's id belongs to the first database and means nothing in the one just read, so all
    // its blocks are searched. The count of one therefore covers the whole drawing.
    for (const host::ObjectId record : table->Records()) {
        auto block = host::OpenForRead<host::BlockRecord>(record);
        for (const host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (const auto* e = host::Cast<host::Ellipse>(entity.get())) {
                ++saved;
                EXPECT_TRUE(e->IsClosed());
            }
        }
    }
    EXPECT_EQ(saved, 1);
}

TEST_F(RoundBodyBlocks, TheFlexibleJointHatchesInThePatternTheSettingsName)
{
    const double joint[3] = {600, 400, 300};
    // std::pair turns the string literals into pointers, so both entries have one type although
    // the fixture names differ in length. With no pattern set, ANSI37 is expected.
    for (const auto& [fixture, pattern] : {std::pair{"flexible_joint_unset", L"ANSI37"},
                                           std::pair{"flexible_joint_ansi31", L"ANSI31"}}) {
        SCOPED_TRACE(fixture);
        UseSettingsFixture(fixture);
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
        for (const int view : {1, 7}) {
            const host::ObjectId block = NewBlock();
            ASSERT_EQ(ParamPart_DrawByCode(L"P387", block, joint, 1.0, view), 0);
            int hatches = 0;
            for (const host::ObjectId id : Entities(block)) {
                auto entity = host::OpenForRead<host::Entity>(id);
                if (const auto* h = host::Cast<host::Hatch>(entity.get())) {
                    ++hatches;
                    EXPECT_EQ(h->PatternName(), pattern);
                    // 100 / 3.17 is about 31.546, the same for both patterns and both views.
                    EXPECT_NEAR(h->PatternScale(), 100 / 3.17, 1e-9);
                    // Compares two truths: the line weight must be ByBlock in view 1 and must be
                    // something else in view 7.
                    EXPECT_EQ(h->GetLineWeight() == host::LineWeight::ByBlock, view == 1);
                }
            }
            EXPECT_EQ(hatches, 2) << view;
        }
    }
}

}  // namespace
}  // namespace tarvo::paramparts::testing::round_body_rules
