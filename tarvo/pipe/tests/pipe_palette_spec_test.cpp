// The pipe palette's spec mode: the classification's spec taken with "スペック", the spec's pipe
// material shown in place of the material list with its size table, a material without a table
// given the customer's default tables or SGP's, and a spec named by an add-in.
#include "tarvo/addin/spec_exports.h"

#include "pipe_palette_fixture.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/app/tests/addin_fixture.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/base/modules.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

namespace tarvo::testing {
namespace {

namespace ids = pipe_ids;

// Fixture for spec mode. It leaves opening the palette to each test, because the options must be
// set beforehand and one test starts without a palette.
class PipePaletteSpecTest : public PipePaletteTest {
protected:
    void TearDown() override
    {
        // The palette and the spec name outlive a test, so both are reset here, the palette first,
        // while the base fixture's installation still stands.
        pipe::ResetPipePalette();
        CurrentSpecName().clear();
        PipePaletteTest::TearDown();
    }
    // The spec file name: the pipe class (0) gives material for the sizes 15 to 100.
    void WriteSpec(const std::wstring& name, const std::wstring& material)
    {
        fs::create_directories(SystemDir() / "スペック");
        // MATERIAL ends up as the class's text and COLOR=3 as its record {COLOR, 3}; NAME and
        // FROMTO do not appear in that record.
        const std::wstring text =
            L"[0-001]\nNAME=管\nFROMTO=15-100\nMATERIAL=" + material + L"\nCOLOR=3\n";
        WriteBytes(SystemDir() / "スペック" / (host::ToUtf8(name) + ".spec"),
                   host::Encode(text, host::TextEncoding::Cp932).value());
    }
    void ClickSpec(bool checked)
    {
        // The sent notification does not move the check itself, so the state is set first, as the
        // handler finds it after a real click. Passing true twice therefore repeats the request
        // and does not toggle it.
        duct::controls::SetCheck(Control(ids::kSpecCheck), checked);
        (void)host::Send(Palette().Handle(), host::msg::kCommand,
                         host::MakeWParam(ids::kSpecCheck, host::notify::kButtonClicked),
                         Control(ids::kSpecCheck).AsLParam());
    }
    // The material field of the palette's size rows, once for all rows (empty when mixed).
    std::wstring SizeRowsMaterial()
    {
        // Rows with SGP and SGP give SGP; SGP and VLP give an empty text, as does a row with fewer
        // than two fields or an empty table. A match with a name thus also proves that there are
        // rows.
        std::wstring material;
        for (const host::StringList& row : Palette().m_sizeRows) {
            if (row.size() < 2 || (!material.empty() && row[1] != material))
                return L"";
            material = row[1];
        }
        return material;
    }
};

TEST_F(PipePaletteSpecTest, TheSpecCheckTakesTheClassificationsSpecAndDropsItAgain)
{
    UseOptions("PLANT_SPEC=ON");
    CPipeView& palette = OpenPalette();
    // The spec file is found by the classification's name, so the palette has to be open before
    // the file can be written.
    const std::wstring classification = palette.m_strClassification;
    ASSERT_FALSE(classification.empty());
    WriteSpec(classification, L"VLP");
    // The starting state, which the end of the test expects back after the check is cleared.
    ASSERT_EQ(SizeRowsMaterial(), L"SGP");
    EXPECT_FALSE(Enabled(ids::kSpecPartsButton));

    ClickSpec(true);
    EXPECT_EQ(CurrentSpecName(), classification);
    EXPECT_EQ(palette.m_specTexts[0], L"VLP");
    EXPECT_EQ(CPipeView_GetSettingText(0), L"VLP");
    EXPECT_EQ(palette.m_specRecords[0], (host::StringList{L"COLOR", L"3"}));
    EXPECT_EQ(palette.m_specMaterialText.Text(), L"VLP");
    EXPECT_TRUE(palette.m_specMaterialText.IsVisible());
    EXPECT_FALSE(Visible(ids::kMaterialList));
    EXPECT_FALSE(Enabled(ids::kMaterialList));
    EXPECT_FALSE(Enabled(ids::kDetailButton));
    EXPECT_TRUE(Enabled(ids::kSpecPartsButton));
    // The size rows change with the material: they now come from VLP's table, not from the one of
    // the list's choice.
    EXPECT_EQ(SizeRowsMaterial(), L"VLP");

    ClickSpec(false);
    EXPECT_TRUE(CurrentSpecName().empty());
    EXPECT_TRUE(palette.m_specTexts[0].empty());
    EXPECT_FALSE(palette.m_specMaterialText.IsVisible());
    EXPECT_TRUE(Visible(ids::kMaterialList));
    EXPECT_TRUE(Enabled(ids::kMaterialList));
    EXPECT_FALSE(Enabled(ids::kSpecPartsButton));
    EXPECT_EQ(SizeRowsMaterial(), L"SGP");
}

TEST_F(PipePaletteSpecTest, AClassificationWithoutASpecFileLeavesSpecModeOff)
{
    UseOptions("PLANT_SPEC=ON");
    CPipeView& palette = OpenPalette();
    ClickSpec(true);
    // The check was clicked, but without a file the name is not kept, so the material list stays
    // in use.
    EXPECT_TRUE(CurrentSpecName().empty());
    EXPECT_FALSE(palette.m_bSpecActive);
    EXPECT_TRUE(Enabled(ids::kMaterialList));
}

TEST_F(PipePaletteSpecTest, AMaterialWithoutATableTakesTheDefaultTablesOrSGPs)
{
    UseOptions("PLANT_SPEC=ON");
    CPipeView& palette = OpenPalette();
    const std::wstring classification = palette.m_strClassification;
    WriteSpec(classification, L"XLP");
    const fs::path materials = SystemDir() / "材質";
    // The fallback is reached only while XLP has no table of its own.
    ASSERT_FALSE(fs::exists(materials / "XLP-RT.csv"));

    ClickSpec(true);
    EXPECT_TRUE(palette.m_bSpecActive);
    EXPECT_EQ(SizeRowsMaterial(), L"SGP") << "no default tables: SGP's rows";
    // Borrowing SGP's rows writes no file for XLP. If it did, the default tables added below would
    // no longer be taken.
    EXPECT_FALSE(fs::exists(materials / "XLP-RT.csv"));

    fs::create_directories(SystemDir() / "Custom" / "配管");
    // KX in the second field marks the origin of the rows, so they can be told from SGP's.
    WriteBytes(SystemDir() / "Custom" / "配管" / "KX-RT.csv", "15|KX|21.7|2.8|0|KX15\n");
    WriteBytes(SystemDir() / "Custom" / "配管" / "KX-RB.csv", "15|KX\n");
    ClickSpec(true);
    // Both default tables are copied byte for byte under the material's name. Their contents are
    // not rewritten, which is why the rows then say KX and not XLP.
    EXPECT_EQ(ReadBytes(materials / "XLP-RT.csv"), "15|KX|21.7|2.8|0|KX15\n");
    EXPECT_EQ(ReadBytes(materials / "XLP-RB.csv"), "15|KX\n");
    EXPECT_EQ(SizeRowsMaterial(), L"KX");
}

TEST_F(PipePaletteSpecTest, AnAddInsSpecIsStoredAndAppliedByTheOpenPalette)
{
    KXAddinSetSpec(L"S9");
    EXPECT_EQ(CurrentSpecName(), L"S9") << "stored without a palette";
    // A null name clears the stored spec.
    KXAddinSetSpec(nullptr);
    EXPECT_TRUE(CurrentSpecName().empty());

    ShowPipeView(L"配管");
    CPipeView& palette = Palette();
    WriteSpec(L"S9", L"VLP");
    KXAddinSetSpec(L"S9");
    // The name is stored at once, but the palette applies it only when its messages are pumped, so
    // a caller cannot rely on the new material directly after the call.
    EXPECT_FALSE(palette.m_bSpecActive) << "the palette is told by a posted message";
    host::PumpUntilIdle();
    EXPECT_TRUE(palette.m_bSpecActive);
    EXPECT_EQ(palette.m_specTexts[0], L"VLP");
    EXPECT_EQ(SizeRowsMaterial(), L"VLP");
}

class PipeSpecExportTest : public AddInTest {};

TEST_F(PipeSpecExportTest, TheLoadedPlugInExportsTheSpecCall)
{
    UseSettingsText("");
    host::ModuleHandle tarvo;
    ASSERT_NE(NewDrawingWithPlugIn(tarvo), nullptr);
    using SetSpecFn = void(const wchar_t*);
    // The function is looked up by its name as text, so the compiler checks neither the name nor
    // the signature; a change to the export has to be repeated here.
    auto* setSpec = host::FindExportAs<SetSpecFn*>(tarvo, "KXAddinSetSpec");
    ASSERT_NE(setSpec, nullptr);
    setSpec(L"S9");  // without a palette only stored; nothing to crash on
    setSpec(nullptr);
}

}  // namespace
}  // namespace tarvo::testing
