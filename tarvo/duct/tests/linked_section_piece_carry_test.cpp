// Route objects drawn in a section drawing over a plan piece or a plan stand symbol: the mapping
// of section points into the plan, the slope and the kept end, and both replacements run as the
// commit in the section drawing runs them.
#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "linked_documents_fixture.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_carry_state.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/route_carry.h"
#include "tarvo/duct/linked/section_branch_carry.h"
#include "tarvo/duct/linked/section_piece_carry.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Compares with a tolerance of 1e-9 because some expected points come from cosines. z is checked
// too, so a section height left in a plan point fails here.
void ExpectSamePoint(const Point3d& actual, const Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST(SectionPointInPlan, TheCodeNamesThePlanAxisTheOtherComesFromTheEnd)
{
    struct Case {
        const wchar_t* code;
        Point3d expected;
    };
    // The section point is (1200, 2650) and the plan end (50, 70, 900). A and C put 1200 or -1200
    // on plan x and take y = 70 from the end; B and D put it on plan y and take x = 50. Neither
    // the section height 2650 nor the end's own height 900 may reach the result, whose z is 0.
    const Case cases[] = {
        {L"A", {1200, 70, 0}},
        {L"B", {50, 1200, 0}},
        {L"C", {-1200, 70, 0}},
        {L"D", {50, -1200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        ExpectSamePoint(duct::SectionPointInPlan({1200, 2650, 0}, c.code, {50, 70, 900}),
                        c.expected);
    }
}

TEST(SectionPieceSlope, RiseOverRunWithTheSignOfTheRise)
{
    struct Case {
        const char* name;
        std::vector<Point3d> points;
        double slope;
    };
    // The sign follows the rise from the first point to the second, whichever way the piece runs:
    // from (1200, 3100) to (0, 2500) it is -600 over a run of 1200, so -0.5, where a plain
    // quotient of the differences would give +0.5. Near one the value snaps: 1005 / 1000 gives 1
    // and -995 / 1000 gives -1. Without a run, or with a single point, the slope is 0 instead of a
    // division by zero.
    const Case cases[] = {
        {"rising", {{0, 2500, 0}, {1200, 3100, 0}}, 0.5},
        {"falling, run backwards", {{1200, 3100, 0}, {0, 2500, 0}}, -0.5},
        {"a tiny rise is flat", {{0, 2500, 0}, {1000, 2500 + 1e-12, 0}}, 0.0},
        {"snapped to one", {{0, 0, 0}, {1000, 1005, 0}}, 1.0},
        {"snapped to minus one", {{0, 1000, 0}, {1000, 5, 0}}, -1.0},
        {"no run", {{0, 0, 0}, {0, 800, 0}}, 0.0},
        {"one point", {{0, 0, 0}}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This comparison allows only a few units in the last place, so the tiny rise and the
        // snapped cases must come out as exact values and not merely near ones.
        EXPECT_DOUBLE_EQ(duct::SectionPieceSlope(c.points), c.slope);
    }
}

TEST(KeepsSecondEnd, OnlyAStrictlyNearestSecondEndIsKept)
{
    const Point3d first{0, 0, 0}, second{2000, 0, 0};
    struct Case {
        const char* name;
        Point3d drawnFirst, drawnSecond;
        bool keepsSecond;
    };
    // The nearest pair of a drawn end and a plan end decides, not the first drawn end alone. In
    // the third case the first drawn end is 500 from the first plan end, but the second drawn end
    // is only 10 from the second plan end, so the second is kept. In the tie all distances are
    // 1000 and the first end stays.
    const Case cases[] = {
        {"drawn at the first end", {0, 0, 0}, {1200, 0, 0}, false},
        {"drawn at the second end", {2000, 0, 0}, {800, 0, 0}, true},
        {"second drawn end at the second end", {500, 0, 0}, {1990, 0, 0}, true},
        {"a tie keeps the first", {1000, 0, 0}, {1000, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(duct::KeepsSecondEnd(c.drawnFirst, c.drawnSecond, first, second), c.keepsSecond);
    }
}

TEST(SectionRunOf, WholeDegreesOfTheFirstTwoPointsDecide)
{
    struct Case {
        const char* name;
        Point3d first, second;
        duct::SectionRun run;
    };
    // The angle is judged in whole degrees. A drop of 1000 with 5 sideways is about 0.29 degrees
    // off the vertical and still counts as vertical, while 500 over 1000 is about 26.6 degrees and
    // is inclined. Up and down are the same run, and so are along and back.
    const Case cases[] = {
        {"up", {0, 0, 0}, {0, 1000, 0}, duct::SectionRun::Vertical},
        {"down, off by less than half a degree",
         {0, 1000, 0},
         {5, 0, 0},
         duct::SectionRun::Vertical},
        {"along", {0, 0, 0}, {1000, 0, 0}, duct::SectionRun::Horizontal},
        {"back", {1000, 0, 0}, {0, 0, 0}, duct::SectionRun::Horizontal},
        {"rising", {0, 0, 0}, {1000, 500, 0}, duct::SectionRun::Inclined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(duct::SectionRunOf(c.first, c.second), c.run);
    }
    // A to D give fixed quarter turns and ignore the base angle of 35 passed in; only F takes it
    // as its turn.
    for (auto [code, turn] :
         {std::pair{L"A", 0.0}, {L"B", 90.0}, {L"C", 180.0}, {L"D", 270.0}, {L"F", 35.0}}) {
        SCOPED_TRACE(host::ToUtf8(code));
        EXPECT_DOUBLE_EQ(duct::StandTurnOfCode(code, 35.0), turn);
    }
}

// A section drawing drawn in over its plan: the drag line of the palette's drag and the plan
// route group the replaced object belongs to.
class SectionReplacementTest : public LinkedDocumentsTest {
protected:
    void SetUp() override
    {
        LinkedDocumentsTest::SetUp();
        // The palette gets a bare pointer to a member of this fixture, so it must be cleared again
        // before the fixture is destroyed.
        Palette().m_pDrag = &m_drag;
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so that nothing there can still reach the drag
        // through the palette.
        Palette().m_pDrag = nullptr;
        LinkedDocumentsTest::TearDown();
    }

    // The start is the drag base, which the tests place at the far end of the drawn piece or, for
    // a stand, at the height where the drawn piece meets it.
    void SetDragLine(const Point3d& start, const Point3d& end)
    {
        // Lines of an earlier case are removed first, because the looping tests reuse one drag and
        // only the current line may be found in it.
        m_drag.RemoveAll(0);
        m_drag.Append(new host::Line(start, end), L"RT");
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* attributeId)
    {
        return CAttributeData().GetValueAttID(id, attributeId);
    }
    // Drawn pieces carry their length as the route engine draws them.
    static void AddLength(host::ObjectId piece, const wchar_t* length)
    {
        // The whole attribute list is read, changed and written back, so the piece's other
        // attributes stay. A failed write ends only this helper; the calling test goes on.
        host::StringList attrs = Record(piece, L"KX_ATTR");
        duct::SetOrAppendAttr(attrs, L"S304", length, L"%s|%s|2|1|99|1|");
        ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_ATTR", attrs),
                  hostutil::XDataWrite::Written);
    }
    static std::string ReadText(const std::filesystem::path& path)
    {
        // A file that cannot be opened reads as an empty text, so this can be used in a failure
        // message even when the tool wrote nothing.
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static bool Exists(host::ObjectId id)
    {
        // Relies on an erased object no longer opening for read, so an object that was replaced
        // counts as gone.
        return static_cast<bool>(host::OpenForRead<host::Entity>(id));
    }

    // The plan objects of model space that are not listed.
    host::ObjectIdList NewPlanObjects(const host::ObjectIdList& before)
    {
        // Take the earlier list after the test's own plan objects are built and before the commit
        // runs; otherwise the built objects would count as made by it. Objects the commit erases
        // do not show up here and are checked with Exists.
        host::ObjectIdList found;
        for (host::ObjectId id : ModelSpaceOf(*plan))
            if (std::find(before.begin(), before.end(), id) == before.end())
                found.push_back(id);
        return found;
    }
    static host::ObjectIdList ModelSpaceOf(host::Document& document)
    {
        auto space = host::OpenForRead<host::BlockRecord>(document.GetDatabase().ModelSpaceId());
        return space ? space->EntityIds() : host::ObjectIdList{};
    }

private:
    CDrag m_drag;
};

TEST_F(SectionReplacementTest, ADrawnPieceReplacesThePlanPieceFromItsKeptEnd)
{
    struct Case {
        const char* name;
        const wchar_t* code;
        // The end of this piece is also where the drag line starts.
        Point3d drawnFrom, drawnTo;  // the section piece, drawn towards the drag base
        // The expected plan ends in the order of the new piece's connection points: the kept end
        // comes first, even when it was the second end of the old piece.
        Point3d keptEnd, movedEnd;
        const wchar_t* level;
        const wchar_t* length;
        const wchar_t* slope;
    };
    // Under C the section x changes sign, so -2000 and -800 become plan 2000 and 800. The first
    // drawn end then falls on the old piece's second end, which is kept. The heights 2650 and 3250
    // have the mean 2950, and 150, half of the 300 given to the piece, comes off: 2800. The length
    // stays the plan run of 1200, not the slanted length, and the slope is 600 / 1200.
    const Case cases[] = {
        {"level, A, the first end kept",
         L"A",
         {0, 2650, 0},
         {1200, 2650, 0},
         {0, 0, 0},
         {1200, 0, 0},
         L"2500",
         L"1200",
         L"0"},
        {"rising, C, the second end kept, level the mean",
         L"C",
         {-2000, 2650, 0},
         {-800, 3250, 0},
         {2000, 0, 0},
         {800, 0, 0},
         L"2800",
         L"1200",
         L"0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectId old, drawn, group;
        {
            // The locks end with this block, so the commit below runs without the fixture holding
            // them.
            const BuildLocks locks(*this);
            old = duct->DuctPiece(L"RT-P01", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
            group = duct->Group(L"RTGR00001", {old});
            drawn = sectionDuct->DuctPiece(L"RT-S01", c.drawnFrom, c.drawnTo, 400, 300, 2500);
        }
        ShowDirection(c.code);
        SetDragLine(c.drawnTo, c.drawnFrom);
        // Taken while the old piece still exists, so the one object found afterwards is a new one
        // and not the old piece moved.
        const host::ObjectIdList before = ModelSpaceOf(*plan);
        const std::wstring handle = HandleOf(old);
        // The handle names the plan object to be replaced. The tests that carry a branch from a
        // fan pass null here, and nothing is replaced.
        RunIn(*section,
              [&] { DuctCore_SyncLinkedDrawing({drawn}, &Palette(), &handle, 0, nullptr); });

        EXPECT_FALSE(Exists(old)) << "the replaced piece goes";
        const host::ObjectIdList made = NewPlanObjects(before);
        // Must stop the case when it fails, since front() on an empty list is undefined.
        ASSERT_EQ(made.size(), 1u);
        const host::ObjectId piece = made.front();
        const std::vector<Point3d> ends = duct::ConnectPointsOf(piece);
        ASSERT_EQ(ends.size(), 2u);
        ExpectSamePoint(ends[0], c.keptEnd);
        ExpectSamePoint(ends[1], c.movedEnd);
        EXPECT_EQ(Attr(piece, L"S401"), c.level);
        EXPECT_EQ(Attr(piece, L"S304"), c.length);
        EXPECT_EQ(Attr(piece, L"S402"), c.slope);
        // In a replacement the new plan object holds the direction code next to the drawn object's
        // handle. When a piece is carried from a fan it is the other way round, and the drawn
        // piece holds the code.
        EXPECT_EQ(Record(piece, L"KX_PLANE"), (host::StringList{HandleOf(drawn), c.code}));
        EXPECT_EQ(Record(drawn, L"KX_PLANE").front(), HandleOf(piece));
        EXPECT_EQ(RuleComn_getGroupID(piece, 2), group) << "joins the replaced piece's group";
        // The carry remembers the new piece and its moved end, not the kept one.
        EXPECT_EQ(duct::LinkedCarry().lastLinkedObject, piece);
        ExpectSamePoint(duct::LinkedCarry().lastLinkedPoint, c.movedEnd);
        EXPECT_EQ(duct::LinkedCarry().pairLastObject, piece) << "the pair keeps the palette's";
        // The busy mark has to be down again once the call returns.
        EXPECT_EQ(duct::DuctEngine().pieceEnd.linkedDrawingBusy, 0);
    }
}

TEST_F(SectionReplacementTest, ADrawnPieceReplacesThePlanStandFromTheEndTheDragStartsNear)
{
    struct Case {
        const char* name;
        // The height at which the drag line starts. 2100 is 100 from the lower end and 900 from
        // the upper, so the upper end 3000 stays and the stand runs from 2100 up by 900. 2900 is
        // nearer the upper end, so the lower end 2000 stays and the stand again rises 900. As both
        // rises are equal, only the level tells the two cases apart.
        double dragStart;
        const wchar_t* level;
        const wchar_t* rise;
    };
    // The old stand: S401 2000 without S304, the drag line falling 1000: it spans 2000 to 3000.
    const Case cases[] = {
        {"drag near the lower end: from the drawn height up", 2100, L"2100", L"900"},
        {"drag near the upper end: from the lower end to the drawn height", 2900, L"2000", L"900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::ObjectId stand, piece, drawn, group;
        {
            const BuildLocks locks(*this);
            piece = duct->DuctPiece(L"RT-P01", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
            stand = duct->Fitting(L"RBS-001", {2000, 0, 0}, {{2000, 0, 0}}, {L"角立ﾀﾞｸﾄ"}, 400, 300,
                                  2000);
            group = duct->Group(L"RTGR00001", {piece, stand});
            drawn = sectionDuct->DuctPiece(L"RT-S01", {2000, c.dragStart, 0},
                                           {3500, c.dragStart, 0}, 400, 300, 2500);
            // The length matches the drawn run from 2000 to 3500. It differs from the expected
            // 900, so a rise copied from the drawn piece would be noticed.
            AddLength(drawn, L"1500");
        }
        // The fall of 1000 matters: the old stand has no height of its own in S304, and its upper
        // end is found from the length of this line.
        SetDragLine({2000, c.dragStart, 0}, {2000, c.dragStart - 1000, 0});
        const host::ObjectIdList before = ModelSpaceOf(*plan);
        const std::wstring handle = HandleOf(stand);
        RunIn(*section,
              [&] { DuctCore_SyncLinkedDrawing({drawn}, &Palette(), &handle, 0, nullptr); });

        EXPECT_FALSE(Exists(stand)) << "the replaced stand goes";
        EXPECT_TRUE(Exists(piece)) << "with one drawn object its pieces stay";
        const host::ObjectIdList made = NewPlanObjects(before);
        ASSERT_EQ(made.size(), 1u);
        const host::ObjectId renewed = made.front();
        auto reference = host::OpenForRead<host::BlockReference>(renewed);
        ASSERT_TRUE(reference);
        // Only the heights change; the new stand keeps the plan position of the old one.
        ExpectSamePoint(reference->Position(), {2000, 0, 0});
        EXPECT_EQ(Attr(renewed, L"S401"), c.level);
        EXPECT_EQ(Attr(renewed, L"S304"), c.rise);
        EXPECT_EQ(Record(renewed, L"KX_PLANE"), (host::StringList{HandleOf(drawn), L"A"}));
        EXPECT_EQ(Record(drawn, L"KX_PLANE").front(), HandleOf(renewed));
        EXPECT_EQ(Record(drawn, L"KX_DUCTPARA"), Record(renewed, L"KX_DUCTPARA"))
            << "the stand's list is copied onto the drawn object";
        // Two empty lists would also compare equal above, so this makes sure there was something
        // to copy.
        EXPECT_FALSE(Record(drawn, L"KX_DUCTPARA").empty());
        EXPECT_EQ(RuleComn_getGroupID(renewed, 2), group);
    }
}

// Same stand, same plan piece and same drag start as the lower-end case before. Only the number of
// drawn objects differs, and that alone decides whether the connected piece is erased.
TEST_F(SectionReplacementTest, TwoDrawnObjectsOverAStandEraseItsConnectedPieces)
{
    host::ObjectId stand, piece, first, drawn;
    {
        const BuildLocks locks(*this);
        piece = duct->DuctPiece(L"RT-P01", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
        stand =
            duct->Fitting(L"RBS-001", {2000, 0, 0}, {{2000, 0, 0}}, {L"角立ﾀﾞｸﾄ"}, 400, 300, 2000);
        duct->Group(L"RTGR00001", {piece, stand});
        // The two drawn pieces meet at (2000, 2100), the point where the drag line starts.
        first = sectionDuct->DuctPiece(L"RT-S01", {0, 2100, 0}, {2000, 2100, 0}, 400, 300, 2500);
        drawn = sectionDuct->DuctPiece(L"RT-S02", {2000, 2100, 0}, {3500, 2100, 0}, 400, 300, 2500);
    }
    SetDragLine({2000, 2100, 0}, {2000, 1100, 0});
    const std::wstring handle = HandleOf(stand);
    RunIn(*section, [&] {
        // The order counts: the piece drawn last stands at the end of the list, and it is the one
        // whose link is checked below.
        DuctCore_SyncLinkedDrawing({first, drawn}, &Palette(), &handle, 0, nullptr);
    });
    EXPECT_FALSE(Exists(stand));
    EXPECT_FALSE(Exists(piece)) << "a piece connected to the replaced stand goes with it";
    EXPECT_FALSE(Record(drawn, L"KX_PLANE").empty()) << "a new stand names the drawn object";
}

// A fan in both drawings, linked: the section's fan names the plan's, which lies in the plan's
// route group.
class SectionBranchTest : public SectionReplacementTest {
protected:
    void SetUp() override
    {
        SectionReplacementTest::SetUp();
        const BuildLocks locks(*this);
        planFan = duct->Equipment(L"KK-FAN", {0, 0, 0}, {{500, 0, 0}});
        planGroup = duct->Group(L"RTGR00001", {planFan});
        sectionFan = sectionDuct->Equipment(L"KK-FAN", {0, 2650, 0}, {{500, 2650, 0}});
        // The link runs from the section fan to the plan fan. Both have their port 500 from the
        // insertion point, so section x 500 at height 2650 answers to plan (500, 0).
        PointTo(sectionFan, planFan);
    }

    // Draws a section piece from the fan's port, carries it and gives the one new plan object
    // (null when not exactly one was made).
    host::ObjectId CarryPieceFromFan(const Point3d& to, host::ObjectId& drawn)
    {
        const Point3d from{500, 2650, 0};
        {
            const BuildLocks locks(*this);
            drawn = sectionDuct->DuctPiece(L"RT-S01", from, to, 400, 300, 2650);
        }
        SetDragLine(to, from);
        const host::ObjectIdList before = ModelSpaceOf(*plan);
        RunIn(*section, [&] {
            // The fan goes first as the object the branch starts from and the new piece last. The
            // null handle says that no plan object is replaced.
            DuctCore_SyncLinkedDrawing({sectionFan, drawn}, &Palette(), nullptr, 0, nullptr);
        });
        const host::ObjectIdList made = NewPlanObjects(before);
        // A check that only records the failure, because the fatal kind cannot be used in a
        // function that returns a value. The caller has to test the result for null.
        EXPECT_EQ(made.size(), 1u);
        return made.size() == 1 ? made.front() : host::ObjectId();
    }

    // The centre of the plan's view, in world coordinates (its view is a plain plan view).
    host::Point2d PlanViewCentre()
    {
        host::Point2d centre;
        // The current view belongs to the document being run in, so it is read from inside the
        // plan and not from wherever the test stands.
        RunIn(*plan, [&] { centre = host::CurrentView().center; });
        return centre;
    }

    host::ObjectId planFan, planGroup, sectionFan;
};

TEST_F(SectionBranchTest, AVerticalPieceFromTheFanIsARiserStandAtItsPort)
{
    host::ObjectId riser;
    {
        const BuildLocks locks(*this);
        // Both ends have x = 500, so the run is vertical and has no length in plan: it becomes a
        // stand at the fan's port instead of a piece.
        riser = sectionDuct->DuctPiece(L"RT-S01", {500, 2650, 0}, {500, 3650, 0}, 400, 300, 2650);
        AddLength(riser, L"1000");
    }
    SetDragLine({500, 3650, 0}, {500, 2650, 0});
    const host::ObjectIdList before = ModelSpaceOf(*plan);
    RunIn(*section, [&] {
        DuctCore_SyncLinkedDrawing({sectionFan, riser}, &Palette(), nullptr, 0, nullptr);
    });
    const host::ObjectIdList made = NewPlanObjects(before);
    ASSERT_EQ(made.size(), 1u);
    const host::ObjectId stand = made.front();
    EXPECT_EQ(DuctCore_GetPartKindDetail(stand), 5);
    auto reference = host::OpenForRead<host::BlockReference>(stand);
    ASSERT_TRUE(reference);
    // The plan position comes from the linked fan's port; the section's height does not appear in
    // it.
    ExpectSamePoint(reference->Position(), {500, 0, 0});
    // The drawn height 2650 is taken as it is, without the half height that a replaced piece
    // loses. The rise is 3650 - 2650 = 1000.
    EXPECT_EQ(Attr(stand, L"S401"), L"2650") << "from the piece's insertion height";
    EXPECT_EQ(Attr(stand, L"S304"), L"1000") << "up to the drag base";
    EXPECT_EQ(Record(stand, L"KX_PLANE"), (host::StringList{HandleOf(riser), L"A"}));
    EXPECT_EQ(Record(riser, L"KX_PLANE").front(), HandleOf(stand));
    EXPECT_EQ(RuleComn_getGroupID(stand, 2), planGroup);
    EXPECT_EQ(duct::LinkedCarry().lastLinkedObject, stand);
    EXPECT_EQ(duct::DuctEngine().pieceEnd.linkedDrawingBusy, 0);
    // The carry also moves the plan's view, though the command ran in the section drawing.
    const host::Point2d centre = PlanViewCentre();
    EXPECT_NEAR(centre.x, 500.0, 1e-9) << "the plan view shows the new stand in its middle";
    EXPECT_NEAR(centre.y, 0.0, 1e-9);
}

TEST_F(SectionBranchTest, WithoutACounterpartARiserMakesNothing)
{
    host::ObjectId riser, lone;
    {
        const BuildLocks locks(*this);
        // This fan gets no link to the plan. The linked fan from SetUp is still in the section but
        // is not in the list passed below, so it must not be used in its place.
        lone = sectionDuct->Equipment(L"KK-FAN", {3000, 2650, 0}, {{3500, 2650, 0}});
        riser = sectionDuct->DuctPiece(L"RT-S01", {3500, 2650, 0}, {3500, 3650, 0}, 400, 300, 2650);
        AddLength(riser, L"1000");
    }
    SetDragLine({3500, 3650, 0}, {3500, 2650, 0});
    const host::ObjectIdList before = ModelSpaceOf(*plan);
    RunIn(*section, [&] {
        DuctCore_SyncLinkedDrawing({lone, riser}, &Palette(), nullptr, 0, nullptr);
    });
    // Without a plan port there is no place for the stand, so the carry leaves both the plan and
    // the drawn piece's link record untouched.
    EXPECT_TRUE(NewPlanObjects(before).empty());
    EXPECT_TRUE(Record(riser, L"KX_PLANE").empty());
}

TEST_F(SectionBranchTest, ALevelPieceFromTheFanRunsFromItsPortAlongTheSection)
{
    host::ObjectId piece;
    const host::ObjectId planPiece = CarryPieceFromFan({1700, 2650, 0}, piece);
    ASSERT_FALSE(planPiece.IsNull());
    const std::vector<Point3d> ends = duct::ConnectPointsOf(planPiece);
    ASSERT_EQ(ends.size(), 2u);
    ExpectSamePoint(ends[0], {500, 0, 0});
    ExpectSamePoint(ends[1], {1700, 0, 0});
    // The level is 2650 itself, while a replacing piece drawn at the same height gets 2500. The
    // engine's route height follows this level as well.
    EXPECT_EQ(Attr(planPiece, L"S401"), L"2650") << "the fan is the first drawn object";
    EXPECT_EQ(Attr(planPiece, L"S304"), L"1200");
    EXPECT_DOUBLE_EQ(duct::DuctEngine().routeHeight, 2650.0);
    EXPECT_EQ(Record(piece, L"KX_PLANE"), (host::StringList{HandleOf(planPiece), L"A"}))
        << "the drawn piece holds the direction";
    EXPECT_EQ(Record(planPiece, L"KX_PLANE").front(), HandleOf(piece));
    EXPECT_EQ(RuleComn_getGroupID(planPiece, 2), planGroup);
    // The remembered point is the free end at 500 + 1200 = 1700, and the plan view is centred on
    // the same point.
    ExpectSamePoint(duct::LinkedCarry().lastLinkedPoint, {1700, 0, 0});
    const host::Point2d centre = PlanViewCentre();
    EXPECT_NEAR(centre.x, 1700.0, 1e-9) << "the plan view shows the new piece's end";
    EXPECT_NEAR(centre.y, 0.0, 1e-9);
}

// The free direction F: section positions run along the base route line at the base angle.
TEST_F(SectionBranchTest, AnInclinedPieceAlongTheFreeDirectionRunsOnTheBaseLine)
{
    constexpr double kBase = 30.0;
    const double c = std::cos(kBase * std::numbers::pi / 180.0);
    const double s = std::sin(kBase * std::numbers::pi / 180.0);
    // The base line starts at (0, 5000); a fan there has its port 500 along it.
    const Point3d origin{0, 5000, 0};
    // With 30 degrees the port lies at about (433.0, 5250), which is 500 along the base line from
    // (0, 5000).
    const Point3d port{origin.x + 500 * c, origin.y + 500 * s, 0};
    host::ObjectId fan, piece;
    {
        const BuildLocks locks(*this);
        fan = duct->Equipment(L"KK-FAN", origin, {port});
        (void)duct->Group(L"RTGR00002", {fan});
        piece = sectionDuct->DuctPiece(L"RT-S01", {500, 2650, 0}, {1700, 3250, 0}, 400, 300, 2650);
        // Points the section fan at this fan instead of the one from SetUp, whose port at (500, 0)
        // is off the base line.
        PointTo(sectionFan, fan);
    }
    ShowDirection(L"F");
    // The base angle is set both here and in the route frame, and the two have to agree: the
    // expected points and the angle in the link record both rest on 30.
    duct::DuctEngine().baseAngleDeg = kBase;
    duct::DuctEngine().routeFrame = {origin, kBase, 0.0, 0};
    SetDragLine({1700, 3250, 0}, {500, 2650, 0});
    const host::ObjectIdList before = ModelSpaceOf(*plan);
    RunIn(*section, [&] {
        DuctCore_SyncLinkedDrawing({sectionFan, piece}, &Palette(), nullptr, 0, nullptr);
    });
    const host::ObjectIdList made = NewPlanObjects(before);
    ASSERT_EQ(made.size(), 1u);
    const host::ObjectId planPiece = made.front();
    const std::vector<Point3d> ends = duct::ConnectPointsOf(planPiece);
    ASSERT_EQ(ends.size(), 2u);
    // From the fan's port to the section end 1700 along the base line.
    ExpectSamePoint(ends[0], port);
    // 1700 is measured from the start of the base line, not from the port: 500 to the port and
    // 1200 for the piece. That gives about (1472.2, 5850).
    const Point3d end{origin.x + 1700 * c, origin.y + 1700 * s, 0};
    ExpectSamePoint(ends[1], end);
    EXPECT_EQ(Attr(planPiece, L"S401"), L"2950") << "the mean of both ends";
    EXPECT_EQ(Attr(planPiece, L"S402"), L"0.5");
    // The length is the plan run 1700 - 500, although the piece also rises 600.
    EXPECT_EQ(Attr(planPiece, L"S304"), L"1200");
    // Under F the code alone would not fix the direction, so the record has a third string with
    // the base angle, written with one decimal.
    EXPECT_EQ(Record(piece, L"KX_PLANE"), (host::StringList{HandleOf(planPiece), L"F", L"30.0"}))
        << "the drawn piece holds the direction and the base angle";
    EXPECT_EQ(Record(planPiece, L"KX_PLANE").front(), HandleOf(piece));
    ExpectSamePoint(duct::LinkedCarry().lastLinkedPoint, end);
    const host::Point2d centre = PlanViewCentre();
    EXPECT_NEAR(centre.x, end.x, 1e-9);
    EXPECT_NEAR(centre.y, end.y, 1e-9);
}

TEST_F(SectionBranchTest, AnInclinedPieceTakesTheMeanLevelAndItsSlope)
{
    host::ObjectId piece;
    // The piece rises 600 over 1200, about 26.57 degrees with a cosine near 0.894. Along A the
    // plan end is therefore at about 500 + 1073.3 = 1573.3, while the same piece carried along F
    // above reaches the full 1200 from the port.
    const host::ObjectId planPiece = CarryPieceFromFan({1700, 3250, 0}, piece);
    ASSERT_FALSE(planPiece.IsNull());
    const std::vector<Point3d> ends = duct::ConnectPointsOf(planPiece);
    ASSERT_EQ(ends.size(), 2u);
    ExpectSamePoint(ends[0], {500, 0, 0});
    // Run along A by the section length of the piece: r cos a with r its plan run.
    ExpectSamePoint(ends[1], {500 + 1200 * std::cos(std::atan2(600.0, 1200.0)), 0, 0});
    EXPECT_EQ(Attr(planPiece, L"S401"), L"2950") << "the mean of both ends";
    EXPECT_EQ(Attr(planPiece, L"S402"), L"0.5");
}

// Both drawings of one carried route, saved: ezdxf audits them clean and reads the links back.
TEST_F(SectionBranchTest, BothDrawingsOfACarriedRouteSaveToDxfsThatAuditClean)
{
    host::ObjectId piece;
    const host::ObjectId carried = CarryPieceFromFan({1700, 2650, 0}, piece);
    ASSERT_FALSE(carried.IsNull());

    const std::filesystem::path folder = Root() / "carried";
    // The drawings get a folder of their own because the audit is given the folder, while its
    // output, the script and the link list stay outside.
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(host::dxf::Write(plan->GetDatabase(), folder / "plan.dxf"));
    ASSERT_TRUE(host::dxf::Write(section->GetDatabase(), folder / "section.dxf"));
    // The output of the audit, errors included, goes to a file so that a failing run can show it
    // in the test's message. The paths are quoted for the shell.
    const std::string audit = "/usr/bin/python3 " + std::string(KX_SOURCE_ROOT) +
                              "/tools/audit_dxf.py '" + folder.string() + "' > '" +
                              (Root() / "audit.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(audit.c_str()), 0) << ReadText(Root() / "audit.txt");

    // The saved links: the plan piece names the drawn piece and the drawn piece the plan piece.
    const std::filesystem::path script = Root() / "links.py";
    // The temporary stream closes at the end of this statement, so the script is completely on
    // disk before Python starts.
    std::ofstream(script) << "import ezdxf,sys\n"
                             "def link(f,h):\n"
                             "    d=ezdxf.readfile(f)\n"
                             "    return [v for c,v in d.entitydb[h].get_xdata('KX_PLANE')]\n"
                             "out=open(sys.argv[5],'w')\n"
                             "out.write(' '.join(link(sys.argv[1],sys.argv[2]))+'\\n')\n"
                             "out.write(' '.join(link(sys.argv[3],sys.argv[4]))+'\\n')\n";
    // The arguments follow the script's order: plan file, plan handle, section file, section
    // handle, output file.
    const std::string read =
        "/usr/bin/python3 '" + script.string() + "' '" + (folder / "plan.dxf").string() + "' " +
        host::ToUtf8(HandleOf(carried)) + " '" + (folder / "section.dxf").string() + "' " +
        host::ToUtf8(HandleOf(piece)) + " '" + (Root() / "links.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(read.c_str()), 0);
    // The first line is the plan piece's record, just the drawn piece's handle. The second is the
    // drawn piece's record and ends in A, since that side holds the direction.
    EXPECT_EQ(ReadText(Root() / "links.txt"),
              host::ToUtf8(HandleOf(piece)) + "\n" + host::ToUtf8(HandleOf(carried)) + " A\n");
}

}  // namespace
}  // namespace tarvo::testing
