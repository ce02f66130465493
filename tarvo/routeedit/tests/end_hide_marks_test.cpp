// The break marks of a redrawn route piece: the end outlines they are placed by, the marks across
// each gap's boundaries, the end marks, and the marks a double-line duct's redraw places.
#include "tarvo/routeedit/edit/rebuild/end_hide_marks.h"

#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/tests/drawn_marks.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"

#include "host/db/entities/hatch.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Checks where break marks go without drawing them: the fixture puts RecordMark in place of the
// drawer, so each mark lands in the shared DrawnMarks list as three points and a part. The tests
// call the outline builder, the gap marks, the end marks and the whole part redraw, then compare
// that list with expected points in order. The list must be emptied before each run that is
// counted. Points are compared in x and y only.
void ExpectPoint(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
}
void ExpectMark(const DrawnMark& mark, const host::Point3d& x, const host::Point3d& y,
                const host::Point3d& z)
{
    ExpectPoint(mark.x, x);
    ExpectPoint(mark.y, y);
    ExpectPoint(mark.z, z);
}

class EndHideMarksTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only returns from that function; the macro makes
        // this one stop too, before it uses a drawing that may not be there.
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"_KX_HIDEMARK"));
        DrawnMarks().clear();
        routeedit::SetBreakMarkDrawer(&RecordMark);
    }
    void TearDown() override
    {
        // The drawer is a global setting, so the recorder is taken out here or it would stay in
        // place for later tests.
        routeedit::SetBreakMarkDrawer(nullptr);
        DrawnMarks().clear();
        HideDrawingTest::TearDown();
    }
    // Adds the entity to the part's own block, so its coordinates are block coordinates. The
    // reference is closed at the end of the if, before the block record is opened for writing.
    host::ObjectId Member(host::ObjectId part, std::unique_ptr<host::Entity> entity)
    {
        (void)entity->SetLayer(L"_KX_HIDEMARK");
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            block = reference->BlockRecordId();
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        return *record->AppendEntity(std::move(entity));
    }
    // The loop lists four corners without repeating the first. Centre (2, 30) with half 4 covers x
    // -2 to 6 and y 26 to 34, so it straddles the end at x 0.
    static std::unique_ptr<host::Hatch> SquareHatch(double x, double y, double half)
    {
        auto hatch = std::make_unique<host::Hatch>();
        EXPECT_EQ(hatch->SetPattern(host::HatchPatternType::Predefined, L"SOLID"), host::Status::Ok);
        EXPECT_EQ(hatch->AppendLoop(host::hatch_loop::kPolyline | host::hatch_loop::kExternal,
                                    {{x - half, y - half}, {x + half, y - half},
                                     {x + half, y + half}, {x - half, y + half}},
                                    {}),
                  host::Status::Ok);
        return hatch;
    }
    // An erased entity no longer opens for reading, so false here means that it was erased.
    bool Alive(host::ObjectId id) { return static_cast<bool>(host::OpenForRead<host::Entity>(id)); }
};

TEST_F(EndHideMarksTest, TheEndOutlinesLieAcrossThePieceAndItsEndsAtTheGivenWidth)
{
    // The point already in the list must be gone afterwards: the outlines replace what a list
    // holds.
    std::vector<host::Point3d> whole{{1, 1, 1}}, endA, endB;
    // Width 200 puts the sides 100 either side of the axis. Each end outline is 10 long in the
    // direction of the piece, so the one at the start lies on the piece (0 to 10) and the one at
    // the end lies past it (1000 to 1010).
    EXPECT_EQ(BuildPieceEndOutlines(200, {0, 0, 0}, {1000, 0, 0}, whole, endA, endB), 4);
    ASSERT_EQ(whole.size(), 4u);
    ASSERT_EQ(endA.size(), 4u);
    ASSERT_EQ(endB.size(), 4u);
    const host::Point3d expectedWhole[] = {{0, 100, 0}, {1000, 100, 0}, {1000, -100, 0}, {0, -100, 0}};
    const host::Point3d expectedA[] = {{0, 100, 0}, {10, 100, 0}, {10, -100, 0}, {0, -100, 0}};
    const host::Point3d expectedB[] = {{1000, 100, 0}, {1010, 100, 0}, {1010, -100, 0}, {1000, -100, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectPoint(whole[static_cast<std::size_t>(i)], expectedWhole[i]);
        ExpectPoint(endA[static_cast<std::size_t>(i)], expectedA[i]);
        ExpectPoint(endB[static_cast<std::size_t>(i)], expectedB[i]);
    }
    // Along y the normal turns with the piece.
    (void)BuildPieceEndOutlines(50, {0, 0, 0}, {0, 500, 0}, whole, endA, endB);
    // Width 50 gives 25 to each side, and the left of a piece running up y is towards negative x.
    ExpectPoint(whole[0], {-25, 0, 0});
    ExpectPoint(whole[1], {-25, 500, 0});
}

TEST_F(EndHideMarksTest, EachGapBoundaryOnThePieceGetsItsMarkByCodeAndDirection)
{
    const host::Point3d e{0, 0, 0}, f{1000, 0, 0};
    // A gap 400..600 across a piece 200 wide; q0, q3 on its first boundary, q1, q2 on the second.
    const host::Point3d q0{400, 100, 0}, q1{600, 100, 0}, q2{600, -100, 0}, q3{400, -100, 0};
    const host::Point3d b0{-50, 100, 0}, b3{-50, -100, 0};   // a first boundary before the start
    const host::Point3d c1{1050, 100, 0}, c2{1050, -100, 0};  // a second one past the end
    struct Case {
        const char* says;
        host::Point3d q[4];
        host::Point3d e, f;
        int firstCode, secondCode;
        bool dragRules, noAnnotation;
        std::vector<std::array<host::Point3d, 3>> marks;
    };
    // Each mark lists two boundary points and then a reference end of the piece. Code 1 from left
    // to right takes the first boundary as q3, q0; code 2, or running from right to left, swaps
    // the two points. Under the drag rules, a gap from -50 to 600 loses its first mark and the
    // second takes e as its reference instead of f.
    const Case cases[] = {
        {"codes 1, left to right", {q0, q1, q2, q3}, e, f, 1, 1, false, false,
         {{q3, q0, e}, {q2, q1, f}}},
        {"codes 2, left to right", {q0, q1, q2, q3}, e, f, 2, 2, false, false,
         {{q0, q3, e}, {q1, q2, f}}},
        {"codes 1, right to left", {q0, q1, q2, q3}, f, e, 1, 1, false, false,
         {{q0, q3, f}, {q1, q2, e}}},
        {"code 0 draws nothing across its boundary", {q0, q1, q2, q3}, e, f, 0, 1, false, false,
         {{q2, q1, f}}},
        {"a gap beyond the start gets only its second mark", {b0, q1, q2, b3}, e, f, 1, 1, false,
         false, {{q2, q1, f}}},
        {"a gap beyond the end gets only its first mark", {q0, c1, c2, q3}, e, f, 1, 1, false,
         false, {{q3, q0, e}}},
        {"dragged, beyond the start: the second mark takes the start", {b0, q1, q2, b3}, e, f, 1,
         1, true, false, {{q2, q1, e}}},
        {"dragged, beyond the start, no notes: its points turn round", {b0, q1, q2, b3}, e, f, 1,
         1, true, true, {{q1, q2, e}}},
        {"dragged, beyond the end: the first mark takes the end", {q0, c1, c2, q3}, e, f, 1, 1,
         true, false, {{q3, q0, f}}},
        {"dragged, both on the piece in order: as drawn", {q0, q1, q2, q3}, e, f, 1, 1, true,
         false, {{q3, q0, e}, {q2, q1, f}}},
        {"dragged past itself: the references change places", {q1, q0, q3, q2}, e, f, 1, 1, true,
         false, {{q2, q1, f}, {q3, q0, e}}},
    };
    const host::ObjectId piece = Piece(e, f, L"2500");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        DrawnMarks().clear();
        routeedit::GapBreakMarks gap;
        std::copy(std::begin(c.q), std::end(c.q), gap.q);
        gap.e = c.e;
        gap.f = c.f;
        gap.axisAngleDeg = c.e.x < c.f.x ? 0.0 : 180.0;
        gap.firstCode = c.firstCode;
        gap.secondCode = c.secondCode;
        gap.dragRules = c.dragRules;
        gap.noAnnotation = c.noAnnotation;
        routeedit::DrawGapBreakMarks(gap, piece);
        // The loop below indexes both lists by the same i, so a different count has to stop the
        // test here.
        ASSERT_EQ(DrawnMarks().size(), c.marks.size());
        for (std::size_t i = 0; i < c.marks.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectMark(DrawnMarks()[i], c.marks[i][0], c.marks[i][1], c.marks[i][2]);
            EXPECT_EQ(DrawnMarks()[i].part, piece);
        }
    }
}

TEST_F(EndHideMarksTest, AnEndMarkIsDrawnAgainOnTheSideTheOldOneWas)
{
    for (const double y : {30.0, -30.0}) {
        SCOPED_TRACE(y);
        DrawnMarks().clear();
        const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
        // The old mark at the start: a tick across the end and a hatch on one side of it.
        const host::ObjectId tick = Member(
            piece, std::make_unique<host::Line>(host::Point3d(0, -40, 0), host::Point3d(0, 40, 0)));
        const host::ObjectId side = Member(piece, SquareHatch(2, y, 4));
        // A point at x 500 is far from both ends, so the redraw must leave it alone while it
        // erases the tick and the hatch.
        const host::ObjectId middle =
            Member(piece, std::make_unique<host::PointEntity>(host::Point3d(500, 40, 0)));
        RedrawEndHideMarks(piece, 200, {0, 0, 0}, {1000, 0, 0});
        EXPECT_FALSE(Alive(tick));
        EXPECT_FALSE(Alive(side));
        EXPECT_TRUE(Alive(middle));
        ASSERT_EQ(DrawnMarks().size(), 1u);
        const host::Point3d p0{0, 100, 0}, p1{1000, 100, 0}, p2{1000, -100, 0}, p3{0, -100, 0};
        // The side is asked from the same rule function for both values of y, so the test does not
        // fix which side counts as 1. The answer decides the order of the two end points and
        // whether the reference is the corner at y 100 or at y -100.
        if (RuleComn_isSide1({0, 0, 0}, {1000, 0, 0}, {2, y, 0}) == 1)
            ExpectMark(DrawnMarks()[0], p3, p0, p1);
        else
            ExpectMark(DrawnMarks()[0], p0, p3, p2);
    }
}

TEST_F(EndHideMarksTest, NoEndMarkWithoutAnOldMarkAtAnEnd)
{
    const host::ObjectId bare = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    RedrawEndHideMarks(bare, 200, {0, 0, 0}, {1000, 0, 0});
    const host::ObjectId marked = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId middle =
        Member(marked, std::make_unique<host::PointEntity>(host::Point3d(500, 40, 0)));
    RedrawEndHideMarks(marked, 200, {0, 0, 0}, {1000, 0, 0});
    EXPECT_TRUE(DrawnMarks().empty());
    EXPECT_TRUE(Alive(middle));
}

TEST_F(EndHideMarksTest, ARedrawnDoubleLineDuctMarksOnlyTheSecondBoundaryOfAGapBeyondItsStart)
{
    const host::ObjectId duct = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"2|0|0|0|01|1|");
    ASSERT_EQ(hostutil::WriteXDataStrings(duct, L"KX_ATTR",
                                          {L"PART", L"S401|2500|", L"PMSK|1|", L"S121|200|", L"S016|KAKU|"}),
              hostutil::XDataWrite::Written);
    routeedit::EntityCopies copies;
    std::vector<host::Point3d> linePoints;
    // The gap's first boundary at x -50 lies before the start, its second at 50 on the duct.
    std::vector<host::Point3d> gaps{{-50, 60, 0}, {50, 60, 0}, {50, -60, 0}, {-50, -60, 0}};
    RedrawRoutePartBetween(duct, {0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, copies, linePoints, gaps,
                           nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(DrawnMarks().size(), 1u);
    ExpectMark(DrawnMarks()[0], {50, -100, 0}, {50, 100, 0}, {1000, 0, 0});
    // A single-line piece is drawn without marks.
    DrawnMarks().clear();
    const host::ObjectId pipe = Piece({0, 500, 0}, {1000, 500, 0}, L"2500");
    // This gap, 450 to 550, lies wholly on the piece, so the lack of marks cannot come from a
    // boundary beyond an end.
    std::vector<host::Point3d> pipeGaps{{450, 550, 0}, {550, 550, 0}, {550, 450, 0}, {450, 450, 0}};
    RedrawRoutePartBetween(pipe, {0, 500, 0}, {1000, 500, 0}, {0, 0, 0}, copies, linePoints,
                           pipeGaps, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(DrawnMarks().empty());
}

}  // namespace
}  // namespace tarvo::testing
