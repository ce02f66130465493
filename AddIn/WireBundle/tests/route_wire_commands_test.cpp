// The general build's record commands called as the trunk-list window starts them, on a wiring
// drawing built in code: KXMW_SETATT on the middle piece of a run between two tees, the cancelled
// confirmation, KXMW_GETATT reading three wires back and KXMW_WIRELOCATE noting them.
#include "AddIn/WireBundle/general/route_wire_commands.h"

#include "AddIn/WireBundle/common/note/draw_note.h"
#include "AddIn/WireBundle/general/shared_state.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/ui/transcript.h"

namespace {

namespace general = wirebundle::general;

// The trunk list's part: counts the read-wires message.
class MainWindowStandIn final : public host::Dialog {
public:
    // A real dialog is needed because the commands reach the trunk list through a window; the
    // fixture creates it without a parent and modeless.
    MainWindowStandIn()
        : host::Dialog(host::DialogTemplate{.id = 904,
                                            .caption = L"main",
                                            .style = host::style::kPopup,
                                            .rectDlu = {0, 0, 80, 40}})
    {
    }
    ~MainWindowStandIn() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        // The message is counted and ends here; the rest goes on to the base dialog, which needs
        // it for its normal work.
        if (m.id == general::kWiresReadMessage) {
            ++wiresRead;
            return 0;
        }
        return host::Dialog::OnMessage(m);
    }
    int wiresRead = 0;
};

// The drawing is one straight line: a piece at -110, a tee from -10 to 0, five pieces starting at
// 0, 100, 200, 300 and 400, a tee from 500 to 510, and a last piece at 510. The tees bound the run
// that the commands work on.
class RouteWireCommands : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        // The shared state outlives a test, so it is reset on both sides. It starts without a main
        // window, and a test that wants one sets the pointer itself.
        general::ResetShared();
        ASSERT_TRUE(m_main.CreateModeless(nullptr));
        m_before = Piece(L"RT-1", -110, 0, wirebundle_test::WiringItems(L"1"));
        const host::ObjectId left = Tee(-10);
        for (int i = 0; i < 5; ++i)
            m_five.push_back(Piece(L"RT-1", 100.0 * i, 0, wirebundle_test::WiringItems(L"1")));
        const host::ObjectId right = Tee(500);
        m_after = Piece(L"RT-1", 510, 0, wirebundle_test::WiringItems(L"1"));
        // The outer pieces and the tees are in the same group as the five. Belonging to the group
        // is thus not what limits a write; the tees must do that.
        host::ObjectIdList members{m_before, left};
        members.insert(members.end(), m_five.begin(), m_five.end());
        members.insert(members.end(), {right, m_after});
        m_builder->Group(L"*", members);
    }
    void TearDown() override
    {
        // Shared state may still point to m_main, so it is reset before the window is closed and
        // destroyed.
        general::ResetShared();
        m_main.End(host::kIdCancel);
        WireBundleFixture::TearDown();
    }
    host::ObjectId Tee(double x)
    {
        // Three connection points: the two ends on the line and the branch at the middle, 10 to
        // the side. Having a third point is what sets a tee apart from a plain piece.
        return m_builder->PartAt(L"RBT-1", {x, 0, 0}, {{x, 0, 0}, {x + 10, 0, 0}, {x + 5, 10, 0}},
                                 3);
    }
    // Texts waiting to be run in the current document; a command that wants another pick leaves
    // its own name here.
    static host::StringList Queued()
    {
        host::StringList texts;
        if (host::Document* document = host::DocumentManager::Get().Current())
            for (const auto& pending : document->PendingStrings())
                texts.push_back(pending.text);
        return texts;
    }
    // Just the first wire has its last two fields filled, with 1 and 0. The others leave them
    // empty, so a written value shows where the codes came from.
    void SetThreeWires()
    {
        general::Shared().exchange = {L"MW01|S001!IV2.0!P-1!1!0|2|1|55|0|",
                                      L"MW02|S002!CV5.5sq!P-2!!|2|1|55|0|",
                                      L"MW03|S003!VVF1.6!P-3!!|2|1|55|0|"};
    }

    MainWindowStandIn m_main;
    host::ObjectId m_before, m_after;
    host::ObjectIdList m_five;
};

TEST_F(RouteWireCommands, SettingTheMiddlePieceWritesAllFiveAndNoneBeyondTheTees)
{
    SetThreeWires();
    QueuePick(m_five[2]);
    host::InputQueue::Get().Push(host::EnterKey{});  // confirms the highlighted run
    general::KxmwSetAtt();
    for (host::ObjectId piece : m_five) {
        EXPECT_EQ(Value(piece, L"S004"), L"S001");
        EXPECT_EQ(Value(piece, L"MW03"), L"S003!VVF1.6!P-3!1!0") << "the first wire's codes lent";
    }
    // These pieces began with the same S004 value as the five, so "1" here means untouched.
    for (host::ObjectId piece : {m_before, m_after}) {
        EXPECT_EQ(Value(piece, L"S004"), L"1");
        EXPECT_FALSE(Value(piece, L"MW02"));
    }
    EXPECT_TRUE(host::HighlightedEntities().empty());
    EXPECT_EQ(Queued(), host::StringList{}) << "no window: no further pick";

    // The same command again, now with a main window: that alone makes it queue the next pick.
    general::Shared().mainWindow = &m_main;
    QueuePick(m_five[0]);
    host::InputQueue::Get().Push(host::EnterKey{});
    general::KxmwSetAtt();
    EXPECT_EQ(Queued(), host::StringList{L"KXMW_SETATT "}) << "the next pick follows";
}

TEST_F(RouteWireCommands, EscAtTheConfirmationChangesNothingAndPicksNoMore)
{
    // With the window set, an empty queue at the end is due to Esc and not to a missing window.
    general::Shared().mainWindow = &m_main;
    SetThreeWires();
    QueuePick(m_five[1]);
    host::InputQueue::Get().Push(host::EscapeKey{});
    general::KxmwSetAtt();
    for (host::ObjectId piece : m_five)
        EXPECT_EQ(Value(piece, L"S004"), L"1");
    // The highlight of the proposed run has to go on the cancelled path too.
    EXPECT_TRUE(host::HighlightedEntities().empty());
    EXPECT_TRUE(Queued().empty());
}

TEST_F(RouteWireCommands, ThreeWiresReadBackInOrderAndNoteAsTheModeSays)
{
    // The wires are written through the fourth piece and read from the first, so the read depends
    // on the whole run having been written.
    SetThreeWires();
    QueuePick(m_five[3]);
    host::InputQueue::Get().Push(host::EnterKey{});
    general::KxmwSetAtt();

    general::Shared().mainWindow = &m_main;
    // Cleared so that the texts compared below can come only from the read. They return without
    // the MW prefix and the part after the bar: the second wire went in as "S002!CV5.5sq!P-2!!"
    // and comes back with 1 and 0 filled in.
    general::Shared().exchange.clear();
    QueuePick(m_five[0]);
    general::KxmwGetAtt();
    EXPECT_EQ(
        general::Shared().exchange,
        (host::StringList{L"S001!IV2.0!P-1!1!0", L"S002!CV5.5sq!P-2!1!0", L"S003!VVF1.6!P-3!1!0"}));
    // One message for the whole read, not one per wire.
    EXPECT_EQ(m_main.wiresRead, 1);

    struct Case {
        int mode;
        const wchar_t* first;
    };
    for (const Case& c :
         {Case{general::kNoteBoth, L"(S001) IV2.0"}, Case{general::kNoteTrunkOnly, L"S001"},
          Case{general::kNoteSizeOnly, L"IV2.0"}}) {
        SCOPED_TRACE(c.mode);
        general::Shared().noteMode = c.mode;
        // Starts the note that KxmwWireLocate fills, so it runs first, and after the mode is set.
        general::KxmwNote();
        ASSERT_NE(general::Shared().note, nullptr);
        QueuePick(m_five[1]);
        host::InputQueue::Get().Push(host::EscapeKey{});  // leaves the note's drag at once
        general::KxmwWireLocate();
        // One row per wire, checked before the first row is indexed.
        ASSERT_EQ(general::Shared().note->rows.size(), 3u);
        EXPECT_EQ(general::Shared().note->rows[0], c.first);
        // The flag must be off again although the drag was left with Esc, or the next mode would
        // start with a note still under way.
        EXPECT_FALSE(general::Shared().noting);
    }
    // A text without "!" is no wire and gives no line in either mode. "S001!" has an empty size,
    // which is enough where the trunk number alone is noted.
    EXPECT_EQ(general::NoteLineOf(L"S001", general::kNoteBoth), std::nullopt);
    EXPECT_EQ(general::NoteLineOf(L"S001!", general::kNoteTrunkOnly), L"S001");
    EXPECT_EQ(general::NoteLineOf(L"S001", general::kNoteTrunkOnly), std::nullopt);
}

TEST_F(RouteWireCommands, APieceWithoutWiresSaysSoAndABranchIsPickedAgain)
{
    general::Shared().mainWindow = &m_main;
    // Lies 300 above the line and outside its group, with no items at all.
    const host::ObjectId bare = Piece(L"RT-1", 0, 300, {});
    QueuePick(bare);
    general::KxmwGetAtt();
    EXPECT_EQ(m_main.wiresRead, 0);
    EXPECT_NE(host::Transcript::Get().Text().find(L"複数配線情報が設定されていません。"),
              std::wstring::npos);

    // The wires are set so that an unwritten tee cannot be put down to having nothing to write.
    SetThreeWires();
    const host::ObjectId branch = Tee(800);
    QueuePick(branch);
    general::KxmwSetAtt();  // three connection points: nothing to confirm, nothing written
    EXPECT_EQ(Value(branch, L"S004"), std::nullopt);
    // A wrong pick asks again while the window is there, unlike Esc, which ends the picking.
    EXPECT_EQ(Queued(), host::StringList{L"KXMW_SETATT "}) << "picked again";
}

}  // namespace
