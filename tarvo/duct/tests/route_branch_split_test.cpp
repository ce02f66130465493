// A branch started on the middle of a straight piece: the tee the commit places there splits the
// piece into two halves that end at the tee's run ports when the palette's connect shape is the
// fork (a plain tee), while the direct tap keeps the run whole through the fitting.
#include "route_drag_harness.h"
#include "drag_update_fixture.h"

#include "tarvo/app/shell/fitting_accessors.h"
#include "tarvo/app/shell/fitting_realignment.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/route/route_engine_setup.h"
#include "tarvo/duct/route/route_start.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/open.h"
#include "host/ui/key_state.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class RouteBranchSplitTest : public RoutePreviewTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        KxComn_SetScale(100.0);
        DuctCore_PrepareRouteEngine();
        UseDoubleLine(true);
        (void)DuctCore_MakeDragLine({}, {}, &drag->Data(), &Palette());
        drag->Data().drag = drag.get();
    }
    void TearDown() override
    {
        host::SetHeldModifiers({});
        RoutePreviewTest::TearDown();
    }
    // The palette's connect-shape list (made at run time by the palette window) with entry
    // chosen: 0 the direct tap, 1 the fork.
    void ChooseConnectShape(int entry)
    {
        const host::WindowHandle combo = host::NewWindow(
            {L"ComboBox", L"",
             host::style::kChild | host::style::kVisible | host::style::kComboDropList, 0,
             {0, 0, 60, 200}, Palette().Handle(), ids::kConnectShapeList, 0});
        for (const wchar_t* item : {L"Shape1", L"Shape3"})
            (void)host::Send(combo, host::msg::kComboAddString, 0, host::LParamFromPointer(item));
        (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(entry));
    }
    static std::vector<host::Point3d> PortsOf(host::ObjectId part)
    {
        std::vector<host::Point3d> ports;
        (void)KxComn_GetConnectPoint(part, ports, KXCONECT_LAYER.c_str(), nullptr);
        return ports;
    }
    static bool Near(const host::Point3d& a, const host::Point3d& b)
    {
        return a.DistanceTo(b) <= 0.5;
    }
    // A branch with Shift held from the middle of the sample's piece2 (2200,200)-(2200,2000)
    // to (3000,1000), committed at the accepted point; the tee's two run ports and how many of
    // them a committed straight piece ends at.
    struct Branch {
        host::ObjectId tee;
        std::vector<host::Point3d> runPorts;
        int met = 0;
    };
    Branch DrawBranch(int connectShape)
    {
        ChooseConnectShape(connectShape);
        // The sample piece carries a 3D rise record, from which no branch may start.
        (void)hostutil::RemoveXData(run.piece2, L"KX_ROTATE3D");
        host::KeyModifiers shift;
        shift.shift = true;
        host::SetHeldModifiers(shift);
        RouteDragHarness harness(*drag, Palette(), routeObjects);
        (void)harness.Run(PickAt(run.piece2, {2200, 1000, 0}));
        host::SetHeldModifiers({});
        (void)harness.Run(MoveTo({3000, 1000, 0}));
        (void)harness.Run(AcceptAt({3000, 1000, 0}));

        Branch branch;
        std::vector<host::ObjectId> straight;
        for (const host::ObjectId id : routeObjects) {
            if (duct::PartNameOf(id).starts_with(L"RBT"))
                branch.tee = id;
            else if (DuctCore_GetPartKind(id) == 1)
                straight.push_back(id);
        }
        if (branch.tee.IsNull())
            return branch;
        for (const host::Point3d& p : PortsOf(branch.tee))
            if (std::abs(p.x - 2200.0) < 0.5)
                branch.runPorts.push_back(p);
        for (const host::Point3d& port : branch.runPorts)
            for (const host::ObjectId id : straight) {
                host::Point3d a;
                host::Point3d b;
                if (RuleComn_rootPoint(id, a, b, false) == 0 && (Near(a, port) || Near(b, port)))
                    ++branch.met;
            }
        return branch;
    }

    // The sample run again in a new drawing of its own, the route engine and the drag started
    // afresh, drawn single- or double-line from here on.
    void StartOnAFreshDrawing(bool doubleLine)
    {
        routeObjects.clear();
        drag = std::make_unique<CDrag>();
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(doc, nullptr);
        host::SetWorkingDatabase(&doc->GetDatabase());
        duct = std::make_unique<tarvo_test::DuctRouteBuilder>(doc->GetDatabase());
        ASSERT_TRUE(tarvo_test::AddRouteDragLayers(Db()));
        run = tarvo_test::BuildSampleDuctRun(*duct);
        DuctCore_PrepareRouteEngine();
        UseDoubleLine(doubleLine);
        (void)DuctCore_MakeDragLine({}, {}, &drag->Data(), &Palette());
        drag->Data().drag = drag.get();
    }
    // The single- and double-line linetypes and weights the palette takes from the duct's product
    // file; the link record of a part drawn holds them before its single/double flag.
    void UseProductLinetypes()
    {
        Palette().m_strSingleLinetype = L"CONTINUOUS";
        Palette().m_strSingleLineWeight = L"35";
        Palette().m_strDoubleLinetype = L"CONTINUOUS";
        Palette().m_strDoubleLineWeight = L"30";
    }
    // The tee's arm directions and its double-line angle as its list records them.
    static std::vector<std::wstring> ArmRecord(host::ObjectId tee)
    {
        std::vector<std::wstring> items;
        for (const wchar_t* key : {L"ARM1:", L"ARM2:", L"ARM3:", L"複線角度:"}) {
            std::wstring value = L"(absent)";
            (void)GetDuctParaValueById(tee, key, value);
            items.push_back(key + value);
        }
        return items;
    }

    host::ObjectIdList routeObjects;
};

TEST_F(RouteBranchSplitTest, AForkTeeOnTheMiddleOfAPieceSplitsItIntoHalvesMeetingItsRunPorts)
{
    const Branch branch = DrawBranch(1);
    ASSERT_FALSE(branch.tee.IsNull()) << "no tee committed";
    EXPECT_TRUE(duct::PartNameOf(branch.tee).starts_with(L"RBT-")) << Utf8(duct::PartNameOf(branch.tee));
    ASSERT_EQ(branch.runPorts.size(), 2u);
    EXPECT_EQ(branch.met, 2) << "each run port meets one half";
    EXPECT_FALSE(host::OpenForRead<host::Entity>(run.piece2)) << "the split piece is gone";
}

TEST_F(RouteBranchSplitTest, ADirectTapKeepsTheRunWholeThroughIt)
{
    const Branch branch = DrawBranch(0);
    ASSERT_FALSE(branch.tee.IsNull()) << "no tee committed";
    EXPECT_TRUE(duct::PartNameOf(branch.tee).starts_with(L"RBTH")) << Utf8(duct::PartNameOf(branch.tee));
    EXPECT_EQ(branch.met, 0);
    EXPECT_TRUE(host::OpenForRead<host::Entity>(run.piece2)) << "the run through the tap is kept";
}

// The fork tee of a branch drawn single-line records the same outward arms and double-line
// angle as the one drawn double-line, and the re-alignment the end of a command runs on the
// fittings it changed finds both in agreement with their blocks and leaves their lists alone:
// the switch to double-line later turns the block by that angle.
TEST_F(RouteBranchSplitTest, ASingleLineForkTeeRecordsTheArmsOfTheDoubleLineOne)
{
    std::filesystem::copy_file(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" /
                                   "鏡像.csv",
                               SystemDir() / "鏡像.csv",
                               std::filesystem::copy_options::overwrite_existing);
    UseProductLinetypes();
    const Branch twin = DrawBranch(1);
    ASSERT_FALSE(twin.tee.IsNull()) << "no double-line tee committed";
    EXPECT_EQ(DuctCore_GetLinkKind(twin.tee), 1);
    const std::vector<std::wstring> reference = ArmRecord(twin.tee);
    EXPECT_EQ(GetFittingAlignState(twin.tee), 0);
    EXPECT_FALSE(SyncMirroredFittingBlock(twin.tee));
    EXPECT_EQ(ArmRecord(twin.tee), reference);

    ASSERT_NO_FATAL_FAILURE(StartOnAFreshDrawing(false));
    UseProductLinetypes();
    const Branch single = DrawBranch(1);
    ASSERT_FALSE(single.tee.IsNull()) << "no single-line tee committed";
    EXPECT_EQ(DuctCore_GetLinkKind(single.tee), 0);
    EXPECT_TRUE(duct::PartNameOf(single.tee).starts_with(L"RBT-"))
        << Utf8(duct::PartNameOf(single.tee));
    EXPECT_EQ(ArmRecord(single.tee), reference);
    EXPECT_EQ(GetFittingAlignState(single.tee), 0) << "a single-line symbol stands unturned";
    EXPECT_FALSE(SyncMirroredFittingBlock(single.tee));
    EXPECT_EQ(ArmRecord(single.tee), reference) << "the command's end keeps the list";
    EXPECT_EQ(single.met, 2) << "each run port meets one half";
}

}  // namespace
}  // namespace tarvo::testing
