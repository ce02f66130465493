// The mitred arm builders: square corners, chords and chamfers where their rounded twins draw
// arcs, the groups and styles they leave, and on a grid of arms a silhouette that is one valid
// loop with the clipped dashes inside the outlines they were cut against.
#include "ductform/gen/arms/arm_sections.h"
#include "ductform/tests/reference_geometry.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/arm_pieces.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {
namespace mitredcheck {

namespace dt = ductform::test;
namespace rg = ductform::test::reference;
using BPoint = rg::Point;
using BPolygon = rg::Polygon;
using V = std::vector<std::array<double, 2>>;

enum class MitredBuilder { Mitred, Mitred2, Clipped, Clipped2 };

const char* NameOf(MitredBuilder builder)
{
    switch (builder) {
        case MitredBuilder::Mitred:
            return "KXMakeArmSectionMitred";
        case MitredBuilder::Mitred2:
            return "KXMakeArmSection2Mitred";
        case MitredBuilder::Clipped:
            return "KXMakeArmSectionClippedMitred";
        case MitredBuilder::Clipped2:
            return "KXMakeArmSectionClipped2Mitred";
    }
    return "";
}

using dt::ExpectPath;
using dt::Group;
using dt::GroupOrder;
using dt::Piece;
using dt::Pieces;

std::string Utf8(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

// Expects the group's pieces to be lines running through the vertices, one to the next.
void ExpectLinePath(const std::vector<Piece>& run, const V& vertices, const std::string& what)
{
    ExpectPath(run, vertices, what, true);
}

// One call of a builder; both results owned here.
struct MitredDrawn {
    KXGroup* lines = reinterpret_cast<KXGroup*>(&lines);  // the builder must replace both
    KXGroup* outline = reinterpret_cast<KXGroup*>(&outline);
    int status = -1;
    bool replaced = false;
    std::vector<Piece> all, silhouette;
    MitredDrawn(MitredBuilder builder, const std::array<double, 8>& v)
    {
        KXGroup* const lineMark = lines;
        KXGroup* const outlineMark = outline;
        switch (builder) {
            case MitredBuilder::Mitred:
                status =
                    KXMakeArmSectionMitred(v[0], v[1], v[2], v[3], v[4], v[5], &lines, &outline);
                break;
            case MitredBuilder::Mitred2:
                status =
                    KXMakeArmSection2Mitred(v[0], v[1], v[2], v[3], v[4], v[5], &lines, &outline);
                break;
            case MitredBuilder::Clipped:
                status = KXMakeArmSectionClippedMitred(v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                                                       v[7], &lines, &outline);
                break;
            case MitredBuilder::Clipped2:
                status = KXMakeArmSectionClipped2Mitred(v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                                                        v[7], &lines, &outline);
                break;
        }
        replaced = lines != lineMark && outline != outlineMark;
        if (lines == lineMark)
            lines = nullptr;
        if (outline == outlineMark)
            outline = nullptr;
        all = Pieces(lines);
        silhouette = Pieces(outline);
    }
    MitredDrawn(const MitredDrawn&) = delete;
    MitredDrawn& operator=(const MitredDrawn&) = delete;
    ~MitredDrawn()
    {
        KXFreeGroupAll(&lines);
        KXFreeGroupAll(&outline);
    }
};

bool Unclipped(MitredBuilder builder)
{
    return builder == MitredBuilder::Mitred || builder == MitredBuilder::Mitred2;
}

const std::vector<std::wstring> kSix{L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5", L"Nm6"};
const std::vector<std::wstring> kFive{L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5"};
const std::vector<std::wstring> kFive2{L"N12", L"Nm2", L"Nm3", L"Nm4", L"Nm5"};

const std::vector<std::wstring>& GroupsOf(MitredBuilder builder)
{
    return Unclipped(builder) ? kSix : builder == MitredBuilder::Clipped ? kFive : kFive2;
}

}  // namespace mitredcheck
}  // namespace

TEST(MitredArmSections, EdgeCases)
{
    using namespace mitredcheck;
    using B = MitredBuilder;
    struct Path {
        std::wstring group;
        V vertices;
    };
    struct Case {
        const char* what;
        MitredBuilder builder;
        std::array<double, 8> v;
        std::vector<Path> paths;  // out1's groups by their vertices
        V silhouette;             // out2 by its vertices (empty: not checked)
    };
    // The face-on flange of the clipped rows: opening 400 x 200, flange 30 all round.
    const V flange{{-230, 130}, {230, 130}, {230, -130}, {-230, -130}, {-230, 130}};
    // The same flange with the zero-length corner pieces of bend radius 1 at (310, +-100).
    const V radiusOne{{-230, 130}, {230, 130},   {230, 100},  {310, 100},  {310, 100},
                      {310, 99},   {310, -99},   {310, -100}, {310, -100}, {230, -100},
                      {230, -130}, {-230, -130}, {-230, 130}};
    const Case cases[] = {
        {"a = b, c = 0: level edges, the rectangle",
         B::Mitred,
         {200, 200, 0, 300, 200, 30},
         {{L"Nm1", {{0, 130}, {0, -130}}},
          {L"Nm2", {{30, 100}, {30, -100}}},
          {L"Nm3", {{0, 100}, {500, 100}}},
          {L"Nm4", {{30, 100}, {300, 100}}},
          {L"Nm5", {{0, -100}, {500, -100}}},
          {L"Nm6", {{30, -100}, {300, -100}}}},
         {{0, 100}, {500, 100}, {500, -100}, {0, -100}, {0, 100}}},
        {"a = b, c = 0, far side: the same",
         B::Mitred2,
         {200, 200, 0, 300, 200, 30},
         {{L"Nm3", {{0, 100}, {500, 100}}},
          {L"Nm4", {{30, 100}, {300, 100}}},
          {L"Nm5", {{0, -100}, {500, -100}}},
          {L"Nm6", {{30, -100}, {300, -100}}}},
         {{0, 100}, {500, 100}, {500, -100}, {0, -100}, {0, 100}}},
        // Top step 300 = d + e: a quarter bend, the square corner (300, 200) in out1 and the
        // chamfer from (d + e - 300, 200) to the far corner in the silhouette.
        {"d + e equal to the top step",
         B::Mitred,
         {400, 100, 150, 200, 100, 30},
         {{L"Nm3", {{0, 200}, {300, 200}, {300, -100}}},
          {L"Nm4", {{30, 200}, {200, -100}}},
          {L"Nm5", {{0, -200}, {300, -200}}}},
         {{0, 200}, {0, 200}, {300, -100}, {300, -200}, {0, -200}, {0, 200}}},
        {"d + e equal to the top step, far side: no chamfer",
         B::Mitred2,
         {400, 100, 150, 200, 100, 30},
         {{L"Nm3", {{0, 200}, {300, 200}, {300, -100}}}},
         {{0, 200}, {300, 200}, {300, -200}, {0, -200}, {0, 200}}},
        {"d + e equal to the bottom step",
         B::Mitred,
         {400, 100, -150, 200, 100, 30},
         {{L"Nm3", {{0, 200}, {300, 200}}}, {L"Nm5", {{0, -200}, {300, -200}, {300, 100}}}},
         {{0, 200}, {300, 200}, {300, 100}, {0, -200}, {0, -200}, {0, 200}}},
        {"d + e equal to the bottom step, far side: the chamfer too",
         B::Mitred2,
         {400, 100, -150, 200, 100, 30},
         {{L"Nm5", {{0, -200}, {300, -200}, {300, 100}}}},
         {{0, 200}, {300, 200}, {300, 100}, {0, -200}, {0, -200}, {0, 200}}},
        // Top step 300 > d + e = 150: a cut bend, centre (30, 50), radius 150, crossing the far
        // end at (150, 50 + 90).
        {"narrowing top with a cut bend: the chord",
         B::Mitred,
         {400, 100, 150, 100, 50, 30},
         {{L"Nm3", {{0, 200}, {30, 200}, {150, 140}, {150, -100}}}},
         {{0, 200}, {30, 200}, {150, 140}, {150, -200}, {0, -200}, {0, 200}}},
        {"narrowing top, far side: the square corner (d + e, a/2)",
         B::Mitred2,
         {400, 100, 150, 100, 50, 30},
         {{L"Nm3", {{0, 200}, {150, 200}, {150, -100}}}},
         {{0, 200}, {150, 200}, {150, -200}, {0, -200}, {0, 200}}},
        {"both edges narrowing: the full rectangle",
         B::Mitred,
         {400, 200, 0, 60, 20, 30},
         {},
         {{0, 200}, {80, 200}, {80, -200}, {0, -200}, {0, 200}}},
        {"both edges narrowing, far side: the full rectangle",
         B::Mitred2,
         {400, 200, 0, 60, 20, 30},
         {},
         {{0, 200}, {80, 200}, {80, -200}, {0, -200}, {0, 200}}},
        {"both edges widening: the silhouette steps along x = d",
         B::Mitred,
         {200, 400, 0, 300, 200, 30},
         {{L"Nm3", {{0, 100}, {500, 100}, {500, 200}}},
          {L"Nm5", {{0, -100}, {500, -100}, {500, -200}}}},
         {{0, 100},
          {300, 100},
          {300, 200},
          {500, 200},
          {500, -200},
          {300, -200},
          {300, -100},
          {0, -100},
          {0, 100}}},
        {"both edges widening, far side: paths and transitions from the collar",
         B::Mitred2,
         {200, 400, 0, 300, 200, 30},
         {{L"Nm3", {{30, 100}, {500, 100}, {500, 200}}},
          {L"Nm4", {{0, 100}, {30, 100}, {30, 100}, {300, 200}}},
          {L"Nm5", {{30, -100}, {500, -100}, {500, -200}}},
          {L"Nm6", {{0, -100}, {30, -100}, {30, -100}, {300, -200}}}},
         {{0, 100},
          {300, 100},
          {300, 200},
          {500, 200},
          {500, -200},
          {300, -200},
          {300, -100},
          {0, -100},
          {0, 100}}},
        // Steps 200 > d + e = 150: centres (30, +-250), radius 150, crossing the far end at
        // (150, +-160); the top stops there, the bottom runs on to the far corner.
        {"widening cut bends: chords to the far end",
         B::Mitred,
         {200, 600, 0, 100, 50, 30},
         {{L"Nm3", {{0, 100}, {30, 100}, {150, 160}}},
          {L"Nm5", {{0, -100}, {30, -100}, {150, -160}, {150, -300}}}},
         {{0, 100},
          {100, 100},
          {100, 300},
          {150, 300},
          {150, -300},
          {100, -300},
          {100, -100},
          {0, -100},
          {0, 100}}},
        {"widening cut bends, far side: a zero-length piece at the collar's corner",
         B::Mitred2,
         {200, 600, 0, 100, 50, 30},
         {{L"Nm3", {{30, 100}, {30, 100}, {150, 160}}},
          {L"Nm5", {{30, -100}, {30, -100}, {150, -160}, {150, -300}}}},
         {}},
        // Bottom step 300 > 150: centre (30, -50), radius 150, the lower crossing (150, -140).
        {"narrowing bottom with a cut bend",
         B::Mitred,
         {400, 100, -150, 100, 50, 30},
         {{L"Nm5", {{0, -200}, {30, -200}, {150, -140}, {150, 100}}}},
         {{0, 200}, {150, 200}, {150, -140}, {30, -200}, {0, -200}, {0, 200}}},
        {"narrowing bottom with a cut bend, far side: the same",
         B::Mitred2,
         {400, 100, -150, 100, 50, 30},
         {{L"Nm5", {{0, -200}, {30, -200}, {150, -140}, {150, 100}}}},
         {{0, 200}, {150, 200}, {150, -140}, {30, -200}, {0, -200}, {0, 200}}},
        // f + g = 40 > h: the step 50 is not below 40, so r = 40 - 30 = 10: the corner
        // (240, +-100) chamfered with legs 9.
        {"clipped: the corner chamfered with legs r - 1",
         B::Clipped,
         {200, 100, 0, 30, 400, 10, 30, 30},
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
          {-230, 130}}},
        {"clipped, far side: the paths from the opening's corners",
         B::Clipped2,
         {200, 100, 0, 30, 400, 10, 30, 30},
         {{L"Nm2", {{200, 100}, {231, 100}, {240, 91}, {240, 50}}},
          {L"Nm3", {{200, -100}, {231, -100}, {240, -91}, {240, -50}}},
          {L"Nm4", {{-200, 100}, {210, 50}}}},
         {}},
        // The step 1 is below f + g = 110: r = 1, so both corner points are the corner (310,
        // +-100).
        {"bend radius 1: a zero-length corner piece",
         B::Clipped2,
         {200, 198, 0, 30, 400, 10, 100, 30},
         {{L"Nm2", {{200, 100}, {310, 100}, {310, 100}, {310, 99}}},
          {L"Nm3", {{200, -100}, {310, -100}, {310, -100}, {310, -99}}}},
         radiusOne},
        {"bend radius 1, near side",
         B::Clipped,
         {200, 198, 0, 30, 400, 10, 100, 30},
         {},
         radiusOne},
        // f + g = -200: the fillet line lies right of the far end x = 0 at r = 50, so U1 =
        // (0 + 50 + 1, 100) and U2 = (0, 100 - 50 + 1); the corner is the piece between them.
        {"f + g < 0: the corner between the fillet routines' points",
         B::Clipped2,
         {200, 100, 0, 30, 400, -300, 100, 30},
         {{L"Nm2", {{200, 100}, {51, 100}, {0, 51}, {0, 50}}},
          {L"Nm3", {{200, -100}, {51, -100}, {0, -51}, {0, -50}}}},
         flange},
        {"f + g < 0, near side: the flange silhouette",
         B::Clipped,
         {200, 100, 0, 30, 400, -300, 100, 30},
         {},
         flange},
    };
    ductform::ResetLibraryState();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.builder)) + ": " + c.what);
        const MitredDrawn drawn(c.builder, c.v);
        // Six groups from the unclipped builders, five from the clipped ones, always.
        EXPECT_EQ(GroupOrder(drawn.all), GroupsOf(c.builder));
        for (const Path& p : c.paths)
            ExpectLinePath(Group(drawn.all, p.group), p.vertices, Utf8(p.group));
        if (!c.silhouette.empty()) {
            const std::wstring name = Unclipped(c.builder) ? L"nf2" : L"NF2";
            EXPECT_EQ(GroupOrder(drawn.silhouette), std::vector<std::wstring>{name});
            ExpectLinePath(Group(drawn.silhouette, name), c.silhouette, "silhouette");
        }
        // No arc and no circle anywhere.
        for (const std::vector<Piece>* list : {&drawn.all, &drawn.silhouette}) {
            for (const Piece& p : *list)
                EXPECT_EQ(p.kind, ductform::kKindLine) << Utf8(p.name);
        }
    }
}

// One row per builder: result 0, both results stored, the groups in order whatever the section
// variant setting (they read none), each group's style, and "R"/"M" left current.
TEST(MitredArmSections, ResultsGroupsAndStyles)
{
    using namespace mitredcheck;
    using B = MitredBuilder;
    struct Style {
        std::wstring group;
        const wchar_t* lineType;
        const wchar_t* width;
    };
    struct Row {
        MitredBuilder builder;
        std::array<double, 8> v;
        std::vector<Style> styles;  // every piece of the group
    };
    // Unclipped: the top widens (step 150), the bottom narrows (step 50), quarter bends.
    // Clipped: both edges narrow, the far end clear of the flange.
    const Row rows[] = {
        {B::Mitred,
         {200, 300, -100, 300, 200, 30},
         {{L"Nm1", L"R", L"M"},
          {L"Nm2", L"R", L"IN"},
          {L"Nm3", L"R", L"M"},
          {L"Nm4", L"R", L"M"},
          {L"Nm5", L"R", L"M"},
          {L"Nm6", L"D", L"N"}}},
        {B::Mitred2,
         {200, 300, -100, 300, 200, 30},
         {{L"Nm1", L"R", L"M"},
          {L"Nm2", L"R", L"IN"},
          {L"Nm3", L"D", L"N"},
          {L"Nm4", L"R", L"M"},
          {L"Nm5", L"R", L"M"},
          {L"Nm6", L"R", L"N"}}},
        {B::Clipped,
         {200, 100, 0, 30, 400, 10, 30, 30},
         {{L"Nm2", L"R", L"W"}, {L"Nm3", L"R", L"W"}, {L"Nm4", L"D", L"N"}, {L"Nm5", L"D", L"N"}}},
        {B::Clipped2,
         {200, 100, 0, 30, 400, 10, 30, 30},
         {{L"Nm2", L"R", L"W"}, {L"Nm3", L"R", L"W"}, {L"Nm4", L"R", L"W"}, {L"Nm5", L"R", L"W"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(NameOf(row.builder));
        ductform::ResetLibraryState();
        // A style the builder must replace, and an extension setting its rounded twin would draw.
        KXSetDrawStyle(L"D", L"W");
        ductform::State().sectionMode = 1;
        ductform::State().sectionLength1 = 20;
        ductform::State().sectionLength2 = 10;
        const MitredDrawn drawn(row.builder, row.v);
        const ductform::LibraryState state = ductform::State();
        ductform::ResetLibraryState();
        EXPECT_EQ(drawn.status, 0);
        EXPECT_TRUE(drawn.replaced);
        EXPECT_NE(drawn.lines, nullptr);
        EXPECT_NE(drawn.outline, nullptr);
        EXPECT_EQ(state.lineType, ductform::LineTypeCode(L"R", true));
        EXPECT_EQ(state.widthClass, ductform::WidthClassCode(L"M"));
        EXPECT_EQ(GroupOrder(drawn.all), GroupsOf(row.builder));
        for (const Style& s : row.styles) {
            const std::vector<Piece> pieces = Group(drawn.all, s.group);
            EXPECT_FALSE(pieces.empty()) << Utf8(s.group);
            for (const Piece& p : pieces) {
                EXPECT_EQ(p.lineType, ductform::LineTypeCode(s.lineType, true)) << Utf8(p.name);
                EXPECT_EQ(p.width, ductform::WidthClassCode(s.width)) << Utf8(p.name);
            }
        }
        for (const Piece& p : drawn.silhouette) {
            EXPECT_EQ(p.lineType, ductform::LineTypeCode(L"R", true)) << Utf8(p.name);
            EXPECT_EQ(p.width, ductform::WidthClassCode(L"M")) << Utf8(p.name);
        }
    }
}

namespace {
namespace mitredcheck {

// The silhouette chained by its end points (the tests' own chaining) into a polygon; empty when
// the pieces do not close.
BPolygon SilhouettePolygon(KXGroup* outline)
{
    KXSetMean(outline, ductform::kMeanHiding);
    BPolygon polygon;
    for (const auto& p : dt::HidingLoop(outline))
        rg::Append(polygon.outer(), BPoint(p[0], p[1]));
    rg::Correct(polygon);
    return polygon;
}

template <typename Area>
bool InsideOrOn(const Area& area, const Piece& p, double tolerance)
{
    for (double t : {0.0, 0.5, 1.0}) {
        const BPoint q(p.x1 + t * (p.x2 - p.x1), p.y1 + t * (p.y2 - p.y1));
        if (rg::Distance(q, area) > tolerance)  // 0 inside
            return false;
    }
    return true;
}

BPolygon PolygonOf(const V& vertices)
{
    BPolygon polygon;
    for (const auto& p : vertices)
        rg::Append(polygon.outer(), BPoint(p[0], p[1]));
    rg::Append(polygon.outer(), BPoint(vertices[0][0], vertices[0][1]));
    rg::Correct(polygon);
    return polygon;
}

// The arm outline that the far-side clipped builder cuts its rectangles against: the opening's
// top left corner, the top corner (its two points, read from the drawn top path) or the far
// section's start, the far end, the bottom part back and the opening's bottom left corner.
BPolygon ArmOutline(const std::array<double, 8>& v, const std::vector<Piece>& all)
{
    const double a = v[0], b = v[1], c = v[2], e = v[4], f = v[5], g = v[6];
    const double t2 = b / 2 - c, b2 = -b / 2 - c, xg = e / 2 + f + g;
    V ring{{-e / 2, a / 2}};
    const std::vector<Piece> top = Group(all, L"Nm2");
    const std::vector<Piece> bottom = Group(all, L"Nm3");
    if (t2 < a / 2 && top.size() == 3)
        ring.insert(ring.end(), {{top[1].x1, top[1].y1}, {top[1].x2, top[1].y2}});
    else if (t2 > a / 2)
        ring.push_back({e / 2 + f, t2});
    ring.insert(ring.end(), {{xg, t2}, {xg, b2}});
    if (b2 > -a / 2 && bottom.size() == 3)
        ring.insert(ring.end(), {{bottom[1].x2, bottom[1].y2}, {bottom[1].x1, bottom[1].y1}});
    else if (b2 < -a / 2)
        ring.push_back({e / 2 + f, b2});
    ring.push_back({-e / 2, -a / 2});
    return PolygonOf(ring);
}

}  // namespace mitredcheck
}  // namespace

TEST(MitredArmSections, OnAGridTheSilhouetteIsOneValidLoopAndCutDashesLieInside)
{
    using namespace mitredcheck;
    const int dashed = ductform::LineTypeCode(L"D", true);
    std::vector<std::pair<MitredBuilder, std::array<double, 8>>> calls;
    for (double a : {200.0, 400.0})
        for (double b : {100.0, 200.0, 400.0, 600.0})
            for (double c : {-150.0, 0.0, 150.0})
                for (auto [d, e] : {std::pair{60.0, 50.0}, std::pair{300.0, 200.0}})
                    for (MitredBuilder builder : {MitredBuilder::Mitred, MitredBuilder::Mitred2})
                        calls.push_back({builder, {a, b, c, d, e, 30}});
    // 198 against 200 steps by 2: a bend radius of 1, the zero-length corner piece.
    for (double a : {200.0, 400.0})
        for (double b : {100.0, 198.0, 200.0, 400.0})
            for (double c : {-100.0, 0.0, 100.0})
                for (double e : {100.0, 400.0})
                    for (double f : {-40.0, 10.0, 150.0})
                        for (double g : {50.0, 300.0})
                            for (MitredBuilder builder : {MitredBuilder::Clipped, MitredBuilder::Clipped2})
                                calls.push_back({builder, {a, b, c, 30, e, f, g, 30}});
    ductform::ResetLibraryState();
    int cutChecked = 0;
    for (const auto& [builder, v] : calls) {
        MitredDrawn drawn(builder, v);
        std::string what = NameOf(builder);
        for (double x : v)
            what += " " + std::to_string(x);
        SCOPED_TRACE(what);
        ASSERT_EQ(drawn.status, 0);
        EXPECT_EQ(GroupOrder(drawn.all), GroupsOf(builder));
        const BPolygon silhouette = SilhouettePolygon(drawn.outline);
        ASSERT_GE(silhouette.outer().size(), 4u) << "the silhouette does not close";
        std::string why;
        EXPECT_TRUE(rg::IsValid(silhouette, &why)) << why;
        EXPECT_GT(rg::Area(silhouette), 0.0);
        if (Unclipped(builder))
            continue;
        // The cut dashes: the near side's edge paths against the opening (when they start at
        // the flange's side), the far side's rectangles against the arm.
        const double fg = v[5] + v[6];
        if (fg <= v[7])
            continue;
        const double a = v[0], e = v[4];
        const BPolygon against =
            builder == MitredBuilder::Clipped
                ? PolygonOf({{-e / 2, a / 2}, {e / 2, a / 2}, {e / 2, -a / 2}, {-e / 2, -a / 2}})
                : ArmOutline(v, drawn.all);
        const std::vector<std::wstring> cut = builder == MitredBuilder::Clipped
                                                  ? std::vector<std::wstring>{L"Nm2", L"Nm3"}
                                                  : std::vector<std::wstring>{L"N12"};
        for (const std::wstring& name : cut) {
            for (const Piece& p : Group(drawn.all, name)) {
                if (p.lineType != dashed)
                    continue;
                ++cutChecked;
                EXPECT_TRUE(InsideOrOn(against, p, 1e-6))
                    << Utf8(p.name) << " (" << p.x1 << ", " << p.y1 << ") - (" << p.x2 << ", "
                    << p.y2 << ")";
            }
        }
    }
    // The grid reaches the cut dashes.
    EXPECT_GT(cutChecked, 0);
}
