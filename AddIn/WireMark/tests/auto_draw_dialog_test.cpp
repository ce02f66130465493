// The filter dialog run as a user runs it: the stored choice shown, an empty target refused with
// the dialog open, ">>" and OK storing every work item.
#include "AddIn/WireMark/filter/auto_draw_dialog.h"

#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

namespace {

namespace fs = std::filesystem;
namespace auto_draw = wiremark::auto_draw;

// Each test starts with three work items in a parts folder that the main settings file names.
// Clicks are queued before RunModal, which takes them while it runs.
class AutoDrawDialogTest : public wiremark_test::WireMarkFixture {
protected:
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        const fs::path parts = Folder() / "parts";
        fs::create_directories(parts);
        // The fields are separated by |, so the separator key set below has to name the same
        // character or the rows would not split into code and name.
        WriteBytes(parts / host::ToPath(L"属性IDパラメータ.csv"),
                   host::ToUtf8(L"S501|E01|電灯\nS501|E02|動力\nS501|E03|弱電\n"));
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"標準部品",
                                             host::PathToText(parts)));
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"区切り記号", L"|"));
    }
    void TearDown() override
    {
        // The queue is shared by the process: a click left over here would reach the next dialog
        // that runs.
        host::InputQueue::Get().Clear();
        WireMarkFixture::TearDown();
    }
    fs::path Config() const { return SystemFolder() / "KxConfig.ini"; }
    void Click(int control)
    {
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = auto_draw::kResource, .controlId = control});
    }
};

TEST_F(AutoDrawDialogTest, AllToTargetAndOkStoresEveryItemInTableOrder)
{
    // E03 alone is stored at first, so the expected E01, E02, E03 shows that the table sets the
    // order, not the moment an item joined the target.
    ASSERT_TRUE(host::WriteProfileString(Config(), wiremark::kFilterSection, L"データ数", L"1"));
    ASSERT_TRUE(host::WriteProfileString(Config(), wiremark::kFilterSection, L"001", L"E03"));
    Click(auto_draw::kAllToTarget);
    Click(host::kIdOk);
    CAutoDrawDlg dialog;
    EXPECT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(wiremark::ReadFilterCodes(host::PathToText(Config())),
              (host::StringList{L"E01", L"E02", L"E03"}));
}

TEST_F(AutoDrawDialogTest, AnEmptyTargetIsRefusedWithTheDialogOpen)
{
    host::Transcript::Get().Clear();
    Click(auto_draw::kAllToOther);
    Click(host::kIdOk);
    CAutoDrawDlg dialog;
    // The refused OK leaves the dialog open, and the queue is then empty, which ends RunModal with
    // kIdCancel; kIdOk here would mean the empty target was accepted.
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"記入対象となる工事細目が設定されていません。");
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Error);
    EXPECT_TRUE(wiremark::ReadFilterCodes(host::PathToText(Config())).empty());
}

}  // namespace
