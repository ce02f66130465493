// The flexible-duct vertical duct: the round section mark's radius from the single-line riser
// settings, the rectangular section mark and true-size outline of a 600 x 400 duct, and the
// redraw's choice of updater, rotation and parameter list.
#include "tarvo/flexduct/kduct/kregen_stand_duct.h"

#include "plan_drawer_fixture.h"

#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace flex = duct::flex;
using host::Point3d;

// Each test builds a block definition entity by entity, runs a vertical-duct function on it and
// reads the entities back in drawing order. The section mark and outline tests call their updaters
// on the open definition, while the redraw test places a reference to it in model space and hands
// that over. Engine settings and the current parameter list are shared state outside the fixture,
// so the set-up and the tests write the values they depend on before the call. Expected indices
// rely on reused entities keeping their place and new ones being appended.
class KRegenStandDuct : public PlanDrawerTest {
protected:
    void SetUp() override
    {
        // The assertion wrapper is needed because a fatal failure inside the base set-up only
        // returns from that function; without it the lines below would still run.
        ASSERT_NO_FATAL_FAILURE(PlanDrawerTest::SetUp());
        // Bound by reference, so the three texts land in the engine itself. Width and height
        // differ so that exchanged axes show, and the diameter's half, 125, is none of the radii
        // expected below.
        duct::DuctSizeTexts& texts = duct::DuctEngine().sizeTexts;
        texts.width = L"600";
        texts.height = L"400";
        texts.diameter = L"250";
    }
    // Runs the section mark updater on the fixture's definition; the tests pass 0 for the round
    // mark and 1 for the rectangular one. The layer name RISER is what the drawn lines and circles
    // are checked against.
    int SectionMark(int shape)
    {
        // Starts as a failure value, so a definition that cannot be opened, leaving the lambda
        // uncalled, does not pass for success.
        int result = 1;
        DrawInto([&](host::BlockRecord& block) {
            result = KDuctCore_UpdateStandDuctSectionMark(block, shape, 0, 0.0, m_first, m_second,
                                                          1, 10, L"RISER");
        });
        return result;
    }
    // Both points start away from the origin, so finding them at the origin afterwards proves that
    // the updater wrote them.
    Point3d m_first{5, 5, 5};
    Point3d m_second{5, 5, 5};
};

// With the switch on, the radius is half the riser size: 300 gives 150. Size 140 gives 70, the
// same as the fixed radius, so it is the 300 rows, one with the switch off and one with it on,
// that tell the two cases apart.
TEST_F(KRegenStandDuct, RoundSectionMarkRadiusComesFromTheSingleLineRiserSettings)
{
    struct Row {
        const char* name;
        int standSwitch;
        int standSize;
        double radius;
    };
    const std::vector<Row> rows{
        {"switch off: the fixed radius", 0, 300, 70.0},
        {"switch on, size 140", 1, 140, 70.0},
        {"switch on, size 300", 1, 300, 150.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new definition for each row keeps the entity count at three; entities of the row
        // before would shift every index below.
        NewBlock();
        flex::KDuctEngine().singleStandSwitch = row.standSwitch;
        flex::KDuctEngine().singleStandSize = row.standSize;
        // One circle and one line are supplied although the mark has two circles, so a run must
        // both reuse and create.
        AddCircle(5.0, L"0");
        AddLine({10, 10, 0}, {20, 20, 0}, KXHIDE_LAYER);
        ASSERT_EQ(SectionMark(0), 0);
        ASSERT_EQ(SectionMark(0), 0);  // drawn again: nothing more
        // The order is the supplied circle, the supplied line, then the created circle at the end.
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), 3u);  // the second circle created, no line
        EXPECT_EQ(drawn[0].kind, DrawnEntity::Kind::Circle);
        EXPECT_DOUBLE_EQ(drawn[0].radius, row.radius);
        EXPECT_TRUE(host::EqualCaseless(drawn[0].layer, L"RISER"));
        EXPECT_EQ(drawn[0].props, Props::ByBlock);
        // The line was added on the hide layer and is expected on RISER, so the round mark takes
        // its line whatever layer it is on.
        ExpectLine(drawn, 1, {0, 0, 0}, {0, 0, 0}, L"RISER");  // any line: a zero-length mark
        EXPECT_EQ(drawn[1].props, Props::ByBlock);
        EXPECT_EQ(drawn[2].kind, DrawnEntity::Kind::Circle);
        EXPECT_DOUBLE_EQ(drawn[2].radius, row.radius);
        EXPECT_TRUE(host::EqualCaseless(drawn[2].layer, KXHIDE_LAYER));
        EXPECT_TRUE(Near(m_first, {0, 0, 0}));
        EXPECT_TRUE(Near(m_second, {0, 0, 0}));
    }
}

// The radii go in as 10, 11 and 12. The mark needs two circles; the third is neither erased nor
// left at 12 but shrunk to 0.1, so the count stays at three.
TEST_F(KRegenStandDuct, RoundSectionMarkShrinksFurtherCirclesOntoTheTempLayer)
{
    for (int i = 0; i < 3; ++i)
        AddCircle(10.0 + i, L"0");
    ASSERT_EQ(SectionMark(0), 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_DOUBLE_EQ(drawn[2].radius, 0.1);
    EXPECT_TRUE(host::EqualCaseless(drawn[2].layer, KXSHELTER_LAYER));
}

TEST_F(KRegenStandDuct, RectangularSectionMarkHasSixOutlineAndFourHiddenLines)
{
    // The line and the point are both on the hide layer, to show that the updater counts an
    // existing hidden line and moves an existing hidden point.
    AddLine({1, 1, 0}, {2, 2, 0}, KXHIDE_LAYER);
    AddPoint({9, 9, 0}, KXHIDE_LAYER);
    ASSERT_EQ(SectionMark(1), 0);
    const auto drawn = Drawn();
    // Lines are sorted by layer in drawing order, so index i in one list can be compared with
    // index i in the other. Points are skipped here.
    std::vector<DrawnEntity> outline, hidden;
    for (const DrawnEntity& e : drawn) {
        if (e.kind != DrawnEntity::Kind::Line)
            continue;
        (host::EqualCaseless(e.layer, KXHIDE_LAYER) ? hidden : outline).push_back(e);
    }
    // Six and four make ten lines with the supplied one among them; a full new set beside an
    // untouched old line would give eleven.
    ASSERT_EQ(outline.size(), 6u);
    ASSERT_EQ(hidden.size(), 4u);
    for (const DrawnEntity& e : outline) {
        EXPECT_TRUE(host::EqualCaseless(e.layer, L"RISER"));
        EXPECT_EQ(e.props, Props::ByBlock);
    }
    for (const DrawnEntity& e : hidden) {
        EXPECT_EQ(e.lineWeight, host::LineWeight::ByLayer);
        EXPECT_EQ(e.colour, 256);
    }
    // The hidden sides copy the outline's four sides; the two marker lines lie at the centre.
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // A hidden side may run in either direction, so its start may match either end of the
        // outline side.
        EXPECT_TRUE(Near(hidden[i].a, outline[i].a) || Near(hidden[i].a, outline[i].b));
        // Without this length check, sides collapsed to the centre would satisfy the comparison
        // above.
        EXPECT_GT(std::hypot(outline[i].b.x - outline[i].a.x, outline[i].b.y - outline[i].a.y),
                  1.0);
    }
    ExpectLine(outline, 4, {0, 0, 0}, {0, 0, 0}, L"RISER");
    ExpectLine(outline, 5, {0, 0, 0}, {0, 0, 0}, L"RISER");
    // Index 1 is the point's original place behind the supplied line, which shows it was moved and
    // not recreated.
    ExpectPoint(drawn, 1, {0, 0, 0}, KXSHELTER_LAYER);  // the hide-layer point
}

TEST_F(KRegenStandDuct, TrueSizeOutlineLaysTheHeightAlongX)
{
    // One line more than the four sides need, each one unit long, so a line that was not rewritten
    // is easy to tell.
    for (int i = 0; i < 5; ++i)
        AddLine({0, double(i), 0}, {1, double(i), 0});
    int result = 1;
    DrawInto([&](host::BlockRecord& block) {
        result = KDuctCore_UpdateStandDuctOutline(block, 1, m_first, m_second);
    });
    ASSERT_EQ(result, 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 5u);
    ExpectLine(drawn, 0, {-200, 300, 0}, {200, 300, 0}, L"0");  // top: 400 along x
    // The left side runs from y = 300 to y = -300, the width of 600, while half the height, 200,
    // gives the x values.
    ExpectLine(drawn, 1, {-200, 300, 0}, {-200, -300, 0}, L"0");
    ExpectLine(drawn, 4, {0, 4, 0}, {1, 4, 0}, L"0");  // a fifth line is left
}

TEST_F(KRegenStandDuct, RedrawChoosesTheRotationAndWritesTheListAfresh)
{
    struct Row {
        const char* name;
        int trueSize;
        int singlePlacement;
        double rotationDeg;
    };
    // The three angles passed in are 15, 30 and 60, all different, so the resulting rotation tells
    // which argument was used. Only the row with both flags 0 takes 30.
    const std::vector<Row> rows{
        {"plain mark: single-line angle", 0, 0, 30.0},
        {"section mark: double-line angle", 0, 1, 60.0},
        {"true-size outline", 1, 0, 60.0},
        {"true-size section", 1, 1, 60.0},
    };
    const Point3d position(500, 600, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewBlock();
        AddCircle(10.0, L"0");
        std::optional<host::ObjectId> id;
        {
            // The reference is created at the origin, so its later position can only come from the
            // redraw. The inner scope lets go of model space before the redraw starts.
            auto reference = std::make_unique<host::BlockReference>(Point3d(), m_block);
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            auto appended = space->AppendEntity(std::move(reference));
            if (appended)
                id = *appended;
        }
        ASSERT_TRUE(id);
        // Fifty junk entries make a list that was merely appended to, or overwritten in part, fail
        // the size and count checks below.
        flex::CurrentParaList().assign(50, L"JUNK");
        Point3d out1, out2;
        {
            // The write handle lives only in this scope, so the reference is free again when it is
            // opened for read below.
            auto entity = host::OpenForWrite<host::Entity>(*id);
            ASSERT_EQ(KDuctCore_RedrawStandDuctBlock(&*entity, row.trueSize, 0, 0, 0, 15.0, 30.0,
                                                     60.0, position, row.singlePlacement, 10,
                                                     out1, out2),
                      0);
        }
        auto placed = host::OpenForRead<host::BlockReference>(*id);
        // The rotation is stored in radians and the rows are in degrees, hence the conversion
        // before comparing.
        EXPECT_NEAR(placed->RotationRad() * 180.0 / std::numbers::pi, row.rotationDeg, 1e-9);
        EXPECT_TRUE(Near(placed->Position(), position));
        EXPECT_TRUE(Near(out1, position));
        EXPECT_TRUE(Near(out2, position));
        const host::StringList& list = flex::CurrentParaList();
        EXPECT_LT(list.size(), 50u);
        EXPECT_EQ(std::count(list.begin(), list.end(), L"JUNK"), 0);
        // The search compares whole entries, so the text has to stand as an item of its own,
        // whichever updater the row led to.
        EXPECT_NE(std::find(list.begin(), list.end(), L"単線PG:StandDuct"), list.end());
    }
}

}  // namespace
}  // namespace tarvo::testing
