// A parametric part chosen in the palette: its block drawn from its model's row, the parts that
// are not parametric passed over silently, and the error boxes of a missing or refused parameter
// table, a missing model and a block that cannot be drawn.
#include "tarvo/equipment/engine/param_part_loading.h"

#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;

class ParamPartLoadingTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        PartTable("SSNM|P001|6|0|99|0|\nSPRM|VP-1|6|0|99|0|\nSSCL|1|6|0|99|0|\n");
        WritePartsFile("Paramcsv/VP-1.csv", "VP-100|box|1000|800|600\n");
        palette.m_partName = L"KK";
        palette.m_doubleLine = 0;
    }
    void TearDown() override
    {
        equipment::ResetKikiPlacement();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }
    void WritePartsFile(const char* relative, const std::string& text) const
    {
        WriteBytes(Installation() / "Parts" / fs::u8path(relative), text);
    }
    void PartTable(const std::string& text) const { WritePartsFile("可変/VP-1.csv", text); }
    int Make(const wchar_t* model = L"VP-100", int view = 1)
    {
        return equipment::KikiDlg_MakeParamPart(
            palette, {L"C:\\kx\\Parts\\可変\\VP-1.csv", model, view}, made);
    }
    int BlockCount() const
    {
        auto table = host::OpenForRead<host::BlockTable>(doc->GetDatabase().BlockTableId());
        return table ? static_cast<int>(table->Records().size()) : -1;
    }
    static const std::vector<host::MessageBoxRecord>& Boxes()
    {
        return host::Transcript::Get().MessageBoxes();
    }

    CKikiDlg palette;
    std::unique_ptr<host::Entity> made;
};

TEST_F(ParamPartLoadingTest, ModelRowIsDrawnIntoANewBlock)
{
    const int before = BlockCount();
    ASSERT_EQ(Make(L"VP-100", 3), equipment::kParamPartBuilt);
    auto* reference = host::Cast<host::BlockReference>(made.get());
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->Position().IsEqualTo(host::Point3d::kOrigin));
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Name().rfind(L"KK", 0), 0u);
    EXPECT_FALSE(record->EntityIds().empty());
    EXPECT_EQ(BlockCount(), before + 1);
    const equipment::KikiParametricPart& part = KikiPlacement().parametricPart;
    EXPECT_EQ(part.values[0], 1000);
    EXPECT_EQ(part.values[2], 600);
    EXPECT_EQ(part.values[3], kUnsetParamValue);
    EXPECT_EQ(part.attrFile, L"C:\\kx\\Parts\\可変\\VP-1.csv");
    EXPECT_EQ(part.view, 3);
    EXPECT_EQ(palette.m_work.viewLinkText, L"03");
    EXPECT_FALSE(palette.m_work.fixedScale) << "the table has a scale";
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ParamPartLoadingTest, DoubleLinePaletteTakesTheDoubleLineCode)
{
    PartTable("SSNM|D001|6|0|99|0|\nSDNM|P001|6|0|99|0|\nSPRM|VP-1|6|0|99|0|\n");
    EXPECT_EQ(Make(), equipment::kNotParametricPart);
    palette.m_doubleLine = 1;
    ASSERT_EQ(Make(), equipment::kParamPartBuilt);
    EXPECT_EQ(KikiPlacement().parametricPart.doubleLine, 1);
    EXPECT_TRUE(palette.m_work.fixedScale) << "a table without SSCL keeps the magnification";
}

TEST_F(ParamPartLoadingTest, PartsThatAreNotParametricArePassedOverSilently)
{
    const struct {
        const char* table;
        int result;
    } cases[] = {
        {"SSNM|D001|6|0|99|0|\nSPRM|VP-1|6|0|99|0|\n", equipment::kNotParametricPart},
        {"SSNM|P001|6|0|99|0|\n", equipment::kNotParametricPart},
        {"SSNM|-|6|0|99|0|\nSPRM|VP-1|6|0|99|0|\n", equipment::kNotParametricPart},
    };
    for (const auto& c : cases) {
        PartTable(c.table);
        EXPECT_EQ(Make(), c.result) << c.table;
        EXPECT_EQ(made, nullptr) << c.table;
    }
    fs::remove(Installation() / "Parts" / fs::u8path("可変/VP-1.csv"));
    EXPECT_EQ(Make(), equipment::kParamPartTableUnreadable);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ParamPartLoadingTest, MissingTablesModelsAndBlocksAreReported)
{
    WritePartsFile("x.csv", "VP-100|box|1000|800|600\n");
    const struct {
        const char* table;
        const wchar_t* model;
        const wchar_t* message;
    } cases[] = {
        {"SSNM|P001|\nSPRM|none|\n", L"VP-100",
         L"C:\\kx\\Parts\\Paramcsv\\none.csvが見つかりません、確認してください。"},
        {"SSNM|P001|\nSPRM|..\\x|\n", L"VP-100",
         L"C:\\kx\\Parts\\Paramcsv\\..\\x.csvが見つかりません、確認してください。"},
        {"SSNM|P001|\nSPRM|C:\\kx\\Parts\\x|\n", L"VP-100",
         L"C:\\kx\\Parts\\Paramcsv\\C:\\kx\\Parts\\x.csvが見つかりません、確認してください。"},
        {"SSNM|P001|\nSPRM|VP-1|\n", L"vp-100",
         L"C:\\kx\\Parts\\Paramcsv\\VP-1.csvにvp-100がありません、確認してください。"},
        {"SSNM|P044|\nSPRM|VP-1|\n", L"VP-100",
         L"可変部品を作成できません。\nC:\\kx\\Parts\\Paramcsv\\VP-1.csv\nVP-100"},
    };
    for (const auto& c : cases) {
        const int before = BlockCount();
        host::Transcript::Get().Clear();
        PartTable(c.table);
        EXPECT_EQ(Make(c.model), equipment::kParamPartFailed) << c.table;
        EXPECT_EQ(made, nullptr) << c.table;
        EXPECT_EQ(BlockCount(), before) << c.table;
        ASSERT_EQ(Boxes().size(), 1u) << c.table;
        EXPECT_EQ(Boxes()[0].text, c.message) << host::ToUtf8(Boxes()[0].text);
        EXPECT_EQ(Boxes()[0].icon, host::MessageBoxIcon::Error);
    }
}

}  // namespace
}  // namespace tarvo::testing
