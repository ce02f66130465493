/*
 * Drives the main dialog through simulated input. Each test puts text and lines into the drawing,
 * queues the points or message box answers a button will ask for, presses the button, and then
 * reads the transcript, the sheet name label and the drawing. Input has to be queued before the
 * click, because a button runs to its end inside the click and takes an empty queue as a cancel.
 * The tests cover the missing data folder, repeated point requests, the take-off check with its
 * question, and the keys and close action that hide the dialog.
 */
#include "AddIn/KXOStdInfo/ui/main_dialog.h"

#include "AddIn/KXOStdInfo/frames/frame_marks.h"
#include "AddIn/KXOStdInfo/frames/sheet_numbers.h"
#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/ui/frame_window.h"
#include "host/ui/input_messages.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

namespace kxostd_test {
namespace {

namespace mainIds = kxostd::main_ids;

constexpr char kQuestion[] = "情報が設定されていない標準図があります。";

class MainDialogTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        m_dialog = std::make_unique<CMainDlg>(&host::MainFrame());
        ASSERT_TRUE(m_dialog->CreateModeless());
    }
    void TearDown() override
    {
        // The dialog goes first, while the drawing and host state that the base fixture takes down
        // still exist.
        m_dialog.reset();
        StdInfoFixture::TearDown();
    }
    // Presses a button and returns once its command has finished. A failed assertion here leaves
    // only this helper, so the calling test still runs on.
    void Click(int control)
    {
        // Clearing first makes Boxes() and Printed() report this click alone, which the exact list
        // comparisons below depend on.
        host::Transcript::Get().Clear();
        ASSERT_TRUE(m_dialog->ApplyAction(
            host::UiAction{.windowId = mainIds::kResource, .controlId = control}));
    }
    static void QueuePoint(const wchar_t* point)
    {
        host::InputQueue::Get().Push(host::TypedText{point});
    }
    static void QueueAnswer(int answer)
    {
        host::InputQueue::Get().Push(host::MessageBoxAnswer{answer});
    }
    // Two strings under the first information group's name are enough for the take-off check to
    // count the sheet as informed.
    void Inform(host::ObjectId text)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(text, kxostd::kFirstInfoApp, {L"h0", L"h1"}),
                  hostutil::XDataWrite::Written);
    }
    std::wstring SheetName() const { return m_dialog->Item(mainIds::kSheetName).Text(); }

    std::unique_ptr<CMainDlg> m_dialog;
};

TEST_F(MainDialogTest, EveryButtonStopsWhenTheDataFolderIsNotSet)
{
    UnsetDataFolder();
    for (int button : {mainIds::kSizeSettings, mainIds::kInfoCheck, mainIds::kTakeoffCheck}) {
        SCOPED_TRACE(button);
        QueuePoint(L"100,100");
        Click(button);
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"Excelﾌｧｲﾙのﾊﾟｽが設定されていません."}));
        EXPECT_EQ(host::InputQueue::Get().Size(), 1u);  // no point was asked for
        // The unused point is dropped so that the next button again starts with exactly one queued
        // point.
        host::InputQueue::Get().Clear();
    }
}

TEST_F(MainDialogTest, APointOutsideTheFramesOrInAFrameWithoutSheetNumberIsAskedAgain)
{
    (void)AddText(100, 100, L"Ａ－１");
    // Three points for one click: the first lies left of the frames, the second in a frame without
    // a sheet number, and the third in the frame that holds the text at (100,100).
    QueuePoint(L"-10,100");
    QueuePoint(L"30000,100");
    QueuePoint(L"500,500");
    Click(mainIds::kSizeSettings);
    const std::string printed = Printed();
    const auto outside = printed.find("\nError:標準図枠の範囲外です。\n");
    const auto noNumber = printed.find("\nｼｰﾄ番号が取得出来ません。\n");
    ASSERT_NE(outside, std::string::npos) << printed;
    ASSERT_NE(noNumber, std::string::npos) << printed;
    // Comparing the offsets in the printed text proves that the messages came in the order of the
    // points.
    EXPECT_LT(outside, noNumber);
    // The text was drawn in full-width characters, and the label shows it in half-width.
    EXPECT_EQ(SheetName(), L"A-1");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Excelﾌｧｲﾙが見つかりません."}))
        << "A-1 has no size workbook, so the set-up fails and the next point is asked for";
}

TEST_F(MainDialogTest, TheSheetNameShowsTheLastOneFoundBySettingsAndNotByInfoCheck)
{
    (void)AddText(100, 100, L"A-1");
    (void)AddText(30000, 100, L"A-2");
    // This point shares a frame with the text at (30000,100), so the settings button finds A-2.
    QueuePoint(L"30500,500");
    Click(mainIds::kSizeSettings);
    EXPECT_EQ(SheetName(), L"A-2");
    QueuePoint(L"500,500");
    Click(mainIds::kInfoCheck);
    // The check was given a point in A-1's frame, yet the label keeps the name that the settings
    // button found.
    EXPECT_EQ(SheetName(), L"A-2");
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"情報が設定されていません。"}))
        << "A-1 carries no information group";
    Click(mainIds::kSizeSettings);  // cancelled at once: the queue is empty
    EXPECT_EQ(SheetName(), L"A-2");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainDialogTest, TakeoffCheckWithEveryDrawingInformedAsksNothing)
{
    Inform(AddText(100, 100, L"A-1"));
    Inform(AddText(30000, 100, L"A-2"));
    Click(mainIds::kTakeoffCheck);  // the take-off check opens and, with nothing queued, closes
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainDialogTest, TakeoffCheckWithNoInformedDrawingOnlySaysSo)
{
    // Colour 3 serves as a witness: had the check recoloured or marked the line and not undone it,
    // the two expectations at the end would fail.
    const host::ObjectId line = AddLine(200, 200, 300, 300, L"0", 3);
    (void)AddText(100, 100, L"A-1");
    Click(mainIds::kTakeoffCheck);
    EXPECT_TRUE(PrintedLine(L"情報設定済の標準図が見つかりません。")) << Printed();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(ColorOf(line), 3);
    EXPECT_FALSE(hostutil::HasXData(line, kxostd::kCheckApp));
}

TEST_F(MainDialogTest, TakeoffCheckWithoutSheetNumbersSaysSo)
{
    Click(mainIds::kTakeoffCheck);
    EXPECT_TRUE(PrintedLine(L"標準図が見つかりません。")) << Printed();
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MainDialogTest, TheQuestionShowsTheUninformedFramesAndEitherAnswerRestoresThem)
{
    Inform(AddText(100, 100, L"A-1"));
    (void)AddText(30000, 100, L"A-2");
    // The line lies in the frame of A-2, the sheet without information, so it is among what the
    // question puts on show.
    const host::ObjectId line = AddLine(30200, 200, 30300, 300, L"0", 256);
    // Both answers run on the same drawing, so the second pass starts from whatever the first one
    // restored.
    for (const int answer : {host::kIdCancel, host::kIdOk}) {
        SCOPED_TRACE(answer);
        QueueAnswer(answer);
        Click(mainIds::kTakeoffCheck);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(host::ToUtf8(boxes.front().text), kQuestion);
        EXPECT_EQ(ColorOf(line), 256);
        EXPECT_FALSE(hostutil::HasXData(line, kxostd::kCheckApp));
        // The whole list is compared, so neither answer may bring up a second message box.
        EXPECT_EQ(Boxes(), (std::vector<std::string>{kQuestion}));
    }
}

TEST_F(MainDialogTest, EnterLeavesTheDialogOpenAndEscapeOnlyHidesIt)
{
    (void)m_dialog->Handle().Show(host::ShowCommand::Normal);
    // 0x0D is the Enter key. Posting only queues the key press; DispatchPosted() delivers it, so
    // the state is checked after that call.
    ASSERT_TRUE(host::PostKeyPress(host::KeyPress{.virtualKey = 0x0D, .window = L"標準図積算"}));
    (void)host::DispatchPosted();
    EXPECT_TRUE(m_dialog->Handle().Exists());
    EXPECT_TRUE(m_dialog->Handle().IsVisible());
    // 0x1B is the Escape key. The window must still exist afterwards, because the fixture owns the
    // dialog and destroys it itself.
    ASSERT_TRUE(host::PostKeyPress(host::KeyPress{.virtualKey = 0x1B, .window = L"標準図積算"}));
    (void)host::DispatchPosted();
    EXPECT_TRUE(m_dialog->Handle().Exists());
    EXPECT_FALSE(m_dialog->Handle().IsVisible());
    (void)m_dialog->Handle().Show(host::ShowCommand::Normal);
    // The dialog was shown again just before, so that hiding it through the close action can be
    // told apart from the hiding by Escape.
    ASSERT_TRUE(m_dialog->ApplyAction(host::UiAction{
        .windowId = mainIds::kResource, .verb = host::UiVerb::Close, .value = host::kIdCancel}));
    EXPECT_TRUE(m_dialog->Handle().Exists());
    EXPECT_FALSE(m_dialog->Handle().IsVisible());
}

}  // namespace
}  // namespace kxostd_test
