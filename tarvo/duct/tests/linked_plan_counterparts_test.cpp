// Plan counterparts of route parts: the view choice, the plan symbol and its records, the stand
// symbol where no view applies, and the plan piece of a section piece.
#include "hostutil/blocks_core.h"
#include "linked_documents_fixture.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/linked/plan_counterparts.h"
#include "tarvo/duct/linked/plan_route_piece.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The view look-up goes by the program code, while the plan symbol goes by the fitting number, so
// a part can be an elbow for one and not for the other. LJD126 with fitting number 17 has a view
// but is no symbol elbow, and the rows with number 0 show the same split. The code is compared
// without regard to case, as the ljd121 row requires.
TEST(PlaneViewElbowFlags, TheViewLookUpAndThePlanSymbolCountDifferentElbows)
{
    struct Case {
        const wchar_t* code;
        int fittingNo;
        bool inView, inSymbol;
    };
    const Case cases[] = {
        {L"LJD120", 15, true, true},  {L"ljd121", 16, true, true},  {L"LJD127", 18, true, true},
        {L"LJD121K", 30, true, true}, {L"LJD126", 17, true, false}, {L"LJD12B", 0, true, false},
        {L"LMJD12A", 0, true, false}, {L"LJD12BK", 0, true, false}, {L"LJD140", 20, false, false},
        {L"", 0, false, false},
    };
    for (const Case& c : cases) {
        // Both checks below go on after a failure, so the trace tells which row failed. The code
        // is a wide string and has to be converted for the test output.
        SCOPED_TRACE(host::ToUtf8(c.code));
        EXPECT_EQ(duct::IsViewElbowProgram(c.code), c.inView);
        EXPECT_EQ(duct::IsSymbolElbowFitting(c.fittingNo), c.inSymbol);
    }
}

TEST(PlaneSymbolLinkRecord, PutsTheViewNumberIntoFieldFive)
{
    // Fields are counted from 0, so in this record the number replaces e, the sixth item. It is
    // written with at least two digits: 7 becomes 07, while 12 in the next check stays 12.
    EXPECT_EQ(duct::LinkRecordForView(L"1|a|b|c|d|e|f|", 7), L"1|a|b|c|d|07|f|");
    EXPECT_EQ(duct::LinkRecordForView(L"2|角ダクト|一般|x|x|01|ByLayer|-1|0|", 12),
              L"2|角ダクト|一般|x|x|12|ByLayer|-1|0|");
    // Without a trailing bar nothing is dropped; every field is still followed by one.
    EXPECT_EQ(duct::LinkRecordForView(L"1|a|b|c|d|e|f", 3), L"1|a|b|c|d|03|f|");
    EXPECT_EQ(duct::LinkRecordForView(L"1|a|b|", 3), L"1|a|b|");  // too short: as it was
}

class ViewLetterTest : public LinkedDocumentsTest {};

TEST_F(ViewLetterTest, TurnsAndFoldsTheViewAngleByTheLetter)
{
    // The letters without a turn of their own add this angle, so T gives 330 + 45 = 375, which
    // folds to 15, and F gives 0 + 45 = 45.
    duct::DuctEngine().routeFrame.angleDeg = 45.0;
    struct Case {
        const wchar_t* letter;
        double viewDeg;
        double expectedDeg;
        int side;
    };
    // B, C and D turn the view by 90, 180 and 270 degrees before folding: 300 + 90 = 390 gives 30,
    // 270 + 180 = 450 gives 90, and 90 + 270 = 360 gives 0, so 360 itself is folded too. These
    // three also have a side number of their own, while the other letters tested use side 1.
    const Case cases[] = {
        {L"A", 350, 350, 1}, {L"A", 370, 370, 1},  // A leaves the angle unfolded
        {L"B", 300, 30, 2},  {L"C", 270, 90, 3},  {L"D", 90, 0, 4},
        {L"T", 330, 15, 1},  {L"F", 0, 45, 1},  // other letters: the route frame's angle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter));
        EXPECT_DOUBLE_EQ(duct::InsertAngleForLetter(c.viewDeg, c.letter), c.expectedDeg);
        EXPECT_EQ(duct::TurnOfViewLetter(c.letter).side, c.side);
    }
}

// With three points the piece lies between point 2 and the farther of points 0 and 1. For a point
// 2 at 200, point 0 is 200 away and point 1 is 800 away, so the piece runs from 200 to 1000. For a
// point 2 at 500 both are 500 away, and the tie goes to point 0, giving 0 to 500.
TEST(PlanePieceLine, ChoosesThePieceFromThePointRecord)
{
    using P = host::Point3d;
    struct Case {
        const char* name;
        std::vector<P> points;
        std::optional<std::pair<P, P>> piece;
    };
    const Case cases[] = {
        {"one point makes nothing", {P(0, 0, 0)}, std::nullopt},
        {"two points", {P(0, 0, 0), P(1000, 0, 0)}, std::pair{P(0, 0, 0), P(1000, 0, 0)}},
        {"three, point 0 as far from point 2 as point 1",
         {P(0, 0, 0), P(1000, 0, 0), P(500, 0, 0)},
         std::pair{P(0, 0, 0), P(500, 0, 0)}},
        {"three, 0 and 2 coinciding: from 2 to 1",
         {P(0, 0, 0), P(1000, 0, 0), P(0, 0, 0)},
         std::pair{P(0, 0, 0), P(1000, 0, 0)}},
        {"three, point 1 farther: from 2 to 1",
         {P(0, 0, 0), P(1000, 0, 0), P(200, 0, 0)},
         std::pair{P(200, 0, 0), P(1000, 0, 0)}},
        {"four: 2 to 3",
         {P(0, 0, 0), P(1000, 0, 0), P(100, 0, 0), P(900, 0, 0)},
         std::pair{P(100, 0, 0), P(900, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto line = duct::PlanePieceLineOf(c.points);
        // A fatal check, because the lines below read both optionals and must not be reached when
        // just one of them holds a piece.
        ASSERT_EQ(line.has_value(), c.piece.has_value());
        // Both sides agree that there is no piece. The one-point row ends here, before points[1]
        // would be read past the end of its list.
        if (!line)
            continue;
        // The reference line stays on points 0 and 1 even where the piece itself is taken from
        // points 2 and 3. Comparing x is enough, since the points in the table lie on the x axis.
        EXPECT_EQ(line->referenceFrom.x, c.points[0].x);
        EXPECT_EQ(line->referenceTo.x, c.points[1].x);
        EXPECT_EQ(line->from.x, c.piece->first.x);
        EXPECT_EQ(line->to.x, c.piece->second.x);
    }
}

// Reversing the points changes the sign of both rise and run, so 500 / 1000 and -500 / -1000 give
// the same 0.5. A result of 0 covers a level line, a vertical one and a list too short to have a
// slope, so callers cannot tell these apart by the value.
TEST(PlanePieceSlope, IsRiseOverRunOfTheFirstTwoPoints)
{
    using P = host::Point3d;
    EXPECT_DOUBLE_EQ(duct::PlaneSlopeOf({P(0, 2000, 0), P(1000, 2500, 0)}), 0.5);
    EXPECT_DOUBLE_EQ(duct::PlaneSlopeOf({P(1000, 2500, 0), P(0, 2000, 0)}), 0.5);
    // The exact comparison matters: the raw quotient would be about 1e-9, and the function has to
    // return a true zero for such a nearly level line.
    EXPECT_EQ(duct::PlaneSlopeOf({P(0, 2000, 0), P(1000, 2000.000001, 0)}), 0.0);  // level
    EXPECT_EQ(duct::PlaneSlopeOf({P(0, 0, 0), P(0, 1000, 0)}), 0.0);               // vertical
    EXPECT_EQ(duct::PlaneSlopeOf({P(0, 0, 0)}), 0.0);
}

// The view block routine of the tests: a block of the requested name with one line; the request
// is kept for the test to read.
std::vector<duct::ViewBlockRequest>& ViewBlockCalls()
{
    // The list lives as long as the test program, so requests of one test would still be there in
    // the next. SetUp empties it, and a test that loops over rows has to empty it between rows for
    // its count of one to hold.
    static std::vector<duct::ViewBlockRequest> calls;
    return calls;
}

bool RecordingViewBlock(duct::ViewBlockRequest& request)
{
    // The copy is stored before the block is built, so the request can be read even when adding
    // the block fails.
    ViewBlockCalls().push_back(request);
    auto record = std::make_unique<host::BlockRecord>(request.blockName);
    (void)record->AppendEntity(
        std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)));
    // Ownership of the record passes on here. A result other than Added is reported to the caller
    // as a failed view block.
    return hostutil::AddBlockRecord(std::move(record)) == hostutil::BlockAdding::Added;
}

class PlaneSymbolTest : public LinkedDocumentsTest {
protected:
    void SetUp() override
    {
        LinkedDocumentsTest::SetUp();
        UseViewDirections();
        ViewBlockCalls().clear();
        // Installed anew for every test of this fixture, because the routine is a global setting
        // and one of the tests replaces it with null.
        duct::SetViewBlockRoutine(RecordingViewBlock);
    }
    void TearDown() override
    {
        host::ClearFileCache();
        LinkedDocumentsTest::TearDown();
    }

    // A fitting in the section drawing, representation 2 at 90 degrees ("2|90|4|270": view 4,
    // view angle 270).
    host::ObjectId SectionFitting(const std::wstring& name, const std::wstring& vsNo)
    {
        // The locks must be held while the fitting is built, and they are released when the
        // function returns.
        const BuildLocks locks(*this);
        // vsNo decides whether a view is found at 90 degrees: the tests below use 2 for a fitting
        // with a view and 7 for one without. LJD140 is a code that the elbow test at the top
        // counts as no view elbow.
        return sectionDuct->Fitting(
            name, {0, 2500, 0}, {{-200, 2500, 0}, {200, 2500, 0}},
            {L"角T管", L"VsNo:" + vsNo, L"複線角度:90", L"複線PG:LJD140", L"材質:0"}, 400, 300,
            2500);
    }

    // The made symbol's block reference rotation in whole degrees.
    static double RotationDeg(host::ObjectId id)
    {
        // Rounding takes out the error of the radian conversion, so tests can compare whole
        // degrees exactly. An id that does not open as a block reference gives -1, which no row
        // expects.
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? std::round(reference->RotationRad() * 180.0 / 3.141592653589793) : -1.0;
    }
};

TEST_F(PlaneSymbolTest, InsertsTheViewBlockWithItsRecordsAndLinksBothWays)
{
    // The base angle and the route frame angle have separate uses for the letter F: this one is
    // stored as the text 30.0 in the link of the source, while the frame angle of 90 set below
    // turns the symbol.
    duct::DuctEngine().baseAngleDeg = 30.0;
    struct Case {
        const wchar_t* letter;
        double rotationDeg;
        int side;
        host::StringList sourceExtras;
    };
    const Case cases[] = {
        {L"B", 0, 2, {L"B"}},           // 270 + 90 folds to 0
        {L"A", 270, 1, {L"A"}},         // 270 + 0
        {L"F", 0, 1, {L"F", L"30.0"}},  // route frame angle 90: 360 folds to 0
    };
    duct::DuctEngine().routeFrame.angleDeg = 90.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.letter));
        // A new fitting for each row, so the link found on the source afterwards was written by
        // this row's call.
        const host::ObjectId source = SectionFitting(L"RBT-T01", L"2");
        host::ObjectId symbol;
        bool made = false;
        // The route engine works in the section drawing; its plan counterparts are made in the
        // plan.
        const host::DocumentLock sectionCommand(*section);
        // The plan is current during the call, yet the call also writes KX_PLANE on the source in
        // the section. That is why the section is locked around it as well.
        RunIn(*plan, [&] {
            made = DuctCore_MakePlaneSymbol(source, {}, {}, {100, 200, 0}, c.letter, symbol);
        });
        ASSERT_TRUE(made);
        ASSERT_FALSE(symbol.IsNull());
        // A fatal check, since back() on an empty list is undefined.
        ASSERT_EQ(ViewBlockCalls().size(), 1u);
        EXPECT_EQ(ViewBlockCalls().back().view, 4);
        EXPECT_EQ(ViewBlockCalls().back().side, c.side);
        EXPECT_EQ(RotationDeg(symbol), c.rotationDeg);
        // View 4 appears as 04 in field 5 of the link record.
        EXPECT_EQ(Record(symbol, L"KX_LINK"),
                  host::StringList{L"2|角ダクト|一般|x|x|04|ByLayer|-1|ByLayer|-1|0|"});
        EXPECT_EQ(Record(symbol, L"KX_ATTR"), Record(source, L"KX_ATTR"));
        EXPECT_EQ(Record(symbol, L"KX_PLANE"), host::StringList{HandleOf(source)});
        // The link is not symmetrical: the symbol holds just the handle of its source, while the
        // source holds the handle of the symbol, then the view letter and, for F, the base angle.
        host::StringList expected{HandleOf(symbol)};
        expected.insert(expected.end(), c.sourceExtras.begin(), c.sourceExtras.end());
        EXPECT_EQ(Record(source, L"KX_PLANE"), expected);
        ViewBlockCalls().clear();
    }
}

TEST_F(PlaneSymbolTest, WithoutAViewOrAViewBlockNothingIsMade)
{
    const host::ObjectId noView = SectionFitting(L"RBT-T02", L"7");
    const host::ObjectId source = SectionFitting(L"RBT-T03", L"2");
    // The second fitting does have a view, so the missing routine is what stops it.
    duct::SetViewBlockRoutine(nullptr);
    host::ObjectId symbol;
    RunIn(*plan, [&] {
        EXPECT_FALSE(DuctCore_MakePlaneSymbol(noView, {}, {}, {0, 0, 0}, L"A", symbol));
        EXPECT_FALSE(DuctCore_MakePlaneSymbol(source, {}, {}, {0, 0, 0}, L"A", symbol));
    });
    // A failed call leaves the output id null and writes no link, so neither part ends up naming a
    // symbol that does not exist.
    EXPECT_TRUE(symbol.IsNull());
    EXPECT_TRUE(Record(source, L"KX_PLANE").empty());
    EXPECT_TRUE(Record(noView, L"KX_PLANE").empty());
}

TEST_F(PlaneSymbolTest, AStandSymbolAlwaysGoesThroughThePlanSymbol)
{
    host::ObjectId stand;
    {
        const BuildLocks locks(*this);
        // The stand has a single connection point, at its insertion point, and the same VsNo and
        // angle as the fittings that do have a view.
        stand = sectionDuct->Fitting(L"RBS-001", {0, 2500, 0}, {{0, 2500, 0}},
                                     {L"角立ﾀﾞｸﾄ", L"VsNo:2", L"複線角度:90", L"材質:0"}, 400, 300,
                                     2500);
    }
    host::ObjectId made;
    const host::DocumentLock sectionCommand(*section);
    RunIn(*plan, [&] { DuctCore_CopyPartToPlane(stand, {}, {}, L"A", {50, 50, 0}, &made); });
    // The recorded request shows which way the copy went, because the view block routine is
    // reached through the plan symbol.
    ASSERT_EQ(ViewBlockCalls().size(), 1u) << "made as a plan symbol";
    ASSERT_FALSE(made.IsNull());
    EXPECT_EQ(Record(made, L"KX_PLANE"), host::StringList{HandleOf(stand)});
    EXPECT_EQ(Record(stand, L"KX_PLANE"), (host::StringList{HandleOf(made), L"A"}));
}

class PlaneRouteTest : public LinkedDocumentsTest {};

TEST_F(PlaneRouteTest, MakesALinkedPlanPieceCarryingTheSourceRecords)
{
    host::ObjectId source;
    {
        const BuildLocks locks(*this);
        source = sectionDuct->DuctPiece(L"RT-S01", {0, 2500, 0}, {2000, 2500, 0}, 400, 300, 2500);
    }
    host::ObjectId made;
    int result = -2;
    RunIn(*plan, [&] {
        // Points 0 and 2 coincide, so by the three-point rule the piece runs from point 2 to point
        // 1, the full 2000. The start value -2 differs from both 0 and the -1 of a refused call,
        // so it cannot be mistaken for a result.
        result = DuctCore_MakePlaneRoute(source, {{0, 0, 0}, {2000, 0, 0}, {0, 0, 0}}, &made);
    });
    ASSERT_EQ(result, 0);
    ASSERT_FALSE(made.IsNull());
    EXPECT_EQ(made.GetDatabase(), &plan->GetDatabase());
    // Unlike a plan symbol, a plan piece is linked one way: it names its source, and the source
    // gets no handle in return.
    EXPECT_EQ(Record(made, L"KX_PLANE"), host::StringList{HandleOf(source)});
    EXPECT_TRUE(Record(source, L"KX_PLANE").empty()) << "the source is not changed";
    for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
        EXPECT_EQ(Record(made, app), Record(source, app)) << host::ToUtf8(app);
}

TEST_F(PlaneRouteTest, FewerThanTwoPointsMakeNothing)
{
    host::ObjectId source;
    {
        const BuildLocks locks(*this);
        source = sectionDuct->DuctPiece(L"RT-S01", {0, 2500, 0}, {2000, 2500, 0}, 400, 300, 2500);
    }
    host::ObjectId made;
    // One point gives no line to draw, so the call returns -1 before a piece is made.
    RunIn(*plan, [&] { EXPECT_EQ(DuctCore_MakePlaneRoute(source, {{0, 0, 0}}, &made), -1); });
    EXPECT_TRUE(made.IsNull());
}

}  // namespace
}  // namespace tarvo::testing
