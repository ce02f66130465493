// The wire-size composer on a small parts library: its lists filled from the kind folder's tables
// (a wire kind repeated apart listed again), and OK posting the composed text to its owner while
// the dialog stays open.
#include "AddIn/WireMark/composer/size_composer_dialog.h"

#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/combo_box.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

namespace {

namespace fs = std::filesystem;
namespace composer = wiremark::composer;

// A window that keeps what the composer posts to it.
class ComposerOwner : public host::Window {
public:
    // The posted wParam is a pointer to a string, and the text is copied at once, so the check
    // does not depend on how long the sender keeps it. Both messages still go on to the default
    // handling.
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == composer::kComposedMessage)
            texts.push_back(*host::PointerFromParam<const std::wstring>(m.wParam));
        if (m.id == composer::kClosedMessage)
            closed = true;
        return Default(m);
    }
    std::vector<std::wstring> texts;
    bool closed = false;
};

class SizeComposerDialogTest : public wiremark_test::WireMarkFixture {
protected:
    // The tables and the settings entry naming the parts folder are written here, before a test
    // creates the dialog that reads them.
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        const fs::path parts = Folder() / "parts";
        // The last two levels turn up in the dialog as its division and its kind.
        const fs::path kind = parts / host::ToPath(L"経路/配線/電灯/天井");
        fs::create_directories(kind);
        // IV stands in two runs with VVF between them, which is what makes the wire kind list show
        // it twice.
        WriteBytes(kind / host::ToPath(L"配線サイズ.dat"),
                   host::ToUtf8(L"IV|1.6|\nIV|2.0|\nVVF|1.6-2C|\nIV|5.5|\n"));
        WriteBytes(kind / host::ToPath(L"アースサイズ.dat"), host::ToUtf8(L"-|\nE1.6|\n"));
        WriteBytes(kind / host::ToPath(L"管路材サイズ.dat"), host::ToUtf8(L"-|\nPF|16|\nPF|22|\n"));
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"標準部品",
                                             host::PathToText(parts)));
        ASSERT_TRUE(m_owner.Create({.text = L"owner"}));
    }
    void TearDown() override
    {
        (void)m_owner.Handle().Destroy();
        WireMarkFixture::TearDown();
    }
    // Reads the list through the messages a combo box answers. The buffer holds 64 characters with
    // the ending zero, so table entries used here must stay shorter.
    std::vector<std::wstring> Items(CDetailDlg& dialog, int id)
    {
        std::vector<std::wstring> items;
        const host::WindowHandle box = dialog.Item(id);
        const auto count = host::Send(box, host::msg::kComboGetCount);
        for (int i = 0; i < count; ++i) {
            wchar_t text[64] = {};
            (void)host::Send(box, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                             host::LParamFromPointer(text));
            items.emplace_back(text);
        }
        return items;
    }
    // Sets the selection and then sends the change notification as a separate step, as a user's
    // choice would; the dialog refills its dependent size list on that notification.
    void Choose(CDetailDlg& dialog, int id, int index)
    {
        (void)host::Send(dialog.Item(id), host::msg::kComboSetCurSel,
                         static_cast<host::WParam>(index));
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kComboSelChange),
                         dialog.Item(id).AsLParam());
    }
    ComposerOwner m_owner;
};

TEST_F(SizeComposerDialogTest, ListsTheKindFolderAndPostsTheComposedText)
{
    CDetailDlg dialog(&m_owner);
    ASSERT_TRUE(dialog.CreateModeless(&m_owner));
    EXPECT_EQ(Items(dialog, composer::kDivision), (std::vector<std::wstring>{L"電灯"}));
    EXPECT_EQ(Items(dialog, composer::kKind), (std::vector<std::wstring>{L"天井"}));
    EXPECT_EQ(Items(dialog, composer::kWireKind),
              (std::vector<std::wstring>{L"IV", L"VVF", L"IV"}));
    // IV's sizes are gathered from the whole table, so 5.5 from the later run appears under the
    // first IV entry too.
    EXPECT_EQ(Items(dialog, composer::kWireSize),
              (std::vector<std::wstring>{L"1.6", L"2.0", L"5.5"}));
    Choose(dialog, composer::kWireKind, 1);
    EXPECT_EQ(Items(dialog, composer::kWireSize), (std::vector<std::wstring>{L"1.6-2C"}));
    // Entry 0 is the "-" row, so entry 1 is PF.
    Choose(dialog, composer::kRacewayKind, 1);
    EXPECT_EQ(Items(dialog, composer::kRacewaySize), (std::vector<std::wstring>{L"16", L"22"}));
    (void)dialog.Item(composer::kCount).SetText(L"2");
    (void)host::Send(dialog.Handle(), host::msg::kCommand,
                     host::MakeWParam(host::kIdOk, host::notify::kButtonClicked),
                     dialog.Item(host::kIdOk).AsLParam());
    // The text is posted, not sent, and reaches the owner only once the queue is pumped.
    host::PumpUntilIdle();
    // VVF and 1.6-2C join directly, the earth left at "-" adds nothing, PF and its first size 16
    // go in parentheses after a blank, and the count 2 follows as x2.
    EXPECT_EQ(m_owner.texts, (std::vector<std::wstring>{L"VVF1.6-2C (PF16)x2"}));
    EXPECT_TRUE(dialog.Handle().Exists()) << "OK leaves the composer open";
    (void)host::Send(dialog.Handle(), host::msg::kCommand,
                     host::MakeWParam(host::kIdCancel, host::notify::kButtonClicked),
                     dialog.Item(host::kIdCancel).AsLParam());
    host::PumpUntilIdle();
    EXPECT_TRUE(m_owner.closed);
}

}  // namespace
