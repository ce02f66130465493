// The nozzle shape items of a placed part filled from the system folder's nozzle shape table,
// and the through-hole items handed over by the variable-part dialog.
#include "tarvo/equipment/engine/nozzle_shape_items.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Checks how a placed part's attribute items are completed, by comparing whole item strings, so a
// changed flag or a moved item fails as well as a wrong value. The fixture sets the field
// separator and the tests write their own shape table into the system folder before reading it.
// The rows read go to ApplyNozzleShapes, which rewrites the item list in place, and
// CompletePlacedPartItems does the same for a palette and adds the through-hole texts in that
// mode. Those texts come from the placement settings all tests share.
class NozzleShapeItemsTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    // The placement settings and the KxComn settings file outlive the test object, so both are put
    // back here. Otherwise the hole texts of one test would still be there for the next.
    void TearDown() override
    {
        equipment::ResetKikiPlacement();
        KxComn_SetIniFile(L"");
        TarvoTest::TearDown();
    }
    void ShapeTable(const std::string& text) const
    {
        WriteBytes(SystemDir() / "Custom" / fs::u8path("ノズル_形状テーブル.txt"), text);
    }
};

// One case per row: a comment, shape 0, a plain row, a blank line, shape 2 given twice, a row one
// field short, and a row behind END.
const char kShapeTable[] =
    "# number|A|B|C|D\n"
    "0|9|9|9|9\n"
    "1|50|100|150|200\n"
    "\n"
    "2|25|30|35|40\n"
    "2|26|31|36|41\n"
    "3|1|2|3\n"
    "END\n"
    "4|7|7|7|7\n";

TEST_F(NozzleShapeItemsTest, TableKeepsItsFiveFieldRowsUpToTheEnd)
{
    ShapeTable(kShapeTable);
    const auto table = equipment::ReadSystemNozzleShapeTable();
    // Rows 0, 1, 2 and 2 remain. The repeated shape is kept at this stage; which of the two counts
    // is decided when the shapes are applied.
    ASSERT_EQ(table.size(), 4u);
    const int numbers[] = {0, 1, 2, 2};
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i].number, numbers[i]) << i;
    EXPECT_EQ(table[1].values, (std::array<std::wstring, 4>{L"50", L"100", L"150", L"200"}));
    // A file that does not exist gives an empty table, not a failure.
    EXPECT_TRUE(equipment::ReadNozzleShapeTable(L"C:\\kx\\none.txt").empty());
}

TEST_F(NozzleShapeItemsTest, NozzlesTakeTheirShapesValues)
{
    ShapeTable(kShapeTable);
    host::StringList attributes = {
        L"S001|タンク|9|1|99|1|", L"NOZ1|1|1|0|99|0|", L"NZA1|x|1|0|99|0|",
        L"NZB1|x|1|0|99|0|",     L"NZC1|x|1|0|99|0|",  L"NZD1|x|1|0|99|0|",
        L"NOZ2|0|1|0|99|0|",     L"NZA2|x|1|0|99|0|",  L"NZB2|x|1|0|99|0|",
        L"NZC2|x|1|0|99|0|",     L"NZD2|x|1|0|99|0|",  L"NOZ3|2|1|0|99|0|",
        L"NZA3|x|1|0|99|0|",     L"NZD3|x|1|0|99|0|",  L"NOZ4|3|1|0|99|0|",
        L"NZA4|x|1|0|99|0|",     L"NZA5|x|1|0|99|0|",
    };
    // The value of NOZn picks the row, and columns A to D go to NZAn to NZDn: NOZ1 holds 1, so its
    // items become 50, 100, 150 and 200. The fields behind the value stay.
    equipment::ApplyNozzleShapes(attributes, equipment::ReadSystemNozzleShapeTable());
    const host::StringList expected = {
        L"S001|タンク|9|1|99|1|", L"NOZ1|1|1|0|99|0|",  L"NZA1|50|1|0|99|0|",
        L"NZB1|100|1|0|99|0|",   L"NZC1|150|1|0|99|0|", L"NZD1|200|1|0|99|0|",
        // shape 0 sets "0" although the table has a row 0
        L"NOZ2|0|1|0|99|0|",     L"NZA2|0|1|0|99|0|",   L"NZB2|0|1|0|99|0|",
        L"NZC2|0|1|0|99|0|",     L"NZD2|0|1|0|99|0|",
        // the later row of shape 2 wins; the items the part lacks are not added
        L"NOZ3|2|1|0|99|0|",     L"NZA3|26|1|0|99|0|",  L"NZD3|41|1|0|99|0|",
        // shape 3's row has four fields only: no row, the items keep their values
        L"NOZ4|3|1|0|99|0|",     L"NZA4|x|1|0|99|0|",
        // no NOZ5 item: nozzle 5 is left alone
        L"NZA5|x|1|0|99|0|",
    };
    EXPECT_EQ(attributes, expected);
}

TEST_F(NozzleShapeItemsTest, PartsWithoutNozzlesOrTableAreLeftAlone)
{
    const host::StringList plain = {L"S001|ポンプ|9|1|99|1|", L"SSP1|50A|9|1|99|1|"};
    host::StringList attributes = plain;
    ShapeTable(kShapeTable);
    // The table is filled here, so the list stays the same because it has no NOZ item.
    equipment::ApplyNozzleShapes(attributes, equipment::ReadSystemNozzleShapeTable());
    EXPECT_EQ(attributes, plain);
    host::StringList nozzle = {L"NOZ1|1|1|0|99|0|", L"NZA1|x|1|0|99|0|"};
    const host::StringList before = nozzle;
    equipment::ApplyNozzleShapes(nozzle, {});
    EXPECT_EQ(nozzle, before) << "no table: the shape items keep their values";
}

TEST(NozzleShapeItems, ThroughHoleItemsAreChangedOrAppended)
{
    host::StringList attributes = {L"S001|スリーブ|9|1|99|1|", L"NKSZ|old|9|1|99|1|"};
    // NKSZ is already there and changes at its own place; the other three are appended in the
    // order NKCA, NKTP, NKNO. The appended NKNO carries 1 where the others carry 9.
    equipment::SetThroughHoleItems(attributes, {L"A-1", L"100φ", L"壁", L"7"});
    const host::StringList expected = {L"S001|スリーブ|9|1|99|1|", L"NKSZ|100φ|9|1|99|1|",
                                       L"NKCA|A-1|9|1|99|1|", L"NKTP|壁|9|1|99|1|",
                                       L"NKNO|7|1|1|99|1|"};
    EXPECT_EQ(attributes, expected);
}

TEST_F(NozzleShapeItemsTest, PlacedPartsGetTheThroughHoleTextsOnlyInThroughHoleMode)
{
    ShapeTable(kShapeTable);
    // A reference to the shared settings, not a copy: CompletePlacedPartItems is handed only the
    // palette and the list and finds these texts there.
    equipment::KikiVariablePart& part = equipment::KikiPlacement().variablePart;
    part.holeCategory = L"スリーブ";
    part.holeSize = L"100A";
    part.holeType = L"VP";
    part.holeNumber = L"7";
    CKikiDlg palette;
    const host::StringList original{L"S001|貫通|9|1|99|1|", L"NOZ1|1|1|0|99|0|",
                                    L"NZA1|x|1|0|99|0|"};
    host::StringList attributes = original;
    equipment::CompletePlacedPartItems(palette, attributes);
    EXPECT_EQ(attributes.size(), original.size()) << "no through-hole items outside the mode";
    // Nozzle shapes do not depend on the mode: NOZ1 names shape 1, so NZA1 becomes 50 here and
    // again below.
    EXPECT_EQ(attributes[2], L"NZA1|50|1|0|99|0|");

    palette.m_update.throughHole = true;
    // Starts from the untouched list, so that the nozzle value checked below comes from this
    // second call.
    attributes = original;
    equipment::CompletePlacedPartItems(palette, attributes);
    // Looks up an item by its id and returns its whole text, flags included.
    const auto item = [&](const wchar_t* id) {
        std::wstring found;
        (void)CAttributeData().GetAtAtt(&attributes, id, found);
        return found;
    };
    EXPECT_EQ(item(L"NKCA"), L"NKCA|スリーブ|9|1|99|1|");
    EXPECT_EQ(item(L"NKSZ"), L"NKSZ|100A|9|1|99|1|");
    EXPECT_EQ(item(L"NKTP"), L"NKTP|VP|9|1|99|1|");
    EXPECT_EQ(item(L"NKNO"), L"NKNO|7|1|1|99|1|");
    EXPECT_EQ(item(L"NZA1"), L"NZA1|50|1|0|99|0|");
}

}  // namespace
}  // namespace tarvo::testing
