// The four commands: the dialog shown once and shown again when hidden, the parts a pick
// accepts, what SETATT writes into records with and without the items, its follow-up by the last
// button, GET into the dialog, and 記入 without a shape.
#include "AddIn/KXOKikiNo/tests/panel_fixture.h"

#include "host/ui/transcript.h"

#include <fstream>

namespace {

namespace ids = okikino::main_ids;

// Picks and keys are queued before a command runs, and the command takes them as its input.
// Follow-up commands are checked through the pending text and are not run.
class PanelCommands : public okikino_test::PanelFixture {
protected:
    // A full record: the head entry starts with the number of items after it, here 3. The second
    // part of an item is its value, the item code in S501 and the panel number in S001.
    static host::StringList PumpRecord()
    {
        return {L"3|KK-001|1.0|", L"S501|P01|0|1|1|1|", L"S001|A-1|0|1|2|1|",
                L"SNAM|ポンプ|0|1|3|1|"};
    }
    // SETATT on the part, Enter ending the pick.
    void SetAtt(host::ObjectId part)
    {
        QueuePick(part);
        host::InputQueue::Get().Push(host::EnterKey{});
        okikino::OKikiNo_CmdSetAtt();
    }
};

// The same dialog object must serve throughout, so its pointer is compared after each call; only
// its dismissal resets it to null.
TEST_F(PanelCommands, TheDialogShowsOnceAndAgainWhenHidden)
{
    okikino::OKikiNo_CmdDialog();
    CMainDlg* first = okikino::MainDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Handle().IsVisible());
    okikino::OKikiNo_CmdDialog();
    EXPECT_EQ(okikino::MainDialog(), first) << "visible: nothing changes";
    (void)first->Handle().Show(host::ShowCommand::Hide);
    okikino::OKikiNo_CmdDialog();
    EXPECT_EQ(okikino::MainDialog(), first);
    EXPECT_TRUE(first->Handle().IsVisible()) << "hidden: shown again";
    first->OnDismiss();
    EXPECT_EQ(okikino::MainDialog(), nullptr);
}

TEST_F(PanelCommands, WithoutTheDialogTheCommandsDoNothing)
{
    const host::ObjectId part = Equipment(PumpRecord());
    QueuePick(part);
    okikino::OKikiNo_CmdSetAtt();
    okikino::OKikiNo_CmdGet();
    okikino::OKikiNo_CmdWrite();
    EXPECT_EQ(Record(part), PumpRecord());
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "the pick was never asked for";
    // The pick left over is removed here, so that nothing later takes it as input.
    host::InputQueue::Get().Clear();
}

TEST_F(PanelCommands, SetAttWritesTheItemCodeAndNumberItemsTheRecordHas)
{
    (void)Dialog();
    Act(ids::kItem, host::UiVerb::Select, 1);  // P01 衛生設備工事
    // Set directly because the command writes this composed number, not what the boxes hold at
    // that moment.
    Dialog().m_number = L"P1-3";
    const host::ObjectId pump = Equipment(PumpRecord());
    SetAtt(pump);
    // Only the S001 entry differs: the selected item's code is P01, which S501 holds already.
    host::StringList expected = PumpRecord();
    expected[2] = L"S001|P1-3|0|1|2|1|";
    EXPECT_EQ(Record(pump), expected);

    const host::StringList withoutCode = {L"1|KK-2|1.0|", L"S001|-|0|1|1|1|"};
    const host::ObjectId noCode = Equipment(withoutCode);
    SetAtt(noCode);
    EXPECT_EQ(Record(noCode), (host::StringList{L"1|KK-2|1.0|", L"S001|P1-3|0|1|1|1|"}))
        << "S501 is not added";

    // A part made without a record does not gain the two items.
    const host::ObjectId bare = Equipment(std::nullopt);
    SetAtt(bare);
    EXPECT_TRUE(Record(bare).empty()) << "a record without entries";
}

// Selecting position -1 clears the combo box. The old P01 is then overwritten with an empty value
// rather than kept.
TEST_F(PanelCommands, NoItemSelectedWritesAnEmptyCode)
{
    (void)Dialog();
    (void)host::Send(Dialog().Item(ids::kItem), host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(-1));
    const host::ObjectId pump = Equipment(PumpRecord());
    SetAtt(pump);
    EXPECT_EQ(Record(pump)[1], L"S501||0|1|1|1|");
}

// The last button is remembered as a number: 0 queues nothing, 1 queues the placing command and 2
// queues this one again. The pending text is cleared between the steps so that each check sees
// only its own command.
TEST_F(PanelCommands, SetAttFollowsUpByTheLastButton)
{
    (void)Dialog();
    const host::ObjectId pump = Equipment(PumpRecord());
    SetAtt(pump);
    EXPECT_TRUE(Pending().empty()) << "before any button: no follow-up";
    okikino::FollowUp() = 1;  // as 記入 leaves it
    SetAtt(pump);
    EXPECT_EQ(Pending(), L"KX_OKIKINO_WRITE ");
    ClearPending();
    Act(ids::kNumber, host::UiVerb::Set, std::wstring(L"4"));
    Act(ids::kCountUp, host::UiVerb::Check, 1);
    Act(ids::kSet, host::UiVerb::Click);  // 設定: composes P1?-4, mode 2
    EXPECT_EQ(okikino::FollowUp(), 2);
    EXPECT_EQ(Pending(), L"KX_OKIKINO_SETATT ");
    ClearPending();
    SetAtt(pump);
    EXPECT_EQ(Pending(), L"KX_OKIKINO_SETATT ");
    EXPECT_EQ(Dialog().Item(ids::kNumber).Text(), L"5") << "counted up after the write";
    // The click on 設定 fixed the number at "4", as no load name or sub-number was set. The record
    // gets that value, and only afterwards does the box go on to 5.
    EXPECT_EQ(Record(pump)[2], L"S001|4|0|1|2|1|") << "the number composed at 設定";
}

TEST_F(PanelCommands, EscDuringThePickWritesNothingAndEndsTheChain)
{
    (void)Dialog();
    // Set so that a follow-up would be due: the empty pending text is then the work of Esc and not
    // of a missing button.
    okikino::FollowUp() = 1;
    const host::ObjectId pump = Equipment(PumpRecord());
    host::InputQueue::Get().Push(host::EscapeKey{});
    okikino::OKikiNo_CmdSetAtt();
    EXPECT_EQ(Record(pump), PumpRecord());
    EXPECT_TRUE(Pending().empty());
}

// Both picks are queued for one run. If the refused pipe ended the prompt, the pump's record would
// keep its "A-1".
TEST_F(PanelCommands, APartThatIsNotEquipmentIsRefused)
{
    (void)Dialog();
    const host::ObjectId pipe = Equipment(PumpRecord(), L"1|配管|給水|");
    const host::ObjectId pump = Equipment(PumpRecord());
    Dialog().m_number = L"Z-9";
    QueuePick(pipe);
    QueuePick(pump);
    host::InputQueue::Get().Push(host::EnterKey{});
    okikino::OKikiNo_CmdSetAtt();
    EXPECT_EQ(Record(pipe), PumpRecord()) << "the pipe was not taken";
    EXPECT_EQ(Record(pump)[2], L"S001|Z-9|0|1|2|1|") << "the prompt stayed for the pump";
}

// The number is split over the three boxes and, joined again, gives the text that was read; P01
// selects the second item.
TEST_F(PanelCommands, GetFillsTheDialogFromThePart)
{
    const host::ObjectId part = Equipment(host::StringList{
        L"2|KK-1|1.0|", L"S501|P01|0|1|1|1|", L"S001|A-1-2-3|0|1|2|1|"});
    (void)Dialog();
    QueuePick(part);
    host::InputQueue::Get().Push(host::EnterKey{});
    okikino::OKikiNo_CmdGet();
    CMainDlg& dialog = Dialog();
    EXPECT_EQ(dialog.Item(ids::kItem).Text(), L"衛生設備工事");
    EXPECT_EQ(dialog.Item(ids::kLoadName).Text(), L"A");
    EXPECT_EQ(dialog.Item(ids::kNumber).Text(), L"1");
    EXPECT_EQ(dialog.Item(ids::kSubNumber).Text(), L"2-3");
    EXPECT_EQ(dialog.ComposeNumber(), L"A-1-2-3");
}

TEST_F(PanelCommands, WriteWithoutAnyShapeAsksForOne)
{
    // The shape file is overwritten before the dialog is made. A comment line alone yields no
    // shape.
    std::ofstream(CustomFile("形状.dat"), std::ios::binary) << "# none\n";
    (void)Dialog();
    EXPECT_EQ(Dialog().ShapeCount(), 0);
    host::Transcript::Get().Clear();
    Act(ids::kWrite, host::UiVerb::Click);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"作図形状を選択して下さい。");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
    // The click ends at the box: no command is queued and the follow-up stays 0, so a later SETATT
    // does not start a placement.
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(okikino::FollowUp(), 0);
}

}  // namespace
