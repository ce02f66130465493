// An in-line flanged part joined to a route end that already has flange fittings.
#include "tarvo/equipment/palette/kiki_route_flanges.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_attribute_records.h"
#include "tarvo/equipment/palette/kiki_composite_split.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment;

// Builds a route end and an in-line part in a test drawing, runs JoinRouteEndFlanges on them and
// checks which objects survive and how far the part moved. RouteEnd has to run before the join,
// because it puts the route piece into data.locate.ids; Placed inserts the part and remembers the
// flange inside its block in ownFlange. Both overwrite the ids of an earlier call, so a test that
// calls them twice checks the newer objects. Parts start at x 0, which makes X afterwards the
// whole shift.
class KikiRouteFlangesTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        // Placed names this table and the key 01 as the source of its own flange, so the FGTP 1
        // written here describes that flange.
        WriteBytes(Installation() / "Parts" / "機器" / "フランジ.csv", "FGTP|1|6|0|99|0|\n");
        palette.m_work.inLineInsertion = 1;
    }
    // The route end: a piece up to the origin, a flange fitting of the type, a fitting "2" behind.
    void RouteEnd(const wchar_t* flangeType)
    {
        route = builder->Piece(L"RT-1", {-1000, 0, 0}, {0, 0, 0}, 1);
        // Begins where the route piece ends and spans x 0 to 20, so it counts 20 towards the
        // shift.
        flange = builder->PartAt(L"RBR-1", {}, {{0, 0, 0}, {20, 0, 0}}, 1,
                                 {{L"FGTP", flangeType}});
        // Begins where the flange fitting ends and spans x 20 to 30, which adds another 10.
        behind = builder->PartAt(L"RBR-2", {20, 0, 0}, {{20, 0, 0}, {30, 0, 0}}, 1,
                                 {{L"FGTP", L"2"}});
        builder->Group(L"*", {route, flange, behind});
        // Just the route piece is given as located; the join has to find the two fittings from it.
        data.locate.ids = {route};
    }
    // The placed part at the origin at X scale 2: its own flange at its first connection point.
    host::ObjectId Placed(std::vector<host::Point3d> marks = {{0, 0, 0}, {100, 0, 0}})
    {
        // The flange's two connection points are 5 apart. The counter in the name keeps the blocks
        // distinct when one test places two parts.
        const host::ObjectId flangeBlock =
            MakeBlock(L"FL" + std::to_wstring(++made), List(On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{}),
                                  On<host::PointEntity>(KXCONECT_LAYER.c_str(),
                                                        host::Point3d{5, 0, 0})));
        auto own = std::make_unique<host::BlockReference>(host::Point3d{}, flangeBlock);
        const host::StringList source = {L"C:\\kx\\Parts\\機器\\フランジ.csv", L"01"};
        (void)SetXDataStrings(*own, kAttributeFileApp, &source);
        std::vector<std::unique_ptr<host::Entity>> members;
        // The own flange goes in first because ids.front() is read as its id below; putting a mark
        // ahead of it would make ownFlange point at the mark.
        members.push_back(std::move(own));
        for (const host::Point3d& mark : marks)
            members.push_back(On<host::PointEntity>(KXCONECT_LAYER.c_str(), mark));
        host::ObjectIdList ids;
        const host::ObjectId part = Insert(MakeBlock(L"KK-IN" + std::to_wstring(made), std::move(members), &ids));
        ownFlange = ids.front();
        (void)host::OpenForWrite<host::BlockReference>(part)->SetScaleFactors({2, 2, 2});
        return part;
    }
    static double X(host::ObjectId part)
    {
        return host::OpenForRead<host::BlockReference>(part)->Position().x;
    }
    static bool Exists(host::ObjectId id) { return static_cast<bool>(host::OpenForRead<host::Entity>(id)); }

    CKikiDlg palette;
    dragdata data;
    host::ObjectId route, flange, behind, ownFlange;
    int made = 0;
};

TEST_F(KikiRouteFlangesTest, BothRouteFlangesGoAndThePartMovesByTheirLengthsAndItsOwnFlange)
{
    RouteEnd(L"1");
    const host::ObjectId part = Placed();
    JoinRouteEndFlanges(palette, part, data);
    EXPECT_FALSE(Exists(flange));
    EXPECT_FALSE(Exists(behind));
    EXPECT_TRUE(Exists(route));
    EXPECT_DOUBLE_EQ(X(part), 20 + 10 + 5 * 2) << "the fittings' lengths and the own flange x 2";
    EXPECT_FALSE(Exists(ownFlange)) << "in a plan the own flange is erased at once";
}

TEST_F(KikiRouteFlangesTest, InASectionTheOwnFlangeStaysHiddenAndMarked)
{
    // The drawing under test becomes section A of a second, new drawing that serves as its plan.
    // It is made current again before RouteEnd and Placed build in it.
    host::DocumentManager& documents = host::DocumentManager::Get();
    auto plan = documents.New();
    ASSERT_TRUE(plan);
    ASSERT_EQ(documents.SetCurrent(*doc), host::Status::Ok);
    SecPlanRecord record;
    record.plan = *plan;
    record.AppendSection(SecSection{L"A", doc, 1000.0, {}, {}});
    CSecCtrl::RegisterPlan(record);
    RouteEnd(L"1");
    const host::ObjectId part = Placed();
    JoinRouteEndFlanges(palette, part, data);
    ASSERT_TRUE(Exists(ownFlange));
    EXPECT_FALSE(host::OpenForRead<host::Entity>(ownFlange)->IsVisible());
    // The flange remains in the database, invisible and tagged, yet its length still counts: the
    // shift is 40 as in a plan.
    EXPECT_EQ(hostutil::XDataStrings(ownFlange, kEraseMarkApp), (host::StringList{L"erase"}));
    EXPECT_DOUBLE_EQ(X(part), 40);
}

TEST_F(KikiRouteFlangesTest, ARouteEndWithoutAFlangeFittingIsLeftAlone)
{
    // With type 3 next to the route, the fitting behind stays as well, although its own type 2 is
    // the same as in the joined case.
    RouteEnd(L"3");
    const host::ObjectId part = Placed();
    JoinRouteEndFlanges(palette, part, data);
    EXPECT_TRUE(Exists(flange));
    EXPECT_TRUE(Exists(behind));
    EXPECT_TRUE(Exists(ownFlange));
    EXPECT_DOUBLE_EQ(X(part), 0);

    // Type 1 would be joined with the mode on, so the surviving flange shows that the mode alone
    // decides here.
    palette.m_work.inLineInsertion = 0;
    RouteEnd(L"1");
    JoinRouteEndFlanges(palette, Placed(), data);
    EXPECT_TRUE(Exists(flange)) << "only an in-line insertion joins flanges";
}

TEST_F(KikiRouteFlangesTest, APartWithOneConnectionPointIsJoinedThere)
{
    RouteEnd(L"1");
    // The only mark lies at the origin. Without a second point to measure from, the shift is still
    // 20 + 10 + 10.
    const host::ObjectId part = Placed({{0, 0, 0}});
    JoinRouteEndFlanges(palette, part, data);
    EXPECT_FALSE(Exists(flange));
    EXPECT_DOUBLE_EQ(X(part), 40);
}

}  // namespace
}  // namespace tarvo::testing
