// The link and record helpers of the duct drag on a paired plan and section drawing.
#include "kxcomn/data/attribute_data.h"
#include "linked_documents_fixture.h"
#include "tarvo/duct/linked/section_link_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

class SectionLinkHelpersTest : public LinkedDocumentsTest {
protected:
    // The piece runs from x 0 to 2000 and carries the attributes handed in, so a test can leave an
    // item out on purpose. It takes its own locks, which is why tests call it outside their locked
    // blocks.
    host::ObjectId PlanPiece(const std::wstring& name,
                             std::vector<std::pair<std::wstring, std::wstring>> attributes)
    {
        const BuildLocks locks(*this);
        return duct->Piece(name, {0, 0, 0}, {2000, 0, 0}, 2, std::move(attributes));
    }
    // The value of the item in the object's KX_ATTR; "(none)" without the item.
    static std::wstring AttrItem(host::ObjectId id, const std::wstring& item)
    {
        // Each row holds the item and its value separated by a bar. A row with fewer than two
        // fields is skipped, and "(none)" keeps a missing item apart from one with an empty value.
        for (const std::wstring& row : Record(id, kxcomn::kAttributeApp)) {
            const host::StringList fields = host::Split(row, L"|");
            if (fields.size() >= 2 && fields[0] == item)
                return fields[1];
        }
        return L"(none)";
    }
};

// Two conditions must hold together: a straight piece, and S016 reading KAKU in either case. A
// piece without S016 is refused, as is a null id.
TEST_F(SectionLinkHelpersTest, RectangularPiecesAreStraightPiecesOfShapeKaku)
{
    const host::ObjectId lower = PlanPiece(L"RT-001", {{L"S016", L"kaku"}});
    const host::ObjectId round = PlanPiece(L"RT-002", {{L"S016", L"MARU"}});
    const host::ObjectId none = PlanPiece(L"RT-003", {});
    host::ObjectId fitting;
    {
        const BuildLocks locks(*this);
        fitting = duct->Fitting(L"RBL-E01", {0, 0, 0}, {{0, 0, 0}}, {L"角エルボ"}, 400, 300, 0);
    }
    EXPECT_EQ(DuctCore_IsRectangularPiece(lower), 1);
    EXPECT_EQ(DuctCore_IsRectangularPiece(round), 0);
    EXPECT_EQ(DuctCore_IsRectangularPiece(none), 0);
    EXPECT_EQ(DuctCore_IsRectangularPiece(fitting), 0) << "a fitting, though its S016 is KAKU";
    EXPECT_EQ(DuctCore_IsRectangularPiece(host::ObjectId()), 0);
}

// The answer is the index of the connection point, or -1. The limit itself is outside: 0.099 off
// still finds point 1 and 0.1 does not. The middle at x 1000 lies on the piece but is no
// connection point.
TEST_F(SectionLinkHelpersTest, FindsTheConnectionPointWithinATenth)
{
    const host::ObjectId piece = PlanPiece(L"RT-001", {});
    struct Case {
        host::Point3d point;
        int expected;
    };
    const Case cases[] = {{{0, 0, 0}, 0},
                          {{2000.05, 0, 0}, 1},
                          {{2000, 0.099, 0}, 1},
                          {{2000, 0.1, 0}, -1},
                          {{1000, 0, 0}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        EXPECT_EQ(DuctCore_GetConnectNoAt(piece, c.point), c.expected);
    }
    EXPECT_EQ(DuctCore_GetConnectNoAt(host::ObjectId(), {0, 0, 0}), -1);
}

// Angles count modulo 180, so 0, 180, 360 and -180 all match a part along x. The test is narrow: 1
// and 179 are each one degree off and fail.
TEST_F(SectionLinkHelpersTest, ParallelMeansTheSameOrTheOppositeDirection)
{
    const host::ObjectId part = PlanPiece(L"RT-001", {});  // along x
    struct Case {
        const wchar_t* angle;
        int expected;
    };
    const Case cases[] = {{L"0", 1},  {L"180", 1}, {L"360", 1}, {L"-180", 1},
                          {L"90", 0}, {L"1", 0},   {L"179", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.angle));
        host::ObjectId piece;
        {
            const BuildLocks locks(*this);
            piece = duct->Fitting(L"RBL-E09", {0, 0, 0}, {{0, 0, 0}},
                                  {L"角エルボ", std::wstring(L"複線角度:") + c.angle}, 400, 300, 0);
        }
        EXPECT_EQ(DuctCore_IsParallelToPart(piece, part), c.expected);
    }
    // A piece is of course parallel to itself; the 0 shows that an object without the angle entry
    // is answered with no.
    EXPECT_EQ(DuctCore_IsParallelToPart(part, part), 0) << "no double-line angle";
}

// The linked section piece has a slope of its own, 0.2, so the 0.05 can only have come from the
// plan piece. An unlinked one falls back to its own 0.3, and a piece without S402 gives 0.
TEST_F(SectionLinkHelpersTest, TheSlopeComesFromThePlanCounterpartInASection)
{
    const host::ObjectId planPiece = PlanPiece(L"RT-001", {{L"S402", L"0.05"}});
    host::ObjectId linked, unlinked;
    {
        const BuildLocks locks(*this);
        linked = sectionDuct->Piece(L"RT-101", {0, 0, 0}, {2000, 100, 0}, 2, {{L"S402", L"0.2"}});
        unlinked = sectionDuct->Piece(L"RT-102", {0, 0, 0}, {2000, 100, 0}, 2, {{L"S402", L"0.3"}});
        PointTo(linked, planPiece);
    }
    // -1 is none of the expected values, so a call that never ran would be noticed.
    double slope = -1.0;
    RunIn(*section, [&] { slope = DuctCore_GetSlopeValue(linked); });
    EXPECT_DOUBLE_EQ(slope, 0.05);
    RunIn(*section, [&] { slope = DuctCore_GetSlopeValue(unlinked); });
    EXPECT_DOUBLE_EQ(slope, 0.3) << "no counterpart: its own";
    RunIn(*plan, [&] { slope = DuctCore_GetSlopeValue(planPiece); });
    EXPECT_DOUBLE_EQ(slope, 0.05);
    EXPECT_EQ(DuctCore_GetSlopeValue(PlanPiece(L"RT-002", {})), 0.0) << "empty: 0";
}

// The first piece has an S402 to overwrite, the second has none and must gain one. Its S401 has to
// survive, so the record may not be replaced as a whole.
TEST_F(SectionLinkHelpersTest, ClearingTheSlopeWritesOrAddsS402)
{
    const host::ObjectId sloped = PlanPiece(L"RT-001", {{L"S402", L"0.1"}});
    const host::ObjectId level = PlanPiece(L"RT-002", {{L"S401", L"2500"}});
    {
        // The helper writes to the objects directly and not through RunIn, so the locks are held
        // around the calls.
        const BuildLocks locks(*this);
        DuctCore_ClearSlope(sloped);
        DuctCore_ClearSlope(level);
    }
    EXPECT_EQ(AttrItem(sloped, L"S402"), L"0");
    EXPECT_EQ(AttrItem(level, L"S402"), L"0");
    EXPECT_EQ(AttrItem(level, L"S401"), L"2500");
}

// The new object comes back through the second argument. It must have an id of its own and the
// same parameter list, entry for entry.
TEST_F(SectionLinkHelpersTest, ADuplicateCarriesTheParameterRecord)
{
    host::ObjectId fitting, copy;
    const host::StringList para{L"角エルボ", L"VsNo:1", L"複線角度:90"};
    {
        const BuildLocks locks(*this);
        fitting = duct->Fitting(L"RBL-E01", {100, 0, 0}, {{0, 0, 0}}, para, 400, 300, 0);
        DuctCore_DuplicateWithDuctPara(fitting, copy);
    }
    ASSERT_FALSE(copy.IsNull());
    EXPECT_NE(copy, fitting);
    EXPECT_EQ(Record(copy, L"KX_DUCTPARA"), para);
}

// An empty list and a filled one with nothing chosen both give an empty text. The index counts
// from 0, so choosing 1 gives the second entry, RA.
TEST_F(SectionLinkHelpersTest, TheSystemTextIsThePaletteChoice)
{
    EXPECT_EQ(DuctCore_GetPaletteCombo442Text(), L"");
    Fill(ids::kSystemList, {L"SA", L"RA", L"EA"});
    EXPECT_EQ(DuctCore_GetPaletteCombo442Text(), L"") << "nothing chosen";
    Choose(ids::kSystemList, 1);
    EXPECT_EQ(DuctCore_GetPaletteCombo442Text(), L"RA");
}

}  // namespace
}  // namespace tarvo::testing
