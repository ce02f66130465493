// Rack parts edited or drawn in a linked section drawing mirrored into the plan: the re-made plan
// piece (ends by view letter, level, slope items, links both ways), the plan kept when no
// replacement can be made, the whole route built from three section parts, and the slope and
// riser level rules.
#include "tarvo/rack/rack_section_route.h"

#include "rack_linked_fixture.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_link_fields.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_plan_counterparts.h"
#include "tarvo/rack/rack_route_kinds.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::rack {
namespace {

class RackSectionRouteTest : public testing::RackLinkedTest {
protected:
    void SetUp() override
    {
        RackLinkedTest::SetUp();
        tarvo::testing::WriteBytes(SystemDir() / "rack_views.txt", "1|0|1|90\n1|90|3|180\n");
        UseSettingsText("ｹｰﾌﾞﾙﾗｯｸ部品視方向ﾃｰﾌﾞﾙ=C:\\kx\\System\\rack_views.txt");
        KxComn_SetIniFile(tarvo::Settings().settingsFile.c_str());
        Build(*planBuilder, [&] {
            planPiece = planBuilder->PartAt(L"RT-100", {0, 0, 0}, {{0, 0, 0}, {2000, 0, 0}}, 4,
                                            {{L"S401", L"1000"}, {L"S122", L"100"}});
            planGroup = planBuilder->Group(L"RACKROUTE", {planPiece});
        });
    }
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        RackLinkedTest::TearDown();
    }

    host::ObjectId SectionStraight(const std::wstring& name, host::Point3d a, host::Point3d b,
                                   host::ObjectId planPart = {})
    {
        host::ObjectId id;
        Build(*sectionBuilder, [&] {
            id = sectionBuilder->PartAt(name, a, {a, b}, 4,
                                        {{L"S401", L"1000"}, {L"S121", L"300"}, {L"S122", L"100"}});
            if (!planPart.IsNull())
                Link(id, planPart);
        });
        return id;
    }

    // The mirroring as the section drawing's accepted point runs it: the section current and
    // locked, the drag at the accepted point.
    int Mirror(const host::ObjectIdList& parts, host::Point3d accepted,
               const std::wstring* handle)
    {
        drag.point = accepted;
        Use(*section);
        const host::DocumentLock sectionLock(*section);
        const int result = RackCore_MirrorSectionRoute(drag, parts, palette, handle, 0, &made);
        EXPECT_EQ(host::DocumentManager::Get().Current(), section);
        EXPECT_FALSE(RackSectionMirroring);
        return result;
    }

    static std::wstring Handle(host::ObjectId id) { return id.GetHandle().ToText(); }
    static host::StringList Plane(host::ObjectId id)
    {
        return hostutil::XDataStrings(id, L"KX_PLANE").value_or(host::StringList{});
    }
    static std::vector<std::wstring> LinkFields(host::ObjectId id)
    {
        std::vector<std::wstring> fields;
        (void)ReadRackLinkFields(id, fields);
        fields.resize(std::max<std::size_t>(fields.size(), 8));
        return fields;
    }
    static bool IsAlive(host::ObjectId id) { return bool(host::OpenForRead<host::BlockReference>(id)); }
    std::size_t PlanModelCount()
    {
        auto space = host::OpenForRead<host::BlockRecord>(plan->GetDatabase().ModelSpaceId());
        return space ? space->EntityIds().size() : 0;
    }
    bool InPlanGroup(host::ObjectId id)
    {
        host::ObjectIdList members;
        return RootComn_GetGroupMember(planGroup, members) == 0 &&
               std::find(members.begin(), members.end(), id) != members.end();
    }

    host::ObjectId planPiece;
    host::ObjectId planGroup;
    dragdata drag;
    CCRackView palette;
    host::ObjectIdList made;
};

TEST_F(RackSectionRouteTest, ALengthenedLevelSectionPieceReMakesItsPlanPieceAndLinksBothWays)
{
    const host::ObjectId piece = SectionStraight(L"RT-001", {0, 1050, 0}, {3000, 1050, 0}, planPiece);
    const std::wstring handle = Handle(planPiece);
    EXPECT_EQ(Mirror({piece}, {3000, 1050, 0}, &handle), -1);  // no route builder ran

    ASSERT_EQ(made.size(), 1u);
    const host::ObjectId remade = made.front();
    EXPECT_FALSE(IsAlive(planPiece));
    ASSERT_TRUE(IsAlive(remade));
    const std::vector<host::Point3d> ends = duct::ConnectPointsOf(remade);
    ASSERT_GE(ends.size(), 2u);
    EXPECT_NEAR(std::min(ends[0].x, ends[1].x), 0.0, 1e-9);
    EXPECT_NEAR(std::max(ends[0].x, ends[1].x), 3000.0, 1e-9);  // the moved end at the section x
    EXPECT_NEAR(ends[0].y, 0.0, 1e-9);
    EXPECT_EQ(duct::AttrText(remade, L"S401"), L"1000");  // 1050 less half the height
    EXPECT_EQ(duct::AttrText(remade, L"S304"), L"3000");
    EXPECT_EQ(duct::AttrText(remade, L"S402"), L"0");
    const auto fields = LinkFields(remade);
    EXPECT_EQ(fields[2], L"01");
    EXPECT_EQ(fields[6], L"0.0");
    EXPECT_EQ(fields[7], L"0");
    EXPECT_EQ(Plane(remade), (host::StringList{Handle(piece), L"A"}));
    EXPECT_EQ(Plane(piece), (host::StringList{Handle(remade)}));
    EXPECT_TRUE(InPlanGroup(remade));
    EXPECT_EQ(palette.linkedObject, remade);
    EXPECT_NEAR(palette.linkedPoint.x, 3000.0, 1e-9);
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
}

TEST_F(RackSectionRouteTest, SectionSlopesBecomeCrossSlopeItemsAndTheMeanLevel)
{
    struct Case {
        const char* what;
        double deg;
        double s402;      // expected ratio
        double crsa;      // expected cross-slope angle; < 0 for no item
        const wchar_t* direction;
    };
    const Case cases[] = {
        {"44.8 degrees snaps to one", 44.8, 1.0, 45.0, L"1"},
        {"44.5 degrees keeps its ratio", 44.5, std::tan(44.5 * std::numbers::pi / 180.0), 44.5,
         L"1"},
        {"falling at 30 degrees", -30.0, -std::tan(30.0 * std::numbers::pi / 180.0), 30.0, L"2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        made.clear();
        Build(*planBuilder, [&] {
            planPiece = planBuilder->PartAt(L"RT-100", {0, 0, 0}, {{0, 0, 0}, {2000, 0, 0}}, 4,
                                            {{L"S401", L"1000"}, {L"S122", L"100"}});
            std::wstring name;
            ASSERT_EQ(RootComn_AddGroupMember(planGroup, planPiece, name), 0);
        });
        const double rise = 1000.0 * std::tan(c.deg * std::numbers::pi / 180.0);
        const host::Point3d end{1000, 1050 + rise, 0};
        const host::ObjectId piece = SectionStraight(L"RT-001", {0, 1050, 0}, end, planPiece);
        const std::wstring handle = Handle(planPiece);
        (void)Mirror({piece}, end, &handle);
        ASSERT_EQ(made.size(), 1u);
        const host::ObjectId remade = made.front();
        EXPECT_NEAR(host::WtoF(duct::AttrText(remade, L"S402")), c.s402, 1e-12);
        const auto fields = LinkFields(remade);
        EXPECT_NEAR(host::WtoF(fields[6]), c.crsa, 1e-6);
        EXPECT_EQ(fields[7], c.direction);
        // The mean of the far end's level (1000) and the accepted end's.
        EXPECT_NEAR(host::WtoF(duct::AttrText(remade, L"S401")), 1000.0 + rise / 2.0, 1e-6);
    }
}

TEST_F(RackSectionRouteTest, AVerticalSectionPieceWritesNoCrossSlope)
{
    const host::ObjectId piece = SectionStraight(L"RT-001", {2000, 1050, 0}, {2000, 2050, 0}, planPiece);
    const std::wstring handle = Handle(planPiece);
    (void)Mirror({piece}, {2000, 2050, 0}, &handle);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(duct::AttrText(made.front(), L"S402"), L"0");
    const auto fields = LinkFields(made.front());
    EXPECT_EQ(fields[6], L"");
    EXPECT_EQ(fields[7], L"");
    EXPECT_EQ(fields[2], L"01");
}

TEST_F(RackSectionRouteTest, ViewLetterCMapsANegativeSectionXToAPositivePlanX)
{
    palette.sectionDirectionCode = L"C";
    const host::ObjectId piece = SectionStraight(L"RT-001", {0, 1050, 0}, {-2500, 1050, 0}, planPiece);
    const std::wstring handle = Handle(planPiece);
    (void)Mirror({piece}, {-2500, 1050, 0}, &handle);
    ASSERT_EQ(made.size(), 1u);
    const std::vector<host::Point3d> ends = duct::ConnectPointsOf(made.front());
    ASSERT_GE(ends.size(), 2u);
    EXPECT_NEAR(std::max(ends[0].x, ends[1].x), 2500.0, 1e-9);
    EXPECT_NEAR(std::min(ends[0].x, ends[1].x), 0.0, 1e-9);
    EXPECT_EQ(Plane(made.front()), (host::StringList{Handle(piece), L"C"}));
}

TEST_F(RackSectionRouteTest, ThePlanPartStaysWhenNoReplacementCanBeMade)
{
    // The section piece is gone (an undo took it) before the plan follows: no plan piece can be
    // made from it.
    const host::ObjectId gone =
        SectionStraight(L"RT-009", {0, 1050, 0}, {3000, 1050, 0}, planPiece);
    Build(*sectionBuilder, [&] {
        auto object = host::OpenForWrite<host::DbObject>(gone);
        ASSERT_TRUE(object);
        ASSERT_EQ(object->Erase(), host::Status::Ok);
    });
    const host::StringList planeBefore = Plane(planPiece);
    const std::size_t countBefore = PlanModelCount();
    const std::wstring handle = Handle(planPiece);
    EXPECT_EQ(Mirror({gone}, {3000, 1050, 0}, &handle), -1);
    EXPECT_TRUE(IsAlive(planPiece));
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(PlanModelCount(), countBefore);
    EXPECT_EQ(Plane(planPiece), planeBefore);
    EXPECT_TRUE(palette.linkedObject.IsNull());
}

// A section piece standing for a plan riser re-makes the riser: the end the drawn line did not
// start from stays (here the riser's low end, 1000), the other goes to the section piece's far
// end; the old riser goes only once the new one exists.
TEST_F(RackSectionRouteTest, ASectionPieceOfAPlanRiserReMakesTheRiser)
{
    host::ObjectId riser;
    Build(*planBuilder, [&] {
        riser = planBuilder->PartAt(L"RBS-100", {2000, 0, 0}, {{2000, 0, 0}}, 4,
                                    {{L"S401", L"1000"}, {L"S304", L"1500"}, {L"S122", L"100"}});
        planGroup = planBuilder->Group(L"RACKROUTE2", {riser});
    });
    ASSERT_EQ(GetRackPartType(riser), kRiserType);
    const host::ObjectId piece = SectionStraight(L"RT-002", {2000, 2500, 0}, {2000, 500, 0}, riser);
    const std::wstring handle = Handle(riser);
    EXPECT_EQ(Mirror({piece}, {2000, 2500, 0}, &handle), -1);

    ASSERT_EQ(made.size(), 1u);
    const host::ObjectId remade = made.front();
    EXPECT_FALSE(IsAlive(riser)) << "the old riser gives way";
    ASSERT_TRUE(IsAlive(remade));
    EXPECT_EQ(GetRackPartType(remade), kRiserType);
    Use(*plan);
    const host::Point3d at = RuleComn_getInsertPos(remade);
    EXPECT_NEAR(at.x, 2000.0, 1e-9);
    EXPECT_NEAR(at.y, 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(host::WtoF(duct::AttrText(remade, L"S401")), 500.0) << "the far end";
    EXPECT_DOUBLE_EQ(host::WtoF(duct::AttrText(remade, L"S304")), 500.0) << "up to the kept 1000";
    EXPECT_EQ(Plane(remade).front(), Handle(piece));
    EXPECT_EQ(Plane(piece), (host::StringList{Handle(remade)}));
    EXPECT_TRUE(InPlanGroup(remade));
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
}

TEST_F(RackSectionRouteTest, ThreeSectionPartsEndingInAPieceBuildTheRouteInThePlan)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-001";
    spec.at = {2000, 1050, 0};
    spec.connectMarks = {{-100, 0, 0}, {100, 0, 0}};
    spec.linkRecord = L"4|0|01|LJDF20|";
    spec.attributes = {{L"SSP1", L"300 100"}, {L"SSP2", L"90"}, {L"S122", L"100"}};
    host::ObjectId joint;
    Build(*sectionBuilder, [&] {
        joint = sectionBuilder->Place(spec);
        EXPECT_TRUE(duct::StoreDuctParaRecord(joint, {L"ﾗｯｸ", L"複線PG:LJDF20"}));
    });
    const host::ObjectId base = SectionStraight(L"RT-002", {0, 1050, 0}, {2000, 1050, 0}, planPiece);
    const host::ObjectId rise = SectionStraight(L"RT-003", {2000, 1050, 0}, {2000, 2050, 0});
    EXPECT_EQ(Mirror({joint, base, rise}, {2000, 2050, 0}, nullptr), 0);
    // The rise stands in the plan as a riser symbol linked to it.
    host::ObjectId stand;
    for (const host::ObjectId id : made)
        if (duct::PartNameOf(id).starts_with(L"RBS-"))
            stand = id;
    ASSERT_FALSE(stand.IsNull());
    EXPECT_EQ(Plane(stand), (host::StringList{Handle(rise), L"A"}));
    EXPECT_TRUE(IsAlive(planPiece));  // no plan part was named: nothing erased
    // A later commit's parts join the plan route the earlier ones built: the base piece stands
    // for the plan piece already there, so what this commit builds joins that piece's group.
    for (const host::ObjectId id : made)
        EXPECT_TRUE(InPlanGroup(id)) << duct::PartNameOf(id);
    EXPECT_TRUE(InPlanGroup(planPiece));
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
}

// A rise drawn in the section after a level piece: the section's inside vertical elbow (as drawn,
// its code only in its link record) has its corner at the rise and its level arm back to 1400.
// Its plan counterpart is the elbow seen from above, whose connection points meet the plan
// piece, now cut where the bend starts, and the riser at the corner.
TEST_F(RackSectionRouteTest, ASectionElbowCutsThePlanPieceWhereTheBendStarts)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-001";
    spec.at = {2000, 1050, 0};
    spec.connectMarks = {{0, 600, 0}, {-600, 0, 0}};
    spec.linkRecord = L"4|0|1|LJDF22|強電|幹線設備";
    spec.attributes = {{L"SSP1", L"300 100 300 100"}, {L"SSP2", L"90.0"}, {L"S122", L"100"}};
    host::ObjectId joint;
    Build(*sectionBuilder, [&] { joint = sectionBuilder->Place(spec); });
    ASSERT_EQ(GetRackFittingKind(joint), 105) << "the code of a drawn elbow is its link's";
    // The route's size, 300 x 100, as the drawing's engine holds it (the plan symbol's arm and
    // the riser are drawn at it); the engine state is put back after the test.
    struct KeptRackState {
        RackEngineState kept = RackState();
        ~KeptRackState() { RackState() = kept; }
    } keptState;
    RackMainWidth = RackBranchWidth = RackCurrentWidth = 300;
    RackMainHeight = RackBranchHeight = RackCurrentHeight = 100;
    // As the section commit leaves them: each piece's length runs to the elbow's corner, its
    // connection points stop at the elbow's arm.
    const auto sectionPiece = [&](const wchar_t* name, host::Point3d at,
                                  std::vector<host::Point3d> connect,
                                  std::vector<host::Point3d> length) {
        kxcomn_test::PartSpec piece;
        piece.name = name;
        piece.at = at;
        piece.connectMarks = std::move(connect);
        piece.lengthMarks = std::move(length);
        piece.linkKind = 4;
        piece.attributes = {{L"S401", L"1000"}, {L"S121", L"300"}, {L"S122", L"100"}};
        host::ObjectId id;
        Build(*sectionBuilder, [&] { id = sectionBuilder->Place(piece); });
        return id;
    };
    const host::ObjectId base = sectionPiece(L"RT-002", {0, 1050, 0}, {{0, 0, 0}, {1400, 0, 0}},
                                             {{0, 0, 0}, {2000, 0, 0}});
    Build(*sectionBuilder, [&] { Link(base, planPiece); });
    const host::ObjectId rise = sectionPiece(L"RT-003", {2000, 1050, 0},
                                             {{0, 600, 0}, {0, 1000, 0}}, {{0, 0, 0}, {0, 1000, 0}});
    EXPECT_EQ(Mirror({joint, base, rise}, {2000, 2050, 0}, nullptr), 0);

    host::ObjectId symbol, stand, piece;
    auto space = host::OpenForRead<host::BlockRecord>(plan->GetDatabase().ModelSpaceId());
    ASSERT_TRUE(space);
    for (const host::ObjectId id : space->EntityIds()) {
        const std::wstring name = duct::PartNameOf(id);
        if (name.starts_with(L"RBSL"))
            symbol = id;
        else if (name.starts_with(L"RBS-"))
            stand = id;
        else if (name.starts_with(L"RT"))
            piece = id;
    }
    ASSERT_FALSE(symbol.IsNull()) << "the elbow's plan symbol";
    ASSERT_FALSE(stand.IsNull()) << "the riser stays";
    ASSERT_FALSE(piece.IsNull());
    const auto near = [](const std::vector<host::Point3d>& points, host::Point3d at) {
        return std::any_of(points.begin(), points.end(), [&](const host::Point3d& p) {
            return std::hypot(p.x - at.x, p.y - at.y) <= 0.1;
        });
    };
    const std::vector<host::Point3d> ports = duct::ConnectPointsOf(symbol);
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_TRUE(near(ports, {1400, 0, 0})) << "the level arm meets the cut piece";
    EXPECT_TRUE(near(ports, {2000, 0, 0})) << "the corner stands at the riser";
    const std::vector<host::Point3d> ends = duct::ConnectPointsOf(piece);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(near(ends, {0, 0, 0}));
    EXPECT_TRUE(near(ends, {1400, 0, 0})) << "the plan piece ends where the bend starts";
    EXPECT_TRUE(near(duct::ConnectPointsOf(stand), {2000, 0, 0}));
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
}

TEST_F(RackSectionRouteTest, NothingHappensOutsideASectionDrawing)
{
    const host::ObjectId piece = SectionStraight(L"RT-001", {0, 1050, 0}, {3000, 1050, 0}, planPiece);
    const std::wstring handle = Handle(planPiece);
    palette.linkedObject = piece;
    drag.point = {3000, 1050, 0};
    Use(*plan);
    EXPECT_EQ(RackCore_MirrorSectionRoute(drag, {piece}, palette, &handle, 0, &made), -1);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(IsAlive(planPiece));
    EXPECT_TRUE(palette.linkedObject.IsNull());  // the continuation target is cleared first
}

TEST(RackSectionRouteRules, RatiosSnapNearOneAndVanishNearZero)
{
    struct Case {
        host::Point3d a, b;
        double ratio;
        bool vertical;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1000, 993, 0}, 1.0, false},
        {{0, 0, 0}, {1000, -1009, 0}, -1.0, false},
        {{0, 0, 0}, {1000, 983, 0}, 0.983, false},
        {{0, 0, 0}, {-1000, 500, 0}, 0.5, false},
        {{0, 5, 0}, {1000, 5 + 1e-12, 0}, 0.0, false},
        {{0, 0, 0}, {1000, 1e-8, 0}, 0.0, false},
        {{7, 0, 0}, {7, 900, 0}, 0.0, true},
    };
    for (const Case& c : cases) {
        const RackSectionSlope slope = RackSectionSlopeOf(c.a, c.b);
        EXPECT_NEAR(slope.ratio, c.ratio, 1e-12) << c.b.y;
        EXPECT_EQ(slope.vertical, c.vertical) << c.b.y;
    }
}

TEST(RackSectionRouteRules, ARiserWithoutLevelStartsByWhereItsLineStarts)
{
    EXPECT_EQ(RackRiserDefaultLevel(1500.0), -1200.0);
    EXPECT_EQ(RackRiserDefaultLevel(1400.0), -1200.0);
    EXPECT_EQ(RackRiserDefaultLevel(1000.0), 4000.0);
}

}  // namespace
}  // namespace tarvo::rack
