// The join of a flexible-duct route to a located part: pieces in line merge, a joint stretches
// the route's piece (and keeps it when a riser walk finds no riser end), the joint's kind, the
// riser-symbol fitting and the stretched piece, the support height written at equipment, and
// the route groups of a located symbol.
#include "tarvo/flexduct/kduct/kduct_commit_memories.h"
#include "tarvo/flexduct/kduct/kduct_route_join.h"

#include "duct_hatch_patterns.h"
#include "hostutil/xdata_core.h"
#include "kduct_drag_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/route_rule_append.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/flexduct/kduct/kduct_route_join_steps.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/linked/flex_linked_update.h"
#include "tarvo/flexduct/linked/flex_route_join.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::flex::ChoosePieceToStretch;
using duct::flex::KDuctRiserJoinFitting;
using host::Point3d;
using Items = std::vector<std::pair<std::wstring, std::wstring>>;

// Fixture for joining a route to a located part. A test draws real entities, lists the route's
// parts in palette.m_routePartIds and calls Join; the results are then read back from that list,
// from State() and from the drawing. Cases looped inside one test share the palette, the state and
// the drawing, so a loop sets the lists and fields it depends on again before each call.
class KDuctRouteJoinTest : public KDuctDragTest {
protected:
    // The reset of the drag setup state has to come before the values that follow it, or it could
    // wipe them. Height 2500 and diameter 150 equal the S401 and S120 that FlexPiece writes by
    // default, so a plain piece agrees with the palette and a case differs only in what it
    // overrides.
    void SetUp() override
    {
        KDuctDragTest::SetUp();
        LoadSamplePatterns();
        duct::flex::RegisterKDuctPieceMakers();
        duct::flex::ResetKDuctDragSetupState();
        State().currentHeight = 2500.0;
        State().currentDiameter = 150.0;
        State().shapeKind = 0;
    }

    // A round flexible-duct piece from a to b (double line, D 150 unless items say otherwise).
    host::ObjectId FlexPiece(Point3d a, Point3d b, Items extra = {})
    {
        duct::flex::KDuctPieceLayout layout;
        layout.start = layout.lengthA = a;
        layout.end = layout.lengthB = b;
        layout.size = 150.0;
        std::unique_ptr<host::BlockReference> reference;
        // EXPECT is used because a fatal assertion cannot return from a function with a result.
        // The null check after it then ends the helper with a null id instead of dereferencing an
        // empty pointer.
        EXPECT_EQ(KDuctCore_CreatePieceBlock(reference), 0);
        if (!reference)
            return {};
        EXPECT_EQ(duct::flex::LayoutPieceBlock(*reference, layout), 0);
        // Ownership of the reference passes to the drawing here, so the layout is done before this
        // line and everything written afterwards goes through the id.
        const host::ObjectId id = AppendThroughRouteRules(std::move(reference));
        Items items{{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}, {L"$P0K", L"1"}};
        // An extra item replaces the default with the same key, so no key is stored twice. {S401,
        // 2000} still gives four items, while {S390, 100} is added as a fifth.
        for (const auto& [key, value] : extra) {
            auto it = std::find_if(items.begin(), items.end(),
                                   [&](const auto& item) { return item.first == key; });
            if (it != items.end())
                it->second = value;
            else
                items.emplace_back(key, value);
        }
        WriteAttrs(id, items);
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {L"2|P|0|", L"link"}),
                  hostutil::XDataWrite::Written);
        return id;
    }
    static void WriteAttrs(host::ObjectId id, const Items& items)
    {
        // The head string carries the number of items that follow, so it is built from the final
        // list: the four defaults give "4|RT-001|1.00|", followed by strings such as
        // "S120|150|2|1|99|1|".
        host::StringList record{host::Format(L"%d|RT-001|1.00|", static_cast<int>(items.size()))};
        for (const auto& [key, value] : items)
            record.push_back(key + L"|" + value + L"|2|1|99|1|");
        // A fatal assertion in a helper leaves only the helper; the calling test runs on with a
        // piece that lacks its attributes and then fails at its own checks.
        ASSERT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
    }
    // A symbol or equipment with connection marks at world points.
    host::ObjectId Part(const std::wstring& name, Point3d at, std::vector<Point3d> marks,
                        Items attrs = {})
    {
        // An empty list of marks is allowed and gives a part without connection points, which the
        // riser test without marks relies on.
        return builder->PartAt(name, at, marks, 2, std::move(attrs));
    }
    // The tests index this result, so the order of the points matters as well as their positions.
    static std::vector<Point3d> Ends(host::ObjectId part) { return duct::ConnectPointsOf(part); }
    // A part counts as erased when it can no longer be opened for reading. This is how the tests
    // tell a piece that was rebuilt under a new id from one changed in place.
    static bool Erased(host::ObjectId id) { return !host::OpenForRead<host::Entity>(id); }
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        return duct::AttrText(id, item);
    }
    // Runs the complete join. The target travels through State().locatedTarget and not as an
    // argument, and the join clears it at the end, so it has to be set for each call. The
    // palette's own list is handed over and changed in place, which is why callers read
    // m_routePartIds afterwards. The kind starts at 1 so that the -1 left by the join can be seen.
    void Join(host::ObjectId target, const Point3d& accepted)
    {
        State().locatedTarget = target;
        State().lastPartKind = 1;
        KDuctCore_JoinLocatedTarget(&drag->Data(), palette.m_routePartIds, palette, accepted,
                                    Point3d(0, 0, 0), accepted);
    }
    // Joint positions come from computed intersections and tangents, so points are compared by
    // distance and not for exact equality.
    static bool Near(const Point3d& a, const Point3d& b) { return a.DistanceTo(b) < 1e-6; }
};

TEST_F(KDuctRouteJoinTest, WithoutADragRecordOrATargetTheJoinOnlyCleansUp)
{
    const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
    const host::ObjectId target = FlexPiece({1000, 0, 0}, {1000, 1000, 0});
    palette.m_routePartIds = {last};
    State().locatedTarget = target;
    // Without a drag record no joint is made, yet the target is still added to the route list and
    // the located target is cleared.
    KDuctCore_JoinLocatedTarget(nullptr, palette.m_routePartIds, palette, {990, 0, 0}, {}, {});
    EXPECT_EQ(palette.m_routePartIds.back(), target);
    EXPECT_TRUE(State().locatedTarget.IsNull());

    palette.m_routePartIds = {last};
    State().lastPartKind = 2;
    // The first call left the located target null, so this time the drag record is present and the
    // target is what is missing. The list must stay as it was, while the part kind is still put
    // back to -1.
    KDuctCore_JoinLocatedTarget(&drag->Data(), palette.m_routePartIds, palette, {990, 0, 0}, {},
                                {});
    EXPECT_EQ(palette.m_routePartIds, (host::ObjectIdList{last})) << "nothing to join";
    EXPECT_EQ(State().lastPartKind, -1);
}

TEST_F(KDuctRouteJoinTest, PiecesRunInLineOnlyOnOneAxis)
{
    struct Case {
        const char* what;
        Point3d a1, a2, b1, b2;
        bool inLine;
    };
    // Touching ends are neither needed nor enough. A gap of 10 on the same axis still counts as in
    // line, a piece shifted sideways by 300 does not, and neither does one crossing the end at a
    // right angle. The drawing direction of the target plays no part.
    const Case cases[] = {
        {"end to end", {0, 0, 0}, {1000, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, true},
        {"the target drawn the other way",
         {0, 0, 0},
         {1000, 0, 0},
         {2000, 0, 0},
         {1000, 0, 0},
         true},
        {"a short gap on the axis", {0, 0, 0}, {990, 0, 0}, {1000, 0, 0}, {2000, 0, 0}, true},
        {"parallel beside it", {0, 0, 0}, {1000, 0, 0}, {1000, 300, 0}, {2000, 300, 0}, false},
        {"across it", {0, 0, 0}, {1000, 0, 0}, {1000, -500, 0}, {1000, 500, 0}, false},
        {"on a slanted axis", {0, 0, 0}, {1000, 1000, 0}, {1000, 1000, 0}, {2000, 2000, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId last = FlexPiece(c.a1, c.a2);
        const host::ObjectId target = FlexPiece(c.b1, c.b2);
        EXPECT_EQ(duct::flex::PiecesRunInLine(last, target), c.inLine);
    }
    const host::ObjectId piece = FlexPiece({0, 0, 0}, {1000, 0, 0});
    // The elbow's marks run from 1000 to 2000 on the piece's own axis, so geometry alone would
    // accept it and only its kind can make the answer false.
    const host::ObjectId elbow = Part(L"RBL-0001", {1000, 0, 0}, {{1000, 0, 0}, {2000, 0, 0}});
    EXPECT_FALSE(duct::flex::PiecesRunInLine(piece, elbow)) << "only two route pieces";
}

TEST_F(KDuctRouteJoinTest, ACollinearEndMergesBothPiecesIntoOne)
{
    const host::ObjectId last = FlexPiece({0, 0, 0}, {1000, 0, 0});
    const host::ObjectId target = FlexPiece({1000, 0, 0}, {2000, 0, 0});
    // The group holds only the target, which the merge erases. The test checks at the end that the
    // group was noted in m_routeGroupIds all the same.
    const host::ObjectId group = builder->Group(L"*", {target});
    palette.m_routePartIds = {last};
    // The last piece is in the undo list as well as the route list. The merge has to put the new
    // id in both places, or undo would keep pointing at an erased piece.
    palette.m_undoIds = {last};
    Join(target, {1000, 0, 0});

    ASSERT_EQ(palette.m_routePartIds.size(), 1u);
    const host::ObjectId merged = palette.m_routePartIds.back();
    EXPECT_EQ(palette.m_undoIds, (host::ObjectIdList{merged}));
    EXPECT_TRUE(Erased(last));
    EXPECT_TRUE(Erased(target));
    const std::vector<Point3d> ends = Ends(merged);
    ASSERT_EQ(ends.size(), 2u);
    // 0 to 1000 and 1000 to 2000 become one piece from 0 to 2000: the far ends survive and the
    // shared end disappears.
    EXPECT_TRUE(Near(ends[0], {0, 0, 0}) && Near(ends[1], {2000, 0, 0}))
        << ends[0].x << " " << ends[1].x;
    EXPECT_EQ(Attr(merged, L"S120"), L"150");
    // An elbow at the target's end also has kind 0, so this value alone does not prove a merge;
    // the single entry in the route list does.
    EXPECT_EQ(State().jointKind, 0) << "no joint";
    EXPECT_FALSE(State().joinFlag);
    EXPECT_TRUE(State().locatedTarget.IsNull());
    EXPECT_EQ(State().lastPartKind, -1);
    EXPECT_NE(std::find(palette.m_routeGroupIds.begin(), palette.m_routeGroupIds.end(), group),
              palette.m_routeGroupIds.end());
}

TEST_F(KDuctRouteJoinTest, PiecesInLineOfAnotherSizeOrHeightStayApart)
{
    // Each round changes one attribute and leaves the axis alone: diameter 200 against 150, then
    // height 2700 against 2500. Either difference must be enough to stop the merge.
    for (const Items& other : {Items{{L"S120", L"200"}}, Items{{L"S401", L"2700"}}}) {
        SCOPED_TRACE(host::ToUtf8(other.front().first));
        const host::ObjectId last = FlexPiece({0, 0, 0}, {1000, 0, 0});
        const host::ObjectId target = FlexPiece({1000, 0, 0}, {2000, 0, 0}, other);
        palette.m_routePartIds = {last};
        Join(target, {1000, 0, 0});
        // The target joins the list as an entry of its own, with no fitting between the two pieces
        // and neither of them rebuilt.
        EXPECT_EQ(palette.m_routePartIds, (host::ObjectIdList{last, target}));
        EXPECT_FALSE(Erased(last));
        EXPECT_FALSE(Erased(target));
        // The output starts with a valid id so that the null found afterwards shows that the
        // refused merge cleared it, and did not merely leave it untouched.
        host::ObjectId out = last;
        EXPECT_EQ(KDuctCore_MergeCollinearPieces(out, last, target), -1);
        EXPECT_TRUE(out.IsNull());
    }
}

TEST_F(KDuctRouteJoinTest, TwoPiecesAtOtherLevelsJoinOnlyWhenForcedAndTakeTheirNewLength)
{
    // A written length that becomes wrong once the piece grows, so the test can see whether the
    // join renews it.
    const Items s304{{L"S304", L"1000"}};
    host::ObjectId first = FlexPiece({0, 0, 0}, {1000, 0, 0}, s304);
    host::ObjectId second = FlexPiece({1000, 0, 0}, {1500, 0, 0}, {{L"S401", L"2700"}});
    host::ObjectId out;
    // Heights 2500 and 2700 differ, so the unforced call just returns the first piece. The second
    // id, passed by reference, stays set, which tells the caller that it is still a separate
    // piece.
    EXPECT_EQ(KDuctCore_ChooseMainRoute(out, first, second), first);
    EXPECT_EQ(out, first);
    EXPECT_FALSE(second.IsNull()) << "another level: not joined";
    EXPECT_FALSE(Erased(first));
    const int force = 1;
    // The forced join sets the second id to null, so a copy is needed to check afterwards that the
    // entity itself was erased.
    const host::ObjectId kept = second;
    const host::ObjectId joined = KDuctCore_ChooseMainRoute(out, first, second, &force);
    EXPECT_EQ(out, joined);
    EXPECT_TRUE(second.IsNull());
    EXPECT_TRUE(Erased(kept));
    const std::vector<Point3d> ends = Ends(joined);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(Near(ends[0], {0, 0, 0}) && Near(ends[1], {1500, 0, 0}))
        << ends[0].x << " " << ends[1].x;
    // The S304 of 1000 is replaced by the length of the joined piece, from 0 to 1500.
    EXPECT_EQ(Attr(joined, L"S304"), L"1500");

    // Another diameter is never joined, forced or not.
    host::ObjectId a = FlexPiece({0, 500, 0}, {1000, 500, 0});
    // Both pieces lie at height 2500, so only the diameter, 200 against 150, can hold back the
    // forced join.
    host::ObjectId b = FlexPiece({1000, 500, 0}, {1500, 500, 0}, {{L"S120", L"200"}});
    EXPECT_EQ(KDuctCore_ChooseMainRoute(out, a, b, &force), a);
    EXPECT_FALSE(b.IsNull());
}

// Two questions fix the kind. With equal heights, meeting the target's end gives 0 and meeting its
// middle gives 1; with different heights the same two places give 4 and 23. Whether the target
// lies above or below makes no difference to having a height joint: 2000 and 2800 are both tried
// against 2500.
TEST_F(KDuctRouteJoinTest, TheJointKindFollowsWhereAndAtWhichHeightTheRouteMeetsThePiece)
{
    struct Case {
        const char* what;
        Point3d b1, b2;
        const wchar_t* height;
        int kind;
        Point3d joint;
    };
    // The route's last piece runs from 0,0 to 990,0; the palette's FL is 2500.
    const Case cases[] = {
        {"at the target's end, same height",
         {1000, 0, 0},
         {1000, 1000, 0},
         L"2500",
         0,
         {1000, 0, 0}},
        {"on the target's middle, same height",
         {1000, -500, 0},
         {1000, 500, 0},
         L"2500",
         1,
         {1000, 0, 0}},
        {"at the target's end, another height",
         {1000, 1000, 0},
         {1000, 0, 0},
         L"2000",
         4,
         {1000, 0, 0}},
        {"on the target's middle, another height",
         {1000, 500, 0},
         {1000, -500, 0},
         L"2800",
         23,
         {1000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
        const host::ObjectId target = FlexPiece(c.b1, c.b2, {{L"S401", c.height}});
        State().locatedTarget = target;
        // Put down before every call, so that the flag found set afterwards comes from this call
        // and not from an earlier case.
        State().joinPreview = false;
        // -7 is none of the expected kinds, so a call that forgot to write the kind would be
        // noticed. The last check uses the same start value to show that a failing call still
        // writes 0.
        int kind = -7;
        Point3d points[4];
        ASSERT_EQ(KDuctCore_ComputeRouteJoint(&drag->Data(), {last}, palette, 0, kind, {990, 0, 0},
                                              points),
                  0);
        EXPECT_EQ(kind, c.kind);
        // The accepted point is 990, but the joint lies at 1000, where the last piece's axis meets
        // the target. The gap of 10 is closed by computing the meeting point, not by using the
        // accepted one.
        EXPECT_TRUE(Near(points[0], c.joint));
        EXPECT_TRUE(Near(points[1], {0, 0, 0})) << "the last piece's far end";
        // The nearer point comes first whichever way the target was drawn. Equality has to be
        // allowed, because a target met in its middle has both ends 500 away.
        EXPECT_LE(points[2].DistanceTo(c.joint), points[3].DistanceTo(c.joint));
        EXPECT_TRUE(State().joinPreview);
    }
    const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
    // A single connection point gives no axis to meet, so no joint can be computed.
    State().locatedTarget = Part(L"RBS-0009", {1000, 0, 0}, {{1000, 0, 0}});
    int kind = -7;
    Point3d points[4];
    EXPECT_EQ(
        KDuctCore_ComputeRouteJoint(&drag->Data(), {last}, palette, 0, kind, {990, 0, 0}, points),
        -1)
        << "a target with one connection point";
    EXPECT_EQ(kind, 0);
}

TEST_F(KDuctRouteJoinTest, AnElbowJointStretchesTheLastPieceToTheElbowAtTheTargetsEnd)
{
    const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
    const host::ObjectId target = FlexPiece({1000, 0, 0}, {1000, 1000, 0});
    palette.m_routePartIds = {last};
    palette.m_undoIds = {last};
    // The accepted point is the piece's present end, 10 short of the corner, so the piece must
    // really be lengthened for the elbow to fit.
    Join(target, {990, 0, 0});

    EXPECT_EQ(State().jointKind, 0);
    EXPECT_EQ(State().targetS120, L"150");
    EXPECT_FALSE(State().joinFlag);
    // The stretched piece, the located piece joined to the elbow, and the elbow at the corner.
    ASSERT_EQ(palette.m_routePartIds.size(), 3u);
    const host::ObjectId stretched = palette.m_routePartIds[0];
    // Stretching for an elbow draws a new piece and erases the old one, so an id kept from before
    // the join is no longer usable.
    EXPECT_NE(stretched, last);
    EXPECT_TRUE(Erased(last));
    const std::vector<Point3d> ends = Ends(stretched);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(Near(ends[0], {0, 0, 0}) && Near(ends[1], {1000, 0, 0})) << ends[1].x;

    // The id is not compared with the target's: what counts for this entry is that it spans the
    // same two points and keeps its size and height.
    const host::ObjectId joined = palette.m_routePartIds[1];
    const std::vector<Point3d> targetEnds = Ends(joined);
    ASSERT_EQ(targetEnds.size(), 2u);
    EXPECT_TRUE(Near(targetEnds[0], {1000, 0, 0}) && Near(targetEnds[1], {1000, 1000, 0}));
    EXPECT_EQ(Attr(joined, L"S120"), L"150");
    EXPECT_EQ(Attr(joined, L"S401"), L"2500");

    const host::ObjectId elbow = palette.m_routePartIds[2];
    EXPECT_EQ(KDuctCore_GetPartKindDetail(elbow), 2) << "an elbow symbol";
    for (const Point3d& end : Ends(elbow))
        EXPECT_TRUE(Near(end, {1000, 0, 0}));
    // The loop before this passes without checking anything when the elbow has no connection
    // points, so their presence is tested separately.
    EXPECT_FALSE(Ends(elbow).empty());
    // The stretched piece takes the old one's place in the undo list and the elbow is added. The
    // located piece is left out, although it is in the route list.
    EXPECT_EQ(palette.m_undoIds, (host::ObjectIdList{stretched, elbow}));
}

// The switches of the linked step each time the linked section is asked to draw parts of a plan
// route step again.
struct JoinSectionCall {
    int creatingJoint = 0;
    int sizeChangeJoin = 0;
    int skipPlanLinked = 0;
};
// The section routine is a plain function and cannot capture anything, so it shares its records
// with the test through this static list. The list outlives a test and has to be cleared before
// use.
std::vector<JoinSectionCall>& JoinSectionCalls()
{
    static std::vector<JoinSectionCall> calls;
    return calls;
}
void RecordJoinSectionCall(const host::ObjectIdList&, const std::wstring&, double)
{
    // The flags are one shared, changing object that is back at zero once the join ends. Their
    // values are therefore copied at the moment of the call; keeping the reference would show only
    // the final state.
    const flexduct::FlexLinkedFlags& flags = flexduct::FlexLinkedUpdateFlags();
    JoinSectionCalls().push_back({flags.creatingJoint, flags.sizeChangeJoin, flags.skipPlanLinked});
}

TEST_F(KDuctRouteJoinTest, InAPlanWithSectionsTheJointsPartsGoToTheSectionAsAJoint)
{
    LinkOtherDocument();
    // Both the clearing and the registration must come before the join, as the recorder sees only
    // calls made while it is registered.
    JoinSectionCalls().clear();
    duct::SetKDuctSectionFromPlanRoutine(RecordJoinSectionCall);
    const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
    const host::ObjectId target = FlexPiece({1000, 0, 0}, {1000, 1000, 0});
    palette.m_routePartIds = {last};
    palette.m_undoIds = {last};
    Join(target, {990, 0, 0});
    // The routine is taken out before the first fatal assertion. Otherwise a failed check could
    // leave the recorder registered for later tests.
    duct::SetKDuctSectionFromPlanRoutine(nullptr);
    ASSERT_EQ(palette.m_routePartIds.size(), 3u);

    // The joint's commit draws its parts again as segment steps of a joint of one size; nothing
    // stays set afterwards.
    const std::vector<JoinSectionCall>& calls = JoinSectionCalls();
    ASSERT_FALSE(calls.empty());
    // Both switches must be up in the same call. Other calls may come with other settings, so the
    // test asks for at least one such call instead of a fixed number.
    const auto inJoint = std::count_if(calls.begin(), calls.end(), [](const JoinSectionCall& c) {
        return c.creatingJoint == 1 && c.skipPlanLinked == 1;
    });
    EXPECT_GE(inJoint, 1);
    for (const JoinSectionCall& call : calls)
        EXPECT_EQ(call.sizeChangeJoin, 0) << "the located piece has the route's diameter";
    const flexduct::FlexLinkedFlags& after = flexduct::FlexLinkedUpdateFlags();
    // One sum covers the four switches. A switch left up would carry the settings of this joint
    // into the next linked update.
    EXPECT_EQ(after.creatingJoint + after.sizeChangeJoin + after.skipPlanLinked +
                  after.wholeRouteUpdate,
              0);
}

TEST_F(KDuctRouteJoinTest, ThePartsOfTheJointTakeTheLocatedPiecesTypeAndMaterial)
{
    // The fitting tables the elbow's preview names, which the commit records it from.
    std::error_code error;
    // The copy reports failure through the error code instead of throwing, and the check after it
    // stops the test, because a missing table would otherwise look like a fault of the join.
    std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "Parts" /
                              std::filesystem::u8path("経路部品"),
                          Installation() / "Parts" / std::filesystem::u8path("経路部品"),
                          std::filesystem::copy_options::recursive, error);
    ASSERT_FALSE(error) << error.message();
    // Files looked up before the copy may be remembered in the cache, so it is emptied between the
    // copy and the join.
    host::ClearFileCache();
    palette.m_lineToggle = true;
    palette.m_strUseCode = L"SA";
    const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
    // The type and material are given to the located piece alone. The route's own piece has
    // neither, so the values found on the elbow can come only from the target.
    const host::ObjectId target =
        FlexPiece({1000, 0, 0}, {1000, 1000, 0}, {{L"STYP", L"一般"}, {L"SZAI", L"亜鉛鉄板"}});
    palette.m_routePartIds = {last};
    Join(target, {990, 0, 0});

    // The located piece, joined to the elbow, keeps its records; the elbow after it takes them.
    ASSERT_EQ(palette.m_routePartIds.size(), 3u);
    const host::ObjectId joined = palette.m_routePartIds[1];
    const host::ObjectId elbow = palette.m_routePartIds[2];
    EXPECT_EQ(KDuctCore_GetPartKindDetail(elbow), 2);
    for (const host::ObjectId id : {joined, elbow}) {
        SCOPED_TRACE(id == joined ? "joined" : "elbow");
        EXPECT_EQ(Attr(id, L"STYP"), L"一般");
        EXPECT_EQ(Attr(id, L"SZAI"), L"亜鉛鉄板");
    }
    EXPECT_TRUE(State().locatedTarget.IsNull());
    EXPECT_FALSE(State().joinFlag);
}

TEST_F(KDuctRouteJoinTest, AJointAtAnotherHeightCommitsItsRiserAndStretchesThePieceToIt)
{
    struct Entry {
        int detail;
        std::vector<Point3d> ends;
    };
    struct Case {
        const char* what;
        Point3d b1, b2;
        const wchar_t* height;
        int kind;
        std::vector<Entry> route;  // the route part list after the join
    };
    const Point3d joint(1000, 0, 0);
    // Kind 4 turns one entry into four: the stretched piece, the target, an elbow and a riser end
    // (51). Kind 23 gives five, because the target is replaced by two halves of 500 on either side
    // of the joint, followed by a riser tee (52) with three points and a riser end. The fittings'
    // points all coincide at the joint in plan.
    const Case cases[] = {
        {"kind 4: at the end, another height: the elbow and its riser end",
         {1000, 0, 0},
         {1000, 1000, 0},
         L"2000",
         4,
         {{1, {{0, 0, 0}, joint}},
          {1, {joint, {1000, 1000, 0}}},
          {2, {joint, joint}},
          {51, {joint, joint}}}},
        {"kind 23: on the middle, another height: the piece split at the riser tee",
         {1000, -500, 0},
         {1000, 500, 0},
         L"2800",
         23,
         {{1, {{0, 0, 0}, joint}},
          {1, {{1000, -500, 0}, joint}},
          {1, {joint, {1000, 500, 0}}},
          {52, {joint, joint, joint}},
          {51, {joint, joint}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
        const host::ObjectId target = FlexPiece(c.b1, c.b2, {{L"S401", c.height}});
        palette.m_routePartIds = {last};
        Join(target, {990, 0, 0});
        EXPECT_EQ(State().jointKind, c.kind);
        EXPECT_TRUE(Erased(last)) << "the last piece is rebuilt to the riser";
        const host::ObjectIdList& parts = palette.m_routePartIds;
        // Fatal, because the loop that follows uses the same index for both lists and would read
        // past the end of the expected route.
        ASSERT_EQ(parts.size(), c.route.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(KDuctCore_GetPartKindDetail(parts[i]), c.route[i].detail);
            const std::vector<Point3d> ends = Ends(parts[i]);
            ASSERT_EQ(ends.size(), c.route[i].ends.size());
            for (std::size_t e = 0; e < ends.size(); ++e)
                EXPECT_TRUE(Near(ends[e], c.route[i].ends[e])) << ends[e].x << "," << ends[e].y;
        }
        // The located piece, and both halves of a split one, keep its height.
        for (std::size_t i = 1; i < parts.size(); ++i)
            if (KDuctCore_GetPartKindDetail(parts[i]) == 1)
                EXPECT_EQ(Attr(parts[i], L"S401"), c.height);
        EXPECT_TRUE(State().locatedTarget.IsNull());
    }
}

TEST_F(KDuctRouteJoinTest, AnUprightTargetInASectionTakesItsFlipFromThePlanPartner)
{
    LinkOtherDocument(true);
    struct Case {
        const char* what;
        const wchar_t* angle;
        const wchar_t* single;
        const wchar_t* letter;
        bool flip;
    };
    // The flip is set only when the piece is seen upright and is not placed alone. The first two
    // cases differ in 単独配置 alone, which turns false into true; the third changes just the view
    // letter from B to A and the flip goes away again.
    const Case cases[] = {
        {"0 degrees seen from B is upright; placed alone", L"複線角度:0.0", L"単独配置:1", L"B",
         false},
        {"0 degrees seen from B is upright; not alone", L"複線角度:0.0", L"単独配置:0", L"B", true},
        {"0 degrees seen from A lies flat; not alone", L"複線角度:0.0", L"単独配置:0", L"A", false},
        {"90 degrees seen from C is upright; placed alone", L"複線角度:90.0", L"単独配置:1", L"C",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectId partner;
        {
            // Writing into the other document needs its lock. The inner scope releases it before
            // the test goes on to write in its own document.
            const host::DocumentLock lock(*other);
            partner = otherBuilder->Piece(L"RT-0100", {0, 0, 0}, {1000, 0, 0}, 2);
            ASSERT_EQ(hostutil::WriteXDataStrings(partner, L"KX_DUCTPARA", {c.angle, c.single}),
                      hostutil::XDataWrite::Written);
        }
        const host::ObjectId target = FlexPiece({1000, -500, 0}, {1000, 500, 0});
        // The link to the partner is its handle as text together with the view letter. The angle
        // is kept on the partner and the letter on the target, so both records are needed to tell
        // upright from flat.
        ASSERT_EQ(hostutil::WriteXDataStrings(target, L"KX_PLANE",
                                              {partner.GetHandle().ToText(), c.letter}),
                  hostutil::XDataWrite::Written);
        // The opposite of the expected answer is passed as the present value, so a function that
        // merely handed its input back would fail in each case.
        EXPECT_EQ(duct::flex::SectionFlipFromPartner(target, !c.flip), c.flip);
    }
    // This piece has no KX_PLANE record. Both input values are tried to show that the present flip
    // passes through unchanged.
    const host::ObjectId alone = FlexPiece({1000, -500, 0}, {1000, 500, 0});
    EXPECT_TRUE(duct::flex::SectionFlipFromPartner(alone, true)) << "no partner: as it was";
    EXPECT_FALSE(duct::flex::SectionFlipFromPartner(alone, false));
}

TEST_F(KDuctRouteJoinTest, OnALongRouteTheRiserWalkTakesTheLocatedPieceThatReachesTheRiserEnd)
{
    const host::ObjectId piece = FlexPiece({0, 0, 0}, {990, 0, 0});
    const host::ObjectId riserEnd =
        Part(L"RBSL-0001", {1000, 0, 0}, {{1000, 0, 0}, {1000, 0, -500}});
    const host::ObjectId target = FlexPiece({1000, 0, 0}, {1000, 1000, 0}, {{L"S401", L"2000"}});
    palette.m_routePartIds = {piece, riserEnd};
    // The list grows from two to five: the piece, the old riser end, the target, then the joint's
    // elbow and riser end.
    Join(target, {990, 0, 0});

    // The joint's elbow and riser end make the list longer than four: the walk takes the first
    // piece from the end, the located one, which already reaches the riser end at the joint.
    EXPECT_EQ(State().jointKind, 4);
    const host::ObjectIdList& parts = palette.m_routePartIds;
    ASSERT_EQ(parts.size(), 5u);
    EXPECT_EQ(parts[0], piece);
    EXPECT_EQ(parts[1], riserEnd);
    EXPECT_EQ(parts[2], target);
    // Compare the short list with kind 4, where the route's piece is rebuilt to 1000. Here the
    // walk settles on the target, which needs no stretching, so the route's piece keeps its id and
    // its end at 990.
    EXPECT_FALSE(Erased(piece) || Erased(target)) << "nothing is rebuilt";
    const std::vector<Point3d> pieceEnds = Ends(piece);
    ASSERT_EQ(pieceEnds.size(), 2u);
    EXPECT_TRUE(Near(pieceEnds[1], {990, 0, 0}));
    EXPECT_EQ(KDuctCore_GetPartKindDetail(parts[3]), 2);
    EXPECT_EQ(KDuctCore_GetPartKindDetail(parts[4]), 51);
    for (const host::ObjectId fitting : {parts[3], parts[4]}) {
        ASSERT_FALSE(Ends(fitting).empty());
        EXPECT_TRUE(Near(Ends(fitting).front(), {1000, 0, 0}));
    }
}

TEST_F(KDuctRouteJoinTest, TheRiserWalkChoosesThePieceAndItsRiserEnd)
{
    // P piece, T the located piece, E riser end "RBSL" (51), F riser end "RBST" (52), L elbow.
    const auto make = [&](wchar_t code, int n) -> host::ObjectId {
        // Parts are placed 1000 apart by their index and pieces are 500 long, so no two of them
        // touch and the choice can depend only on kinds and list order.
        const Point3d at(1000.0 * n, 0, 0);
        switch (code) {
            case L'P':
            case L'T':
                return FlexPiece(at, Point3d(at.x + 500, 0, 0));
            case L'E':
                return Part(host::Format(L"RBSL-%d", n), at, {at});
            case L'F':
                return Part(host::Format(L"RBST-%d", n), at, {at});
            default:
                return Part(host::Format(L"RBL-%d", n), at, {at, Point3d(at.x, 500, 0)});
        }
    };
    struct Case {
        const wchar_t* route;  // in list order
        int kind;
        int piece;     // index of the piece chosen, -1 none
        int riserEnd;  // index of the riser end, -1 none
        bool walked;
    };
    // The list's length decides the rule, and four entries are still short. PTFE skips T and takes
    // P at 0, with the last riser end at 3 and not the one at 2. PPTELEP has seven entries and
    // takes the piece at 6 with the riser end at 5. PTFEP, with five entries and kind 23, is not
    // walked and takes the entry before the target, index 0; PPT with kind 1 takes index 1 in the
    // same way.
    const Case cases[] = {
        {L"PT", 4, 0, -1, true},       // short list: the second piece from the end
        {L"PTE", 4, 0, 2, true},       // its riser end
        {L"PPTELEP", 4, 6, 5, true},   // long list: the first piece from the end
        {L"PTFE", 23, 0, 3, true},     // riser ends of both kinds count
        {L"PTFEP", 23, 0, -1, false},  // long list: the entry before the target
        {L"PPT", 1, 1, -1, false},     // other kinds: the entry before the target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.route));
        host::ObjectIdList parts;
        std::size_t targetIndex = 0;
        for (const wchar_t* p = c.route; *p != 0; ++p) {
            // The index is taken before the part is added, so it is the place the target is about
            // to fill.
            if (*p == L'T')
                targetIndex = parts.size();
            parts.push_back(make(*p, static_cast<int>(parts.size())));
        }
        const duct::flex::KDuctStretchChoice choice =
            ChoosePieceToStretch(parts, targetIndex, c.kind);
        EXPECT_EQ(choice.walked, c.walked);
        // A choice that finds nothing must be a null id, which is what -1 stands for in the table.
        EXPECT_EQ(choice.piece, c.piece < 0 ? host::ObjectId{} : parts[c.piece]);
        EXPECT_EQ(choice.riserEnd, c.riserEnd < 0 ? host::ObjectId{} : parts[c.riserEnd]);
    }
}

TEST_F(KDuctRouteJoinTest, TheBranchVariantCounterChoosesTheRiserFitting)
{
    // Only 1 and 4 choose the tee. The values around them, 0, 2, 3 and 5, show that any of these
    // falls back to the incline elbow.
    const struct {
        int counter;
        KDuctRiserJoinFitting fitting;
    } cases[] = {
        {4, KDuctRiserJoinFitting::kTee},          {1, KDuctRiserJoinFitting::kTee},
        {3, KDuctRiserJoinFitting::kInclineElbow}, {5, KDuctRiserJoinFitting::kInclineElbow},
        {0, KDuctRiserJoinFitting::kInclineElbow}, {2, KDuctRiserJoinFitting::kInclineElbow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        EXPECT_EQ(duct::flex::ChooseRiserJoinFitting(c.counter), c.fitting);
    }
}

TEST_F(KDuctRouteJoinTest, ARiserSymbolJoinStretchesThePieceToTheRiserAndKeepsTheSizes)
{
    const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
    // Built from a part description because this riser needs a rotation, which the Part helper
    // does not offer. The 90 degrees must turn up again in symbolAngleDeg.
    kxcomn_test::PartSpec riserPart;
    riserPart.name = L"RBS-0001";
    riserPart.connectMarks = {{0, 0, 0}};
    riserPart.at = {1000, 0, 0};
    riserPart.rotationDeg = 90.0;
    riserPart.linkKind = 2;
    // The riser's 200 differs from both the current diameter of 150 and the previous one of 125,
    // so a join that borrowed the riser's sizes without putting the saved ones back would be
    // noticed.
    riserPart.attributes = {{L"S120", L"200"}, {L"S121", L"400"}, {L"S122", L"300"}};
    const host::ObjectId riser = builder->Place(riserPart);
    palette.m_routePartIds = {last};
    // A counter of 4 selects the riser tee instead of the incline elbow.
    palette.m_branchVariantCounter = 4;
    State().previousDiameter = 125.0;
    Join(riser, {1000, 0, 0});  // the segment ends snapped onto the riser

    // The riser tee at the riser, its branch towards the route; the piece ends at that branch.
    ASSERT_EQ(palette.m_routePartIds.size(), 3u);
    EXPECT_EQ(palette.m_routePartIds[1], riser);
    const host::ObjectId tee = palette.m_routePartIds[2];
    EXPECT_EQ(KDuctCore_GetPartKindDetail(tee), 52);
    const std::vector<Point3d> teeEnds = Ends(tee);
    ASSERT_EQ(teeEnds.size(), 3u);
    EXPECT_TRUE(Near(teeEnds[0], {1000, 0, 0}) && Near(teeEnds[2], {1000, 0, 0}));
    // The branch ends 200 from the riser on the side the route comes from: 1000 - 200 = 800. The
    // piece has to meet this point and not the riser itself, so here it is shortened from 990 to
    // 800.
    EXPECT_TRUE(Near(teeEnds[1], {800, 0, 0})) << teeEnds[1].x;
    const std::vector<Point3d> ends = Ends(palette.m_routePartIds.front());
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(Near(ends[0], {0, 0, 0}) && Near(ends[1], {800, 0, 0})) << ends[1].x;
    EXPECT_TRUE(Erased(last));
    EXPECT_EQ(State().pendingPreviewKind, 18);
    EXPECT_DOUBLE_EQ(State().symbolAngleDeg, 90.0);
    EXPECT_DOUBLE_EQ(State().previousDiameter, 125.0) << "the saved sizes come back";
    EXPECT_DOUBLE_EQ(State().currentDiameter, 150.0);
    EXPECT_FALSE(State().riserJoin);
    EXPECT_FALSE(State().joinPreview);
    EXPECT_TRUE(State().planSymbols.empty()) << "no linked sections";
}

TEST_F(KDuctRouteJoinTest, ARiserWithoutConnectionPointsLeavesThePiece)
{
    const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
    const host::ObjectId riser = Part(L"RBS-0002", {1000, 0, 0}, {});
    palette.m_routePartIds = {last};
    // With no connection point to go to, the accepted point 990 is used in place of the riser's
    // position at 1000. The piece already ends there, so rebuilding it would gain nothing.
    Join(riser, {990, 0, 0});
    // The incline elbow is placed where the route ends, which the piece already reaches.
    ASSERT_EQ(palette.m_routePartIds.size(), 3u);
    EXPECT_EQ(palette.m_routePartIds[0], last);
    EXPECT_EQ(palette.m_routePartIds[1], riser);
    const host::ObjectId elbow = palette.m_routePartIds[2];
    EXPECT_EQ(KDuctCore_GetPartKindDetail(elbow), 51);
    ASSERT_FALSE(Ends(elbow).empty());
    EXPECT_TRUE(Near(Ends(elbow).front(), {990, 0, 0}));
    EXPECT_FALSE(Erased(last)) << "no piece of no length";
    const std::vector<Point3d> ends = Ends(last);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(Near(ends[1], {990, 0, 0}));
}

TEST_F(KDuctRouteJoinTest, ARiserJointInAPlanWithSectionsIsRecordedWithItsPartner)
{
    LinkOtherDocument();
    host::ObjectId counterpart;
    {
        const host::DocumentLock lock(*other);
        counterpart = otherBuilder->PartAt(L"RBS-0100", {0, 0, 0}, {{0, 0, 0}}, 2);
    }
    const struct {
        const char* what;
        bool linked;
    } cases[] = {{"a riser with a counterpart", true}, {"a riser without one", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The join adds to these two lists, and the checks expect exactly one entry in each, so
        // they are emptied for every case.
        State().planSymbols.clear();
        State().planSymbolPartners.clear();
        const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
        const host::ObjectId riser =
            Part(L"RBS-0001", {1000, 0, 0}, {{1000, 0, 0}}, {{L"S120", L"150"}});
        if (c.linked) {
            ASSERT_EQ(hostutil::WriteXDataStrings(riser, L"KX_PLANE",
                                                  {counterpart.GetHandle().ToText(), L"A"}),
                      hostutil::XDataWrite::Written);
        }
        palette.m_routePartIds = {last};
        Join(riser, {990, 0, 0});
        // The newest entry, the joint's fitting just made, is recorded; it has no counterpart
        // yet, whatever the riser has.
        ASSERT_EQ(palette.m_routePartIds.size(), 3u);
        const host::ObjectId fitting = palette.m_routePartIds.back();
        EXPECT_NE(fitting, riser);
        EXPECT_EQ(KDuctCore_GetPartKindDetail(fitting), 51);
        EXPECT_EQ(State().planSymbols, (host::ObjectIdList{fitting}));
        // The partner list runs parallel to planSymbols: a symbol without a counterpart still gets
        // a null entry, which keeps the indexes of the two lists matched.
        EXPECT_EQ(State().planSymbolPartners, (host::ObjectIdList{host::ObjectId{}}));
        EXPECT_FALSE(State().riserJoinPlan);
        // Work on the linked side may change the current document, so the test makes sure the join
        // ends where it began.
        EXPECT_EQ(host::DocumentManager::Get().Current(), doc);
    }
}

TEST_F(KDuctRouteJoinTest, ARiserEndMeetsTheRoutesLastPiece)
{
    for (const wchar_t* name : {L"RBSL-0001", L"RBST-0001"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
        const host::ObjectId riserEnd = Part(name, {1000, 0, 0}, {{1000, 0, 0}, {1000, 0, 500}});
        palette.m_routePartIds = {last};
        Join(riserEnd, {990, 0, 0});
        // A located riser end is itself the fitting, so nothing is added to the list. The piece is
        // stretched from 990 to 1000 in place, unlike the elbow joint, which replaces it.
        EXPECT_EQ(palette.m_routePartIds, (host::ObjectIdList{last, riserEnd}));
        const std::vector<Point3d> ends = Ends(last);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_TRUE(Near(ends[1], {1000, 0, 0})) << "the piece keeps its id and reaches it";
    }
}

TEST_F(KDuctRouteJoinTest, EquipmentSupportHeightsGrowTheHeightDifference)
{
    struct Case {
        const char* what;
        const wchar_t* equipmentHeight;
        const wchar_t* s390;
    };
    // The distance between piece and support is added to S390 whatever its direction: 100 + (2500
    // - 2400) = 200, 100 + (2650 - 2500) = 250, and equal heights add 0.
    const Case cases[] = {
        {"support 2400 under a piece at 2500", L"2400", L"200"},
        {"support 2650 above it", L"2650", L"250"},
        {"support at the piece's height", L"2500", L"100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = FlexPiece({0, 0, 0}, {1000, 0, 0}, {{L"S390", L"100"}});
        const host::ObjectId equipment =
            Part(L"KK-0001", {1000, 0, 0}, {{1000, 0, 0}}, {{L"S401", c.equipmentHeight}});
        const std::uint64_t before = Db().ChangeCount();
        duct::flex::AddEquipmentSupportDifference(piece, equipment, {1000, 0, 0});
        EXPECT_EQ(Attr(piece, L"S390"), c.s390);
        // The third case leaves the value at 100, so only the change count shows that the record
        // is written even when the difference is zero.
        EXPECT_GT(Db().ChangeCount(), before) << "the record is written back";
    }
    // The elbow carries S390 and S401 and the equipment is 100 lower, so a calculation would be
    // possible; only the part's kind keeps it from being made.
    const host::ObjectId elbow = Part(L"RBL-0002", {0, 0, 0}, {{0, 0, 0}, {0, 500, 0}},
                                      {{L"S390", L"100"}, {L"S401", L"2500"}});
    const host::ObjectId equipment = Part(L"KK-0002", {0, 0, 0}, {{0, 0, 0}}, {{L"S401", L"2400"}});
    const std::uint64_t before = Db().ChangeCount();
    duct::flex::AddEquipmentSupportDifference(elbow, equipment, {0, 0, 0});
    EXPECT_EQ(Attr(elbow, L"S390"), L"100");
    EXPECT_EQ(Db().ChangeCount(), before) << "only route pieces";
}

TEST_F(KDuctRouteJoinTest, EquipmentAtTheRoutesHeightGetsNoRiserButItsSupportHeight)
{
    struct Case {
        const char* what;
        Items support;
        const wchar_t* s390;
    };
    // The last number of the SPPX entry moves the support 100 below the equipment's level, so S390
    // becomes 100 + 100 = 200. Without the entry the support is at 2500 like the piece, and S390
    // stays at 100.
    const Case cases[] = {
        {"a support 100 below the level: 100 more", {{L"SPPX", L"X,0,0,0,0,-100"}}, L"200"},
        {"no support list: the level", {}, L"100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId last = FlexPiece({0, 0, 0}, {1000, 0, 0}, {{L"S390", L"100"}});
        Items attrs{{L"S401", L"2500"}};
        attrs.insert(attrs.end(), c.support.begin(), c.support.end());
        const host::ObjectId equipment = Part(L"KK-0001", {1000, 0, 0}, {{1000, 0, 0}}, attrs);
        palette.m_routePartIds = {last};
        State().riserSelection = 1;  // "有", yet the heights agree
        // Starts at -1 so that a riser preview, had one been made in spite of the equal heights,
        // would leave a visible trace.
        State().pendingPreviewKind = -1;
        Join(equipment, {1000, 0, 0});
        EXPECT_EQ(palette.m_routePartIds, (host::ObjectIdList{last, equipment}));
        EXPECT_FALSE(Erased(last));
        EXPECT_EQ(State().pendingPreviewKind, -1) << "no riser previewed";
        EXPECT_DOUBLE_EQ(State().equipmentHeight, 2500.0);
        EXPECT_EQ(Attr(last, L"S390"), c.s390);
    }
}

TEST_F(KDuctRouteJoinTest, EquipmentAtAnotherHeightGetsARiserOnlyWhenTheRiserListSaysSo)
{
    struct Case {
        const char* what;
        int riserSelection;
        int riserMode;
        bool rebuilt;               // the route's piece is drawn again to the riser elbow
        Point3d pieceEnd;
        std::vector<int> after;     // the detailed kinds after the piece, in list order
        std::vector<Point3d> elbow; // the riser elbow's connection points
        const wchar_t* s390;
        int previewKind;
        bool endMemory;             // the commit took the equipment as the route's end
    };
    const Point3d port(1000, 0, 0);
    // The first case drops from 2500 to 1500, so S390 becomes 1000 and the piece is cut back to
    // 800, where the elbow's free end lies. The second needs a run of at least 1000 for a
    // 45-degree drop and has 990, so nothing is drawn. In the third the elbow is listed before the
    // equipment, the reverse of the first, and both its points lie at the port.
    const Case cases[] = {
        {"riser 有: the elbow at the port, its other end towards the route, where the piece ends",
         1, 0, true, {800, 0, 0}, {0, 51}, {{800, 0, 0}, port}, L"1000", 16, true},
        {"no riser, and a 45-degree drop of 1000 does not fit the 990 piece: the equipment is "
         "only hidden against",
         0, 0, false, {990, 0, 0}, {0}, {}, L"", -1, false},
        {"riser mode 2: the riser elbow committed at the port, no support", 0, 2, true, port,
         {51, 0}, {port, port}, L"", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
        const host::ObjectId equipment =
            Part(L"KK-0001", port, {port}, {{L"S401", L"1500"}});
        palette.m_routePartIds = {last};
        State().riserSelection = c.riserSelection;
        State().riserMode = c.riserMode;
        State().pendingPreviewKind = -1;
        Join(equipment, port);  // the segment ends snapped onto the equipment's port

        const host::ObjectIdList& parts = palette.m_routePartIds;
        ASSERT_EQ(parts.size(), 1 + c.after.size());
        const host::ObjectId piece = parts.front();
        EXPECT_EQ(piece != last, c.rebuilt);
        EXPECT_EQ(Erased(last), c.rebuilt);
        const std::vector<Point3d> ends = Ends(piece);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_TRUE(Near(ends[0], {0, 0, 0}) && Near(ends[1], c.pieceEnd)) << ends[1].x;
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            SCOPED_TRACE(i);
            const host::ObjectId part = parts[i + 1];
            EXPECT_EQ(KDuctCore_GetPartKindDetail(part), c.after[i]);
            // The equipment appears in the list under its own id and has no elbow points to
            // compare, so its check ends here.
            if (c.after[i] == 0) {
                EXPECT_EQ(part, equipment);
                continue;
            }
            const std::vector<Point3d> elbowEnds = Ends(part);
            ASSERT_EQ(elbowEnds.size(), c.elbow.size());
            for (std::size_t e = 0; e < elbowEnds.size(); ++e)
                EXPECT_TRUE(Near(elbowEnds[e], c.elbow[e])) << elbowEnds[e].x;
        }
        // The piece is drawn without S390, so an empty text means that no support height was
        // written at all.
        EXPECT_EQ(Attr(piece, L"S390"), c.s390);
        EXPECT_EQ(State().pendingPreviewKind, c.previewKind);
        EXPECT_TRUE(State().locatedTarget.IsNull());
        EXPECT_EQ(duct::flex::KDuctCommitMemoryState().endRiserPart == equipment, c.endMemory);
        // Whatever committed the riser put the equipment and end-riser flags down.
        EXPECT_FALSE(State().equipmentStart || State().endRiser);
        // The commit memories outlive a join, and the first case fills the end riser part. They
        // are cleared so that the next case starts without it.
        duct::flex::ResetKDuctCommitMemories();
    }
}

TEST_F(KDuctRouteJoinTest, ARiserToEquipmentInAPlanErasesThePiecesSectionPartner)
{
    LinkOtherDocument();
    host::ObjectId partner;
    {
        const host::DocumentLock lock(*other);
        partner = otherBuilder->Piece(L"RT-0100", {0, 0, 0}, {990, 0, 0}, 2);
    }
    const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
    // This record ties the plan piece to its partner in the other document. Without it the join
    // would have no partner to find and erase.
    ASSERT_EQ(hostutil::WriteXDataStrings(last, L"KX_PLANE", {partner.GetHandle().ToText(), L"A"}),
              hostutil::XDataWrite::Written);
    const host::ObjectId equipment =
        Part(L"KK-0001", {1000, 0, 0}, {{1000, 0, 0}}, {{L"S401", L"1500"}});
    palette.m_routePartIds = {last};
    State().riserSelection = 1;
    // The document is held locked during the join, as it would be while a command runs, so the
    // switch to the other document and back is tested under that lock.
    const host::DocumentLock commandLock(*doc);
    Join(equipment, {1000, 0, 0});
    EXPECT_TRUE(Erased(partner)) << "the section side is drawn again from the plan";
    ASSERT_EQ(palette.m_routePartIds.size(), 3u);
    EXPECT_EQ(palette.m_routePartIds[1], equipment);
    EXPECT_EQ(KDuctCore_GetPartKindDetail(palette.m_routePartIds[2]), 51) << "the riser elbow";
    EXPECT_EQ(host::DocumentManager::Get().Current(), doc);
}

TEST_F(KDuctRouteJoinTest, PartnersInTheLinkedDocumentAreLinkedAndErasedThere)
{
    const host::ObjectId piece = FlexPiece({0, 0, 0}, {1000, 0, 0});
    // With no linked document the call must leave the piece without a record, even though the
    // partner id it gets is valid.
    EXPECT_EQ(KDuctCore_LinkPartner(piece, piece, L"B"), -1);
    EXPECT_TRUE(duct::RecordStrings(piece, L"KX_PLANE").empty()) << "no linked document";

    LinkOtherDocument();
    host::ObjectId partner;
    {
        const host::DocumentLock lock(*other);
        partner = otherBuilder->Piece(L"RT-0100", {0, 0, 0}, {1000, 0, 0}, 2);
    }
    {
        const host::DocumentLock commandLock(*doc);  // as the running command holds it
        // The result is -1 here as well, although the link is written. The return value therefore
        // cannot be used to tell success; the record has to be read.
        EXPECT_EQ(KDuctCore_LinkPartner(piece, partner, L"B"), -1);
    }
    EXPECT_EQ(duct::RecordStrings(piece, L"KX_PLANE"),
              (host::StringList{partner.GetHandle().ToText(), L"B"}));
    EXPECT_EQ(host::DocumentManager::Get().Current(), doc);

    // Only the partner's id is given, and the erasing happens in the document that owns it. The
    // plan piece stays, and the current document must be the same as before.
    KDuctCore_ErasePartnerInPlan(partner);
    EXPECT_TRUE(Erased(partner));
    EXPECT_FALSE(Erased(piece));
    EXPECT_EQ(host::DocumentManager::Get().Current(), doc);
}

TEST_F(KDuctRouteJoinTest, ALocatedSymbolJoinsTheRoutesGroup)
{
    const host::ObjectId last = FlexPiece({0, 0, 0}, {990, 0, 0});
    const host::ObjectId route = builder->Group(L"*", {last});
    const host::ObjectId elbow = Part(L"RBL-0003", {1000, 0, 0}, {{1000, 0, 0}, {1000, 500, 0}});
    // The symbol starts in a group of its own, so the join has to move it; finding it in the
    // route's group cannot be left over from the setup.
    const host::ObjectId other = builder->Group(L"*", {elbow});
    ASSERT_NE(route, other);
    palette.m_routePartIds = {last};
    Join(elbow, {990, 0, 0});

    EXPECT_EQ(palette.m_routePartIds.back(), elbow);
    // The group is read from the first entry of the list and not from the saved id, because the
    // join may have replaced that piece.
    EXPECT_EQ(RuleComn_getGroupID(elbow, 2), RuleComn_getGroupID(palette.m_routePartIds[0], 2));
    // Two null group ids would also compare equal, so the comparison before this proves something
    // only together with this check.
    EXPECT_FALSE(RuleComn_getGroupID(elbow, 2).IsNull());
    EXPECT_TRUE(State().locatedTarget.IsNull());
}

TEST_F(KDuctRouteJoinTest, WithoutARiserARouteAboveThePortDropsOntoItAtFortyFiveDegrees)
{
    // D 150 at 2500 over a port at 2300: a drop of 200, each 45-degree fitting's leg
    // 150 tan(22.5 degrees); the upper fitting 600 - leg back from the port, the lower one the
    // drop nearer.
    const double leg = 150.0 * std::tan(std::numbers::pi / 8.0);
    const Point3d port(2000, 0, 0);
    const Point3d upper(2000 - (600 - leg), 0, 0);
    const Point3d lower(upper.x + 200, 0, 0);
    const host::ObjectId last = FlexPiece({0, 0, 0}, port);
    const host::ObjectId equipment = Part(L"KK-0001", port, {port}, {{L"S401", L"2300"}});
    palette.m_routePartIds = {last};
    State().riserSelection = 0;
    State().riserMode = 0;
    Join(equipment, port);

    struct Entry {
        int detail;
        Point3d a, b;  // its first two connection points (a symbol's both at its place)
    };
    // The single piece becomes three with a 45-degree fitting (8) at each bend. The parts are
    // listed from the route's start to the port, each starting where the one before it ends, and
    // the equipment follows last.
    const Entry route[] = {
        {1, {0, 0, 0}, upper}, {8, upper, upper}, {1, upper, lower},
        {8, lower, lower},     {1, lower, port},
    };
    const host::ObjectIdList& parts = palette.m_routePartIds;
    ASSERT_EQ(parts.size(), std::size(route) + 1);
    for (std::size_t i = 0; i < std::size(route); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(KDuctCore_GetPartKindDetail(parts[i]), route[i].detail);
        const std::vector<Point3d> ends = Ends(parts[i]);
        ASSERT_GE(ends.size(), 2u);
        EXPECT_LT(ends[0].DistanceTo(route[i].a), 1e-6) << ends[0].x;
        EXPECT_LT(ends[1].DistanceTo(route[i].b), 1e-6) << ends[1].x;
    }
    EXPECT_EQ(parts.back(), equipment);
    EXPECT_TRUE(Erased(last)) << "the piece is cut back to the upper fitting";
    EXPECT_EQ(Attr(parts.front(), L"S401"), L"2500");
    const auto& engine = duct::flex::KDuctEngine();
    // The 45-degree step keeps its progress in the shared engine. Both values must be back at 0,
    // or the next drop would start from a half-finished one.
    EXPECT_EQ(engine.connect45Dir, 0);
    EXPECT_EQ(engine.connect45Phase, 0);
}

TEST_F(KDuctRouteJoinTest, AFortyFiveDegreeDropThatDoesNotFitIsRefusedAndLeavesThePiece)
{
    struct Case {
        const char* what;
        Point3d start;
        const wchar_t* portHeight;
        unsigned message;
    };
    // In the first case the upper fitting would have to lie about 537.87 before the port, but the
    // piece is only 500 long. In the second the drop is 2500 - 2400 = 100, while two legs and 10
    // come to about 134.26.
    const Case cases[] = {
        {"a 500 run is too short", {1500, 0, 0}, L"2300", res::kConnect45PieceTooShort},
        {"a drop of 100 is below two legs and 10", {0, 0, 0}, L"2400",
         res::kConnect45DropTooSmall},
    };
    const Point3d port(2000, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that a message printed by the case before cannot satisfy the
        // search at the end.
        host::Transcript::Get().Clear();
        const host::ObjectId last = FlexPiece(c.start, port);
        const host::ObjectId equipment = Part(L"KK-0001", port, {port}, {{L"S401", c.portHeight}});
        palette.m_routePartIds = {last};
        State().riserSelection = 0;
        State().riserMode = 0;
        Join(equipment, port);
        // A refusal still adds the equipment to the route, but the piece keeps its id and no
        // fitting is placed.
        EXPECT_EQ(palette.m_routePartIds, (host::ObjectIdList{last, equipment}));
        EXPECT_FALSE(Erased(last));
        // The message after its leading line break.
        std::wstring message = LoadText(c.message);
        message.erase(0, message.find_first_not_of(L"\r\n"));
        // Searching for an empty text succeeds at once, so a missing message resource would pass
        // unnoticed without this check.
        ASSERT_FALSE(message.empty());
        EXPECT_NE(host::Transcript::Get().Text().find(message), std::wstring::npos)
            << host::ToUtf8(host::Transcript::Get().Text());
    }
}

}  // namespace
}  // namespace tarvo::testing
