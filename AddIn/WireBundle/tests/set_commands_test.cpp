// The customer build's setting commands on a wiring drawing built in code, started as the
// pattern editor starts them: automatic setting from two panels to one picked end piece, manual
// setting over a branched group up to equipment, a junction symbol collecting the panel names
// for the pieces beyond it, a second panel stopping the search, a looped group ending with the
// records of its open variant, the no-data message with nothing written, and the document lock
// given back on every way out.
#include "AddIn/OWireBundle/commands/set_commands.h"

#include "AddIn/OWireBundle/commands/editor_link.h"
#include "AddIn/OWireBundle/commands/run_marks.h"
#include "AddIn/WireBundle/tests/test_editor.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/db/entities/hatch.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"

namespace {

using namespace owirebundle;
using wirebundle_test::WiringItems;

// Gives the tests an editor whose sheet has two ticked rows: row 0 with trunk L-1 for panel A, row
// 1 with trunk L-2 for panel B. A test changes the ticks or adds rows, registers the editor with
// SetOpenEditor, queues a pick and calls the command.
class SetCommands : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        // Fields by position: work name, trunk, panel, size, three conduits, a number and the
        // memo. Only this row has a conduit, so a joined size can be told from a plain one.
        m_editor.sheet.rows[0].fields = {L"電灯", L"L-1", L"A", L"IV 2.0", L"E19",
                                         L"",     L"",    0,    L""};
        m_editor.sheet.rows[0].checked = true;
        m_editor.sheet.rows[1].fields = {L"電灯", L"L-2", L"B", L"CV 5.5sq", L"", L"", L"", 0, L""};
        m_editor.sheet.rows[1].checked = true;
        // Printed() searches the whole transcript, so text left from the setup must not count.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The registered pointer refers to m_editor, a member of this fixture; it is taken back
        // before the member is destroyed.
        SetOpenEditor(nullptr);
        WireBundleFixture::TearDown();
    }
    // A panel is a class-0 part with one connection mark at its own position and its name in S001.
    // Pieces connect to it by starting or ending at that point.
    host::ObjectId Panel(const std::wstring& number, host::Point3d at)
    {
        return m_builder->PartAt(L"KK-1", at, {at}, 0, {{L"S001", number}});
    }
    // A customer junction symbol: a class-3 tee whose block holds a hatch.
    host::ObjectId Junction(const std::vector<host::Point3d>& marks)
    {
        // The first mark is also the insertion point, so the list must not be empty.
        const host::ObjectId junction =
            m_builder->PartAt(L"RBT-002", marks.front(), marks, 3, WiringItems(L"-"));
        // The hatch goes into the block's definition and not beside the reference, so the
        // definition's id is taken from the reference first.
        auto reference = host::OpenForRead<host::BlockReference>(junction);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->ReferencedBlockId());
        auto hatch = std::make_unique<host::Hatch>();
        EXPECT_EQ(hatch->AppendLoop(0, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {}), host::Status::Ok);
        // The block takes ownership of the hatch; the pointer is empty from here on.
        EXPECT_TRUE(block->AppendEntity(std::move(hatch)));
        return junction;
    }
    // Panel A, a piece to a point where a straight piece goes on (the one picked) and a branch
    // turns up and along; looped, a last piece closes the branch back to that point. At y0.
    host::ObjectIdList BranchedGroup(double y0, bool looped)
    {
        // Tests address these by index: 0 is the panel, 1 the piece from it, 2 the straight piece
        // that gets picked, 3 the branch going up and 4 the branch going along. A closing piece,
        // if asked for, is 5. Keep the order when adding pieces.
        host::ObjectIdList pieces{
            Panel(L"A", {0, y0, 0}), Piece(L"RT-1", 0, y0, WiringItems(L"-")),
            Piece(L"RT-1", 100, y0, WiringItems(L"-")),
            m_builder->Piece(L"RT-1", {100, y0, 0}, {100, y0 + 100, 0}, 3, WiringItems(L"-")),
            m_builder->Piece(L"RT-1", {100, y0 + 100, 0}, {150, y0 + 100, 0}, 3,
                             WiringItems(L"-"))};
        // Runs from the branch's far end (150, y0+100) back to the fork at (100, y0), so pieces 3,
        // 4 and 5 form a ring.
        if (looped)
            pieces.push_back(
                m_builder->Piece(L"RT-1", {150, y0 + 100, 0}, {100, y0, 0}, 3, WiringItems(L"-")));
        m_builder->Group(L"*", pieces);
        return pieces;
    }
    // Tests compare this value before and after a command, so they check that the lock is restored
    // without assuming which mode it was.
    static host::LockMode LockNow()
    {
        return host::DocumentManager::Get().Current()->CurrentLock();
    }
    static bool Printed(const std::wstring& text)
    {
        return host::Transcript::Get().Text().find(text) != std::wstring::npos;
    }

    wirebundle_test::TestEditor m_editor;
};

TEST_F(SetCommands, TwoPanelsReachingOneEndPieceGiveItTheFirstWireAndMW02)
{
    // On the line y = 0, A stands at x = 0 and b at x = 100, where the two pieces meet. A reaches
    // the end piece through the first one; b touches it directly.
    const host::ObjectId a = Panel(L"A", {0, 0, 0});
    const host::ObjectId first = Piece(L"RT-1", 0, 0, WiringItems(L"-"));
    const host::ObjectId end = Piece(L"RT-1", 100, 0, WiringItems(L"-"));
    const host::ObjectId b = Panel(L"b", {100, 0, 0});
    m_builder->Group(L"*", {a, first, end, b});
    SetOpenEditor(&m_editor);
    // Place 1 is the indoor one, so row 0's E19 is joined to its size. Row 1 has no conduit there
    // and its size stays plain.
    m_editor.place = 1;
    const host::LockMode before = LockNow();
    // The pick is queued before the command starts, because the command asks for it while running.
    QueuePick(end);
    AutoSetCommand();
    EXPECT_TRUE(Printed(L"設定が終了しました。"));
    EXPECT_EQ(Value(first, L"S004"), L"L-1");
    EXPECT_EQ(Value(first, L"S002"), L"IV 2.0 E19") << "with the indoor conduit";
    EXPECT_EQ(Value(end, L"S004"), L"L-1");
    // The panel is named b in the drawing and B in the sheet; MW02 carries the sheet's spelling.
    // Its fields are trunk, size, panel and work code, each followed by an exclamation mark.
    EXPECT_EQ(Value(end, L"MW02"), L"L-2!CV 5.5sq!B!1!") << "panel names without regard to case";
    // The mark is 1 after one write and 3 after the second, so both panels' walks arrived here.
    EXPECT_EQ(ReadAutoFlag(end), 3);
    EXPECT_EQ(LockNow(), before);

    // With B's row unticked, one write is left. MW02 and the mark 3 would survive if the command
    // didn't clear the previous run's marks first.
    m_editor.sheet.rows[1].checked = false;
    QueuePick(end);
    AutoSetCommand();
    EXPECT_FALSE(Value(end, L"MW02")) << "a new run starts from the cleared marks";
    EXPECT_EQ(ReadAutoFlag(end), 1);
}

TEST_F(SetCommands, ManualSettingWritesEveryBranchUpToEquipment)
{
    const host::ObjectId first = Piece(L"RT-1", 0, 0, WiringItems(L"-"));
    // The tee's three marks are the joints: (100, 0) takes the first piece, (110, 0) the straight
    // one and (105, 10) the branch. The neighbours' ends must have exactly these coordinates.
    const host::ObjectId tee = m_builder->PartAt(
        L"RBL-1", {100, 0, 0}, {{100, 0, 0}, {110, 0, 0}, {105, 10, 0}}, 3, WiringItems(L"-"));
    const host::ObjectId straight = Piece(L"RT-1", 110, 0, WiringItems(L"-"));
    const host::ObjectId branch =
        m_builder->Piece(L"RT-1", {105, 10, 0}, {105, 110, 0}, 3, WiringItems(L"-"));
    // The equipment has marks on both sides, at 210 and 220, so the piece beyond is connected to
    // it. The walk must end there because of what the part is, not because the line breaks off.
    const host::ObjectId light = m_builder->PartAt(L"KK-1", {210, 0, 0}, {{210, 0, 0}, {220, 0, 0}},
                                                   0, {{L"ETAT", L"1"}, {L"S004", L"-"}});
    const host::ObjectId beyond = Piece(L"RT-1", 220, 0, WiringItems(L"-"));
    m_builder->Group(L"*", {first, tee, straight, branch, light, beyond});
    SetOpenEditor(&m_editor);

    // With no row ticked the command must report it and leave the picked piece as it was.
    m_editor.sheet.rows[0].checked = m_editor.sheet.rows[1].checked = false;
    QueuePick(first);
    ManualSetCommand();
    EXPECT_TRUE(Printed(L"ERROR:選択されているデータがありません。"));
    EXPECT_EQ(Value(first, L"S004"), L"-") << "nothing written";

    m_editor.sheet.rows[0].checked = m_editor.sheet.rows[1].checked = true;
    const host::LockMode before = LockNow();
    QueuePick(first);
    ManualSetCommand();
    // No panel stands in this group, so rows can't be chosen by panel name: both ticked rows go to
    // each piece, the first as its main wire and the second as MW02. The equipment itself is still
    // written.
    for (host::ObjectId piece : {first, tee, straight, branch, light}) {
        EXPECT_EQ(Value(piece, L"S004"), L"L-1");
        EXPECT_EQ(Value(piece, L"MW02"), L"L-2!CV 5.5sq!B!1!");
    }
    EXPECT_EQ(Value(beyond, L"S004"), L"-") << "the walk stops at the equipment";
    EXPECT_EQ(ReadAutoFlag(first), 0) << "the manual setting leaves the run marks";
    EXPECT_EQ(LockNow(), before);
}

TEST_F(SetCommands, AJunctionSymbolLinksThePanelsAndThePiecesBeyondGetTheirRow)
{
    const host::ObjectId a = Panel(L"A", {0, 0, 0});
    const host::ObjectId fromA = Piece(L"RT-1", 0, 0, WiringItems(L"-"));
    const host::ObjectId b = Panel(L"B", {110, 130, 0});
    // Drawn from the panel at (110, 130) down to (110, 30), which is the junction's third mark.
    const host::ObjectId fromB =
        m_builder->Piece(L"RT-1", {110, 130, 0}, {110, 30, 0}, 3, WiringItems(L"-"));
    // Marks (100, 0) and (110, 30) take the pieces from A and B; (120, 0) leads on to the pieces
    // beyond.
    const host::ObjectId junction = Junction({{100, 0, 0}, {120, 0, 0}, {110, 30, 0}});
    const host::ObjectId beyond = Piece(L"RT-1", 120, 0, WiringItems(L"-"));
    const host::ObjectId end = Piece(L"RT-1", 220, 0, WiringItems(L"-"));
    m_builder->Group(L"*", {a, fromA, b, fromB, junction, beyond, end});
    // This row's panel field names both panels, and in lower case, while the junction collects
    // \"A,B\". It matches only if case is ignored here as well.
    m_editor.sheet.rows[2].fields = {L"電灯", L"L-3", L"a,b", L"IV 1.6", L"", L"", L"", 0, L""};
    m_editor.sheet.rows[2].checked = true;
    SetOpenEditor(&m_editor);
    QueuePick(end);
    AutoSetCommand();
    // Up to the junction each panel's piece carries that panel's own row.
    EXPECT_EQ(Value(fromA, L"S004"), L"L-1");
    EXPECT_EQ(Value(fromB, L"S004"), L"L-2");
    EXPECT_EQ(ReadPanelLink(junction), L"A,B");
    EXPECT_EQ(Value(junction, L"S004"), L"-") << "the junction itself takes no wire";
    // Beyond the junction the two panels count as one source. A single write is expected, so there
    // is no MW02; rows L-1 and L-2 must not come through.
    for (host::ObjectId piece : {beyond, end}) {
        EXPECT_EQ(Value(piece, L"S004"), L"L-3") << "the row whose panels are the collected ones";
        EXPECT_FALSE(Value(piece, L"MW02"));
    }
}

TEST_F(SetCommands, ASecondPanelStopsTheSearch)
{
    const host::ObjectId a = Panel(L"A", {0, 0, 0});
    const host::ObjectId first = Piece(L"RT-1", 0, 0, WiringItems(L"-"));
    // Panel Z has marks at 100 and 120 and so sits in the line between the two halves, unlike the
    // one-mark panels of the other tests.
    const host::ObjectId z =
        m_builder->PartAt(L"KK-1", {100, 0, 0}, {{100, 0, 0}, {120, 0, 0}}, 0, {{L"S001", L"Z"}});
    const host::ObjectId after = Piece(L"RT-1", 120, 0, WiringItems(L"-"));
    const host::ObjectId end = Piece(L"RT-1", 220, 0, WiringItems(L"-"));
    m_builder->Group(L"*", {a, first, z, after, end});
    // Leaves A's row as the only ticked one. No row names Z, so a wire beyond Z could only have
    // come from A.
    m_editor.sheet.rows[1].checked = false;
    SetOpenEditor(&m_editor);
    QueuePick(end);
    AutoSetCommand();
    EXPECT_EQ(Value(first, L"S004"), L"L-1");
    // The picked end piece stays unwritten as well: being picked doesn't get it a wire when no
    // matching panel reaches it.
    EXPECT_EQ(Value(after, L"S004"), L"-");
    EXPECT_EQ(Value(end, L"S004"), L"-");
}

TEST_F(SetCommands, ALoopedGroupEndsWithTheRecordsOfItsOpenVariant)
{
    // With one ticked row the two groups can be compared by their main wire alone.
    m_editor.sheet.rows[1].checked = false;
    SetOpenEditor(&m_editor);
    const host::ObjectIdList open = BranchedGroup(0, false);
    // Set 1000 higher, so that no point of it touches the open group.
    const host::ObjectIdList looped = BranchedGroup(1000, true);
    for (const host::ObjectIdList* group : {&open, &looped}) {
        QueuePick((*group)[2]);
        AutoSetCommand();
    }
    // Starts at 1 to skip the panel. The bound is the open group's size, 5, so the looped group's
    // extra piece 5 has no counterpart and is left out.
    for (std::size_t i = 1; i < open.size(); ++i) {
        EXPECT_EQ(Value(looped[i], L"S004"), Value(open[i], L"S004")) << i;
        EXPECT_EQ(Value(looped[i], L"S002"), Value(open[i], L"S002")) << i;
    }
    // Two untouched groups would also be equal, both with \"-\"; this line proves that the run
    // wrote something.
    EXPECT_EQ(Value(open[2], L"S004"), L"L-1");

    // The manual walk starts at the piece next to the panel and must go round the ring once. Here
    // the closing piece counts too, so the loop runs over all six entries.
    QueuePick(looped[1]);
    ManualSetCommand();
    for (std::size_t i = 1; i < looped.size(); ++i)
        EXPECT_EQ(Value(looped[i], L"S004"), L"L-1") << "the manual walk ends too: " << i;
}

TEST_F(SetCommands, WithoutTheEditorOrAPickNothingIsWrittenAndTheDocumentIsUnlocked)
{
    const host::ObjectId piece = Piece(L"RT-1", 0, 0, WiringItems(L"-"));
    m_builder->Group(L"*", {piece});
    const host::LockMode before = LockNow();
    // Both commands have to leave in the same way, so one body runs for each of them through a
    // function pointer.
    for (void (*command)() : {&AutoSetCommand, &ManualSetCommand}) {
        host::Transcript::Get().Clear();
        SetOpenEditor(nullptr);
        QueuePick(piece);
        command();
        EXPECT_TRUE(Printed(L"ERROR:設定画面を表示して下さい。"));
        // The command may stop before it asks for the pick. A pick left in the queue would then be
        // used by the next call, which is meant to see Escape first.
        host::InputQueue::Get().Clear();

        SetOpenEditor(&m_editor);
        // Now the editor is open and the pick is cancelled, the second way out.
        host::InputQueue::Get().Push(host::EscapeKey{});
        command();
        // Checked after both ways out, so it covers the missing editor and the cancelled pick
        // together.
        EXPECT_EQ(Value(piece, L"S004"), L"-");
        // An early return that kept the document locked would show up here.
        EXPECT_EQ(LockNow(), before);
    }
}

}  // namespace
