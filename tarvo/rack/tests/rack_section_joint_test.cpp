// The plan side of rack routes drawn in a linked section, on plan/section pairs built in the test:
// the dispatch, the riser stand and sloped piece of a level change, the new plan straight piece by
// view letter and the double-bend variant. Each case saves its plan drawing.
#include "tarvo/rack/rack_section_joint.h"

#include "rack_linked_fixture.h"

#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/section/plan_links.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tarvo::rack {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Each test draws parts in the section with Straight and Fitting, hands them to Accept as one list
// with the newest part last, and reads the result back through Counterpart and Plane. The base
// fixture supplies the two documents and their builders.
class RackSectionJointTest : public testing::RackLinkedTest {
protected:
    void SetUp() override
    {
        // Has to come first: the system folder, the settings and the plan builder used below
        // belong to the base fixture.
        RackLinkedTest::SetUp();
        tarvo::testing::WriteBytes(SystemDir() / "rack_views.txt", "1|0|1|90\n1|90|3|180\n");
        UseSettingsText("ｹｰﾌﾞﾙﾗｯｸ部品視方向ﾃｰﾌﾞﾙ=C:\\kx\\System\\rack_views.txt");
        // Set after the settings text has been written, since the path is taken from the settings.
        // This is state outside the fixture, so TearDown sets it again.
        KxComn_SetIniFile(tarvo::Settings().settingsFile.c_str());
        // The plan route the section route continues: one straight piece in a route group.
        Build(*planBuilder, [&] {
            planPiece = planBuilder->PartAt(L"RT-100", {0, 0, 0}, {{0, 0, 0}, {2000, 0, 0}}, 4,
                                            {{L"S401", L"1000"}, {L"S122", L"100"}});
            planGroup = planBuilder->Group(L"RACKROUTE", {planPiece});
        });
    }
    void TearDown() override
    {
        // The drawings are saved while the base fixture still holds both documents. A fatal
        // assertion in SavePlan returns from SavePlan alone, so the two steps below run even when
        // the check fails.
        SavePlan();
        KxComn_SetIniFile(L"");
        RackLinkedTest::TearDown();
    }
    // Every case leaves its plan and section drawings beside its output, and an independent
    // reader finds both whole and every KX_PLANE handle naming an object of the other drawing.
    void SavePlan()
    {
        const std::filesystem::path planFile = Root() / "plan.dxf";
        const std::filesystem::path sectionFile = Root() / "section.dxf";
        ASSERT_TRUE(host::dxf::Write(plan->GetDatabase(), planFile));
        ASSERT_TRUE(host::dxf::Write(section->GetDatabase(), sectionFile));
        const std::filesystem::path report = Root() / "check.txt";
        const std::string command = "/usr/bin/python3 -B \"" + std::string(KX_SOURCE_ROOT) +
                                    "/tarvo/rack/tests/rack_section_plan_check.py\" \"" +
                                    planFile.string() + "\" \"" + sectionFile.string() +
                                    "\" > \"" + report.string() + "\" 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(report).rdbuf();
        std::ifstream lines(report);
        int audits = 0;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string word, name;
            words >> word >> name;
            if (word == "audit") {
                int errors = -1;
                words >> errors;
                EXPECT_EQ(errors, 0) << line;
                ++audits;
            } else if (word == "link") {
                EXPECT_EQ(line.substr(line.size() - 3), " ok") << line;
            }
        }
        // Requires one audit line per drawing, so a report without any lines does not count as a
        // pass.
        EXPECT_EQ(audits, 2);
    }

    // In the section x runs along the route and y is the height of the part's centre. S401 is 1000
    // for every piece whatever its y, so a test that expects another level shows that the height
    // came from the geometry. Without a plan part the piece stays unlinked.
    host::ObjectId Straight(const std::wstring& name, host::Point3d a, host::Point3d b,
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
    // The bend text goes into SSP2, where "90" or "45" selects the variant under test. The
    // connection marks are relative to the insertion point, 100 to either side of it.
    host::ObjectId Fitting(const std::wstring& name, host::Point3d at, const std::wstring& bend,
                           host::ObjectId planPart = {})
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.connectMarks = {{-100, 0, 0}, {100, 0, 0}};
        spec.linkRecord = L"4|0|01|LJDF20|";
        // SSP1 gives width 300 and height 100. Most heights expected below subtract half of 100
        // from the centre; the variant after two bends subtracts half of 300.
        spec.attributes = {{L"SSP1", L"300 100"}, {L"SSP2", bend}, {L"S122", L"100"}};
        host::ObjectId id;
        Build(*sectionBuilder, [&] {
            id = sectionBuilder->Place(spec);
            EXPECT_TRUE(duct::StoreDuctParaRecord(id, {L"ﾗｯｸ", L"複線PG:LJDF20"}));
            if (!planPart.IsNull())
                Link(id, planPart);
        });
        return id;
    }
    // One accepted point: the call as the rack route entry makes it, in the plan with both
    // documents locked.
    void Accept(const host::ObjectIdList& list, host::Point3d point, const std::wstring& letter,
                int startMode = 0, host::ObjectId startEntity = {})
    {
        drag.point = point;
        RackSectionJointCall call;
        call.drag = &drag;
        call.list = &list;
        call.plan = plan;
        call.letter = letter;
        call.palette = &palette;
        call.startMode = startMode;
        call.view = &view;
        call.startEntity = startEntity;
        call.out = &out;
        // The plan is made current before either lock is taken, and the last check requires that
        // the builder leaves it current.
        Use(*plan);
        // Both locks end with this function, which lets a test check afterwards that the builder
        // left no lock of its own behind.
        const host::DocumentLock sectionLock(*section);
        const host::DocumentLock planLock(*plan);
        MirrorRackSectionJoint(call);
        EXPECT_EQ(host::DocumentManager::Get().Current(), plan);
    }
    // The first string is the handle of the counterpart in the other drawing. A view letter may
    // follow, on one side of the pair. An object without the data gives an empty list.
    static host::StringList Plane(host::ObjectId id)
    {
        return hostutil::XDataStrings(id, L"KX_PLANE").value_or(host::StringList{});
    }
    static std::wstring Handle(host::ObjectId id) { return id.GetHandle().ToText(); }
    // The plan object the section object's KX_PLANE names; null without one.
    host::ObjectId Counterpart(host::ObjectId sectionObject)
    {
        const host::StringList plane = Plane(sectionObject);
        if (plane.empty())
            return {};
        const auto handle = host::Handle::FromText(plane.front());
        if (!handle)
            return {};
        auto id = plan->GetDatabase().IdFromHandle(*handle);
        return id ? *id : host::ObjectId{};
    }
    // Compared before and after a call to show how many entities the builder left in the plan's
    // model space.
    std::size_t PlanModelCount()
    {
        auto space = host::OpenForRead<host::BlockRecord>(plan->GetDatabase().ModelSpaceId());
        return space ? space->EntityIds().size() : 0;
    }
    // The far-off fallback makes a position check fail plainly when the part can't be opened,
    // where a zero point might match by accident.
    static host::Point3d PositionOf(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position() : host::Point3d{-1e9, -1e9, -1e9};
    }

    host::ObjectId planPiece;
    host::ObjectId planGroup;
    dragdata drag;
    // The palette, the drag data, the view and the output list live as long as the test, so a
    // second Accept starts from what the first one left in them.
    CCRackView palette;
    host::ViewParams view;
    host::ObjectIdList out;
};

// A vertical rise has no length in the plan, so it becomes a riser stand there: S401 is its bottom
// and S304 its height above that. The joint gets a plan fitting of its own, and the piece before
// it keeps the plan piece it was linked to.
TEST_F(RackSectionJointTest, AVerticalRiseGivesARiserStandFromTheJointsBottomToTheNewOne)
{
    const host::ObjectId joint = Fitting(L"RBL-001", {2000, 1050, 0}, L"90");
    const host::ObjectId base = Straight(L"RT-002", {0, 1050, 0}, {2000, 1050, 0}, planPiece);
    const host::ObjectId rise = Straight(L"RT-003", {2000, 1050, 0}, {2000, 2050, 0});
    Accept({joint, base, rise}, {2000, 2050, 0}, L"A");

    const host::ObjectId stand = Counterpart(rise);
    ASSERT_FALSE(stand.IsNull());
    EXPECT_EQ(duct::PartNameOf(stand).substr(0, 4), L"RBS-");
    EXPECT_EQ(duct::AttrText(stand, L"S401"), L"1000");  // the joint's centre less half the base
    // The upper end is 2050 - 50 = 2000, and 2000 - 1000 = 1000.
    EXPECT_EQ(duct::AttrText(stand, L"S304"), L"1000");  // up to 2050 less half the rise's height
    // For a riser stand the letter is stored on the plan side. The level pieces tested further
    // down have it on the section side.
    EXPECT_EQ(Plane(stand), (host::StringList{Handle(rise), L"A"}));
    EXPECT_EQ(Plane(base), (host::StringList{Handle(planPiece)}));
    // The plan piece had no link back before the call; the builder adds it with the letter.
    EXPECT_EQ(Plane(planPiece), (host::StringList{Handle(base), L"A"}));
    EXPECT_EQ(palette.routeEnd.lastPlanPiece, stand);
    EXPECT_EQ(palette.routeEnd.lastPlanPoint.x, 2000.0);
    EXPECT_EQ(view.center.x, 2000.0);
    const host::ObjectId fitting = Counterpart(joint);
    ASSERT_FALSE(fitting.IsNull());
    EXPECT_EQ(duct::AttrText(fitting, L"S401"), L"1000");
    EXPECT_NE(std::find(out.begin(), out.end(), fitting), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), stand), out.end());
    // The new parts continue the group of the linked plan piece, and its name becomes the current
    // one.
    EXPECT_EQ(CurrentRouteGroupName, L"RACKROUTE");
    EXPECT_EQ(section->CurrentLock(), host::LockMode::NotLocked);
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
}

// The bottom is 1050.7 - 50 = 1000.7, written as 1000. The upper end is 2050.9 - 50 = 2000.9, and
// the height written is 1000. The joint fitting's own level is cut the same way.
TEST_F(RackSectionJointTest, WithZeroDecimalsHeightsAreCutToWholeNumbers)
{
    tarvo::testing::WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n実数精度桁数=0\n");
    const host::ObjectId joint = Fitting(L"RBL-001", {2000, 1050.7, 0}, L"90");
    const host::ObjectId base = Straight(L"RT-002", {0, 1050.7, 0}, {2000, 1050.7, 0}, planPiece);
    const host::ObjectId rise = Straight(L"RT-003", {2000, 1050.7, 0}, {2000, 2050.9, 0});
    Accept({joint, base, rise}, {2000, 2050.9, 0}, L"A");
    const host::ObjectId stand = Counterpart(rise);
    ASSERT_FALSE(stand.IsNull());
    EXPECT_EQ(duct::AttrText(stand, L"S401"), L"1000");
    EXPECT_EQ(duct::AttrText(stand, L"S304"), L"1000");
    EXPECT_EQ(duct::AttrText(Counterpart(joint), L"S401"), L"1000");
}

// S402 is the height gained divided by the run. From 1050 to 1550 that is 500, so a run of 1000
// gives 0.5 and a run of 250 gives 2.
TEST_F(RackSectionJointTest, AFortyFiveDegreeBendWithARunGivesASlopedPiece)
{
    struct Case {
        const char* what;
        double runLength;
        double acceptedY;
        const wchar_t* s402;
    };
    const Case cases[] = {{"run 1000", 1000.0, 1550.0, L"0.5"},
                          {"run 250", 250.0, 1550.0, L"2"},
                          {"accepted at the joint's height", 1000.0, 1050.0, L"0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The parts of earlier cases stay in both drawings; the output list alone is emptied for
        // the next round.
        out.clear();
        const host::ObjectId joint = Fitting(L"RBL-001", {2000, 1050, 0}, L"45");
        const host::ObjectId base =
            Straight(L"RT-002", {0, 1050, 0}, {2000, 1050, 0}, planPiece);
        const host::Point3d end{2000 + c.runLength, 1550, 0};
        const host::ObjectId slope = Straight(L"RT-003", {2000, 1050, 0}, end);
        Accept({joint, base, slope}, {end.x, c.acceptedY, 0}, L"A");
        const host::ObjectId piece = Counterpart(slope);
        ASSERT_FALSE(piece.IsNull());
        EXPECT_EQ(duct::PartNameOf(piece).substr(0, 3), L"RTM");
        EXPECT_EQ(duct::AttrText(piece, L"S402"), c.s402);
        const auto link = hostutil::XDataStrings(piece, L"KX_LINK");
        ASSERT_TRUE(link && !link->empty());
        // The same record is expected in all three cases, the level one included.
        EXPECT_EQ(link->front(), L"4|P|01||||45|1|");  // view 01, CRSA 45, rising
        EXPECT_EQ(duct::PartNameOf(Counterpart(joint)).substr(0, 6), L"RB45L-");
    }
}

// The newest piece runs 1000 to the left in the section. View A keeps that as -x in the plan, B
// turns it into -y and C mirrors it into +x.
TEST_F(RackSectionJointTest, LevelPiecesFollowTheViewLetter)
{
    struct Case {
        const wchar_t* letter;
        double dx, dy;
    };
    const Case cases[] = {{L"A", -1000, 0}, {L"B", 0, -1000}, {L"C", 1000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter));
        out.clear();
        // The oldest of the three pieces is the one with a plan link, and the builder finds the
        // place in the plan through it.
        const host::ObjectId older = Straight(L"RT-001", {4000, 1050, 0}, {3500, 1050, 0}, planPiece);
        const host::ObjectId before = Straight(L"RT-002", {3500, 1050, 0}, {3000, 1050, 0});
        // Drawn right to left.
        const host::ObjectId level = Straight(L"RT-003", {3000, 1050, 0}, {2000, 1050, 0});
        Accept({older, before, level}, {2000, 1050, 0}, c.letter);
        const host::ObjectId piece = Counterpart(level);
        ASSERT_FALSE(piece.IsNull());
        host::Point3d start;
        host::ObjectId linked;
        // Gives the plan point the route continues from, so the new end can be checked as an
        // offset and not as an absolute position.
        ASSERT_EQ(KxceComn_GetPlaneLink(older, *plan, &start, &linked), 0);
        EXPECT_EQ(palette.routeEnd.lastPlanPiece, piece);
        EXPECT_NEAR(palette.routeEnd.lastPlanPoint.x - start.x, c.dx, 1e-6);
        EXPECT_NEAR(palette.routeEnd.lastPlanPoint.y - start.y, c.dy, 1e-6);
        // For a level piece the letter is on the section side and the plan piece stores the bare
        // handle, the reverse of the riser stand.
        EXPECT_EQ(Plane(level), (host::StringList{Handle(piece), c.letter}));
        EXPECT_EQ(Plane(piece), (host::StringList{Handle(level)}));
        EXPECT_EQ(view.center.x, palette.routeEnd.lastPlanPoint.x);
    }
}

// The ends lie at 1050 and 1050.08, bottoms at 1000 and 1000.08. As whole numbers both are 1000,
// so the slope is written as 0 and not as 0.08 / 1000 = 0.00008.
TEST_F(RackSectionJointTest, EndsThatRoundToOneWholeNumberAreWrittenLevel)
{
    const host::ObjectId older = Straight(L"RT-001", {0, 1050, 0}, {500, 1050, 0}, planPiece);
    const host::ObjectId before = Straight(L"RT-002", {500, 1050, 0}, {1000, 1050, 0});
    const host::ObjectId level = Straight(L"RT-003", {1000, 1050, 0}, {2000, 1050.08, 0});
    Accept({older, before, level}, {2000, 1050.08, 0}, L"A");
    const host::ObjectId piece = Counterpart(level);
    ASSERT_FALSE(piece.IsNull());
    EXPECT_EQ(duct::AttrText(piece, L"S402"), L"0");
    EXPECT_EQ(duct::AttrText(piece, L"S401"), L"1000");  // the base piece's
}

// Both lists contain a part with a plan link, so it is the kinds of parts and their order that
// make the builder turn them down, not a missing link.
TEST_F(RackSectionJointTest, ListsThatTheBuilderDoesNotTakeChangeNothing)
{
    // Taken before the section parts are drawn, which is harmless because those go into the other
    // drawing.
    const std::size_t before = PlanModelCount();
    // A 45-degree part, then a bend, then the newest piece: the double-bend variant, which works
    // only after a plain bend.
    const host::ObjectId fortyFive = Fitting(L"RB45L-001", {1000, 1050, 0}, L"45", planPiece);
    const host::ObjectId bend = Fitting(L"RBL-002", {1200, 1050, 0}, L"90");
    const host::ObjectId level = Straight(L"RT-003", {1200, 1050, 0}, {2000, 1050, 0});
    Accept({fortyFive, bend, level}, {2000, 1050, 0}, L"A");
    // A tee before the newest piece: not a straight piece there.
    const host::ObjectId tee = Fitting(L"RBT-001", {1200, 1050, 0}, L"90");
    const host::ObjectId base = Straight(L"RT-004", {0, 1050, 0}, {1000, 1050, 0}, planPiece);
    Accept({base, tee, level}, {2000, 1050, 0}, L"A");
    EXPECT_EQ(PlanModelCount(), before);
    EXPECT_TRUE(out.empty());
    // The same piece closes both lists, so this one check covers both calls.
    EXPECT_TRUE(Plane(level).empty());
}

// The older bend lies at 1000 in the section and on x 1000 in the plan. The newer one lies at
// 1200, so its plan joint is expected at x 1200, with its bottom at 1550 - 50 = 1500.
TEST_F(RackSectionJointTest, AfterTwoBendsTheJointLiesAtTheNewerBendsDistance)
{
    host::ObjectId planBend;
    Build(*planBuilder, [&] {
        planBend = planBuilder->PartAt(L"RBL-900", {1000, 0, 0}, {{900, 0, 0}, {1100, 0, 0}}, 4,
                                       {{L"S401", L"1000"}});
    });
    const host::ObjectId older = Fitting(L"RBL-001", {1000, 1050, 0}, L"90", planBend);
    const host::ObjectId newer = Fitting(L"RBL-002", {1200, 1550, 0}, L"90");
    const host::ObjectId level = Straight(L"RT-003", {1200, 1550, 0}, {2000, 1550, 0});
    Accept({older, newer, level}, {2000, 1550, 0}, L"A");
    const host::ObjectId joint = Counterpart(newer);
    ASSERT_FALSE(joint.IsNull());
    EXPECT_EQ(PositionOf(joint).x, 1200.0);
    EXPECT_EQ(duct::AttrText(joint, L"S401"), L"1500");
    // The older bend keeps its link to the plan bend it already had.
    EXPECT_EQ(Plane(older).front(), Handle(planBend));
    EXPECT_FALSE(Counterpart(level).IsNull()) << "the new straight piece follows the joint";
}

// Start mode 1 with a start entity says that the plan already holds the joint. Both bends are
// linked beforehand, so the straight piece is the one part left to make.
TEST_F(RackSectionJointTest, OnAnExistingPlanStartOnlyTheNewStraightPieceIsAdded)
{
    host::ObjectId planBend, planJoint;
    Build(*planBuilder, [&] {
        planBend = planBuilder->PartAt(L"RBL-900", {1000, 0, 0}, {{900, 0, 0}, {1100, 0, 0}}, 4,
                                       {{L"S401", L"1000"}});
        planJoint = planBuilder->PartAt(L"RBL-901", {1200, 0, 0}, {{1100, 0, 0}, {1300, 0, 0}},
                                        4, {{L"S401", L"1500"}});
    });
    const host::ObjectId older = Fitting(L"RBL-001", {1000, 1050, 0}, L"90", planBend);
    const host::ObjectId newer = Fitting(L"RBL-002", {1200, 1550, 0}, L"90", planJoint);
    const host::ObjectId level = Straight(L"RT-003", {1200, 1550, 0}, {2000, 1550, 0});
    // Counted after the two plan bends are placed, so the difference below comes from the call
    // alone.
    const std::size_t before = PlanModelCount();
    Accept({older, newer, level}, {2000, 1550, 0}, L"A", 1, planPiece);
    EXPECT_EQ(Plane(newer).front(), Handle(planJoint)) << "no joint fitting was made";
    const host::ObjectId piece = Counterpart(level);
    ASSERT_FALSE(piece.IsNull());
    EXPECT_EQ(duct::PartNameOf(piece).substr(0, 3), L"RTM");
    EXPECT_EQ(PlanModelCount(), before + 1);
}

}  // namespace
}  // namespace tarvo::rack

namespace tarvo::rack {
namespace {

// A rise above a tee's oblique symbol with no horizontal run (only rounding leads there): the
// sloped piece stays level instead of dividing by the zero run.
TEST_F(RackSectionJointTest, ARiseWithoutARunKeepsTheSlopedPieceLevel)
{
    const host::ObjectId joint = Fitting(L"RBT-001", {2000, 1050, 0}, L"45");
    const host::ObjectId base = Straight(L"RT-002", {0, 1050, 0}, {2000, 1050, 0}, planPiece);
    // Both ends share x 2000, so the run is exactly 0 while the height gained is 1000.
    const host::ObjectId rise = Straight(L"RT-003", {2000, 1050, 0}, {2000, 2050, 0});
    Accept({joint, base, rise}, {2000, 2050, 0}, L"A");
    // With the 45-degree text the tee gets the oblique symbol RBSTU in the plan, and the newest
    // piece becomes a straight RTM instead of a riser stand.
    EXPECT_EQ(duct::PartNameOf(Counterpart(joint)).substr(0, 6), L"RBSTU-");
    const host::ObjectId piece = Counterpart(rise);
    ASSERT_FALSE(piece.IsNull());
    EXPECT_EQ(duct::PartNameOf(piece).substr(0, 3), L"RTM");
    EXPECT_EQ(duct::AttrText(piece, L"S402"), L"0");
    EXPECT_EQ(duct::AttrText(piece, L"S304"), L"0");
}

}  // namespace
}  // namespace tarvo::rack

namespace tarvo::rack {
namespace {

// A hopper joint on a plan slope symbol from 1000 (S304 500): the symbol's end nearer the
// joint's height moves to it.
class RackHopperJointTest : public RackSectionJointTest {
protected:
    // Links the piece before the joint to a slope symbol that spans 1000 to 1500, runs one rise
    // from the given height and returns the symbol, so the caller can see which of its ends moved.
    host::ObjectId RunHopperAt(double jointHeight)
    {
        host::ObjectId symbol;
        Build(*planBuilder, [&] {
            symbol = planBuilder->PartAt(L"RBSLU-100", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, 4,
                                         {{L"S401", L"1000"}, {L"S304", L"500"}});
        });
        const host::ObjectId joint = Fitting(L"RBHP-001", {2000, jointHeight, 0}, L"90");
        const host::ObjectId base =
            Straight(L"RT-002", {0, jointHeight, 0}, {2000, jointHeight, 0}, symbol);
        const host::ObjectId rise = Straight(L"RT-003", {2000, jointHeight, 0}, {2000, 2500, 0});
        Accept({joint, base, rise}, {2000, 2500, 0}, L"A");
        EXPECT_EQ(duct::PartNameOf(Counterpart(joint)).substr(0, 5), L"RBHP-");
        return symbol;
    }
};

// 1100 is 100 from the foot and 400 from the top, so the foot moves. The top stays at 1500, and
// S304 shrinks to 1500 - 1100 = 400.
TEST_F(RackHopperJointTest, AJointAt1100MovesTheSymbolsFoot)
{
    const host::ObjectId symbol = RunHopperAt(1100);
    EXPECT_EQ(duct::AttrText(symbol, L"S401"), L"1100");
    EXPECT_EQ(duct::AttrText(symbol, L"S304"), L"400");
    // The symbol existed before the call and still has to be listed, because its attributes were
    // changed.
    EXPECT_NE(std::find(out.begin(), out.end(), symbol), out.end());
}

// 1400 is 400 from the foot and 100 from the top, so the foot stays at 1000 and S304 becomes 1400
// - 1000 = 400.
TEST_F(RackHopperJointTest, AJointAt1400MovesTheSymbolsTop)
{
    const host::ObjectId symbol = RunHopperAt(1400);
    EXPECT_EQ(duct::AttrText(symbol, L"S401"), L"1000");
    EXPECT_EQ(duct::AttrText(symbol, L"S304"), L"400");
}

TEST_F(RackHopperJointTest, WithZeroDecimalsTheFallBackKeepsItsDecimals)
{
    tarvo::testing::WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n実数精度桁数=0\n");
    const host::ObjectId symbol = RunHopperAt(1100.5);
    // The joint's height text is cut to 1100 ("%d"); the symbol's texts are "%f", trimmed.
    EXPECT_EQ(duct::AttrText(symbol, L"S401"), L"1100.0");
    // The top stays at 1500, so 1500 - 1100 = 400, written with a decimal although the configured
    // number of decimals is 0.
    EXPECT_EQ(duct::AttrText(symbol, L"S304"), L"400.0");
}

}  // namespace
}  // namespace tarvo::rack

namespace tarvo::rack {
namespace {

// Up to 0.001 past the joint the accepted point still counts as lying on the joint's distance, and
// the fitting goes to x 2000. At 0.002 it falls back to the plan piece's first end at x 0. Both
// kinds of divided tee share this limit.
TEST_F(RackSectionJointTest, DividedTeeJointsLieOnTheFirstEndBeyondTheAcceptedTolerance)
{
    struct Case {
        const wchar_t* tee;
        double beyond;  // how far the accepted point lies past the joint's section distance
        double jointX;  // where the plan joint lies
    };
    const Case cases[] = {
        {L"RBTH-001", 0.001, 2000.0},
        {L"RBTH-001", 0.002, 0.0},
        {L"RBTD-001", 0.001, 2000.0},
        {L"RBTD-001", 0.002, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.tee) + " " + std::to_string(c.beyond));
        const host::ObjectId joint = Fitting(c.tee, {2000, 1050, 0}, L"90");
        const host::ObjectId base =
            Straight(L"RT-002", {0, 1050, 0}, {2000, 1050, 0}, planPiece);
        // The offset tilts the rise very slightly. The same point is passed as the accepted one,
        // so the drawn end and the accepted end agree.
        const host::Point3d top{2000 + c.beyond, 2050, 0};
        const host::ObjectId rise = Straight(L"RT-003", {2000, 1050, 0}, top);
        Accept({joint, base, rise}, top, L"A");
        const host::ObjectId fitting = Counterpart(joint);
        ASSERT_FALSE(fitting.IsNull());
        EXPECT_NEAR(PositionOf(fitting).x, c.jointX, 1e-9);
        EXPECT_NEAR(PositionOf(fitting).y, 0.0, 1e-9);
    }
}

}  // namespace
}  // namespace tarvo::rack

namespace tarvo::rack {
namespace {

// A rise after two bends: the joint is looked for between the working ends of the older bend's
// plan piece; a shifted joint moves the second working end in views A and B, the first in C and
// D, and the joint takes the second.
TEST_F(RackSectionJointTest, AfterTwoBendsAShiftedJointMovesTheWorkingEndOfItsView)
{
    struct Case {
        const wchar_t* letter;
        bool moved;     // the joint lies at the mapped distance
        bool alongX;
    };
    const Case cases[] = {{L"A", true, true}, {L"B", true, false}, {L"C", false, true},
                          {L"D", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter));
        // The older bend is linked to the straight plan piece, whose two ends serve as the working
        // ends.
        const host::ObjectId older = Fitting(L"RBL-001", {1000, 1050, 0}, L"90", planPiece);
        const host::ObjectId newer = Fitting(L"RBL-002", {1200, 1550, 0}, L"90");
        const host::ObjectId rise = Straight(L"RT-003", {1200, 1550, 0}, {1200, 2550, 0});
        host::Point3d linked;
        host::ObjectId planId;
        // Asked before the call, because this is the plan point the joint keeps in views C and D.
        ASSERT_EQ(KxceComn_GetPlaneLink(older, *plan, &linked, &planId), 0);
        Accept({older, newer, rise}, {1200, 2550, 0}, c.letter);
        const host::ObjectId joint = Counterpart(newer);
        ASSERT_FALSE(joint.IsNull());
        host::Point3d expected = linked;
        // 1200 is the newer bend's distance in the section. View A carries it over to x and view B
        // to y, while the other coordinate stays that of the linked point.
        if (c.moved)
            (c.alongX ? expected.x : expected.y) = 1200.0;
        EXPECT_NEAR(PositionOf(joint).x, expected.x, 1e-9);
        EXPECT_NEAR(PositionOf(joint).y, expected.y, 1e-9);
        // The variant's bottom height: the joint's centre less half of the older bend's W1.
        EXPECT_EQ(duct::AttrText(joint, L"S401"), L"1400");
    }
}

}  // namespace
}  // namespace tarvo::rack

namespace tarvo::rack {
namespace {

// Straight, straight, hopper: the return-to-level joint on the hopper, whose section distance
// moves the plan joint in view C; the new straight piece is shortened by that shift.
TEST_F(RackSectionJointTest, AfterAHopperInViewCTheEndMovesByTheShiftLessTheLength)
{
    // The hopper stands first in the list although the piece before it was drawn earlier along the
    // route; the position in the list tells the builder which part is the joint.
    const host::ObjectId hopper = Fitting(L"RBHP-001", {1500, 1050, 0}, L"90");
    const host::ObjectId before = Straight(L"RT-002", {500, 1050, 0}, {1500, 1050, 0}, planPiece);
    const host::ObjectId level = Straight(L"RT-003", {1500, 1050, 0}, {2500, 1050, 0});
    host::Point3d jointBefore;
    host::ObjectId linked;
    // Read before the call, since the shift is measured from where the joint would have been
    // without the hopper's distance.
    ASSERT_EQ(KxceComn_GetPlaneLink(before, *plan, &jointBefore, &linked), 0);
    Accept({hopper, before, level}, {2500, 1050, 0}, L"C");
    const host::ObjectId joint = Counterpart(hopper);
    ASSERT_FALSE(joint.IsNull());
    EXPECT_EQ(duct::PartNameOf(joint).substr(0, 5), L"RBHP-");
    // The section distance 1500 is mirrored by view C and becomes -1500 in the plan.
    EXPECT_NEAR(PositionOf(joint).x, -1500.0, 1e-9);
    const double shift = std::abs(-1500.0 - jointBefore.x);
    host::Point3d start;
    // Asked on the hopper, which has a plan counterpart only after the call.
    ASSERT_EQ(KxceComn_GetPlaneLink(hopper, *plan, &start, &linked), 0);
    const host::ObjectId piece = Counterpart(level);
    ASSERT_FALSE(piece.IsNull());
    EXPECT_EQ(palette.routeEnd.lastPlanPiece, piece);
    // View C turns the section's +X into the plan's -X.
    EXPECT_NEAR(palette.routeEnd.lastPlanPoint.x - start.x, -(1000.0 - shift), 1e-6);
}

}  // namespace
}  // namespace tarvo::rack

namespace tarvo::rack {
namespace {

// Back to level after a rise from a plain tee: the plan riser the rise continues ends at the new
// bottom, a riser stand for the tee is placed at its plan point and kept, and the tee names the
// joint fitting.
TEST_F(RackSectionJointTest, BackToLevelAfterATeeRiseKeepsTheTeesRiserStand)
{
    // The riser gets a route group of its own, so the last check can tell which plan part the
    // route continued from.
    host::ObjectId planRiser;
    Build(*planBuilder, [&] {
        planRiser = planBuilder->PartAt(L"RBS-100", {500, 500, 0}, {{500, 500, 0}}, 4,
                                        {{L"S401", L"1000"}, {L"S304", L"0"}, {L"S122", L"100"}});
        (void)planBuilder->Group(L"RISERROUTE", {planRiser});
    });
    const host::ObjectId older = Straight(L"RT-001", {0, 1050, 0}, {1000, 1050, 0});
    const host::ObjectId tee = Fitting(L"RBT-001", {1000, 1050, 0}, L"90");
    // The rise is the linked part in this list. The older piece and the tee have no plan
    // counterpart when the call starts.
    const host::ObjectId rise = Straight(L"RT-002", {1000, 1050, 0}, {1000, 2050, 0}, planRiser);
    const host::ObjectId level = Straight(L"RT-003", {1000, 2050, 0}, {2000, 2050, 0});
    Accept({older, tee, rise, level}, {2000, 2050, 0}, L"A");

    // The plan riser's own S304 is the riser stack's to rewrite afterwards (its height notes).
    EXPECT_NE(std::find(out.begin(), out.end(), planRiser), out.end());
    host::ObjectId stand;
    // Finds the tee's stand by leaving out the plan riser, which has the same name prefix and is
    // in the list too.
    for (const host::ObjectId id : out)
        if (id != planRiser && duct::PartNameOf(id).starts_with(L"RBS-"))
            stand = id;
    ASSERT_FALSE(stand.IsNull());
    // The id alone proves little, because it can outlive an erased object; opening the stand shows
    // that it is still there.
    ASSERT_TRUE(host::OpenForRead<host::Entity>(stand)) << "the stand is kept";
    // The new level's bottom: 2050 - 50 = 2000.
    EXPECT_EQ(duct::AttrText(stand, L"S401"), L"2000");
    EXPECT_EQ(Plane(stand), (host::StringList{Handle(tee), L"A"}));
    const host::ObjectId joint = Counterpart(tee);
    ASSERT_FALSE(joint.IsNull());
    // The links are not mutual here: the stand names the tee, but the tee names the joint fitting.
    // Going from the tee through Counterpart therefore does not lead to the stand.
    EXPECT_NE(joint, stand);
    EXPECT_EQ(CurrentRouteGroupName, L"RISERROUTE");
}

}  // namespace
}  // namespace tarvo::rack
