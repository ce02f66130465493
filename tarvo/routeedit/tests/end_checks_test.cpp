// The route edit's end checks, its 3D connection filter, the elbow-connection test and the part
// predicates, on small drawings with route groups.
#include "tarvo/routeedit/edit/end_checks.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Builds small drawings of route pieces, fittings and equipment and calls the end checks and part
// predicates on them directly. Part turns world points into a placed part, the builder joins parts
// into route groups, and the tests compare return codes. The moved-piece test also steers its
// check through the global route-edit state. The debug pick works on the host's shared input queue
// and transcript, so its answer must be queued before the command is called.
class EndChecksTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        // The last case's switches are still in the global state when a test ends; without this
        // reset the next test would start with them.
        routeedit::ResetRouteEditState();
        RouteDrawingTest::TearDown();
    }
    // A pipe part of view 1 with its connection points at the given world points.
    host::ObjectId Part(const wchar_t* name, host::Point3d at, std::vector<host::Point3d> marks,
                        const wchar_t* view = L"1")
    {
        kxcomn_test::PartSpec spec{.name = name,
                                   .at = at,
                                   .linkRecord = std::wstring(L"1|a|b|c|d|") + view + L"|"};
        // Marks are stored relative to the insertion point: a part at (1000, y) with a world point
        // (1100, y) gets (100, 0, 0). The spec is given no rotation, which this subtraction would
        // not allow for.
        for (const host::Point3d& p : marks)
            spec.connectMarks.push_back({p.x - at.x, p.y - at.y, p.z - at.z});
        return builder->Place(spec);
    }
};

TEST_F(EndChecksTest, TheEndsOfTheMovedPiece)
{
    struct Case {
        const char* what;
        bool secondGroup;   // the equipment at A is held by a second route group
        double otherAngle;  // direction of the piece behind the slope symbol at the equipment; <0 none
        bool settle, oneRoute;
        int linkState, endIndex;
        int result;
    };
    // Result 0 lets the end pass and -1 refuses it. The two-group refusal is lifted by settle
    // mode, by link state 1, or by end index 1 together with the one-route switch; end index 1
    // alone does not lift it. Behind a slope symbol both 0 and 180 degrees pass, 90 does not.
    const Case cases[] = {
        {"a free end", false, -1, false, false, 0, 0, 0},
        {"equipment in two groups", true, -1, false, false, 0, 0, -1},
        {"two groups, settle mode", true, -1, true, false, 0, 0, 0},
        {"two groups, equipment link state", true, -1, false, false, 1, 0, 0},
        {"two groups, second end of a one-route symbol", true, -1, false, true, 0, 1, 0},
        {"two groups, second end without the one-route symbol", true, -1, false, false, 0, 1, -1},
        {"a slope symbol's piece in line", false, 180, false, false, 0, 0, 0},
        {"a slope symbol's piece along the moved one", false, 0, false, false, 0, 0, 0},
        {"a slope symbol's piece at an angle", false, 90, false, false, 0, 0, -1},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases' parts are not erased. A case reaches at most 1600 above its own y, so a
        // step of 10000 keeps the cases from touching.
        y += 10000;
        routeedit::RouteEditState& state = routeedit::RouteEditStateValue();
        state.settleEquipment = c.settle;
        state.symbolOneRoute = c.oneRoute;
        state.equipmentLinkState = c.linkState;
        // The moved piece from A (0, y) to B (1000, y), equipment at A.
        const host::Point3d a{0, y, 0};
        const host::ObjectId moved = builder->Piece(L"RT-M", a, {1000, y, 0}, 1);
        const host::ObjectId pump = Part(L"KK-P", a, {a});
        const host::ObjectId group = builder->Group(L"*", {moved, pump});
        if (c.secondGroup) {
            const host::ObjectId other = builder->Piece(L"RT-O", {-1000, y, 0}, a, 1);
            (void)builder->Group(L"*", {pump, other});
        }
        // At B a fitting joined to equipment whose second port carries a slope symbol.
        if (c.otherAngle >= 0) {
            // The chain holds by equal points: fitting from B to (1100, y), unit to (1100, y +
            // 500), slope symbol to (1100, y + 600), where the piece behind starts. Moving one
            // part means moving the next.
            const host::ObjectId fitting =
                Part(L"RBL-F", {1000, y, 0}, {{1000, y, 0}, {1100, y, 0}});
            const host::ObjectId unit = Part(L"KK-U", {1100, y, 0}, {{1100, y, 0}, {1100, y + 500, 0}});
            const host::ObjectId slope =
                Part(L"RBSL-1", {1100, y + 500, 0}, {{1100, y + 500, 0}, {1100, y + 600, 0}});
            // At 180 degrees the piece behind runs from x 1100 back to 100, at 0 on to 2100, and
            // at 90 up to y + 1600, square to the moved piece.
            const double rad = c.otherAngle * 3.14159265358979323846 / 180.0;
            const host::Point3d start{1100, y + 600, 0};
            const host::ObjectId behind = builder->Piece(
                L"RT-S", start, {start.x + 1000 * std::cos(rad), start.y + 1000 * std::sin(rad), 0},
                1);
            for (const host::ObjectId id : {fitting, unit, slope, behind})
                (void)builder->Group(L"*", {id});
            const host::ObjectId all = builder->Group(L"*", {moved, fitting, unit, slope, behind});
            // The end under test is B here, so the two points go in the other way round from the
            // call below.
            EXPECT_EQ(RouteEdit_CheckEnds(c.endIndex, 0, all, moved, {1000, y, 0}, a), c.result);
            continue;
        }
        EXPECT_EQ(RouteEdit_CheckEnds(c.endIndex, 0, group, moved, a, {1000, y, 0}), c.result);
    }
}

// The filter edits the list in place. With lower-case "on" the list and count come back as they
// went in; with upper-case "ON" the list is cut down and the count set to its new length.
TEST_F(EndChecksTest, OnlyTheExactOnKeepsTheThreeDimensionFilterOn)
{
    const host::ObjectId view1 = Part(L"RBL-1", {0, 0, 0}, {{0, 0, 0}, {1, 0, 0}}, L"1");
    const host::ObjectId view2 = Part(L"RBL-2", {0, 100, 0}, {{0, 100, 0}, {1, 100, 0}}, L"2");
    const host::ObjectId view3 = Part(L"RBL-3", {0, 200, 0}, {{0, 200, 0}, {1, 200, 0}}, L"3");
    struct Case {
        const char* option;
        const host::ObjectId& part;
        host::ObjectIdList kept;
        int count;
    };
    const Case cases[] = {
        {"ROOTECONNECT3D200712=on", view3, {view1, view3, view2}, -1},
        {"", view3, {view1, view3, view2}, -1},
        {"ROOTECONNECT3D200712=ON", view3, {view3}, 1},
        {"ROOTECONNECT3D200712=ON", view1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        UseSettingsText("", c.option);
        // Under "ON" the view 3 part as reference leaves only itself in the list, while the view 1
        // part leaves nothing, not even itself.
        host::ObjectIdList ids{view1, view3, view2};
        // No real count is -1, so finding it afterwards shows that the filter did not write the
        // count.
        int count = -1;
        RouteEdit_Filter3DConnect(c.part, ids, count);
        EXPECT_EQ(ids, c.kept);
        EXPECT_EQ(count, c.count);
    }
}

// Here 0 allows the elbow connection and -1 refuses it. One model is changed step by step, so each
// check depends on what the earlier steps left in it.
TEST_F(EndChecksTest, ElbowConnectionOnlyAtABendWithAFreePoint)
{
    const host::ObjectId piece = builder->Piece(L"RT-1", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId bend = Part(L"RBL-1", {1000, 0, 0}, {{1000, 0, 0}, {1000, 100, 0}});
    routeedit::RouteEditModel model;
    EXPECT_EQ(RouteEdit_ElbowConnectRefused(model), -1) << "no piece record";
    model.pieces.push_back(std::make_unique<routeedit::RouteEditPiece>());
    model.pieces[0]->startPart = routeedit::kNoRecordIndex;
    model.pieces[0]->endPart = 0;
    model.parts.push_back(std::make_unique<routeedit::RouteEditPart>());
    model.parts[0]->part = bend;
    model.parts[0]->initialPoints = {{1000, 0, 0}, {1000, 100, 0}};
    // The piece ends on the bend's first point, (1000, 0); nothing else in this group touches
    // (1000, 100).
    model.anchor = builder->Group(L"*", {piece, bend});
    EXPECT_EQ(RouteEdit_ElbowConnectRefused(model), 0) << "its second point is free";
    // Both points taken: no "LC".
    const host::ObjectId onward = builder->Piece(L"RT-2", {1000, 100, 0}, {1000, 1000, 0}, 1);
    model.anchor = builder->Group(L"*", {piece, bend, onward});
    EXPECT_EQ(RouteEdit_ElbowConnectRefused(model), -1);
    // A free tee is no bend.
    model.parts[0]->part = Part(L"RBT-1", {5000, 0, 0}, {{5000, 0, 0}, {5000, 100, 0}});
    model.parts[0]->initialPoints = {{5000, 0, 0}, {5000, 100, 0}};
    EXPECT_EQ(RouteEdit_ElbowConnectRefused(model), -1);
}

// The answers for yes and no differ between these functions and must not be mixed up:
// RouteEdit_IsModelMember gives -1 and 0, IdListContains and IsRoutePieceName give 1 and 0,
// IsSlopeSymbolName and IsPlainRBDash give 0 and -1.
TEST_F(EndChecksTest, MembershipNozzlesAndNames)
{
    const host::ObjectId piece = builder->Piece(L"rt-1", {0, 0, 0}, {1000, 0, 0}, 1);
    const host::ObjectId slope = Part(L"rbsl-1", {0, 500, 0}, {{0, 500, 0}, {1, 500, 0}});
    const host::ObjectId dash = builder->Place({.name = L"RB-1", .connectMarks = {{0, 0, 0}},
                                                .at = {0, 900, 0}});
    PipeComn_RemoveXData(dash, L"KX_ATTR");  // a bare "RB-" block
    const host::ObjectId recordedDash = Part(L"RB-2", {0, 700, 0}, {{0, 700, 0}});
    // This part has both an SNZ1 attribute and a 6 in the sixth field of its link record, and the
    // 6 is what comes back. The slope symbol has a 1 in that field but no SNZ1, and gives 0.
    kxcomn_test::PartSpec nozzleSpec{.name = L"KK-N", .connectMarks = {{0, 0, 0}},
                                     .at = {0, 1200, 0}, .linkRecord = L"1|a|b|c|d|6|",
                                     .attributes = {{L"SNZ1", L"N"}}};
    const host::ObjectId nozzle = builder->Place(nozzleSpec);
    routeedit::RouteEditModel model;
    model.members = {slope, piece};
    EXPECT_EQ(RouteEdit_IsModelMember(piece, model), -1);
    EXPECT_EQ(RouteEdit_IsModelMember(dash, model), 0);
    EXPECT_EQ(IdListContains(slope, model.members), 1);
    EXPECT_EQ(IdListContains(nozzle, model.members), 0);
    EXPECT_EQ(GetNozzlePartVsNo(nozzle), 6);
    EXPECT_EQ(GetNozzlePartVsNo(slope), 0) << "no SNZ1";
    EXPECT_EQ(IsRoutePieceName(piece), 1);
    EXPECT_EQ(IsRoutePieceName(slope), 0);
    EXPECT_EQ(IsSlopeSymbolName(slope), 0);
    EXPECT_EQ(IsSlopeSymbolName(piece), -1);
    EXPECT_EQ(IsPlainRBDash(dash), 0);
    EXPECT_EQ(IsPlainRBDash(recordedDash), -1) << "it carries KX_LINK";
    EXPECT_EQ(IsPlainRBDash(piece), -1);
}

TEST_F(EndChecksTest, TheDebugPickHatchesThePickedPart)
{
    const auto transcriptHas = [](const std::wstring& text) {
        std::wstring all;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            all += line + L"\n";
        return all.find(text) != std::wstring::npos;
    };
    host::Transcript::Get().Clear();
    host::InputQueue::Get().Clear();
    host::InputQueue::Get().Push(host::EscapeKey{});
    RouteEdit_DebugPickHatch();
    EXPECT_TRUE(transcriptHas(L"Null OId"));

    // A picked part is hatched (the hatching itself is the duct fitting code's) without a word.
    const host::ObjectId part = builder->Place(
        {.name = L"RBL-1", .connectMarks = {{0, 0, 0}, {100, 0, 0}}, .at = {0, 0, 0},
         .linkKind = 1});
    // The pick names a path of handles: the part first, then an entity inside its block, here the
    // first one.
    host::ObjectId member;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        member = block->EntityIds().front();
    }
    // The "Null OId" line of the first run would otherwise still be found below.
    host::Transcript::Get().Clear();
    host::InputQueue::Get().Push(
        host::PickByHandle{{part.GetHandle().ToText(), member.GetHandle().ToText()}});
    RouteEdit_DebugPickHatch();
    EXPECT_FALSE(transcriptHas(L"Null OId"));
    EXPECT_FALSE(transcriptHas(L"Erased OId"));
    EXPECT_EQ(host::InputQueue::Get().Size(), 0u) << "the pick took the queued answer";
    host::InputQueue::Get().Clear();
}

}  // namespace
}  // namespace tarvo::testing
