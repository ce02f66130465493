/*
 * Runs the modal setup dialog for text height, text width and line spacing against queued input,
 * then checks what it showed, what it stored and what it left in its members. The edits show units
 * while the file and the members hold hundredths, so 350 in the file appears as 3.5. Type() and
 * Click() only queue actions; nothing happens until RunModal() takes them, and it ends with a
 * cancel when the queue runs dry.
 */
#include "AddIn/KXOStdInfo/settings/setup_dialog.h"

#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"

#include "host/ui/messages.h"

namespace kxostd_test {
namespace {

namespace setupIds = kxostd::setup_ids;

class SetupDialogTest : public StdInfoFixture {
protected:
    static void Type(int control, const wchar_t* text)
    {
        host::InputQueue::Get().Push(host::UiAction{.windowId = setupIds::kResource,
                                                    .controlId = control,
                                                    .verb = host::UiVerb::Set,
                                                    .value = std::wstring(text)});
    }
    static void Click(int control)
    {
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = setupIds::kResource, .controlId = control});
    }
    // The edits' texts as the dialog opens: height, width, line spacing.
    static std::vector<std::wstring> ShownValues()
    {
        std::vector<std::wstring> shown;
        // The hook runs while the dialog waits for input, which is the moment its edits can be
        // read. It may run more than once, so only the first call records.
        host::SetModalDialogWaitHook([&shown](host::Dialog& dialog) {
            if (shown.empty())
                for (int id : {setupIds::kHeight, setupIds::kWidth, setupIds::kLineSpacing})
                    shown.push_back(dialog.Item(id).Text());
        });
        CSetupDlg dialog;
        // Nothing is queued, so the dialog closes by itself with a cancel once the hook has run.
        EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
        // The hook refers to the local vector, so it must be removed before this function returns.
        host::SetModalDialogWaitHook({});
        return shown;
    }
};

TEST_F(SetupDialogTest, ShowsTheFilesValuesInHundredths)
{
    SetStd(L"文字高さ", L"350");
    SetStd(L"行間隔", L"525");
    // The test sets no width, and the edit shows 2.8.
    EXPECT_EQ(ShownValues(), (std::vector<std::wstring>{L"3.5", L"2.8", L"5.25"}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SetupDialogTest, WithoutADataFolderSaysSoAndShowsThreeTwoAndFive)
{
    UnsetDataFolder();
    // These values differ from the ones shown with a data folder, where the width is 2.8 and not
    // 2.
    EXPECT_EQ(ShownValues(), (std::vector<std::wstring>{L"3", L"2", L"5"}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Excelﾌｧｲﾙのﾊﾟｽが設定されていません."}));
}

TEST_F(SetupDialogTest, AcceptedValuesAreStoredTimesAHundred)
{
    Type(setupIds::kHeight, L"5");
    Type(setupIds::kWidth, L"2.8");
    Type(setupIds::kLineSpacing, L"5");
    Click(host::kIdOk);
    CSetupDlg dialog;
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_EQ(StdValue(L"文字高さ"), L"500");
    EXPECT_EQ(StdValue(L"文字幅"), L"280");
    EXPECT_EQ(StdValue(L"行間隔"), L"500");
    // The members hold hundredths like the file, here 2.8 times 100 as 280, so a caller must not
    // scale them again.
    EXPECT_DOUBLE_EQ(dialog.m_textHeight, 500.0);
    EXPECT_DOUBLE_EQ(dialog.m_textWidth, 280.0);
    EXPECT_DOUBLE_EQ(dialog.m_lineSpacing, 500.0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SetupDialogTest, RefusedValuesKeepTheDialogOpenAndTheFileAsItWas)
{
    struct Case {
        const char* what;
        const wchar_t* height;
        const wchar_t* width;
        const wchar_t* spacing;
        const char* message;
    };
    // Each case breaks one rule. 5.1 is refused against a spacing of 5, while the test above shows
    // that a height equal to the spacing is accepted.
    const Case cases[] = {
        {"a height above the line spacing", L"5.1", L"2", L"5", "文字高さが行間隔より大きいです。"},
        {"a width of 0", L"3", L"0", L"5", "入力値が間違っています。"},
        {"a negative line spacing", L"3", L"2", L"-5", "入力値が間違っています。"},
        {"a text that is no number", L"abc", L"2", L"5", "入力値が間違っています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Transcript::Get().Clear();
        Type(setupIds::kHeight, c.height);
        Type(setupIds::kWidth, c.width);
        Type(setupIds::kLineSpacing, c.spacing);
        Click(host::kIdOk);
        CSetupDlg dialog;
        EXPECT_EQ(dialog.RunModal(), host::kIdCancel);  // still open when the queue ran dry
        EXPECT_EQ(Boxes(), (std::vector<std::string>{c.message}));
        // The height is still missing from the file, so a refused OK did not store part of the
        // input.
        EXPECT_EQ(StdValue(L"文字高さ"), L"");
    }
}

TEST_F(SetupDialogTest, WithoutADataFolderAcceptedValuesReachOnlyTheCaller)
{
    UnsetDataFolder();
    Type(setupIds::kHeight, L"4");
    Click(host::kIdOk);
    CSetupDlg dialog;
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    EXPECT_DOUBLE_EQ(dialog.m_textHeight, 400.0);
    // No spacing was typed, so this is the 5 that the dialog opened with, times a hundred.
    EXPECT_DOUBLE_EQ(dialog.m_lineSpacing, 500.0);
    EXPECT_EQ(StdValue(L"文字高さ"), L"");
}

}  // namespace
}  // namespace kxostd_test
