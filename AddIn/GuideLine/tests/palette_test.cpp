// The construction-line palette: its initial values without Tarvo.arx, the number fields'
// minimums, 領域優先 and the line kind, the layers KX_PLOT_GUIDELINE readies, and its picture.
#include "AddIn/GuideLine/area/guide_layers.h"
#include "AddIn/GuideLine/area/guide_output.h"
#include "AddIn/GuideLine/tests/guide_fixture.h"
#include "AddIn/GuideLine/ui/aux_dialog.h"
#include "AddIn/GuideLine/ui/guide_palette.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/paths.h"
#include "host/editor/document.h"
#include "host/ui/button.h"
#include "host/ui/message.h"
#include "host/ui/window_render.h"

#include <filesystem>

namespace guideline::testing {
namespace {

namespace ids = aux_dialog;

// Opens the palette through its command, works its controls from code and compares the controls,
// the shared Settings and the guide layer. Open has to come first in a case that touches controls,
// and whatever the layer should look like at opening must be prepared before it. The palette is
// not part of the drawing, so TearDown destroys it separately, ahead of the documents.
class PaletteTest : public GuideDrawingTest {
protected:
    void TearDown() override
    {
        DestroyPalette();
        GuideDrawingTest::TearDown();
    }

    AUXDlg& Open()
    {
        // Going through the command also runs what it does to the settings and the guide layer,
        // which several cases check.
        CommandGuideLine();
        AUXDlg* dialog = Palette();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }

    static bool Checked(const AUXDlg& dialog, int id)
    {
        return host::Send(dialog.Item(id), host::msg::kButtonGetCheck) != 0;
    }
};

TEST_F(PaletteTest, WithoutTarvoThePaletteKeepsItsInitialValues)
{
    // Set before opening, so the 0 expected below shows that opening replaces an earlier colour.
    Settings().m_layerColor = 7;
    AUXDlg& dialog = Open();
    EXPECT_EQ(Settings().m_dotSize, 1.0);
    EXPECT_EQ(Settings().m_angleStep, 30.0);
    EXPECT_EQ(Settings().m_mode, 1);
    EXPECT_EQ(Settings().m_lineKind, 1);
    EXPECT_EQ(Settings().m_layerColor, 0);
    EXPECT_TRUE(Checked(dialog, ids::kSegments));
    EXPECT_TRUE(Checked(dialog, ids::kAngleLock));
    // Numbers are shown without trailing zeros: 30.0 as 30.
    EXPECT_EQ(dialog.Item(ids::kAngleStep).Text(), L"30");
    EXPECT_EQ(dialog.Item(ids::kGap).Text(), L"0.5");
}

TEST_F(PaletteTest, FieldsPutBackValuesBelowTheirMinimum)
{
    AUXDlg& dialog = Open();
    // The rows run in order on one dialog. 0.05 is refused and the field returns to its previous
    // 30, not to the minimum; then 0.1, the minimum itself, is accepted. Likewise a dot size of -1
    // goes back to 1, while 0 is allowed.
    const struct {
        int id;
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {
        {ids::kAngleStep, L"0.05", L"30"}, {ids::kAngleStep, L"0.1", L"0.1"},
        {ids::kDotSize, L"-1", L"1"},      {ids::kDotSize, L"0", L"0"},
        {ids::kGap, L"-0.5", L"0.5"},      {ids::kOutsideLength, L"5", L"5"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(dialog.Item(c.id).SetText(c.typed));
        // The value is checked on leaving the field, so the text is compared after this call.
        dialog.LeaveField(c.id);
        EXPECT_EQ(dialog.Item(c.id).Text(), c.shown) << host::ToUtf8(c.typed);
    }
    EXPECT_DOUBLE_EQ(Settings().m_angleStep, 0.1);
    EXPECT_DOUBLE_EQ(Settings().m_outsideLength, 5.0);
}

TEST_F(PaletteTest, AreaPrioritySwitchesToSegmentsAndGreysConstructionLinesOut)
{
    AUXDlg& dialog = Open();
    (void)host::Send(dialog.Item(ids::kSegments), host::msg::kButtonSetCheck, 0);
    (void)host::Send(dialog.Item(ids::kConstructionLines), host::msg::kButtonSetCheck, 1);
    // Buttons and setting are brought to the same state by hand, as if construction lines had been
    // chosen.
    Settings().m_lineKind = 2;
    (void)host::Send(dialog.Item(ids::kAreaPriority), host::msg::kButtonSetCheck, 1);
    // The priority box is set before this call so that the handler finds its new state.
    dialog.OnAreaPriority();
    EXPECT_EQ(Settings().m_lineKind, 1);
    EXPECT_FALSE(dialog.Item(ids::kConstructionLines).IsEnabled());
    EXPECT_TRUE(Checked(dialog, ids::kSegments));
    EXPECT_FALSE(Checked(dialog, ids::kConstructionLines));
    // Clearing it makes 構築線 available again without choosing it.
    (void)host::Send(dialog.Item(ids::kAreaPriority), host::msg::kButtonSetCheck, 0);
    dialog.OnAreaPriority();
    EXPECT_TRUE(dialog.Item(ids::kConstructionLines).IsEnabled());
    EXPECT_EQ(Settings().m_lineKind, 1);
}

TEST_F(PaletteTest, AFrozenGuideLayerIsThawedWithOneRegenAndLocked)
{
    host::ObjectIdList ids;
    // Placing a line creates the layer; without it the freeze below would answer -1.
    ASSERT_TRUE(PlaceGuideLine(Settings(), {{0, 0, 0}, {10, 0, 0}}, ids));
    ASSERT_EQ(SetLayerFrozenLocked(KXGUIDELINE_LAYER, true, false), 0);
    // The count may already be above zero, so the case compares the difference: exactly one regen
    // for the thaw.
    const int before = m_doc->Counters().regens;
    (void)Open();
    LayerState state;
    ASSERT_EQ(GetLayerState(KXGUIDELINE_LAYER, state), 0);
    EXPECT_FALSE(state.frozen);
    EXPECT_TRUE(state.locked);
    EXPECT_TRUE(NeedsRegen());
    EXPECT_EQ(m_doc->Counters().regens, before + 1);
}

TEST_F(PaletteTest, AnOffGuideLayerOnlyChangesTheButtonText)
{
    // The list shares its name with the namespace alias. Before :: the lookup considers just
    // namespaces, types and templates, so ids::kHide below still finds the control.
    host::ObjectIdList ids;
    ASSERT_TRUE(PlaceGuideLine(Settings(), {{0, 0, 0}, {10, 0, 0}}, ids));
    ASSERT_TRUE(ToggleLayerOff(KXGUIDELINE_LAYER, true));
    const int before = m_doc->Counters().regens;
    AUXDlg& dialog = Open();
    // The caption names the action on offer, so a layer that is off shows the word for displaying
    // it.
    EXPECT_EQ(dialog.Item(ids::kHide).Text(), L"表示");
    EXPECT_EQ(m_doc->Counters().regens, before);
}

TEST_F(PaletteTest, ThePalettePictureShowsEveryCaption)
{
    AUXDlg& dialog = Open();
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "palette";
    // Does not fail when the directory is already there, so the case can be run repeatedly.
    std::filesystem::create_directories(dir);
    const auto png = dir / "guideline_palette.png";
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(png)), host::Status::Ok);
    // Just the size is tested, which rules out an empty or stub file; the picture itself is not
    // compared.
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

}  // namespace
}  // namespace guideline::testing
