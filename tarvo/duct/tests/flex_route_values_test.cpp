// The small readers and writers of flexible-duct parts: parameter-list look-ups, the midpoint,
// part kinds by part name, the shape tests, the template text split, the palette's centre
// height, the attribute-record setters and the take-over of a piece's values.
#include "tarvo/flexduct/flex_route_values.h"

#include "hostutil/xdata_core.h"
#include "kduct_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The key includes its colon and is matched without regard to case, so "D1:" finds "d1:150" ahead
// of the later "D1:200". A missing key returns -1 and leaves the output as it was, unlike the
// reader for a part's own items, which empties it.
TEST(KDuctParaValue, FindsTheFirstItemByItsKeyIgnoringCase)
{
    const host::StringList list{L"W1:300", L"d1:150", L"D1:200", L"REVE:1"};
    struct Case {
        const wchar_t* key;
        int result;
        const wchar_t* value;
    };
    const Case cases[] = {{L"D1:", 0, L"150"}, {L"reve:", 0, L"1"}, {L"H1:", -1, L"unchanged"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.key));
        std::wstring value = L"unchanged";
        EXPECT_EQ(KDuctCore_GetParaValue(list, c.key, value), c.result);
        EXPECT_EQ(value, c.value);
    }
}

// The rows cover both orders, a pair on either side of zero, where -300 and 100 give -100, and two
// equal values.
TEST(KDuctMidValue, IsHalfwayWhicheverComesFirst)
{
    EXPECT_DOUBLE_EQ(KDuctCore_MidValue(2000.0, 3000.0), 2500.0);
    EXPECT_DOUBLE_EQ(KDuctCore_MidValue(3000.0, 2000.0), 2500.0);
    EXPECT_DOUBLE_EQ(KDuctCore_MidValue(-300.0, 100.0), -100.0);
    EXPECT_DOUBLE_EQ(KDuctCore_MidValue(2700.0, 2700.0), 2700.0);
}

// The result is the number of pieces found: 0 for an empty text, 1 for a name alone, 2 for a name
// with a rest. The blank in "my parts" does not split, because only one after the .csv ending
// counts, in either case. A text without that ending stays whole, blanks included.
TEST(KDuctTemplateText, SplitsAtTheBlankAfterTheCsvName)
{
    struct Case {
        const wchar_t* text;
        int result;
        const wchar_t* first;
        const wchar_t* rest;
    };
    const Case cases[] = {
        {L"", 0, L"", L""},
        {L"エルボ.csv", 1, L"エルボ.csv", L""},
        {L"エルボ.CSV 1 2", 2, L"エルボ.CSV", L"1 2"},
        {L"my parts\\エルボ.csv 3", 2, L"my parts\\エルボ.csv", L"3"},
        {L"no table here", 1, L"no table here", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring first, rest;
        EXPECT_EQ(KDuctCore_SplitTemplateText(c.text, first, rest), c.result);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(rest, c.rest);
    }
}

// The halves tell the rounding rules apart: rounding to even would give 2700 and -150, where 2701
// and -151 are expected. An empty height counts as 0 and still gives a text.
TEST(KDuctCenterHeight, RoundsHalfAwayFromZero)
{
    struct Case {
        const wchar_t* fl;
        const wchar_t* text;
    };
    const Case cases[] = {{L"2700", L"2700"},
                          {L"2700.5", L"2701"},
                          {L"-150.5", L"-151"},
                          {L"-150.4", L"-150"},
                          {L"", L"0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.fl));
        CKDuctView palette;
        palette.m_strFL = c.fl;
        EXPECT_EQ(KDuctCore_GetCenterHeightText(palette), c.text);
    }
}

// An item is a key followed by fields parted by bars, and a setter replaces only the value after
// the key. A missing item is added at the end with its own default fields, so the order of the
// calls decides the order of the new items. The P0K and P01 setters write their keys with a
// leading dollar sign.
TEST(KDuctAttrSetters, ReplaceTheValueOrAppendTheirItem)
{
    host::StringList record{L"2|RT-001|1.00|", L"STYP|old|1|1|99|1|", L"S402|0|6|1|99|1|"};
    KDuctCore_SetAttrSTYP(L"フレキシブルダクト", record);
    KDuctCore_SetAttrS402(2550.0, record);
    KDuctCore_SetAttrP0K(L"1", record);
    KDuctCore_SetAttrSZAI(L"アルミ", record);
    KDuctCore_SetAttrP01(L"1.5", record);
    const host::StringList expected{L"2|RT-001|1.00|",        L"STYP|フレキシブルダクト|1|1|99|1|",
                                    L"S402|2550.0|6|1|99|1|", L"$P0K|1|1|0|99|0|",
                                    L"SZAI|アルミ|1|1|99|1|", L"$P01|1.5|6|0|99|0|"};
    EXPECT_EQ(record, expected);
}

class FlexRouteValues : public KDuctTest {
protected:
    // Places a new block at the origin on each call and returns its id. The tests vary only the
    // name and the attributes, which is what the readers under test look at.
    host::ObjectId Part(const std::wstring& name,
                        std::vector<std::pair<std::wstring, std::wstring>> attributes = {})
    {
        return builder->Place({.name = name, .at = {0, 0, 0}, .attributes = std::move(attributes)});
    }
};

// The name is looked up in the table without regard to case. "alumi" finds the row ALUMI, and its
// code 07 goes into the record and back into the name. With an empty code, no matching row or no
// table, the text itself is stored and the name stays.
TEST_F(FlexRouteValues, TheS458SetterTakesTheTableCodeElseTheText)
{
    struct Case {
        const char* table;  // nullptr: no table file
        const wchar_t* name;
        host::StringList record;
        host::StringList expected;
        const wchar_t* nameAfter;
    };
    const host::StringList head{L"0|RT-001|1.00|"};
    // Builds a record from the common head line plus the given items, working on a copy so that
    // the head stays the same for each row.
    const auto with = [&](std::initializer_list<std::wstring> items) {
        host::StringList list = head;
        list.insert(list.end(), items);
        return list;
    };
    const Case cases[] = {
        {"S458|07|ALUMI\n", L"alumi", head, with({L"S458|07|9|1|99|1|"}), L"07"},
        {"S458|07|ALUMI\nS458||KAMI\n", L"アルミ", head, with({L"S458|アルミ|9|1|99|1|"}),
         L"アルミ"},
        {"S458|07|ALUMI\nS458||KAMI\n", L"kami", head, with({L"S458|kami|9|1|99|1|"}), L"kami"},
        {"", L"アルミ", head, with({L"S458|アルミ|9|1|99|1|"}), L"アルミ"},
        {nullptr, L"アルミ", head, with({L"S458|アルミ|9|1|99|1|"}), L"アルミ"},
        {"S458|07|ALUMI\n", L"alumi", with({L"S458|old|9|0|12|1|", L"S401|2500|6|1|99|1|"}),
         with({L"S458|07|9|0|12|1|", L"S401|2500|6|1|99|1|"}), L"07"},
        {"", L"布", with({L"S458|old|9|1|99|1|"}), with({L"S458|布|9|1|99|1|"}), L"布"},
    };
    const auto table = Installation() / "Parts" / "属性IDパラメータ.csv";
    for (const Case& c : cases) {
        // The file of the previous row is removed first; otherwise the row without a table would
        // still find one.
        std::filesystem::remove(table);
        if (c.table != nullptr)
            WriteBytes(table, c.table);
        // The setter may overwrite the name with the code, so it works on a copy and the result is
        // checked against nameAfter.
        std::wstring name = c.name;
        host::StringList record = c.record;
        KDuctCore_SetAttrS458(name, record);
        EXPECT_EQ(record, c.expected) << "table " << (c.table ? c.table : "(none)");
        EXPECT_EQ(name, c.nameAfter);
    }
}

// Number texts lose their trailing zeros but keep one decimal: "12.500000" becomes "12.5" and "
// 100.000000 " becomes "100.0", with the blanks gone. S402 takes a number and writes it with one
// decimal.
TEST(KDuctAttrSetters, AppendToAnEmptyListAndKeepAnItemsOwnFields)
{
    host::StringList record;
    KDuctCore_SetAttrP0K(L"1", record);
    EXPECT_EQ(record, (host::StringList{L"$P0K|1|1|0|99|0|"}));

    host::StringList typed{L"STYP|A|1|1|99|1|", L"SZAI|x|9|0|5|0|"};
    KDuctCore_SetAttrSTYP(L"B", typed);
    KDuctCore_SetAttrSZAI(L"12.500000", typed);
    KDuctCore_SetAttrSVNO(L" 7 ", typed);
    KDuctCore_SetAttrS402(1500.0, typed);
    KDuctCore_SetAttrP01(L" 100.000000 ", typed);
    const host::StringList expected{L"STYP|B|1|1|99|1|", L"SZAI|12.5|9|0|5|0|",
                                    L"SVNO| 7 |1|1|99|0|", L"S402|1500.0|6|1|99|1|",
                                    L"$P01|100.0|6|0|99|0|"};
    EXPECT_EQ(typed, expected) << "type and flags of existing items stay; SVNO is not trimmed";
}

// The kind follows from the first letters of the name, in upper case only. Just the RBS group is
// divided further: L, T or U after it gives 51, 52 or 53, while "RBS0007" stays at 5. An unknown
// letter after RB gives 999; a name outside the scheme or a null id gives -1.
TEST_F(FlexRouteValues, PartKindsComeFromThePartName)
{
    struct Case {
        const wchar_t* name;
        int kind;
        int detail;
    };
    const Case cases[] = {
        {L"KK-001", 0, 0},   {L"RT-001", 1, 1},  {L"RTM-0001", 1, 1}, {L"RBL-1", 2, 2},
        {L"RBT-1", 3, 3},    {L"RBC-1", 4, 4},   {L"RBS-1", 5, 5},    {L"RBS1", 5, 5},
        {L"RBSL-1", 5, 51},  {L"RBST-1", 5, 52}, {L"RBSU-1", 5, 53},  {L"RBE-1", 7, 7},
        {L"RBH-1", 10, 10},  {L"RB4-1", 8, 8},   {L"RB9-1", 9, 9},    {L"RBV-1", 11, 11},
        {L"RBR-1", 6, 6},    {L"RBM-1", 12, 12}, {L"RBS0007", 5, 5},  {L"RBSL-3", 5, 51},
        {L"RBX-1", 999, 999}, {L"rbl-1", -1, -1}, {L"LJD120", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId part = Part(c.name);
        EXPECT_EQ(KDuctCore_GetPartKind(part), c.kind);
        EXPECT_EQ(KDuctCore_GetPartKindDetail(part), c.detail);
    }
    EXPECT_EQ(KDuctCore_GetPartKind(host::ObjectId()), -1);
}

TEST_F(FlexRouteValues, ShapeTestsReadS016ThenS041)
{
    struct Case {
        const wchar_t* name;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        int notRectangular;
        int rectangularPiece;
    };
    // The first test returns 0 for a rectangular part, and the two are not opposites: RT-003 is
    // rectangular by S041, yet both return 0 because the piece test accepts only S016. An empty
    // S016 falls through to S041, and a part with neither counts as not rectangular.
    const Case cases[] = {
        {L"RT-001", {{L"S016", L"KAKU"}}, 0, 1},
        {L"RT-002", {{L"S016", L"MARU"}}, 1, 0},
        {L"RT-003", {{L"S041", L"KAKU"}}, 0, 0},  // a route piece counts only by S016
        {L"RT-005", {{L"S016", L""}, {L"S041", L"kaku"}}, 0, 0},
        {L"RT-006", {{L"S016", L"kaku"}}, 0, 1},  // the piece test ignores case
        {L"RBL-1", {{L"S016", L"KAKU"}}, 0, 0},   // not a route piece
        {L"RT-004", {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId part = Part(c.name, c.attributes);
        EXPECT_EQ(KDuctCore_IsNotRectangular(part), c.notRectangular);
        EXPECT_EQ(KDuctCore_IsRectangularRoutePiece(part), c.rectangularPiece);
    }
}

// For a missing key the item reader returns -1 and empties its output. The angle reader also
// returns -1 when the part holds no such item, but leaves its output alone, so callers of the two
// must treat a failure differently.
TEST_F(FlexRouteValues, ParameterItemsOfAPartAreReadByKey)
{
    const host::ObjectId part = Part(L"RT-001");
    ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_DUCTPARA",
                                          {L"材質:2", L"単独配置:1", L"複線角度:90.0"}),
              hostutil::XDataWrite::Written);
    std::wstring value = L"x";
    EXPECT_EQ(KDuctCore_GetPartParaValue(part, L"単独配置:", value), 0);
    EXPECT_EQ(value, L"1");
    EXPECT_EQ(KDuctCore_GetPartParaValue(part, L"VsNo:", value), -1);
    EXPECT_EQ(value, L"") << "absent: empty";
    const host::ObjectId numbered = Part(L"RT-003");
    ASSERT_EQ(hostutil::WriteXDataStrings(numbered, L"KX_DUCTPARA", {L"VsNo:2"}),
              hostutil::XDataWrite::Written);
    EXPECT_EQ(KDuctCore_GetPartParaValue(numbered, L"vsno:", value), 0) << "the key ignores case";
    EXPECT_EQ(value, L"2");
    double angle = -1.0;
    EXPECT_EQ(KDuctCore_GetDoubleLineAngle(part, angle), 0);
    EXPECT_DOUBLE_EQ(angle, 90.0);
    // Set back to a value that is no result, so the last check can show that the failed read did
    // not write.
    angle = -1.0;
    EXPECT_EQ(KDuctCore_GetDoubleLineAngle(Part(L"RT-002"), angle), -1);
    EXPECT_DOUBLE_EQ(angle, -1.0);
}

// One call fills both the engine and the palette from the attributes. S121 and S122 become the
// first two sizes, the empty S120 turns into 0, and S401 arrives as a number in the engine and as
// text in the palette.
TEST_F(FlexRouteValues, TakingOverAPieceMakesItsValuesCurrent)
{
    const host::ObjectId piece = Part(L"RT-001", {{L"S016", L"KAKU"},
                                                  {L"S121", L"400"},
                                                  {L"S122", L"250"},
                                                  {L"S120", L""},
                                                  {L"S401", L"2650"}});
    KDuctCore_TakeOverPiece(piece, palette);
    const auto& engine = duct::flex::KDuctEngine();
    EXPECT_EQ(engine.rectangularRoute, 1);
    EXPECT_EQ(engine.current, (duct::flex::FlexSize{400, 250, 0}));
    EXPECT_DOUBLE_EQ(engine.currentLevel, 2650.0);
    EXPECT_EQ(palette.m_strSizeW, L"400");
    EXPECT_EQ(palette.m_strSizeH, L"250");
    EXPECT_EQ(palette.m_strFL, L"2650");

    // A marker text that the call would overwrite if it treated a null id as a piece with empty
    // values.
    palette.m_strSizeW = L"kept";
    KDuctCore_TakeOverPiece(host::ObjectId(), palette);
    EXPECT_EQ(palette.m_strSizeW, L"kept") << "nothing to read: nothing changes";
}

}  // namespace
}  // namespace tarvo::testing
