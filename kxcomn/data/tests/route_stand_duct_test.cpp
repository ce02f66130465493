// Stand duct symbols: the points of the square and round symbols by type, size flag and angle, and
// the symbol blocks with their outline, marks, hidden copy, connection and snap points.
#include "kxcomn/data/route/stand_duct_symbols.h"
#include "kxcomn/data/tests/settings_fixture.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/drawing_render.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kxcomn_test {
namespace {

using host::Point3d;

// Rounded to thousandths, without trailing zeros: "-36.025", "0".
std::string Num(double v)
{
    // Rounding comes before the zero test so that tiny negative noise is caught too: -0.0004
    // becomes -0.0, which compares equal to 0.0 and is replaced by a positive zero. Formatting the
    // raw value instead would print "-0.000" and leave "-0" after trimming.
    double r = std::round(v * 1000.0) / 1000.0;
    if (r == 0.0)
        r = 0.0;  // no "-0"
    std::string s = host::ToUtf8(host::Format(L"%.3f", r));
    // The format writes exactly three decimals, so this loop stops at the decimal point at the
    // latest and cannot eat zeros of the whole part: "100.000" becomes "100." here and "100"
    // below, while "-36.025" stays as it is.
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

// Writes x and y only, so a difference in z does not show in the expected strings. It holds no
// space inside, which Describe relies on when it joins two points.
std::string Pt(const Point3d& p)
{
    return "(" + Num(p.x) + "," + Num(p.y) + ")";
}

// Unset points are written "-".
std::string Pts(std::initializer_list<Point3d> points, const Point3d& unset = Point3d(7, 7, 7))
{
    // The comparison with the unset marker includes z. A point computed in the drawing plane at
    // (7,7,0) is therefore still printed and not taken for one that was left alone.
    std::string s;
    for (const Point3d& p : points)
        s += (s.empty() ? "" : " ") + (p.IsEqualTo(unset) ? std::string("-") : Pt(p));
    return s;
}

// ------------------------------------------------------------------------------------------------
// Points of the square symbol.

struct SquareCase {
    // One row of input and the expected points as text. At angle 0 the corners run upper left,
    // upper right, lower left, lower right, and the outer corners follow the same order. Marks 1
    // and 2 are the ends of the first line, marks 3 and 4 those of the second, so "- -" at the end
    // means that there is no second line.
    const char* what;
    int sizeFlag, type;
    double angleDeg;
    Point3d center;
    std::string corners, marks, outer;  // copies always equal the corners
};

// Checks the point calculation alone, without a drawing. The type 2 marks on the top and bottom
// sides follow from the same offset as those on the left and right: 13.975 of height on a slope of
// 1/2 is 27.951 of width, so the upper line meets the top at 100 - 27.951 = 72.049. In the turned
// case with the size flag the corners are turned first and the offsets of 25 are then added
// unturned: corner (-50,-100) with (-25,25) gives (-75,-75).
TEST(StandDuctPoints, SquareCornersMarksAndOuterCorners)
{
    // 200 wide, 100 deep. Type 2 lines lie 12.5 beside the diagonal of slope 1/2, so they meet
    // the sides 12.5 / cos(atan(1/2)) = 13.975 above and below it.
    const SquareCase cases[] = {
        {"type 0: both diagonals",
         0,
         0,
         0,
         {0, 0, 0},
         "(-100,50) (100,50) (-100,-50) (100,-50)",
         "(-100,-50) (100,50) (-100,50) (100,-50)",
         "- - - -"},
        {"type 1: one diagonal",
         0,
         1,
         0,
         {0, 0, 0},
         "(-100,50) (100,50) (-100,-50) (100,-50)",
         "(-100,-50) (100,50) - -",
         "- - - -"},
        {"type 2: two lines beside the diagonal",
         0,
         2,
         0,
         {0, 0, 0},
         "(-100,50) (100,50) (-100,-50) (100,-50)",
         "(-100,-36.025) (72.049,50) (-72.049,-50) (100,36.025)",
         "- - - -"},
        {"type 3: diagonal and centre to lower right",
         0,
         3,
         0,
         {0, 0, 0},
         "(-100,50) (100,50) (-100,-50) (100,-50)",
         "(-100,-50) (100,50) (0,0) (100,-50)",
         "- - - -"},
        {"type 4: no marks",
         0,
         4,
         0,
         {0, 0, 0},
         "(-100,50) (100,50) (-100,-50) (100,-50)",
         "- - - -",
         "- - - -"},
        {"size flag, turned 90: outer corners offset along the axes",
         1,
         0,
         90,
         {0, 0, 0},
         "(-50,-100) (-50,100) (50,-100) (50,100)",
         "(50,-100) (-50,100) (-50,-100) (50,100)",
         "(-75,-75) (-25,125) (25,-125) (75,75)"},
        {"turned 90 about another centre",
         0,
         3,
         90,
         {1000, 500, 0},
         "(950,400) (950,600) (1050,400) (1050,600)",
         "(1050,400) (950,600) (1000,500) (1050,600)",
         "- - - -"},
        {"type 2 about another centre",
         0,
         2,
         0,
         {1000, 200, 0},
         "(900,250) (1100,250) (900,150) (1100,150)",
         "(900,163.975) (1072.049,250) (927.951,150) (1100,236.025)",
         "- - - -"},
    };
    for (const SquareCase& c : cases) {
        SCOPED_TRACE(c.what);
        Point3d corner[4] = {c.center, c.center, c.center, c.center};  // as callers pass them
        const Point3d unset(7, 7, 7);
        // Copies, marks and outer corners start at the marker value, so a point the function does
        // not write shows up as "-". That tells a type without marks from one whose marks happen
        // to lie at the centre, as the third mark of type 3 does.
        Point3d copy[4] = {unset, unset, unset, unset};
        Point3d mark[4] = {unset, unset, unset, unset};
        Point3d outer[4] = {unset, unset, unset, unset};
        EXPECT_EQ(KxComn_KakuStandSauctPointCal(
                      c.sizeFlag, c.type, 200, 100, c.angleDeg, c.center, corner[0], corner[1],
                      corner[2], corner[3], copy[0], copy[1], copy[2], copy[3], mark[0], mark[1],
                      mark[2], mark[3], outer[0], outer[1], outer[2], outer[3]),
                  0);
        EXPECT_EQ(Pts({corner[0], corner[1], corner[2], corner[3]}), c.corners);
        // The copies are compared with the same string as the corners, which ties them to the
        // turned and moved corners and not just to the plain rectangle.
        EXPECT_EQ(Pts({copy[0], copy[1], copy[2], copy[3]}), c.corners);
        EXPECT_EQ(Pts({mark[0], mark[1], mark[2], mark[3]}), c.marks);
        EXPECT_EQ(Pts({outer[0], outer[1], outer[2], outer[3]}), c.outer);
    }
}

// ------------------------------------------------------------------------------------------------
// Points of the round symbol.

// The two ends of a line, lower x (then lower y) first: the host's intersection may give a
// chord's ends either way round, and a line draws the same either way.
std::string Ends(Point3d a, Point3d b)
{
    // The tolerance matters for upright lines. Their two x values can differ by rounding noise,
    // and without it that noise would decide the order; with it y decides, so (0,5) and (0,-5)
    // come out as (0,-5) (0,5).
    const bool swapped = std::abs(a.x - b.x) > 1e-6 ? b.x < a.x : b.y < a.y;
    if (swapped)
        std::swap(a, b);
    return Pt(a) + " " + Pt(b);
}

TEST(StandDuctPoints, RoundRadiusMarksAndAngles)
{
    struct Case {
        const char* what;
        int sizeFlag, type;
        double radius, angleDeg;
        // Without the size flag the given radius of 300 is ignored in favour of 70 with an offset
        // of 10. With the flag the given radius is used and the offset is 12.5. The angles are the
        // arc ends after turning, brought back below 360.
        double radiusUsed, offsetUsed, startDeg, endDeg;
        std::string chord1, chord2;
    };
    // 70 * cos 45 = 49.497; type 2 chords at 10 from the centre end 69.282 either side of their
    // foot (-7.071, 7.071) or (7.071, -7.071).
    const Case cases[] = {
        {"fixed size, type 0", 0, 0, 300, 0, 70, 10, 15, 345, "(-49.497,-49.497) (49.497,49.497)",
         "(-49.497,49.497) (49.497,-49.497)"},
        {"fixed size, type 1", 0, 1, 300, 0, 70, 10, 15, 345, "(-49.497,-49.497) (49.497,49.497)",
         "(0,0) (0,0)"},
        {"fixed size, type 2", 0, 2, 300, 0, 70, 10, 15, 345, "(-56.061,-41.919) (41.919,56.061)",
         "(-41.919,-56.061) (56.061,41.919)"},
        {"given size, type 3: a radius to 315 degrees", 1, 3, 100, 0, 100, 12.5, 15, 345,
         "(-70.711,-70.711) (70.711,70.711)", "(0,0) (70.711,-70.711)"},
        {"given size, type 3, turned 90", 1, 3, 100, 90, 100, 12.5, 105, 75,
         "(-70.711,70.711) (70.711,-70.711)", "(0,0) (70.711,70.711)"},
        {"type 5: no marks, turned 345", 0, 5, 300, 345, 70, 10, 0, 330, "(0,0) (0,0)",
         "(0,0) (0,0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Callers pass the marks at the origin; unset ones stay there (and are not turned).
        Point3d mark[4];
        // The radius and offset start at -1 so that a value left unwritten fails the comparison.
        // The angles are input as well as output: they enter as 15 and 345 and the symbol's angle
        // is added to them. A turn of 90 gives 105 and 435, which wraps to 75; a turn of 345 gives
        // 360 and 690, which wrap to 0 and 330.
        double radiusUsed = -1, offsetUsed = -1, startDeg = 15, endDeg = 345;
        EXPECT_EQ(KxComn_MaruStandSauctPointCal(c.sizeFlag, c.type, c.radius, c.angleDeg,
                                                Point3d(0, 0, 0), radiusUsed, offsetUsed, startDeg,
                                                endDeg, mark[0], mark[1], mark[2], mark[3]),
                  0);
        EXPECT_DOUBLE_EQ(radiusUsed, c.radiusUsed);
        EXPECT_DOUBLE_EQ(offsetUsed, c.offsetUsed);
        // The angles go through an addition and a wrap, so they are compared with a small
        // tolerance, while the radius and offset are expected as plain constants or as the value
        // passed in.
        EXPECT_NEAR(startDeg, c.startDeg, 1e-9);
        EXPECT_NEAR(endDeg, c.endDeg, 1e-9);
        EXPECT_EQ(Ends(mark[0], mark[1]), c.chord1);
        EXPECT_EQ(Ends(mark[2], mark[3]), c.chord2);
    }
}

// ------------------------------------------------------------------------------------------------
// Symbol blocks.

// One member of a symbol block: kind, layer, line weight and geometry (lines by Ends); the
// hidden copy adds colour and linetype.
std::string Describe(host::ObjectId id)
{
    // The entity is opened for reading only for the length of this call. An id that cannot be
    // opened gives a text that matches no expected member, so the failure shows in the list
    // comparison and the rest of the block is still described.
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return "<cannot open>";
    std::string s = host::ToUtf8(entity->Layer()) + " " +
                    std::to_string(static_cast<int>(entity->GetLineWeight())) + " ";
    // Colour and linetype are written for the hidden layer only. The other members therefore match
    // whatever colour and linetype they have, and the tests make no statement about those.
    if (entity->Layer() == L"_KX_HIDE")
        s += "c" + std::to_string(entity->ColorIndex()) + " " + host::ToUtf8(entity->Linetype()) +
             " ";
    if (auto* line = host::Cast<host::Line>(entity.get())) {
        std::string ends = Ends(line->Start(), line->End());
        // Each point is written without spaces, so the first space is the one between the two
        // ends. Replacing it gives "(-100,50)-(100,50)" and keeps the ends apart from the
        // space-separated fields before them.
        ends[ends.find(' ')] = '-';
        return "LINE " + s + ends;
    }
    if (auto* arc = host::Cast<host::Arc>(entity.get()))
        return "ARC " + s + Pt(arc->Center()) + " r" + Num(arc->Radius()) + " " +
               Num(host::RadToDeg(arc->StartAngleRad())) + "-" +
               Num(host::RadToDeg(arc->EndAngleRad()));
    if (auto* circle = host::Cast<host::Circle>(entity.get()))
        return "CIRCLE " + s + Pt(circle->Center()) + " r" + Num(circle->Radius());
    if (auto* point = host::Cast<host::PointEntity>(entity.get()))
        return "POINT " + s + Pt(point->Position());
    return "OTHER " + s;
}

// Gives each test a fresh drawing as the host's working database, since the block is made without
// a database being passed in. The settings fixture beneath supplies the option keys and the output
// folder.
class StandDuctBlockTest : public SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        host::SetWorkingDatabase(&db);
    }
    void TearDown() override
    {
        // The working database is cleared while db still exists, because the member is destroyed
        // only after TearDown. Leaving it set would keep the host pointing at a destroyed drawing
        // in the next test.
        host::SetWorkingDatabase(nullptr);
        SettingsFixture::TearDown();
    }

    // Makes the symbol; the reference's block, its members described, and checks of the
    // reference itself.
    std::vector<std::string> Make(int shape, int type, int arc, double angleDeg, int sizeFlag,
                                  double size1, double size2, host::ObjectId* blockOut = nullptr)
    {
        host::Entity* made = nullptr;
        EXPECT_EQ(KxComn_makeStandDuctBlock(&made, shape, type, arc, Point3d(5, 6, 0), angleDeg,
                                            sizeFlag, size1, size2),
                  0);
        // The function hands back a raw pointer to a reference that is not in a drawing, so the
        // caller owns it and the test frees it here. The block definition stays in db and can
        // still be opened by its id afterwards.
        std::unique_ptr<host::Entity> owned(made);
        auto* reference = host::Cast<host::BlockReference>(owned.get());
        // A fatal gtest assertion needs a function that returns void. The helper therefore records
        // a failure and returns an empty list, which then also fails the comparison in the calling
        // test.
        if (reference == nullptr) {
            ADD_FAILURE() << "no block reference made";
            return {};
        }
        EXPECT_EQ(reference->GetDatabase(), nullptr) << "not yet in a space";
        EXPECT_TRUE(reference->Position().IsEqualTo(Point3d(5, 6, 0)));
        // The reference itself is neither turned nor scaled, whatever angle and sizes were asked
        // for. Both are worked into the members of the block, which is why the expected lines of a
        // symbol at 90 degrees have turned coordinates.
        EXPECT_EQ(reference->RotationRad(), 0.0);
        EXPECT_EQ(reference->ScaleFactors().sx, 1.0);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        EXPECT_TRUE(block);
        if (!block)
            return {};
        // Only the start of the name is checked, as each symbol gets a block of its own and the
        // rest of the name may differ from one call to the next.
        EXPECT_TRUE(block->Name().starts_with(L"RBS")) << host::ToUtf8(block->Name());
        EXPECT_TRUE(block->Origin().IsEqualTo(Point3d(0, 0, 0)));
        if (blockOut != nullptr)
            *blockOut = block->Id();
        std::vector<std::string> members;
        // Members keep the block's own order, and the tests compare that order as well as the
        // contents.
        for (host::ObjectId id : block->EntityIds())
            members.push_back(Describe(id));
        return members;
    }

    host::Database db = host::Database::CreateDefault();
};

using Lines = std::vector<std::string>;

// Both connection points lie at the block's origin, so a symbol contributes two equal entries.
// They come after the outline, marks and hidden copy, and before any snap points.
const Lines kConnectionPoints{"POINT _KX_CONNECT 0 (0,0)", "POINT _KX_CONNECT 0 (0,0)"};

Lines Join(std::initializer_list<Lines> parts)
{
    // Parts are appended in the order given. This order counts, because the result is compared
    // element by element with the members in block order.
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(StandDuctBlockTest, SquareSymbols)
{
    // Lines take the drawing's current colour and linetype; the hidden copy does not.
    ASSERT_EQ(db.SetHeaderVar(L"CECOLOR", host::CodedValue{62, std::int16_t{1}}), host::Status::Ok);
    ASSERT_EQ(db.SetHeaderVar(L"CELTYPE", host::CodedValue{6, std::wstring(L"Continuous")}),
              host::Status::Ok);
    // The visible outline runs top, left, right, bottom, but the hidden copy below runs top,
    // right, bottom, left. The two lists differ in order on purpose, so neither can be derived
    // from the other by changing the layer.
    const Lines outline{"LINE 0 5 (-100,50)-(100,50)", "LINE 0 5 (-100,-50)-(-100,50)",
                        "LINE 0 5 (100,-50)-(100,50)", "LINE 0 5 (-100,-50)-(100,-50)"};
    const Lines hidden{"LINE _KX_HIDE -1 c256 ByLayer (-100,50)-(100,50)",
                       "LINE _KX_HIDE -1 c256 ByLayer (100,-50)-(100,50)",
                       "LINE _KX_HIDE -1 c256 ByLayer (-100,-50)-(100,-50)",
                       "LINE _KX_HIDE -1 c256 ByLayer (-100,-50)-(-100,50)"};
    struct Case {
        const char* what;
        int type;
        double angleDeg;
        int sizeFlag;
        // The members in block order: outline, outer outline if the size flag is set, marks,
        // hidden copy, connection points. With the flag and type 1 that makes 4 + 4 + 1 + 4 + 2 =
        // 15 entries.
        Lines expected;
    };
    const Case cases[] = {
        {"type 0, 200 x 100, fine outline", 0, 0, 0,
         Join({outline,
               {"LINE 0 5 (-100,-50)-(100,50)", "LINE 0 5 (-100,50)-(100,-50)"},
               hidden,
               kConnectionPoints})},
        {"type 3: the second mark runs from the centre", 3, 0, 0,
         Join({outline,
               {"LINE 0 5 (-100,-50)-(100,50)", "LINE 0 5 (0,0)-(100,-50)"},
               hidden,
               kConnectionPoints})},
        {"type 4: outline and hidden copy only", 4, 0, 0,
         Join({outline, hidden, kConnectionPoints})},
        {"size flag, turned 90: outer offsets along x and y",
         1,
         90,
         1,
         {"LINE 0 0 (-50,-100)-(-50,100)", "LINE 0 0 (-50,-100)-(50,-100)",
          "LINE 0 0 (-50,100)-(50,100)", "LINE 0 0 (50,-100)-(50,100)",
          "LINE 0 0 (-75,-75)-(-25,125)", "LINE 0 0 (-75,-75)-(25,-125)",
          "LINE 0 0 (-25,125)-(75,75)", "LINE 0 0 (25,-125)-(75,75)",
          "LINE 0 0 (-50,100)-(50,-100)", "LINE _KX_HIDE -1 c256 ByLayer (-50,-100)-(-50,100)",
          "LINE _KX_HIDE -1 c256 ByLayer (-50,100)-(50,100)",
          "LINE _KX_HIDE -1 c256 ByLayer (50,-100)-(50,100)",
          "LINE _KX_HIDE -1 c256 ByLayer (-50,-100)-(50,-100)", kConnectionPoints[0],
          kConnectionPoints[1]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shape 1 selects the square. The arc argument is 0 in these cases, and the sizes are 200
        // wide and 100 deep throughout, so type, angle and flag alone account for the differences.
        EXPECT_EQ(Make(1, c.type, 0, c.angleDeg, c.sizeFlag, 200, 100), c.expected);
    }
}

TEST_F(StandDuctBlockTest, RoundSymbols)
{
    struct Case {
        const char* what;
        int type, arc;
        double angleDeg;
        int sizeFlag;
        // The size is the radius, and it takes effect only with the size flag: 300 without the
        // flag still draws a radius of 70.
        double size1;
        Lines expected;
    };
    // The hidden copy comes directly after the outline here, ahead of the marks, unlike in the
    // square symbol. It is a full circle even where the outline is an arc. The arc from 105 to 75
    // degrees runs counterclockwise through 330 degrees and leaves a gap of 30 around the top.
    const Case cases[] = {
        {"fixed radius 70 whatever the size", 0, 0, 0, 0, 300,
         Join({{"CIRCLE 0 5 (0,0) r70", "CIRCLE _KX_HIDE -1 c256 ByLayer (0,0) r70",
                "LINE 0 5 (-49.497,-49.497)-(49.497,49.497)",
                "LINE 0 5 (-49.497,49.497)-(49.497,-49.497)"},
               kConnectionPoints})},
        {"arc turned 90: from 105 to 75 degrees; type 3 radius from the centre", 3, 1, 90, 1, 100,
         Join({{"ARC 0 0 (0,0) r100 105-75", "CIRCLE _KX_HIDE -1 c256 ByLayer (0,0) r100",
                "LINE 0 0 (-70.711,70.711)-(70.711,-70.711)", "LINE 0 0 (0,0)-(70.711,70.711)"},
               kConnectionPoints})},
        {"type 4: outline and hidden copy only", 4, 0, 0, 1, 50,
         Join({{"CIRCLE 0 0 (0,0) r50", "CIRCLE _KX_HIDE -1 c256 ByLayer (0,0) r50"},
               kConnectionPoints})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Make(0, c.type, c.arc, c.angleDeg, c.sizeFlag, c.size1, 0), c.expected);
    }
}

TEST_F(StandDuctBlockTest, SnapPointsOnlyWhenTheOptionIsExactlyOn)
{
    struct Case {
        const wchar_t* option;  // null: key missing
        int shape;
        double angleDeg;
        Lines snaps;  // the members after the connection points
    };
    const Case cases[] = {
        {L"ON",
         1,
         0,
         {"POINT _KX_SNAP 0 (0,50)", "POINT _KX_SNAP 0 (-100,0)", "POINT _KX_SNAP 0 (0,-50)",
          "POINT _KX_SNAP 0 (100,0)"}},
        // The square's snap points turn with it.
        {L"ON",
         1,
         90,
         {"POINT _KX_SNAP 0 (-50,0)", "POINT _KX_SNAP 0 (0,-100)", "POINT _KX_SNAP 0 (50,0)",
          "POINT _KX_SNAP 0 (0,100)"}},
        // The round ones lie at the given size, not the drawn radius 70, and do not turn.
        {L"ON",
         0,
         90,
         {"POINT _KX_SNAP 0 (0,200)", "POINT _KX_SNAP 0 (-200,0)", "POINT _KX_SNAP 0 (0,-200)",
          "POINT _KX_SNAP 0 (200,0)"}},
        {L"on", 1, 0, {}},
        {L"OFF", 0, 0, {}},
        {nullptr, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.option ? host::ToUtf8(c.option) : "missing") + " shape " +
                     std::to_string(c.shape) + " angle " + Num(c.angleDeg));
        // The option is set before each symbol is made, and the cases change it within one test.
        // The result must therefore follow the present value and not one remembered from the first
        // call.
        SetMainKey(L"ｵﾌﾟｼｮﾝ", L"STAND_SNAP", c.option);
        const Lines members = Make(c.shape, 0, 0, c.angleDeg, 0, 200, 100);
        // Guards the subtraction below: with fewer members than expected the start of the tail
        // would lie before the beginning of the list.
        ASSERT_GE(members.size(), c.snaps.size() + 2);
        // The tail takes the two connection points along with the snap points. With no snap points
        // expected, the last two members must then be the connection points themselves, which
        // proves that nothing was added after them.
        const Lines tail(members.end() - static_cast<long>(c.snaps.size() + 2), members.end());
        EXPECT_EQ(tail, Join({kConnectionPoints, c.snaps}));
    }
}

TEST_F(StandDuctBlockTest, EachSymbolGetsABlockOfItsOwn)
{
    host::ObjectId first, second;
    Make(1, 0, 0, 0, 0, 200, 100, &first);
    Make(0, 0, 0, 0, 0, 200, 0, &second);
    // The ids start out null and are filled only when a block was found, so two failed calls would
    // leave them equal and fail this check as well.
    EXPECT_NE(first, second);
}

TEST_F(StandDuctBlockTest, FailuresGiveMinusOneAndNoReference)
{
    // The pointer is a marker that is only compared, not followed. Starting from null would hide a
    // function that returns -1 without touching its output.
    host::Entity* made = reinterpret_cast<host::Entity*>(&db);  // must be reset
    host::SetWorkingDatabase(nullptr);
    EXPECT_EQ(KxComn_makeStandDuctBlock(&made, 1, 0, 0, Point3d(), 0, 0, 200, 100), -1);
    EXPECT_EQ(made, nullptr);
    // The drawing is put back before the next call, so the missing output pointer is the only
    // reason left for it to fail.
    host::SetWorkingDatabase(&db);
    EXPECT_EQ(KxComn_makeStandDuctBlock(nullptr, 1, 0, 0, Point3d(), 0, 0, 200, 100), -1);
}

TEST_F(StandDuctBlockTest, SymbolsAsPictures)
{
    // Pictures to look at: a large square of type 2 with snap points, a round arc of type 3.
    SetMainKey(L"ｵﾌﾟｼｮﾝ", L"STAND_SNAP", L"ON");
    // The numbers are the arguments of Make in order: shape, type, arc, angle, size flag and the
    // two sizes. They share one vector of doubles, so the whole ones are cast back to int below.
    const std::pair<const char*, std::vector<double>> symbols[] = {
        {"square_type2_large.png", {1, 2, 0, 30, 1, 200, 100}},
        {"round_type3_arc.png", {0, 3, 1, 0, 1, 100, 0}},
    };
    for (const auto& [file, a] : symbols) {
        SCOPED_TRACE(file);
        host::ObjectId block;
        const Lines members =
            Make(static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2]), a[3],
                 static_cast<int>(a[4]), a[5], a[6], &block);
        // Ten is the exact count for the round symbol: arc, hidden circle, two marks, two
        // connection points and four snap points. The square has more, as it draws four lines for
        // each outline and has an outer one.
        EXPECT_GE(members.size(), 10u);
        host::DrawingPicture picture;
        picture.block = block;
        picture.size = {400, 400};
        // The test checks that the drawing renders and that the file appears. What the picture
        // shows is left to the eye.
        EXPECT_EQ(host::RenderDrawing(db, picture, Folder() / file), host::Status::Ok);
        EXPECT_TRUE(std::filesystem::exists(Folder() / file));
    }
}

}  // namespace
}  // namespace kxcomn_test
