// A branch started on the middle of a straight piece: the tee the commit places there splits the
// piece into two halves that end at the tee's run ports when the palette's connect shape is the
// fork (a plain tee), while the direct tap keeps the run whole through the fitting.
#include "route_drag_harness.h"
#include "drag_update_fixture.h"

#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/duct/parts/fitting_realignment.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/route/route_engine_setup.h"
#include "tarvo/duct/route/route_start.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/db/open.h"
#include "host/ui/key_state.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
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
        (void)AddRunTimeList(ids::kConnectShapeList, {L"Shape1", L"Shape3"});
        Choose(ids::kConnectShapeList, entry);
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

    // The linetype and line weight pairs of a part's link record: the single-line pair, the
    // double-line pair and the single/double flag.
    static std::wstring LinePairs(host::ObjectId part)
    {
        host::StringList link;
        if (hostutil::ReadXDataStrings(part, L"KX_LINK", link) != hostutil::XDataRead::Found ||
            link.empty())
            return L"(no link)";
        const host::StringList fields = host::Split(link.front(), L"|");
        if (fields.size() < 11)
            return link.front();
        return fields[6] + L"|" + fields[7] + L"|" + fields[8] + L"|" + fields[9] + L"|" +
               fields[10];
    }
    // The straight pieces' attribute template with the shape and size items, so that a drawn
    // piece reads back as rectangular.
    void UseStraightPieceTable()
    {
        const std::filesystem::path folder = Installation() / "Parts" / "経路" / "試験";
        std::filesystem::create_directories(folder);
        std::wstring table;
        int number = 1;
        for (const wchar_t* item : {L"S016|KAKU|1", L"S121|0|6", L"S122|0|6", L"S401|0|6"})
            table += std::wstring(L"直管|直管|") + item + L"|1|" + std::to_wstring(number++) +
                     L"|1|\n";
        const auto bytes = host::Encode(table, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(folder / "直管.csv", *bytes);
        Palette().m_strPartsTable = L"C:\\kx\\Parts\\経路\\試験\\直管.csv";
    }
    // The drawn run's first piece as it stood before the branch split it, and the branch's parts.
    struct DrawnBranch {
        host::ObjectId run;
        std::wstring runPairs;
        std::wstring runLinetype;
        int runWeight = 0;
        host::ObjectId tee;
        host::ObjectId branch;
    };
    // A run drawn from free points through the callbacks along (0,5000)-(4000,5000)-(4000,7000)
    // with the palette's pair of the drawing made current as the palette makes it, then a new
    // route started with Shift held on the middle of its first piece, down to (2000,6000).
    DrawnBranch DrawBranchFromDrawnRun(bool doubleLine)
    {
        DrawnBranch drawn;
        ChooseConnectShape(1);
        UseStraightPieceTable();
        const std::wstring& linetype =
            doubleLine ? Palette().m_strDoubleLinetype : Palette().m_strSingleLinetype;
        const std::wstring& weight =
            doubleLine ? Palette().m_strDoubleLineWeight : Palette().m_strSingleLineWeight;
        KxComn_SetCurCeltype(linetype.c_str(), 0);
        KxComn_SetCurLineWeight(weight.c_str(), 0);
        {
            RouteDragHarness harness(*drag, Palette(), routeObjects);
            (void)harness.RunAll({AcceptAt({0, 5000, 0}), MoveTo({4000, 5000, 0}),
                                  AcceptAt({4000, 5000, 0}), MoveTo({4000, 7000, 0}),
                                  AcceptAt({4000, 7000, 0})});
        }
        for (const host::ObjectId id : routeObjects) {
            host::Point3d a;
            host::Point3d b;
            if (DuctCore_GetPartKind(id) == 1 && RuleComn_rootPoint(id, a, b, false) == 0 &&
                std::abs(a.y - 5000.0) < 0.5 && std::abs(b.y - 5000.0) < 0.5)
                drawn.run = id;
        }
        if (drawn.run.IsNull())
            return drawn;
        drawn.runPairs = LinePairs(drawn.run);
        if (auto piece = host::OpenForRead<host::Entity>(drawn.run)) {
            drawn.runLinetype = piece->Linetype();
            drawn.runWeight = static_cast<int>(piece->GetLineWeight());
        }
        // The next route: the engine and the drag afresh, as the palette's draw button starts it.
        routeObjects.clear();
        DuctCore_PrepareRouteEngine();
        drag = std::make_unique<CDrag>();
        (void)DuctCore_MakeDragLine({}, {}, &drag->Data(), &Palette());
        drag->Data().drag = drag.get();
        host::KeyModifiers shift;
        shift.shift = true;
        host::SetHeldModifiers(shift);
        RouteDragHarness harness(*drag, Palette(), routeObjects);
        (void)harness.Run(PickAt(drawn.run, {2000, 5000, 0}));
        host::SetHeldModifiers({});
        (void)harness.Run(MoveTo({2000, 6000, 0}));
        (void)harness.Run(AcceptAt({2000, 6000, 0}));
        for (const host::ObjectId id : routeObjects) {
            host::Point3d a;
            host::Point3d b;
            if (duct::PartNameOf(id).starts_with(L"RBT"))
                drawn.tee = id;
            else if (DuctCore_GetPartKind(id) == 1 && RuleComn_rootPoint(id, a, b, false) == 0 &&
                     std::abs(a.x - 2000.0) < 0.5 && std::abs(b.x - 2000.0) < 0.5)
                drawn.branch = id;
        }
        return drawn;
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

// A branch started on a piece the palette drew records in its link the palette's single-line
// linetype and weight whichever drawing it is drawn in: the committed piece shows the pair its
// record keeps for its drawing, which the pick makes current. Drawn single-line, the branch piece
// and its tee record the pairs of the same branch drawn double-line, only the flag differing.
TEST_F(RouteBranchSplitTest, ABranchFromADrawnPieceRecordsThePalettesLinePairs)
{
    UseProductLinetypes();
    const DrawnBranch twin = DrawBranchFromDrawnRun(true);
    ASSERT_FALSE(twin.run.IsNull()) << "no double-line run drawn";
    ASSERT_FALSE(twin.tee.IsNull()) << "no double-line tee committed";
    ASSERT_FALSE(twin.branch.IsNull()) << "no double-line branch piece committed";
    EXPECT_EQ(host::ToUpperWide(twin.runPairs), L"CONTINUOUS|35|CONTINUOUS|30|1")
        << Utf8(twin.runPairs);

    ASSERT_NO_FATAL_FAILURE(StartOnAFreshDrawing(false));
    UseProductLinetypes();
    const DrawnBranch single = DrawBranchFromDrawnRun(false);
    ASSERT_FALSE(single.run.IsNull()) << "no single-line run drawn";
    ASSERT_FALSE(single.tee.IsNull()) << "no single-line tee committed";
    ASSERT_FALSE(single.branch.IsNull()) << "no single-line branch piece committed";
    EXPECT_TRUE(host::EqualCaseless(single.runLinetype, L"CONTINUOUS"))
        << Utf8(single.runLinetype);
    EXPECT_EQ(single.runWeight, 35) << "the single-line piece shows its link's single-line weight";
    const auto withoutFlag = [](const std::wstring& pairs) {
        return host::ToUpperWide(pairs.substr(0, pairs.rfind(L'|')));
    };
    for (const auto& [what, singlePart, twinPart] :
         {std::tuple{"the run", single.runPairs, twin.runPairs},
          std::tuple{"the tee", LinePairs(single.tee), LinePairs(twin.tee)},
          std::tuple{"the branch piece", LinePairs(single.branch), LinePairs(twin.branch)}}) {
        SCOPED_TRACE(what);
        const std::wstring& got = singlePart;
        const std::wstring& wanted = twinPart;
        EXPECT_EQ(withoutFlag(got), withoutFlag(wanted)) << Utf8(got) << " vs " << Utf8(wanted);
        EXPECT_TRUE(got.ends_with(L"|0")) << Utf8(got);
        EXPECT_TRUE(wanted.ends_with(L"|1")) << Utf8(wanted);
    }
}

}  // namespace
}  // namespace tarvo::testing
