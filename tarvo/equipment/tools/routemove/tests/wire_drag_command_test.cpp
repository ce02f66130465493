// KX_WELBOW_DRAGMOVE answered through the input queue on a small wiring route (a bend, a tee, a
// dot tee, a hop arc) and a pipe route: which fitting it takes and what it refuses, the
// correction angle of "AA", the legs and preview lines of the fitting, and a cancelled drag that
// leaves the drawing as it was.
#include "tarvo/equipment/tools/routemove/wire_drag_command.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_groups.h"
#include "route_drawing_fixture.h"
#include "route_piece_test_reads.h"
#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"
#include "tarvo/equipment/tools/routemove/wire_drag_fittings.h"
#include "tarvo/equipment/tools/routemove/wire_drag_rebuild.h"
#include "tarvo/equipment/tools/routemove/wire_drag_state.h"
#include "tarvo/equipment/tools/routemove/wire_drag_tee.h"
#include "tarvo/wiring/wiring_preview_marks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Runs the wire drag command the way a user would: the answers are queued first, then the command
// is called and takes them in order, and the drawing, the transcript and the undo history are
// checked afterwards. The fixture lays one route with a bend and a tee, and tests that need other
// shapes add parts beside it or join them to it. Some tests skip the command and call its steps
// directly on a drag record filled by hand. The duct options, the hiding settings, the 3D queue
// and the current drag record are shared beyond a single test, so whatever changes them has to put
// them back.
void Queue(host::InputEvent e)
{
    host::InputQueue::Get().Push(std::move(e));
}

// The bend half and the tee half share one group but do not touch: line0 ends at x = 90 and run0
// starts at x = 200. Dragging one fitting therefore leaves the other alone, and tests have to
// leave the untouched fitting out when they look for new parts.
class WireDragCommandTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function. This macro also stops
        // here, before the builder is used.
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        duct::DuctOptions().pipeSlideModify = false;
        // A wiring bend at (100, 0) between a line from the origin and a line going up.
        line0 = builder->Piece(L"RT-1", {0, 0, 0}, {90, 0, 0}, 3, {{L"S304", L"90"}});
        // Both connection points lie 10 from the corner and coincide with the ends of line0 and
        // line1; the shared points are what makes the lines its legs.
        bend = builder->PartAt(L"RBL-1", {100, 0, 0}, {{90, 0, 0}, {100, 10, 0}}, 3);
        line1 = builder->Piece(L"RT-1", {100, 10, 0}, {100, 100, 0}, 3, {{L"S304", L"90"}});
        // A wiring tee at (300, 0) whose branch is its first connection point.
        tee = builder->PartAt(L"RBT-1", {300, 0, 0}, {{300, 10, 0}, {290, 0, 0}, {310, 0, 0}}, 3);
        run0 = builder->Piece(L"RT-1", {200, 0, 0}, {290, 0, 0}, 3);
        branch = builder->Piece(L"RT-1", {300, 10, 0}, {300, 100, 0}, 3);
        run2 = builder->Piece(L"RT-1", {310, 0, 0}, {400, 0, 0}, 3);
        builder->Group(L"*", {line0, bend, line1, tee, run0, branch, run2}, false);
    }
    void TearDown() override
    {
        // The option outlives the fixture and some tests switch it on, so it is cleared here even
        // when a test ended early.
        duct::DuctOptions().pipeSlideModify = false;
        RouteDrawingTest::TearDown();
    }

    // Gives the text form that PickByHandle answers a pick with. The id has to belong to an
    // existing object, because the opened object is used unchecked.
    std::wstring HandleOf(host::ObjectId id)
    {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
    // Searches everything printed since the transcript was last cleared, so a test that runs the
    // command twice clears it in between.
    static bool Printed(const std::wstring& line)
    {
        return host::Transcript::Get().Text().find(line) != std::wstring::npos;
    }
    // Counts occurrences that do not overlap by going on behind each match. The line must not be
    // empty, or the search would not advance.
    static int TimesPrinted(const std::wstring& line)
    {
        const std::wstring text = host::Transcript::Get().Text();
        int times = 0;
        for (std::size_t at = text.find(line); at != std::wstring::npos;
             at = text.find(line, at + line.size()))
            ++times;
        return times;
    }
    // Writes the drawing as DXF and keeps the text from the first "ENTITIES" on, for comparing
    // before and after. In DXF the tables and block definitions come earlier, so a change inside a
    // block's definition does not show in this text.
    std::string EntitiesText()
    {
        auto text = host::dxf::WriteText(Db());
        EXPECT_TRUE(text);
        if (!text)
            return {};
        const std::size_t at = text->find("ENTITIES");
        // Without the marker the whole text is returned, so a comparison still has something to
        // compare.
        return at == std::string::npos ? *text : text->substr(at);
    }
    // Writes the values that GetProgPartsValues reads, with the turn code in the VsNo item.
    void WriteProgParts(host::ObjectId part, const std::wstring& turnCode)
    {
        // The record goes on the block definition, not on the reference, so all references to that
        // block share it.
        host::ObjectId definition = host::OpenForRead<host::BlockReference>(part)->BlockRecordId();
        EXPECT_EQ(hostutil::WriteXDataStrings(definition, L"KX_PROG_PARTS",
                                              {L"D1:20", L"D2:20", L"L1:0", L"L2:0", L"B:0",
                                               L"R2:30", L"A2:90", L"複線PG:LJD420",
                                               L"VsNo:" + turnCode, L"材質:0"}),
                  hostutil::XDataWrite::Written);
    }

    static bool Exists(host::ObjectId id)
    {
        return static_cast<bool>(host::OpenForRead<host::Entity>(id));
    }
    // The visible model-space parts of a class and route kind.
    host::ObjectIdList PartsOf(int partClass, int kind)
    {
        host::ObjectIdList found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (host::ObjectId id : space->EntityIds()) {
            // Starts at a value no caller asks for.
            int partKind = -1;
            (void)RootComn_GetBlockRootKind(id, partKind);
            // Hidden parts are left out, so originals that a drag has hidden are not counted
            // beside their replacements.
            if (Visible(id) && partKind == kind && equipment::GetPartClassByName(id) == partClass)
                found.push_back(id);
        }
        return found;
    }
    // Whether one of the part's connection points lies at p.
    static bool EndsAt(host::ObjectId part, const host::Point3d& p)
    {
        // The marks come back in drawing coordinates, so they compare directly with places in the
        // drawing.
        for (const host::Point3d& end : equipment::PartMarksOnLayer(part, KXCONECT_LAYER))
            if (end.DistanceTo(p) < 1e-6)
                return true;
        return false;
    }

    // The ids stay usable after a drag has erased the parts: undoing the step brings the same ids
    // back to life.
    host::ObjectId line0, bend, line1, tee, run0, branch, run2;
};

TEST_F(WireDragCommandTest, TwoPickFirstEntitiesStartThePickLoop)
{
    // Only a selection of exactly one entity starts a drag at once. With two, even though the bend
    // is one of them, the command asks for a pick and the escape ends it.
    doc->SetPickFirst({bend, line0});
    Queue(host::EscapeKey{});
    equipment::RunWireDragMoveCommand();
    EXPECT_TRUE(Printed(L"ｵﾌﾞｼﾞｪｸﾄを選択:"));
    EXPECT_FALSE(Printed(L"配線引き摺り移動"));
    EXPECT_TRUE(Visible(bend));
    EXPECT_EQ(equipment::CurrentWireDrag(), nullptr);
}

TEST_F(WireDragCommandTest, TeeIsRefusedInThePickLoopButTakenAsTheOnlyPickFirstEntity)
{
    // The refusal does not end the loop, which asks again; the escape is there to answer that
    // second request.
    Queue(host::PickByHandle{{HandleOf(tee)}});
    Queue(host::EscapeKey{});
    equipment::RunWireDragMoveCommand();
    EXPECT_TRUE(Printed(L"ERROR:ｴﾙﾎﾞｰを選択して下さい."));
    EXPECT_FALSE(Printed(L"配線引き摺り移動"));

    // The first run printed the pick request, which the second run must not do, so the old text
    // has to go.
    host::Transcript::Get().Clear();
    const std::string before = EntitiesText();
    doc->SetPickFirst({tee});
    // The drag follows the cursor once before the escape, so the cancel really has a started drag
    // to take back.
    Queue(host::CursorMove{.point = {330, 40, 0}});
    Queue(host::EscapeKey{});
    equipment::RunWireDragMoveCommand();
    EXPECT_TRUE(Printed(L"配線引き摺り移動"));
    EXPECT_FALSE(Printed(L"ｵﾌﾞｼﾞｪｸﾄを選択:"));
    for (host::ObjectId id : {tee, run0, branch, run2})
        EXPECT_TRUE(Visible(id));
    EXPECT_EQ(EntitiesText(), before) << "a cancelled drag leaves the drawing as it was";
}

TEST_F(WireDragCommandTest, PipeBendsNeedTheSlideSettingAndDeformableFarBends)
{
    const host::ObjectId pipeBend =
        builder->PartAt(L"RBL-2", {600, 0, 0}, {{590, 0, 0}, {600, 10, 0}}, 1);
    const host::ObjectId pipeLine = builder->Piece(L"RT-2", {600, 10, 0}, {600, 100, 0}, 1);
    const host::ObjectId farBend =
        builder->PartAt(L"RBL-4", {600, 110, 0}, {{600, 100, 0}, {610, 110, 0}}, 1);
    builder->Group(L"*", {pipeBend, pipeLine, farBend}, false);
    // The far bend's code decides: with "3" it cannot be deformed, with "2" it can. The dragged
    // bend's own "1" is the same throughout.
    WriteProgParts(pipeBend, L"1");
    WriteProgParts(farBend, L"3");

    Queue(host::PickByHandle{{HandleOf(pipeBend)}});
    Queue(host::EscapeKey{});
    equipment::RunWireDragMoveCommand();
    // With the slide setting off, a pipe part is refused for not being wiring, before its far
    // bends come into it.
    EXPECT_TRUE(Printed(L"ERROR:配線要素ではありません."));

    host::Transcript::Get().Clear();
    duct::DuctOptions().pipeSlideModify = true;
    // Checked directly as well as through the command, because the same routine must turn from -1
    // to 0 once the far bend's code is changed below.
    EXPECT_EQ(equipment::CheckFarBendsDeformable(pipeBend, 1), -1);
    Queue(host::PickByHandle{{HandleOf(pipeBend)}});
    Queue(host::EscapeKey{});
    equipment::RunWireDragMoveCommand();
    EXPECT_TRUE(Printed(L"ERROR:選択した要素につながる経路の先の継手が変形できません."));

    WriteProgParts(farBend, L"2");
    EXPECT_EQ(equipment::CheckFarBendsDeformable(pipeBend, 1), 0);
}

TEST_F(WireDragCommandTest, AcceptedBendIsRebuiltAtTheNewCornerWithNewLegLinesInOneUndoStep)
{
    // Separates the fixture's own changes from the command's, so that undoing one step further
    // down takes back the drag alone.
    host::BeginUndoStep(Db());
    doc->SetPickFirst({bend});
    // From (40, 0) to leg 1's far end (100, 100) the direction is about 59 degrees, held to 60. On
    // the level line of leg 0 that puts the corner at 100 - 100 / tan 60, about 42.3, and not at
    // the cursor's 40.
    Queue(host::CursorMove{.point = {40, 0, 0}});
    Queue(host::MouseAction{.point = {40, 0, 0}});
    equipment::RunWireDragMoveCommand();

    EXPECT_FALSE(Exists(bend));
    EXPECT_FALSE(Exists(line0));
    EXPECT_FALSE(Exists(line1));
    const host::ObjectIdList bends = PartsOf(equipment::kClassBend, 3);
    ASSERT_EQ(bends.size(), 1u);
    // Leg 1 keeps its far end (100, 100) and is held to 240 degrees from it: the corner is where
    // that meets the horizontal leg 0.
    const host::Point3d corner(100 - 100 / std::tan(std::numbers::pi / 3), 0, 0);
    EXPECT_NEAR(host::OpenForRead<host::BlockReference>(bends[0])->Position().DistanceTo(corner),
                0, 1e-6);
    const std::vector<host::Point3d> bendEnds =
        equipment::PartMarksOnLayer(bends[0], KXCONECT_LAYER);
    ASSERT_EQ(bendEnds.size(), 2u);
    // Each count needs a line with one end at a leg's far end and the other on the new bend, so a
    // line that falls short of either is not counted.
    int fromOrigin = 0;
    int toFarEnd = 0;
    for (host::ObjectId line : PartsOf(equipment::kClassRoutePiece, 3)) {
        if (EndsAt(line, {0, 0, 0}) && (EndsAt(line, bendEnds[0]) || EndsAt(line, bendEnds[1])))
            ++fromOrigin;
        if (EndsAt(line, {100, 100, 0}) &&
            (EndsAt(line, bendEnds[0]) || EndsAt(line, bendEnds[1])))
            ++toFarEnd;
    }
    EXPECT_EQ(fromOrigin, 1) << "leg 0 runs from its far end to the new bend";
    EXPECT_EQ(toFarEnd, 1) << "leg 1 runs from the new bend to its far end";
    EXPECT_EQ(equipment::CurrentWireDrag(), nullptr);

    // One step must be enough. A rebuild spread over several steps would leave part of the new
    // route behind.
    ASSERT_EQ(host::UndoSteps(Db(), 1), 1u);
    EXPECT_TRUE(Visible(bend));
    EXPECT_TRUE(Visible(line0));
    EXPECT_TRUE(Visible(line1));
    // Beyond the old parts being back, this shows that the new bend went away with the undo.
    EXPECT_TRUE(PartsOf(equipment::kClassBend, 3) == host::ObjectIdList{bend});
}

TEST_F(WireDragCommandTest, AcceptedTeeIsRebuiltOnItsRunWithThreeNewLegLinesInOneUndoStep)
{
    host::BeginUndoStep(Db());
    doc->SetPickFirst({tee});
    // The cursor is 40 above the run, but the new tee has to stay on the run's line, so only its
    // place along the line may follow.
    Queue(host::CursorMove{.point = {260, 40, 0}});
    Queue(host::MouseAction{.point = {260, 40, 0}});
    equipment::RunWireDragMoveCommand();

    for (host::ObjectId old : {tee, run0, branch, run2})
        EXPECT_FALSE(Exists(old));
    // The new tee keeps the tee's name and gets a third connection point at its corner.
    const host::ObjectIdList made = PartsOf(equipment::kClassSymbol, 3);
    // The old tee was the only symbol of this kind and has just been shown to be erased, so the
    // one found is the new one.
    ASSERT_EQ(made.size(), 1u);
    const host::ObjectId newTee = made[0];
    // The fixture's bend is in the same group and must come through untouched, with no second bend
    // made.
    EXPECT_TRUE(PartsOf(equipment::kClassBend, 3) == host::ObjectIdList{bend});
    const host::Point3d corner = host::OpenForRead<host::BlockReference>(newTee)->Position();
    EXPECT_NEAR(corner.y, 0, 1e-6);
    EXPECT_GT(corner.x, 200);
    // More than one unit from the old place, so an unmoved tee does not pass.
    EXPECT_LT(corner.x, 300 - 1);
    // The branch keeps its far end and is held to a multiple of the 15 degree correction angle.
    const double branchDeg =
        std::atan2(100 - corner.y, 300 - corner.x) * 180 / std::numbers::pi;
    // std::remainder measures to the nearest multiple with a sign, so 59.9999999 gives almost 0
    // where fmod would give almost 15.
    EXPECT_NEAR(std::remainder(branchDeg, 15.0), 0, 1e-6);
    const std::vector<host::Point3d> teeEnds = equipment::PartMarksOnLayer(newTee, KXCONECT_LAYER);
    ASSERT_EQ(teeEnds.size(), 3u);
    EXPECT_TRUE(EndsAt(newTee, corner));

    // Each far end is joined to one of the new tee's connection points by one new line.
    for (const host::Point3d& farEnd :
         {host::Point3d(200, 0, 0), host::Point3d(300, 100, 0), host::Point3d(400, 0, 0)}) {
        int joined = 0;
        for (host::ObjectId line : PartsOf(equipment::kClassRoutePiece, 3)) {
            if (!EndsAt(line, farEnd))
                continue;
            // Adds up over the tee's ends, so both a missing line and a doubled one make the total
            // differ from 1.
            for (const host::Point3d& end : teeEnds)
                joined += EndsAt(line, end) ? 1 : 0;
        }
        EXPECT_EQ(joined, 1) << "far end " << farEnd.x << ", " << farEnd.y;
    }
    EXPECT_EQ(equipment::CurrentWireDrag(), nullptr);

    ASSERT_EQ(host::UndoSteps(Db(), 1), 1u);
    for (host::ObjectId old : {tee, run0, branch, run2})
        EXPECT_TRUE(Visible(old));
    // The new tee is gone entirely, not just hidden.
    EXPECT_FALSE(Exists(newTee));
}

TEST_F(WireDragCommandTest, AcceptedDotTeeIsRebuiltAsADotTeeOnItsRunInOneUndoStep)
{
    {
        // The tee's block gets the filled disc that makes it a dot tee.
        auto reference = host::OpenForRead<host::BlockReference>(tee);
        ASSERT_TRUE(reference);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        // The disc goes into the block at its origin, which is the tee's corner. It has to be
        // there before the command runs, as the recognition looks at the block.
        ASSERT_TRUE(block->AppendEntity(wiring::SolidDisc({0, 0, 0}, 5)));
    }
    // If the tee were not recognised here, the rest would test the plain tee's path once more.
    ASSERT_TRUE(equipment::IsDotTeeBlock(tee));
    host::BeginUndoStep(Db());
    doc->SetPickFirst({tee});
    Queue(host::CursorMove{.point = {260, 40, 0}});
    Queue(host::MouseAction{.point = {260, 40, 0}});
    equipment::RunWireDragMoveCommand();

    for (host::ObjectId old : {tee, run0, branch, run2})
        EXPECT_FALSE(Exists(old));
    // The search is by IsDotTeeBlock and not by class, so it also proves that the new tee was
    // drawn as a dot tee.
    host::ObjectIdList dotTees;
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    for (host::ObjectId id : space->EntityIds())
        if (Visible(id) && equipment::IsDotTeeBlock(id))
            dotTees.push_back(id);
    ASSERT_EQ(dotTees.size(), 1u);
    const host::ObjectId newTee = dotTees[0];
    const host::Point3d corner = host::OpenForRead<host::BlockReference>(newTee)->Position();
    EXPECT_NEAR(corner.y, 0, 1e-6);
    EXPECT_GT(corner.x, 200);
    EXPECT_LT(corner.x, 300 - 1);
    // Three points at the branch distance (5 without the setting) from the new corner, each far
    // end joined to one of them by one new line.
    const std::vector<host::Point3d> teeEnds = equipment::PartMarksOnLayer(newTee, KXCONECT_LAYER);
    ASSERT_EQ(teeEnds.size(), 3u);
    // All three points keep this distance, so none lies at the corner itself, unlike on the plain
    // tee, which has a connection point there.
    for (const host::Point3d& end : teeEnds)
        EXPECT_NEAR(end.DistanceTo(corner), 5, 1e-9);
    for (const host::Point3d& farEnd :
         {host::Point3d(200, 0, 0), host::Point3d(300, 100, 0), host::Point3d(400, 0, 0)}) {
        int joined = 0;
        for (host::ObjectId line : PartsOf(equipment::kClassRoutePiece, 3)) {
            if (!EndsAt(line, farEnd))
                continue;
            for (const host::Point3d& end : teeEnds)
                joined += EndsAt(line, end) ? 1 : 0;
        }
        EXPECT_EQ(joined, 1) << "far end " << farEnd.x << ", " << farEnd.y;
    }

    ASSERT_EQ(host::UndoSteps(Db(), 1), 1u);
    for (host::ObjectId old : {tee, run0, branch, run2})
        EXPECT_TRUE(Visible(old));
    EXPECT_FALSE(Exists(newTee));
}

TEST_F(WireDragCommandTest, AcceptingATeeAtItsOwnPlaceLeavesTheDrawingAsItWas)
{
    const std::string before = EntitiesText();
    doc->SetPickFirst({tee});
    // The cursor ends exactly on the tee's corner. The accept then must not rebuild anything: a
    // rebuild would erase the old parts even if the new ones looked the same.
    Queue(host::CursorMove{.point = {300, 0, 0}});
    Queue(host::MouseAction{.point = {300, 0, 0}});
    equipment::RunWireDragMoveCommand();
    EXPECT_EQ(EntitiesText(), before);
    for (host::ObjectId old : {tee, run0, branch, run2})
        EXPECT_TRUE(Visible(old));
}

TEST_F(WireDragCommandTest, ALegWhoseBearingDoesNotChangeKeepsItsFarFitting)
{
    // Leg 0 runs on through a far bend at its start and a line beyond it.
    const host::ObjectId farBend =
        builder->PartAt(L"RBL-1", {-10, 0, 0}, {{0, 0, 0}, {-10, -10, 0}}, 3);
    const host::ObjectId beyond = builder->Piece(L"RT-1", {-10, -10, 0}, {-10, -100, 0}, 3);
    // Takes the fixture's three parts together with the two new ones, so that the route runs on
    // from line0 to the far bend.
    builder->Group(L"*", {farBend, beyond, line0, bend, line1}, false);
    doc->SetPickFirst({bend});
    // The corner comes to lie on y = 0 again, at about x = 42.3, so leg 0 still runs level and the
    // far bend need not turn. Leg 1 does turn, which is why the bend is rebuilt.
    Queue(host::CursorMove{.point = {40, 0, 0}});
    Queue(host::MouseAction{.point = {40, 0, 0}});
    equipment::RunWireDragMoveCommand();

    ASSERT_FALSE(Exists(bend)) << "the bend was rebuilt";
    EXPECT_TRUE(Visible(farBend));
    EXPECT_TRUE(Visible(beyond));
    EXPECT_NEAR(host::OpenForRead<host::BlockReference>(farBend)->Position().DistanceTo(
                    {-10, 0, 0}),
                0, 1e-9);
    int meetingTheFarBend = 0;
    // The new line has to stop at (0, 0), where the far bend's own connection point still is; a
    // gap or an overlap there would break the route.
    for (host::ObjectId line : PartsOf(equipment::kClassRoutePiece, 3))
        if (line != beyond && EndsAt(line, {0, 0, 0}))
            ++meetingTheFarBend;
    EXPECT_EQ(meetingTheFarBend, 1) << "the new leg line still ends at the far bend";
}

TEST_F(WireDragCommandTest, TheDragsMoveStepLaysTheLegPreviewsToASnappedCornerAndDrawsNothing)
{
    // Both legs run on through a far bend and a line beyond it.
    const host::ObjectId farBend0 =
        builder->PartAt(L"RBL-1", {-10, 0, 0}, {{0, 0, 0}, {-10, -10, 0}}, 3);
    const host::ObjectId beyond0 = builder->Piece(L"RT-1", {-10, -10, 0}, {-10, -100, 0}, 3);
    const host::ObjectId farBend1 =
        builder->PartAt(L"RBL-1", {100, 110, 0}, {{100, 100, 0}, {110, 110, 0}}, 3);
    const host::ObjectId beyond1 = builder->Piece(L"RT-1", {110, 110, 0}, {300, 110, 0}, 3);
    // Filled by hand in the order the steps need: fitting and group first, then the members read
    // from the group, then the legs found among the members, then the previews made from the legs.
    equipment::WireDragState record;
    record.fitting = bend;
    record.routeGroup =
        builder->Group(L"*", {farBend0, beyond0, line0, bend, line1, farBend1, beyond1}, false);
    ASSERT_EQ(RootComn_GetGroupMember(record.routeGroup, record.members), 0);
    ASSERT_TRUE(equipment::CollectFittingLegs(record, false));
    // Within a leg, index 0 holds the line at the fitting and index 1 the part behind that line.
    EXPECT_EQ(record.oldPieces[0][1], farBend0) << "leg 0 runs on through its far bend";
    EXPECT_EQ(record.oldPieces[1][1], farBend1) << "leg 1 runs on through its far bend";
    std::vector<std::unique_ptr<host::Entity>> previews = equipment::MakeLegPreviews(record);
    ASSERT_EQ(previews.size(), 2u);
    // The drag data only refers to the preview lines. They are owned by the vector above, which
    // has to outlive the calls.
    dragdata data;
    for (const std::unique_ptr<host::Entity>& preview : previews)
        data.entities.push_back(preview.get());
    const std::string before = EntitiesText();
    auto* leg0 = host::Cast<host::Line>(previews[0].get());
    auto* leg1 = host::Cast<host::Line>(previews[1].get());
    ASSERT_TRUE(leg0 != nullptr && leg1 != nullptr);
    // The two lines run in opposite senses: leg 0 from its far end to the fitting, leg 1 from the
    // fitting to its far end. The corner is therefore leg 0's end and leg 1's start.
    const host::Point3d far0 = leg0->Start();
    const host::Point3d far1 = leg1->End();
    const host::Point3d near0 = leg0->End();

    // Without a running record the step leaves the previews alone.
    data.point = {40, 60, 0};
    equipment::WelbowMoveCallback(&data);
    EXPECT_NEAR(leg0->End().DistanceTo(near0), 0, 1e-9);

    // The callback finds its record through this shared pointer. It points to a local here, so it
    // is cleared straight after the call, before an assertion can leave the test with it still
    // set.
    equipment::CurrentWireDrag() = &record;
    equipment::WelbowMoveCallback(&data);
    equipment::CurrentWireDrag() = nullptr;
    data.entities.clear();

    const host::Point3d corner = leg0->End();
    // Guards the checks that follow: a corner that had never moved would satisfy several of them.
    EXPECT_GT(corner.DistanceTo(near0), 1) << "the corner left the bend's place";
    EXPECT_NEAR(leg1->Start().DistanceTo(corner), 0, 1e-9) << "both legs meet at the corner";
    EXPECT_NEAR(leg0->Start().DistanceTo(far0), 0, 1e-9) << "far ends stay";
    EXPECT_NEAR(leg1->End().DistanceTo(far1), 0, 1e-9);
    // Adding 360 makes the angle positive for fmod. The smaller of the rest and 15 less the rest
    // is taken because 44.9999999 leaves a rest just below 15 although it is on the step.
    auto onStep = [](const host::Point3d& from, const host::Point3d& to) {
        const double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
        const double rest = std::fmod(degrees + 360, 15.0);
        return std::min(rest, 15.0 - rest) < 1e-6;
    };
    EXPECT_TRUE(onStep(far0, corner)) << "leg 0 runs on a 15-degree step";
    EXPECT_TRUE(onStep(corner, far1)) << "leg 1 runs on a 15-degree step";
    // The step works on the preview lines alone. The drawing is changed only when the drag is
    // accepted, which keeps a cancel simple.
    EXPECT_EQ(EntitiesText(), before) << "a move step changes nothing in the drawing";
}

TEST_F(WireDragCommandTest, AFarBendWhoseBearingChangesIsMadeAgainForTheLegsNewDirection)
{
    // A bend at (100, 500) whose long leg 0 runs left into a far bend at (-1000, 500) and a line
    // beyond it going down.
    const host::ObjectId bendB = builder->PartAt(L"RBL-1", {100, 500, 0},
                                                 {{90, 500, 0}, {100, 510, 0}}, 3);
    // The leg is long so that its line stays clear of both bends when it tilts.
    const host::ObjectId leg0 = builder->Piece(L"RT-1", {-990, 500, 0}, {90, 500, 0}, 3);
    const host::ObjectId leg1 = builder->Piece(L"RT-1", {100, 510, 0}, {100, 600, 0}, 3);
    const host::ObjectId farBend =
        builder->PartAt(L"RBL-1", {-1000, 500, 0}, {{-990, 500, 0}, {-1000, 490, 0}}, 3);
    const host::ObjectId beyond = builder->Piece(L"RT-1", {-1000, 490, 0}, {-1000, 0, 0}, 3);
    builder->Group(L"*", {beyond, farBend, leg0, bendB, leg1}, false);
    host::BeginUndoStep(Db());
    doc->SetPickFirst({bendB});
    // The corner leaves the far bend's line: leg 0 now rises from its far end.
    Queue(host::CursorMove{.point = {40, 900, 0}});
    // Seen from the far bend's connection point at (-990, 500), the cursor lies at about 21
    // degrees, where leg 0 used to run level. The far bend's old shape cannot meet that direction.
    Queue(host::MouseAction{.point = {40, 900, 0}});
    equipment::RunWireDragMoveCommand();

    for (host::ObjectId old : {bendB, leg0, farBend, beyond})
        EXPECT_FALSE(Exists(old)) << HandleOf(old);
    // The new far bend stands at the far bend's place, the new dragged bend away from it.
    host::ObjectId newFar;
    host::ObjectId newBend;
    for (host::ObjectId id : PartsOf(equipment::kClassBend, 3)) {
        const host::Point3d at = host::OpenForRead<host::BlockReference>(id)->Position();
        // The new far bend is known by its place: its corner stays at (-1000, 500) while its shape
        // and its connection points change.
        if (at.DistanceTo({-1000, 500, 0}) < 1e-6)
            newFar = id;
        else if (at.x > -500)
            newBend = id;
    }
    ASSERT_FALSE(newFar.IsNull()) << "a new bend at the far bend's place";
    ASSERT_FALSE(newBend.IsNull());
    // Its two ends: one meets the line beyond, which still reaches (-1000, 0), the other the new
    // leg line, which reaches the new dragged bend.
    const std::vector<host::Point3d> farEnds = equipment::PartMarksOnLayer(newFar, KXCONECT_LAYER);
    ASSERT_EQ(farEnds.size(), 2u);
    const std::vector<host::Point3d> bendEnds =
        equipment::PartMarksOnLayer(newBend, KXCONECT_LAYER);
    int beyondLines = 0;
    int legLines = 0;
    for (host::ObjectId line : PartsOf(equipment::kClassRoutePiece, 3)) {
        for (const host::Point3d& end : farEnds) {
            if (!EndsAt(line, end))
                continue;
            // The line beyond is remade too, because the new far bend's connection point towards
            // it may differ. Its outer end must still reach (-1000, 0).
            beyondLines += EndsAt(line, {-1000, 0, 0}) ? 1 : 0;
            for (const host::Point3d& bendEnd : bendEnds)
                legLines += EndsAt(line, bendEnd) ? 1 : 0;
        }
    }
    EXPECT_EQ(beyondLines, 1);
    // One line has an end on both new bends, so the two were made to fit each other and not each
    // for itself.
    EXPECT_EQ(legLines, 1);

    ASSERT_EQ(host::UndoSteps(Db(), 1), 1u);
    for (host::ObjectId old : {bendB, leg0, farBend, beyond})
        EXPECT_TRUE(Visible(old));
    EXPECT_FALSE(Exists(newFar));
}

TEST_F(WireDragCommandTest, LegsLaidStraightBecomeOneLineBetweenTheirFarEnds)
{
    doc->SetPickFirst({bend});
    // Leg 0 would run at 39 and leg 1 at 50 degrees: about one step apart, so laid straight.
    Queue(host::CursorMove{.point = {50, 40, 0}});
    Queue(host::MouseAction{.point = {50, 40, 0}});
    equipment::RunWireDragMoveCommand();
    EXPECT_FALSE(Exists(bend));
    EXPECT_FALSE(Exists(line0));
    EXPECT_FALSE(Exists(line1));
    // The fixture had one wiring bend, so an empty list means that it went and that none took its
    // place.
    EXPECT_TRUE(PartsOf(equipment::kClassBend, 3).empty());
    int straight = 0;
    // The one line runs along the diagonal from (0, 0) to (100, 100) and does not pass through the
    // cursor at (50, 40).
    for (host::ObjectId line : PartsOf(equipment::kClassRoutePiece, 3))
        if (EndsAt(line, {0, 0, 0}) && EndsAt(line, {100, 100, 0}))
            ++straight;
    EXPECT_EQ(straight, 1);
}

TEST_F(WireDragCommandTest, AFarBendThatBecomesStraightGoesAndItsTwoLinesBecomeOne)
{
    // Leg 1 runs up to a far bend at (100, 600) whose line beyond runs on to the right.
    const host::ObjectId bendB = builder->PartAt(L"RBL-1", {100, 500, 0},
                                                 {{90, 500, 0}, {100, 510, 0}}, 3);
    const host::ObjectId leg0 = builder->Piece(L"RT-1", {0, 500, 0}, {90, 500, 0}, 3);
    const host::ObjectId leg1 = builder->Piece(L"RT-1", {100, 510, 0}, {90, 600, 0}, 3);
    const host::ObjectId farBend =
        builder->PartAt(L"RBL-1", {100, 600, 0}, {{90, 600, 0}, {110, 600, 0}}, 3);
    const host::ObjectId beyond = builder->Piece(L"RT-1", {110, 600, 0}, {300, 600, 0}, 3);
    builder->Group(L"*", {leg0, bendB, leg1, farBend, beyond}, false);
    doc->SetPickFirst({bendB});
    // Leg 0 goes straight up and leg 1 runs level into the far bend: in line with the beyond.
    Queue(host::CursorMove{.point = {0, 600, 0}});
    Queue(host::MouseAction{.point = {0, 600, 0}});
    equipment::RunWireDragMoveCommand();

    EXPECT_FALSE(Exists(bendB));
    EXPECT_FALSE(Exists(farBend)) << "the far bend that became straight goes";
    EXPECT_FALSE(Exists(beyond));
    EXPECT_FALSE(Exists(leg1));
    // A match has one end at (300, 600) and another at y = 600 left of x = 90, where leg 1 used to
    // end. It therefore covers leg 1, the far bend's place and the line beyond in one piece.
    int spanning = 0;
    for (host::ObjectId line : PartsOf(equipment::kClassRoutePiece, 3))
        if (EndsAt(line, {300, 600, 0}))
            for (const host::Point3d& end : equipment::PartMarksOnLayer(line, KXCONECT_LAYER))
                spanning += end.x < 90 && std::fabs(end.y - 600) < 1e-6 ? 1 : 0;
    EXPECT_EQ(spanning, 1) << "one line from the new bend to the far end of the line beyond";
}

TEST_F(WireDragCommandTest, TheMergedLineOfAFarBendThatBecomesStraightEndsAtThePartBeyond)
{
    // As above, but the line beyond ends at a panel: its wire is measured on into the panel (its
    // second length point 10 past its connection point there).
    const host::ObjectId bendB = builder->PartAt(L"RBL-1", {100, 500, 0},
                                                 {{90, 500, 0}, {100, 510, 0}}, 3);
    const host::ObjectId leg0 = builder->Piece(L"RT-1", {0, 500, 0}, {90, 500, 0}, 3);
    const host::ObjectId leg1 = builder->Piece(L"RT-1", {100, 510, 0}, {90, 600, 0}, 3);
    const host::ObjectId farBend =
        builder->PartAt(L"RBL-1", {100, 600, 0}, {{90, 600, 0}, {110, 600, 0}}, 3);
    kxcomn_test::PartSpec into;
    into.name = L"RT-1";
    into.at = {110, 600, 0};
    into.connectMarks = {{0, 0, 0}, {190, 0, 0}};
    // In the drawing the second length point is at (310, 600) while the connection point is at
    // (300, 600). This difference is what the test is about.
    into.lengthMarks = {{0, 0, 0}, {200, 0, 0}};
    into.codeLayerLines = {{L"1", {190, 0, 0}}};
    into.linkKind = 3;
    const host::ObjectId beyond = builder->Place(into);
    const host::ObjectId panel = builder->PartAt(L"KK-1", {320, 600, 0}, {{300, 600, 0}}, 0);
    builder->Group(L"*", {leg0, bendB, leg1, farBend, beyond, panel}, false);
    doc->SetPickFirst({bendB});
    Queue(host::CursorMove{.point = {0, 600, 0}});
    Queue(host::MouseAction{.point = {0, 600, 0}});
    equipment::RunWireDragMoveCommand();

    ASSERT_FALSE(Exists(farBend)) << "the far bend that became straight goes";
    // The fixture's bend has the same class and kind and is left out, which leaves the rebuilt
    // one.
    host::ObjectIdList bends;
    for (host::ObjectId id : PartsOf(equipment::kClassBend, 3))
        if (id != bend)
            bends.push_back(id);
    ASSERT_EQ(bends.size(), 1u);
    const std::vector<host::Point3d> bendEnds =
        equipment::PartMarksOnLayer(bends[0], KXCONECT_LAYER);
    int merged = 0;
    for (host::ObjectId line : PartsOf(equipment::kClassRoutePiece, 3)) {
        // The merged line has to end at the connection point x = 300. Ending it at the old line's
        // length point would run it 10 units into the panel.
        if (EndsAt(line, {300, 600, 0}) &&
            std::any_of(bendEnds.begin(), bendEnds.end(),
                        [&](const host::Point3d& p) { return EndsAt(line, p); }))
            ++merged;
    }
    EXPECT_EQ(merged, 1) << "one line from the new bend's point to the panel's";
    EXPECT_NEAR(host::OpenForRead<host::BlockReference>(panel)->Position().DistanceTo(
                    {320, 600, 0}),
                0, 1e-9);
}

TEST_F(WireDragCommandTest, AcceptingAtTheBendsOwnPlaceLeavesTheDrawingAsItWas)
{
    const std::string before = EntitiesText();
    doc->SetPickFirst({bend});
    // Only about 0.6 from the corner. Leg 0 would run at 0.2 degrees and leg 1 at 90.3, which are
    // held to 0 and 90, so the corner falls back on (100, 0) and nothing needs rebuilding.
    Queue(host::CursorMove{.point = {100.5, 0.3, 0}});
    Queue(host::MouseAction{.point = {100.5, 0.3, 0}});
    equipment::RunWireDragMoveCommand();
    EXPECT_TRUE(Visible(bend));
    EXPECT_TRUE(Visible(line0));
    EXPECT_TRUE(Visible(line1));
    EXPECT_EQ(EntitiesText(), before);
}

TEST_F(WireDragCommandTest, CorrectionAngleTakesOneToNinety)
{
    doc->SetPickFirst({bend});
    // After "AA" the command keeps asking until a number from 1 to 90 is given: 0 and 91 lie just
    // outside and print the error once each, and 90 is the last value allowed. The escape then
    // answers the drag itself.
    Queue(host::TypedText{L"AA"});
    Queue(host::TypedText{L"0"});
    Queue(host::TypedText{L"91"});
    Queue(host::TypedText{L"90"});
    Queue(host::EscapeKey{});
    equipment::RunWireDragMoveCommand();
    EXPECT_EQ(TimesPrinted(L"ERROR:1から90までの数値を入力して下さい."), 2);
    // The new angle stays in force although the drag was cancelled.
    EXPECT_EQ(equipment::WireCorrectionAngle(), 90);
    EXPECT_TRUE(Printed(L"補正角度[1-90]: <15>"));
    EXPECT_TRUE(Visible(bend));
}

TEST_F(WireDragCommandTest, LegsOfABendFollowItsConnectionPointsAndATeesBranchIsLegOne)
{
    // The legs are looked up among the members by shared points, so the tee's pieces in the same
    // list must not be taken for the bend's.
    equipment::WireDragState state;
    state.fitting = bend;
    state.members = {line0, bend, line1, tee, run0, branch, run2};
    ASSERT_TRUE(equipment::CollectFittingLegs(state, false));
    EXPECT_NEAR(state.legPoints[0].DistanceTo({90, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(state.legPoints[1].DistanceTo({100, 10, 0}), 0, 1e-9);
    EXPECT_EQ(state.oldPieces[0][0], line0);
    EXPECT_EQ(state.oldPieces[1][0], line1);
    EXPECT_TRUE(state.oldPieces[0][1].IsNull()) << "nothing beyond the line";

    equipment::WireDragState teeState;
    teeState.fitting = tee;
    teeState.members = state.members;
    ASSERT_TRUE(equipment::CollectFittingLegs(teeState, false));
    // The tee's block gives its points as branch, left, right, but the legs are left, branch,
    // right. The branch becomes leg 1 whatever its place in the block.
    EXPECT_NEAR(teeState.legPoints[0].DistanceTo({290, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(teeState.legPoints[1].DistanceTo({300, 10, 0}), 0, 1e-9);
    EXPECT_NEAR(teeState.legPoints[2].DistanceTo({310, 0, 0}), 0, 1e-9);
    EXPECT_EQ(teeState.oldPieces[0][0], run0);
    EXPECT_EQ(teeState.oldPieces[1][0], branch);
    EXPECT_EQ(teeState.oldPieces[2][0], run2);

    const auto previews = equipment::MakeLegPreviews(state);
    ASSERT_EQ(previews.size(), 2u);
    const auto* first = host::Cast<host::Line>(previews[0].get());
    const auto* second = host::Cast<host::Line>(previews[1].get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(first->Start().DistanceTo({0, 0, 0}), 0, 1e-9) << "leg 0 runs from its far end";
    EXPECT_NEAR(first->End().DistanceTo({90, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(second->Start().DistanceTo({100, 10, 0}), 0, 1e-9) << "leg 1 runs to its far end";
    EXPECT_NEAR(second->End().DistanceTo({100, 100, 0}), 0, 1e-9);
}

TEST_F(WireDragCommandTest, AcceptedHopArcIsRebuiltAtItsApexAndItsFreeLegGetsALineWithoutPaw)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-3";
    spec.at = {400, 200, 0};
    // The ends lie at (400, 200) and (500, 200). Only the first has a line, so the second is the
    // free leg.
    spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
    spec.linkKind = 3;
    spec.attributes = {{L"$PAW", L"1"}};
    const host::ObjectId hop = builder->Place(spec);
    {
        auto reference = host::OpenForRead<host::BlockReference>(hop);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block->AppendEntity(std::make_unique<host::Arc>(
            host::Point3d{50, 0, 0}, host::Vector3d(0, 0, 1), 50.0, 0.0, 3.14159)));
    }
    const host::ObjectId attached = builder->Piece(L"RT-1", {300, 200, 0}, {400, 200, 0}, 3);
    builder->Group(L"*", {hop, attached}, false);
    host::BeginUndoStep(Db());
    doc->SetPickFirst({hop});
    // The legs' far ends are (300, 200) and (500, 200), so x = 400 is midway between them and the
    // arc's top can lie exactly on the cursor.
    Queue(host::CursorMove{.point = {400, 400, 0}});
    Queue(host::MouseAction{.point = {400, 400, 0}});
    equipment::RunWireDragMoveCommand();

    EXPECT_FALSE(Exists(hop)) << host::Transcript::Get().Text();
    EXPECT_FALSE(Exists(attached));
    host::ObjectIdList hops;
    for (host::ObjectId id : PartsOf(equipment::kClassBend, 3))
        if (id != bend)
            hops.push_back(id);
    ASSERT_EQ(hops.size(), 1u);
    // The arc's middle lies on the snapped cursor, straight above the middle of the legs' ends.
    EXPECT_NEAR(host::OpenForRead<host::BlockReference>(hops[0])->Position().DistanceTo(
                    {400, 400, 0}),
                0, 1e-6);
    const std::vector<host::Point3d> hopEnds = equipment::PartMarksOnLayer(hops[0], KXCONECT_LAYER);
    ASSERT_EQ(hopEnds.size(), 2u);
    int joined = 0;
    for (host::ObjectId line : PartsOf(equipment::kClassRoutePiece, 3)) {
        const bool atHop = EndsAt(line, hopEnds[0]) || EndsAt(line, hopEnds[1]);
        if (!atHop)
            continue;
        // The attached leg goes back to its line's far end, the free leg down to where the old
        // arc's open end was.
        EXPECT_TRUE(EndsAt(line, {300, 200, 0}) || EndsAt(line, {500, 200, 0}));
        ++joined;
        host::StringList attributes;
        (void)hostutil::ReadXDataStrings(line, L"KX_ATTR", attributes);
        // The old arc carries $PAW, so lines that take over its attributes have to drop that item;
        // otherwise they would pass for arcs themselves.
        for (const std::wstring& item : attributes)
            EXPECT_FALSE(item.starts_with(L"$PAW")) << "a leg line carries no $PAW item";
    }
    EXPECT_EQ(joined, 2) << "the attached leg and the free leg each end at the new hop arc";

    ASSERT_EQ(host::UndoSteps(Db(), 1), 1u);
    EXPECT_TRUE(Visible(hop));
    EXPECT_TRUE(Visible(attached));
    EXPECT_FALSE(Exists(hops[0]));
}

TEST_F(WireDragCommandTest, PawItemsLeaveTheAttributeRecordAndItsCountFollows)
{
    const host::ObjectId piece = builder->Piece(L"RT-1", {0, 50, 0}, {90, 50, 0}, 3,
                                                {{L"$PAW", L"1"}, {L"S304", L"90"}});
    host::StringList before;
    ASSERT_EQ(hostutil::ReadXDataStrings(piece, L"KX_ATTR", before), hostutil::XDataRead::Found);
    // The first element begins with the number of items, followed by the two items. Removing one
    // must lower that number as well, or the record would contradict itself.
    ASSERT_EQ(before.size(), 3u);
    ASSERT_TRUE(before[0].starts_with(L"2|"));
    equipment::RemovePawAttribute(piece);
    host::StringList after;
    ASSERT_EQ(hostutil::ReadXDataStrings(piece, L"KX_ATTR", after), hostutil::XDataRead::Found);
    ASSERT_EQ(after.size(), 2u);
    // Only the leading digit changes from 2 to 1, and the rest of the first element is compared as
    // it was.
    EXPECT_EQ(after[0], L"1" + before[0].substr(1));
    EXPECT_TRUE(after[1].starts_with(L"S304|"));
    // A record without $PAW items is left as it is.
    equipment::RemovePawAttribute(piece);
    host::StringList again;
    (void)hostutil::ReadXDataStrings(piece, L"KX_ATTR", again);
    EXPECT_EQ(again, after);
}

// The lines of a part's block in drawing coordinates, with their layers.
struct PartLine {
    std::wstring layer;
    host::Point3d start, end;
};
// Gives an empty list when the part does not open as a block reference. Lines on the recover layer
// are included, so callers have to sort them out by layer.
std::vector<PartLine> LinesOfPart(host::ObjectId part)
{
    std::vector<PartLine> lines;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return lines;
    const host::Matrix3d toWorld = reference->BlockTransform();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    // Entities of other types do not open as a line and are passed over.
    for (host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id))
            lines.push_back({line->Layer(), toWorld * line->Start(), toWorld * line->End()});
    return lines;
}

// The single-line gap the hidden lines are cut with.
class HopArcCoverTest : public WireDragCommandTest, public ::testing::WithParamInterface<double> {};

TEST_P(HopArcCoverTest, AHopArcCoversTheWireItHopsOverAndTheEquipmentAtItsLegsEnds)
{
    // A hop arc dragged up to (400, 400) becomes a half circle about (400, 300) of radius 100
    // between (300, 300) and (500, 300), its legs running down to (300, 200) and (500, 200).
    const double gap = GetParam();
    // The copy in saved is made before the constructor's body changes the settings, and the
    // destructor puts it back even when an ASSERT leaves the test early.
    struct HideSwitchOn {
        tarvo::HideSettings saved = tarvo::HideConfig();
        explicit HideSwitchOn(double gap)
        {
            tarvo::HideConfig().autoHide = true;
            tarvo::HideConfig().hideWidth1 = gap;
        }
        ~HideSwitchOn() { tarvo::HideConfig() = saved; }
    } hideSwitchOn(gap);
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-3";
    spec.at = {400, 200, 0};
    spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
    spec.linkKind = 3;
    spec.attributes = {{L"$PAW", L"1"}, {L"S401", L"2500"}};
    const host::ObjectId hop = builder->Place(spec);
    {
        auto reference = host::OpenForRead<host::BlockReference>(hop);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block->AppendEntity(std::make_unique<host::Arc>(
            host::Point3d{50, 0, 0}, host::Vector3d(0, 0, 1), 50.0, 0.0, 3.14159)));
    }
    const host::ObjectId attached =
        builder->Piece(L"RT-1", {300, 200, 0}, {400, 200, 0}, 3, {{L"S401", L"2500"}});
    // A wire at the same level running up through the arc's top, in no group with it.
    const host::ObjectId crossing =
        builder->Piece(L"RT-1", {400, 250, 0}, {400, 800, 0}, 3, {{L"S401", L"2500"}});
    {
        // One body line, drawn on the piece's own layer where the hidden-line outline looks.
        auto reference = host::OpenForRead<host::BlockReference>(crossing);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // The first line found is moved to the piece's layer and the others are erased, so the
        // wire has one body line and the count of its stretches below is definite. The flag stays
        // true past entities that are not lines.
        bool first = true;
        for (host::ObjectId id : block->EntityIds()) {
            auto line = host::OpenForWrite<host::Line>(id);
            if (line && first)
                (void)line->SetLayer(reference->Layer());
            else if (line)
                (void)line->Erase();
            first = first && !line;
        }
    }
    // Equipment at the attached leg's far end with a body line through the arc (no level, so
    // only the redo at the legs' ends can cut it).
    kxcomn_test::PartSpec pumpSpec;
    pumpSpec.name = L"KK-PUMP";
    pumpSpec.at = {300, 200, 0};
    pumpSpec.connectMarks = {{0, 0, 0}};
    pumpSpec.linkKind = 3;
    const host::ObjectId pump = builder->Place(pumpSpec);
    {
        auto reference = host::OpenForRead<host::BlockReference>(pump);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        // Runs from (300, 200) to (420, 420) in the drawing and crosses the arc's upper half once,
        // near (409, 400). One crossing breaks it into two pieces.
        auto body =
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{120, 220, 0});
        (void)body->SetLayer(reference->Layer());
        ASSERT_TRUE(block->AppendEntity(std::move(body)));
    }
    // The crossing wire is left out of the group on purpose, since it is to be found by its level
    // and place, not as part of the route.
    builder->Group(L"*", {hop, attached, pump}, false);
    doc->SetPickFirst({hop});
    Queue(host::CursorMove{.point = {400, 400, 0}});
    Queue(host::MouseAction{.point = {400, 400, 0}});
    equipment::RunWireDragMoveCommand();
    ASSERT_FALSE(Exists(hop)) << "the hop arc was rebuilt";

    // The wire keeps its stretches below and above the arc, apart by the band between the arc's
    // two hidden-line arcs (radius 100 less and more 0.05) grown by the gap on both sides; its
    // uncut line waits on the recover layer.
    std::vector<std::pair<double, double>> kept;
    int recovered = 0;
    for (const PartLine& line : LinesOfPart(crossing)) {
        // The uncut original is kept on this layer so that the line can be restored. It spans the
        // whole wire and would count as a third stretch.
        if (host::EqualCaseless(line.layer, L"_KX_RECOVER")) {
            ++recovered;
            continue;
        }
        if (std::fabs(line.start.x - 400) < 1e-6 && std::fabs(line.end.x - 400) < 1e-6)
            kept.emplace_back(std::min(line.start.y, line.end.y),
                              std::max(line.start.y, line.end.y));
    }
    // The order of the block's entities says nothing about the order along the wire, so the
    // stretches are sorted from bottom to top.
    std::sort(kept.begin(), kept.end());
    EXPECT_GT(recovered, 0) << "the wire was cut under the arc";
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_NEAR(kept[0].first, 250, 1e-6);
    // A band grown by a gap is drawn from the parallels of the arcs' chords, a little off the
    // true arcs at their tops.
    const double tolerance = gap > 0.0 ? 5e-3 : 1e-3;
    // With gap 0 the wire breaks from 399.95 to 400.05, with gap 10 from 389.95 to 410.05. The
    // wire's outer ends at 250 and 800 must not move.
    EXPECT_NEAR(kept[0].second, 399.95 - gap, tolerance);
    EXPECT_NEAR(kept[1].first, 400.05 + gap, tolerance);
    EXPECT_NEAR(kept[1].second, 800, 1e-6);

    // The equipment's body line is broken where the arc passes over it.
    int pumpRecovered = 0;
    int pumpPieces = 0;
    for (const PartLine& line : LinesOfPart(pump)) {
        if (host::EqualCaseless(line.layer, L"_KX_RECOVER"))
            ++pumpRecovered;
        else if (line.start.DistanceTo(line.end) > 1)
            ++pumpPieces;
    }
    EXPECT_GT(pumpRecovered, 0) << "the equipment was cut under the arc";
    EXPECT_EQ(pumpPieces, 2) << "its body line on either side of the arc";
}

// Gap 0 leaves just the 0.1 wide band between the two arcs, while 10 widens it on both sides,
// which takes the route through the widened outline.
INSTANTIATE_TEST_SUITE_P(Gaps, HopArcCoverTest, ::testing::Values(0.0, 10.0));

TEST_F(WireDragCommandTest, HopArcWithOneLineGetsAZeroLengthLineAtItsFreeEndBeforeItsArc)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-3";
    spec.at = {400, 200, 0};
    spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
    spec.linkKind = 3;
    spec.attributes = {{L"$PAW", L"1"}};
    const host::ObjectId hop = builder->Place(spec);
    {
        auto reference = host::OpenForRead<host::BlockReference>(hop);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block->AppendEntity(std::make_unique<host::Arc>(
            host::Point3d{50, 0, 0}, host::Vector3d(0, 0, 1), 50.0, 0.0, 3.14159)));
    }
    const host::ObjectId attached = builder->Piece(L"RT-1", {300, 200, 0}, {400, 200, 0}, 3);
    equipment::WireDragState state;
    state.fitting = hop;
    state.members = {hop, attached};
    ASSERT_TRUE(equipment::CollectFittingLegs(state, false));
    const auto previews = equipment::MakeLegPreviews(state);
    // The order is fixed: the line of each leg first, then the arc. The free end gets a line of
    // zero length so that the arc is still at index 2.
    ASSERT_EQ(previews.size(), 3u);
    const auto* zero = host::Cast<host::Line>(previews[1].get());
    ASSERT_NE(zero, nullptr);
    EXPECT_NEAR(zero->Start().DistanceTo({500, 200, 0}), 0, 1e-9);
    EXPECT_NEAR(zero->End().DistanceTo({500, 200, 0}), 0, 1e-9);
    const auto* arc = host::Cast<host::Arc>(previews[2].get());
    ASSERT_NE(arc, nullptr);
    // The block's arc centre (50, 0) moved by the part's place (400, 200): the preview arc lies in
    // drawing coordinates.
    EXPECT_NEAR(arc->Center().DistanceTo({450, 200, 0}), 0, 1e-9);
    EXPECT_NEAR(arc->Radius(), 50, 1e-9);
}

// A route symbol "sym" in the piece's block at a drawing place.
void AddRouteSymbol(host::ObjectId piece, const host::Point3d& world)
{
    AddTextInPiece(piece, world, L"sym", KXRTSIGN_LAYER, 5.0);
}

// The drawing places of the "sym" texts of the piece's block.
std::vector<host::Point3d> RouteSymbolsOf(host::ObjectId piece)
{
    return TextPlacesInPiece(piece, L"sym");
}

TEST_F(WireDragCommandTest, RouteSymbolsOfALegThatKeepsItsDirectionStayWithTheSuccessionSetting)
{
    struct Case {
        const char* options;
        std::size_t symbols;
        double y;  // each case on a route of its own
    };
    // The routes are laid at y = 500 and y = 1000, clear of the fixture's and of each other, so
    // symbols of one case cannot be counted in the other.
    for (const Case& c : {Case{"ROUTE_SUCCESSION=ON", 1, 500}, Case{"", 0, 1000}}) {
        SCOPED_TRACE(c.options);
        UseSettingsText("", c.options);
        const host::ObjectId leg = builder->Piece(L"RT-1", {0, c.y, 0}, {90, c.y, 0}, 3);
        const host::ObjectId corner =
            builder->PartAt(L"RBL-1", {100, c.y, 0}, {{90, c.y, 0}, {100, c.y + 10, 0}}, 3);
        const host::ObjectId up =
            builder->Piece(L"RT-1", {100, c.y + 10, 0}, {100, c.y + 100, 0}, 3);
        builder->Group(L"*", {leg, corner, up}, false);
        // At x = 30 the symbol is still beside the leg after the corner has moved from 100 to
        // about 42.
        AddRouteSymbol(leg, {30, c.y + 5, 0});
        // This leg turns from 90 to 60 degrees, so its symbol goes with the setting on as well as
        // off.
        AddRouteSymbol(up, {100, c.y + 60, 0});
        doc->SetPickFirst({corner});
        Queue(host::CursorMove{.point = {40, c.y, 0}});
        Queue(host::MouseAction{.point = {40, c.y, 0}});
        equipment::RunWireDragMoveCommand();

        ASSERT_FALSE(Exists(leg)) << "the leg was laid anew";
        std::size_t onTheLeg = 0;
        std::size_t onTheTurnedLeg = 0;
        for (host::ObjectId line : PartsOf(equipment::kClassRoutePiece, 3)) {
            if (EndsAt(line, {0, c.y, 0})) {
                for (const host::Point3d& p : RouteSymbolsOf(line)) {
                    // The place is compared in the drawing and not in the block, because the new
                    // line has a block of its own.
                    EXPECT_NEAR(p.DistanceTo({30, c.y + 5, 0}), 0, 1e-6) << "where it stood";
                    ++onTheLeg;
                }
            }
            if (EndsAt(line, {100, c.y + 100, 0}))
                onTheTurnedLeg += RouteSymbolsOf(line).size();
        }
        EXPECT_EQ(onTheLeg, c.symbols) << "the leg along its old direction";
        EXPECT_EQ(onTheTurnedLeg, 0u) << "a leg that turned is drawn anew";
    }
}

TEST_F(WireDragCommandTest, TheNewBendAndLegLinesAreReportedToThe3DViewOnce)
{
    // The view's refreshes held from outside, so that the queue can be read after the command.
    tarvo::ResetQueue3D();
    // With this hold in place the command's own hold is not the last one, so releasing it does not
    // hand the queue on.
    KxceComn_Suspend3D(1, false);
    doc->SetPickFirst({bend});
    Queue(host::CursorMove{.point = {40, 0, 0}});
    Queue(host::MouseAction{.point = {40, 0, 0}});
    equipment::RunWireDragMoveCommand();
    // Copied before the reset below, which empties the queue.
    const KX3DParamList queued = tarvo::Queue3D().gbl3DParamList;
    EXPECT_NE(tarvo::Queue3D().gbl3DSuspend, 0) << "a hold from outside stays";
    tarvo::ResetQueue3D();

    ASSERT_FALSE(Exists(bend)) << "the bend was rebuilt";
    host::ObjectIdList expected;
    for (host::ObjectId id : PartsOf(equipment::kClassBend, 3))
        expected.push_back(id);
    // Picks the two legs by their far ends, as the tee's pieces are lines of the same kind and
    // must not be reported.
    for (host::ObjectId line : PartsOf(equipment::kClassRoutePiece, 3))
        if (EndsAt(line, {0, 0, 0}) || EndsAt(line, {100, 100, 0}))
            expected.push_back(line);
    ASSERT_EQ(expected.size(), 3u) << "the new bend and its two leg lines";
    // With the size equal to the expected one and each entry found among the expected parts,
    // neither the erased originals nor untouched parts were reported.
    ASSERT_EQ(queued.size(), 3u);
    for (const KX3DParam& change : queued) {
        EXPECT_NE(std::find(expected.begin(), expected.end(), change.id), expected.end());
        EXPECT_EQ(change.mode, 0) << "as a new object";
    }

    // Without a hold from outside the rebuild's own hold ends with it and the queue is handed on.
    doc->SetPickFirst({PartsOf(equipment::kClassBend, 3)[0]});
    Queue(host::CursorMove{.point = {20, 0, 0}});
    Queue(host::MouseAction{.point = {20, 0, 0}});
    equipment::RunWireDragMoveCommand();
    EXPECT_EQ(tarvo::Queue3D().gbl3DSuspend, 0);
    EXPECT_TRUE(tarvo::Queue3D().gbl3DParamList.empty());
}

// Works on text alone and needs no drawing, hence no fixture.
TEST(WireDragViewNumber, APipeFittingsViewFieldTakesItsTurnCode)
{
    struct Case {
        const wchar_t* link;
        int vsNo;
        const wchar_t* numbered;
    };
    // The sixth field takes the number with two digits, so 2 is written as "02" and 12 stays "12".
    // A trailing bar is kept and none is added. A text whose second field is not "P", or which has
    // too few fields, comes back unchanged.
    const Case cases[] = {
        {L"1|P|0|0|0|01|0|", 2, L"1|P|0|0|0|02|0|"},
        {L"1|P|0|0|0|01", 12, L"1|P|0|0|0|12"},
        {L"3|W|0|0|0|01|0|", 2, L"3|W|0|0|0|01|0|"},  // not a pipe part
        {L"1|P|0|", 2, L"1|P|0|"},                    // no view field
    };
    for (const Case& c : cases)
        EXPECT_EQ(equipment::WithViewNumber(c.link, c.vsNo), c.numbered) << host::ToUtf8(c.link);
}

TEST_F(WireDragCommandTest, ADraggedPipeBendTakesItsTurnCodeAsItsViewNumberAndItsDisplayMode)
{
    duct::DuctOptions().pipeSlideModify = true;
    struct Case {
        const char* name;
        const wchar_t* mode;  // the display mode field of the bend's KX_LINK
        std::size_t arcs;     // the new bend's drawn arcs
        double y;             // each case on a route of its own
    };
    const Case cases[] = {{"single-line", L"0", 1, 800}, {"double-line", L"1", 2, 1300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId leg = builder->Piece(L"RT-2", {0, c.y, 0}, {90, c.y, 0}, 1);
        const host::ObjectId pipeBend =
            builder->PartAt(L"RBL-2", {100, c.y, 0}, {{90, c.y, 0}, {100, c.y + 10, 0}}, 1);
        const host::ObjectId up =
            builder->Piece(L"RT-2", {100, c.y + 10, 0}, {100, c.y + 100, 0}, 1);
        builder->Group(L"*", {leg, pipeBend, up}, false);
        WriteProgParts(pipeBend, L"1");
        // The sixth field starts as "01" and the seventh holds the display mode, so the first may
        // change and the second must not.
        const std::wstring link = std::wstring(L"1|P|0|0|0|01|") + c.mode + L"|";
        ASSERT_EQ(hostutil::WriteXDataStrings(pipeBend, L"KX_LINK", {link}),
                  hostutil::XDataWrite::Written);
        // Taken just before the drag, so that the bend made by the previous case is not mistaken
        // for this case's new one.
        const host::ObjectIdList before = PartsOf(equipment::kClassBend, 1);
        doc->SetPickFirst({pipeBend});
        Queue(host::CursorMove{.point = {40, c.y, 0}});
        Queue(host::MouseAction{.point = {40, c.y, 0}});
        equipment::RunWireDragMoveCommand();

        ASSERT_FALSE(Exists(pipeBend)) << "the bend was rebuilt";
        host::ObjectIdList bends;
        for (host::ObjectId id : PartsOf(equipment::kClassBend, 1))
            if (std::find(before.begin(), before.end(), id) == before.end())
                bends.push_back(id);
        ASSERT_EQ(bends.size(), 1u);
        host::StringList written;
        ASSERT_EQ(hostutil::ReadXDataStrings(bends[0], L"KX_LINK", written),
                  hostutil::XDataRead::Found);
        ASSERT_FALSE(written.empty());
        equipment::ProgBendValues values;
        ASSERT_EQ(equipment::GetProgPartsValues(bends[0], values), 0);
        // The drag may turn the bend either way, so both codes are accepted. Both have one digit,
        // which is why the expected text below can put a plain "0" in front.
        ASSERT_TRUE(values.vsNo == 1 || values.vsNo == 2) << values.vsNo;
        // The number in the link has to agree with the turn code stored on the block. The two
        // records are written separately and would otherwise drift apart.
        EXPECT_EQ(written[0],
                  L"1|P|0|0|0|0" + std::to_wstring(values.vsNo) + L"|" + c.mode + L"|");
        std::size_t arcs = 0;
        auto reference = host::OpenForRead<host::BlockReference>(bends[0]);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // Arcs on the hide layer are not part of the visible shape and are left out, which leaves
        // one arc for mode 0 and two for mode 1.
        for (host::ObjectId id : block->EntityIds())
            if (auto arc = host::OpenForRead<host::Arc>(id); arc && arc->Layer() != KXHIDE_LAYER)
                ++arcs;
        EXPECT_EQ(arcs, c.arcs);
    }
}

}  // namespace
}  // namespace tarvo::testing
