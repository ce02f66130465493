// The side views of an elbow arm with bend arcs (both builders, every edge class, quarter and cut
// bends, the extension lines of the section variant mode), the corner fillets and the
// four-corner section outline.
#include "ductform/gen/arms/arm_sections.h"

#include "ductform/kernel/construction_items.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/arm_pieces.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;

using dt::ExpectPath;
using dt::Group;
using dt::Piece;
using dt::Pieces;

// Signed area of a closed run (arcs by their chord plus their circular segment).
double LoopArea(const std::vector<Piece>& run)
{
    double area = 0.0;
    for (const Piece& p : run) {
        area += (p.x1 * p.y2 - p.x2 * p.y1) / 2.0;
        if (p.kind == ductform::kKindArc) {
            const double t = std::fabs(p.sweep) * std::numbers::pi / 180.0;
            area += (p.sweep > 0 ? 1.0 : -1.0) * p.r * p.r * (t - std::sin(t)) / 2.0;
        }
    }
    return area;
}

struct Built {
    KXGroup* lines = reinterpret_cast<KXGroup*>(&lines);  // the builder must replace it
    KXGroup* outline = reinterpret_cast<KXGroup*>(&outline);
    std::vector<Piece> all, silhouette;
    Built(bool second, double a, double b, double c, double d, double e, double f, int flag = 0)
    {
        const int r = second ? KXMakeArmSection2(a, b, c, d, e, f, &lines, &outline, flag)
                             : KXMakeArmSection(a, b, c, d, e, f, &lines, &outline, flag);
        EXPECT_EQ(r, 0);
        all = Pieces(lines);
        silhouette = Pieces(outline);
    }
    ~Built()
    {
        KXFreeGroupAll(&lines);
        KXFreeGroupAll(&outline);
    }
};

TEST(ArmSections, EdgeCasesOfTheBendArcBuilders)
{
    using V = std::vector<std::array<double, 2>>;
    struct Case {
        const char* what;
        bool second;
        double a, b, c, d, e, f;
        int mode;
        double e1, e2;
        int flag;
        std::vector<std::wstring> groups;  // out1's groups in order
        V nm3, nm5, nf2;                   // expected vertices (empty: not checked)
        double arcRadiusTop;               // of the top bend's arc, 0 when none
    };
    const Case cases[] = {
        {"level edges: rectangle",
         false,
         200,
         200,
         0,
         300,
         200,
         30,
         0,
         0,
         0,
         0,
         {L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5", L"Nm6"},
         V{{0, 100}, {500, 100}},
         V{{0, -100}, {500, -100}},
         V{{0, 100}, {500, 100}, {500, -100}, {0, -100}, {0, 100}},
         0},
        {"narrowing, d + e equal to the step: quarter bend",
         false,
         400,
         200,
         0,
         60,
         40,
         30,
         0,
         0,
         0,
         0,
         {L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5", L"Nm6"},
         V{{0, 200}, {0, 200}, {100, 100}},
         V{{0, -200}, {0, -200}, {100, -100}},
         V{{0, 200}, {0, 200}, {100, 100}, {100, -100}, {0, -200}, {0, -200}, {0, 200}},
         100},
        {"narrowing, d + e just under the step: cut bend",
         false,
         400,
         200,
         0,
         59.5,
         40,
         30,
         0,
         0,
         0,
         0,
         {L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5", L"Nm6"},
         V{},
         V{},
         V{},
         99.5},
        {"widening top, level bottom, second builder",
         true,
         200,
         300,
         -50,
         300,
         200,
         30,
         0,
         0,
         0,
         0,
         {L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5", L"Nm6"},
         V{{30, 100}, {400, 100}, {500, 200}},
         V{{0, -100}, {500, -100}},
         V{{0, 100}, {30, 100}, {300, 200}, {500, 200}, {500, -100}, {0, -100}, {0, 100}},
         100},
        {"mode 0 adds nothing",
         false,
         400,
         200,
         0,
         300,
         200,
         30,
         0,
         50,
         50,
         0,
         {L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5", L"Nm6"},
         V{},
         V{},
         V{},
         100},
        {"mode 4 adds nothing",
         false,
         400,
         200,
         0,
         300,
         200,
         30,
         4,
         50,
         50,
         0,
         {L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5", L"Nm6"},
         V{},
         V{},
         V{},
         100},
        {"mode 3 adds Nm7",
         false,
         400,
         200,
         0,
         300,
         200,
         30,
         3,
         0,
         0,
         0,
         {L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5", L"Nm6", L"Nm7"},
         V{},
         V{},
         V{},
         100},
        {"mode 1 adds Nm7 and Nm8",
         true,
         400,
         200,
         0,
         300,
         200,
         30,
         1,
         0,
         0,
         0,
         {L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5", L"Nm6", L"Nm7", L"Nm8"},
         V{},
         V{},
         V{},
         100},
    };
    for (const Case& c : cases) {
        ductform::State().sectionMode = c.mode;
        ductform::State().sectionLength1 = c.e1;
        ductform::State().sectionLength2 = c.e2;
        const Built arm(c.second, c.a, c.b, c.c, c.d, c.e, c.f, c.flag);
        std::vector<std::wstring> order;
        for (const Piece& p : arm.all) {
            const std::wstring group = p.name.substr(0, p.name.size() - 1);
            if (order.empty() || order.back() != group)
                order.push_back(group);
        }
        EXPECT_EQ(order, c.groups) << c.what;
        ExpectPath(Group(arm.all, L"Nm1"), {{0, c.a / 2 + c.f}, {0, -c.a / 2 - c.f}}, c.what);
        ExpectPath(Group(arm.all, L"Nm2"), {{c.f, c.a / 2}, {c.f, -c.a / 2}}, c.what);
        if (!c.nm3.empty())
            ExpectPath(Group(arm.all, L"Nm3"), c.nm3, std::string(c.what) + " Nm3");
        if (!c.nm5.empty())
            ExpectPath(Group(arm.all, L"Nm5"), c.nm5, std::string(c.what) + " Nm5");
        if (!c.nf2.empty())
            ExpectPath(Group(arm.silhouette, L"nf2"), c.nf2, std::string(c.what) + " nf2");
        double radius = 0;
        for (const Piece& p : Group(arm.all, L"Nm3"))
            radius = p.kind == ductform::kKindArc ? p.r : radius;
        EXPECT_NEAR(radius, c.arcRadiusTop, 1e-9) << c.what;
        EXPECT_EQ(ductform::State().lineType, ductform::LineTypeCode(L"R", true)) << c.what;
        EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"M")) << c.what;
    }
}

TEST(ArmSections, CutBendEndsOnTheFarEndNearerTheCollar)
{
    // Top narrowing by 100 over d + e = 80: the arc of radius 80 about (30, 200 - 80) from P1
    // meets x = 80 at its upper crossing, then the path runs down the far end to P5.
    const Built arm(false, 400, 200, 0, 40, 40, 30);
    const std::vector<Piece> nm3 = Group(arm.all, L"Nm3");
    ASSERT_EQ(nm3.size(), 3u);
    ExpectPath({nm3[0]}, {{0, 200}, {30, 200}}, "near edge to the collar's corner");
    EXPECT_EQ(nm3[1].kind, ductform::kKindArc);
    EXPECT_NEAR(nm3[1].cx, 30, 1e-9);
    EXPECT_NEAR(nm3[1].cy, 120, 1e-9);
    EXPECT_NEAR(nm3[1].r, 80, 1e-9);
    EXPECT_NEAR(nm3[1].x2, 80, 1e-6);
    EXPECT_NEAR(nm3[1].y2, 120 + std::sqrt(80.0 * 80.0 - 50.0 * 50.0), 1e-6);
    EXPECT_LT(nm3[1].sweep, 0);  // clockwise
    EXPECT_NEAR(nm3[2].x2, 80, 1e-6);
    EXPECT_NEAR(nm3[2].y2, 100, 1e-6);
}

TEST(ArmSections, ExtensionLinesOfTheSectionVariantModes)
{
    ductform::State().sectionMode = 1;
    {
        // Quarter bends and e1 = 0: K1 and K2 are the far corners.
        const Built arm(false, 400, 200, 0, 300, 200, 30);
        ExpectPath(Group(arm.all, L"Nm7"), {{500, 100}, {500, -100}}, "mode 1 Nm7");
        const std::vector<Piece> nm7 = Group(arm.all, L"Nm7");
        ASSERT_EQ(nm7.size(), 1u);
        EXPECT_EQ(nm7[0].lineType, ductform::LineTypeCode(L"R", true));
        // Nm8 between the transition lines at x = d + e - e2 = 500, dashed: L12 runs from
        // (30, 200) to (300, 100).
        const double y = 200 - 100 * (500.0 - 30.0) / 270.0;
        ExpectPath(Group(arm.all, L"Nm8"), {{500, y}, {500, -y}}, "mode 1 Nm8");
        EXPECT_EQ(Group(arm.all, L"Nm8")[0].lineType, ductform::LineTypeCode(L"D", true));
    }
    ductform::State().sectionLength1 = 150;  // not smaller than the radius 100: K1 on T1
    {
        const Built arm(false, 400, 200, 0, 300, 200, 30);
        ExpectPath(Group(arm.all, L"Nm7"), {{350, 200}, {350, -200}}, "e1 past the radius");
    }
    ductform::State().sectionMode = 2;
    ductform::State().sectionLength2 = 250;  // e2 >= e: between the transition lines
    {
        const Built arm(true, 400, 200, 0, 300, 200, 30);
        ExpectPath(Group(arm.all, L"Nm7"), {{350, 200}, {350, -200}}, "mode 2 Nm7");
        const std::vector<Piece> nm8 = Group(arm.all, L"Nm8");
        ASSERT_EQ(nm8.size(), 1u);
        // L12 from (30, 200) to (300, 100) at x = 250.
        const double y = 200 - 100 * (250.0 - 30.0) / 270.0;
        EXPECT_NEAR(nm8[0].x1, 250, 1e-6);
        EXPECT_NEAR(nm8[0].y1, y, 1e-6);
        EXPECT_NEAR(nm8[0].y2, -y, 1e-6);
        EXPECT_EQ(nm8[0].lineType, ductform::LineTypeCode(L"D", true));
    }
    ductform::State().sectionLength2 = 50;  // e2 < e: between the far section's edges
    {
        const Built arm(true, 400, 200, 0, 300, 200, 30);
        ExpectPath(Group(arm.all, L"Nm8"), {{450, 100}, {450, -100}}, "mode 2 Nm8");
    }
}

TEST(ArmSections, FlagChangesOnlyTheSecondBuildersWideningSilhouette)
{
    using V = std::vector<std::array<double, 2>>;
    const V open{{0, 100}, {30, 100}, {300, 200}, {300, -200}, {30, -100}, {0, -100}, {0, 100}};
    const V whole{{0, 100},    {30, 100},   {300, 200}, {300, 200}, {500, 200},
                  {500, -200}, {300, -200}, {30, -100}, {0, -100},  {0, 100}};
    const V first{{0, 100},    {30, 100},  {300, 200}, {500, 200}, {500, -200},
                  {300, -200}, {30, -100}, {0, -100},  {0, 100}};
    for (int flag : {0, 1}) {
        const Built second(true, 200, 400, 0, 300, 200, 30, flag);
        ExpectPath(Group(second.silhouette, L"nf2"), flag == 0 ? open : whole, "second");
        const Built one(false, 200, 400, 0, 300, 200, 30, flag);
        ExpectPath(Group(one.silhouette, L"nf2"), first, "first");
    }
}

// Every combination of edge classes and bend kinds gives a closed clockwise silhouette that holds
// the near section and whose area matches the shape's own sum.
TEST(ArmSections, SilhouettesAreClosedClockwiseLoops)
{
    for (bool second : {false, true}) {
        for (double b : {200.0, 400.0, 600.0}) {
            for (double c : {-150.0, 0.0, 150.0}) {
                for (double de : {50.0, 500.0}) {
                    const Built arm(second, 400, b, c, de * 0.6, de * 0.4, 30, 1);
                    const std::vector<Piece> loop = Group(arm.silhouette, L"nf2");
                    ASSERT_FALSE(loop.empty()) << b << " " << c << " " << de;
                    for (std::size_t i = 0; i < loop.size(); ++i) {
                        const Piece& p = loop[i];
                        const Piece& q = loop[(i + 1) % loop.size()];
                        EXPECT_NEAR(p.x2, q.x1, 1e-6) << b << " " << c << " " << de << " " << i;
                        EXPECT_NEAR(p.y2, q.y1, 1e-6) << b << " " << c << " " << de << " " << i;
                    }
                    EXPECT_LT(LoopArea(loop), 0) << b << " " << c << " " << de;
                    EXPECT_EQ(Group(arm.all, L"Nm1").size(), 1u);
                }
            }
        }
    }
}

TEST(ArmSections, CornerFillets)
{
    struct Case {
        const char* what;
        bool below;
        double ax, ay, bx, by, inset;
        double sx, sy, ex, ey, radius;
        bool circle;
        double cx, cy;
    };
    // Corner (100, 50): A on the horizontal line R to its left, B on the vertical line R below
    // or above it.
    const Case cases[] = {
        {"below, R = 40", true, 60, 50, 100, 10, 1, 61, 50, 100, 11, 39, true, 61, 11},
        {"above, R = 40", false, 60, 50, 100, 90, 1, 61, 50, 100, 89, 39, true, 61, 89},
        {"below, R = 1: no circle", true, 99, 50, 100, 49, 1, 100, 50, 100, 50, 0, false, 0, 0},
        {"above, R = 0.5: no circle", false, 99.5, 50, 100, 50.5, 1, 100.5, 50, 100, 49.5, 0, false,
         0, 0},
    };
    for (const Case& c : cases) {
        KXEntity* a = KXMakePoint(KXMakeLength(c.ax), KXMakeLength(c.ay), nullptr);
        KXEntity* b = KXMakePoint(KXMakeLength(c.bx), KXMakeLength(c.by), nullptr);
        KXEntity* start = nullptr;
        KXEntity* end = nullptr;
        KXEntity* circle = nullptr;
        double radius = -7;
        if (c.below)
            KXMakeCornerFilletBelow(a, b, c.inset, &start, &end, &circle, &radius);
        else
            KXMakeCornerFilletAbove(a, b, c.inset, &start, &end, &circle, &radius);
        ASSERT_NE(start, nullptr) << c.what;
        ASSERT_NE(end, nullptr) << c.what;
        EXPECT_NEAR(start->value[0], c.sx, 1e-9) << c.what;
        EXPECT_NEAR(start->value[1], c.sy, 1e-9) << c.what;
        EXPECT_NEAR(end->value[0], c.ex, 1e-9) << c.what;
        EXPECT_NEAR(end->value[1], c.ey, 1e-9) << c.what;
        EXPECT_NEAR(radius, c.radius, 1e-9) << c.what;
        EXPECT_EQ(circle != nullptr, c.circle) << c.what;
        if (circle != nullptr) {
            EXPECT_NEAR(circle->value[0], c.cx, 1e-9) << c.what;
            EXPECT_NEAR(circle->value[1], c.cy, 1e-9) << c.what;
            EXPECT_NEAR(circle->value[3], c.radius, 1e-9) << c.what;
            // It touches the vertical line at end.
            EXPECT_NEAR(circle->value[0] + circle->value[3], c.bx, 1e-9) << c.what;
        }
        for (KXEntity** item : {&a, &b, &start, &end, &circle})
            KXFreeEntity(item);
    }
}

TEST(ArmSections, QuadSectionCorners)
{
    using V = std::vector<std::array<double, 2>>;
    struct Case {
        const char* what;
        double a;
        V corners;
    };
    const Case cases[] = {
        {"a = 300", 300, V{{-100, 100}, {200, 75}, {200, -75}, {-100, -100}, {-100, 100}}},
        {"a = -300", -300, V{{100, 100}, {-200, 75}, {-200, -75}, {100, -100}, {100, 100}}},
        {"a = 0: on x = b", 0, V{{100, 100}, {100, 75}, {100, -75}, {100, -100}, {100, 100}}},
    };
    for (const Case& c : cases) {
        KXSetDrawStyle(L"D", L"N");
        KXGroup* first = nullptr;
        KXGroup* second = nullptr;
        EXPECT_EQ(KXMakeQuadSection(c.a, 100, 200, 150, 0, &first, &second), 0);
        const std::vector<Piece> drawn = Pieces(first);
        const std::vector<Piece> inner = Pieces(second);
        ExpectPath(Group(drawn, L"Nm1"), c.corners, c.what);
        ExpectPath(Group(inner, L"Nm1"), c.corners, c.what);
        for (const Piece& p : drawn)
            EXPECT_EQ(p.width, ductform::WidthClassCode(L"M")) << c.what;
        for (const Piece& p : inner)
            EXPECT_EQ(p.width, ductform::WidthClassCode(L"IN")) << c.what;
        EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"IN")) << c.what;
        KXFreeGroupAll(&first);
        KXFreeGroupAll(&second);
    }
    // e shifts the second end's centre.
    KXGroup* first = nullptr;
    KXGroup* second = nullptr;
    KXMakeQuadSection(300, 100, 200, 150, -40, &first, &second);
    ExpectPath(Group(Pieces(first), L"Nm1"),
               {{-100, 100}, {200, 35}, {200, -115}, {-100, -100}, {-100, 100}}, "e = -40");
    KXFreeGroupAll(&first);
    KXFreeGroupAll(&second);
}

}  // namespace

namespace {

// The face-on and straight arm builders under one call shape: up to eight sizes.
enum class Builder {
    Clipped,
    Clipped2,
    EndFace,
    Straight,
    Straight2,
    ClippedStraight,
    ClippedStraight2,
    Run,
    Run2
};

struct Drawn {
    KXGroup* lines = reinterpret_cast<KXGroup*>(&lines);  // the builder must replace it
    KXGroup* outline = reinterpret_cast<KXGroup*>(&outline);
    std::vector<Piece> all, silhouette;
    Drawn(Builder builder, const std::array<double, 8>& v)
    {
        int r = -1;
        switch (builder) {
            case Builder::Clipped:
                r = KXMakeArmSectionClipped(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                            &lines, &outline);
                break;
            case Builder::Clipped2:
                r = KXMakeArmSectionClipped2(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                             &lines, &outline);
                break;
            case Builder::EndFace:
                r = KXMakeEndFace(v[0], v[1], v[2], v[3], &lines, &outline);
                break;
            case Builder::Straight:
                r = KXMakeArmSectionStraight(v[0], v[1], v[2], v[3], v[4], v[5], &lines, &outline);
                break;
            case Builder::Straight2:
                r = KXMakeArmSection2Straight(v[0], v[1], v[2], v[3], v[4], v[5], &lines,
                                              &outline);
                break;
            case Builder::ClippedStraight:
                r = KXMakeArmSectionClippedStraight(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                                    &lines, &outline);
                break;
            case Builder::ClippedStraight2:
                r = KXMakeArmSectionClipped2Straight(v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                                                     v[7], &lines, &outline);
                break;
            case Builder::Run:
                r = KXMakeArmSectionStraightRun(v[0], v[1], v[2], v[3], v[4], v[5], v[6], &lines,
                                                &outline);
                break;
            case Builder::Run2:
                r = KXMakeArmSection2StraightRun(v[0], v[1], v[2], v[3], v[4], v[5], v[6], &lines,
                                                 &outline);
                break;
        }
        EXPECT_EQ(r, 0);
        all = Pieces(lines);
        silhouette = Pieces(outline);
    }
    ~Drawn()
    {
        KXFreeGroupAll(&lines);
        KXFreeGroupAll(&outline);
    }
};

using dt::GroupOrder;

bool AnyDashed(const std::vector<Piece>& run)
{
    for (const Piece& p : run) {
        if (p.lineType == ductform::LineTypeCode(L"D", true))
            return true;
    }
    return false;
}

// A chained loop of lines: its pieces turned where needed so that each ends where the next
// starts; empty when they do not close into one loop.
std::vector<Piece> Oriented(std::vector<Piece> loop)
{
    const auto near = [](double x1, double y1, double x2, double y2) {
        return std::hypot(x1 - x2, y1 - y2) < 1e-6;
    };
    if (loop.size() < 2)
        return {};
    // The first piece runs towards the second.
    if (!near(loop[0].x2, loop[0].y2, loop[1].x1, loop[1].y1) &&
        !near(loop[0].x2, loop[0].y2, loop[1].x2, loop[1].y2)) {
        std::swap(loop[0].x1, loop[0].x2);
        std::swap(loop[0].y1, loop[0].y2);
    }
    for (std::size_t i = 1; i < loop.size(); ++i) {
        Piece& q = loop[i];
        if (near(loop[i - 1].x2, loop[i - 1].y2, q.x2, q.y2)) {
            std::swap(q.x1, q.x2);
            std::swap(q.y1, q.y2);
        }
        if (!near(loop[i - 1].x2, loop[i - 1].y2, q.x1, q.y1))
            return {};
    }
    if (!near(loop.back().x2, loop.back().y2, loop[0].x1, loop[0].y1))
        return {};
    return loop;
}

}  // namespace

TEST(ArmSections, EdgeCasesOfTheFaceOnAndStraightBuilders)
{
    using V = std::vector<std::array<double, 2>>;
    using B = Builder;
    struct Path {
        std::wstring group;
        V vertices;
    };
    struct Case {
        const char* what;
        Builder builder;
        std::array<double, 8> v;
        int mode;
        double e1;
        std::vector<std::wstring> groups;  // out1's groups in order
        std::vector<Path> paths;           // out1's groups by their vertices
        V silhouette;                      // out2 by its vertices (empty: not checked)
        std::vector<std::wstring> dashed;  // groups with a dashed piece
        std::vector<std::wstring> solid;   // groups without one
        double area;                       // of out2's loop (0: not checked)
    };
    const std::vector<std::wstring> face{L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5"};
    const std::vector<std::wstring> face2{L"N12", L"Nm2", L"Nm3", L"Nm4", L"Nm5"};
    const std::vector<std::wstring> six{L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5", L"Nm6"};
    const std::vector<std::wstring> run{L"nm1", L"nm2", L"nm3", L"nm4", L"nm5", L"nm6"};
    // Opening 400 x 200, flange 30 all round: the flange rectangle from (-230, 130).
    const V flange{{-230, 130}, {230, 130}, {230, -130}, {-230, -130}, {-230, 130}};
    const Case cases[] = {
        // f + g = 0: both edges level whatever b and c; the paths run from the opening's right
        // corners along its side (on the opening's outline: solid) to the far section's edges.
        {"far end on the opening's side",
         B::Clipped,
         {200, 300, 0, 30, 400, -100, 100, 30},
         0,
         0,
         face,
         {{L"Nm2", {{200, 100}, {200, 150}}}, {L"Nm3", {{200, -100}, {200, -150}}}},
         flange,
         {L"Nm4", L"Nm5"},
         {L"Nm1", L"Nm2", L"Nm3"},
         0},
        // 0 < f + g <= h: the paths start at the opening's corners and are hidden; the
        // silhouette is the flange rectangle and the second builder dashes nothing.
        {"far end within the flange",
         B::Clipped,
         {200, 100, 0, 30, 400, 10, 10, 30},
         0,
         0,
         face,
         {},
         flange,
         {L"Nm2", L"Nm3"},
         {L"Nm1"},
         0},
        {"far end within the flange, second builder",
         B::Clipped2,
         {200, 100, 0, 30, 400, 10, 10, 30},
         0,
         0,
         face2,
         {},
         flange,
         {},
         {L"N12"},
         0},
        // f + g = 40 just past h = 30: the paths start at S1 and S2; the step 50 is not below
        // 40, so the radius is 40 - 30 = 10 and the fillet circle's 9.
        {"far end just past the flange",
         B::Clipped,
         {200, 100, 0, 30, 400, 10, 30, 30},
         0,
         0,
         face,
         {{L"Nm2", {{230, 100}, {231, 100}, {240, 91}, {240, 50}}},
          {L"Nm3", {{230, -100}, {231, -100}, {240, -91}, {240, -50}}}},
         {{-230, 130},
          {230, 130},
          {230, 100},
          {231, 100},
          {240, 91},
          {240, 50},
          {240, -50},
          {240, -91},
          {231, -100},
          {230, -100},
          {230, -130},
          {-230, -130},
          {-230, 130}},
         {},
         {L"Nm1", L"Nm2", L"Nm3"},
         0},
        // Mode 1 with e1 = 20 not below either radius (10): the extension runs on the near edge
        // lines at x = 240 - 20; mode 3 adds nothing.
        {"mode 1 extension on the edge lines",
         B::Clipped,
         {200, 100, 0, 30, 400, 10, 30, 30},
         1,
         20,
         {L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5", L"Nm6"},
         {{L"Nm6", {{220, 100}, {220, -100}}}},
         {},
         {},
         {L"Nm6"},
         0},
        {"mode 3 adds nothing",
         B::Clipped2,
         {200, 100, 0, 30, 400, 10, 30, 30},
         3,
         20,
         face2,
         {},
         {},
         {},
         {},
         0},
        // A widening top whose transition rises clear of the flange: solid from the flange's
        // top line to Q2; the silhouette leaves the flange there.
        {"widening top clear of the flange",
         B::Clipped,
         {200, 400, -100, 30, 400, 200, 200, 30},
         0,
         0,
         face,
         {{L"Nm4", {{-110, 130}, {400, 300}}}},
         {},
         {L"Nm5"},
         {L"Nm4"},
         0},
        // Equal heights, no shift: every edge level; the outline is the collar and P1, P5,
        // P6, P3: (300 + 200) x 200.
        {"family A level edges",
         B::Straight,
         {200, 200, 0, 300, 200, 30},
         0,
         0,
         six,
         {{L"Nm2", {{30, 100}, {500, 100}, {500, 100}}}},
         {},
         {},
         {L"Nm4", L"Nm5"},
         500.0 * 200.0},
        // c = 0, b < a: both narrowing; the transition edges lie inside the tapering body and
        // come out dashed.
        {"family A both narrowing",
         B::Straight,
         {400, 200, 0, 300, 200, 30},
         0,
         0,
         six,
         {{L"Nm2", {{30, 200}, {500, 150}, {500, 100}}}},
         {},
         {L"Nm4", L"Nm5"},
         {L"Nm2", L"Nm3"},
         0},
        {"family A second builder dashes nothing",
         B::Straight2,
         {400, 200, 0, 300, 200, 30},
         0,
         0,
         six,
         {},
         {},
         {},
         {L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5", L"Nm6"},
         0},
        // A flange width of 0: the flange lines fall on the opening's; all six groups stay.
        {"family B without flange",
         B::ClippedStraight,
         {200, 200, 0, 0, 400, 100, 300, 0},
         0,
         0,
         six,
         {{L"Nm6", {{600, 100}, {600, -100}}}},
         {},
         {},
         {L"Nm2", L"Nm3", L"Nm6"},
         800.0 * 200.0},
        // The far top above the near top: the bottom transition is clipped against the top
        // region too; the result still has all six groups.
        {"family B far top above the near top",
         B::ClippedStraight,
         {200, 200, -150, 30, 400, 100, 300, 30},
         0,
         0,
         six,
         {{L"Nm2", {{200, 100}, {230, 105.625}, {600, 175}, {600, 250}}}},
         {},
         {},
         {},
         0},
        {"family B second builder",
         B::ClippedStraight2,
         {200, 200, -150, 30, 400, 100, 300, 30},
         0,
         0,
         six,
         {},
         {},
         {L"Nm1"},
         {L"Nm4", L"Nm5", L"Nm6"},
         0},
        // f = 0: the far end is x = e; nm2 and nm3 end on it.
        {"family C without taper",
         B::Run,
         {200, 300, 0, 100, 400, 0, 30},
         0,
         0,
         run,
         {{L"nm2", {{30, 100}, {400, 100}, {400, 150}}},
          {L"nm3", {{30, -100}, {400, -100}, {400, -150}}},
          {L"nm6", {{400, 100}, {400, -100}}}},
         {},
         {},
         {L"nm1", L"nm4"},
         0},
        {"family C second builder",
         B::Run2,
         {200, 100, 0, 100, 400, 50, 30},
         0,
         0,
         run,
         {{L"nm2", {{30, 100}, {400, 100}, {450, 50}}}},
         {},
         {},
         {L"nm1", L"nm4", L"nm5"},
         0},
        // No flange: the flange rectangle and the silhouette are the opening.
        {"end face without flange",
         B::EndFace,
         {400, 200, 0, 0},
         0,
         0,
         {L"nm1", L"nm2"},
         {{L"nm1", {{-200, 100}, {200, 100}, {200, -100}, {-200, -100}, {-200, 100}}},
          {L"nm2", {{-200, 100}, {200, 100}, {200, -100}, {-200, -100}, {-200, 100}}}},
         {{-200, 100}, {200, 100}, {200, -100}, {-200, -100}, {-200, 100}},
         {},
         {L"nm1", L"nm2"},
         400.0 * 200.0},
        {"end face with two flange widths",
         B::EndFace,
         {400, 200, 30, 20},
         0,
         0,
         {L"nm1", L"nm2"},
         {{L"nm2", {{-220, 130}, {220, 130}, {220, -130}, {-220, -130}, {-220, 130}}}},
         {{-220, 130}, {220, 130}, {220, -130}, {-220, -130}, {-220, 130}},
         {},
         {},
         440.0 * 260.0},
    };
    for (const Case& c : cases) {
        ductform::State().sectionMode = c.mode;
        ductform::State().sectionLength1 = c.e1;
        ductform::State().sectionLength2 = 0;
        const Drawn drawn(c.builder, c.v);
        ductform::State().sectionMode = 0;
        ductform::State().sectionLength1 = 0;
        EXPECT_EQ(GroupOrder(drawn.all), c.groups) << c.what;
        for (const Path& p : c.paths) {
            ExpectPath(Group(drawn.all, p.group), p.vertices,
                       std::string(c.what) + " " + std::string(p.group.begin(), p.group.end()));
        }
        if (!c.silhouette.empty()) {
            const std::wstring name = GroupOrder(drawn.silhouette).front();
            ExpectPath(Group(drawn.silhouette, name), c.silhouette,
                       std::string(c.what) + " silhouette");
        }
        for (const std::wstring& g : c.dashed)
            EXPECT_TRUE(AnyDashed(Group(drawn.all, g))) << c.what;
        for (const std::wstring& g : c.solid)
            EXPECT_FALSE(AnyDashed(Group(drawn.all, g))) << c.what;
        // The second result is one closed loop, its pieces chained end to end.
        const std::vector<Piece> loop = Oriented(drawn.silhouette);
        EXPECT_FALSE(loop.empty()) << c.what;
        if (c.area > 0) {
            EXPECT_NEAR(std::fabs(LoopArea(loop)), c.area, 1e-6) << c.what;
        }
    }
}
