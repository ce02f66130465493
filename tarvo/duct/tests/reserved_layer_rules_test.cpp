// What the plan symbol drawers do with entities of the reserved layers: a line and a point on
// the recover layer left exactly as they are, parked, taken into the hidden outline or into the
// drawing, or erased, each as the drawer's own rules for that layer say (apart from the hide
// layer's); and hide-layer points parked rather than taken as connection points.
#include "plan_drawer_fixture.h"

#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/plan/cross_block_arms.h"
#include "tarvo/duct/plan/elbow45_symbols.h"
#include "tarvo/duct/plan/riser_elbow_symbols.h"
#include "tarvo/duct/plan/riser_fitting_plan_symbols.h"
#include "tarvo/duct/plan/simple_elbow.h"
#include "tarvo/duct/plan/simple_hopper.h"
#include "tarvo/duct/plan/simple_offset.h"
#include "tarvo/duct/plan/simple_riser_elbow.h"
#include "tarvo/duct/plan/simple_route_joint.h"
#include "tarvo/duct/plan/simple_transition.h"
#include "tarvo/duct/plan/stand_duct_plan_symbols.h"
#include "tarvo/duct/plan/straight_stretch.h"
#include "tarvo/duct/plan/tee_block_arms.h"

#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// The caller's layer of the drawers that are given one.
const std::wstring kCallerLayer = L"DUCT";

// What became of an entity is judged by its id, its geometry and its layer together. A drawer that
// erased the line and appended an identical one would therefore fail Kept, because ExpectFate
// looks for the original id.
enum class Fate {
    Kept,     // same geometry, still on the recover layer
    Parked,   // on the temporary layer, a line collapsed to a zero-length one
    Outline,  // reshaped into the hidden outline, on the hide layer
    Drawn,    // reshaped into the symbol, on the caller's layer
    Erased,
};

// One drawer call with the outcome expected for each of the two seeded entities. The callback
// returns the drawer's status, where 0 is success. The line and the point have separate fates
// because a drawer may treat them differently, as the reducer does: its line is parked while its
// point stays.
struct ReservedRow {
    const char* drawer;
    std::function<int(host::BlockRecord&)> draw;  // null: the row draws through a reference
    Fate line;
    Fate point;
};

// Each test hands a table of rows to RunReservedRows, which seeds a block, runs the drawer and
// passes the two original ids to ExpectFate. A new drawer usually needs just a new row.
class ReservedLayerRules : public PlanDrawerTest {
protected:
    // The seeded positions lie away from the origin and the line has a real length. Parking is
    // thus visible: a line that collapses, or a point that moves to the origin, can't be mistaken
    // for one left alone.
    const Point3d m_lineStart{10, 20, 0};
    const Point3d m_lineEnd{30, 40, 0};
    const Point3d m_pointAt{15, 25, 0};

    // Finds the entity in the current block by id, reads its ends and layer, and compares them
    // with the seeded values. For a line the id must open as a Line and for a point as a
    // PointEntity, so isLine has to match what was seeded under that id.
    void ExpectFate(host::ObjectId id, Fate fate, bool isLine)
    {
        SCOPED_TRACE(isLine ? "the recover-layer line" : "the recover-layer point");
        const host::ObjectIdList ids = Ids();
        const bool held = std::find(ids.begin(), ids.end(), id) != ids.end();
        // Erased is settled before anything is opened, since the other fates need a live entity to
        // read. Being absent from the block's ids is the whole test for it.
        if (fate == Fate::Erased) {
            EXPECT_FALSE(held);
            return;
        }
        ASSERT_TRUE(held);
        Point3d a;
        Point3d b;
        std::wstring layer;
        if (isLine) {
            auto line = host::OpenForRead<host::Line>(id);
            ASSERT_TRUE(line);
            a = line->Start(), b = line->End(), layer = line->Layer();
        } else {
            auto point = host::OpenForRead<host::PointEntity>(id);
            ASSERT_TRUE(point);
            // A point fills both ends with its one position, so the coinciding-ends check under
            // Parked holds trivially for it. What shows that a point was parked is its layer and
            // its having moved.
            a = b = point->Position(), layer = point->Layer();
        }
        // A line is unchanged just when both ends match in their original order. Moving one end,
        // or swapping the two, counts as reshaped: (10,20)-(30,40) turned into (30,40)-(10,20)
        // would fail Kept and satisfy the geometry part of Outline or Drawn.
        const bool unchanged = isLine ? Near(a, m_lineStart) && Near(b, m_lineEnd)
                                      : Near(a, m_pointAt);
        switch (fate) {
            case Fate::Kept:
                EXPECT_TRUE(unchanged);
                // An entity left alone must carry the very layer string it was seeded with, so
                // this comparison is exact, while the layers a drawer moves entities to under
                // Parked and Outline are compared without regard to case.
                EXPECT_EQ(layer, KXPRIMARY_LAYER);
                break;
            case Fate::Parked:
                EXPECT_TRUE(host::EqualCaseless(layer, KXSHELTER_LAYER)) << layer;
                // Coinciding ends show the collapse, but not where the line collapsed to. The
                // position at the origin is checked for hide-layer points in the last test.
                EXPECT_TRUE(Near(a, b)) << a.x << "," << a.y << " - " << b.x << "," << b.y;
                EXPECT_FALSE(unchanged);
                break;
            case Fate::Outline:
                EXPECT_TRUE(host::EqualCaseless(layer, KXHIDE_LAYER)) << layer;
                EXPECT_FALSE(unchanged);
                break;
            case Fate::Drawn:
                EXPECT_EQ(layer, kCallerLayer);
                EXPECT_FALSE(unchanged);
                break;
            // Already dealt with by the early return above; listed so that the switch names each
            // fate.
            case Fate::Erased:
                break;
        }
    }

    // Each row on a fresh block holding the recover-layer line, then the point.
    void RunReservedRows(const std::vector<ReservedRow>& rows)
    {
        for (const ReservedRow& row : rows) {
            SCOPED_TRACE(row.drawer);
            // A new block per row keeps one drawer's leftovers from being reused by the next,
            // which would change both the ids and the fates.
            NewBlock();
            // The order matters: the line is added first and the point second, so held[0] is the
            // line and held[1] the point in the checks below. Swapping these two calls would send
            // each id to the wrong kind of check.
            AddLine(m_lineStart, m_lineEnd, KXPRIMARY_LAYER);
            AddPoint(m_pointAt, KXPRIMARY_LAYER);
            const host::ObjectIdList held = Ids();
            ASSERT_EQ(held.size(), 2u);
            // Starts as a failure, so a row whose callback doesn't get to run can't pass as a
            // success.
            int status = 1;
            if (row.draw)
                DrawInto([&](host::BlockRecord& block) { status = row.draw(block); });
            else
                status = StretchThroughReference();
            // The fates mean something only after a successful draw. A fatal assertion leaves this
            // function, so the remaining rows of the table don't run, but the calling test carries
            // on after its RunReservedRows call.
            ASSERT_EQ(status, 0);
            ExpectFate(held[0], row.line, true);
            ExpectFate(held[1], row.point, false);
        }
    }

    // The straight piece stretch works on a reference to the block.
    int StretchThroughReference()
    {
        // Puts a reference to the row's block into model space and stretches through it, so the
        // seeded entities are still checked in the block itself. Returns the stretch's status, or
        // 1 if the reference can't be added or opened, which the caller reports as a failed row.
        host::ObjectId referenceId;
        {
            // The inner scope closes model space before the reference is opened for writing and
            // the stretch runs; only the id is carried out of it.
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            auto added = space->AppendEntity(
                std::make_unique<host::BlockReference>(Point3d(5, 5, 0), m_block));
            if (!added)
                return 1;
            referenceId = *added;
        }
        auto reference = host::OpenForWrite<host::Entity>(referenceId);
        return reference ? DuctCore_StretchStraightBlock(*reference, {0, 0, 0}, {300, 0, 0}) : 1;
    }
};

TEST_F(ReservedLayerRules, TheSimpleDrawersTreatTheRecoverLayerAsTheirRulesSay)
{
    // This setting outlives the call and isn't tied to a block, so it holds for each row of the
    // table and has to be put back at the end.
    DuctCore_SetElbowSide(1);  // mitred: no side arcs, so the outline is open from the start
    // The rows share these points by reference, so what one drawer leaves in them is what the next
    // is handed. Their values aren't checked here. The references stay valid because
    // RunReservedRows calls every callback before it returns.
    Point3d p1, p2;
    RunReservedRows({
        {"elbow: recover lines join the outline, other points are parked",
         [&](host::BlockRecord& b) {
             // The one row in these tables whose recover-layer point doesn't stay put.
             return DuctCore_DrawSimpleElbow(b, 0, {0, 0, 0}, 0.0, 90.0, p1, p2);
         },
         Fate::Outline, Fate::Parked},
        {"reducer: hide and recover lines are parked, other points left",
         [&](host::BlockRecord& b) {
             // The recover-layer point stays here, whereas a hide-layer point given to this same
             // drawer is parked, as the last test shows. The route joint below makes the same
             // distinction.
             return DuctCore_DrawSimpleHopper(b, 0, 0.0, p1, p2, 0, 0.0, 0.0, 0.0, nullptr);
         },
         Fate::Parked, Fate::Kept},
        {"route joint: every line but the recover layer's is taken",
         [&](host::BlockRecord& b) {
             return DuctCore_DrawSimpleRouteJoint(b, 0, 0.0, p1, p2, nullptr);
         },
         Fate::Kept, Fate::Kept},
        {"offset: hide and recover lines are left",
         [&](host::BlockRecord& b) { return DuctCore_RefitSimpleOffset(b, 0.0, p1, p2); },
         Fate::Kept, Fate::Kept},
        {"transition: recover lines are left while hide lines are parked",
         [&](host::BlockRecord& b) {
             return DuctCore_RefitSimpleTransition(b, 0, 0, 0.0, p1, p2, nullptr);
         },
         Fate::Kept, Fate::Kept},
        {"straight stretch: hide and recover lines are left", nullptr, Fate::Kept, Fate::Kept},
    });
    // Reached even when a row fails, because the fatal assertions return from the helper and not
    // from this test. Without it, later tests in the same process would draw mitred elbows.
    DuctCore_SetElbowSide(0);
}

// The argument right after the block picks the shape, 1 for square and 0 for round, and with it
// the rule for lines. For the two symbol drawers given the caller's layer, a square turns the line
// into hidden outline and a round draws with it. The point is kept throughout.
TEST_F(ReservedLayerRules, TheVerticalDuctDrawersTreatTheRecoverLayerAsTheirRulesSay)
{
    Point3d p1, p2;
    RunReservedRows({
        {"simple vertical duct, square: lines off the hide and recover layers only",
         [&](host::BlockRecord& b) { return DuctCore_DrawSimpleStandDuct(b, 1, 0, 0.0, p1, p2); },
         Fate::Kept, Fate::Kept},
        {"simple vertical duct, round: every line is erased",
         [&](host::BlockRecord& b) { return DuctCore_DrawSimpleStandDuct(b, 0, 0, 0.0, p1, p2); },
         Fate::Erased, Fate::Kept},
        {"section, square: never reuses the reserved layers",
         [&](host::BlockRecord& b) { return DuctCore_FitStandDuctSection(b, 1, p1, p2); },
         Fate::Kept, Fate::Kept},
        {"section symbol, square: a reserved line joins the hidden outline",
         [&](host::BlockRecord& b) {
             return DuctCore_FitStandDuctSymbol(b, 1, 0.0, p1, p2, 0, kCallerLayer);
         },
         Fate::Outline, Fate::Kept},
        {"section symbol, round: lines are taken whatever their layer",
         [&](host::BlockRecord& b) {
             // Drawn is recognised by the caller's layer, so this row depends on the same
             // kCallerLayer being passed in that ExpectFate compares with.
             return DuctCore_FitStandDuctSymbol(b, 0, 0.0, p1, p2, 0, kCallerLayer);
         },
         Fate::Drawn, Fate::Kept},
        {"plain riser symbol, square: a recover line becomes a hidden line",
         [&](host::BlockRecord& b) {
             return DuctCore_ReshapeStandDuctSymbol(b, 1, 0, 0.0, p1, p2, 0, 0, kCallerLayer);
         },
         Fate::Outline, Fate::Kept},
        {"plain riser symbol, round: every line joins the drawing",
         [&](host::BlockRecord& b) {
             return DuctCore_ReshapeStandDuctSymbol(b, 0, 0, 0.0, p1, p2, 0, 0, kCallerLayer);
         },
         Fate::Drawn, Fate::Kept},
    });
}

TEST_F(ReservedLayerRules, TheRiserDrawersTreatTheRecoverLayerAsTheirRulesSay)
{
    Point3d p1, p2, p3;
    // The simple riser elbow takes the caller's layer as an id, while the riser tee drawers take
    // its name, so the layer must exist in the database before the rows run.
    const host::ObjectId callerLayer = *host::FindOrAddLayer(Db(), kCallerLayer);
    RunReservedRows({
        {"riser elbow refit: hide and recover lines are left",
         [&](host::BlockRecord& b) {
             return DuctCore_RefitRiserElbowSymbol(b, 1, 0, 1, 0, 0.0, p1, p2);
         },
         Fate::Kept, Fate::Kept},
        {"riser tee refit, round: hide and recover lines are left",
         [&](host::BlockRecord& b) {
             return DuctCore_RefitRiserTeeSymbol(b, 0, 0, 1, 0, 0.0, p1, p2, p3);
         },
         Fate::Kept, Fate::Kept},
        {"riser tee turning down: hide and recover lines go to the origin, parked",
         [&](host::BlockRecord& b) {
             return DuctCore_DrawSimpleRiserDownTee(b, 1, 0, 0, 1, 0.0, 180.0, 0.0, p1, p2, p3,
                                                    nullptr, kCallerLayer);
         },
         Fate::Parked, Fate::Kept},
        {"riser tee turning up, round",
         [&](host::BlockRecord& b) {
             return DuctCore_DrawSimpleRiserUpTee(b, 0, 0, 0, 1, 0.0, 180.0, 0.0, p1, p2, p3,
                                                  nullptr, kCallerLayer);
         },
         Fate::Parked, Fate::Kept},
        {"simple riser elbow, square: recover lines join the outline",
         [&](host::BlockRecord& b) {
             return DuctCore_DrawSimpleRiserElbow(b, 1, 0, 0, 1, 0.0, p1, p2, nullptr,
                                                  callerLayer);
         },
         Fate::Outline, Fate::Kept},
        {"simple riser elbow, round: only hide lines join the outline",
         [&](host::BlockRecord& b) {
             // Same drawer as the row above, with the shape argument 0 instead of 1: the
             // recover-layer line now stays as it was instead of joining the outline.
             return DuctCore_DrawSimpleRiserElbow(b, 0, 0, 0, 1, 0.0, p1, p2, nullptr,
                                                  callerLayer);
         },
         Fate::Kept, Fate::Kept},
        {"riser-up elbow, square: the hidden class feeds the outline",
         [&](host::BlockRecord& b) {
             return DuctCore_DrawRiserUpElbowSymbol(b, 1, nullptr, 0, 0.0, p1, p2);
         },
         Fate::Outline, Fate::Kept},
        {"riser-up elbow, round: hidden-class lines are parked",
         [&](host::BlockRecord& b) {
             // Here too the shape decides: the square form above reuses the hidden-class line for
             // its outline, while the round form parks it.
             return DuctCore_DrawRiserUpElbowSymbol(b, 0, nullptr, 0, 0.0, p1, p2);
         },
         Fate::Parked, Fate::Kept},
        {"riser-down elbow: the hidden class feeds the outline",
         [&](host::BlockRecord& b) {
             return DuctCore_DrawRiserDownElbowSymbol(b, 1, nullptr, 0, 0.0, p1, p2, nullptr,
                                                      nullptr);
         },
         Fate::Outline, Fate::Kept},
    });
}

TEST_F(ReservedLayerRules, TheArmDrawersTreatTheRecoverLayerAsTheirRulesSay)
{
    Point3d p1, p2, p3;
    // The arrays are sized by arm count, three for the tee and four for the cross, matching the
    // highest armDeg index each request sets (2 and 3).
    Point3d lineEnds3[3], armEnds3[3], lineEnds4[4], armEnds4[4];
    RunReservedRows({
        {"45-degree elbow, square: hidden-class lines are parked",
         [&](host::BlockRecord& b) {
             return DuctCore_Draw45ElbowSymbol(b, 1, nullptr, 0, 0, 0, 0.0, 0.0, p1, p2, nullptr,
                                               {});
         },
         Fate::Parked, Fate::Kept},
        {"45-degree elbow, round",
         [&](host::BlockRecord& b) {
             return DuctCore_Draw45ElbowSymbol(b, 0, nullptr, 0, 0, 0, 0.0, 45.0, p1, p2, nullptr,
                                               {});
         },
         Fate::Parked, Fate::Kept},
        {"45-degree tee, round",
         [&](host::BlockRecord& b) {
             return DuctCore_Draw45TeeSymbol(b, 0, nullptr, 0, 0, 0, 0.0, 180.0, 90.0, p1, p2,
                                             p3, nullptr);
         },
         Fate::Parked, Fate::Kept},
        {"45-degree tee, square: lines are not touched",
         [&](host::BlockRecord& b) {
             // The round form above parks the line, so the shape argument alone separates these
             // two rows; their other arguments are the same.
             return DuctCore_Draw45TeeSymbol(b, 1, nullptr, 0, 0, 0, 0.0, 180.0, 90.0, p1, p2,
                                             p3, nullptr);
         },
         Fate::Kept, Fate::Kept},
        {"tee arms: the reserved layers are parked",
         [&](host::BlockRecord& b) {
             // A fresh request in each call; armDeg[0] keeps its default, and the other arms are
             // set to 90 and 180 degrees.
             TeeArmsRequest request;
             request.armDeg[1] = 90.0;
             request.armDeg[2] = 180.0;
             return DuctCore_UpdateTeeBlockArms(b, request, lineEnds3, armEnds3);
         },
         Fate::Parked, Fate::Kept},
        {"cross arms: the reserved layers are parked",
         [&](host::BlockRecord& b) {
             CrossArmsRequest request;
             request.armDeg[1] = 90.0;
             request.armDeg[2] = 180.0;
             request.armDeg[3] = 270.0;
             return DuctCore_UpdateCrossBlockArms(b, request, lineEnds4, armEnds4);
         },
         Fate::Parked, Fate::Kept},
    });
}

// Seeds a single hide-layer point and expects the drawer to set it aside and create both
// connection points anew, instead of saving an entity by reusing it.
TEST_F(ReservedLayerRules, HideLayerPointsAreParkedAndTheConnectionPointsCreated)
{
    struct Row {
        const char* drawer;
        // Unlike ReservedRow, the callback receives the two output points, because here they are
        // compared with what was drawn.
        std::function<int(host::BlockRecord&, Point3d&, Point3d&)> draw;
    };
    const std::vector<Row> rows{
        {"reducer",
         [](host::BlockRecord& b, Point3d& p1, Point3d& p2) {
             return DuctCore_DrawSimpleHopper(b, 0, 0.0, p1, p2, 0, 0.0, 0.0, 0.0, nullptr);
         }},
        {"route joint",
         [](host::BlockRecord& b, Point3d& p1, Point3d& p2) {
             return DuctCore_DrawSimpleRouteJoint(b, 0, 0.0, p1, p2, nullptr);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.drawer);
        NewBlock();
        AddPoint(m_pointAt, KXHIDE_LAYER);
        Point3d first, second;
        int status = 1;
        DrawInto([&](host::BlockRecord& block) { status = row.draw(block, first, second); });
        ASSERT_EQ(status, 0);
        const auto points = OfKind(Drawn(), DrawnEntity::Kind::Point);
        // One parked point plus two new ones. Had the drawer taken the seeded point as a
        // connection point, one new point would have been enough and the count would be 2. The
        // fatal check also guards the indexing below.
        ASSERT_EQ(points.size(), 3u);
        // The seeded point comes first because it was in the block before the drawer ran: it has
        // gone from (15,25) to (0,0) on the temporary layer. The two after it must lie where the
        // drawer reported its connection points, in the same order.
        EXPECT_TRUE(Near(points[0].a, 0, 0));
        EXPECT_TRUE(host::EqualCaseless(points[0].layer, KXSHELTER_LAYER));
        ExpectPoint(points, 1, first);
        ExpectPoint(points, 2, second);
    }
}

}  // namespace
}  // namespace tarvo::testing
