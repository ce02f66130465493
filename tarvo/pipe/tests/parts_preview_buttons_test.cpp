// The preview pane's buttons in the design manager: the rows that get the toggles, the header
// band naming their states, the double-line toggle listing again, and a single-line-only folder
// turning the toggle off and disabling it.
#include "parts_preview_fixture.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/draw_op.h"
#include "host/ui/message.h"

namespace tarvo::testing {
namespace {

// Opens the preview pane under a given design-manager row number and checks which toggles it
// makes, what the header band says and how the line mode changes the listing. OpenPane lists the
// folder before it returns, and OnFirstShow must run before the toggle pointers are looked at.
// BandTexts has the pane draw onto a canvas as large as its client area and keeps the recorded
// text operations in drawing order, so the band is checked by its wording and not by pixels.
std::vector<std::wstring> BandTexts(CPreView& pane)
{
    const host::RectPx client = pane.Handle().ClientRect();
    host::Canvas canvas(client.Width(), client.Height());
    pane.DrawContent(canvas);
    std::vector<std::wstring> texts;
    for (const host::DrawOp& op : canvas.Recording())
        if (op.kind == host::DrawOpKind::Text)
            texts.push_back(op.text);
    return texts;
}

TEST_F(PartsPreviewTest, TheDesignManagersRowsGetTheirTogglesOverTheHeaderBand)
{
    struct Case {
        std::optional<int> number;
        bool lineToggle;
        bool pictureToggle;
    };
    // Row 5 and -1 still sit in a tabbed frame but get no toggles; std::nullopt gives the plain
    // palette frame.
    const Case cases[] = {
        {0, true, true}, {1, true, true},  {2, true, false},  {7, true, false},
        {5, false, false}, {-1, false, false}, {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number ? std::to_string(*c.number) : "a parts palette");
        CPreView& pane = OpenPane(1, false, kRoutePartsFolder, c.number);
        pane.OnFirstShow();
        EXPECT_EQ(pane.m_doubleLineButton != nullptr, c.lineToggle);
        EXPECT_EQ(pane.m_pictureButton != nullptr, c.pictureToggle);
        EXPECT_EQ(pane.m_homeButton, nullptr) << "no button strip in the module";
        if (c.number && *c.number >= 0)
            EXPECT_EQ(pane.m_caption, L"   部品") << "the host's title";
        // Without the toggle m_doubleLineButton is null, so the checks below must not be reached.
        if (!c.lineToggle)
            continue;
        EXPECT_EQ(pane.m_doubleLineButton->Check(), host::kChecked);
        const std::vector<std::wstring> texts = BandTexts(pane);
        EXPECT_NE(std::find(texts.begin(), texts.end(), L"  複線"), texts.end());
        // Both sides are compared as booleans, so rows 2 and 7 also prove that the picture text is
        // absent.
        EXPECT_EQ(std::find(texts.begin(), texts.end(), L"  絵柄") != texts.end(), c.pictureToggle);
    }
}

TEST_F(PartsPreviewTest, TheDoubleLineToggleListsTheFolderAgainInItsLineMode)
{
    // The sample folder has the double-line VALVED-01.dxf; this adds the single-line drawing, so
    // VALVE resolves to a file in both modes.
    WriteBytes(RouteParts() / "VALVES-01.dxf", "0\nEOF\n");
    CPreView& pane = OpenPane(1, false, kRoutePartsFolder, 1);
    pane.OnFirstShow();
    ASSERT_NE(pane.m_doubleLineButton, nullptr);
    EXPECT_EQ(pane.m_partPaths.front(), kRoutePartsFolder + L"VALVED-01.dxf");
    // The check state is changed first and the click notification sent after it, so the pane's
    // handler meets the button already unchecked.
    pane.m_doubleLineButton->SetCheck(host::kUnchecked);
    (void)host::Send(pane.Handle(), host::msg::kCommand,
                     host::MakeWParam(pipe::preview::kDoubleLineButton, host::notify::kButtonClicked),
                     pane.m_doubleLineButton->Handle().AsLParam());
    EXPECT_FALSE(pane.m_doubleLine);
    EXPECT_EQ(pane.m_partPaths.front(), kRoutePartsFolder + L"VALVES-01.dxf");
    const std::vector<std::wstring> texts = BandTexts(pane);
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"  単線"), texts.end());
}

TEST_F(PartsPreviewTest, ASingleLineOnlyFolderTurnsTheDesignManagersToggleOffAndDisablesIt)
{
    // The entry names 空調機器, the parent of the fan folder. The pane opens on the route parts, which
    // lie outside it, so the switch comes from showing the fan folder later.
    UseEnvironment("単線機器=空調機器\n");
    CPreView& pane = OpenPane(0, false, kRoutePartsFolder, 0);
    pane.OnFirstShow();
    ASSERT_NE(pane.m_doubleLineButton, nullptr);
    pane.OnShowFolder(kFanFolder.c_str());
    EXPECT_EQ(pane.m_doubleLineButton->Check(), host::kUnchecked);
    EXPECT_FALSE(pane.m_doubleLineButton->Handle().IsEnabled());
    EXPECT_FALSE(pane.m_doubleLine);
    pane.OnShowFolder(kRoutePartsFolder.c_str());
    EXPECT_TRUE(pane.m_doubleLineButton->Handle().IsEnabled()) << "another folder: enabled again";
}

}  // namespace
}  // namespace tarvo::testing
