// The route-edit questions about a picked part, the rejoin of a moved piece and the merge of two
// like pieces, on small duct drawings.
#include "duct_palette_drawing_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/linked/route_edit_queries.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class RouteEditQueriesTest : public DuctPaletteDrawingTest {
protected:
    host::ObjectId Part(const std::wstring& name, const host::StringList& ductPara = {},
                        host::Point3d at = {0, 0, 0}, std::vector<host::Point3d> ports = {})
    {
        // A part without ports of its own gets one connection point at its insertion point. Tests
        // that need a part without a direction rely on this.
        if (ports.empty())
            ports = {at};
        return duct->Fitting(name, at, ports, ductPara, 400, 300, 2800);
    }
    // A straight piece a-b with the sizes, level and length given (S304 present).
    host::ObjectId Straight(const std::wstring& name, host::Point3d a, host::Point3d b,
                            const std::wstring& shape, const std::wstring& level,
                            const std::wstring& width = L"400")
    {
        // S304 starts at "0" and not at the true length, so a length read later must have been
        // written by the call under test. Shape, level and width can be varied; the other sizes
        // are the same for each piece, so they cannot keep two pieces from merging.
        Attributes attributes{{L"S016", shape}, {L"S120", L"300"}, {L"S121", width},
                              {L"S122", L"300"}, {L"S401", level}, {L"S304", L"0"}};
        return duct->Piece(name, a, b, 2, std::move(attributes));
    }
    static std::wstring Item(host::ObjectId id, const wchar_t* item)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, item);
    }
    static std::vector<host::Point3d> LengthMarks(host::ObjectId id)
    {
        return duct::LengthPointsOf(id);
    }
    // An object that can no longer be opened for reading counts as erased. Ask with an id kept
    // from before the merge, since the merge sets the caller's own id to null.
    static bool Erased(host::ObjectId id)
    {
        return !host::OpenForRead<host::Entity>(id);
    }
};

// Compares x and y only; a difference in height goes unnoticed.
void ExpectPoint(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

// The name's beginning decides, and the longer beginnings win over the bare RBHP: RBHPRR gives 2
// and RBHPHI gives 4, while RBHPX falls back to 1. RBH without the P is no match and gives 0, as
// does a null id.
TEST_F(RouteEditQueriesTest, ReducerKindsByPartNameInAnyCase)
{
    const std::pair<const wchar_t*, int> cases[] = {
        {L"RBHPRR-1", 2}, {L"rbhphi-2", 4}, {L"RBHPX-3", 1}, {L"Rbhp", 1},
        {L"RBH-01", 0},   {L"RT-001", 0},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(DuctCore_GetRbhpKind(Part(name)), expected);
    }
    EXPECT_EQ(DuctCore_GetRbhpKind(host::ObjectId()), 0);
}

// The flags are both input and output, and the result speaks of them after the call rather than of
// the part alone. LJD120 matches neither code, yet with the first flag already at 1 the answer is
// 1. A caller can thus gather over several parts, but has to zero the flags before a new question.
TEST_F(RouteEditQueriesTest, FittingCodeFlagsAreSetButNeverCleared)
{
    struct Case {
        const wchar_t* code;
        int in411, in111;
        int result, out411, out111;
    };
    const Case cases[] = {
        {L"LJD411", 0, 0, 1, 1, 0}, {L"ljd111", 0, 0, 1, 0, 1}, {L"LJD120", 0, 0, 0, 0, 0},
        {L"LJD120", 1, 0, 1, 1, 0}, {L"LJD411", 0, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const host::ObjectId part =
            Part(L"RBL-E01", {L"角エルボ", L"VsNo:1", std::wstring(L"複線PG:") + c.code});
        // The function writes through the pointers, so it gets copies and the case table keeps its
        // input values.
        int flag411 = c.in411;
        int flag111 = c.in111;
        EXPECT_EQ(DuctCore_IsLJD111OrLJD411(part, &flag411, &flag111), c.result);
        EXPECT_EQ(flag411, c.out411);
        EXPECT_EQ(flag111, c.out111);
    }
}

TEST_F(RouteEditQueriesTest, TeeCodeKindAndThirdSize)
{
    const std::pair<const wchar_t*, int> codes[] = {
        {L"LJD140", 1}, {L"LJD14A", 2}, {L"LJD141", 0}};
    for (const auto& [code, expected] : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(DuctCore_GetLJD140Kind(Part(L"RBT-T01", {L"角T管", std::wstring(L"複線PG:") + code})),
                  expected);
    }
    EXPECT_EQ(DuctCore_GetLJD140Kind(Part(L"RBT-T02")), 0) << "no parameter list";

    // The third size must be present and not zero. A list that stops at S2 answers the same as one
    // with S3:0.
    const std::pair<host::StringList, int> lists[] = {
        {{L"角T管", L"S1:400", L"S2:300", L"S3:150"}, 1},
        {{L"角T管", L"S1:400", L"S2:300", L"S3:0"}, 0},
        {{L"角T管", L"S1:400", L"S2:300"}, 0},
    };
    for (const auto& [list, expected] : lists) {
        SCOPED_TRACE(host::Join(list, L" "));
        EXPECT_EQ(DuctCore_VizA3(Part(L"RBT-T03", list)), expected);
    }
}

// The part's direction is taken from the end nearer to the fitting towards the other end, then
// compared with the fitting's angle in whole degrees. At x 1900 the second end is 100 away and the
// first 1900, so the direction runs back and 180 fits where 0 does not. The answer is 0 for a fit
// and -1 otherwise.
TEST_F(RouteEditQueriesTest, FittingLiesAlongThePartFromItsNearerEnd)
{
    const host::ObjectId part = Straight(L"RT-001", {0, 0, 0}, {2000, 0, 0}, L"KAKU", L"2800");
    struct Case {
        host::Point3d at;
        int vsNo;
        const wchar_t* angle;
        int expected;
    };
    const Case cases[] = {
        {{1900, 0, 0}, 1, L"180", 0},   // nearer the second end: the part runs back to 180
        {{1900, 0, 0}, 1, L"0", -1},
        {{100, 0, 0}, 2, L"0", 0},
        {{100, 0, 0}, 1, L"359.6", 0},  // rounds to 360, folded to 0
        {{100, 0, 0}, 3, L"0", -1},     // a side representation never lies along
        {{100, 0, 0}, 5, L"0", -1},
        {{1000, 0, 0}, 1, L"0", 0},     // a tie takes the first end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << " VsNo " << c.vsNo << " angle " << c.angle);
        const host::ObjectId fitting =
            Part(L"RBL-E01",
                 {L"角エルボ", L"VsNo:" + std::to_wstring(c.vsNo), std::wstring(L"複線角度:") + c.angle},
                 c.at);
        EXPECT_EQ(DuctCore_IsFittingAlongPart(part, fitting), c.expected);
    }
    // The fitting below would suit a piece starting at the origin and running along x, as its
    // angle is 0 and its VsNo 1. The -1 therefore comes from the part, whose single point gives no
    // direction.
    const host::ObjectId onePoint = Part(L"RBS-S01");
    const host::ObjectId fitting = Part(L"RBL-E02", {L"角エルボ", L"VsNo:1", L"複線角度:0"});
    EXPECT_EQ(DuctCore_IsFittingAlongPart(onePoint, fitting), -1) << "one connection point";
}

// The length runs from the route piece's first point to the far end of the moved piece, whichever
// side the route lies on. In the first case that is 2500 - 0 = 2500. In the second it is 2000 -
// (-1500) = 3500, although the route's other end at -500 is nearer.
TEST_F(RouteEditQueriesTest, RejoinMeasuresFromTheFootOfTheRoutePiece)
{
    struct Case {
        const char* name;
        host::Point3d routeFrom, routeTo;
        host::Point3d lengthFrom, lengthTo;
        const wchar_t* length;
    };
    // The moved piece runs (0,0)-(2000,0); the route piece lies beyond one of its ends.
    const Case cases[] = {
        {"beyond the second end", {2500, 0, 0}, {4000, 0, 0}, {0, 0, 0}, {2500, 0, 0}, L"2500"},
        {"before the first end", {-1500, 0, 0}, {-500, 0, 0}, {-1500, 0, 0}, {2000, 0, 0}, L"3500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId route = Straight(L"RT-100", c.routeFrom, c.routeTo, L"KAKU", L"2800");
        const host::ObjectId part = Straight(L"RT-101", {0, 0, 0}, {2000, 0, 0}, L"KAKU", L"2800");
        DuctCore_JoinPartToRoute(route, part);
        EXPECT_EQ(Item(part, L"S304"), c.length);
        // S304 and the length points are stored apart and must agree, so both are checked. The
        // points come in the order along x, with the route's point second in the first case and
        // first in the other.
        const std::vector<host::Point3d> marks = LengthMarks(part);
        ASSERT_EQ(marks.size(), 2u);
        ExpectPoint(marks[0], c.lengthFrom);
        ExpectPoint(marks[1], c.lengthTo);
    }
}

TEST_F(RouteEditQueriesTest, RejoinLeavesAPartWithoutTwoPointsAlone)
{
    const host::ObjectId route = Straight(L"RT-100", {2500, 0, 0}, {4000, 0, 0}, L"KAKU", L"2800");
    // One connection point leaves nothing to measure to. The odd value 7 is there to show that
    // S304 is not rewritten, not even with 0.
    const host::ObjectId part = duct->PartAt(L"RBS-102", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S304", L"7"}});
    DuctCore_JoinPartToRoute(route, part);
    EXPECT_EQ(Item(part, L"S304"), L"7");
}

// The force flag waives the level and nothing else: 3000 against 2800 merges with it, but a width
// of 500 or another shape does not. The shape is compared without regard to case.
TEST_F(RouteEditQueriesTest, LikePiecesInLineMergeIntoTheFirst)
{
    struct Case {
        const char* name;
        const wchar_t* shapeB;
        const wchar_t* levelB;
        const wchar_t* widthB;
        int force;
        bool merged;
    };
    const Case cases[] = {
        {"same sizes and level", L"KAKU", L"2800", L"400", 0, true},
        {"shape in another case", L"kaku", L"2800", L"400", 0, true},
        {"other level", L"KAKU", L"3000", L"400", 0, false},
        {"other level, forced", L"KAKU", L"3000", L"400", 1, true},
        {"other width, forced", L"KAKU", L"2800", L"500", 1, false},
        {"round and rectangular, forced", L"MARU", L"2800", L"400", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId a = Straight(L"RT-A", {0, 0, 0}, {2000, 0, 0}, L"KAKU", L"2800");
        // The merge erases B and nulls the id passed to it, so this copy is needed to ask
        // afterwards whether the object itself has gone.
        const host::ObjectId originalB =
            Straight(L"RT-B", {2000, 0, 0}, {4500, 0, 0}, c.shapeB, c.levelB, c.widthB);
        host::ObjectId b = originalB;
        host::ObjectId out;
        // The return value and the out parameter name A whether or not the pieces merged. A caller
        // can tell a merge by its second id having become null.
        EXPECT_EQ(DuctCore_ChooseMainRoute(out, a, b, &c.force), a);
        EXPECT_EQ(out, a);
        EXPECT_EQ(Erased(originalB), c.merged);
        EXPECT_EQ(b.IsNull(), c.merged);
        const std::vector<host::Point3d> connects = duct::ConnectPointsOf(a);
        ASSERT_EQ(connects.size(), 2u);
        ExpectPoint(connects[0], {0, 0, 0});
        ExpectPoint(connects[1], c.merged ? host::Point3d{4500, 0, 0} : host::Point3d{2000, 0, 0});
        // A merged piece gets its new length, 4500 - 0, written as text. Without a merge the "0"
        // from the drawing helper must still be there.
        EXPECT_EQ(Item(a, L"S304"), c.merged ? L"4500" : L"0");
    }
}

// The pieces share x 2000, so the merged span runs between the other two ends, 0 and 3000. A was
// drawn from 2000 to 0, yet its first connection point afterwards is 0: the first point is A's far
// end and the second is B's.
TEST_F(RouteEditQueriesTest, MergeTakesTheFarEndsWhateverTheDirections)
{
    // B drawn towards A: its far end is its first point.
    const host::ObjectId a = Straight(L"RT-A", {2000, 0, 0}, {0, 0, 0}, L"KAKU", L"2800");
    host::ObjectId b = Straight(L"RT-B", {3000, 0, 0}, {2000, 0, 0}, L"KAKU", L"2800");
    host::ObjectId out;
    EXPECT_EQ(DuctCore_ChooseMainRoute(out, a, b), a);
    EXPECT_TRUE(b.IsNull());
    const std::vector<host::Point3d> connects = duct::ConnectPointsOf(a);
    ASSERT_EQ(connects.size(), 2u);
    ExpectPoint(connects[0], {0, 0, 0});
    ExpectPoint(connects[1], {3000, 0, 0});
    EXPECT_EQ(Item(a, L"S304"), L"3000");
}

TEST_F(RouteEditQueriesTest, DoubleLinePiecesMergeIntoADoubleLinePiece)
{
    // "RTM" pieces are drawn in their blocks as double lines: the merged one is drawn so again,
    // along the whole span, not turned into a route line.
    const host::ObjectId a = Straight(L"RTM-A", {0, 0, 0}, {2000, 0, 0}, L"KAKU", L"2800");
    host::ObjectId b = Straight(L"RTM-B", {2000, 0, 0}, {4500, 0, 0}, L"KAKU", L"2800");
    host::ObjectId out;
    EXPECT_EQ(DuctCore_ChooseMainRoute(out, a, b), a);
    EXPECT_TRUE(b.IsNull());
    const std::vector<host::Point3d> connects = duct::ConnectPointsOf(a);
    ASSERT_EQ(connects.size(), 2u);
    ExpectPoint(connects[0], {0, 0, 0});
    ExpectPoint(connects[1], {4500, 0, 0});
    EXPECT_EQ(Item(a, L"S304"), L"4500");
    int lines = 0;
    {
        // A piece is a block reference, so its lines are found in the block record it refers to.
        // The inner braces close both objects again before the count is checked.
        auto reference = host::OpenForRead<host::BlockReference>(a);
        ASSERT_TRUE(reference);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id))
                ++lines;
    }
    // Its two sides and its two end lines at least; a route line is one line.
    EXPECT_GE(lines, 4);
}

// Sizes, shape and level agree and the pieces touch, so nothing but the material can keep them
// apart. The refusal must leave B's id as it was, not just the object.
TEST_F(RouteEditQueriesTest, MaterialsMustMatch)
{
    const host::ObjectId a = Straight(L"RT-A", {0, 0, 0}, {2000, 0, 0}, L"KAKU", L"2800");
    const host::ObjectId originalB = Straight(L"RT-B", {2000, 0, 0}, {4500, 0, 0}, L"KAKU", L"2800");
    // The material is given to B alone, which makes this a comparison of a set value with whatever
    // A has from the helper.
    duct->SetDuctPara(originalB, {L"角ダクト", L"材質:3"});
    host::ObjectId b = originalB;
    host::ObjectId out;
    EXPECT_EQ(DuctCore_ChooseMainRoute(out, a, b), a);
    EXPECT_EQ(b, originalB);
    EXPECT_FALSE(Erased(originalB));
}

}  // namespace
}  // namespace tarvo::testing
