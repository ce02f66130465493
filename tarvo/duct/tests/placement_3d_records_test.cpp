// The sloped-piece update of a route commit: the new piece's S401 and SELV and the 3D placement
// records of the pieces before it.
#include "tarvo/duct/piece/placement_3d_records.h"

#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// Lays short runs of straight pieces along x, gives them height attributes and 3D records, and
// passes them to UpdateSlopedPieceHeights as the pieces before a new one. The results come back by
// several ways: the new piece's values as rows in the list, the pending height change through its
// reference argument, and the earlier pieces and the extra object through their attributes and
// records. In the rotate record above all elements 4 to 6 matter, a position and a height; the
// letters x, y and h stand there so that an untouched element is recognisable, and the tail shows
// that the rest survives.
const host::StringList kLevelRotate{L"0", L"0", L"1", L"0", L"x", L"y", L"h", L"tail"};

class Placement3DTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // The option is shared global state, so it is set before each test; the expected texts
        // below are written for 0.
        duct::DuctOptions().realDecimals = 0;
    }
    host::ObjectId Piece(const std::wstring& name, host::Point3d a, host::Point3d b,
                         std::vector<std::pair<std::wstring, std::wstring>> attributes)
    {
        return builder->Piece(name, a, b, 2, std::move(attributes));
    }
    static void Write(host::ObjectId id, const wchar_t* app, const host::StringList& list)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(id, app, list), hostutil::XDataWrite::Written);
    }
    // A missing record reads as a single "(none)", which makes a comparison of whole lists fail
    // readably. Taking element 6 needs a record that was written before.
    static host::StringList Read(host::ObjectId id, const wchar_t* app)
    {
        return hostutil::XDataStrings(id, app).value_or(host::StringList{L"(none)"});
    }
    static std::wstring Row(const host::StringList& rows, const wchar_t* id)
    {
        return duct::AttrItemValue(rows, id);
    }
};

// A rotate record on the last piece or the drag bit is enough to write both heights; a slope alone
// is not, and then the rows keep only their header.
TEST_F(Placement3DTest, TheNewPiecesHeightsNeedARotateRecordOrTheDragBit)
{
    struct Case {
        const char* what;
        bool lastHasRotate;
        bool dragBit2;
        bool sloped;
        // Copied into a local for each call, because the routine takes it by reference and the
        // table value is needed afterwards for comparison.
        double pending;
        const wchar_t* s401;  // null: nothing written
        const wchar_t* selv;
        // Stays "h" on a level run even when the new piece gets its heights; it is replaced only
        // when the run is sloped and a height is written, and then with six decimals, unlike the
        // row's S401.
        const wchar_t* extraHeight;  // element 6 of the extra object's record
    };
    const Case cases[] = {
        {"level run, record", true, false, false, 0.0, L"1500", L"1000", L"h"},
        {"level run, drag bit", false, true, false, 0.0, L"1500", L"1000", L"h"},
        {"neither", false, false, false, 0.0, nullptr, nullptr, L"h"},
        {"neither, sloped", false, false, true, -20.9, nullptr, nullptr, L"h"},
        // 1500.7 cut to 1500, plus -20.9 cut to -20; the elevation alike: 1000 - 20.
        {"sloped, falling, no slope before", true, false, true, -20.9, L"1480", L"980",
         L"1480.000000"},
        {"sloped, rising", true, false, true, 35.5, L"1535", L"1035", L"1535.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This piece has no KX_SLOPE3D record, so the last piece keeps its 1500 and the pending
        // change is not altered, even in the sloped cases.
        const host::ObjectId before =
            Piece(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, {{L"S401", L"1500"}});
        const host::ObjectId last =
            Piece(L"RT-D02", {1000, 0, 0}, {2000, 0, 0}, {{L"S401", L"1500"}});
        if (c.lastHasRotate)
            Write(last, L"KX_ROTATE3D", kLevelRotate);
        const host::ObjectId extra = builder->PartAt(L"RBS-S01", {2000, 0, 0}, {}, 2, {});
        Write(extra, L"KX_ROTATE3D", kLevelRotate);

        duct::SlopedVertex vertex;
        vertex.centreHeight = 1500.7;
        vertex.elevation = L"1000";
        vertex.dragModeBit2 = c.dragBit2;
        double pending = c.pending;
        host::StringList rows{L"RT|header|"};
        // The pieces go in drawing order: the last of the list is the direct neighbour of the new
        // piece, the one before it supplies the slope.
        duct::UpdateSlopedPieceHeights(vertex, pending, rows, {before, last}, c.sloped, extra);

        if (c.s401 == nullptr) {
            EXPECT_EQ(rows, host::StringList{L"RT|header|"});
        } else {
            EXPECT_EQ(Row(rows, L"S401"), c.s401);
            EXPECT_EQ(Row(rows, L"SELV"), c.selv);
        }
        EXPECT_EQ(Read(extra, L"KX_ROTATE3D")[6], c.extraHeight);
        EXPECT_DOUBLE_EQ(pending, c.pending);  // no slope before the last piece: nothing added
        EXPECT_EQ(DuctCore_GetValueAttID(last, L"S401"), L"1500");
    }
}

TEST_F(Placement3DTest, AFallingSlopeLowersTheLastPieceByTheSlopeOverHalfTheLeg)
{
    // The piece before carries KX_SLOPE3D with slope 0.01; an LJD110 with L2 400 at the vertex:
    // the last piece's height moves by 0.01 x 200 = 2 and the pending change with it.
    const host::ObjectId before =
        Piece(L"RT-D01", {0, 0, 0}, {1000, 0, 0}, {{L"S401", L"2500"}, {L"S402", L"0.01"}});
    // This record together with the S402 of 0.01 marks the piece as sloped; the table test above
    // leaves it out and sees no shift.
    Write(before, L"KX_SLOPE3D", {L"1"});
    const host::ObjectId last = Piece(L"RT-D02", {1000, 0, 0}, {2000, 0, 0}, {{L"S401", L"2500"}});
    Write(last, L"KX_ROTATE3D", kLevelRotate);
    const host::ObjectId extra = builder->PartAt(L"RBS-S01", {2000, 0, 0}, {}, 2, {});
    Write(extra, L"KX_ROTATE3D", kLevelRotate);

    duct::SlopedVertex vertex;
    vertex.centreHeight = 1500.7;
    vertex.elevation = L"1000";
    vertex.programCode = L"LJD110";
    vertex.secondLegLength = 400;
    double pending = -20.9;
    host::StringList rows{L"RT|header|"};
    duct::UpdateSlopedPieceHeights(vertex, pending, rows, {before, last}, true, extra);

    // -20.9 + 2. The shift is made before the new heights are worked out: the row and the extra
    // object show 1500 - 18 = 1482, where the unshifted -20.9 would have given 1480.
    EXPECT_DOUBLE_EQ(pending, -18.9);
    EXPECT_EQ(DuctCore_GetValueAttID(last, L"S401"), L"2502.000000");
    // Elements 4 to 6 become the start of the last piece, x 1000 and y 0, and its raised height
    // 2500 + 2; the first four and the tail stay as written.
    const host::StringList expectedLast{L"0",           L"0",        L"1",           L"0",
                                        L"1000.000000", L"0.000000", L"2502.000000", L"tail"};
    EXPECT_EQ(Read(last, L"KX_ROTATE3D"), expectedLast);
    // The extra object takes the last piece's placement, then the shifted centre height.
    const host::StringList expectedExtra{L"0",           L"0",        L"1",           L"0",
                                         L"1000.000000", L"0.000000", L"1482.000000", L"tail"};
    EXPECT_EQ(Read(extra, L"KX_ROTATE3D"), expectedExtra);
    EXPECT_EQ(Row(rows, L"S401"), L"1482");  // 1500 + (-18.9 cut to -18)
}

TEST_F(Placement3DTest, ALevelRunAfterASlopeTakesThePlaneHeightAtThePieceEnd)
{
    // Both spellings must give the same heights, so the program code is matched without regard to
    // case. The pieces are built anew in each round because the call changes them.
    for (const wchar_t* code : {L"LJD410", L"ljd410"}) {
        SCOPED_TRACE(host::ToUtf8(code));
        // The slope plane rises 0.01 along x: over the 1000 of the piece before, 10.
        const host::ObjectId before =
            Piece(L"RT-D01", {0, 0, 0}, {1000, 0, 0},
                  {{L"S401", L"2500"}, {L"S402", L"0"}, {L"S304", L"1000"}});
        Write(before, L"KX_SLOPE3D", {L"1"});
        // Read as a plane normal, (-0.01, 0, 1) gives z = 0.01 x, so the height climbs from 2500
        // to 2510 over the piece's 1000.
        Write(before, L"KX_ROTATE3D", {L"-0.01", L"0", L"1"});
        const host::ObjectId last =
            Piece(L"RT-D02", {1000, 0, 0}, {2000, 0, 0}, {{L"S401", L"2500"}});
        Write(last, L"KX_ROTATE3D", kLevelRotate);

        duct::SlopedVertex vertex;
        vertex.centreHeight = 1500.0;
        vertex.elevation = L"1000";
        vertex.programCode = code;
        double pending = 0.0;
        host::StringList rows{L"RT|header|"};
        // An empty id for the extra object is accepted; the pieces and rows are updated all the
        // same.
        duct::UpdateSlopedPieceHeights(vertex, pending, rows, {before, last}, true, {});

        EXPECT_EQ(DuctCore_GetValueAttID(before, L"S401"), L"2505");  // the mean of 2500, 2510
        EXPECT_EQ(DuctCore_GetValueAttID(before, L"S402"), L"0.01");  // 10 / 1000
        EXPECT_EQ(DuctCore_GetValueAttID(last, L"S401"), L"2510");
        // Written here in the short form of the attribute, without the six decimals the slope
        // shift uses.
        EXPECT_EQ(Read(last, L"KX_ROTATE3D")[6], L"2510");
        // The new piece continues at the plane's end height and not at the vertex's centre height
        // of 1500, while SELV still comes from the vertex's elevation.
        EXPECT_EQ(Row(rows, L"S401"), L"2510");
        EXPECT_EQ(Row(rows, L"SELV"), L"1000");
    }
}

TEST_F(Placement3DTest, NoPiecesNoChange)
{
    duct::SlopedVertex vertex;
    // The drag bit and the slope flag would both let heights through, so it is the empty list
    // alone that stops the update; the pending -5 must survive for the caller.
    vertex.dragModeBit2 = true;
    double pending = -5.0;
    host::StringList rows{L"RT|header|"};
    duct::UpdateSlopedPieceHeights(vertex, pending, rows, {}, true, {});
    EXPECT_EQ(rows, host::StringList{L"RT|header|"});
    EXPECT_DOUBLE_EQ(pending, -5.0);
}

}  // namespace
}  // namespace tarvo::testing
