// Read-only facts about drawn parts: attribute values and heights, the heights of a pair,
// plan-link items, layer and colour, handles, line weight texts, hatch display names and list
// rows by key.
#include "tarvo/duct/core/part_fact_readers.h"

#include "duct_run_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// Asks single facts of drawn parts and checks both the answer and what happens to the output
// arguments when there is none. Parts come from the fixture's duct run or are placed bare, and
// PartWithPlane adds a plan-link record to one. Output strings start as "untouched" in many tests,
// which separates a routine that leaves its argument alone from one that empties it. The text
// helpers for line weights and list rows need no drawing, but the hatch names come from the shared
// engine state.
class PartFactReadersTest : public DuctRunTest {
protected:
    host::ObjectId PartWithPlane(const wchar_t* name, const host::StringList& plane)
    {
        const host::ObjectId id = builder->Place({.name = name, .at = {0, 0, 0}});
        // Without rows no KX_PLANE record is written, which makes the "no record" case really lack
        // one.
        if (!plane.empty()) {
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_PLANE", plane),
                      hostutil::XDataWrite::Written);
        }
        return id;
    }
};

// Missing height, empty height and a height of 0 all read as 0, so a caller that must tell them
// apart has to look at the attribute's text, and even that is empty both for an absent item and
// for one without a value.
TEST_F(PartFactReadersTest, AttributeValuesAndHeights)
{
    EXPECT_EQ(DuctCore_GetValueAttID(run.piece1, L"S121"), L"400");
    EXPECT_EQ(DuctCore_GetValueAttID(run.piece1, L"S999"), L"");
    EXPECT_DOUBLE_EQ(DuctCore_GetS401Value(run.piece1), 2500);
    const host::ObjectId bare = builder->Place({.name = L"RT-X01", .at = {0, 0, 0}});
    EXPECT_DOUBLE_EQ(DuctCore_GetS401Value(bare), 0);

    // Rows of one field carry no value.
    const host::ObjectId oneField = builder->Place({.name = L"RT-X02", .at = {0, 0, 0}});
    // The two short forms of a row: S401 has no bar at all and S121 has a bar with nothing behind
    // it. Neither may be read as a value, nor may the key be handed back in its place.
    ASSERT_EQ(hostutil::WriteXDataStrings(oneField, kxcomn::kAttributeApp,
                                          {L"3|RT-X02|1.00|", L"S401", L"S121|"}),
              hostutil::XDataWrite::Written);
    EXPECT_DOUBLE_EQ(DuctCore_GetS401Value(oneField), 0);
    EXPECT_EQ(DuctCore_GetValueAttID(oneField, L"S401"), L"");
    EXPECT_EQ(DuctCore_GetValueAttID(oneField, L"S121"), L"");
}

// Equipment named first takes the height of its port nearest the other part; every other pair
// reads both parts' S401.
TEST_F(PartFactReadersTest, EquipmentFirstGivesThePortHeightTowardTheOtherPart)
{
    struct Case {
        const char* name;
        host::ObjectId a, b;
        const wchar_t* heightA;
        const wchar_t* heightB;
    };
    // The same equipment gives 2650 when it is named first and 2500 when it is named second, so
    // the order of the arguments matters to callers. Naming it twice gives 2500 on both sides,
    // because the port rule applies only when the other part is not equipment.
    const Case cases[] = {
        {"equipment, then a piece", run.fan, run.piece1, L"2650", L"2500"},
        {"a piece, then equipment", run.piece1, run.fan, L"2500", L"2500"},
        {"two pieces", run.piece1, run.piece2, L"2500", L"2500"},
        {"equipment twice", run.fan, run.fan, L"2500", L"2500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both outputs start with text that is no height, so the comparison shows that each one
        // was written.
        std::wstring a = L"untouched", b = L"untouched";
        DuctCore_GetPairHeights(c.a, a, c.b, b);
        EXPECT_EQ(a, c.heightA);
        EXPECT_EQ(b, c.heightB);
    }
}

// The record's rows are read by position: handle, side, angle. With a handle alone the side text
// keeps its old content, and only DuctCore_GetPlaneItemText reports this with -1. The angle is 0
// both when its row is missing and when there is no record.
TEST_F(PartFactReadersTest, PlaneLinksGiveTheirSideAndBaseAngle)
{
    struct Case {
        const char* name;
        host::StringList plane;
        double angle;
        const wchar_t* side;
        int itemResult;
    };
    const Case cases[] = {
        {"no record", {}, 0, L"untouched", -1},
        {"a handle alone", {L"2A"}, 0, L"untouched", -1},
        {"handle and side", {L"2A", L"B"}, 0, L"B", 0},
        {"handle, free side and angle", {L"2A", L"F", L"30.5"}, 30.5, L"F", 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter gives each part a name of its own, RBL-P1 to RBL-P4. The temporary string
        // lives until the call returns, so passing its c_str() is valid, but the pointer must not
        // be kept after that.
        const host::ObjectId part =
            PartWithPlane((L"RBL-P" + std::to_wstring(++n)).c_str(), c.plane);
        std::wstring side = L"untouched";
        EXPECT_DOUBLE_EQ(DuctCore_GetPlaneSideAndAngle(part, side), c.angle);
        EXPECT_EQ(side, c.side);
        // Set back because the first routine may have written it. Otherwise the second check could
        // pass on the first one's result.
        side = L"untouched";
        EXPECT_EQ(DuctCore_GetPlaneItemText(part, side), c.itemResult);
        EXPECT_EQ(side, c.side);
    }
}

TEST_F(PartFactReadersTest, BlockLayerColourAndHandle)
{
    const host::ObjectId part =
        builder->Place({.name = L"RBL-L01", .at = {0, 0, 0}, .layer = L"DUCT-S"});
    {
        // The colour is set through a write handle that ends with this inner block, before the
        // reader opens the part by its id.
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->SetColorIndex(5), host::Status::Ok);
    }
    std::wstring layer;
    // No colour the test sets, so the 5 read below must have come from the part.
    int colour = -7;
    EXPECT_EQ(DuctCore_GetBlockLayerColor(part, layer, colour), 0);
    EXPECT_EQ(layer, L"DUCT-S");
    EXPECT_EQ(colour, 5);
    EXPECT_EQ(DuctCore_GetBlockLayerColor(host::ObjectId(), layer, colour), -1);

    std::wstring handle;
    DuctCore_GetHandleText(part, handle);
    EXPECT_FALSE(handle.empty());
    EXPECT_EQ(handle.find_first_not_of(L"0123456789ABCDEF"), std::wstring::npos) << "hex text";
    // The text still holds the previous part's handle here. A null id has to empty it, or the
    // caller would go on with a wrong handle.
    DuctCore_GetHandleText(host::ObjectId(), handle);
    EXPECT_EQ(handle, L"");
}

// Known weights are padded to three digits, 5 giving "005", and three negative values have names.
// Everything else gives "000". 24 lies next to the valid 25 and still gives "000", so the weight
// must be a listed one and not merely within the range.
TEST(PartFactTexts, LineWeightsAsText)
{
    struct Case {
        int weight;
        const wchar_t* text;
    };
    const Case cases[] = {
        {5, L"005"},          {25, L"025"}, {211, L"211"}, {-1, L"ByLayer"}, {-2, L"ByBlock"},
        {-3, L"ByLwDefault"}, {24, L"000"}, {0, L"000"},   {-4, L"000"},     {300, L"000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        EXPECT_EQ(DuctCore_LineWeightToText(c.weight), c.text);
    }
}

// The given text has to begin with a listed pattern, not the other way round: "ANSI31,1.5" finds
// ANSI31, while the shorter "ANSI3" finds nothing and gives empty text.
TEST_F(PartFactReadersTest, HatchDisplayNamesByTheirPatternsStart)
{
    EXPECT_EQ(DuctCore_GetHatchDisplayName(L"ANSI31"), L"Pattern01");
    EXPECT_EQ(DuctCore_GetHatchDisplayName(L"None"), L"None");
    EXPECT_EQ(DuctCore_GetHatchDisplayName(L"ANSI31,1.5"), L"Pattern01") << "begins with it";
    EXPECT_EQ(DuctCore_GetHatchDisplayName(L"ANSI3"), L"") << "not listed";
    // The first list holds the display names and the second the patterns, paired by index.
    // Replacing them in the engine state takes effect on the next call.
    duct::DuctEngine().hatchNames = {{L"鋼板"}, {L"STEEL"}};
    EXPECT_EQ(DuctCore_GetHatchDisplayName(L"STEEL"), L"鋼板");
}

// A row counts only if it has more than one field, and the first match wins. With keep at 0 that
// row is taken out, so of the two B2 rows one remains and the size goes from 4 to 3. The index is
// the position before the removal. When nothing matches, the result is -1 and the list keeps its
// size.
TEST(PartFactTexts, ListRowsByTheirKey)
{
    const host::StringList rows = {L"A1", L"B2|two|", L"C3|three|x|", L"B2|again|"};
    struct Case {
        const char* name;
        int keep;
        const wchar_t* key;
        int index;
        const wchar_t* second;
        std::size_t left;
    };
    const Case cases[] = {
        {"the first of two, kept", 1, L"B2", 1, L"two", 4},
        {"the first of two, taken out", 0, L"B2", 1, L"two", 3},
        {"a row of three fields", 0, L"C3", 2, L"three", 3},
        {"one field is no row", 0, L"A1", -1, L"untouched", 4},
        {"the key compares with case", 0, L"b2", -1, L"untouched", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, because the call may remove a row and the next case counts
        // on all four.
        host::StringList list = rows;
        std::wstring first = L"untouched", second = L"untouched", row = L"untouched";
        EXPECT_EQ(DuctCore_FindListRow(c.keep, c.key, list, first, second, row), c.index);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(list.size(), c.left);
        if (c.index >= 0) {
            EXPECT_EQ(first, c.key);
            // Compared with the original rows, since in the list itself the found row may be gone
            // and its index may now point at the next one.
            EXPECT_EQ(row, rows[static_cast<std::size_t>(c.index)]);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
