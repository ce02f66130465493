// The pattern editor's size field: its context menu (entries greyed by the field's state, the
// edit commands carried out), the size detail request posted to the owner with the row, and the
// colours the field answers with: highlighted until the owner resets it, grey when disabled.
#include "AddIn/WireBundle/common/dialogs/menu_edit.h"

#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/ui/canvas.h"
#include "host/ui/clipboard_text.h"
#include "host/ui/controls.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/pump.h"
#include "host/ui/system_colors.h"
#include "host/ui/window_render.h"

namespace {

constexpr int kFieldId = 400;
namespace menu_ids = wirebundle::menu_edit_ids;

// The pattern editor's part: a dialog with one size field, writing down the requests it hears.
class PatternEditorStandIn final : public host::Dialog {
public:
    PatternEditorStandIn()
        : host::Dialog(
              host::DialogTemplate{.id = 903,
                                   .caption = L"パターン",
                                   .fontFace = L"ＭＳ Ｐゴシック",
                                   .fontPt = 9,
                                   .style = host::style::kPopup | host::style::kCaption,
                                   .rectDlu = {0, 0, 140, 120},
                                   .items = {{kFieldId,
                                              L"Edit",
                                              L"IV2.0 E1.6",
                                              {6, 6, 80, 18},
                                              host::style::kBorder | host::style::kTabStop}}})
    {
    }
    ~PatternEditorStandIn() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == wirebundle::kSizeDetailAskedMessage) {
            heard.push_back(L"asked " + std::to_wstring(m.wParam) + L" " +
                            std::to_wstring(m.lParam));
            return 0;
        }
        return host::Dialog::OnMessage(m);
    }
    std::vector<std::wstring> heard;
};

class MenuEdit : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        ASSERT_TRUE(m_editor.CreateModeless(nullptr));
        ASSERT_TRUE(m_field.Bind(m_editor.Item(kFieldId)));
        m_field.SetOwner(&m_editor, 3);
    }
    void TearDown() override
    {
        m_editor.End(host::kIdCancel);
        WireBundleFixture::TearDown();
    }
    // Right-clicks the field and answers its menu with the entry's text.
    void Choose(const wchar_t* entry)
    {
        host::InputQueue::Get().Push(host::MenuAnswer{.itemText = entry});
        EXPECT_TRUE(m_editor.ApplyAction(
            host::UiAction{.controlId = kFieldId, .verb = host::UiVerb::RightClick}));
        host::PumpUntilIdle();
    }
    // The entries greyed in the menu as it would show now, top to bottom.
    std::vector<std::wstring> Greyed() const
    {
        const host::Menu menu = m_field.ContextMenu();
        std::vector<std::wstring> greyed;
        for (int i = 0; i < menu.Count(); ++i)
            if (!menu.IsSeparator(i) && !menu.IsEnabled(menu.ItemId(i)))
                greyed.push_back(menu.ItemText(i));
        return greyed;
    }
    // What the field's colour request, as the field sends it to the editor, answers.
    std::pair<host::Rgb, host::Brush> AskedColors()
    {
        host::Canvas canvas(10, 10);
        host::ControlColorRecord record{.control = m_field.Handle(), .controlId = kFieldId};
        EXPECT_NE(host::Send(m_editor.Handle(), host::msg::kControlColorEdit,
                             host::WParamFromPointer(&canvas), host::LParamFromPointer(&record)),
                  0);
        return {canvas.SetTextRgb({}), record.brush};  // the colour it had been set to
    }
    static void PutOnClipboard(const wchar_t* text)
    {
        ASSERT_TRUE(host::OpenClipboard({}));
        ASSERT_TRUE(host::EmptyClipboard() && host::SetClipboardUnicodeText(text));
        host::CloseClipboard();
    }

    PatternEditorStandIn m_editor;
    CMenuEdit m_field;
};

TEST_F(MenuEdit, TheSizeDetailEntryPostsTheRowAndHighlightsTheFieldUntilReset)
{
    const auto normal = AskedColors();
    EXPECT_EQ(normal.first, host::SystemColor(host::sys_color::kWindowText));
    EXPECT_EQ(normal.second, host::SolidBrush(host::SystemColor(host::sys_color::kWindow)));

    EXPECT_EQ(host::RenderWindowWithMenuToPng(m_editor.Handle(), m_field.ContextMenu(), {40, 30},
                                              host::PathToText(Folder() / "menu-edit.png")),
              host::Status::Ok);
    Choose(L"サイズ詳細");
    EXPECT_EQ(m_editor.heard, (std::vector<std::wstring>{L"asked 3 0"}));
    EXPECT_TRUE(m_field.IsHighlighted());
    EXPECT_EQ(m_field.Selection(), (host::TextSelection{0, 10})) << "the whole text";
    EXPECT_EQ(host::FocusedWindow(), m_field.Handle());
    const auto highlighted = AskedColors();
    EXPECT_EQ(highlighted.first, (host::Rgb{0, 0, 0}));
    EXPECT_EQ(highlighted.second, host::SolidBrush({255, 255, 0}));
    EXPECT_EQ(host::RenderWindowToPng(m_editor.Handle(),
                                      host::PathToText(Folder() / "menu-edit-highlighted.png")),
              host::Status::Ok);

    (void)m_field.Handle().Enable(false);  // disabled wins over the highlight
    EXPECT_EQ(AskedColors().second,
              host::SolidBrush(host::SystemColor(host::sys_color::kButtonFace)));
    EXPECT_EQ(AskedColors().first, host::SystemColor(host::sys_color::kGrayText));
    (void)m_field.Handle().Enable(true);
    m_field.ResetHighlight();
    EXPECT_FALSE(m_field.IsHighlighted());
    EXPECT_EQ(AskedColors(), normal);
    EXPECT_FALSE(m_field.Handle().NeedsPaint()) << "repainted at once";
}

TEST_F(MenuEdit, WithoutAnOwnerTheSizeDetailEntryDoesNothing)
{
    m_field.SetOwner(nullptr, 3);
    Choose(L"サイズ詳細");
    EXPECT_TRUE(m_editor.heard.empty());
    EXPECT_FALSE(m_field.IsHighlighted());
}

TEST_F(MenuEdit, EntriesAreGreyedAsTheFieldsStateSays)
{
    const std::wstring undo = L"元に戻す(&U)", cut = L"切り取り(&T)", copy = L"コピー(&C)",
                       paste = L"貼り付け(&P)", clear = L"削除(&D)", all = L"すべて選択(&A)",
                       size = L"サイズ詳細(&S)";
    // Fresh: nothing to undo, no selection, an empty clipboard.
    EXPECT_EQ(Greyed(), (std::vector<std::wstring>{undo, cut, copy, paste, clear}));
    // After a change, with the whole text selected and text on the clipboard.
    m_field.SetSel(0, 0);
    m_field.ReplaceSel(L"x");
    m_field.SetSel(0, -1);
    PutOnClipboard(L"CV8sq");
    EXPECT_EQ(Greyed(), (std::vector<std::wstring>{all}));
    // Read-only: only copying and selecting are left.
    m_field.SetReadOnly(true);
    m_field.SetSel(0, 1);
    EXPECT_EQ(Greyed(), (std::vector<std::wstring>{size, undo, cut, paste, clear}));
    m_field.SetReadOnly(false);
    m_field.Handle().SetText(L"");
    EXPECT_EQ(Greyed(), (std::vector<std::wstring>{undo, cut, copy, all}));
    // A greyed entry chosen is no choice.
    Choose(L"すべて選択");
    Choose(L"元に戻す");
    EXPECT_EQ(m_field.Handle().Text(), L"");
}

TEST_F(MenuEdit, TheEditEntriesCarryOutTheirCommandsOnTheField)
{
    Choose(L"すべて選択");
    EXPECT_EQ(m_field.Selection(), (host::TextSelection{0, 10}));
    m_field.SetSel(0, 5);
    Choose(L"コピー");
    m_field.SetSel(5, -1);
    Choose(L"削除");
    EXPECT_EQ(m_field.Handle().Text(), L"IV2.0");
    Choose(L"貼り付け");
    EXPECT_EQ(m_field.Handle().Text(), L"IV2.0IV2.0");
    Choose(L"元に戻す");
    EXPECT_EQ(m_field.Handle().Text(), L"IV2.0");
    m_field.SetSel(0, 2);
    Choose(L"切り取り");
    EXPECT_EQ(m_field.Handle().Text(), L"2.0");
    Choose(L"貼り付け");
    EXPECT_EQ(m_field.Handle().Text(), L"IV2.0");
    EXPECT_TRUE(m_editor.heard.empty());
}

}  // namespace
