// Route replacement at a part: a part placed on a route line, at its free end or at one end;
// pieces, directions, measure points, carried records and memberships, reactor order.
#include "kxcomn/data/route/route_replacement.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/tests/route_rules_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <cmath>
#include <filesystem>
#include <numbers>

namespace kxcomn_test {
namespace {

using kxcomn::kAttributeApp;
using kxcomn::kDiameterId;
using kxcomn::kHeightId;
using kxcomn::kLengthId;
using kxcomn::kLinkApp;
using kxcomn::kRotation2dApp;
using kxcomn::kRotation3dApp;

namespace fs = std::filesystem;

class RouteReplacementTest : public RouteRulesFixture {
protected:
    static host::ObjectId BlockOf(host::ObjectId reference)
    {
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        return opened ? opened->BlockRecordId() : host::ObjectId();
    }
    static std::pair<host::Point3d, host::Point3d> Ends(host::ObjectId line)
    {
        host::Point3d s, e;
        EXPECT_EQ(RuleComn_rootPoint(line, s, e, false), 0);
        return {s, e};
    }
    static bool Member(host::ObjectId group, host::ObjectId id)
    {
        auto opened = host::OpenForRead<host::Group>(group);
        return opened && opened->Has(id);
    }
    void Save(const char* name)
    {
        const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "RouteReplacementTest";
        fs::create_directories(folder);
        EXPECT_EQ(host::dxf::Write(builder.Db(), folder / name).status(), host::Status::Ok);
    }
};

TEST_F(RouteReplacementTest, AValveOnAFreeLineSplitsItInTwo)
{
    const host::ObjectId line =
        RouteLine({0, 0, 0}, {100, 0, 0}, {{kLengthId, L"100"}, {kDiameterId, L"20"}});
    const host::StringList tlink{L"T1"}, report{L"0", L"r"}, other{L"x", L"y"};
    ASSERT_EQ(hostutil::WriteXDataStrings(line, L"KX_TANNO_TLINK", tlink),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(line, L"KX_REPORT", report),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(line, L"KX_OTHER", other), hostutil::XDataWrite::Written);
    const host::ObjectId neighbour = RouteLine({300, 0, 0}, {400, 0, 0});
    const host::ObjectId route = builder.Group(L"*", {line, neighbour});
    // An annotation group; its first member, a duct, keeps it from being a pipe route group.
    const host::ObjectId duct = builder.Piece(L"RT-D", {0, 300, 0}, {100, 300, 0}, 2);
    const host::ObjectId notes = builder.Group(L"TANNO", {duct, line});
    const host::ObjectId oldBlock = BlockOf(line);
    const host::ObjectId valve = Valve({40, 0, 0});

    host::ObjectIdList made{host::ObjectId()};
    host::ObjectIdList groups;
    ASSERT_EQ(RuleComn_rootReplace(&Maker, line, valve, made, &groups, 1, true, false, false), 0);
    ASSERT_EQ(made.size(), 2u);

    // Each piece runs in the line's direction, from an end to the valve's facing point.
    const auto [s0, e0] = Ends(made[0]);
    const auto [s1, e1] = Ends(made[1]);
    EXPECT_TRUE(SamePoint(s0, {0, 0, 0}));
    EXPECT_TRUE(SamePoint(e0, {35, 0, 0}));
    EXPECT_TRUE(SamePoint(s1, {45, 0, 0}));
    EXPECT_TRUE(SamePoint(e1, {100, 0, 0}));
    ASSERT_EQ(Calls().size(), 2u);
    // The piece at the end farther from the valve is made first; measure points at the valve's
    // position and at the line's ends.
    EXPECT_TRUE(SamePoint(Calls()[0].from, {45, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[0].measureStart, {40, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[0].measureEnd, {100, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[1].measureStart, {0, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[1].measureEnd, {40, 0, 0}));

    // The reactors: erase, then terminated with the new lines in order.
    ASSERT_EQ(reactor.calls.size(), 2u);
    EXPECT_EQ(reactor.calls[0].what, "erase");
    EXPECT_EQ(reactor.calls[0].line, line);
    EXPECT_EQ(reactor.calls[1].what, "terminated");
    EXPECT_EQ(reactor.calls[1].ids, made);

    // Records: attributes with the length recomputed, every application's data.
    EXPECT_EQ(Record(made[0], kAttributeApp),
              (host::StringList{L"2|RT-PIPE|1|", L"S304|40|1|0|99|1|", L"S120|20|1|0|99|1|"}));
    EXPECT_EQ(Record(made[1], kAttributeApp)[1], L"S304|60|1|0|99|1|");
    EXPECT_EQ(Record(made[1], L"KX_OTHER"), other);
    EXPECT_EQ(Record(made[0], L"KX_TANNO_TLINK"), tlink);
    EXPECT_EQ(Record(valve, L"KX_REPORT"), report);

    // Memberships: the route group and the annotation group hold the new lines.
    EXPECT_EQ(groups, host::ObjectIdList{route});
    for (host::ObjectId id : made) {
        EXPECT_TRUE(Member(route, id));
        EXPECT_TRUE(Member(notes, id));
    }
    EXPECT_TRUE(Member(notes, valve));
    EXPECT_FALSE(Member(route, line));

    // The old line and its block are gone.
    EXPECT_FALSE(host::OpenForRead(line));
    EXPECT_FALSE(host::OpenForRead(oldBlock));
    Save("valve_on_free_line.dxf");
}

TEST_F(RouteReplacementTest, TheTextSwitchAndTheIdCollectorComeBackAsTheCallerHadThem)
{
    struct Case {
        const char* name;
        bool shownBefore;
        bool callerCollects;
    };
    const Case cases[] = {
        {"texts shown, nobody collecting", true, false},
        {"texts already hidden by the caller", false, false},
        {"the caller collecting the ids of what is added", true, true},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        y += 500;  // each case on a drawing area of its own
        const host::ObjectId line = RouteLine({0, y, 0}, {100, y, 0});
        const host::ObjectId valve = Valve({40, y, 0});
        host::ObjectIdList callersIds;
        kxcomn::route::SetAnnotationShown(c.shownBefore);
        KxComn_addObjIDs(c.callerCollects ? &callersIds : nullptr);

        host::ObjectIdList made{host::ObjectId()};
        EXPECT_EQ(RuleComn_rootReplace(&Maker, line, valve, made, nullptr, 1, true, false, false),
                  0);
        EXPECT_EQ(made.size(), 2u) << "a split hides the texts while the pieces are made";
        EXPECT_EQ(kxcomn::route::AnnotationShown(), c.shownBefore);
        // The caller's collector is back: what is added now is collected there, and only that.
        const std::size_t before = callersIds.size();
        host::ObjectId added;
        ASSERT_EQ(KxComn_addEntity(new host::Line({0, y + 200, 0}, {1, y + 200, 0}), &added), 0);
        if (c.callerCollects) {
            ASSERT_EQ(callersIds.size(), before + 1);
            EXPECT_EQ(callersIds.back(), added);
        } else {
            EXPECT_TRUE(callersIds.empty());
        }
        KxComn_addObjIDs(nullptr);
        kxcomn::route::SetAnnotationShown(true);
    }
}

TEST_F(RouteReplacementTest, WithoutSplitOneLineFromTheFartherEnd)
{
    const host::ObjectId line = RouteLine({0, 0, 0}, {100, 0, 0});
    const host::ObjectId valve = Valve({30, 0, 0});
    host::ObjectIdList made;
    ASSERT_EQ(RuleComn_rootReplace(&Maker, line, valve, made, nullptr, 1, false, false, false), 0);
    ASSERT_EQ(made.size(), 1u);
    // From the far end (100) to the valve's point facing it (35), turned to the line's direction.
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_TRUE(SamePoint(Calls()[0].from, {35, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[0].to, {100, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[0].measureStart, {30, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[0].measureEnd, {100, 0, 0}));
}

TEST_F(RouteReplacementTest, RotatedLinesKeepTheirDirectionAndCarryTheTurn)
{
    const host::ObjectId line = RouteLine({0, 0, 0}, {100, 0, 0});
    const host::StringList turn{L"0.5"};
    ASSERT_EQ(hostutil::WriteXDataStrings(line, kRotation2dApp, turn),
              hostutil::XDataWrite::Written);
    const host::ObjectId valve = Valve({30, 0, 0});
    host::ObjectIdList made;
    ASSERT_EQ(RuleComn_rootReplace(&Maker, line, valve, made, nullptr, 1, true, false, false), 0);
    ASSERT_EQ(made.size(), 2u);
    // Not reversed: both run against the line; the one starting nearer its start comes first.
    const auto [s0, e0] = Ends(made[0]);
    const auto [s1, e1] = Ends(made[1]);
    EXPECT_TRUE(SamePoint(s0, {25, 0, 0}));
    EXPECT_TRUE(SamePoint(e0, {0, 0, 0}));
    EXPECT_TRUE(SamePoint(s1, {100, 0, 0}));
    EXPECT_TRUE(SamePoint(e1, {35, 0, 0}));
    // The record changes in place: the second line starts from the first one's value.
    const double first = std::stod(Record(made[0], kRotation2dApp).at(0));
    const double second = std::stod(Record(made[1], kRotation2dApp).at(0));
    EXPECT_NEAR(first, 0.5 - std::numbers::pi, 1e-12);
    EXPECT_NEAR(second, 0.5 - 2 * std::numbers::pi, 1e-12);
}

TEST_F(RouteReplacementTest, APartAtTheFreeEndOfALineFromEquipment)
{
    host::Line geometry({0, 0, 0}, {100, 0, 0});
    host::ObjectId line;
    ASSERT_EQ(RuleComn_rootBlock(&geometry, {-10, 0, 0}, {100, 0, 0}, &line, nullptr), 0);
    const host::StringList link{L"1|P|0|", L"link"};
    ASSERT_EQ(hostutil::WriteXDataStrings(line, kLinkApp, link), hostutil::XDataWrite::Written);
    const host::ObjectId pump = builder.PartAt(L"KK-P", {-20, 0, 0}, {{0, 0, 0}}, 0);
    builder.Group(L"*", {pump, line});
    const host::ObjectId cap = Valve({100, 0, 0}, 5, L"RBE-001");

    host::ObjectIdList made;
    ASSERT_EQ(RuleComn_rootReplace(&Maker, line, cap, made, nullptr, 1, true, false, false), 0);
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_TRUE(SamePoint(Calls()[0].from, {0, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[0].to, {95, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[0].measureStart, {-10, 0, 0}));  // the length point at the pump
    EXPECT_TRUE(SamePoint(Calls()[0].measureEnd, {100, 0, 0}));
}

TEST_F(RouteReplacementTest, APartAlreadyAtTheAttachedEndChangesNothing)
{
    const host::ObjectId line = RouteLine({0, 0, 0}, {100, 0, 0});
    const host::ObjectId pump = builder.PartAt(L"KK-P", {-20, 0, 0}, {{0, 0, 0}}, 0);
    builder.Group(L"*", {pump, line});
    host::ObjectIdList made;
    EXPECT_EQ(RuleComn_rootReplace(&Maker, line, pump, made, nullptr, 1, true, false, false), -2);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(Calls().empty());
    ASSERT_EQ(reactor.calls.size(), 1u);
    EXPECT_EQ(reactor.calls[0].ids, host::ObjectIdList{line});
    EXPECT_TRUE(host::OpenForRead(line));
}

TEST_F(RouteReplacementTest, DegeneratePiecesLeaveTheLine)
{
    const host::ObjectId line = RouteLine({0, 0, 0}, {100, 0, 0});
    PartSpec spec;  // a part covering the whole line, its points at the line's ends
    spec.name = L"RBV-LONG";
    spec.connectMarks = {{-50, 0, 0}, {50, 0, 0}};
    spec.hiddenOutline = {{-60, -10}, {60, -10}, {60, 10}, {-60, 10}};
    spec.at = {50, 0, 0};
    spec.linkKind = 1;
    const host::ObjectId cover = builder.Place(spec);
    host::ObjectIdList made;
    EXPECT_EQ(RuleComn_rootReplace(&Maker, line, cover, made, nullptr, 1, true, false, false), -1);
    EXPECT_EQ(made, host::ObjectIdList{line});
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(host::OpenForRead(line));
    ASSERT_EQ(reactor.calls.size(), 1u);
    EXPECT_EQ(reactor.calls[0].what, "terminated");
}

TEST_F(RouteReplacementTest, EndModeCutsBackToThePart)
{
    const host::ObjectId line = RouteLine({0, 0, 0}, {100, 0, 0});
    const host::ObjectId cap = Valve({100, 0, 0}, 5, L"RBE-001");
    host::ObjectIdList made;
    ASSERT_EQ(RuleComn_rootReplace(&Maker, line, cap, made, nullptr, 1, true, false, true), 0);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_TRUE(SamePoint(Calls()[0].from, {0, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[0].to, {95, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[0].measureEnd, {100, 0, 0}));
}

TEST_F(RouteReplacementTest, NoRouteLineAndNoMaker)
{
    const host::ObjectId valve = Valve({30, 0, 0});
    host::ObjectIdList made{valve};
    EXPECT_EQ(RuleComn_rootReplace(&Maker, valve, valve, made, nullptr, 1, true, false, false), -3);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(reactor.calls.empty());
    EXPECT_EQ(RuleComn_rootReplace(nullptr, valve, valve, made, nullptr, 1, true, false, false),
              -1);
}

TEST_F(RouteReplacementTest, SecondLineGetsTheThreeDimensionalPoint)
{
    const host::ObjectId line = RouteLine({0, 0, 0}, {100, 0, 0}, {{kHeightId, L"500"}});
    const host::StringList normal{L"0", L"0", L"1"};
    const host::StringList placed{L"a", L"b", L"c", L"d", L"0", L"0", L"0", L"tail"};
    ASSERT_EQ(hostutil::WriteXDataStrings(line, L"KX_ZDIR3D", normal),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(line, kRotation3dApp, placed),
              hostutil::XDataWrite::Written);
    const host::ObjectId valve = Valve({50, 0, 0});
    host::ObjectIdList made;
    ASSERT_EQ(RuleComn_rootReplace(&Maker, line, valve, made, nullptr, 1, true, false, false), 0);
    ASSERT_EQ(made.size(), 2u);
    const host::StringList second = Record(made[1], kRotation3dApp);
    ASSERT_EQ(second.size(), 8u);
    EXPECT_EQ(second[4], L"50");
    EXPECT_EQ(second[5], L"0");
    EXPECT_EQ(second[6], L"500");
    EXPECT_EQ(Record(made[0], kRotation3dApp), placed);
}

TEST_F(RouteReplacementTest, ALineBetweenTwoPiecesOfEquipmentMeasuresAtBoth)
{
    host::Line geometry({0, 0, 0}, {100, 0, 0});
    host::ObjectId line;
    ASSERT_EQ(RuleComn_rootBlock(&geometry, {-10, 0, 0}, {110, 0, 0}, &line, nullptr), 0);
    const host::StringList link{L"1|P|0|", L"link"};
    const host::StringList attributes{L"1|RT-PIPE|1|", L"S401|100|1|0|99|1|"};
    ASSERT_EQ(hostutil::WriteXDataStrings(line, kLinkApp, link), hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(line, kAttributeApp, attributes),
              hostutil::XDataWrite::Written);
    const host::ObjectId pump = builder.PartAt(L"KK-P", {-20, 0, 0}, {{0, 0, 0}}, 0);
    const host::ObjectId tank = builder.PartAt(L"KK-T", {120, 0, 0}, {{100, 0, 0}}, 0);
    builder.Group(L"*", {pump, line, tank});
    const host::ObjectId valve = Valve({50, 0, 0});
    const host::StringList turn{L"0", L"750"};
    ASSERT_EQ(hostutil::WriteXDataStrings(valve, kRotation2dApp, turn),
              hostutil::XDataWrite::Written);

    host::ObjectIdList made;
    ASSERT_EQ(RuleComn_rootReplace(&Maker, line, valve, made, nullptr, 1, true, false, false), 0);
    ASSERT_EQ(made.size(), 2u);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_TRUE(SamePoint(Calls()[0].from, {0, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[0].to, {45, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[0].measureStart, {-10, 0, 0}));  // length point at the pump
    EXPECT_TRUE(SamePoint(Calls()[0].measureEnd, {50, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[1].from, {55, 0, 0}));
    EXPECT_TRUE(SamePoint(Calls()[1].measureEnd, {110, 0, 0}));  // length point at the tank
    // The second line starts at the valve's height; the first keeps the line's.
    EXPECT_EQ(Record(made[1], kAttributeApp).at(1), L"S401|750|1|0|99|1|");
    EXPECT_EQ(Record(made[0], kAttributeApp).at(1), L"S401|100|1|0|99|1|");
}

TEST_F(RouteReplacementTest, ConnectionPointsForTheEndsOfARoute)
{
    const host::ObjectId line = RouteLine({0, 0, 0}, {100, 0, 0});
    const host::ObjectId valve = Valve({50, 0, 0});
    host::Point3d out;
    host::Point3d ref(100, 0, 0);
    EXPECT_EQ(RuleComn_rootReplace2(line, valve, out, &ref, 1), 0);
    EXPECT_TRUE(SamePoint(out, {55, 0, 0}));
    EXPECT_EQ(RuleComn_rootReplace2(line, valve, out, nullptr, 1), 0);
    EXPECT_TRUE(SamePoint(out, {45, 0, 0}));

    // Across the line: no point in line with it; the nearest one is given.
    PartSpec across;
    across.name = L"RBV-X";
    across.connectMarks = {{0, -5, 0}, {0, 5, 0}};
    across.at = {50, 20, 0};
    const host::ObjectId turned = builder.Place(across);
    EXPECT_EQ(RuleComn_rootReplace2(line, turned, out, &ref, 1), -1);
    EXPECT_TRUE(SamePoint(out, {50, 15, 0}));

    EXPECT_EQ(RuleComn_rootReplace3({{0, 0, 0}, {10, 0, 0}}, valve, out), 0);
    EXPECT_TRUE(SamePoint(out, {55, 0, 0}));
    EXPECT_EQ(RuleComn_rootReplace3({{0, 0, 0}, {0, 10, 0}}, valve, out), -1);
    EXPECT_EQ(RuleComn_rootReplace3({{0, 0, 0}}, host::ObjectId(), out), -1);

    const host::ObjectId pump = builder.PartAt(L"KK-P", {-5, 0, 0}, {{0, 0, 0}}, 0);
    EXPECT_TRUE(SamePoint(RuleComn_getMeasurePoint(out, pump, {0, 0, 0}, line), {0, 0, 0}));
    EXPECT_TRUE(SamePoint(RuleComn_getMeasurePoint(out, valve, {0, 0, 0}, line), {50, 0, 0}));
    EXPECT_TRUE(SamePoint(RuleComn_getMeasurePoint(out, line, {7, 0, 0}, line), {7, 0, 0}));
}

}  // namespace
}  // namespace kxcomn_test
