// The stretch height change with 45-degree offsets: the stretch classes and the room they offer,
// the leg-point orders, and the offsets themselves on a stretch elbow - piece - elbow: a slope
// and a second elbow inside a long first piece, the piece itself turned into the slope when it
// is short, no change without room, a lowering, and a stretch of the end fitting alone.
#include "rework_height_change_fixture.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/stretch_height.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

// Symbol codes that PartsOfCode filters by. New fittings get ids the tests can't know beforehand,
// so they are found by code and then by position or height.
constexpr int kElbow45Code = 6;
constexpr int kTee45Code = 24;

// Compares without a tolerance on purpose: the ordering functions hand input points through
// unchanged, and an out point they leave alone must still hold its starting value exactly.
bool SameExactly(const Point3d& a, const Point3d& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr int kStraightCode = 1;

// A stretch in route order: the end elbow at the origin joining the kept piece below it, the
// first piece along the x axis, the far elbow at (farX, 0) and the piece going up from it.
struct StretchDrawing {
    // In route order. farPart and after stay null when Build is given no far fitting, so tests of
    // that form must not read them.
    ObjectId kept, endElbow, piece, farPart, after;
    // listA is the stretch whose height changes, beginning with the fitting at its end; listB
    // holds the pieces that keep their height. Both are handed to the change by name, and listA
    // may come back with other members.
    ObjectIdList listA, listB;
};

class ReworkStretchHeight : public ReworkHeightChangeTest {
protected:
    // Straight rectangular piece with diameter item 200 (the offset's D), at the level.
    ObjectId StretchPiece(Point3d a, Point3d b, const std::wstring& level,
                          const std::wstring& length)
    {
        // Level and length are stored as text attributes, so the tests compare them as strings.
        // The length is given by the caller and not worked out from a and b.
        const ObjectId id = Piece(a, b, a, b,
                                  {{L"S016", L"KAKU"}, {L"S120", L"200"}, {L"S121", L"200"},
                                   {L"S122", L"200"}, {L"S401", level}, {L"S303", L"SA"},
                                   {L"S304", length}});
        builder->SetLink(id, tarvo_test::RectangularDuctLink());
        return id;
    }

    // farName "" leaves the far fitting and the piece after it out; port is the distance of an
    // elbow's connection points from its centre.
    StretchDrawing Build(double farX, double port, const std::wstring& pieceLength,
                         const std::wstring& farName = L"RBL-002")
    {
        StretchDrawing d;
        // The ports set where the pieces begin and end. With farX 2000 and port 200 the first
        // piece runs from 200 to 1800, 1600 long; with farX 400 and port 75 it runs from 75 to
        // 325, 250 long. pieceLength has to be passed to match.
        d.kept = StretchPiece({0, -2000, 0}, {0, -port, 0}, L"2500", L"1800");
        d.endElbow = PartAt(L"RBL-001", {0, 0, 0}, {{0, -port, 0}, {port, 0, 0}}, L"2500");
        d.piece = StretchPiece({port, 0, 0}, {farX - port, 0, 0}, L"2500", pieceLength);
        // The order matters: the stretch is classified by what stands first, second and third in
        // this list.
        d.listA = {d.endElbow, d.piece};
        ObjectIdList members{d.kept, d.endElbow, d.piece};
        if (!farName.empty()) {
            std::vector<Point3d> ports{{farX - port, 0, 0}, {farX, port, 0}};
            // A tee gets a third connection point opposite the one going up. No piece is joined to
            // it, which is enough for the stretch to count as ending at a tee.
            if (farName.rfind(L"RBT", 0) == 0)
                ports.push_back({farX, -port, 0});
            d.farPart = PartAt(farName, {farX, 0, 0}, ports, L"2500");
            d.after = StretchPiece({farX, port, 0}, {farX, 2000, 0}, L"2500", L"1800");
            d.listA.insert(d.listA.end(), {d.farPart, d.after});
            members.insert(members.end(), {d.farPart, d.after});
        }
        // The end elbow touches the kept piece but belongs to listA, so the change is free to
        // replace it while the kept piece stays.
        d.listB = {d.kept};
        (void)builder->Group(L"RTGR09076", members);
        return d;
    }

    // The straight pieces of the drawing at the level.
    ObjectIdList StraightPiecesAt(const std::wstring& level)
    {
        // The slope is a new piece in some tests, so it is looked up by its height, halfway
        // between the two levels: 2650 for 2500 to 2800. The level is matched as text.
        ObjectIdList found;
        for (const ObjectId id : PartsOfCode(kStraightCode)) {
            if (Attr(id, L"S401") == level)
                found.push_back(id);
        }
        return found;
    }

    static std::wstring ParaItem(ObjectId id, const std::wstring& key)
    {
        // A part without the record is read as an empty list, and a lookup that returns nonzero
        // gives "(none)". That text equals none of the expected values, so a missing item fails
        // the comparison and can't pass as an empty one.
        std::wstring value;
        const host::StringList para =
            hostutil::XDataStrings(id, duct::kDuctParaRecordApp).value_or(host::StringList{});
        return DuctCore_GetParaValue(para, key, value) == 0 ? value : L"(none)";
    }

    static bool IsAt(ObjectId id, Point3d at)
    {
        return RuleComn_getInsertPos(id).DistanceTo(at) < 0.001;
    }

    // Gives a null id when no 45-degree elbow stands at the point. Callers assert on that before
    // they read attributes from the result.
    ObjectId Elbow45At(Point3d at)
    {
        for (const ObjectId id : PartsOfCode(kElbow45Code)) {
            if (IsAt(id, at))
                return id;
        }
        return {};
    }

    // A failed ASSERT leaves only this helper, not the test that called it, hence the
    // ASSERT_NO_FATAL_FAILURE around each call. The size check shows that a picture was written,
    // not what it shows.
    void Picture(const std::string& name)
    {
        host::DrawingPicture picture;
        picture.size = {800, 600};
        const std::filesystem::path png = Root() / (name + ".png");
        ASSERT_TRUE(host::Succeeded(host::RenderDrawing(Db(), picture, png)));
        EXPECT_GT(std::filesystem::file_size(png), 0u);
    }
};

TEST_F(ReworkStretchHeight, ClassesFollowTheFirstThreeParts)
{
    const StretchDrawing d = Build(2000, 200, L"1600");
    // Stands apart from the route and is not in its group. The table only needs a tee to put first
    // or third in a list.
    const ObjectId tee = PartAt(L"RBT-001", {5000, 0, 0},
                                {{4800, 0, 0}, {5200, 0, 0}, {5000, 200, 0}}, L"2500");
    struct Case {
        const char* what;
        int skip;
        ObjectIdList listA;
        int expected;
    };
    // A refusal is negative, and -3, -4 and -5 tell which of the three places holds the wrong kind
    // of part. The skip flag wins over a usable list: the same elbow and piece give 1 without it.
    // A fourth part changes nothing, as the row with the piece after the far elbow still gives 0.
    const std::vector<Case> cases{
        {"skipped", 1, {d.endElbow, d.piece}, -1},
        {"empty", 0, {}, -2},
        {"a piece first", 0, {d.piece, d.farPart}, -3},
        {"a fitting second", 0, {d.endElbow, d.farPart}, -4},
        {"a piece third", 0, {d.endElbow, d.piece, d.after}, -5},
        {"the end fitting alone", 0, {d.endElbow}, 0},
        {"elbow, piece, elbow", 0, {d.endElbow, d.piece, d.farPart, d.after}, 0},
        {"tee, piece, elbow", 0, {tee, d.piece, d.farPart}, 0},
        {"elbow, piece", 0, {d.endElbow, d.piece}, 1},
        {"elbow, piece, tee", 0, {d.endElbow, d.piece, tee}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // -9 is neither a count nor a code the checks below expect, so an out value that was never
        // written shows up.
        int count = -9;
        int first = -9;
        int second = -9;
        int third = -9;
        EXPECT_EQ(DuctCore_ClassifyStretch(c.skip, c.listA, count, first, second, third),
                  c.expected);
        // The count and the first code are filled in even when the stretch is skipped or refused.
        // An empty list gives 0 for both.
        EXPECT_EQ(count, static_cast<int>(c.listA.size()));
        EXPECT_EQ(first, c.listA.empty() ? 0 : GetPartSymbolCode(c.listA[0]));
    }
}

TEST_F(ReworkStretchHeight, RoomIsTheThirdPartsDistanceOrTheSecondPartsLength)
{
    const StretchDrawing d = Build(2000, 200, L"1600");
    // With a third part the room runs from elbow to elbow, 0 to 2000, not along the 1600 piece
    // between them. With two parts the piece's own 1600 counts, and a lone fitting offers 0.
    EXPECT_DOUBLE_EQ(DuctCore_GetStretchRoom(d.listA, 4), 2000.0);
    EXPECT_DOUBLE_EQ(DuctCore_GetStretchRoom({d.endElbow, d.piece}, 2), 1600.0);
    EXPECT_DOUBLE_EQ(DuctCore_GetStretchRoom({d.endElbow}, 1), 0.0);
}

TEST_F(ReworkStretchHeight, LegPointsAreOrderedFromTheReference)
{
    const Point3d a{0, 0, 0};
    const Point3d b{100, 0, 0};
    const Point3d c{0, 100, 0};
    // Equal to none of the points in the tables, so the rows with too few points can prove that
    // the outs were left alone.
    const Point3d untouched{-7, -7, -7};
    struct TwoCase {
        const char* what;
        std::vector<Point3d> reference, points;
        Point3d farPoint, nearPoint;
    };
    // The point closer to the reference becomes the near one. From (10, 0) a is 10 away and b 90,
    // so b is far and a is near. A tie keeps the given order, which makes the second point the
    // near one, just as with no reference.
    const std::vector<TwoCase> two{
        {"no reference", {}, {a, b}, a, b},
        {"near the first", {{10, 0, 0}}, {a, b}, b, a},
        {"near the second", {{90, 0, 0}}, {a, b}, a, b},
        {"a tie", {{50, 0, 0}}, {a, b}, a, b},
        {"one point", {{50, 0, 0}}, {a}, untouched, untouched},
    };
    for (const TwoCase& t : two) {
        SCOPED_TRACE(t.what);
        Point3d farPoint = untouched;
        Point3d nearPoint = untouched;
        DuctCore_OrderTwoLegPoints(t.reference, t.points, farPoint, nearPoint);
        EXPECT_TRUE(SameExactly(farPoint, t.farPoint));
        EXPECT_TRUE(SameExactly(nearPoint, t.nearPoint));
    }
    struct ThreeCase {
        const char* what;
        std::vector<Point3d> reference, points;
        Point3d first, second, nearest;
    };
    // The closest point goes last and the other two keep their order. From (110, 0) b is 10 away,
    // a 110 and c about 149, giving a, c, b. From (100, 100) b and c are both 100 away and the
    // earlier, b, is taken, whereas a tie between two points picks the later.
    const std::vector<ThreeCase> three{
        {"no reference", {}, {a, b, c}, a, b, c},
        {"nearest the first", {{-10, 0, 0}}, {a, b, c}, b, c, a},
        {"nearest the second", {{110, 0, 0}}, {a, b, c}, a, c, b},
        {"nearest the third", {{0, 90, 0}}, {a, b, c}, a, b, c},
        {"a tie goes to the earlier", {{100, 100, 0}}, {a, b, c}, a, c, b},
        {"two points", {{0, 0, 0}}, {a, b}, untouched, untouched, untouched},
    };
    for (const ThreeCase& t : three) {
        SCOPED_TRACE(t.what);
        Point3d first = untouched;
        Point3d second = untouched;
        Point3d nearest = untouched;
        DuctCore_OrderThreeLegPoints(t.reference, t.points, first, second, nearest);
        EXPECT_TRUE(SameExactly(first, t.first));
        EXPECT_TRUE(SameExactly(second, t.second));
        EXPECT_TRUE(SameExactly(nearest, t.nearest));
    }
}

TEST_F(ReworkStretchHeight, EqualHeightsBuildNothingAndRaiseByZero)
{
    StretchDrawing d = Build(2000, 200, L"1600");
    // A copy, because the call takes the list by name and the check below needs the original to
    // compare with.
    ObjectIdList listA = d.listA;
    ObjectIdList picked{d.piece};
    EXPECT_EQ(DuctCore_BuildStretchOffset(1, 2500, 2500, 0, picked, {{1000, 0, 0}}, listA,
                                          d.listB),
              -1);
    EXPECT_EQ(listA, d.listA);

    // The offset step answers -1 for equal heights, but the whole change answers 0: asking for the
    // height the stretch already has is a success that replaces no fitting and leaves each part at
    // 2500.
    EXPECT_EQ(DuctCore_ChangeStretchHeight(0, 2500, {d.piece}, {{1000, 0, 0}}, d.listA, d.listB),
              0);
    EXPECT_TRUE(Exists(d.endElbow));
    EXPECT_TRUE(Exists(d.farPart));
    EXPECT_TRUE(PartsOfCode(kElbow45Code).empty());
    for (const ObjectId id : {d.kept, d.endElbow, d.piece, d.farPart, d.after}) {
        EXPECT_EQ(Attr(id, L"S401"), L"2500");
    }
}

// Elbows 2000 apart, D 200, 2500 to 2800: 2000 - 300 is more than the rise of 300, so the slope
// and a second elbow go inside the first piece.
TEST_F(ReworkStretchHeight, ALongFirstPieceTakesASlopeAndASecondElbow)
{
    StretchDrawing d = Build(2000, 200, L"1600");
    ASSERT_NO_FATAL_FAILURE(Picture("stretch_height_before"));

    ASSERT_EQ(DuctCore_ChangeStretchHeight(0, 2800, {d.piece}, {{1000, 0, 0}}, d.listA, d.listB),
              0);
    ASSERT_NO_FATAL_FAILURE(Picture("stretch_height_after"));

    // The end elbow is replaced, not altered. Its old id is gone and a 45-degree elbow with a new
    // id stands at the same point.
    EXPECT_FALSE(Exists(d.endElbow));
    const ObjectId newEnd = Elbow45At({0, 0, 0});
    const ObjectId second = Elbow45At({400, 0, 0});
    ASSERT_FALSE(newEnd.IsNull());
    ASSERT_FALSE(second.IsNull());
    EXPECT_EQ(Attr(newEnd, L"S401"), L"2500") << "the end fitting stays at the kept height";
    EXPECT_EQ(Attr(second, L"S401"), L"2800");
    // 0 marks a rise. The lowering test expects 1 for the same item.
    EXPECT_EQ(ParaItem(newEnd, L"UPDOWN:"), L"0");
    EXPECT_EQ(ParaItem(second, L"SWINGNO:"), L"1");

    // Halfway between 2500 and 2800. Exactly one match also shows that the first piece was not
    // left at the slope's height.
    const ObjectIdList slopes = StraightPiecesAt(L"2650");
    ASSERT_EQ(slopes.size(), 1u);
    const ObjectId slope = slopes.front();
    EXPECT_EQ(Attr(slope, L"S304"), L"300");
    // The rise over the length, 300 / 300. A lowering of the same size gives -1.
    EXPECT_EQ(Attr(slope, L"S402"), L"1");
    EXPECT_TRUE(IsAt(slope, {0, 0, 0})) << "the slope starts at the end fitting's point";
    // The chain is new end elbow, slope, second elbow, first piece. The first piece keeps its id
    // and now starts at the second elbow.
    EXPECT_TRUE(Meets(slope, newEnd));
    EXPECT_TRUE(Meets(slope, second));
    EXPECT_TRUE(Meets(d.piece, second));

    EXPECT_EQ(Attr(d.piece, L"S401"), L"2800");
    EXPECT_EQ(Attr(d.farPart, L"S401"), L"2800");
    EXPECT_EQ(Attr(d.after, L"S401"), L"2800");
    EXPECT_EQ(Attr(d.kept, L"S401"), L"2500");
    ASSERT_FALSE(d.listA.empty());
    // The stretch now begins with the second elbow. The new end fitting at 2500 is no longer at
    // its head, so a caller that goes on with listA must not expect the end fitting there.
    EXPECT_EQ(d.listA.front(), second);
    // The suspend count is shared state and has to be back at 0 when the change returns.
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
    // The file audit runs only where ezdxf is installed; the checks above stand without it.
    if (EzdxfPresent()) {
        EXPECT_EQ(SavedAuditComplaints("stretch_height_slope"), "");
    }
}

// Elbows 400 apart, the piece 250 long: no room, class 0, so the piece itself becomes the slope
// between two 45-degree elbows.
TEST_F(ReworkStretchHeight, AShortFirstPieceBecomesTheSlope)
{
    StretchDrawing d = Build(400, 75, L"250");
    ASSERT_EQ(DuctCore_ChangeStretchHeight(0, 2800, {d.piece}, {{200, 0, 0}}, d.listA, d.listB),
              0);

    EXPECT_FALSE(Exists(d.endElbow));
    // Unlike with a long piece, both elbows are replaced, because the slope now fills the whole
    // way between them.
    EXPECT_FALSE(Exists(d.farPart));
    const ObjectId newEnd = Elbow45At({0, 0, 0});
    const ObjectId farElbow = Elbow45At({400, 0, 0});
    ASSERT_FALSE(newEnd.IsNull());
    ASSERT_FALSE(farElbow.IsNull());
    EXPECT_EQ(Attr(newEnd, L"S401"), L"2500");
    EXPECT_EQ(Attr(farElbow, L"S401"), L"2800");
    // The piece keeps its id but takes on the slope's values: length 300 and the middle height
    // (2500 + 2800) / 2 = 2650. The 1.2 equals the rise of 300 over the 250 the piece had before.
    EXPECT_EQ(Attr(d.piece, L"S304"), L"300");
    EXPECT_EQ(Attr(d.piece, L"S401"), L"2650");
    EXPECT_EQ(Attr(d.piece, L"S402"), L"1.2");
    EXPECT_TRUE(Meets(d.piece, newEnd));
    EXPECT_TRUE(Meets(d.piece, farElbow));
    EXPECT_EQ(Attr(d.after, L"S401"), L"2800");
    // The piece is taken out of the stretch, since it stays at 2650 while the parts after it go to
    // 2800.
    EXPECT_EQ(std::count(d.listA.begin(), d.listA.end(), d.piece), 0);
    EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
}

TEST_F(ReworkStretchHeight, WithoutRoomTheShortStretchesStayAsTheyAre)
{
    struct Case {
        const char* what;
        const wchar_t* farName;
        int expected;
    };
    // The expected result is the stretch's class, 1 or 2, handed back as the answer. Only class 0
    // lets a short piece become the slope. Both rows draw into the same drawing, so the search for
    // 45-degree elbows covers the first row's route as well.
    for (const Case& c : {Case{"elbow and a short piece", L"", 1},
                          Case{"a tee third", L"RBT-002", 2}}) {
        SCOPED_TRACE(c.what);
        StretchDrawing d = Build(400, 75, L"250", c.farName);
        // Taken before the call, since listA may be rewritten by it. The heights are then read
        // from the parts as they were listed at the start.
        const ObjectIdList before = d.listA;
        EXPECT_EQ(DuctCore_ChangeStretchHeight(0, 2800, {d.piece}, {{200, 0, 0}}, d.listA,
                                               d.listB),
                  c.expected);
        EXPECT_EQ(d.listA, before);
        EXPECT_TRUE(Exists(d.endElbow));
        for (const ObjectId id : before) {
            EXPECT_EQ(Attr(id, L"S401"), L"2500");
        }
        EXPECT_TRUE(PartsOfCode(kElbow45Code).empty());
    }
}

TEST_F(ReworkStretchHeight, ALoweringDropsThroughEveryElbow)
{
    StretchDrawing d = Build(2000, 200, L"1600");
    ASSERT_EQ(DuctCore_ChangeStretchHeight(0, 2200, {d.piece}, {{1000, 0, 0}}, d.listA, d.listB),
              0);
    const ObjectId newEnd = Elbow45At({0, 0, 0});
    // The second elbow stands at 400 as for a rise of the same size; only the direction differs.
    const ObjectId second = Elbow45At({400, 0, 0});
    ASSERT_FALSE(newEnd.IsNull());
    ASSERT_FALSE(second.IsNull());
    EXPECT_EQ(ParaItem(newEnd, L"UPDOWN:"), L"1");
    EXPECT_EQ(ParaItem(second, L"UPDOWN:"), L"1");
    // (2500 + 2200) / 2 = 2350.
    const ObjectIdList slopes = StraightPiecesAt(L"2350");
    ASSERT_EQ(slopes.size(), 1u);
    EXPECT_EQ(Attr(slopes.front(), L"S402"), L"-1");
    EXPECT_EQ(Attr(d.piece, L"S401"), L"2200");
    EXPECT_EQ(Attr(d.after, L"S401"), L"2200");
}

// A stretch that leaves the route at a tee: the tee becomes a 45-degree tee at the kept height,
// both kept pieces meeting it.
TEST_F(ReworkStretchHeight, ATeeAtTheEndBecomesA45DegreeTee)
{
    const ObjectId run1 = StretchPiece({-2000, 0, 0}, {-200, 0, 0}, L"2500", L"1800");
    const ObjectId run2 = StretchPiece({0, 200, 0}, {0, 2000, 0}, L"2500", L"1800");
    const ObjectId tee =
        PartAt(L"RBT-001", {0, 0, 0}, {{-200, 0, 0}, {0, 200, 0}, {200, 0, 0}}, L"2500");
    const ObjectId piece = StretchPiece({200, 0, 0}, {1800, 0, 0}, L"2500", L"1600");
    const ObjectId elbow =
        PartAt(L"RBL-002", {2000, 0, 0}, {{1800, 0, 0}, {2000, 200, 0}}, L"2500");
    const ObjectId after = StretchPiece({2000, 200, 0}, {2000, 2000, 0}, L"2500", L"1800");
    (void)builder->Group(L"RTGR09077", {run1, run2, tee, piece, elbow, after});
    ObjectIdList listA{tee, piece, elbow, after};
    ObjectIdList listB{run1, run2};

    ASSERT_EQ(DuctCore_ChangeStretchHeight(0, 2800, {piece}, {{1000, 0, 0}}, listA, listB), 0);
    EXPECT_FALSE(Exists(tee));
    const ObjectIdList tees45 = PartsOfCode(kTee45Code);
    ASSERT_EQ(tees45.size(), 1u);
    const ObjectId tee45 = tees45.front();
    EXPECT_TRUE(IsAt(tee45, {0, 0, 0}));
    ASSERT_FALSE(tee45.IsNull());
    // The new tee belongs to the kept side in height, and the slope at 2650 carries the route from
    // it up to 2800.
    EXPECT_EQ(Attr(tee45, L"S401"), L"2500");
    EXPECT_TRUE(Meets(run1, tee45));
    EXPECT_TRUE(Meets(run2, tee45));
    EXPECT_EQ(StraightPiecesAt(L"2650").size(), 1u);
    EXPECT_EQ(Attr(piece, L"S401"), L"2800");
    EXPECT_EQ(Attr(run1, L"S401"), L"2500");
    EXPECT_EQ(Attr(run2, L"S401"), L"2500");
    EXPECT_TRUE(OrphanDefinitions().empty()) << Joined(OrphanDefinitions());
}

// The stretch is the end fitting alone: the stretch names the new fitting afterwards, and the
// new fitting (not the erased one) carries the new height.
TEST_F(ReworkStretchHeight, TheNewEndFittingOfALoneFittingCarriesTheHeight)
{
    StretchDrawing d = Build(2000, 200, L"1600", L"");
    // The piece is picked but not listed, so the change must reach it through the picked list.
    ObjectIdList listA{d.endElbow};
    ObjectIdList listB{d.kept};
    ASSERT_EQ(DuctCore_ChangeStretchHeight(0, 2800, {d.piece}, {{1000, 0, 0}}, listA, listB), 0);
    EXPECT_FALSE(Exists(d.endElbow));
    ASSERT_EQ(listA.size(), 1u);
    EXPECT_NE(listA.front(), d.endElbow);
    // In the other raising tests the new end fitting stays at 2500. Here it is the whole stretch,
    // so it must be the one to take 2800, and listA has to name it because the old id is erased.
    EXPECT_EQ(listA.front(), Elbow45At({0, 0, 0}));
    EXPECT_EQ(Attr(listA.front(), L"S401"), L"2800");
    EXPECT_EQ(Attr(d.piece, L"S401"), L"2650") << "the picked piece became the slope";
}

// The change shares the engine state with the route preview: while a drag runs it is refused.
struct StretchChangeInDrag {
    // The drag takes a plain function pointer, which can capture nothing, so the arguments and the
    // result pass through this shared object.
    ObjectIdList picked, listA, listB;
    int result = 0;
};
StretchChangeInDrag& StretchInDrag()
{
    static StretchChangeInDrag inDrag;
    return inDrag;
}

int StretchChangeOnAccept(dragdata* /*data*/)
{
    StretchChangeInDrag& change = StretchInDrag();
    // The result is stored, not returned: the callback answers 0 either way so that the drag can
    // end normally, and the test reads the refusal afterwards.
    change.result = DuctCore_ChangeStretchHeight(0, 2800, change.picked, {{1000, 0, 0}},
                                                 change.listA, change.listB);
    return 0;
}

TEST_F(ReworkStretchHeight, WhileADragRunsTheChangeIsRefused)
{
    const StretchDrawing d = Build(2000, 200, L"1600");
    // The result starts at 0, the value of a successful change, so the -1 checked later can only
    // come from the callback having run.
    StretchInDrag() = {{d.piece}, d.listA, d.listB, 0};
    // Queued before the drag starts, so that the pick is waiting when the drag asks for input.
    host::InputQueue::Get().Push(host::PickAtPoint{{1, 1, 0}});
    CDrag drag;
    drag.Append(new host::Line(Point3d(0, 0, 0), Point3d(10, 0, 0)));
    ASSERT_EQ(drag.Dynamic(L"P", &StretchChangeOnAccept, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(StretchInDrag().result, -1);
    EXPECT_EQ(StretchInDrag().listA, d.listA);
    EXPECT_TRUE(Exists(d.endElbow));
    EXPECT_TRUE(PartsOfCode(kElbow45Code).empty());
    for (const ObjectId id : d.listA) {
        EXPECT_EQ(Attr(id, L"S401"), L"2500") << "nothing changed";
    }
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    // The object is static and outlives the test, so its ids are cleared here.
    StretchInDrag() = {};
}

}  // namespace
}  // namespace tarvo::testing
