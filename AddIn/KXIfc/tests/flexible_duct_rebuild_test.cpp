// Imported flexible ducts rebuilt as chains of straight round pieces and "LJD421" bends: the
// straightening, snapping, angle and code rules on their own, then whole chains made by the real
// main plug-in, reached from the dispatcher as pattern 17001.
#include "AddIn/KXIfc/rebuild/duct_rebuild_dispatch.h"
#include "AddIn/KXIfc/rebuild/flexible_duct_rebuild.h"

#include "AddIn/KXIfc/tests/rebuild_fixture.h"

#include "AddIn/KXIfc/rebuild/duct_fitting_rebuild.h"
#include "AddIn/KXIfc/routines/entity_groups.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "AddIn/KXIfc/values/parameter_list.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using host::Point3d;
using host::StringList;
using ifc_rebuild_fixture::IfcDuctRebuild;

constexpr double kFlexTestPi = 3.14159265358979323846;

// A flexible duct of diameter 200 from first to last through the points of cp ("" for none).
StringList FlexibleDuct(const std::wstring& first, const std::wstring& last,
                        const std::wstring& cp, const StringList& extra = {})
{
    // The diameter comes first and extra keys follow it, so a test can add fitting values without
    // restating it.
    StringList fitting{L"da", L"200"};
    fitting.insert(fitting.end(), extra.begin(), extra.end());
    StringList list = imported_ducts::ImportedObject(
        17, 1, {L"connecting_point_1", first, L"connecting_point_2", last}, fitting);
    // Without inner points the whole property set is left out, rather than given with an empty cp.
    if (!cp.empty())
        list.insert(list.end(), {L"Pset_BE-Bridge_FlexibleSegment", L"cp", cp});
    return list;
}

// Points come out of cosines and sums, so they are compared by distance and not bit for bit.
bool Near(const Point3d& a, const Point3d& b) { return a.DistanceTo(b) < 1e-6; }

TEST(FlexibleDuctRules, NextPointsAreStraightenedOnlyOnSlopesAndSnappedWithinOneUnit)
{
    // Five degrees is within what a sloped leg has straightened. The 20-degree row below, 0.349066
    // in radians, is beyond it.
    const double kink = 5.0 * kFlexTestPi / 180.0;
    struct Case {
        const char* what;
        Point3d previous, bend, next, expected;
    };
    // Straightening turns the leg onto the incoming direction and keeps its length. The kinked
    // point is 1000 from the bend in plan, so it lands at x = 2000 and not at its projection
    // 1996.195. Both legs rise by 100, so z stays 200. Snapping works on single coordinates:
    // 1000.5 is within one unit of the bend's 1000 and takes it over, 1001.5 is not and stays.
    const Case cases[] = {
        {"a sloped leg with a 5-degree kink comes onto the incoming line", {0, 0, 0},
         {1000, 0, 100}, {1000 + 1000 * std::cos(kink), 1000 * std::sin(kink), 200},
         {2000, 0, 200}},
        {"a level run with the same kink is left as it is", {0, 0, 0}, {1000, 0, 0},
         {1000 + 1000 * std::cos(kink), 1000 * std::sin(kink), 0},
         {1000 + 1000 * std::cos(kink), 1000 * std::sin(kink), 0}},
        {"a sloped 20-degree turn is a bend, not straightened", {0, 0, 0}, {1000, 0, 100},
         {1000 + 1000 * std::cos(0.349066), 1000 * std::sin(0.349066), 200},
         {1000 + 1000 * std::cos(0.349066), 1000 * std::sin(0.349066), 200}},
        {"0.5 off the bend's x is snapped to it", {0, 0, 0}, {1000, 0, 0}, {1000.5, 800, 0},
         {1000, 800, 0}},
        {"1.5 off stays", {0, 0, 0}, {1000, 0, 0}, {1001.5, 800, 0}, {1001.5, 800, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(kxifc::StraightenedNextPoint(c.previous, c.bend, c.next), c.expected))
            << c.what;
}

TEST(FlexibleDuctRules, BendAnglesAndCodes)
{
    struct Case {
        const char* what;
        Point3d in, out;
        int view;
        double angle;
        const wchar_t* code;
        // The view that goes on with the code. It equals the input for the plain codes, while the
        // variant views are mapped back: 11 becomes 5 with X, and 16 becomes 4 with Y.
        int passedView;
    };
    // From (1, 0, 0) to (-1, 0, 1) the space angle is 135, made as 180 - 135 = 45. In the last two
    // rows the vectors themselves enclose 45 degrees, yet the answer is 90, so for those views the
    // view number decides and not the geometry.
    const Case cases[] = {
        {"a level left quarter turn", {1, 0, 0}, {0, 1, 0}, 2, 90, L"LJD421_90", 2},
        {"a level right half-quarter turn", {1, 0, 0}, {1, -1, 0}, 1, 45, L"LJD421_45", 1},
        {"a space angle of 135 is made as 45", {1, 0, 0}, {-1, 0, 1}, 5, 45, L"LJD421_45", 5},
        {"a variant view is a quarter bend of the X family", {1, 0, 0}, {1, 0, 1}, 11, 90,
         L"LJD421X", 5},
        {"and of the Y family", {1, 0, 0}, {1, 0, 1}, 16, 90, L"LJD421Y", 4},
    };
    for (const Case& c : cases) {
        // The computed angle, not the expected one, feeds the code lookup, so the two rules are
        // checked in the order a chain uses them.
        const double angle = kxifc::FlexibleBendAngle(c.in, c.out, c.view);
        EXPECT_NEAR(angle, c.angle, 1e-9) << c.what;
        const kxifc::FlexibleBendCode code = kxifc::FlexibleBendCodeOf(angle, c.view);
        EXPECT_EQ(code.code, c.code) << c.what;
        EXPECT_EQ(code.view, c.passedView) << c.what;
    }
}

// The duct pieces of model space, in drawing order.
host::ObjectIdList FlexDuctPiecesInDrawing()
{
    host::ObjectIdList pieces;
    host::Database* db = host::WorkingDatabase();
    // With no drawing or no readable model space the list is empty. Callers therefore check the
    // size or emptiness before they index.
    if (db == nullptr)
        return pieces;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return pieces;
    // Keeps the order of the block's entities. PiecesAfter relies on it: new pieces have to stand
    // at the end of the list.
    for (const host::ObjectId id : space->EntityIds())
        if (kxifc::RouteKind(id) == 2)
            pieces.push_back(id);
    return pieces;
}

// The pieces of the drawing made after the first `before` ones.
host::ObjectIdList PiecesAfter(std::size_t before)
{
    // Skips by count, not by id, so it holds only while no earlier duct piece is erased: with 3
    // before and 8 now, the last five are returned. The offset is capped at the list's size, so a
    // shrunken drawing gives an empty list and not an iterator past the end.
    host::ObjectIdList all = FlexDuctPiecesInDrawing();
    return host::ObjectIdList(all.begin() + static_cast<std::ptrdiff_t>(std::min(before, all.size())),
                              all.end());
}

TEST_F(IfcDuctRebuild, FlexibleDuctsBecomeChainsOfPiecesAndBends)
{
    struct Case {
        const char* what;
        std::wstring first, last, cp;
        // A single straight piece is not grouped by the rebuild, its id is handed back instead. A
        // chain with bends answers with a null id, which here means done and not failed.
        bool returned;          // the id goes back to the driver
        std::size_t pieces;     // pieces grouped (returned: 0)
        const wchar_t* bendCode;  // the fitting code of the first bend
        int bendView;
    };
    // Each inner point adds one bend and one more straight piece, so n points give 2n + 1 parts: 3
    // for one point, 5 for two.
    const Case cases[] = {
        {"no cp: one straight piece for the joining", L"0,0,3000", L"2000,0,3000", L"", true, 0,
         nullptr, 0},
        {"a level left bend", L"0,0,3000", L"1000,1000,3000", L"1000,0,3000", false, 3,
         L"LJD421", 2},
        {"two left bends", L"0,0,3000", L"0,1000,3000", L"1000,0,3000;1000,1000,3000", false, 5,
         L"LJD421", 2},
    };
    for (const Case& c : cases) {
        // The cases draw into the same drawing, so each one counts what is already there before it
        // adds its own.
        const std::size_t before = FlexDuctPiecesInDrawing().size();
        // Reached from the dispatcher, as every imported duct object is.
        const host::ObjectId id = kxifc::RebuildDuctObject(FlexibleDuct(c.first, c.last, c.cp));
        if (c.returned) {
            ASSERT_FALSE(id.IsNull()) << c.what;
            EXPECT_EQ(kxifc::PieceKind(id), 1) << c.what;
            EXPECT_EQ(kxifc::RouteKind(id), 2) << c.what;
            EXPECT_EQ(kxifc::AttrText(id, L"S016"), L"MARU") << c.what;
            // The length attribute is text. The whole run from x = 0 to x = 2000 is one piece,
            // since no bend takes a share of it.
            EXPECT_EQ(kxifc::AttrText(id, L"S304"), L"2000") << c.what;
            continue;
        }
        EXPECT_TRUE(id.IsNull()) << c.what << ": the chain is grouped by the rebuild itself";
        const host::ObjectIdList made = PiecesAfter(before);
        // A hard stop, because front() and the indexed loop below need the pieces to exist.
        ASSERT_EQ(made.size(), c.pieces) << c.what;
        // Pieces and bends alternate; every one is in the chain's one group.
        const host::ObjectId group = kxifc::FindOwningGroup(made.front());
        ASSERT_FALSE(group.IsNull()) << c.what;
        host::ObjectIdList members;
        ASSERT_EQ(RootComn_GetGroupMember(group, members), 0);
        // Compares order as well as content: the group must list its members in the order they
        // were drawn.
        EXPECT_EQ(members, made) << c.what;
        for (std::size_t i = 0; i < made.size(); ++i) {
            // Straight pieces stand at the even places and bends at the odd ones, as a chain
            // begins and ends with a straight piece.
            if (i % 2 == 0) {
                EXPECT_EQ(kxifc::PieceKind(made[i]), 1) << c.what << " piece " << i;
                continue;
            }
            EXPECT_EQ(kxifc::FittingCode(made[i]), c.bendCode) << c.what;
            EXPECT_EQ(kxifc::GetDuctParaVsNo(made[i]), c.bendView) << c.what;
        }
        // The straight pieces are fitted to the bends: their lengths run to the bend points.
        EXPECT_EQ(kxifc::AttrText(made[0], L"S304"), L"1000") << c.what;
    }
}

}  // namespace

namespace {

using host::Point3d;
using ifc_rebuild_fixture::IfcDuctRebuild;

// The connection points of every piece made after the first `before` duct pieces.
std::vector<Point3d> ConnectPointsAfter(std::size_t before)
{
    std::vector<Point3d> points;
    for (const host::ObjectId piece : PiecesAfter(before)) {
        std::vector<Point3d> own;
        // The call takes the id as a changeable variable, so it gets a copy and not the constant
        // loop variable.
        host::ObjectId id = piece;
        (void)KxComn_GetConnectPoint(id, own, KXCONECT_LAYER.c_str(), nullptr);
        points.insert(points.end(), own.begin(), own.end());
    }
    return points;
}

TEST_F(IfcDuctRebuild, FlexibleDuctKinksAreStraightenedOnSlopesOnly)
{
    struct Case {
        const char* what;
        std::wstring first, cp, last;
        bool straightened;
    };
    // The last point is 1000 beyond the bend at 5 degrees: 1000 + 996.195 along x and 87.156
    // aside. The rows differ only in height, so nothing but the slope can decide.
    const Case cases[] = {
        {"sloped", L"0,0,3000", L"1000,0,3100", L"1996.195,87.156,3200", true},
        {"level", L"0,0,3000", L"1000,0,3000", L"1996.195,87.156,3000", false},
    };
    for (const Case& c : cases) {
        const std::size_t before = FlexDuctPiecesInDrawing().size();
        (void)kxifc::RebuildDuctObject(FlexibleDuct(c.first, c.last, c.cp));
        const std::vector<Point3d> points = ConnectPointsAfter(before);
        // With no points the largest offset would stay 0, and the sloped case would pass without a
        // duct having been drawn.
        ASSERT_FALSE(points.empty()) << c.what;
        double farthestAside = 0.0;
        // The incoming leg runs along y = 0, so the absolute y of a point is its distance from the
        // straight line.
        for (const Point3d& p : points)
            farthestAside = std::fmax(farthestAside, std::fabs(p.y));
        if (c.straightened)
            EXPECT_LT(farthestAside, 1e-3) << c.what << ": the kink is taken out";
        else
            EXPECT_GT(farthestAside, 1.0) << c.what << ": the level kink stays";
    }
}

TEST_F(IfcDuctRebuild, FlexibleBendOf135IsMadeAs45)
{
    // The second leg goes back over the first while it rises, from (1000, 0, 3000) to (0, 0,
    // 4000). That is a turn of 135 degrees.
    const std::size_t before = FlexDuctPiecesInDrawing().size();
    (void)kxifc::RebuildDuctObject(FlexibleDuct(L"0,0,3000", L"0,0,4000", L"1000,0,3000"));
    const host::ObjectIdList made = PiecesAfter(before);
    ASSERT_EQ(made.size(), 3u);
    // The bend is the middle one of the three parts. Its angle is read back from the A2: item of
    // the drawn part, so this covers the way from the angle rule into the drawing.
    const host::StringList para = kxifc::DuctParaItems(made[1]);
    std::wstring angle;
    ASSERT_EQ(kxifc::ValueOfKeyInParameterList(para, L"A2:", angle), 0);
    EXPECT_NEAR(std::wcstod(angle.c_str(), nullptr), 45.0, 1e-6);
}

TEST_F(IfcDuctRebuild, FlexibleDuctEndRisersKeepTheirAttributes)
{
    // The riser made alone, as the chain makes its first piece.
    const host::ObjectId alone = kxifc::RebuildRoundDuctPiece(
        0, 1, L"1", {0, 0, 3000}, {0, 0, 4000}, {200.0}, {0, 0, 3000}, L"1");
    ASSERT_FALSE(alone.IsNull());
    // A round piece running straight up gets kind 7, not the 1 of a level piece.
    ASSERT_EQ(kxifc::PieceKind(alone), 7);
    // Counted after the lone riser was drawn, so that one is not taken for part of the chain.
    const std::size_t before = FlexDuctPiecesInDrawing().size();
    (void)kxifc::RebuildDuctObject(FlexibleDuct(L"0,0,3000", L"1000,0,4000", L"0,0,4000"));
    const host::ObjectIdList made = PiecesAfter(before);
    ASSERT_FALSE(made.empty());
    ASSERT_EQ(kxifc::PieceKind(made.front()), 7);
    // The expected texts come from the lone riser and not from constants. Both run from 3000 to
    // 4000, so being first in a chain must not alter these attributes.
    EXPECT_EQ(kxifc::AttrText(made.front(), L"S401"), kxifc::AttrText(alone, L"S401"));
    EXPECT_EQ(kxifc::AttrText(made.front(), L"S304"), kxifc::AttrText(alone, L"S304"));
}

}  // namespace
