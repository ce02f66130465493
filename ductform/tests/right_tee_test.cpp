// The right-angled round tee: which records each view draws, the branch length's default, the
// junction lines and mouth arcs, the collars as closed bands and open bands, and the form with
// the branch turned out of the plane (its record checks, the wall across a large branch's mouth
// and the end sections in front of the main).
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {
namespace right_tee_cases {

namespace dt = ductform::test;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;
using LineRows = std::vector<std::array<double, 4>>;

// A new fixture is built for each test: m_state is constructed first, then SetUp resets the
// library state, and m_state is destroyed after the test body. No test therefore relies on the
// line type or width class another one left.
class RightTeeTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    ductform::gen::ScopedLibraryState m_state;
};

// d, D, V, W, Cb, C1, C2, D3
Record Plain(double d, double D, double v, double w, double cb, double c1, double c2, double d3)
{
    // The values fill slots 0 to 7, counted from 0; the rest of the array is zero.
    return Record{d, D, v, w, cb, c1, c2, d3};
}

// The same with slot 8 and the two angle slots of the turned form.
Record Turned(double d, double D, double v, double w, double cb, double c1, double c2)
{
    // The main diameter is repeated in slot 7, so the two main ends are equal in every turned
    // record. Slots 9 and 10 hold the angles, both 90.
    return Record{d, D, v, w, cb, c1, c2, D, 0, 90, 90};
}

// Tells whether each piece ends where the next begins and the last ends where the first begins.
// Order and direction count: the same four sides listed out of sequence, or with one side
// reversed, are not a closed run.
bool IsClosedRun(const LineRows& pieces)
{
    // Without this an empty list would skip the loop and pass as closed.
    if (pieces.empty())
        return false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& a = pieces[i];
        // The modulo pairs the last piece with the first, which is the check that tells a closed
        // band from an open one.
        const auto& b = pieces[(i + 1) % pieces.size()];
        if (std::hypot(a[2] - b[0], a[3] - b[1]) > 1e-9)
            return false;
    }
    return true;
}

TEST_F(RightTeeTest, EachViewDrawsTheRecordsItAccepts)
{
    struct Case {
        const char* what;
        Record record;
        std::array<bool, 6> draws;  // types 1-6
    };
    // Types 3 and 4 differ from the others in two rows: they refuse the default branch length of
    // -99999, and they draw a branch of 301 on a main of 300. The second main end has to match the
    // first closely, as even 300.001 against 300 is refused.
    const Case cases[] = {
        {"plain", Plain(200, 300, 100, 150, 0, 0, 0, 300), {1, 1, 1, 1, 1, 1}},
        {"branch length from the reach",
         Plain(200, 300, -99999, 40, 0, 0, 0, 300),
         {1, 1, 0, 0, 1, 1}},
        {"second main end larger", Plain(200, 300, 100, 150, 0, 0, 0, 300.001), {0, 0, 0, 0, 0, 0}},
        {"second main end smaller", Plain(200, 300, 100, 150, 0, 0, 0, 299), {0, 0, 0, 0, 0, 0}},
        {"branch as large as the main",
         Plain(300, 300, 100, 150, 0, 0, 0, 300),
         {1, 1, 1, 1, 1, 1}},
        {"branch larger than the main",
         Plain(301, 300, 100, 150, 0, 0, 0, 300),
         {0, 0, 1, 1, 0, 0}},
        {"no branch length", Plain(200, 300, 0, 150, 0, 0, 0, 300), {0, 0, 0, 0, 0, 0}},
        {"no reach", Plain(200, 300, 100, 0, 0, 0, 0, 300), {0, 0, 0, 0, 0, 0}},
        {"negative collar", Plain(200, 300, 100, 150, 0, -1, 0, 300), {0, 0, 0, 0, 0, 0}},
        {"no branch", Plain(0, 300, 100, 150, 0, 0, 0, 300), {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (std::uint32_t type = 1; type <= 6; ++type) {
            SCOPED_TRACE(std::string(c.what) + " type " + std::to_string(type));
            dt::GeneratedList g(&LJD450, type, c.record.data());
            // Status and list are checked together, so a refusal must also leave the list null.
            EXPECT_EQ(g.status, c.draws[type - 1] ? 0 : -1);
            EXPECT_EQ(g.list != nullptr, c.draws[type - 1]);
        }
    }
    // Types outside 1-6 store null over whatever the caller left.
    const Record r = Plain(200, 300, 100, 150, 0, 0, 0, 300);
    for (std::uint32_t type : {0u, 7u}) {
        // The address is only a non-null marker and is not dereferenced here; finding null
        // afterwards proves that the call itself wrote to out.
        KXGroup* out = reinterpret_cast<KXGroup*>(0x1);
        EXPECT_EQ(LJD450(type, r.data(), &out), -1);
        EXPECT_EQ(out, nullptr);
    }
}

TEST_F(RightTeeTest, TheBranchLengthDefaultsToTheReach)
{
    const Record r = Plain(200, 300, -99999, 40, 0, 0, 0, 300);
    // Types 3 and 4 are left out because they refuse this record, as the table in the test above
    // expects.
    for (std::uint32_t type : {1u, 2u, 5u, 6u}) {
        SCOPED_TRACE(type);
        dt::GeneratedList g(&LJD450, type, r.data());
        ASSERT_EQ(g.status, 0);
        const auto points = dt::ConnectionPoints(g.list);
        // This has to stop the test, since points[0] is read next.
        ASSERT_EQ(points.size(), 3u);
        // The branch end, 40 beyond the main's wall at 150.
        EXPECT_NEAR(points[0][0], type == 6 ? 190.0 : -190.0, 1e-9);
        EXPECT_NEAR(points[0][1], 0.0, 1e-9);
    }
}

TEST_F(RightTeeTest, SideViewWithoutCollarsDrawsOneLinePerEndAndTheJunction)
{
    // The coordinates follow from the radii 100 and 150: the branch end lies at -(150 + 100) =
    // -250, and the main's ends at 100 + 150 = 250 either side, because the reach counts from the
    // branch's wall and not from its axis.
    const Record r = Plain(200, 300, 100, 150, 0, 0, 0, 300);
    dt::GeneratedList g(&LJD450, 1, r.data());
    ASSERT_EQ(g.status, 0);
    // With no collars the drawn lines and the outline hold the same pieces in these four groups,
    // so one set of expectations serves both meanings.
    for (int meaning : {1, 2}) {
        SCOPED_TRACE(meaning);
        EXPECT_EQ(dt::LinePieces(g.list, L"N1", meaning), (LineRows{{-250, 100, -250, -100}}));
        EXPECT_EQ(dt::LinePieces(g.list, L"N2", meaning), (LineRows{{150, -250, -150, -250}}));
        EXPECT_EQ(dt::LinePieces(g.list, L"N3", meaning), (LineRows{{150, 250, -150, 250}}));
        EXPECT_EQ(dt::LinePieces(g.list, L"N4", meaning), (LineRows{{-250, 100, -150, 100},
                                                                  {-150, 100, -150, 250},
                                                                  {-250, -100, -150, -100},
                                                                  {-150, -100, -150, -250},
                                                                  {150, -250, 150, 250}}));
    }
    // The junction lines run in at 45 degrees from the corners of the mouth, so they meet one
    // branch radius inside the wall: -150 + 100 = -50.
    EXPECT_EQ(dt::LinePieces(g.list, L"N5", 1),
              (LineRows{{-150, 100, -50, 0}, {-50, 0, -150, -100}}));
    // The order matters as well as the places: the branch end first, then the two main ends. The
    // collar cases index the points by it.
    EXPECT_EQ(dt::ConnectionPoints(g.list),
              (std::vector<std::array<double, 2>>{{-250, 0}, {0, -250}, {0, 250}}));
    for (const dt::NodeView& n : dt::Nodes(g.list)) {
        if (n.meaning != ductform::kMeanConnection) {
            EXPECT_EQ(n.lineType, 0);
            EXPECT_EQ(n.widthClass, 1);
        }
    }
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
}

TEST_F(RightTeeTest, ACollarIsAClosedBandInTheDrawingAnOpenBandInTheOutlineAndMovesItsPoint)
{
    struct Case {
        const wchar_t* group;
        Record record;
        std::uint32_t type;
        std::size_t point;  // the connection point the collar moves
        std::array<double, 2> without;
        std::array<double, 2> with;
    };
    const Record bare = Plain(200, 300, 100, 150, 0, 0, 0, 300);
    // Each record sets a single collar, and its connection point must move outwards by exactly
    // that length, for example from -250 to -270 for 20. The first main end with its collar of 30
    // appears in types 1 to 4 and lands at the bottom, top, left and right in turn, which pins how
    // each view is turned or mirrored.
    const Case cases[] = {
        {L"N1", Plain(200, 300, 100, 150, 20, 0, 0, 300), 1, 0, {-250, 0}, {-270, 0}},
        {L"N2", Plain(200, 300, 100, 150, 0, 30, 0, 300), 1, 1, {0, -250}, {0, -280}},
        {L"N3", Plain(200, 300, 100, 150, 0, 0, 40, 300), 1, 2, {0, 250}, {0, 290}},
        {L"N2", Plain(200, 300, 100, 150, 0, 30, 0, 300), 2, 1, {0, 250}, {0, 280}},
        {L"N1", Plain(200, 300, 100, 150, 0, 30, 0, 300), 3, 1, {-250, 0}, {-280, 0}},
        {L"N2", Plain(200, 300, 100, 150, 0, 0, 40, 300), 3, 2, {250, 0}, {290, 0}},
        {L"N1", Plain(200, 300, 100, 150, 0, 30, 0, 300), 4, 1, {250, 0}, {280, 0}},
    };
    for (const Case& c : cases) {
        // Copying two wide characters into a narrow string works because the group names are two
        // plain ASCII characters.
        SCOPED_TRACE(std::to_string(c.type) + " " + std::string(c.group, c.group + 2));
        dt::GeneratedList plain(&LJD450, c.type, bare.data());
        dt::GeneratedList collar(&LJD450, c.type, c.record.data());
        ASSERT_EQ(plain.status, 0);
        ASSERT_EQ(collar.status, 0);
        EXPECT_EQ(dt::LinePieces(plain.list, c.group, 1).size(), 1u);
        const LineRows drawn = dt::LinePieces(collar.list, c.group, 1);
        // A collar replaces the single end line with four pieces that return to their start; the
        // outline has only three of them and stays open.
        EXPECT_EQ(drawn.size(), 4u);
        EXPECT_TRUE(IsClosedRun(drawn));
        const LineRows band = dt::LinePieces(collar.list, c.group, 2);
        ASSERT_EQ(band.size(), 3u);
        EXPECT_FALSE(IsClosedRun(band));
        EXPECT_EQ(dt::ConnectionPoints(plain.list)[c.point], c.without);
        EXPECT_EQ(dt::ConnectionPoints(collar.list)[c.point], c.with);
    }
}

TEST_F(RightTeeTest, ABranchAsLargeAsTheMainMeetsItAtTheCentre)
{
    const Record r = Plain(300, 300, 100, 150, 0, 0, 0, 300);
    dt::GeneratedList side(&LJD450, 1, r.data());
    ASSERT_EQ(side.status, 0);
    // The corners of the mouth are now at ±150, so the 45-degree lines reach -150 + 150 = 0, the
    // main's axis.
    EXPECT_EQ(dt::LinePieces(side.list, L"N5", 1), (LineRows{{-150, 150, 0, 0}, {0, 0, -150, -150}}));
    // Along the main the outline's arc is the half away from the branch, the mouth's arc the
    // half inside it; type 6 mirrors both.
    for (std::uint32_t type : {5u, 6u}) {
        SCOPED_TRACE(type);
        dt::GeneratedList g(&LJD450, type, r.data());
        ASSERT_EQ(g.status, 0);
        std::vector<dt::NodeView> arcs;
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, 1)) {
            if (n.kind == ductform::kKindArc)
                arcs.push_back(n);
        }
        ASSERT_EQ(arcs.size(), 2u);
        for (const dt::NodeView& arc : arcs) {
            // The sweep may have either sign, so only its size is checked here; the mid-point
            // below settles which half is drawn.
            EXPECT_NEAR(std::fabs(arc.v[5]), 180.0, 1e-9);
            // The mid-point of the arc: on the branch's side for the mouth, away for the rest.
            const double mid = (arc.v[4] + arc.v[5] / 2.0) * 3.141592653589793 / 180.0;
            const double x = 150.0 * std::cos(mid);
            const bool mouth = arc.name == L"N2A";
            const bool branchLeft = type == 5;
            // The two flags agree for the mouth in type 5 and for the other arc in type 6, and
            // both of those lie on the left; the remaining two lie on the right.
            EXPECT_NEAR(x, (mouth == branchLeft) ? -150.0 : 150.0, 1e-9) << arc.v[4];
        }
    }
}

TEST_F(RightTeeTest, TheViewAlongTheBranchDashesTheBranchBehindAndMirrorsTheOneInFront)
{
    // The two main collars differ, 30 and 40, so that the mirrored view can be told from the plain
    // one: -280 and 290 become 280 and -290.
    const Record r = Plain(200, 300, 100, 150, 0, 30, 40, 300);
    dt::GeneratedList behind(&LJD450, 3, r.data());
    dt::GeneratedList front(&LJD450, 4, r.data());
    ASSERT_EQ(behind.status, 0);
    ASSERT_EQ(front.status, 0);
    // Returns the first circle among the visible nodes, or an empty node when there is none.
    auto circle = [](const KXGroup* list) {
        for (const dt::NodeView& n : dt::NodesWithMeaning(list, 1)) {
            if (n.kind == ductform::kKindCircle)
                return n;
        }
        return dt::NodeView{};
    };
    EXPECT_EQ(circle(behind.list).lineType, 1);
    EXPECT_EQ(circle(front.list).lineType, 0);
    EXPECT_EQ(circle(front.list).v[3], 100.0);
    // The view looks along the branch, so its connection point falls on the origin.
    EXPECT_EQ(dt::ConnectionPoints(behind.list),
              (std::vector<std::array<double, 2>>{{0, 0}, {-280, 0}, {290, 0}}));
    EXPECT_EQ(dt::ConnectionPoints(front.list),
              (std::vector<std::array<double, 2>>{{0, 0}, {280, 0}, {-290, 0}}));
}

// ---- the turned branch ----

TEST_F(RightTeeTest, TheTurnedFormChecksItsAnglesAndIgnoresSlotEight)
{
    struct Case {
        const char* what;
        Record record;
        bool draws;
    };
    Record slot8 = Turned(200, 300, 100, 150, 20, 30, 40);
    // A NaN fails every equality and ordering test, so a check requiring slot 8 to equal or lie
    // within something would refuse this record.
    slot8[8] = std::numeric_limits<double>::quiet_NaN();
    Record slot9 = Turned(200, 300, 100, 150, 20, 30, 40);
    // One angle at a time is moved off 90 while the rest of the record stays drawable, so each
    // refusal can only come from that slot.
    slot9[9] = 89.0;
    Record slot10 = Turned(200, 300, 100, 150, 20, 30, 40);
    slot10[10] = 0.0;
    // In the turned form all six types refuse the larger branch, whereas types 3 and 4 of the
    // plain form draw it.
    Record larger = Turned(301, 300, 100, 150, 0, 0, 0);
    const Case cases[] = {{"plain", Turned(200, 300, 100, 150, 20, 30, 40), true},
                          {"slot 8 not read", slot8, true},
                          {"slot 9 off", slot9, false},
                          {"slot 10 off", slot10, false},
                          {"branch larger", larger, false}};
    for (const Case& c : cases) {
        for (std::uint32_t type = 1; type <= 6; ++type) {
            SCOPED_TRACE(std::string(c.what) + " type " + std::to_string(type));
            dt::GeneratedList g(&LJD450y, type, c.record.data());
            EXPECT_EQ(g.status, c.draws ? 0 : -1);
            EXPECT_EQ(g.list != nullptr, c.draws);
        }
    }
}

TEST_F(RightTeeTest, ALargeTurnedBranchShowsTheEdgeOfItsMouthOnTheWall)
{
    // b = 125 > m C: the branch's lower wall meets the main's circle below the axis.
    const Record large = Turned(250, 300, 100, 150, 0, 0, 0);
    dt::GeneratedList g(&LJD450y, 1, large.data());
    ASSERT_EQ(g.status, 0);
    EXPECT_EQ(dt::LinePieces(g.list, L"N2", 1).size(), 3u);  // end 1 line, then the two stubs
    const LineRows stubs = dt::LinePieces(g.list, L"N2", 1);
    // The stubs run along the wall from the branch's edge at ±125 in to ±93.75, where the ellipse
    // of half-axis 93.75 takes over, so together they span the mouth.
    EXPECT_EQ(stubs[1], (std::array<double, 4>{-150, 125, -150, 93.75}));
    EXPECT_EQ(stubs[2], (std::array<double, 4>{-150, -125, -150, -93.75}));
    const dt::NodeView* edge = nullptr;
    // The nodes are kept in a named vector because edge points into it; looping over the returned
    // value directly would leave the pointer dangling.
    const auto nodes = dt::NodesWithMeaning(g.list, 1);
    for (const dt::NodeView& n : nodes) {
        // The centre's x picks out the ellipse on the main's wall from any others in the view.
        if (n.kind == ductform::kKindEllipse && n.v[0] == -150.0)
            edge = &n;
    }
    ASSERT_NE(edge, nullptr);
    EXPECT_NEAR(edge->v[3], 93.75, 1e-9);  // along y
    EXPECT_NEAR(edge->v[4], 2.98, 0.005);  // along x
    EXPECT_EQ(edge->v[5], 90.0);
    // The straight line across the mouth belongs to the smaller branch only; there it spans the
    // full diameter, from 100 to -100.
    EXPECT_TRUE(dt::LinePieces(g.list, L"Nkx", 1).empty());

    const Record small = Turned(200, 300, 100, 150, 0, 0, 0);
    dt::GeneratedList h(&LJD450y, 1, small.data());
    ASSERT_EQ(h.status, 0);
    EXPECT_EQ(dt::LinePieces(h.list, L"Nkx", 1), (LineRows{{-150, 100, -150, -100}}));
}

TEST_F(RightTeeTest, InFrontOfTheMainTheBranchEndIsAWholeEllipseOrTheCollarsFarHalf)
{
    // Lengths along the branch are shortened by the cosine of 45 degrees: 270 becomes about 190.92
    // and 250 about 176.78, so the collar of 20 shows as about 14.14.
    const double f = 270.0 * std::sqrt(2.0) / 2.0;  // (m + V + Cb) C
    const double e = 250.0 * std::sqrt(2.0) / 2.0;  // (m + V) C
    // The ellipses keep their list order, which the checks rely on when they take found[0] as the
    // branch end.
    auto ellipses = [](const KXGroup* list) {
        std::vector<dt::NodeView> found;
        for (const dt::NodeView& n : dt::NodesWithMeaning(list, 1)) {
            if (n.kind == ductform::kKindEllipse)
                found.push_back(n);
        }
        return found;
    };
    const Record bare = Turned(200, 300, 100, 150, 0, 0, 0);
    dt::GeneratedList g(&LJD450y, 2, bare.data());
    ASSERT_EQ(g.status, 0);
    auto found = ellipses(g.list);
    ASSERT_EQ(found.size(), 2u);  // the end, then the mouth's half
    EXPECT_NEAR(found[0].v[0], -e, 1e-9);
    EXPECT_EQ(found[0].v[6], found[0].v[7]);  // whole
    EXPECT_NEAR(found[0].v[3], 100.0, 1e-9);
    // The circle of radius 100 keeps its full half-axis one way and is shortened to about 70.71
    // the other.
    EXPECT_NEAR(found[0].v[4], 100.0 * std::sqrt(2.0) / 2.0, 1e-9);

    const Record collar = Turned(200, 300, 100, 150, 20, 0, 0);
    dt::GeneratedList h(&LJD450y, 2, collar.data());
    ASSERT_EQ(h.status, 0);
    EXPECT_EQ(dt::LinePieces(h.list, L"N1", 1).size() >= 2u, true);
    const LineRows edges = dt::LinePieces(h.list, L"N1", 1);
    // The last two pieces of the group are the collar's edges; the first of them runs from the
    // collar's end at -f back to the branch end at -e.
    EXPECT_NEAR(edges[edges.size() - 2][0], -f, 1e-9);
    EXPECT_NEAR(edges[edges.size() - 2][2], -e, 1e-9);
    found = ellipses(h.list);
    // The count stays at two, so the half ellipse at the collar's end takes the place of the whole
    // one and is not drawn in addition to it.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NEAR(found[0].v[0], -f, 1e-9);
    EXPECT_NE(found[0].v[6], found[0].v[7]);  // a half
    EXPECT_EQ(dt::ConnectionPoints(h.list)[0], (std::array<double, 2>{-f, 0}));
}

}  // namespace right_tee_cases
}  // namespace
