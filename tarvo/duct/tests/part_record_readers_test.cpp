// Readers of part records: value fields, shape and sizes, levels, parameter items, the name and
// size split, the size-table path of a part and the refusal of paths that leave the library.
#include "tarvo/duct/core/part_record_readers.h"

#include "duct_run_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include <gtest/gtest.h>

namespace {

using tarvo::testing::DuctRunTest;

// The result tells an empty record (-1) from one that merely has no second field (0). The output
// is cleared in both cases, so a caller that ignores the result gets an empty text and no leftover
// from an earlier read.
TEST(RecordValue, GivesTheSecondField)
{
    std::wstring field = L"old";
    EXPECT_EQ(DuctCore_GetRecordValue(L"S401|2500|1|0|99|1|", field), 0);
    EXPECT_EQ(field, L"2500");
    EXPECT_EQ(DuctCore_GetRecordValue(L"S401", field), 0);
    EXPECT_EQ(field, L"");
    field = L"old";
    EXPECT_EQ(DuctCore_GetRecordValue(L"", field), -1);
    EXPECT_EQ(field, L"");
}

TEST(SplitNameSize, SplitsAtTheTableNameOrTheFinalBlank)
{
    struct Case {
        const wchar_t* text;
        int result;
        const wchar_t* name;
        const wchar_t* rest;
    };
    // Result 2 means the text was split, 1 that name received the whole text, and 0 that the text
    // was empty and both outputs kept their old values. With 1 the rest may still hold the part
    // after the blank: A B gives the name A B and the rest B. The blank inside 角 ダクト.csv does not
    // split, because the table name runs up to its extension.
    const Case cases[] = {
        {L"角 ダクト.csv 400x300", 2, L"角 ダクト.csv", L"400x300"},
        {L"A B", 1, L"A B", L"B"},
        {L"ABC", 1, L"ABC", L""},
        {L"table.CSV ", 2, L"table.CSV", L""},
        {L"A B ", 2, L"A B", L""},  // the final blank splits even without a table name
        {L"", 0, L"keep", L"keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        std::wstring name = L"keep";
        std::wstring rest = L"keep";
        EXPECT_EQ(DuctCore_SplitNameSize(c.text, name, rest), c.result);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(rest, c.rest);
    }
}

// Link records end with a bar, which leaves an empty last field, so the flag sits in the second
// last one: ...|-1|3| gives 3. Without that bar the count shifts, and 1|7 gives 1. A record with a
// single field or no line at all gives 0.
TEST(LinkRecordFlag, ReadsTheSecondLastField)
{
    EXPECT_EQ(DuctCore_GetLinkRecordFlag({L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|3|"}), 3);
    EXPECT_EQ(DuctCore_GetLinkRecordFlag({L"1|7"}), 1);
    EXPECT_EQ(DuctCore_GetLinkRecordFlag({L""}), 0);
    EXPECT_EQ(DuctCore_GetLinkRecordFlag({}), 0);
}

class PartRecordReadersTest : public DuctRunTest {};

TEST_F(PartRecordReadersTest, ShapeSizesAndLevelOfRectangularAndRoundParts)
{
    // The different start values show which outputs a call writes; the diameter has to keep its -1
    // through the rectangular read.
    int shape = -1;
    double width = 0, height = 0, diameter = -1, level = 0;
    EXPECT_EQ(DuctCore_GetRouteShapeSize(run.piece1, shape, width, height, diameter, level), 0);
    EXPECT_EQ(shape, 1);
    EXPECT_EQ(width, 400);
    EXPECT_EQ(height, 300);
    EXPECT_EQ(diameter, -1);  // untouched for a rectangular part
    EXPECT_EQ(level, 2500);

    // A round part: the shape is recognised in lower case too. The double read keeps 300.7, while
    // DuctCore_GetHeightOrDiameter cuts it to 300; its second argument picks the diameter with 0
    // and the height with 1.
    const host::ObjectId round = builder->PartAt(
        L"RT-M01", {0, 0, 0}, {}, 2, {{L"S016", L"maru"}, {L"S120", L"300.7"}, {L"S401", L"2800"}});
    EXPECT_EQ(DuctCore_GetRouteShapeSize(round, shape, width, height, diameter, level), 0);
    EXPECT_EQ(shape, 0);
    EXPECT_EQ(diameter, 300.7);
    EXPECT_EQ(level, 2800);
    EXPECT_EQ(DuctCore_GetHeightOrDiameter(round, 0), 300);
    EXPECT_EQ(DuctCore_GetHeightOrDiameter(run.piece1, 1), 300);

    // S041 gives the shape when S016 is missing. There is no S401, so the read fails, but only
    // after it has stored the diameter: on -1 the outputs can be partly new and must not be used
    // as a set.
    const host::ObjectId s041 =
        builder->PartAt(L"RT-M02", {0, 0, 0}, {}, 2, {{L"S041", L"MARU"}, {L"S120", L"200"}});
    level = 7;
    EXPECT_EQ(DuctCore_GetRouteShapeSize(s041, shape, width, height, diameter, level), -1);
    EXPECT_EQ(diameter, 200);  // read before the missing level
    EXPECT_EQ(level, 7);
    // A shape that is neither KAKU nor MARU fails even though the level is there.
    const host::ObjectId odd =
        builder->PartAt(L"RT-M03", {0, 0, 0}, {}, 2, {{L"S016", L"OVAL"}, {L"S401", L"1"}});
    EXPECT_EQ(DuctCore_GetRouteShapeSize(odd, shape, width, height, diameter, level), -1);
    EXPECT_EQ(DuctCore_GetRouteShapeSize(host::ObjectId(), shape, width, height, diameter, level),
              -1);
}

// Parameter items are looked up by their key including the colon, and the text after it is
// returned. A missing item and a part without such an item both give an empty text. The level
// comes back as a number and, if asked for, as the recorded text.
TEST_F(PartRecordReadersTest, LevelAndParameterItems)
{
    std::wstring text;
    EXPECT_EQ(DuctCore_GetLevelS401(run.tee, &text), 2500);
    EXPECT_EQ(text, L"2500");
    EXPECT_EQ(DuctCore_GetLevelS401(host::ObjectId()), 0);
    EXPECT_EQ(DuctCore_GetDuctParaByKey(run.tee, L"VsNo:"), L"1");
    EXPECT_EQ(DuctCore_GetDuctParaByKey(run.tee, L"複線PG:"), L"LJD140");
    EXPECT_EQ(DuctCore_GetDuctParaByKey(run.tee, L"Hatch:"), L"");
    EXPECT_EQ(DuctCore_GetDuctParaByKey(run.tee, L"vsno:"), L"") << "keys compare with case";
    EXPECT_EQ(DuctCore_GetDuctParaByKey(run.piece1, L"VsNo:"), L"");
}

// DuctCore_ReadPartTable returns just a status; what it reads goes into the engine's partTable,
// dragState and route, which these tests inspect.
class PartTableTest : public DuctRunTest {
protected:
    void SetUp() override
    {
        DuctRunTest::SetUp();
        // Needed for the path to have a root: without the standard-parts setting the read fails,
        // as the last test here shows.
        UseSettingsText("");
    }
    tarvo::duct::PartTableValues& Values() { return tarvo::duct::DuctEngine().partTable; }
};

// The path is put together from the standard-parts folder, the route folder, the second and third
// link fields (角ダクト, 一般), then STYP, and SZAI twice: once as a folder and once as the name of the
// csv file.
TEST_F(PartTableTest, KeepsThePathLinkSizesAndHeights)
{
    const host::ObjectId part =
        duct->Fitting(L"RB-P01", {0, 0, 0}, {{0, 0, 0}}, {L"角エルボ"}, 400, 300, 2500);
    ASSERT_EQ(hostutil::WriteXDataStrings(
                  part, kxcomn::kAttributeApp,
                  {L"2|RB-P01|1|", L"STYP|標準|1|0|99|1|", L"SZAI|亜鉛|1|0|99|1|"}),
              hostutil::XDataWrite::Written);
    EXPECT_EQ(DuctCore_GetPartTableText(), L"") << "before any read";
    // The arguments after the part are shape, width, height, diameter and level. The level 2500
    // goes to both the start height and the current height of the drag.
    EXPECT_EQ(DuctCore_ReadPartTable(part, 1, 400, 300, 0, 2500), 0);
    EXPECT_EQ(Values().tablePath,
              L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\一般\\標準\\亜鉛\\亜鉛.csv");
    EXPECT_EQ(DuctCore_GetPartTableText(), Values().tablePath);
    EXPECT_EQ(Values().linkText, tarvo_test::RectangularDuctLink());
    EXPECT_EQ(Values().widthB, 400);
    EXPECT_EQ(Values().heightB, 300);
    EXPECT_EQ(Values().diameterB, 0);
    EXPECT_EQ(tarvo::duct::DuctEngine().dragState.startHeight, 2500);
    EXPECT_EQ(tarvo::duct::DuctEngine().dragState.currentHeight, 2500);
    EXPECT_EQ(tarvo::duct::DuctEngine().route.RouteFolder, L"\\経路\\ダクト");

    // Bus duct mode replaces the folder ダクト by バスダクト and leaves the rest of the path alone. This
    // second read is a round one, so the width of 400 is still that of the first.
    tarvo::duct::DuctPaletteGlobals().busDuctMode = 1;
    EXPECT_EQ(DuctCore_ReadPartTable(part, 0, 0, 0, 250, 1800), 0);
    EXPECT_EQ(Values().tablePath,
              L"C:\\kx\\Parts\\経路\\バスダクト\\角ダクト\\一般\\標準\\亜鉛\\亜鉛.csv");
    EXPECT_EQ(Values().diameterB, 250);
    EXPECT_EQ(Values().widthB, 400);  // a round part leaves the widths
    EXPECT_EQ(tarvo::duct::DuctEngine().dragState.currentHeight, 1800);
}

TEST_F(PartTableTest, RefusesPathComponentsThatLeaveTheLibrary)
{
    struct Case {
        const wchar_t* link;
        const wchar_t* type;
        const wchar_t* material;
    };
    // Each row spoils one component, in the link fields or in STYP and SZAI. Refused are two dots,
    // either slash and a colon; x..y shows that two dots are refused inside a name as well, not
    // just as a whole component.
    const Case cases[] = {
        {L"2|..|一般|0|", L"標準", L"亜鉛"},          {L"2|角ダクト|a\\b|0|", L"標準", L"亜鉛"},
        {L"2|角ダクト|一般|0|", L"../標準", L"亜鉛"}, {L"2|角ダクト|一般|0|", L"標準", L"C:亜鉛"},
        {L"2|角ダクト|一般|0|", L"標準", L"a/b"},     {L"2|x..y|一般|0|", L"標準", L"亜鉛"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.link) + " " + host::ToUtf8(c.type) + " " +
                     host::ToUtf8(c.material));
        const host::ObjectId part = builder->PartAt(L"RB-P02", {0, 0, 0}, {}, std::nullopt,
                                                    {{L"STYP", c.type}, {L"SZAI", c.material}});
        duct->SetLink(part, c.link);
        // The marker shows that a refused read leaves the path of an earlier read in place, so
        // callers have to look at the result and not at the path.
        Values().tablePath = L"unchanged";
        EXPECT_EQ(DuctCore_ReadPartTable(part, 1, 1, 1, 0, 0), -1);
        EXPECT_EQ(Values().tablePath, L"unchanged");
    }
}

TEST_F(PartTableTest, NeedsALinkRecordAndTheStandardPartsSetting)
{
    const host::ObjectId noLink = builder->PartAt(L"RB-P03", {0, 0, 0}, {}, std::nullopt);
    EXPECT_EQ(DuctCore_ReadPartTable(noLink, 1, 1, 1, 0, 0), -1);
    // These settings lead to an ini file with the system folder but no entry for the standard
    // parts, so the read fails for a part of the run as well.
    UseSettingsText("", "", L"Other.ini");
    tarvo::testing::WriteBytes(Root() / "Windows" / "Other.ini",
                               "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n");
    EXPECT_EQ(DuctCore_ReadPartTable(run.elbow, 1, 1, 1, 0, 0), -1);
}

}  // namespace
