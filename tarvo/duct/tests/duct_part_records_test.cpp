// The records the duct palette writes on the parts it makes itself: KX_LINK from the palette's
// choices or the held link of the picked route, KX_ATTR from the attribute template and the
// palette's values, KX_DUCTPARA from the engine's list; and the shared fitting parameter table.
#include "route_commit_fixture.h"

#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/palette/duct_part_records.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "hostutil/xdata_core.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

namespace tarvo::testing {
namespace {

// Ends in the same folders and file name as the template that SetUp writes below Installation();
// the tests pass this spelling, not the path on disk.
constexpr const wchar_t* kPartTemplate = L"C:\\kx\\Parts\\経路\\試験\\部品.csv";

// Gives the palette known choices and resets the engine state that outlives a single test: the
// held link, the riser flag, the route list, the decimals option and the fitting table.
class DuctPartRecordsTest : public RouteCommitTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteCommitTest::SetUp());
        const std::filesystem::path folder = Installation() / "Parts" / "経路" / "試験";
        // The defaults make a missing write visible. S121 keeps its "0" when no width is set,
        // while an "x" left in S013 or S501 would show that the value was never replaced, not even
        // by an empty one.
        ASSERT_NO_FATAL_FAILURE(WriteTemplate(
            folder / "部品.csv", L"部品",
            {L"S016|KAKU|1", L"S401|0|6", L"S120|0|6", L"S121|0|6", L"S122|0|6", L"S013|x|1",
             L"S014|x|1", L"S501|x|1", L"S303|x|1", L"SSP1|x|1"}));
        // The option is shared and the attribute tests change it without putting it back, so
        // TearDown relies on this copy.
        m_savedDecimals = duct::DuctOptions().realDecimals;
        CDuctView& p = Palette();
        p.m_strDivision = L"角ダクト";
        p.m_strUse = L"給気";
        p.m_strUseCode = L"SA";
        p.m_strSingleLinetype = L"HIDDEN";
        p.m_strSingleLineWeight = L"25";
        p.m_strDoubleLinetype = L"CONTINUOUS";
        p.m_strDoubleLineWeight = L"50";
        p.m_strSizeD = L"250";
        p.m_strSizeW = L"400";
        p.m_strType = L"一般";
        p.m_strMaterial = L"亜鉛鉄板";
        // An earlier test may have left any of these three set. A held link would be taken over by
        // continued parts, the riser flag changes the heights, and a filled list would be stored
        // as parameters.
        DuctCore_SetHeldLinkText(L"");
        DuctCore_SetStartAtRiserFlag(0);
        DuctCore_GetRouteAttrArray().clear();
    }
    void TearDown() override
    {
        duct::DuctOptions().realDecimals = m_savedDecimals;
        DuctCore_SetHeldLinkText(L"");
        DuctCore_SetStartAtRiserFlag(0);
        DuctCore_GetRouteAttrArray().clear();
        DuctView_FreeFittingParaTable();
        RouteCommitTest::TearDown();
    }

    // Makes a 400x300 part at level 2500 that already carries attributes and a link. The parameter
    // list is empty, and ReadDuctParaRecord reports no record for such a part.
    host::ObjectId Part(const std::wstring& name)
    {
        return duct->Fitting(name, {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}}, {}, 400, 300, 2500);
    }
    static std::wstring Link(host::ObjectId id)
    {
        const auto strings = hostutil::XDataStrings(id, kxcomn::kLinkApp);
        return strings && strings->size() == 1 ? strings->front() : L"<none>";
    }
    // Tells a present item from an absent one whatever its value is, by looking at the raw rows.
    static bool HasItem(host::ObjectId id, const wchar_t* item)
    {
        const auto rows = hostutil::XDataStrings(id, kxcomn::kAttributeApp);
        if (!rows)
            return false;
        // The separator belongs to the prefix so that only the whole id matches: "S45|" doesn't
        // find the row "S458|...".
        const std::wstring prefix = std::wstring(item) + L"|";
        for (const std::wstring& row : *rows)
            if (row.starts_with(prefix))
                return true;
        return false;
    }

    int m_savedDecimals = 8;
};

// Route kind 2 gets the long record with a rectangular flag and two linetype and weight pairs;
// kind 5 gets only division, use, code and the double-line flag. A held link replaces either form
// when one of the two continued flags is set.
TEST_F(DuctPartRecordsTest, TheLinkComesFromThePaletteOrTheHeldLinkOfAContinuedPart)
{
    // The current linetype and weight are read from the running environment, because the expected
    // texts contain them and must not depend on a fixed default.
    const std::wstring lt = KxComn_GetCurCeltype();
    const std::wstring lw = KxComn_GetCurLineWeight();
    // Differs from the palette in division, use, code and line pairs, so a record mixed from both
    // sources would fail the comparison.
    const std::wstring held = L"2|丸ダクト|排気|EA||0|DOT|13|CONTINUOUS|50|1|";
    struct Case {
        const char* what;
        const wchar_t* division;
        std::wstring heldText;
        int routeKind;
        int continued;
        int second;
        int doubleLine;
        std::wstring expected;
    };
    const Case cases[] = {
        {"double line: the single pair from the palette, the double pair current", L"角ダクト",
         L"", 2, 0, 0, 1, L"2|角ダクト|給気|SA||1|HIDDEN|25|" + lt + L"|" + lw + L"|1|"},
        {"single line ends with CONTINUOUS, the duct line weight and 0", L"角ダクト", L"", 2, 0,
         0, 0, L"2|角ダクト|給気|SA||1|" + lt + L"|" + lw + L"|CONTINUOUS|50|0|"},
        {"a round division is not rectangular", L"丸ダクト", L"", 2, 0, 0, 0,
         L"2|丸ダクト|給気|SA||0|" + lt + L"|" + lw + L"|CONTINUOUS|50|0|"},
        {"continued without a held link: flag 1 whatever the division", L"丸ダクト", L"", 2, 1, 0,
         0, L"2|丸ダクト|給気|SA||1|" + lt + L"|" + lw + L"|CONTINUOUS|50|0|"},
        {"continued: the held link whole", L"角ダクト", held, 2, 1, 0, 0, held},
        {"the second flag counts as continued", L"角ダクト", held, 5, 0, 1, 1, held},
        {"a held link is not taken by a new part", L"角ダクト", held, 2, 0, 0, 1,
         L"2|角ダクト|給気|SA||1|HIDDEN|25|" + lt + L"|" + lw + L"|1|"},
        {"another route kind, double line", L"角ダクト", L"", 5, 0, 0, 1, L"2|角ダクト|給気|SA|1|"},
        {"another route kind, single line", L"丸ダクト", L"", 5, 0, 0, 0, L"2|丸ダクト|給気|SA|0|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Palette().m_strDivision = c.division;
        DuctCore_SetHeldLinkText(c.heldText);
        // A new part for each case keeps a record from the case before from satisfying the check.
        const host::ObjectId part = Part(L"RBL-A01");
        Palette().WritePartLink(part, c.routeKind, c.continued, c.second, c.doubleLine);
        EXPECT_EQ(Link(part), c.expected);
    }
}

TEST_F(DuctPartRecordsTest, AttributesTakeHeightsAndSizesByDivisionAndDecimals)
{
    struct Case {
        const char* what;
        int divisionRow;  // 0 角ダクト, 1 丸ダクト
        const wchar_t* division;
        int decimals;
        const wchar_t* fl;
        const wchar_t* s401;
        double start;
        const wchar_t* s120;
        const wchar_t* s121;
        const wchar_t* s122;
    };
    // Round takes the diameter 250 into S120 and leaves the template's "0" in S121 and S122;
    // rectangular does the reverse with 400 and 300. At 0 decimals 2499.7 becomes 2499, where
    // rounding would give 2500. The height returned is the shortened one, not the input.
    const Case cases[] = {
        {"round at 0 decimals cuts 2499.7 to 2499", 1, L"丸ダクト", 0, L"2499.7", L"2499", 2499,
         L"250", L"0", L"0"},
        {"round at 2 decimals keeps 2499.7", 1, L"丸ダクト", 2, L"2499.7", L"2499.7", 2499.7,
         L"250", L"0", L"0"},
        {"rectangular from the bottom: W and H", 0, L"角ダクト", 0, L"3000", L"3000", 3000, L"0",
         L"400", L"300"},
        {"another division sets no size", 0, L"スパイラル", 0, L"3000", L"3000", 3000, L"0", L"0",
         L"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(c.divisionRow, 2, c.fl, L"300");
        // Assigned after Show, because the last case pairs row 0 with a division text that neither
        // of the two rows stands for.
        Palette().m_strDivision = c.division;
        duct::DuctOptions().realDecimals = c.decimals;
        const host::ObjectId part = Part(L"RBL-A01");
        EXPECT_DOUBLE_EQ(Palette().WritePartAttributes(part, kPartTemplate), c.start);
        EXPECT_EQ(Attr(part, L"S401"), c.s401);
        EXPECT_EQ(Attr(part, L"S120"), c.s120);
        EXPECT_EQ(Attr(part, L"S121"), c.s121);
        EXPECT_EQ(Attr(part, L"S122"), c.s122);
    }
}

// Checks three sources at once: the palette's texts, the current line settings and the global duct
// settings. STYP, SZAI, S458, $BD1 and $P01 are not in the template, so finding them shows that
// items are added beyond its rows.
TEST_F(DuctPartRecordsTest, AttributesCarryUseLinesTypeMaterialAndTheAddedItems)
{
    Show(0, 2, L"3000", L"300");
    // The size text of the engine's current list: a round elbow's "D1xD2".
    DuctCore_GetRouteAttrArray() = {L"丸ｴﾙﾎﾞｰ", L"D1:250", L"D2:200"};
    duct::DuctPaletteGlobals().detailFactor = 1.25;
    duct::DuctPaletteGlobals().busDuctMode = 1;
    const host::ObjectId part = Part(L"RBR-A01");
    (void)Palette().WritePartAttributes(part, kPartTemplate);
    // Both globals go back to neutral values before the checks, so they can't leak into later
    // tests or into the second part made below.
    duct::DuctPaletteGlobals().detailFactor = 1.0;
    duct::DuctPaletteGlobals().busDuctMode = 0;
    // S303 receives the use code SA, not the use name 給気.
    EXPECT_EQ(Attr(part, L"S303"), L"SA");
    EXPECT_EQ(Attr(part, L"S013"), KxComn_GetCurCeltype());
    EXPECT_EQ(Attr(part, L"S014"), KxComn_GetCurLineWeight());
    EXPECT_EQ(Attr(part, L"S501"), L"");  // no S501 in the use table of 給気
    EXPECT_EQ(Attr(part, L"SSP1"), L"250x200");
    EXPECT_EQ(Attr(part, L"STYP"), L"一般");
    EXPECT_EQ(Attr(part, L"SZAI"), L"亜鉛鉄板");
    EXPECT_TRUE(HasItem(part, L"S458"));
    EXPECT_EQ(Attr(part, L"$BD1"), L"1");
    EXPECT_EQ(Attr(part, L"$P01"), L"1.25");

    // S501 from the use's table below the route folder.
    const std::filesystem::path useFolder =
        Installation() / "Parts" / "経路" / "ダクト" / "角ダクト" / "試験用途";
    std::filesystem::create_directories(useFolder);
    // The table holds Japanese text and is written as raw bytes, so it is encoded to code page 932
    // explicitly.
    auto table = host::Encode(L"試験用途|角ダクト|S501|B07|0|0|1|1|\n", host::TextEncoding::Cp932);
    ASSERT_TRUE(table);
    WriteBytes(useFolder / "試験用途.csv", *table);
    Palette().m_strUse = L"試験用途";
    const host::ObjectId used = Part(L"RBR-A03");
    (void)Palette().WritePartAttributes(used, kPartTemplate);
    EXPECT_EQ(Attr(used, L"S501"), L"B07");

    // No template: nothing is written.
    const host::ObjectId untouched = Part(L"RBR-A02");
    // The part already has attributes from the builder, so the check compares the complete rows
    // before and after instead of expecting none.
    const auto before = hostutil::XDataStrings(untouched, kxcomn::kAttributeApp);
    EXPECT_DOUBLE_EQ(Palette().WritePartAttributes(untouched, L""), 0.0);
    EXPECT_EQ(hostutil::XDataStrings(untouched, kxcomn::kAttributeApp), before);
}

// With the riser flag set the height depends on the part name as well as the reference row.
// RBL-A01 gets 0 and an empty S401 here, although FL is 3000.
TEST_F(DuctPartRecordsTest, StartingAtARiserRectangularPartsFollowTheirSymbolCode)
{
    DuctCore_SetStartAtRiserFlag(1);
    // W2 500 less the palette's H 300 gives the step of 200. From the top that is 2700 - 200 =
    // 2500, and from the centre 2850 - 100 = 2750.
    DuctCore_GetRouteAttrArray() = {L"角レジューサ", L"複線PG:LJD110", L"W2:500"};
    struct Case {
        const char* what;
        const wchar_t* name;
        int referenceRow;  // 0 top, 1 centre, 2 bottom
        const wchar_t* s401;
        double start;
    };
    // FL 3000, H 300: the centre height is 2700 from the top, 2850 from the centre, 3000 from the
    // bottom; the reducer's step W2 - H is 200.
    const Case cases[] = {
        {"an elbow up takes the centre height", L"RBSLU01", 0, L"2700", 2700},
        {"a reducer from the top drops the whole step", L"RBSTH01", 0, L"2500", 2500},
        {"a reducer from the centre drops half of it", L"RBSTH01", 1, L"2750", 2750},
        {"a reducer from the bottom keeps the height", L"RBSTH01", 2, L"3000", 3000},
        {"any other part has no height", L"RBL-A01", 0, L"", 0},
    };
    // Fixes the text form, so 2700 is written without decimals.
    duct::DuctOptions().realDecimals = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(0, c.referenceRow, L"3000", L"300");
        const host::ObjectId part = Part(c.name);
        EXPECT_DOUBLE_EQ(Palette().WritePartAttributes(part, kPartTemplate), c.start);
        EXPECT_EQ(Attr(part, L"S401"), c.s401);
    }
}

// SetUp leaves the engine list empty, so the first call must not create a record. Once the list is
// filled, the second call stores it item for item in the same order.
TEST_F(DuctPartRecordsTest, ParametersAreTheEngineListWhenItHoldsOne)
{
    const host::ObjectId part = Part(L"RBL-A01");
    host::StringList stored;
    ASSERT_FALSE(duct::ReadDuctParaRecord(part, stored));
    Palette().WritePartParameters(part);
    EXPECT_FALSE(duct::ReadDuctParaRecord(part, stored));

    const host::StringList list = {L"角エルボ", L"複線PG:LJD120", L"VsNo:1", L"W1:400"};
    DuctCore_GetRouteAttrArray() = list;
    Palette().WritePartParameters(part);
    ASSERT_TRUE(duct::ReadDuctParaRecord(part, stored));
    EXPECT_EQ(stored, list);
}

// The code after 複線PG: decides which keys are listed and in what order. The table is shared
// between calls, so each load has to replace what the one before left there.
TEST_F(DuctPartRecordsTest, TheFittingTableListsTheKeysOfItsCode)
{
    using Record = std::pair<std::wstring, std::wstring>;
    struct Case {
        const char* what;
        host::StringList para;
        std::vector<Record> expected;
    };
    // Keys are told apart by case: the elbow takes l1 with 150 and leaves out L1 with 999. VsNo is
    // not listed either. The code ljd110 selects the reducer's keys but keeps its own spelling in
    // the table, and the absent F2 still gets a record, with an empty value.
    const std::vector<Case> cases = {
        {"an elbow: its keys, the marker and F1 F2",
         {L"角エルボ", L"複線PG:LJD120", L"VsNo:1", L"W1:400", L"H1:300", L"W2:400", L"H2:300",
          L"l1:150", L"l2:160", L"L1:999", L"R2:200", L"A2:90", L"Z2:0", L"F1:1", L"F2:2"},
         {{L"複線PG:", L"LJD120"}, {L"W1", L"400"}, {L"H1", L"300"}, {L"W2", L"400"},
          {L"H2", L"300"}, {L"l1", L"150"}, {L"l2", L"160"}, {L"R2", L"200"}, {L"A2", L"90"},
          {L"Z2", L"0"}, {L"-9", L"-99999"}, {L"F1", L"1"}, {L"F2", L"2"}}},
        {"a reducer, code in any case; a missing key is empty",
         {L"角レジューサ", L"複線PG:ljd110", L"W1:400", L"H1:300", L"W2:300", L"H2:250", L"S2:0",
          L"L2:500", L"SL1:100", L"SL2:120", L"Z2:25", L"F1:1"},
         {{L"複線PG:", L"ljd110"}, {L"W1", L"400"}, {L"H1", L"300"}, {L"W2", L"300"},
          {L"H2", L"250"}, {L"S2", L"0"}, {L"L2", L"500"}, {L"SL1", L"100"}, {L"SL2", L"120"},
          {L"Z2", L"25"}, {L"F1", L"1"}, {L"F2", L""}}},
        {"a tee adds nothing", {L"角T管", L"複線PG:LJD140", L"W1:400"}, {}},
        {"no record adds nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId fitting =
            duct->Fitting(L"RBL-A01", {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}}, c.para, 400, 300,
                          2500);
        // Starts filled, so the check below proves that the caller's list is emptied in every
        // case, including those that add no record.
        host::StringList callers = {L"left over"};
        EXPECT_EQ(DuctView_LoadFittingParaTable(fitting, callers),
                  static_cast<int>(c.expected.size()));
        EXPECT_TRUE(callers.empty());
        std::vector<Record> table;
        // After the reducer has filled twelve records, the tee must find the table empty; this
        // loop would show any that stayed.
        for (const host::StringList* record : DuctView_FittingParaTable()) {
            // Fatal, because the next line indexes both entries.
            ASSERT_EQ(record->size(), 2u);
            table.emplace_back((*record)[0], (*record)[1]);
        }
        EXPECT_EQ(table, c.expected);
    }
}

}  // namespace
}  // namespace tarvo::testing
