// The in-place redraws of tee, cross and elbow block references: the single-line symbol scaled
// out by the display factor around the fitting's position, the calculator's groups placed at real
// size and turned by its rotation, the parameter list written again, entities and handles kept
// on a second redraw, and nothing changed for an entity that is no block reference.
#include "tarvo/duct/plan/tee_cross_elbow_redraw.h"

#include "ductform/model/entity_model.h"
#include "fake_fitting_generators.h"
#include "redrawn_fitting_fixture.h"
#include "shape_group_ports.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Kind = DrawnEntity::Kind;

// One redraw of a family on an entity: its result and the arm ends it handed back, with the
// caller's z of 7 put in before the call.
struct RedrawRun {
    // The redraws are expected to return 0 or -1, so 99 stands for a result that was not set.
    int status = 99;
    std::vector<Point3d> ends;
};
using RedrawCall = std::function<RedrawRun(host::Entity*, const Point3d& position, int regenerate)>;

// The positions used here have a z of 0. An end that still has 7 shows that the redraw left the
// caller's z alone, and did not write the position's.
constexpr double kZ = 7.0;

// Draws a tee with arms at 0, 90 and 180 degrees, shape 0 being round and 1 rectangular. The ends
// array goes in with the caller's z and comes back with the arm ends.
RedrawRun RedrawTee(host::Entity* entity, const Point3d& position, int regenerate, int shape)
{
    Point3d ends[3] = {{0, 0, kZ}, {0, 0, kZ}, {0, 0, kZ}};
    RedrawRun run;
    run.status = DuctCore_RedrawTeeBlock(entity, shape, 0, 1, position, {0.0, 90.0, 180.0}, ends,
                                         0, {0.0, 0.0, 0.0}, regenerate, 0, 0, 0);
    // The array is copied into a vector so that tees, crosses and elbows, with three, four and two
    // ends, can share one result type.
    run.ends.assign(ends, ends + 3);
    return run;
}

// The angles are a reference to an array of four. A braced list with more does not compile, but
// one with fewer does, and leaves the remaining arms at 0 degrees.
RedrawRun RedrawCross(host::Entity* entity, const Point3d& position, int regenerate, int shape,
                      const double (&armDeg)[4])
{
    Point3d ends[4] = {{0, 0, kZ}, {0, 0, kZ}, {0, 0, kZ}, {0, 0, kZ}};
    RedrawRun run;
    run.status =
        DuctCore_RedrawCrossBlock(entity, shape, 0, 0, position, armDeg, ends, regenerate, 0);
    run.ends.assign(ends, ends + 4);
    return run;
}

// Takes no position, since the elbow is redrawn where its reference already stands. A test has to
// place the reference there beforehand.
RedrawRun RedrawElbow(host::Entity* entity, int regenerate, int shape, double arm1Deg,
                      double arm2Deg)
{
    Point3d end1{0, 0, kZ}, end2{0, 0, kZ};
    RedrawRun run;
    run.status =
        DuctCore_RedrawElbowBlock(entity, shape, 0, 1, arm1Deg, arm2Deg, end1, end2, regenerate, 0);
    run.ends = {end1, end2};
    return run;
}

// The single-line families, rectangular, each with arm 1 along 0 degrees and its second arm along
// 90, the single-line program its list names, and whether it moves to the given position (the
// elbow stays at its own).
struct SingleLineFamily {
    const char* name;
    RedrawCall redraw;
    const wchar_t* program;
    bool movesToPosition;
};

// Wraps the three helpers in one call signature so that a test can loop over the families. Shape 1
// makes each of them rectangular. The elbow's wrapper drops the position, which movesToPosition
// tells the tests.
std::vector<SingleLineFamily> SingleLineFamilies()
{
    return {
        {"tee",
         [](host::Entity* e, const Point3d& p, int r) { return RedrawTee(e, p, r, 1); },
         L"単線PG:Cheese", true},
        {"cross",
         [](host::Entity* e, const Point3d& p, int r) {
             return RedrawCross(e, p, r, 1, {0.0, 90.0, 180.0, 270.0});
         },
         L"単線PG:Cross", true},
        {"elbow", [](host::Entity* e, const Point3d&, int r) { return RedrawElbow(e, r, 1, 0, 90); },
         L"単線PG:Elbow", false},
    };
}

// Adds nothing to its base; it gives these tests a suite name of their own.
class TeeCrossElbowRedraw : public RedrawnFittingTest {};

// Follows one length through the redraw: the block keeps the symbol length as it is, and the
// returned ends are that length times the display factor, added to the position.
TEST_F(TeeCrossElbowRedraw, SingleLineEndsLieDisplayFactorTimesAsFarOutAsTheBlocksPorts)
{
    // Every generator refuses: the single-line symbol, drawn in symbol units about the origin.
    fake->fallback.answer = tarvo_test::FakeFittingGenerators::Answer::Refused;
    struct Case {
        const char* name;
        double symbolLength;
        double factor;
        Point3d position;
        Point3d firstEnd;  // arm 1 along 0 degrees
    };
    // In the second row 1000 + 200 * 2 = 1400. In the third a factor of 0 counts as 1, giving -50
    // + 200 = 150. Without these two fallbacks, for a factor and a length of 0, the arms would
    // shrink to a point.
    const Case cases[] = {
        {"(100, 0) at 1.25 about the origin", 100, 1.25, {0, 0, 0}, {125, 0, kZ}},
        {"(200, 0) at 2 about (1000, 500)", 200, 2.0, {1000, 500, 0}, {1400, 500, kZ}},
        {"a factor of 0 leaves the ends unscaled", 200, 0.0, {-50, 30, 0}, {150, 30, kZ}},
        {"a symbol length of 0 is drawn as 200", 0, 1.0, {0, 0, 0}, {200, 0, kZ}},
    };
    for (const SingleLineFamily& family : SingleLineFamilies()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(family.name) + ": " + c.name);
            ASSERT_NO_FATAL_FAILURE(NewBlock());
            DuctCore_SetSymbolLength(c.symbolLength);
            UseDisplayFactor(c.factor);
            // Emptied so that the program and ARM2 found further down were written by this redraw
            // and not by the row before.
            DuctCore_ClearParaLists();
            // The tee and cross start away from the target, so finding them at the position proves
            // the move. The elbow has to start at the target, as it is not moved.
            const Point3d own = family.movesToPosition ? Point3d(-9, -9, 0) : c.position;
            auto reference = Reference(own);
            (void)reference->SetRotationRad(1.0);

            const RedrawRun run = family.redraw(reference.get(), c.position, 0);
            EXPECT_EQ(run.status, 0);
            EXPECT_TRUE(Near(reference->Position(), c.position));
            // The reference was turned by 1 radian before the call. The arm directions are already
            // in the symbol's lines, so a rotation left in place would turn them a second time.
            EXPECT_EQ(reference->RotationRad(), 0.0);
            EXPECT_TRUE(Near(run.ends[0], c.firstEnd)) << run.ends[0].x << ", " << run.ends[0].y;
            // The second arm along 90 lies as far out; the block holds both ends unscaled.
            const double length = c.symbolLength > 0 ? c.symbolLength : 200.0;
            // Repeats the two fallbacks tested by the rows above, so that the second arm and the
            // ports can be worked out for them too.
            const double scale = c.factor != 0.0 ? c.factor : 1.0;
            EXPECT_TRUE(Near(run.ends[1], {c.position.x, c.position.y + length * scale, kZ}));
            const std::vector<Point3d> ports = Ports();
            // The ports are checked without the factor: in the second row the port stays at (200,
            // 0) while the end lies 400 from the position.
            EXPECT_TRUE(HoldsPort(ports, {length, 0, 0}));
            EXPECT_TRUE(HoldsPort(ports, {0, length, 0}));
            // The fitting's list is written again with its program and arms.
            EXPECT_TRUE(ListHolds(family.program));
            EXPECT_DOUBLE_EQ(ListValue(L"ARM2:"), 90.0);
        }
    }
}

// Here the ends come from the ports of the calculator's groups, turned by the reference's rotation
// and moved to its position.
TEST_F(TeeCrossElbowRedraw, RegeneratedBlocksTakeTheGroupsAtRealSizeTurnedByTheCalculator)
{
    // If the factor were applied all the same, a port 300 out would give an end at 375 and the
    // comparison would fail.
    UseDisplayFactor(1.25);  // not applied to a regenerated fitting
    struct Case {
        const char* name;
        const wchar_t* code;
        std::vector<Point3d> ports;
        RedrawCall redraw;
        double rotationDeg;
        std::vector<Point3d> localEnds;  // the ports read back and turned
    };
    // For the tee, (0, -250) turned by 180 is (0, 250), the arm at 90 degrees. For the cross, a
    // turn of 90 takes (x, y) to (-y, x), so (-300, 0) becomes (0, -300). For the elbow, a turn of
    // 270 takes (x, y) to (y, -x), so (-150, 0) becomes (0, 150), which is (1000, 650) in the
    // drawing.
    const Case cases[] = {
        {"a round tee: ports 1, 3, 2 turned by 180 into the slots of their arms",
         L"LJD440",
         {{-300, 0, 0}, {0, -250, 0}, {300, 0, 0}},
         [](host::Entity* e, const Point3d& p, int r) { return RedrawTee(e, p, r, 0); },
         180.0,
         {{300, 0, 0}, {0, 250, 0}, {-300, 0, 0}}},
        {"a round cross: four ports in order turned by 90",
         L"LJD470",
         {{-300, 0, 0}, {0, 300, 0}, {300, 0, 0}, {0, -300, 0}},
         [](host::Entity* e, const Point3d& p, int r) {
             return RedrawCross(e, p, r, 0, {270.0, 0.0, 90.0, 180.0});
         },
         90.0,
         {{0, -300, 0}, {-300, 0, 0}, {0, 300, 0}, {300, 0, 0}}},
        {"a rectangular elbow turning left: two ports turned by 270",
         L"LJD120",
         {{-150, 0, 0}, {0, 200, 0}},
         [](host::Entity* e, const Point3d&, int r) { return RedrawElbow(e, r, 1, 90, 0); },
         270.0,
         {{0, 150, 0}, {200, 0, 0}}},
    };
    const Point3d position{1000, 500, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptPorts(c.code, c.ports);
        ASSERT_NO_FATAL_FAILURE(NewPlacedBlock(c.ports));
        DuctCore_ClearParaLists();
        auto reference = Reference(position);

        const RedrawRun run = c.redraw(reference.get(), position, 1);
        EXPECT_EQ(run.status, 0);
        EXPECT_NEAR(reference->RotationRad(), c.rotationDeg * std::numbers::pi / 180.0, 1e-12);
        // Has to be fatal: the loop below counts by the returned ends and indexes localEnds, and
        // would read past its end if there were more of them.
        ASSERT_EQ(run.ends.size(), c.localEnds.size());
        for (std::size_t i = 0; i < run.ends.size(); ++i)
            EXPECT_TRUE(Near(run.ends[i], {position.x + c.localEnds[i].x,
                                           position.y + c.localEnds[i].y, kZ}))
                << "end " << i + 1 << ": " << run.ends[i].x << ", " << run.ends[i].y;
        const auto drawn = Drawn();
        // One line and no arc means that no single-line symbol was drawn beside the placed group.
        EXPECT_EQ(CountKind(drawn, Kind::Line), 1u);
        EXPECT_EQ(CountKind(drawn, Kind::Arc), 0u);
        // Two calculator runs: the regeneration and the parameter list's own.
        EXPECT_EQ(fake->calls.size(), 2u);
        EXPECT_FALSE(DuctCore_GetRouteAttrArray().empty());
    }
}

// A redraw has to refit the entities already in the block. If it erased and recreated them the
// picture might look the same, but the ids and handles would change, and anything that refers to
// them would lose its target.
TEST_F(TeeCrossElbowRedraw, ASecondRedrawWithTheSameArgumentsKeepsEntitiesAndHandles)
{
    const Point3d position{300, 200, 0};
    for (const bool regenerate : {false, true}) {
        if (regenerate)
            fake->fallback.groups = [] {
                return OutlineWithPorts({{-300, 0, 0}, {0, 300, 0}, {300, 0, 0}, {0, -300, 0}});
            };
        else
            fake->fallback.answer = tarvo_test::FakeFittingGenerators::Answer::Refused;
        for (const SingleLineFamily& family : SingleLineFamilies()) {
            SCOPED_TRACE(std::string(family.name) + (regenerate ? ", regenerated" : ""));
            ASSERT_NO_FATAL_FAILURE(NewBlock());
            auto reference = Reference(position);
            // The first run sets the baseline. The second is compared with it, status included,
            // and not with fixed values.
            const RedrawRun first = family.redraw(reference.get(), position, regenerate);
            const auto ids = Ids();
            const auto handles = Handles();
            const auto drawn = Drawn();
            const double rotation = reference->RotationRad();

            const RedrawRun second = family.redraw(reference.get(), position, regenerate);
            EXPECT_EQ(second.status, first.status);
            EXPECT_EQ(Ids(), ids);
            EXPECT_EQ(Handles(), handles);
            ExpectSameDrawing(Drawn(), drawn);
            // Compared exactly, as the same input must give the same number. A redraw that added
            // its rotation to the one already there would show up here on the second call.
            EXPECT_EQ(reference->RotationRad(), rotation);
            for (std::size_t i = 0; i < first.ends.size(); ++i)
                EXPECT_TRUE(Near(second.ends[i], first.ends[i]));
        }
    }
}

TEST_F(TeeCrossElbowRedraw, AnEntityThatIsNoBlockReferenceGivesMinusOneAndChangesNothing)
{
    host::Line line({1, 2, 0}, {3, 4, 0});
    // A known entry is put in the list beforehand. A redraw that cleared or rewrote the list
    // before it checked the entity would lose it.
    DuctCore_GetRouteAttrArray() = {L"kept"};
    const Point3d position{500, 500, 0};
    // The casts give both elements one type; a braced list of a Line pointer and a plain nullptr
    // has none that the loop could deduce.
    for (host::Entity* entity : {static_cast<host::Entity*>(&line), static_cast<host::Entity*>(nullptr)}) {
        for (const SingleLineFamily& family : SingleLineFamilies()) {
            SCOPED_TRACE(std::string(family.name) + (entity == nullptr ? ", null" : ", a line"));
            const RedrawRun run = family.redraw(entity, position, 0);
            EXPECT_EQ(run.status, -1);
            // The ends must come back as they went in, at (0, 0, 7), so a caller may go on using
            // its old points after a -1.
            for (const Point3d& end : run.ends)
                EXPECT_TRUE(Near(end, {0, 0, kZ}));
            EXPECT_TRUE(Near(line.Start(), 1, 2));
            EXPECT_TRUE(Near(line.End(), 3, 4));
            EXPECT_EQ(DuctCore_GetRouteAttrArray(), host::StringList{L"kept"});
            EXPECT_TRUE(Drawn().empty());
        }
    }
}

TEST_F(TeeCrossElbowRedraw, ABlockThatCannotBeOpenedForWriteGivesMinusOne)
{
    fake->fallback.answer = tarvo_test::FakeFittingGenerators::Answer::Refused;
    auto reference = Reference({0, 0, 0});
    (void)reference->SetRotationRad(0.5);
    // Held open for write elsewhere, the block cannot be opened again.
    auto held = host::OpenForWrite<host::BlockRecord>(m_block);
    ASSERT_TRUE(held);
    for (const SingleLineFamily& family : SingleLineFamilies()) {
        SCOPED_TRACE(family.name);
        const RedrawRun run = family.redraw(reference.get(), {10, 10, 0}, 0);
        EXPECT_EQ(run.status, -1);
        // The turn of 0.5 and the old position are still there, so a redraw that fails on the
        // block leaves the reference as it was. If it moved the reference first, the old drawing
        // would end up in the wrong place.
        EXPECT_EQ(reference->RotationRad(), 0.5);
        EXPECT_TRUE(Near(reference->Position(), 0, 0));
        // Read through the handle already held, which also shows that nothing was appended to the
        // block.
        EXPECT_TRUE(held->EntityIds().empty());
    }
}

}  // namespace
}  // namespace tarvo::testing
