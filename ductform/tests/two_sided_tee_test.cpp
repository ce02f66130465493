// The two-sided tee LJD151: the refusals, the plan's corner starts and mirror, the end views'
// floor and roof steps and branch heights, the side views' clip cases (one record per row of
// the table), and the masking outline of every view against the union of the view's parts.
#include "ductform/gen/arms/view_builders.h"
#include "ductform/tests/reference_geometry.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/tee/detail/two_sided_tee.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {
namespace two_sided_tee_test {

namespace dt = ductform::test;
namespace rg = ductform::test::reference;
namespace ts = ductform::gen::tee::two_sided;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;
using GPoint = rg::Point;
using GRing = rg::Ring;
using GPolygon = rg::Polygon;
using GMulti = rg::Region;

// The values are positions in a record, so their order has to match the record literals below: kW1
// is 0 and kS3 is 16, seventeen sizes in all. The enum is unscoped so that r[kS3] indexes the
// array without a cast.
enum Field { kW1, kH1, kW2, kH2, kW3, kH3, kR2, kR3, kZ2, kZ3, kL1, kL2, kL3, kF1, kF2, kF3, kS3 };

// Sets the library's global project and customer flag for one test. The destructor goes back to
// the reset state, not to the state an enclosing scope had set, so after an inner scope ends the
// outer scope's settings are gone.
struct StateScope {
    explicit StateScope(int project = 1, int customer = 0)
    {
        // Resets before setting, so that nothing an earlier test left in the global state can
        // reach this one.
        ductform::ResetLibraryState();
        KXSetProject(project);
        SetRVMFlag(customer);
    }
    ~StateScope() { ductform::ResetLibraryState(); }
};

// W1, H1, W2, H2, W3, H3, R2, R3, Z2, Z3, L1, L2, L3, F1, F2, F3, S3
Record Tee()
{
    // The base record that most tests change one or two fields of. Its half sizes recur in the
    // expected numbers: w1 = 300, h1 = 200, w2 = 150, h2 = 150, w3 = 200, h3 = 175.
    return Record{600, 400, 300, 300, 400, 350, 200, 250, 20, -10, 100, 80, 90, 25, 30, 35, 50};
}

// The lower-case members of the result are half sizes, so H1 = 400 gives h1() = 200, while R, Z,
// L, F and S3 are used as they stand in the record.
ts::TeeSizes Sizes(const Record& r)
{
    return ts::SizesOf(r);
}

// Runs the generator for its status alone and frees what it returned. The record is taken by value
// because the generator wants a pointer to mutable doubles, and the caller's record should stay as
// it was.
std::int32_t Status(std::uint32_t type, Record r)
{
    // Starts out as a non-null pointer that is no group list. If it began as null, the check below
    // could not tell a refusal that clears the output from one that leaves it untouched.
    KXGroup* out = reinterpret_cast<KXGroup*>(&r);
    const std::int32_t status = LJD151(type, r.data(), &out);
    if (status != 0) {
        EXPECT_EQ(out, nullptr);
    }
    KXFreeGroupAll(&out);
    return status;
}

// Whether a node of the meaning is named name plus one running letter.
bool HasGroup(const KXGroup* list, const std::wstring& name, std::int32_t meaning = 1)
{
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, meaning)) {
        // The length test keeps longer names apart: "N11a" begins with "N1" but has four
        // characters, not three, so it does not count as a node of "N1". rfind with position 0 is
        // a plain prefix test.
        if (n.name.size() == name.size() + 1 && n.name.rfind(name, 0) == 0)
            return true;
    }
    return false;
}

// Builds a closed ring from its corners, with x multiplied by sx so that the mirrored views can
// share the corner lists of the unmirrored ones. There must be at least one corner, since the
// first is repeated to close the ring.
GRing Ring(std::initializer_list<std::array<double, 2>> corners, double sx = 1.0)
{
    GRing ring;
    for (const auto& c : corners)
        ring.push_back(GPoint(sx * c[0], c[1]));
    ring.push_back(ring.front());
    // A factor of -1 reverses the sense in which the corners run, and some corner lists change
    // sense with the sizes. The orientation is therefore put right here and not expected of the
    // caller.
    rg::Correct(ring);
    return ring;
}

// The parts whose union an end or side view outlines, from the sizes, in the view's frame;
// front receives the parts in front of the far branch (side views) or of the hidden lines
// (end views).
std::vector<GRing> ViewParts(std::uint32_t type, const ts::TeeSizes& z, std::vector<GRing>* front)
{
    // Serves types 3 to 6; whatever is not 3 or 4 is treated as a side view, so the plan types
    // must not be passed in. The parts are worked out from the sizes alone, which keeps the
    // expected outline independent of the list being tested.
    const double w1 = z.w1(), w2 = z.w2(), w3 = z.w3(), h1 = z.h1();
    std::vector<GRing> parts;
    if (type == 3 || type == 4) {
        const double sx = type == 4 ? -1.0 : 1.0;
        // Each branch's collar starts at j, its radius beyond the main duct's side, and ends at e,
        // its length further out. The base record gives j2 = -(300 + 200) = -500, e2 = -580, j3 =
        // 300 + 250 = 550 and e3 = 640.
        const double j2 = -(w1 + z.R2), e2 = j2 - z.L2, j3 = w1 + z.R3, e3 = j3 + z.L3;
        // Top and bottom of each branch, its height offset plus or minus half its height. In the
        // base record branch 2 runs from 20 - 150 = -130 to 170 and branch 3 from -10 - 175 = -185
        // to 165.
        const double t2 = z.Z2 + z.h2(), d2 = z.Z2 - z.h2(), t3 = z.Z3 + z.h3(), d3 = z.Z3 - z.h3();
        // The last quad joins the two branch ends directly. It adds area where both branches rise
        // above the main duct or both drop below it: there the eight-cornered body dips to the
        // main duct's edge between them, and the quad fills the dip.
        parts = {
            Ring({{-w1 - z.F2, h1 + z.F1}, {w1 + z.F2, h1 + z.F1}, {w1 + z.F2, -h1 - z.F1},
                  {-w1 - z.F2, -h1 - z.F1}}, sx),
            Ring({{e2, t2}, {j2, t2}, {j2, d2}, {e2, d2}}, sx),
            Ring({{j3, t3}, {e3, t3}, {e3, d3}, {j3, d3}}, sx),
            Ring({{j2, d2}, {-w1, -h1}, {w1, -h1}, {j3, d3}, {j3, t3}, {w1, h1}, {-w1, h1},
                  {j2, t2}}, sx),
            Ring({{j2, d2}, {j3, d3}, {j3, t3}, {j2, t2}}, sx),
        };
        if (front != nullptr)
            *front = parts;
        return parts;
    }
    const double sx = type == 6 ? -1.0 : 1.0;
    // Where the corner of each branch starts on the left: its left edge less its radius. The base
    // record gives x2 = -150 - 200 = -350 and x3 = 50 - 200 - 250 = -400.
    const double x2 = -w2 - z.R2, x3 = z.S3 - w3 - z.R3;
    // The main duct ends at whichever corner starts further left, and its collar runs L1 beyond
    // that. For the base record k = -400 and xE = -500.
    const double k = x3 > x2 ? x2 : x3;
    const double xE = k - z.L1;
    const double t2 = z.Z2 + z.h2(), d2 = z.Z2 - z.h2(), t3 = z.Z3 + z.h3(), d3 = z.Z3 - z.h3();
    const GRing end = Ring({{xE, h1}, {k, h1}, {k, -h1}, {xE, -h1}}, sx);
    const GRing flange2 = Ring({{-w2 - z.F2, t2 + z.F2}, {w2 + z.F2, t2 + z.F2},
                                {w2 + z.F2, d2 - z.F2}, {-w2 - z.F2, d2 - z.F2}}, sx);
    const GRing flange3 = Ring({{z.S3 - w3 - z.F3, t3 + z.F3}, {z.S3 + w3 + z.F3, t3 + z.F3},
                                {z.S3 + w3 + z.F3, d3 - z.F3}, {z.S3 - w3 - z.F3, d3 - z.F3}},
                               sx);
    // Collapses to no area when both corners start at the same x, and Union then passes over it.
    // When x3 lies left of x2 the corners run the other way round, which Ring puts right.
    const GRing between = Ring({{x2, h1}, {x3, h1}, {x3, -h1}, {x2, -h1}}, sx);
    const GRing corner2 = Ring({{-w2, t2}, {-w2, d2}, {x2, -h1}, {x2, h1}}, sx);
    const GRing corner3 = Ring({{x3, h1}, {x3, -h1}, {z.S3 - w3, d3}, {z.S3 - w3, t3}}, sx);
    // The wall between the right edges of the two branches. It has no area when w2 equals S3 + w3,
    // whatever the heights are.
    const GRing back = Ring({{w2, d2}, {w2, t2}, {z.S3 + w3, t3}, {z.S3 + w3, d3}}, sx);
    parts = {end, flange2, flange3, between, corner2, corner3, back};
    // The far branch is hidden by the near branch, the main duct, the body between them and,
    // seen end-on, by its own walls: every part but none outside the silhouette.
    if (front != nullptr)
        *front = parts;
    return parts;
}

// The union of the rings with its holes filled: seen from the side, the body closes what the
// parts leave open between them.
GMulti Union(const std::vector<GRing>& rings)
{
    // Starts empty and takes in one ring at a time, so the order of the rings does not matter to
    // the result.
    GMulti all;
    for (const GRing& ring : rings) {
        // Some parts shrink to a line for certain sizes, such as the piece between corners that
        // start at the same x. They add nothing to the area and are left out of the union.
        if (std::fabs(rg::Area(ring)) < 1e-9)
            continue;
        // The result goes into a region of its own, because the accumulated region is still being
        // read as input while the union is built.
        GMulti grown;
        rg::Union(all, ring, grown);
        all = grown;
    }
    // Holes are cleared after the last ring has gone in, so a gap that a later part covers and one
    // that stays open end up the same: filled.
    for (GPolygon& polygon : all)
        polygon.inners().clear();
    return all;
}

// The masking outline of an end or side view is the union of its parts, and every dashed piece
// lies under a part in front.
void ExpectMaskIsTheUnion(const KXGroup* list, std::uint32_t type, const ts::TeeSizes& z)
{
    // Used for types 3 to 6, the views ViewParts knows. The ASSERT lines below return from this
    // helper but not from the test that called it, so a failure here does not stop the caller's
    // later checks.
    std::vector<GRing> frontRings;
    const GMulti all = Union(ViewParts(type, z, &frontRings));
    const GMulti front = Union(frontRings);
    const double area = rg::Area(all);
    // Both tolerances below are fractions of this area, so an empty union would make them
    // meaningless.
    ASSERT_GT(area, 0.0);
    GRing mask;
    for (const auto& p : dt::HidingLoop(list))
        mask.push_back(GPoint(p[0], p[1]));
    rg::Correct(mask);
    // A closed ring repeats its first point, so a triangle already has four points and fewer
    // cannot enclose anything.
    ASSERT_GE(mask.size(), 4u) << "the mask does not close";
    GMulti difference;
    // The symmetric difference counts area the mask misses as well as area it adds, so a mask that
    // is too small and one that is too large both fail. The allowance is a thousandth of the
    // expected area, which keeps it the same at any size of tee.
    rg::SymDifference(all, mask, difference);
    EXPECT_LE(rg::Area(difference), 1e-3 * area);
    // A length taken from the area, so that the distance tolerance below also grows with the
    // drawing.
    const double extent = std::sqrt(area);
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline)) {
        // Line type 1 is dashed. Solid lines, and nodes that are not lines, may lie anywhere as
        // far as this check goes.
        if (n.kind != ductform::kKindLine || n.lineType != 1)
            continue;
        // The middle of the piece is tested and not its ends, which may rest on the edge of a
        // part. Elements 0, 1 and 3, 4 of v are the x and y of the two ends.
        const GPoint mid((n.v[0] + n.v[3]) / 2, (n.v[1] + n.v[4]) / 2);
        EXPECT_LT(rg::Distance(mid, front), 1e-6 * extent)
            << "dashed piece at (" << mid.x() << ", " << mid.y() << ")";
    }
}

// The flanges stand edge-on past the outline; the main duct's end centre is a point of the end
// and side views inside it. Where the branches' right edges line up, the back wall is seen
// edge-on: its edges are lines with no area of the silhouette around them.
dt::CheckOptions Options(std::uint32_t type, const Record& r = {})
{
    dt::CheckOptions options;
    options.connectionsOnHiding = type <= 2;
    options.mayStandOutside = type <= 2   ? std::vector<std::wstring>{L"N1", L"N2", L"N3"}
                              : type <= 4 ? std::vector<std::wstring>{L"N2", L"N3"}
                                          : std::vector<std::wstring>{L"N9"};
    // The comparison is exact, which suits sizes whose halves are exact in a double. The grid's
    // third record meets it with 300 / 2 = 0 + 300 / 2, while its branches are 10 apart in height,
    // so the back wall is still there as an edge-on line.
    if (type >= 5 && r[kW2] / 2 == r[kS3] + r[kW3] / 2)
        options.mayStandOutside.push_back(L"N8");
    return options;
}

TEST(TwoSidedTee, RefusesAZeroWidthButDrawsZeroHeights)
{
    StateScope scope;
    // Pairs a single changed field with the status it must give. A width of zero or below is
    // refused with -1, while a zero height, radius, collar length or flange is accepted with 0.
    const struct {
        Field field;
        double value;
        std::int32_t status;
    } cases[] = {
        {kW1, 0, -1}, {kW2, 0, -1}, {kW3, 0, -1}, {kW1, -10, -1}, {kH1, 0, 0}, {kH2, 0, 0},
        {kH3, 0, 0},  {kR2, 0, 0},  {kL1, 0, 0},  {kF1, 0, 0},
    };
    for (const auto& c : cases) {
        for (std::uint32_t type = 1; type <= 6; ++type) {
            Record r = Tee();
            r[c.field] = c.value;
            EXPECT_EQ(Status(type, r), c.status) << "field " << c.field << " type " << type;
        }
    }
    // 0 and 7 are the first values outside the valid types 1 to 6, tried with a record that is
    // itself valid.
    EXPECT_EQ(Status(0, Tee()), -1);
    EXPECT_EQ(Status(7, Tee()), -1);
}

TEST(TwoSidedTee, ASizeAtTheLimitPassesAndAboveItIsRefused)
{
    for (const int project : {1, 2}) {
        StateScope scope(project);
        // The limit grows with the project unit: 100000 for project 1 and 1000000 for project 2.
        // One size is raised at a time, and the rest keep the base values.
        const double limit = (project == 2 ? 10.0 : 1.0) * 100000.0;
        for (const Field field : {kW1, kH1, kW2, kH2, kW3, kH3}) {
            for (std::uint32_t type = 1; type <= 6; ++type) {
                Record r = Tee();
                r[field] = limit;
                EXPECT_EQ(Status(type, r), 0) << "field " << field << " type " << type;
                // The next double above the limit, the smallest possible excess. Together with the
                // check before it, this fixes the limit as inclusive.
                r[field] = std::nextafter(limit, 2 * limit);
                EXPECT_EQ(Status(type, r), -1) << "field " << field << " type " << type;
            }
        }
    }
}

TEST(TwoSidedTee, CornersStartingAtTheSameXLeaveNoPieceBetweenThem)
{
    StateScope scope;
    Record r = Tee();
    // S3 - w3 - R3 = -w2 - R2.
    const double k2 = -r[kW2] / 2 - r[kR2];
    // Solves the equation above for S3. With the base record k2 = -150 - 200 = -350 and S3 = -350
    // + 200 + 250 = 100, so the main collar is expected to end at x = -450.
    r[kS3] = k2 + r[kW3] / 2 + r[kR3];
    for (std::uint32_t type : {1u, 2u}) {
        dt::GeneratedList g(&LJD151, type, r.data());
        ASSERT_EQ(g.status, 0);
        EXPECT_FALSE(HasGroup(g.list, L"N11"));
        // The main collar runs from the common start; the mask has no piece on the main edges
        // past it.
        EXPECT_NEAR(dt::ConnectionPoints(g.list)[0][0], k2 - r[kL1], 1e-9);
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanHiding)) {
            // Picks the horizontal mask lines on either main edge, y = 300 or y = -300. Taking the
            // absolute value lets the same condition serve type 2, where the two edges change
            // places.
            if (n.kind == ductform::kKindLine && std::fabs(n.v[1] - n.v[4]) < 1e-9 &&
                std::fabs(std::fabs(n.v[1]) - r[kW1] / 2) < 1e-9) {
                EXPECT_LE(std::max(n.v[0], n.v[3]), k2 + 1e-9);
            }
        }
        EXPECT_EQ(dt::CheckGeneratedList(g.list, Options(type)), "");
    }
}

TEST(TwoSidedTee, BranchThreesCornerFurtherLeftRunsThePieceAlongTheBEdge)
{
    StateScope scope;
    Record r = Tee();
    // Moves branch 3's corner 400 to the left of branch 2's, so the main collar now starts from
    // branch 3.
    r[kS3] = -300;  // K3 = -300 - 200 - 250 = -750, K2 = -150 - 200 = -350
    dt::GeneratedList g(&LJD151, 1, r.data());
    ASSERT_EQ(g.status, 0);
    dt::ExpectLinePieces(g.list, L"N11", 1, {{-750, -300, -350, -300}});
    EXPECT_NEAR(dt::ConnectionPoints(g.list)[0][0], -750 - r[kL1], 1e-9);
    // The flange line stands F1 = 25 past the edges at ±300, and the two collar edges run L1 = 100
    // from the flange to the corner at -750.
    dt::ExpectLinePieces(g.list, L"N1", 1,
                         {{-850, 325, -850, -325}, {-850, 300, -750, 300}, {-850, -300, -750, -300}});
    EXPECT_EQ(dt::CheckGeneratedList(g.list, Options(1)), "");
    // Branch 3's corner further right runs it along A.
    r[kS3] = 300;
    dt::GeneratedList right(&LJD151, 1, r.data());
    dt::ExpectLinePieces(right.list, L"N11", 1, {{-350, 300, -150, 300}});
}

TEST(TwoSidedTee, TheMirroredPlanIsThePlanMirroredWithItsPoints)
{
    StateScope scope;
    // Branch 3's corner starts at -750, -400 and -50 for these values against -350 for branch 2,
    // so the mirror is tested with either corner further left.
    for (const double s3 : {-300.0, 50.0, 400.0}) {
        Record r = Tee();
        r[kS3] = s3;
        dt::GeneratedList one(&LJD151, 1, r.data());
        dt::GeneratedList two(&LJD151, 2, r.data());
        // The factors are those for x and y: x is kept and y changes sign. The loop below asks the
        // same of the three connection points.
        EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1.0, -1.0), "");
        const auto a = dt::ConnectionPoints(one.list);
        const auto b = dt::ConnectionPoints(two.list);
        ASSERT_EQ(a.size(), 3u);
        ASSERT_EQ(b.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(b[i][0], a[i][0], 1e-9);
            EXPECT_NEAR(b[i][1], -a[i][1], 1e-9);
        }
    }
}

TEST(TwoSidedTee, LevelBottomsLeaveTheFloorStepWithoutAClip)
{
    StateScope scope;
    Record r = Tee();
    // Z2 - h2 = -h1 = Z3 - h3: the floor is one line.
    r[kZ2] = -200 + r[kH2] / 2;
    r[kZ3] = -200 + r[kH3] / 2;
    const ts::TeeSizes z = Sizes(r);
    // Any value other than 0 will do as a start, since 0 is the answer expected and must have been
    // written by the call.
    int side = 7;
    // The floor line sits in the last four entries, from (-500, -200) to (550, -200). The main
    // duct's corner at (300, -200) lies on it, so the side reported must be 0, neither above nor
    // below.
    const double table[10] = {0, 0, 0, 0, 0, 0, -(z.w1() + z.R2), -200, z.w1() + z.R3, -200};
    KXEntity point{};
    point.kind = ductform::kKindPoint;
    point.value[0] = z.w1();
    point.value[1] = -200;
    EXPECT_EQ(KXSideOfLine(table, 2, 1.0, &point, &side, 0.05), 1);
    EXPECT_EQ(side, 0);
    dt::GeneratedList g(&LJD151, 3, r.data());
    ASSERT_EQ(g.status, 0);
    // The main duct's bottom edge and the bottom corner edges run along the floor, drawn.
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
        // Equality with -200 is exact on purpose: the half sizes and offsets that lead to it are
        // whole numbers, so there is no rounding to allow for.
        if (n.kind == ductform::kKindLine && n.v[1] == -200 && n.v[4] == -200) {
            EXPECT_EQ(n.lineType, 0) << "a floor piece dashed at x " << n.v[0];
        }
    }
    ExpectMaskIsTheUnion(g.list, 3, z);
}

TEST(TwoSidedTee, ANegativeHeightPutsBranchThreeBelowTheMain)
{
    StateScope scope;
    Record r = Tee();
    r[kZ3] = -120;
    const ts::TeeSizes z = Sizes(r);
    dt::GeneratedList three(&LJD151, 3, r.data());
    ASSERT_EQ(three.status, 0);
    // 300 + 250 + 90 = 640, the far end of branch 3's collar. Point 2 of the list belongs to
    // branch 3, as point 0 belongs to the main duct.
    const double e3 = z.w1() + z.R3 + z.L3;
    EXPECT_NEAR(dt::ConnectionPoints(three.list)[2][0], e3, 1e-9);
    EXPECT_NEAR(dt::ConnectionPoints(three.list)[2][1], -120, 1e-9);
    // The collar's top and bottom lie h3 above and below -120.
    const auto pieces = dt::LinePieces(three.list, L"N3", 1);
    ASSERT_GE(pieces.size(), 3u);
    // The pieces come in the order flange line, top edge, bottom edge. With h3 = 175 the edges lie
    // at 55 and -295, the lower one beneath the main duct's bottom at -200.
    EXPECT_NEAR(pieces[1][1], -120 + z.h3(), 1e-9);
    EXPECT_NEAR(pieces[2][1], -120 - z.h3(), 1e-9);
    for (std::uint32_t type : {5u, 6u}) {
        dt::GeneratedList side(&LJD151, type, r.data());
        ASSERT_EQ(side.status, 0);
        const auto opening = dt::LinePieces(side.list, L"N4", 1);
        ASSERT_FALSE(opening.empty());
        // Starting values far outside the drawing. The check before this line makes sure there is
        // at least one piece, so both are replaced before they are used.
        double top = -1e9, bottom = 1e9;
        for (const auto& p : opening) {
            top = std::max({top, p[1], p[3]});
            bottom = std::min({bottom, p[1], p[3]});
        }
        // The opening reaches equally far above and below the branch's centre, so the mean of its
        // extremes must be Z3 itself in both side views.
        EXPECT_NEAR((top + bottom) / 2, -120, 1e-9) << "type " << type;
        EXPECT_NEAR(dt::ConnectionPoints(side.list)[2][1], -120, 1e-9);
    }
}

// One record per row of the side views' clip-case table: {row, type, record}.
struct CaseRow {
    // The clip case the record must select, which is also its position in the table.
    int row;
    std::uint32_t type;
    Record record;
};

// Rows 0 to 15 are type 5 with W3 greater than W2, rows 16 to 37 type 5 with W2 at least W3, and
// rows 38 to 80 type 6. F2 and F3 are zero except in rows 33 and 36, where the flanges just meet:
// branch 2's reaches up to -100 + 50 + 25 = -25 and branch 3's down to 50 - 50 - 25 = -25.
const CaseRow kCaseRows[] = {
    {0, 5, {400, 200, 200, 100, 300, 100, 50, 50, -300, 100, 100, 80, 90, 25, 0, 0, 500}},
    {1, 5, {400, 400, 200, 100, 300, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 0}},
    {2, 5, {400, 400, 200, 100, 300, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -150}},
    {3, 5, {400, 400, 200, 100, 300, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -50}},
    {4, 5, {400, 400, 200, 100, 300, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, -150}},
    {5, 5, {400, 200, 200, 100, 300, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 500}},
    {6, 5, {400, 400, 200, 100, 300, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 500}},
    {7, 5, {400, 400, 200, 100, 300, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 0}},
    {8, 5, {400, 400, 200, 100, 300, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, -50}},
    {9, 5, {400, 400, 200, 100, 300, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, -150}},
    {10, 5, {400, 400, 200, 100, 300, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, -50}},
    {11, 5, {400, 400, 200, 100, 300, 100, 200, 50, -100, -150, 100, 80, 90, 25, 0, 0, 0}},
    {12, 5, {400, 400, 200, 100, 300, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, -150}},
    {13, 5, {400, 400, 200, 100, 300, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, -50}},
    {14, 5, {400, 400, 200, 100, 300, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, -50}},
    {15, 5, {400, 400, 200, 100, 300, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, -150}},
    {16, 5, {400, 400, 200, 100, 200, 100, 200, 50, -300, -150, 100, 80, 90, 25, 0, 0, -50}},
    {17, 5, {400, 400, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -150}},
    {18, 5, {400, 400, 200, 100, 200, 100, 50, 400, -300, -150, 100, 80, 90, 25, 0, 0, -150}},
    {19, 5, {400, 400, 200, 100, 200, 100, 50, 50, -150, 0, 100, 80, 90, 25, 0, 0, 50}},
    {20, 5, {400, 400, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 50}},
    {21, 5, {400, 400, 200, 100, 200, 100, 50, 50, -150, 0, 100, 80, 90, 25, 0, 0, 0}},
    {22, 5, {400, 400, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 0}},
    {23, 5, {400, 400, 200, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, -150}},
    {24, 5, {400, 400, 200, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, -150}},
    {25, 5, {400, 400, 200, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, 50}},
    {26, 5, {400, 400, 300, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, -50}},
    {27, 5, {400, 400, 200, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, 0}},
    {28, 5, {400, 400, 200, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, -150}},
    {29, 5, {400, 400, 200, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, 50}},
    {30, 5, {400, 400, 300, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, -50}},
    {31, 5, {400, 400, 200, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, 0}},
    {32, 5, {400, 400, 200, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, -150}},
    {33, 5, {400, 200, 200, 100, 200, 100, 50, 50, -100, 50, 100, 80, 90, 25, 25, 25, -150}},
    {34, 5, {400, 400, 200, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, 50}},
    {35, 5, {400, 400, 300, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, -50}},
    {36, 5, {400, 200, 300, 100, 200, 100, 50, 50, -100, 50, 100, 80, 90, 25, 25, 25, -50}},
    {37, 5, {400, 400, 200, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, 0}},
    {38, 6, {400, 400, 300, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 50}},
    {39, 6, {400, 400, 300, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 150}},
    {40, 6, {400, 400, 300, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, -150}},
    {41, 6, {400, 400, 300, 100, 200, 100, 200, 50, -150, -300, 100, 80, 90, 25, 0, 0, -150}},
    {42, 6, {400, 400, 300, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 150}},
    {43, 6, {400, 400, 300, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -150}},
    {44, 6, {400, 200, 300, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -150}},
    {45, 6, {400, 400, 300, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 50}},
    {46, 6, {400, 400, 300, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, -150}},
    {47, 6, {400, 400, 300, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, 50}},
    {48, 6, {400, 400, 300, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, -150}},
    {49, 6, {400, 400, 300, 100, 200, 100, 200, 50, -150, -100, 100, 80, 90, 25, 0, 0, -150}},
    {50, 6, {400, 400, 300, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, 150}},
    {51, 6, {400, 400, 300, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, 50}},
    {52, 6, {400, 400, 300, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, 50}},
    {53, 6, {400, 400, 300, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, 500}},
    {54, 6, {400, 400, 300, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, -150}},
    {55, 6, {400, 400, 300, 100, 200, 100, 200, 50, -300, -300, 100, 80, 90, 25, 0, 0, -150}},
    {56, 6, {400, 400, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 50}},
    {57, 6, {400, 400, 200, 100, 200, 100, 50, 200, -300, -150, 100, 80, 90, 25, 0, 0, 50}},
    {58, 6, {400, 200, 200, 100, 200, 100, 50, 200, -300, -150, 100, 80, 90, 25, 0, 0, 50}},
    {59, 6, {400, 400, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -150}},
    {60, 6, {400, 200, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -150}},
    {61, 6, {400, 400, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 0}},
    {62, 6, {400, 200, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 0}},
    {63, 6, {400, 400, 200, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 50}},
    {64, 6, {400, 400, 200, 100, 200, 100, 50, 200, -150, -300, 100, 80, 90, 25, 0, 0, 50}},
    {65, 6, {400, 400, 200, 100, 200, 100, 50, 50, 0, -150, 100, 80, 90, 25, 0, 0, -150}},
    {66, 6, {400, 400, 200, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, -150}},
    {67, 6, {400, 400, 200, 100, 200, 100, 50, 50, 0, -150, 100, 80, 90, 25, 0, 0, 0}},
    {68, 6, {400, 400, 200, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 0}},
    {69, 6, {400, 400, 200, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, 50}},
    {70, 6, {400, 400, 200, 100, 200, 100, 50, 200, -150, -100, 100, 80, 90, 25, 0, 0, 50}},
    {71, 6, {400, 400, 200, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, -150}},
    {72, 6, {400, 400, 200, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, 0}},
    {73, 6, {400, 400, 200, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, 50}},
    {74, 6, {400, 400, 200, 100, 200, 100, 50, 200, -100, -150, 100, 80, 90, 25, 0, 0, 50}},
    {75, 6, {400, 400, 200, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, -150}},
    {76, 6, {400, 400, 200, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, 0}},
    {77, 6, {400, 400, 200, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, 50}},
    {78, 6, {400, 400, 200, 100, 200, 100, 50, 200, -300, -300, 100, 80, 90, 25, 0, 0, 50}},
    {79, 6, {400, 400, 200, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, -150}},
    {80, 6, {400, 400, 200, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, 0}},
};

TEST(TwoSidedTeeSideViews, EveryClipCaseHasARecordThatDrawsIt)
{
    StateScope scope;
    // Fails when a clip case is added or removed without its record. The check on ClipCaseOf then
    // ties each record to its own row, so a changed size that moves a record into another case
    // shows up there.
    ASSERT_EQ(static_cast<int>(std::size(kCaseRows)), ts::ClipCaseCount());
    for (const CaseRow& c : kCaseRows) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        Record r = c.record;
        const ts::TeeSizes z = Sizes(r);
        EXPECT_EQ(ts::ClipCaseOf(c.type, z), c.row);
        dt::GeneratedList g(&LJD151, c.type, r.data());
        ASSERT_EQ(g.status, 0);
        // With the right edges in line and the tops or the bottoms level, the back wall loses a
        // whole side. Row 14 is one: -50 + 150 = 100 = w2 and both heights are -300. Such rows are
        // tested for their case and status, but not for the outline.
        const bool degenerate = (z.w2() == z.S3 + z.w3()) &&
                                (z.Z2 + z.h2() == z.Z3 + z.h3() || z.Z2 - z.h2() == z.Z3 - z.h3());
        if (degenerate)
            continue;
        EXPECT_EQ(dt::CheckGeneratedList(g.list, Options(c.type, r)), "");
        ExpectMaskIsTheUnion(g.list, c.type, z);
    }
}

TEST(TwoSidedTeeSideViews, ADegenerateBackWallIsLeftOutAndTheMaskIsTheMainEnd)
{
    StateScope scope;
    Record r = Tee();
    // Equal branches, level, with a common right edge: S3 + w3 = w2.
    r[kW3] = r[kW2];
    // With H3 and Z3 also copied, tops and bottoms coincide as well as the right edges, both at
    // 150, and the back wall has neither width nor height to show.
    r[kH3] = r[kH2];
    r[kZ3] = r[kZ2];
    r[kS3] = 0;
    for (std::uint32_t type : {5u, 6u}) {
        dt::GeneratedList g(&LJD151, type, r.data());
        ASSERT_EQ(g.status, 0);
        EXPECT_FALSE(HasGroup(g.list, L"N8"));
        const auto mask = dt::NodesWithMeaning(g.list, ductform::kMeanHiding);
        ASSERT_EQ(mask.size(), 3u);
        // endT-endB, endT-kT, endB-kB: every piece on the main end.
        const double sx = type == 6 ? -1.0 : 1.0;
        const ts::TeeSizes z = Sizes(r);
        // Repeats the rule for the main end: min(-350, -400) - 100 = -500, and 500 in the mirrored
        // view.
        const double xE = std::min(-z.w2() - z.R2, z.S3 - z.w3() - z.R3) - z.L1;
        for (const dt::NodeView& n : mask)
            EXPECT_LT(std::min(std::fabs(n.v[0] - sx * xE), std::fabs(n.v[3] - sx * xE)), 1e-6);
    }
}

TEST(TwoSidedTeeSideViews, CornersAtTheSameXLeaveOutTheMainEdgesBetweenThem)
{
    StateScope scope;
    Record r = Tee();
    const ts::TeeSizes z0 = Sizes(r);
    // Puts S3 at -150 - 200 + 200 + 250 = 100, so both corners start at -350. The sizes are taken
    // again afterwards, because the expected outline below needs the new S3.
    r[kS3] = -z0.w2() - z0.R2 + z0.w3() + z0.R3;
    const ts::TeeSizes z = Sizes(r);
    for (std::uint32_t type : {5u, 6u}) {
        dt::GeneratedList g(&LJD151, type, r.data());
        ASSERT_EQ(g.status, 0);
        EXPECT_FALSE(HasGroup(g.list, L"N5"));
        // kT is top3, and the main end L1 before it.
        const double sx = type == 6 ? -1.0 : 1.0;
        EXPECT_NEAR(dt::ConnectionPoints(g.list)[0][0], sx * (z.S3 - z.w3() - z.R3 - z.L1), 1e-9);
        EXPECT_EQ(dt::CheckGeneratedList(g.list, Options(type)), "");
        ExpectMaskIsTheUnion(g.list, type, z);
    }
}

TEST(TwoSidedTeeSideViews, AWiderBranchTwoWhollyAboveAddsNoClipOutline)
{
    StateScope scope;
    Record r = Tee();
    r[kW2] = 500;
    r[kW3] = 300;
    r[kZ2] = 200;
    r[kZ3] = -250;
    r[kH2] = 100;
    r[kH3] = 100;
    const ts::TeeSizes z = Sizes(r);
    // Confirms that the chosen sizes really are the case named: branch 2's flange ends at 200 - 50
    // - 30 = 120, well above the top of branch 3's at -250 + 50 + 35 = -165.
    ASSERT_GT(z.Z2 - z.h2() - z.F2, z.Z3 + z.h3() + z.F3);
    const int row = ts::ClipCaseOf(5, z);
    // A negative row would mean that no clip case matched, and the row is used to look up the case
    // in the next call.
    ASSERT_GE(row, 0);
    EXPECT_EQ(ts::ClipCaseOutlines(row), 0);
    dt::GeneratedList g(&LJD151, 5, r.data());
    ASSERT_EQ(g.status, 0);
    ExpectMaskIsTheUnion(g.list, 5, z);
}

TEST(TwoSidedTeeSideViews, TypeSixKeepsTheFarFlangeAndOpeningApartWhenClippedByN11)
{
    StateScope scope;
    // Type 6, W2 > W3, branch 2's flange above branch 3's, x2R < x3R: "N11" with "N8".
    Record r = Tee();
    r[kW2] = 300;
    r[kW3] = 200;
    r[kZ2] = 150;
    r[kZ3] = -200;
    r[kH2] = 100;
    r[kH3] = 100;
    // Branch 2's right edge is at 150 and branch 3's at 150 + 100 = 250. In height, branch 2's
    // flange ends at 150 - 50 - 30 = 70, above branch 3's at -200 + 50 + 35 = -115.
    r[kS3] = 150;
    const ts::TeeSizes z = Sizes(r);
    const int row = ts::ClipCaseOf(6, z);
    ASSERT_GE(row, 0);
    EXPECT_EQ(ts::ClipCaseOutlines(row), 1);
    EXPECT_TRUE(ts::ClipCaseClipsBackWall(row));
    dt::GeneratedList g(&LJD151, 6, r.data());
    ASSERT_EQ(g.status, 0);
    EXPECT_TRUE(HasGroup(g.list, L"N1"));
    EXPECT_TRUE(HasGroup(g.list, L"N2"));
    int dashed1 = 0, dashed2 = 0;
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
        if (n.lineType != 1)
            continue;
        // Counts names of exactly three characters, so pieces of "N11" with its letter are not
        // taken for "N1". Both groups must keep a dashed piece of their own after the clip.
        dashed1 += n.name.rfind(L"N1", 0) == 0 && n.name.size() == 3;
        dashed2 += n.name.rfind(L"N2", 0) == 0 && n.name.size() == 3;
    }
    EXPECT_GT(dashed1, 0);
    EXPECT_GT(dashed2, 0);
    ExpectMaskIsTheUnion(g.list, 6, z);
}

// A grid of valid records, every view, in the standard state, under the customer flag (which
// the tee never reads) and at the larger project unit with the record ten times larger.
TEST(TwoSidedTee, EveryViewOfAGridKeepsTheRulesInEveryVariant)
{
    const std::vector<Record> grid{
        Tee(),
        Record{500, 300, 400, 200, 250, 300, 200, 300, -30, 40, 50, 60, 70, 20, 25, 30, -80},
        Record{800, 500, 300, 300, 300, 300, 300, 300, 0, 10, 150, 100, 100, 30, 30, 30, 0},
        Record{400, 600, 200, 300, 350, 200, 250, 200, 100, -150, 80, 50, 60, 25, 25, 25, 300},
    };
    int checked = 0;
    for (const Record& base : grid) {
        for (std::uint32_t type = 1; type <= 6; ++type) {
            SCOPED_TRACE("record " + std::to_string(&base - grid.data()) + " type " +
                         std::to_string(type));
            Record r = base;
            // The standard list is made from a plain reset, without setting a project or flag. It
            // has to outlive both blocks below, which compare their own lists with it.
            ductform::ResetLibraryState();
            dt::GeneratedList standard(&LJD151, type, r.data());
            ASSERT_EQ(standard.status, 0);
            EXPECT_EQ(dt::CheckGeneratedList(standard.list, Options(type, r)), "");
            if (type >= 3)
                ExpectMaskIsTheUnion(standard.list, type, Sizes(r));
            {
                // Differs from the standard state in the customer flag, and the lists must match
                // at factor 1. The scope closes with its block, so the flag is gone before the
                // larger unit is set.
                StateScope customer(1, 1);
                dt::GeneratedList flagged(&LJD151, type, r.data());
                ASSERT_EQ(flagged.status, 0);
                EXPECT_EQ(dt::CompareMapped(standard.list, flagged.list, 1.0, 1.0), "");
            }
            {
                StateScope large(2, 0);
                Record big = r;
                // Scales the sizes the tee uses and leaves any further elements of the array
                // alone.
                for (int i = 0; i < ts::kRecordLength; ++i)
                    big[static_cast<std::size_t>(i)] *= 10.0;
                dt::GeneratedList scaled(&LJD151, type, big.data());
                ASSERT_EQ(scaled.status, 0);
                // The end views' dashing clips can part a line at crossings lying close together
                // differently at the two units; their outline and points scale all the same.
                if (type == 3 || type == 4) {
                    // Lengths grow by 10 and so areas by 10 * 10 = 100. The tolerance is relative,
                    // a millionth of the larger area.
                    EXPECT_NEAR(dt::ExactHidingArea(scaled.list),
                                100.0 * dt::ExactHidingArea(standard.list),
                                1e-6 * dt::ExactHidingArea(scaled.list));
                    const auto a = dt::ConnectionPoints(standard.list);
                    const auto b = dt::ConnectionPoints(scaled.list);
                    ASSERT_EQ(a.size(), b.size());
                    for (std::size_t i = 0; i < a.size(); ++i) {
                        EXPECT_NEAR(b[i][0], 10.0 * a[i][0], 1e-6);
                        EXPECT_NEAR(b[i][1], 10.0 * a[i][1], 1e-6);
                    }
                } else {
                    EXPECT_EQ(dt::CompareMapped(standard.list, scaled.list, 10.0, 10.0), "");
                }
                // Still inside the scope of the larger unit, so the list is checked in the state
                // it was generated in.
                EXPECT_EQ(dt::CheckGeneratedList(scaled.list, Options(type, big)), "");
            }
            ++checked;
        }
    }
    // Four records in six views make 24 lists. The number has to be changed together with the grid
    // or the range of types.
    EXPECT_EQ(checked, 4 * 6);
}

}  // namespace two_sided_tee_test
}  // namespace
