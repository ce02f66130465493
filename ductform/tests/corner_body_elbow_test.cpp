// The elbow around a thick corner body, LMJD12A: the record's checks, the two plans' arm lengths
// and chamfers, the body hatch and its spacing (left out for a spacing factor that is not
// positive), and the views along an arm: which group list a height pair takes, the styles of
// the near-end views, the masking outline against the union of the parts, the connection order.
#include "ductform/gen/generators.h"
#include "ductform/tests/reference_geometry.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"


#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
namespace rg = ductform::test::reference;

// W1 H1 W2 H2 R2 A2 Z2 F1 F2 L1 L2 T1 SC
using CornerRecord = std::array<double, 13>;
enum Field { kW1, kH1, kW2, kH2, kR2, kA2, kZ2, kF1, kF2, kL1, kL2, kT1, kSC };

CornerRecord Corner(double h1 = 300, double h2 = 250)
{
    return {400, h1, 300, h2, 400, 90, 0, 30, 30, 150, 120, 40, 1};
}

struct FactorScope {
    explicit FactorScope(int project) { KXSetProject(project); }
    ~FactorScope() { ductform::ResetLibraryState(); }
};

// The nodes that are not hatch boundaries.
std::vector<dt::NodeView> WithoutHatch(const KXGroup* list)
{
    std::vector<dt::NodeView> kept;
    for (const dt::NodeView& n : dt::Nodes(list)) {
        if (n.hatchRole == 0)
            kept.push_back(n);
    }
    return kept;
}

bool SameNodes(const std::vector<dt::NodeView>& a, const std::vector<dt::NodeView>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].meaning != b[i].meaning || a[i].name != b[i].name ||
            a[i].lineType != b[i].lineType || a[i].widthClass != b[i].widthClass)
            return false;
        for (int j = 0; j < 8; ++j) {
            if (a[i].v[j] != b[i].v[j])
                return false;
        }
    }
    return true;
}

bool HasPiece(const KXGroup* list, const std::wstring& name)
{
    return !dt::LinePieces(list, name, ductform::kMeanOutline).empty();
}

TEST(CornerBodyElbow, RefusesWhatTheRecordChecksRefuse)
{
    struct Case {
        const char* what;
        int field;
        double value;
        int status;
    };
    const Case cases[] = {
        {"R2 exactly 50", kR2, 50, 0},
        {"R2 just below 50", kR2, std::nextafter(50.0, 0.0), -1},
        {"W1 0", kW1, 0, -1},
        {"H1 negative", kH1, -1, -1},
        {"W2 0", kW2, 0, -1},
        {"H2 0", kH2, 0, -1},
        {"F1 0", kF1, 0, -1},
        {"F2 0", kF2, 0, -1},
        {"L1 0", kL1, 0, -1},
        {"L2 0", kL2, 0, -1},
        {"T1 0", kT1, 0, -1},
        {"W1 at the limit", kW1, 100000, 0},
        {"H2 just past the limit", kH2, std::nextafter(100000.0, 1e300), -1},
        {"SC 0 is not a refusal", kSC, 0, 0},
        {"SC not a number is not a refusal", kSC, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (int project : {1, 2}) {
        FactorScope scope(project);
        const double f = project == 2 ? 10.0 : 1.0;
        for (const Case& c : cases) {
            for (std::uint32_t type = 1; type <= 6; ++type) {
                SCOPED_TRACE(std::string(c.what) + " f " + std::to_string(f) + " type " +
                             std::to_string(type));
                CornerRecord r = Corner();
                for (int i : {kW1, kH1, kW2, kH2, kR2, kF1, kF2, kL1, kL2, kT1})
                    r[static_cast<std::size_t>(i)] *= f;
                r[static_cast<std::size_t>(c.field)] = c.field == kSC ? c.value : c.value * f;
                KXGroup* out = reinterpret_cast<KXGroup*>(&r);
                EXPECT_EQ(LMJD12A(type, r.data(), &out), c.status);
                EXPECT_EQ(out != nullptr, c.status == 0);
                // At R2 = 50 the joint lies past the body's section, so only the structure
                // holds here: the rules of every list are checked on the frame's grid.
                if (out != nullptr) {
                    const std::string broken = dt::CheckGeneratedList(out);
                    EXPECT_EQ(broken.find("does not close"), std::string::npos) << broken;
                    EXPECT_EQ(broken.find("kind"), std::string::npos) << broken;
                    EXPECT_EQ(broken.find("meaning"), std::string::npos) << broken;
                }
                KXFreeGroupAll(&out);
            }
        }
    }
}

TEST(CornerBodyElbow, PlansPlaceTheArmEndsAndTheChamferByType)
{
    // Type 1 puts the joint 25 short of R2 and adds L1 beyond it; type 2 ends the arm at R2.
    const double hw2 = 150;
    for (double l1 : {25.0, 60.0, 150.0}) {
        SCOPED_TRACE(l1);
        CornerRecord r = Corner();
        r[kL1] = l1;
        dt::GeneratedList one(&LMJD12A, 1, r.data());
        dt::GeneratedList two(&LMJD12A, 2, r.data());
        ASSERT_EQ(one.status, 0);
        ASSERT_EQ(two.status, 0);
        const auto p1 = dt::ConnectionPoints(one.list);
        const auto p2 = dt::ConnectionPoints(two.list);
        ASSERT_EQ(p1.size(), 2u);
        ASSERT_EQ(p2.size(), 2u);
        EXPECT_DOUBLE_EQ(p2[0][0], -(hw2 + 400));
        EXPECT_NEAR(p1[0][0] - p2[0][0], -(l1 - 25), 1e-9);
        EXPECT_DOUBLE_EQ(p1[1][1], -(200 + 400 - 25 + 120));
        EXPECT_DOUBLE_EQ(p2[1][1], 200 + 400);
    }

    // The outer chamfer "n3" from K to H: legs R2 - 75 - T1 in type 1; R2 - L1 - 50 - T1 along
    // x and R2 - L2 - 50 - T1 along y in type 2.
    struct Case {
        std::uint32_t type;
        double legX, legY;
    };
    const CornerRecord r = Corner();
    for (const Case c : {Case{1, 400 - 75 - 40, 400 - 75 - 40},
                         Case{2, 400 - 150 - 50 - 40, 400 - 120 - 50 - 40}}) {
        SCOPED_TRACE(c.type);
        dt::GeneratedList g(&LMJD12A, c.type, r.data());
        ASSERT_EQ(g.status, 0);
        const double sy = c.type == 1 ? -1 : 1;
        const double cornerX = -(hw2 + 40);
        const double cornerY = sy * (200 + 40);
        dt::ExpectLinePieces(g.list, L"n3", ductform::kMeanOutline,
                             {{cornerX - c.legX, cornerY, cornerX, cornerY + sy * c.legY}});
    }
}

TEST(CornerBodyElbow, TheBodyIsHatchedAtSeventyFiveTimesTheFactorOrNotAtAll)
{
    for (std::uint32_t type = 1; type <= 6; ++type) {
        for (int project : {1, 2}) {
            SCOPED_TRACE("type " + std::to_string(type) + " project " + std::to_string(project));
            FactorScope scope(project);
            const double f = project == 2 ? 10.0 : 1.0;
            CornerRecord r = Corner();
            for (int i : {kW1, kH1, kW2, kH2, kR2, kF1, kF2, kL1, kL2, kT1})
                r[static_cast<std::size_t>(i)] *= f;
            r[kSC] = 0.4;
            dt::GeneratedList hatched(&LMJD12A, type, r.data());
            ASSERT_EQ(hatched.status, 0);
            int boundaries = 0;
            for (const dt::NodeView& n : dt::Nodes(hatched.list)) {
                if (n.hatchRole != 1)
                    continue;
                ++boundaries;
                EXPECT_EQ(n.name, L"ha");
                EXPECT_EQ(n.meaning, ductform::kMeanOutline);
                ASSERT_NE(n.hatch, nullptr);
                EXPECT_EQ(n.hatch->familyCount, 1);
                EXPECT_DOUBLE_EQ(n.hatch->spacing1, 75 * f * 0.4);
                EXPECT_DOUBLE_EQ(n.hatch->angle1Deg, 45);
            }
            EXPECT_GE(boundaries, 4);

            // A spacing factor that is not positive and finite: the same list without the hatch.
            for (double sc : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()}) {
                r[kSC] = sc;
                dt::GeneratedList bare(&LMJD12A, type, r.data());
                ASSERT_EQ(bare.status, 0) << sc;
                EXPECT_EQ(dt::Nodes(bare.list).size(), WithoutHatch(bare.list).size()) << sc;
                EXPECT_TRUE(SameNodes(WithoutHatch(hatched.list), dt::Nodes(bare.list))) << sc;
            }
        }
    }
}

TEST(CornerBodyElbow, AngleAndOffsetFieldsAreNotRead)
{
    CornerRecord r = Corner();
    for (std::uint32_t type = 1; type <= 6; ++type) {
        dt::GeneratedList plain(&LMJD12A, type, r.data());
        CornerRecord odd = r;
        odd[kA2] = -45;
        odd[kZ2] = 1e9;
        dt::GeneratedList other(&LMJD12A, type, odd.data());
        ASSERT_EQ(plain.status, 0);
        ASSERT_EQ(other.status, 0);
        EXPECT_TRUE(SameNodes(dt::Nodes(plain.list), dt::Nodes(other.list))) << type;
    }
}

// Which list a view takes: list 1 while Hf <= Hn; list 2 above (set A's closed body "n12" and
// hidden body edges "n9", set B's body edge "n15").
TEST(CornerBodyElbow, ViewsTakeTheListOfTheirHeights)
{
    struct Case {
        const char* what;
        double h1, h2;  // type 3 and 4 look along arm 1: Hn = H1, Hf = H2
        bool list2;
    };
    const Case cases[] = {
        {"Hf below Hn", 300, 250, false},
        {"Hf = Hn", 300, 300, false},
        {"Hf just above Hn", 300, std::nextafter(300.0, 1e300), true},
        {"Hf well above Hn", 200, 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CornerRecord r = Corner(c.h1, c.h2);
        dt::GeneratedList three(&LMJD12A, 3, r.data());
        dt::GeneratedList four(&LMJD12A, 4, r.data());
        ASSERT_EQ(three.status, 0);
        ASSERT_EQ(four.status, 0);
        EXPECT_EQ(HasPiece(three.list, L"n12"), c.list2);
        EXPECT_EQ(HasPiece(three.list, L"n9"), c.list2);
        EXPECT_EQ(HasPiece(four.list, L"n15"), c.list2);
        // Set B lists its two hidden groups twice in list 1 ("n1" of three pieces from G to l);
        // list 2's "n1" is the far arm's outline through the body.
        EXPECT_EQ(dt::LinePieces(four.list, L"n1", ductform::kMeanOutline).size(),
                  c.list2 ? 3u : 6u);
        if (!c.list2) {
            EXPECT_EQ(dt::LinePieces(four.list, L"n2", ductform::kMeanOutline).size(), 2u);
        }
    }
}

// The masking outline's corners, in order, from the first piece's start.
std::vector<std::array<double, 2>> MaskCorners(const KXGroup* list)
{
    std::vector<std::array<double, 2>> corners;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanHiding))
        corners.push_back({n.v[0], n.v[1]});
    return corners;
}

TEST(CornerBodyElbow, MaskFormsFollowTheHeightsInTheBodyInFrontViews)
{
    // Type 3: near W1 = 400, Hn = H1, far to -x; Xj = -(200 + 400 - 120), Xe = -(200 + 400).
    const double xj = -480;
    const double xe = -600;
    struct Case {
        const char* what;
        double hn, hf;
        std::vector<std::array<double, 2>> corners;
    };
    const Case cases[] = {
        // Hf = Hn: the section height Qt runs to the joint.
        {"equal", 300, 300,
         {{xj, 190}, {xj, 150}, {xe, 150}, {xe, -150}, {xj, -150}, {xj, -190}, {240, -190},
          {240, 190}}},
        // Hf > Hn: the body walls around the far arm.
        {"far higher", 200, 300,
         {{xe, 150}, {xe, -150}, {xj, -150}, {xj, -190}, {240, -190}, {240, 190}, {xj, 190},
          {xj, 150}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CornerRecord r = Corner(c.hn, c.hf);
        dt::GeneratedList g(&LMJD12A, 3, r.data());
        ASSERT_EQ(g.status, 0);
        const auto corners = MaskCorners(g.list);
        ASSERT_EQ(corners.size(), c.corners.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            EXPECT_NEAR(corners[i][0], c.corners[i][0], 1e-9) << i;
            EXPECT_NEAR(corners[i][1], c.corners[i][1], 1e-9) << i;
        }
    }
}

// A far arm whose straight length puts its joint on the body's outer face (L = R2 - T1) leaves
// the body's sloped edges along the joint line: the body-in-front view of a lower far arm still
// has its mask, turning at the joint. The first record is one the generator fuzz target found,
// with and without the customer flag, which this code does not read; the second looks along arm
// 1 at the same sizes.
TEST(CornerBodyElbow, MaskTurnsAtTheJointWhereTheJointLiesOnTheBodyFace)
{
    struct Case {
        const char* what;
        std::uint32_t type;
        CornerRecord record;
        std::vector<std::array<double, 2>> corners;
    };
    // Near arm 180 wide and 1320 high, T1 = 180: the body's face at 90 + 180 = 270, the joint
    // at 90 + 360 - 180 = 270, the far end at 450; the far arm 180 high.
    const Case cases[] = {
        {"along arm 2", 6, {180, 180, 180, 1320, 360, 180, 180, 180, 180, 180, 180, 180, 180},
         {{270, 840}, {270, 90}, {450, 90}, {450, -90}, {270, -90}, {270, -840}, {-270, -840},
          {-270, 840}}},
        {"along arm 1", 3, {180, 1320, 180, 180, 360, 180, 180, 180, 180, 180, 180, 180, 180},
         {{-270, 840}, {-270, 90}, {-450, 90}, {-450, -90}, {-270, -90}, {-270, -840},
          {270, -840}, {270, 840}}},
    };
    for (int customer : {1, 0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " customer " + std::to_string(customer));
            SetRVMFlag(customer);
            dt::GeneratedList g(&LMJD12A, c.type, c.record.data());
            SetRVMFlag(0);
            ASSERT_EQ(g.status, 0);
            const auto corners = MaskCorners(g.list);
            ASSERT_EQ(corners.size(), c.corners.size());
            for (std::size_t i = 0; i < corners.size(); ++i) {
                EXPECT_NEAR(corners[i][0], c.corners[i][0], 1e-9) << i;
                EXPECT_NEAR(corners[i][1], c.corners[i][1], 1e-9) << i;
            }
            EXPECT_EQ(dt::ConnectionPoints(g.list).size(), 2u);
        }
    }
}

TEST(CornerBodyElbow, NearEndViewsStyleTheFlangeByTypeWhenTheFarArmIsHigher)
{
    const CornerRecord r = Corner(300, 250);
    // Type 5 looks along arm 2: Hn = H2 = 250 < Hf = H1 = 300; type 4 along arm 1 with the far
    // arm higher needs H2 > H1.
    const CornerRecord higher = Corner(250, 300);
    dt::GeneratedList five(&LMJD12A, 5, r.data());
    dt::GeneratedList four(&LMJD12A, 4, higher.data());
    ASSERT_EQ(five.status, 0);
    ASSERT_EQ(four.status, 0);
    auto styleOf = [](const KXGroup* list, const std::wstring& name) {
        const auto nodes = dt::Nodes(list);
        const dt::NodeView* n = dt::FindNamed(nodes, name);
        return n != nullptr ? n->widthClass : -1;
    };
    EXPECT_EQ(styleOf(five.list, L"n8A"), 0) << "solid";
    EXPECT_EQ(styleOf(five.list, L"N102A"), 3) << "thin";
    EXPECT_EQ(dt::LinePieces(five.list, L"n12", ductform::kMeanOutline).size(), 3u);
    EXPECT_EQ(styleOf(four.list, L"n8A"), 3) << "thin";
    EXPECT_EQ(styleOf(four.list, L"N102A"), -1);
    EXPECT_EQ(dt::LinePieces(four.list, L"n12", ductform::kMeanOutline).size(), 4u);
}

TEST(CornerBodyElbow, ViewsListTheirConnectionPointsInTypeOrder)
{
    const CornerRecord r = Corner();
    struct Case {
        std::uint32_t type;
        std::array<double, 4> points;
    };
    // Along arm 1 (3, 4): the far end at W1/2 + R2 = 600; along arm 2 (5, 6): W2/2 + R2 = 550.
    const Case cases[] = {{3, {0, 0, -600, 0}},
                          {4, {0, 0, 600, 0}},
                          {5, {-550, 0, 0, 0}},
                          {6, {0, 0, 550, 0}}};
    for (const Case& c : cases) {
        dt::GeneratedList g(&LMJD12A, c.type, r.data());
        ASSERT_EQ(g.status, 0);
        SCOPED_TRACE(c.type);
        dt::ExpectTwoConnections(g.list, c.points);
    }
}

using BgPoint = rg::Point;
using BgPolygon = rg::Polygon;
using BgMulti = rg::Region;

BgPolygon Box(double x1, double y1, double x2, double y2)
{
    BgPolygon p;
    rg::Append(p.outer(), BgPoint(std::min(x1, x2), std::min(y1, y2)));
    rg::Append(p.outer(), BgPoint(std::min(x1, x2), std::max(y1, y2)));
    rg::Append(p.outer(), BgPoint(std::max(x1, x2), std::max(y1, y2)));
    rg::Append(p.outer(), BgPoint(std::max(x1, x2), std::min(y1, y2)));
    rg::Correct(p);
    return p;
}

BgPolygon Ring(const std::vector<std::array<double, 2>>& corners)
{
    BgPolygon p;
    for (const auto& c : corners)
        rg::Append(p.outer(), BgPoint(c[0], c[1]));
    rg::Correct(p);
    return p;
}

// The body-in-front views (3, 6) and every equal-height view: the masking outline is the union
// of the parts as placed: the body's section, its side towards the far arm (or the body walls
// around a higher far arm) and the far arm up to its end face.
TEST(CornerBodyElbow, MaskIsTheUnionOfThePlacedParts)
{
    struct Case {
        std::uint32_t type;
        double h1, h2;
    };
    const Case cases[] = {{3, 300, 250}, {3, 300, 300}, {3, 200, 300}, {6, 300, 250},
                          {6, 250, 300}, {6, 300, 300}, {4, 300, 300}, {5, 250, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " H1 " + std::to_string(c.h1) + " H2 " +
                     std::to_string(c.h2));
        const CornerRecord r = Corner(c.h1, c.h2);
        dt::GeneratedList g(&LMJD12A, c.type, r.data());
        ASSERT_EQ(g.status, 0);
        const bool alongOne = c.type <= 4;
        const double s = c.type == 3 || c.type == 5 ? -1 : 1;
        const double wn = (alongOne ? r[kW1] : r[kW2]) / 2;
        const double hn = (alongOne ? r[kH1] : r[kH2]) / 2;
        const double hf = (alongOne ? r[kH2] : r[kH1]) / 2;
        const double lf = alongOne ? r[kL2] : r[kL1];
        const double t1 = r[kT1];
        const double xj = s * (wn + r[kR2] - lf);
        const double xe = s * (wn + r[kR2]);
        const double of = s * (wn + t1);
        const double oa = -of;
        BgMulti parts;
        parts.push_back(Box(oa, -(hn + t1), of, hn + t1));
        if (hf > hn)
            parts.push_back(Box(oa, -(hf + t1), xj, hf + t1));
        else
            parts.push_back(Ring({{of, hn + t1}, {xj, hf + t1}, {xj, -(hf + t1)}, {of, -(hn + t1)}}));
        parts.push_back(Box(xj, -hf, xe, hf));
        BgMulti united;
        for (const BgPolygon& p : parts) {
            BgMulti next;
            rg::Union(united, p, next);
            united = next;
        }
        const BgPolygon mask = Ring(MaskCorners(g.list));
        BgMulti difference;
        rg::SymDifference(united, mask, difference);
        const double area = rg::Area(united);
        EXPECT_GT(area, 0);
        EXPECT_LE(rg::Area(difference), 1e-3 * area);
        EXPECT_NEAR(rg::Area(mask), area, 1e-3 * area);
    }
}

}  // namespace
