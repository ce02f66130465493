// A parametric part chosen in the palette: its block drawn from its model's row, the parts that
// are not parametric passed over silently, and the error boxes of a missing or refused parameter
// table, a missing model and a block that cannot be drawn.
#include "tarvo/equipment/engine/param_part_loading.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_air_terminal.h"
#include "tarvo/equipment/palette/kiki_part_builders.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <vector>

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;

// Loads parametric parts from two tables written for each test: the part table names the part's
// code and its parameter table, and the model's row there gives the dimensions. A successful Make
// leaves the drawn reference in the caller's pointer and the values in the shared placement
// settings. The preview and air terminal builders draw from those settings, so they need a Make
// before them. Failures are judged by the result code, the message boxes in the transcript and the
// number of blocks in the drawing.
class ParamPartLoadingTest : public RouteDrawingTest {
protected:
    // Lays out a part that loads: code P001, parameter table VP-1 and a model of 1000 × 800 × 600.
    // Tests then change one thing at a time. m_doubleLine 0 makes SSNM the item the code is taken
    // from.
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
    // The part in hand and the KxComn settings file are shared by the whole process and would
    // otherwise reach the next test.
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
    // Replaces the part table from SetUp; the next Make or preview reads the new text.
    void PartTable(const std::string& text) const { WritePartsFile("可変/VP-1.csv", text); }
    // The path under C:\kx is how the program sees the installation folder the tables are written
    // to. The outcome lands in the member made.
    int Make(const wchar_t* model = L"VP-100", int view = 1)
    {
        return equipment::KikiDlg_MakeParamPart(
            palette, {L"C:\\kx\\Parts\\可変\\VP-1.csv", model, view}, made);
    }
    // Counts all blocks of the drawing, so tests compare it with a count taken before. It is -1 if
    // the block table cannot be opened.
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
    // Owned here and not added to the drawing, although the block it refers to is.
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
    // Only the start of the name is fixed, by the palette's m_partName.
    EXPECT_EQ(record->Name().rfind(L"KK", 0), 0u);
    EXPECT_FALSE(record->EntityIds().empty());
    EXPECT_EQ(BlockCount(), before + 1);
    const equipment::KikiParametricPart& part = KikiPlacement().parametricPart;
    // The numbers behind the model and shape names fill the slots from 0, so 1000, 800 and 600
    // take slots 0 to 2 and slot 3 stays unset.
    EXPECT_EQ(part.values[0], 1000);
    EXPECT_EQ(part.values[2], 600);
    EXPECT_EQ(part.values[3], kUnsetParamValue);
    EXPECT_EQ(part.attrFile, L"C:\\kx\\Parts\\可変\\VP-1.csv");
    EXPECT_EQ(part.view, 3);
    // View 3 is written with two digits.
    EXPECT_EQ(palette.m_work.viewLinkText, L"03");
    EXPECT_FALSE(palette.m_work.fixedScale) << "the table has a scale";
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ParamPartLoadingTest, VariablePartPreviewsAreDrawnFromThePartInHandOnceTheLoadRegisters)
{
    ASSERT_EQ(Make(L"VP-100", 1), equipment::kParamPartBuilt);
    std::unique_ptr<host::Entity> preview;
    // With no builder registered a preview fails, even though the part was loaded above.
    SetParamBlockBuilder(nullptr);
    EXPECT_EQ(BuildPartBlockForView(palette, preview, L"KK"), -1);
    EXPECT_EQ(preview, nullptr);

    equipment::InstallParamPartBlocks();
    // The dialog's values replace the row's: the preview is drawn from them.
    KikiPlacement().parametricPart.values[0] = 1600;
    const int before = BlockCount();
    ASSERT_EQ(BuildPartBlockForView(palette, preview, L"KK"), 0);
    auto* reference = host::Cast<host::BlockReference>(preview.get());
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(BlockCount(), before + 1);
    const auto box = reference->GeomExtents();
    ASSERT_TRUE(box && box->IsValid());
    // 1600 and not the 1000 of the model's row: the preview does not go back to the parameter
    // table for its values.
    EXPECT_NEAR(box->Max().x - box->Min().x, 1600, 1e-6);

    // A part in hand without a code draws nothing and leaves no block.
    PartTable("SPRM|VP-1|6|0|99|0|\n");
    // The part table, unlike the values, is read again for each preview, so the missing SSNM is
    // noticed. The earlier preview is dropped too, not left in the pointer.
    EXPECT_EQ(BuildPartBlockForView(palette, preview, L"KK"), -1);
    EXPECT_EQ(preview, nullptr);
    EXPECT_EQ(BlockCount(), before + 1);
    // The builder is registered for the whole process and TearDown does not remove it.
    SetParamBlockBuilder(nullptr);
}

TEST_F(ParamPartLoadingTest, DoubleLinePaletteTakesTheDoubleLineCode)
{
    // The two codes differ on purpose: D001 is not parametric and P001 is, so the result shows
    // which item was read. With m_doubleLine 0 it is SSNM, with 1 it is SDNM.
    PartTable("SSNM|D001|6|0|99|0|\nSDNM|P001|6|0|99|0|\nSPRM|VP-1|6|0|99|0|\n");
    EXPECT_EQ(Make(), equipment::kNotParametricPart);
    palette.m_doubleLine = 1;
    ASSERT_EQ(Make(), equipment::kParamPartBuilt);
    EXPECT_EQ(KikiPlacement().parametricPart.doubleLine, 1);
    EXPECT_TRUE(palette.m_work.fixedScale) << "a table without SSCL keeps the magnification";
}

TEST_F(ParamPartLoadingTest, PartsThatAreNotParametricArePassedOverSilently)
{
    // In turn: a code that is not parametric, a table without SPRM, and a dash for the code.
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
    // A part table that cannot be read has its own result code but is just as silent.
    EXPECT_EQ(Make(), equipment::kParamPartTableUnreadable);
    // The transcript is not cleared in this test, so this covers every case above.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ParamPartLoadingTest, MissingTablesModelsAndBlocksAreReported)
{
    // This file exists where both "..\x" and the absolute path in the cases point. They are still
    // reported as not found, so a parameter table is not taken from outside Paramcsv.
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
        // Without this the boxes of earlier cases would add up, and both the count of one and
        // Boxes()[0] would be wrong.
        host::Transcript::Get().Clear();
        PartTable(c.table);
        EXPECT_EQ(Make(c.model), equipment::kParamPartFailed) << c.table;
        EXPECT_EQ(made, nullptr) << c.table;
        // In the P044 case the table and the model are found and only the drawing fails; even then
        // no block may stay behind.
        EXPECT_EQ(BlockCount(), before) << c.table;
        ASSERT_EQ(Boxes().size(), 1u) << c.table;
        EXPECT_EQ(Boxes()[0].text, c.message) << host::ToUtf8(Boxes()[0].text);
        EXPECT_EQ(Boxes()[0].icon, host::MessageBoxIcon::Error);
    }
}

// An air terminal 1000 wide and 800 deep (P001 in plan) with its supply arrow block at hand.
class AirTerminalPartTest : public ParamPartLoadingTest {
protected:
    // Make puts the part's values into the shared settings that Build draws from. Its own entity
    // is released, so that a filled pointer later proves Build made one. The arrow blocks can be
    // empty because the tests compare only their ids; index 0 is supply and index 1 is return.
    void SetUp() override
    {
        ParamPartLoadingTest::SetUp();
        ASSERT_EQ(Make(), equipment::kParamPartBuilt);
        made.reset();
        for (const wchar_t* name : {equipment::kSupplyArrowBlock, equipment::kReturnArrowBlock}) {
            auto blocks = host::OpenForWrite<host::BlockTable>(doc->GetDatabase().BlockTableId());
            ASSERT_TRUE(blocks);
            auto added = blocks->Add(std::make_unique<host::BlockRecord>(name));
            ASSERT_TRUE(added);
            arrowBlocks.push_back(*added);
        }
        air().on = true;
        air().arrowOn = true;
        (void)KxComn_GetScale(&scaleBefore);
    }
    // The drawing scale is global, and the tests below change it.
    void TearDown() override
    {
        KxComn_SetScale(scaleBefore);
        ParamPartLoadingTest::TearDown();
    }
    equipment::KikiAirTerminal& air() { return palette.m_update.airTerminal; }
    int Build() { return equipment::KikiDlg_BuildParamPartWithArrows(palette, made, arrows); }

    std::vector<std::unique_ptr<host::Entity>> arrows;
    std::vector<host::ObjectId> arrowBlocks;
    double scaleBefore = 1;
};

TEST_F(AirTerminalPartTest, FourArrowsStandOutsideTheCornersAtTheDrawingScalesGap)
{
    KxComn_SetScale(50);
    ASSERT_EQ(Build(), 0);
    ASSERT_NE(made, nullptr);
    EXPECT_DOUBLE_EQ(air().halfWidth, 500);
    EXPECT_DOUBLE_EQ(air().halfDepth, 400);
    // The gap is 1.5 times the scale: 1.5 × 50 = 75. It is added to half the body's size on each
    // axis, so the first arrow stands at 500 + 75 and 400 + 75.
    EXPECT_DOUBLE_EQ(air().gap, 75);
    ASSERT_EQ(arrows.size(), 4u);
    const host::Point3d corners[] = {{575, 475, 0}, {-575, 475, 0}, {-575, -475, 0},
                                     {575, -475, 0}};
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        auto* arrow = host::Cast<host::BlockReference>(arrows[i].get());
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(arrow->Position().IsEqualTo(corners[i])) << i;
        // The arrows go counterclockwise from the upper right corner, turned by 45, 135, 225 and
        // 315 degrees.
        EXPECT_NEAR(arrow->RotationRad(), (45 + 90 * static_cast<double>(i)) * std::numbers::pi / 180,
                    1e-12);
        EXPECT_EQ(arrow->BlockRecordId(), arrowBlocks[0]) << "supply";
        EXPECT_EQ(arrow->Layer(), equipment::kArrowLayer);
        EXPECT_EQ(arrow->ColorIndex(), 256);
    }
}

TEST_F(AirTerminalPartTest, OneReturnArrowStandsBelowTheBody)
{
    KxComn_SetScale(0.5);
    air().arrowReturn = 1;
    air().arrowOnePlace = 1;
    ASSERT_EQ(Build(), 0);
    // A scale of 0.5 does not give 0.75 here; the gap is 150, as a scale of 100 would give.
    EXPECT_DOUBLE_EQ(air().gap, 150);
    ASSERT_EQ(arrows.size(), 1u);
    auto* arrow = host::Cast<host::BlockReference>(arrows[0].get());
    ASSERT_NE(arrow, nullptr);
    // Half the depth plus the gap, downwards: -(400 + 150) = -550. The rotation below is 270
    // degrees.
    EXPECT_TRUE(arrow->Position().IsEqualTo({0, -550, 0}));
    EXPECT_NEAR(arrow->RotationRad(), 4.71238898038469, 1e-12);
    EXPECT_EQ(arrow->BlockRecordId(), arrowBlocks[1]) << "return";
}

TEST_F(AirTerminalPartTest, ArrowsOnlyWhenAsked)
{
    // Each case spoils one setting and leaves the others asking for arrows. The values 2 and -1
    // give no arrows and no error, and the body is still built.
    const std::function<void(equipment::KikiAirTerminal&)> cases[] = {
        [](equipment::KikiAirTerminal& a) { a.on = false; },
        [](equipment::KikiAirTerminal& a) { a.arrowOn = false; },
        [](equipment::KikiAirTerminal& a) { a.arrowReturn = 2; },
        [](equipment::KikiAirTerminal& a) { a.arrowOnePlace = -1; },
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        equipment::KikiAirTerminal kept = air();
        cases[i](air());
        arrows.clear();
        EXPECT_EQ(Build(), 0) << i;
        EXPECT_NE(made, nullptr) << i;
        EXPECT_TRUE(arrows.empty()) << i;
        // Puts the settings back, so the next case again differs in one setting only.
        air() = kept;
    }
}

TEST_F(AirTerminalPartTest, PlacementDragBuildsAirTerminalsFromTheLoad)
{
    // Registers the builder that BuildOutletPart calls, which takes the place of the direct call
    // in Build. The part loaded in SetUp is the one drawn.
    equipment::InstallAirTerminalParts();
    std::unique_ptr<host::Entity> body;
    EXPECT_EQ(equipment::BuildOutletPart(palette, body, arrows), 0);
    EXPECT_NE(body, nullptr);
    EXPECT_EQ(arrows.size(), 4u);
    // Registered for the whole process, so it is taken out again for the tests that follow.
    equipment::SetOutletPartBuilder(nullptr);
}

}  // namespace
}  // namespace tarvo::testing
