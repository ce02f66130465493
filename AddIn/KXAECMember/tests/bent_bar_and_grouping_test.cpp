// The bent round bar (its solid turned about the slanted axis, dragged with the angle changed on
// the way, placed at the last angle) and the grouping of two members of one route group.
#include "AddIn/KXAECMember/palette/member_palette.h"
#include "AddIn/KXAECMember/solids/bent_bar.h"
#include "AddIn/KXAECMember/solids/grouping.h"
#include "AddIn/KXAECMember/state/member_state.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/process_state.h"
#include "kxcomn/data/process_state.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/base/process_state.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/solid/solid_model.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace pid = aecmember::palette_ids;

// Every test starts with a new drawing and the palette already made, since the bar's angle is
// entered through the palette and the solids and groups land in the drawing's database.
class BarAndGroups : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host::DocumentManager::Get().New());
        aecmember::PlotMemberCommand();
        ASSERT_NE(aecmember::MemberPalette(), nullptr);
    }
    void TearDown() override
    {
        // The palette goes first, while its drawing still exists. The module states follow, then
        // the pump works off what is still waiting, the drawings close, and the host's own state
        // is reset last because the calls before it still use the host.
        aecmember::DestroyMemberPalette();
        aecmember::ResetState();
        steel3d::Steel3D_ResetState();
        host::PumpUntilIdle();
        host::DocumentManager::Get().CloseAll();
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
    }
    static std::vector<host::ObjectId> Solids()
    {
        host::Database& db = *host::WorkingDatabase();
        std::vector<host::ObjectId> solids;
        // The typed open serves as the filter: it gives a null pointer for an entity that is not a
        // Solid3d. The pointer is a temporary of the condition, so no solid is still open when the
        // caller opens it again.
        for (const host::ObjectId id :
             host::OpenForRead<host::BlockRecord>(db.ModelSpaceId())->EntityIds())
            if (host::OpenForRead<host::Solid3d>(id))
                solids.push_back(id);
        return solids;
    }
    static host::Extents3d ExtentsOf(const host::Solid3d& solid)
    {
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
        // function has one to return. A solid without extents fails the test and goes on with
        // default extents.
        auto extents = solid.GeomExtents();
        EXPECT_TRUE(extents);
        return extents ? *extents : host::Extents3d();
    }
};

TEST_F(BarAndGroups, TheBarIsADiscTurnedAQuarterRound)
{
    std::unique_ptr<host::Solid3d> bar;
    ASSERT_EQ(aecmember::AecMember_BuildBentBar({0, 0, 0}, 1000.0, 0.0, 150.0, 1500.0, bar), 0);
    ASSERT_NE(bar->Model(), nullptr);
    EXPECT_GT(bar->Model()->Volume(), 0.0);
    std::unique_ptr<host::Solid3d> turned;
    ASSERT_EQ(aecmember::AecMember_BuildBentBar({0, 0, 0}, 1000.0, M_PI / 2, 150.0, 1500.0,
                                                turned), 0);
    // The tolerance is relative, a millionth of the volume: turning a solid keeps its volume, but
    // a fixed small tolerance would be too tight for a number this large.
    EXPECT_NEAR(turned->Model()->Volume(), bar->Model()->Volume(), 1e-6 * bar->Model()->Volume());
    // A quarter turn about the vertical through the point swaps the extents' spans.
    const host::Extents3d a = ExtentsOf(*bar);
    // Spans are compared, not corners, because the turn also moves the box. The x span of one must
    // be the y span of the other, which a bar left unturned would fail unless its two spans were
    // equal.
    const host::Extents3d b = ExtentsOf(*turned);
    EXPECT_NEAR(a.Max().x - a.Min().x, b.Max().y - b.Min().y, 1e-3);
    EXPECT_NEAR(a.Max().y - a.Min().y, b.Max().x - b.Min().x, 1e-3);
}

// Plays the drag by hand: a preview in a CDrag, the bar's values in the module state, then for
// each sample an angle typed in the palette and one call of the update. The preview shown at the
// end and the solid committed must both match a bar built directly at the last sample.
TEST_F(BarAndGroups, TwoAngleChangesInOneDragPlaceTheBarAtTheLast)
{
    CAECMemberDlg& palette = *aecmember::MemberPalette();
    aecmember::MemberState& state = aecmember::State();
    std::unique_ptr<host::Solid3d> preview;
    ASSERT_EQ(aecmember::AecMember_BuildBentBar({0, 0, 0}, 0.0, 0.0, 150.0, 1500.0, preview), 0);
    CDrag drag(0);
    dragdata& data = drag.Data();
    // The update gets nothing but the address of the data, so the drag that owns the preview and
    // the sampled point must both be reachable from it.
    data.drag = &drag;
    (void)drag.Append(preview.release(), nullptr, 1);
    // Neither the update nor the commit takes the bar's dimensions as arguments. The radius and
    // length set here are those the preview was built with, so the expected bar below can use the
    // same 150 and 1500.
    state.bentBarDrag = true;
    state.bentBarRadius = 150.0;
    state.bentBarLength = 1500.0;
    // The angles are absolute, not steps: after 30 and then 90 the bar must stand at 90, not at
    // 120, and at (300, 100), not at the sum of the two points.
    const std::pair<const wchar_t*, host::Point3d> samples[] = {{L"30", {100, 100, 0}},
                                                                {L"90", {300, 100, 0}}};
    for (const auto& [angle, at] : samples) {
        // Set goes through the palette's own action handling and not straight to the state, so the
        // test also covers the path from the angle field to the angleChanged flag.
        EXPECT_TRUE(palette.ApplyAction(
            {.controlId = pid::kAngle, .verb = host::UiVerb::Set, .value = std::wstring(angle)}));
        EXPECT_TRUE(state.angleChanged) << "the angle's field tells";
        data.point = at;
        aecmember::AecMember_BarUpdate(&data);
    }
    std::unique_ptr<host::Solid3d> expected;
    // Built in one go at the last point with 90 degrees, that is M_PI / 2; whatever the two
    // updates did on the way must add up to this.
    ASSERT_EQ(aecmember::AecMember_BuildBentBar({300, 100, 0}, 0.0, M_PI / 2, 150.0, 1500.0,
                                                expected), 0);
    const host::Extents3d wanted = ExtentsOf(*expected);
    // The corners may differ by 1e-3, since the compared solids reach the same place by different
    // steps and rounding differs between them.
    const host::Tolerance close{1e-3, 1e-6};
    const host::Extents3d shown = ExtentsOf(*host::Cast<host::Solid3d>(drag.At(0)));
    EXPECT_TRUE(shown.Min().IsEqualTo(wanted.Min(), close));
    EXPECT_TRUE(shown.Max().IsEqualTo(wanted.Max(), close));
    drag.RemoveAll(0);
    aecmember::AecMember_CommitBentBar();  // at the start point the last sample left
    const auto solids = Solids();
    // Exactly one solid: the commit adds the bar once, and the preview of the drag does not stay
    // behind in model space.
    ASSERT_EQ(solids.size(), 1u);
    const host::Extents3d placed = ExtentsOf(*host::OpenForRead<host::Solid3d>(solids[0]));
    EXPECT_TRUE(placed.Min().IsEqualTo(wanted.Min(), close));
    EXPECT_TRUE(placed.Max().IsEqualTo(wanted.Max(), close));
}

TEST_F(BarAndGroups, GroupingReplacesTheRouteGroupByOneSelectableGroup)
{
    host::Database& db = *host::WorkingDatabase();
    host::ObjectIdList members;
    {
        // The inner block closes model space before the groups are made; an object still open for
        // write could make later opens of it fail.
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        for (double y : {0.0, 100.0}) {
            auto line = std::make_unique<host::Line>(host::Point3d(0, y, 0), host::Point3d(10, y, 0));
            line->SetDatabaseDefaults(db);
            members.push_back(*space->AppendEntity(std::move(line)));
        }
    }
    host::ObjectId routeGroup;
    ASSERT_EQ(RootComn_CreateNewGroup(L"*", members, routeGroup, false), 0);
    const host::ObjectId made = aecmember::GroupObjects(members);
    ASSERT_FALSE(made.IsNull());
    EXPECT_NE(made, routeGroup);
    // The second argument lets the open return an erased object as well. Both outcomes count as
    // gone: no pointer at all, or a group marked erased.
    auto old = host::OpenForRead<host::Group>(routeGroup, true);
    EXPECT_TRUE(!old || old->IsErased()) << "the route group is gone";
    auto group = host::OpenForRead<host::Group>(made);
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->IsSelectable());
    // Compared with the list that was passed in, so a member missing, added or doubled in the new
    // group fails here.
    EXPECT_EQ(group->AllEntityIds(), members);
}

}  // namespace
