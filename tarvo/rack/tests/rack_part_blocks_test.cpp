// The rack part blocks: the route-mark skeleton, the straight piece drawn and redrawn into it, the
// in-place rewrite of a definition from a generated group with the rack's surplus rule, and the
// small geometric routines.
#include "tarvo/rack/rack_block_refit.h"
#include "tarvo/rack/rack_block_routines.h"
#include "tarvo/rack/rack_fitting_updaters.h"
#include "tarvo/rack/rack_piece_block.h"
#include "tarvo/rack/rack_route_mark.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/tests/group_list_builder.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <cmath>
#include <numbers>
#include <memory>
#include <optional>
#include <vector>

namespace tarvo::rack {
namespace {

using tarvo::testing::GroupList;

// Gives each test one route-mark reference and ways to look into its definition. Mark() creates
// the reference, the routine under test draws into its definition, and Read() takes a snapshot
// that can be compared with an earlier one. The reference is not in model space, so the fixture
// owns it unless a test hands it over.
class RackPartBlocksTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        builder.emplace();
    }
    void TearDown() override
    {
        // The order matters: the reference goes while its drawing is still there, then the section
        // document is unlocked, then the plan registration is dropped, and the base teardown comes
        // last.
        reference.reset();
        sectionLock.reset();
        CSecCtrl::Clear();
        builder.reset();
        TarvoTest::TearDown();
    }
    // A fresh route-mark reference, owned by the test.
    host::BlockReference& Mark()
    {
        // A second call destroys the reference made by the first, so a reference kept from an
        // earlier call must not be used afterwards. Definition() and Read() follow the newest one.
        // EXPECT is used because ASSERT cannot return from a function with a result.
        host::BlockReference* raw = nullptr;
        EXPECT_EQ(MakeRouteMarkBlock(raw), 0);
        reference.reset(raw);
        return *reference;
    }
    host::Opened<host::BlockRecord> Definition(bool write = false)
    {
        // Opens the definition of the current reference, so it needs a preceding Mark() and fails
        // once the reference has been moved away. The rewrite tests hold the write access in an
        // inner scope, to end it before Read() opens the same record.
        return write ? host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId())
                     : host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    }
    // Makes a new drawing, the section drawing of a new plan, current and working.
    void MakeSectionDrawing()
    {
        auto& manager = host::DocumentManager::Get();
        host::Document* section = manager.Adopt(host::Database::CreateDefault());
        host::Document* plan = manager.Adopt(host::Database::CreateDefault());
        ASSERT_NE(section, nullptr);
        ASSERT_NE(plan, nullptr);
        planDocument = plan;
        sectionDocument = section;
        // Registration gives the new drawing its section role. The drawing must then be made
        // current and working, since the rack code judges the kind of drawing from that state. The
        // lock is a member so that it lasts past this helper until TearDown.
        CSecCtrl::RegisterPlan({plan, {L"A"}, {section}});
        ASSERT_EQ(manager.SetCurrent(*section), host::Status::Ok);
        host::SetWorkingDatabase(&section->GetDatabase());
        sectionLock.emplace(*section);
        ASSERT_EQ(CSecCtrl::GetDocumentRole(section), CSecCtrl::kSectionDrawingRole);
    }

    // A snapshot of a definition, in the definition's own entity order. The ids cover every
    // entity, also kinds that are not sorted further, so equal id lists mean that nothing was
    // added, erased or reordered. Points are split by layer because connection and length points
    // have different roles.
    struct Contents {
        std::vector<host::ObjectId> ids;
        std::vector<std::pair<host::Point3d, host::Point3d>> lines;
        std::vector<host::Point3d> connections, lengths, otherPoints;
        int arcs = 0, circles = 0;
    };
    Contents Read()
    {
        Contents c;
        auto block = Definition();
        for (const host::ObjectId id : block->EntityIds()) {
            c.ids.push_back(id);
            // Each typed open doubles as a kind test: it yields nothing for an entity of another
            // kind, and the next kind is tried.
            if (auto line = host::OpenForRead<host::Line>(id)) {
                c.lines.emplace_back(line->Start(), line->End());
            } else if (auto point = host::OpenForRead<host::PointEntity>(id)) {
                if (point->Layer() == KXCONECT_LAYER)
                    c.connections.push_back(point->Position());
                else if (point->Layer() == KXLENGTH_LAYER)
                    c.lengths.push_back(point->Position());
                else
                    c.otherPoints.push_back(point->Position());
            } else if (host::OpenForRead<host::Arc>(id)) {
                ++c.arcs;
            } else if (host::OpenForRead<host::Circle>(id)) {
                ++c.circles;
            }
        }
        return c;
    }

    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
    std::unique_ptr<host::BlockReference> reference;
    std::optional<host::DocumentLock> sectionLock;
    host::Document* planDocument = nullptr;
    host::Document* sectionDocument = nullptr;
};

// Compares in plan only; a difference in z goes unnoticed.
void ExpectAt(const host::Point3d& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
}

TEST_F(RackPartBlocksTest, RouteMarkSkeleton)
{
    host::BlockReference& mark = Mark();
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(Definition()->Name().rfind(L"RTM", 0), 0u);
    const Contents c = Read();
    EXPECT_EQ(c.connections.size(), 2u);
    EXPECT_EQ(c.lengths.size(), 2u);
    ASSERT_EQ(c.lines.size(), 3u);
    // The three lines exist but have no length. They are placeholders that a later draw stretches,
    // which is how a piece can be filled without changing the ids.
    for (const auto& [start, end] : c.lines)
        EXPECT_EQ(start.DistanceTo(end), 0.0);
    ExpectAt(mark.Position(), 0, 0);
    EXPECT_EQ(mark.RotationRad(), 0.0);
}

TEST_F(RackPartBlocksTest, StraightPieceAlongItsAxis)
{
    host::BlockReference& mark = Mark();
    // The reference moves to the axis start, and the definition is measured from there. The length
    // points given at y 600 and 3400 therefore end up at 600 - 500 = 100 and 3400 - 500 = 2900,
    // and the axis end at 3000.
    const host::Line axis({1000, 500, 0}, {1000, 3500, 0});
    ASSERT_EQ(RackCore_DrawPieceBlock(&axis, {1000, 600, 0}, {1000, 3400, 0}, &mark, 300, false,
                                      L"", 0),
              0);
    ExpectAt(mark.Position(), 1000, 500);
    const Contents c = Read();
    ASSERT_EQ(c.connections.size(), 2u);
    ExpectAt(c.connections[0], 0, 0);
    ExpectAt(c.connections[1], 0, 3000);
    ASSERT_EQ(c.lengths.size(), 2u);
    ExpectAt(c.lengths[0], 0, 100);
    ExpectAt(c.lengths[1], 0, 2900);
    ASSERT_GE(c.lines.size(), 2u);
    // The side lines at half the width either side of the axis (direction 90: at -150 and 150).
    ExpectAt(c.lines[0].first, -150, 0);
    ExpectAt(c.lines[0].second, -150, 3000);
    ExpectAt(c.lines[1].first, 150, 0);
    ExpectAt(c.lines[1].second, 150, 3000);
    // The rung pattern runs along the axis: every line lies within the rack's width.
    for (const auto& [start, end] : c.lines) {
        EXPECT_LE(std::fabs(start.x), 150.0 + 1e-6);
        EXPECT_LE(std::fabs(end.x), 150.0 + 1e-6);
    }
    // The bare skeleton already has three lines, so only a count above three shows that pattern
    // lines were added.
    EXPECT_GT(c.lines.size(), 3u) << "the pattern's lines came in beside the side lines";
}

TEST_F(RackPartBlocksTest, RedrawKeepsEveryIdOfTheDefinition)
{
    host::BlockReference& mark = Mark();
    const host::Line first({0, 0, 0}, {2000, 0, 0});
    ASSERT_EQ(RackCore_RedrawPieceBlock(&first, {0, 0, 0}, {2000, 0, 0}, &mark, 300, 100, false,
                                        L"", 0, 0.0),
              0);
    const Contents before = Read();
    const host::Line second({0, 0, 0}, {2500, 0, 0});
    ASSERT_EQ(RackCore_RedrawPieceBlock(&second, {0, 0, 0}, {2500, 0, 0}, &mark, 300, 100, false,
                                        L"", 0, 0.0),
              0);
    const Contents after = Read();
    // Comparing the lists also compares their order: the longer piece is drawn by changing the
    // entities of the first, with none added or erased. The new end at 2500 shows that the redraw
    // did take place.
    EXPECT_EQ(after.ids, before.ids);
    ExpectAt(after.connections[1], 2500, 0);
}

TEST_F(RackPartBlocksTest, SubBeamPieceDrawsRungs)
{
    host::BlockReference& mark = Mark();
    const host::Line axis({0, 0, 0}, {3000, 0, 0});
    ASSERT_EQ(RackCore_DrawPieceBlock(&axis, {0, 0, 0}, {3000, 0, 0}, &mark, 300, false, L"", 0),
              0);
    // The count has to be taken before the next Mark(), because Read() looks at the newest
    // reference. The second piece then gets its own definition, so its lines do not add to the
    // first one's.
    const std::size_t mainBeam = Read().lines.size();
    RackStraightPieceStyle = 1;
    host::BlockReference& other = Mark();
    ASSERT_EQ(RackCore_DrawPieceBlock(&axis, {0, 0, 0}, {3000, 0, 0}, &other, 300, false, L"", 0),
              0);
    EXPECT_GT(Read().lines.size(), mainBeam) << "a rung every 300 adds lines across the rack";
}

TEST_F(RackPartBlocksTest, PieceMissingItsSkeletonIsRefused)
{
    struct Case {
        const char* name;
        bool dropLine;  // else a connection point goes
    } cases[] = {{"a line", true}, {"a connection point", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::BlockReference& mark = Mark();
        {
            // Exactly one entity of the chosen kind is erased and the loop stops, leaving the rest
            // of the skeleton whole. One missing placeholder must be enough for a refusal. The
            // scope ends the write access before the snapshot is taken.
            auto block = Definition(true);
            for (const host::ObjectId id : block->EntityIds()) {
                auto entity = host::OpenForWrite<host::Entity>(id);
                const bool isLine = entity->IsKindOf(host::Line::Type());
                const bool isConnection = entity->IsKindOf(host::PointEntity::Type()) &&
                                          entity->Layer() == KXCONECT_LAYER;
                if ((c.dropLine && isLine) || (!c.dropLine && isConnection)) {
                    ASSERT_EQ(entity->Erase(), host::Status::Ok);
                    break;
                }
            }
        }
        const Contents before = Read();
        // The axis starts at x = 100 so that a reference moved before the refusal would show.
        // After -1 the ids, the zero-length lines and the position at the origin must all be as
        // before, so the skeleton is checked ahead of any change.
        const host::Line axis({100, 0, 0}, {2100, 0, 0});
        EXPECT_EQ(RackCore_RedrawPieceBlock(&axis, {100, 0, 0}, {2100, 0, 0}, &mark, 300, 100,
                                            false, L"", 0, 0.0),
                  -1);
        const Contents after = Read();
        EXPECT_EQ(after.ids, before.ids);
        ASSERT_EQ(after.lines.size(), before.lines.size());
        for (const auto& [start, end] : after.lines)
            EXPECT_EQ(start.DistanceTo(end), 0.0) << "nothing drawn";
        ExpectAt(mark.Position(), 0, 0);
    }
    const host::Line axis({0, 0, 0}, {1000, 0, 0});
    // An entity that is not a block reference is refused with -1 as well.
    host::Line notAReference({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(RackCore_DrawPieceBlock(&axis, {}, {}, &notAReference, 300, false, L"", 0), -1);
}

TEST_F(RackPartBlocksTest, SectionPieceShowsItsTwoSideLinesOnly)
{
    MakeSectionDrawing();
    host::BlockReference& mark = Mark();
    const host::Line axis({0, 0, 0}, {2000, 0, 0});
    // Filled as a plan piece first: more lines than the section keeps.
    CSecCtrl::Clear();
    ASSERT_EQ(RackCore_DrawPieceBlock(&axis, {0, 0, 0}, {2000, 0, 0}, &mark, 300, false, L"", 0),
              0);
    ASSERT_GT(Read().lines.size(), 2u);
    // Registering the same two documents again makes the current drawing a section once more, so
    // the redraw meets a definition that was filled under the plan rule.
    CSecCtrl::RegisterPlan({planDocument, {L"A"}, {sectionDocument}});
    ASSERT_EQ(CurrentRackDocumentKind(), RackDocumentKind::LinkedSection);
    ASSERT_EQ(RackCore_RedrawPieceBlock(&axis, {0, 0, 0}, {2000, 0, 0}, &mark, 300, 100, false,
                                        L"", 0, 0.0),
              0);
    const Contents c = Read();
    // In a section the surplus lines leave the definition, unlike the plan redraw, which keeps
    // each id. The first line is the one to the left of the axis direction: y = 150 for an axis
    // along x, just as x = -150 for the axis along y in the plan test.
    ASSERT_EQ(c.lines.size(), 2u);
    ExpectAt(c.lines[0].first, 0, 150);
    ExpectAt(c.lines[0].second, 2000, 150);
    ExpectAt(c.lines[1].first, 0, -150);
    ExpectAt(c.lines[1].second, 2000, -150);
    EXPECT_FALSE(RackSectionLineLimit) << "the limit is lowered again after the redraw";
}

// A definition filled from a large group, then rewritten from a smaller one.
TEST_F(RackPartBlocksTest, RewriteFromASmallerGroup)
{
    struct Case {
        const char* name;
        bool inPlace;  // RackCore_WriteGroupToBlock, else RackCore_WriteGroupToNewBlock
    } cases[] = {{"rewritten in place", true}, {"a part being built", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mark();
        // The large group has three lines, which fill the skeleton's three, and six points, which
        // fill its four and need two more. The arc and the circle have no placeholder in the
        // skeleton and are added.
        GroupList large;
        large.Line(0, 0, 500, 0);
        large.Line(0, 300, 500, 300);
        large.Line(0, 0, 0, 300);
        large.Arc(0, 90);
        large.Circle(250, 150, 40);
        large.Point(0, 150, ductform::kMeanConnection);
        large.Point(500, 150, ductform::kMeanConnection);
        large.Point(250, 150, ductform::kMeanConnection);
        large.Point(100, 100);
        large.Point(200, 100);
        large.Point(300, 100);
        std::vector<host::Point3d> points;
        {
            auto block = Definition(true);
            ASSERT_EQ(RackCore_WriteGroupToBlock(*block, large.Head(), points), 0);
        }
        ASSERT_EQ(points.size(), 3u) << "the connection points in generator order";
        ExpectAt(points[0], 0, 150);
        ExpectAt(points[2], 250, 150);
        const Contents full = Read();
        EXPECT_EQ(full.arcs, 1);
        EXPECT_EQ(full.circles, 1);

        GroupList small;
        small.Line(0, 0, 800, 0);
        small.Point(0, 0, ductform::kMeanConnection);
        small.Point(800, 0, ductform::kMeanConnection);
        {
            auto block = Definition(true);
            // Both routines get the same group and differ in what happens to surplus lines and
            // curves: the first erases them, the second keeps each entity and shrinks it. Code
            // that holds ids of a part under construction can rely on the second.
            const int result =
                c.inPlace ? RackCore_WriteGroupToBlock(*block, small.Head(), points)
                          : RackCore_WriteGroupToNewBlock(*block, small.Head(), points, false,
                                                          L"", 0);
            ASSERT_EQ(result, 0);
        }
        // The vector still held the three points of the first write, so a size of 2 shows that
        // each call replaces its content and does not append.
        ASSERT_EQ(points.size(), 2u);
        ExpectAt(points[1], 800, 0);
        const Contents after = Read();
        ExpectAt(after.lines[0].second, 800, 0);
        if (c.inPlace) {
            EXPECT_EQ(after.lines.size(), 1u) << "surplus lines erased";
            EXPECT_EQ(after.arcs, 0);
            EXPECT_EQ(after.circles, 0);
            EXPECT_LT(after.ids.size(), full.ids.size());
        } else {
            EXPECT_EQ(after.ids, full.ids) << "every entity shrunk in place";
            for (std::size_t i = 1; i < after.lines.size(); ++i)
                EXPECT_EQ(after.lines[i].first.DistanceTo(after.lines[i].second), 0.0);
        }
        // Surplus points wait at the origin under both rules, and every point keeps its id.
        std::size_t pointsAfter = 0;
        int atOrigin = 0;
        for (const host::ObjectId id : after.ids)
            if (auto point = host::OpenForRead<host::PointEntity>(id)) {
                ++pointsAfter;
                // Of the six points, one is placed at (800, 0). The other connection point belongs
                // at the origin anyway and joins the four unused ones there, which makes five.
                atOrigin += point->Position().DistanceTo(host::Point3d{}) == 0.0 ? 1 : 0;
            }
        EXPECT_EQ(pointsAfter, 6u) << "four of the skeleton and two the first group added";
        EXPECT_EQ(atOrigin, 5) << "the first connection point and the four surplus points";
    }
}

TEST_F(RackPartBlocksTest, EmptyGroupLeavesTheDefinitionAsItWas)
{
    Mark();
    const Contents before = Read();
    // The vector starts with an entry to show that a failed call empties it too; a caller cannot
    // go on with points from an earlier group.
    std::vector<host::Point3d> points{{1, 2, 3}};
    auto block = Definition(true);
    EXPECT_EQ(RackCore_WriteGroupToBlock(*block, nullptr, points), -1);
    EXPECT_EQ(RackCore_WriteGroupToNewBlock(*block, nullptr, points, false, L"", 0), -1);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(block->EntityIds().size(), before.ids.size());
}

TEST_F(RackPartBlocksTest, PlaceGroupPointPastTheLastPointChangesNothing)
{
    Mark();
    GroupList group;
    group.Line(0, 0, 1, 0);
    group.Point(10, 20, ductform::kMeanConnection);
    group.Point(30, 40, ductform::kMeanConnection);
    auto block = Definition(true);
    const std::size_t before = block->EntityIds().size();
    struct Case {
        int wanted, result;
        std::size_t added;
    } cases[] = {{1, 2, 1}, {2, 2, 0}, {5, 5, 0}};
    std::size_t added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        // Cursor, counter and point are passed to the call as running state, so each case starts
        // them afresh at the head of the group.
        const KXGroup* cursor = group.Head();
        int counter = 0;
        host::PointEntity* point = nullptr;
        const KXGroup* found = nullptr;
        EXPECT_EQ(RackCore_PlaceGroupPoint(true, 10, counter, cursor, point, *block, &found,
                                           nullptr, c.wanted),
                  c.result);
        added += c.added;
        EXPECT_EQ(block->EntityIds().size(), before + added);
        EXPECT_EQ(found != nullptr, c.added == 1);
    }
    // A new entity goes to the end of the definition, so the last id is the point added by the
    // first case.
    auto placed = host::OpenForRead<host::PointEntity>(block->EntityIds().back());
    ASSERT_TRUE(placed);
    ExpectAt(placed->Position(), 30, 40);
    EXPECT_EQ(placed->Layer(), KXCONECT_LAYER);
}

TEST_F(RackPartBlocksTest, RotateGroupTurnsEveryKindButEllipses)
{
    GroupList group;
    group.Point(100, 0);
    group.Line(100, 0, 200, 0);
    group.Arc(350, 30);
    group.Ellipse(100, 0, 50, 20);
    // The angle is in degrees and the turn is counter-clockwise about the origin: (100, 0) goes to
    // (0, 100), and the line's end (200, 0) to (0, 200), whose y is value 4. For an arc, value 4
    // is the start angle. The ellipse node is passed over and keeps its centre.
    RackCore_RotateGroup(group.Head(), {0, 0, 0}, 90.0);
    const KXGroup* node = group.Head();
    EXPECT_NEAR(node->item->value[0], 0.0, 1e-9);
    EXPECT_NEAR(node->item->value[1], 100.0, 1e-9);
    node = node->next;
    EXPECT_NEAR(node->item->value[4], 200.0, 1e-9);
    node = node->next;
    EXPECT_NEAR(node->item->value[4], 80.0, 1e-9) << "350 + 90 brought below 360";
    node = node->next;
    EXPECT_EQ(node->item->value[0], 100.0);
}

TEST_F(RackPartBlocksTest, PerpendicularFoot)
{
    host::Point3d foot;
    EXPECT_EQ(RackCore_PerpendicularFoot({0, 0, 0}, {1000, 0, 0}, {400, 0, 0}, foot), 0);
    ExpectAt(foot, 400, 0);
    EXPECT_EQ(RackCore_PerpendicularFoot({0, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, foot), 0);
    ExpectAt(foot, 500, 500);
    // With both line points equal there is no direction to drop a perpendicular on. The result is
    // then 1 and the foot is the given point itself, so the output is set in this case too.
    EXPECT_EQ(RackCore_PerpendicularFoot({5, 5, 0}, {5, 5, 0}, {7, 9, 0}, foot), 1);
    ExpectAt(foot, 7, 9);
}

TEST_F(RackPartBlocksTest, OuterEndsOfTwoCollinearPieces)
{
    host::Point3d far, lowest;
    // Two pieces sharing an end: the first piece's lowest end comes first.
    RackCore_OuterEnds({1000, 0, 0}, {0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, far, lowest);
    ExpectAt(lowest, 0, 0);
    ExpectAt(far, 2000, 0);
    struct Case {
        double angle;
        bool vertical;
    } cases[] = {{89.5, true}, {88.9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const double r = c.angle * 3.14159265358979323846 / 180.0;
        const host::Point3d a{0, 0, 0};
        const host::Point3d b{1000 * std::cos(r), 1000 * std::sin(r), 0};
        // The second segment lies right of the first but lower down: x and y disagree on which
        // end is lowest.
        const host::Point3d c1{20, -500, 0}, c2{30, -400, 0};
        RackCore_OuterEnds(a, b, c1, c2, far, lowest);
        if (c.vertical)
            ExpectAt(lowest, 20, -500);
        else
            ExpectAt(lowest, 0, 0);
    }
}

TEST_F(RackPartBlocksTest, MoveBlockBy)
{
    host::BlockReference& mark = Mark();
    host::ObjectId placed;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(
            host::WorkingDatabase()->ModelSpaceId());
        // Ownership passes to the model space and the fixture's pointer becomes empty, so TearDown
        // has nothing to free. From here on the block is reached by its id, and Definition() and
        // Read() can no longer be used.
        auto added = space->AppendEntity(std::move(reference));
        ASSERT_TRUE(added);
        placed = *added;
    }
    (void)mark;
    // The second argument is a displacement and not a target; the two agree here only because the
    // mark starts at the origin. A null id gives -1.
    EXPECT_EQ(RackCore_MoveBlockBy(placed, {100, -50, 0}), 0);
    ExpectAt(host::OpenForRead<host::BlockReference>(placed)->Position(), 100, -50);
    EXPECT_EQ(RackCore_MoveBlockBy(host::ObjectId{}, {1, 1, 0}), -1);
}

// The generator's own connection points of a vertical elbow, as the wrapper hands them out.
std::vector<host::Point3d> GeneratedElbowPoints(bool outside)
{
    // These are the points before any placing, in the generator's own coordinates. View and
    // rotation are outputs that the call requires and this helper leaves unused. The list owns the
    // nodes, so the coordinates are copied out before it goes.
    RackGroupList list;
    int view = 0;
    double rotation = 0.0;
    EXPECT_EQ(GenRackVerticalElbow(outside, 0, view, rotation, list), 0);
    std::vector<host::Point3d> points;
    for (const KXGroup* node = list.Get(); node != nullptr; node = node->next)
        if (node->item != nullptr && node->item->kind == ductform::kKindPoint &&
            node->meaning == ductform::kMeanConnection)
            points.push_back({node->item->value[0], node->item->value[1], node->item->value[2]});
    return points;
}

TEST_F(RackPartBlocksTest, VerticalElbowsTurnTheirPointsUnlessFacingBack)
{
    RackMainWidth = RackBranchWidth = 300;
    RackMainHeight = RackBranchHeight = 100;
    const host::Point3d first{0, 0, 0}, corner{1000, 0, 0}, third{1000, 1000, 0};
    struct Case {
        const char* name;
        bool outside;
        bool mode;
        double angle;  // the reference's, degrees
    } cases[] = {
        {"outside toward the first point (180)", true, false, 0.0},
        {"outside toward the third point (90)", true, true, 270.0},
        {"inside toward the first point (180)", false, true, 0.0},
        {"inside toward the third point (90)", false, false, 270.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the preview runs and used as the expected shape, so the test does not
        // depend on the elbow's actual dimensions.
        const std::vector<host::Point3d> generated = GeneratedElbowPoints(c.outside);
        ASSERT_EQ(generated.size(), 2u);
        host::BlockReference& mark = Mark();
        std::vector<host::Point3d> points;
        const int result =
            c.outside
                ? RackCore_UpdateOutsideElbowPreview(&mark, 0, first, corner, third, c.mode, points)
                : RackCore_UpdateInsideElbowPreview(&mark, 0, first, corner, third, c.mode, points);
        ASSERT_EQ(result, 0);
        ExpectAt(mark.Position(), 1000, 0);
        EXPECT_NEAR(mark.RotationRad(), c.angle * std::numbers::pi / 180.0, 1e-9);
        ASSERT_EQ(points.size(), 2u);
        const double r = c.angle * std::numbers::pi / 180.0;
        for (std::size_t i = 0; i < 2; ++i) {
            const host::Point3d& g = generated[i];
            // The expected point is turned about the origin first and then moved to the corner. At
            // 270 degrees (x, y) turns to (y, -x), so a generated (100, 0) would land at (1000,
            // -100). Points handed out unturned would miss this.
            ExpectAt(points[i], corner.x + g.x * std::cos(r) - g.y * std::sin(r),
                     corner.y + g.x * std::sin(r) + g.y * std::cos(r));
        }
    }
    host::Line notAReference({0, 0, 0}, {1, 0, 0});
    std::vector<host::Point3d> points;
    EXPECT_EQ(RackCore_UpdateOutsideElbowPreview(&notAReference, 0, first, corner, third, true,
                                                 points),
              -1);
}

TEST_F(RackPartBlocksTest, RiserSectionGoesToTheRiserLayer)
{
    RackMainWidth = RackBranchWidth = 300;
    RackMainHeight = RackBranchHeight = 100;
    host::BlockReference& mark = Mark();
    ASSERT_EQ(RackCore_UpdateRiserSection(&mark, 0, true, 0.0, {500, 700, 0}, 0, L"", 0), 0);
    ExpectAt(mark.Position(), 500, 700);
    EXPECT_NEAR(mark.RotationRad(), std::numbers::pi / 2.0, 1e-9);
    int onRiserLayer = 0;
    for (const host::ObjectId id : Definition()->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        // Only lines are counted, and one on the riser layer is enough, so the check leaves open
        // how many lines the section has.
        if (entity->IsKindOf(host::Line::Type()))
            onRiserLayer += entity->Layer() == STANDPIPE_LAYER ? 1 : 0;
    }
    EXPECT_GT(onRiserLayer, 0);
}

// Each end point lies on exactly one of the arms from centre toward the given ends.
void ExpectOnePointPerArm(const std::vector<host::Point3d>& points, const host::Point3d& centre,
                          const std::vector<host::Point3d>& arms)
{
    // Equal counts together with exactly one point on each arm rule out both a doubled and a stray
    // point. The arms may come in any order, but none may end at the centre, since its length is a
    // divisor.
    ASSERT_EQ(points.size(), arms.size());
    for (const host::Point3d& arm : arms) {
        const double ax = arm.x - centre.x, ay = arm.y - centre.y;
        const double length = std::hypot(ax, ay);
        int onArm = 0;
        for (const host::Point3d& p : points) {
            const double px = p.x - centre.x, py = p.y - centre.y;
            // The projection onto the arm must be positive, which keeps a point on the opposite
            // arm from counting. With the centre at (5000, 0) and an arm toward (0, 0), a point at
            // (4800, 0) gives 200 along and 0 across, while (5200, 0) gives -200.
            const double along = (px * ax + py * ay) / length;
            const double across = std::fabs(px * ay - py * ax) / length;
            onArm += along > 1.0 && across < 1e-3 ? 1 : 0;
        }
        EXPECT_EQ(onArm, 1) << "arm toward " << arm.x << "," << arm.y;
    }
}

TEST_F(RackPartBlocksTest, TeeAndThreeWayBranchEndsOnTheirArms)
{
    RackMainWidth = RackBranchWidth = 300;
    RackMainHeight = RackBranchHeight = 100;
    const host::Point3d centre{5000, 0, 0};
    {
        // Each shape gets its own mark in its own scope, so the second is drawn into a fresh
        // skeleton and not over the first one's lines and points.
        host::BlockReference& mark = Mark();
        std::vector<host::Point3d> points;
        ASSERT_EQ(RackCore_UpdateTeePreview(&mark, 0, centre, {0, 0, 0}, {10000, 0, 0},
                                            {5000, 4000, 0}, 0, points),
                  0);
        ExpectOnePointPerArm(points, centre, {{0, 0, 0}, {10000, 0, 0}, {5000, 4000, 0}});
    }
    {
        host::BlockReference& mark = Mark();
        const host::Point3d ends[4] = {
            {0, 0, 0}, {10000, 0, 0}, {5000, 4000, 0}, {5000, -4000, 0}};
        std::vector<host::Point3d> points;
        ASSERT_EQ(RackCore_UpdateCrossPreview(&mark, 0, centre, ends, false, points), 0);
        ExpectOnePointPerArm(points, centre, {ends[0], ends[1], ends[2], ends[3]});
    }
}

TEST_F(RackPartBlocksTest, StandMarkSquareOrCircle)
{
    struct Case {
        bool square;
        double angle;
        // The square's sides lie 100 from the centre, so its corners are 100 times the root of 2,
        // about 141.4, away at either angle. For the circle the reach is its radius, 80.
        double reach;  // of the outline's points from the origin
    } cases[] = {{true, 0.0, 100.0 * std::sqrt(2.0)}, {true, 45.0, 100.0 * std::sqrt(2.0)},
                 {false, 0.0, 80.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.square ? c.angle : -1.0);
        Mark();
        // The outputs start away from the origin, so finding them at (0, 0) shows that the call
        // has set them.
        host::Point3d first{1, 1, 1}, second{2, 2, 2};
        {
            auto block = Definition(true);
            const std::size_t before = block->EntityIds().size();
            ASSERT_EQ(RackCore_DrawStandMark(*block, c.square, c.angle, first, second), 0);
            // The mark is added beside the skeleton and does not reuse its placeholders: four
            // lines or one circle, plus two further entities in both cases.
            EXPECT_EQ(block->EntityIds().size(), before + (c.square ? 4u : 1u) + 2u);
        }
        ExpectAt(first, 0, 0);
        ExpectAt(second, 0, 0);
        int outlines = 0;
        for (const host::ObjectId id : Definition()->EntityIds()) {
            // The layer test leaves out the skeleton's own zero-length lines, which would
            // otherwise be counted as outline and fail the reach check.
            if (auto line = host::OpenForRead<host::Line>(id); line && line->Layer() == STANDPIPE_LAYER) {
                ++outlines;
                EXPECT_NEAR(line->Start().DistanceTo(host::Point3d{}), c.reach, 1e-6);
                // At 45 degrees each corner falls on an axis, for example (141.4, 0), so one of
                // its coordinates is zero and so is the product.
                if (c.angle == 45.0)
                    EXPECT_NEAR(line->Start().x * line->Start().y, 0.0, 1e-6) << "corners on the axes";
            } else if (auto circle = host::OpenForRead<host::Circle>(id)) {
                ++outlines;
                EXPECT_EQ(circle->Radius(), c.reach);
                EXPECT_EQ(circle->Layer(), STANDPIPE_LAYER);
            }
        }
        EXPECT_EQ(outlines, c.square ? 4 : 1);
    }
}

}  // namespace
}  // namespace tarvo::rack
