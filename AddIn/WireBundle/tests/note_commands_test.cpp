// The customer build's note and list commands called as the pattern editor starts them, with an
// editor of the test's own registered: the locate loop noting a piece's three wires under the
// note switches and queueing itself again, Enter ending it with the document unlocked, pieces
// without wires or without a note, and the list table dragged from the editor's records.
#include "AddIn/OWireBundle/commands/note_commands.h"

#include "AddIn/OWireBundle/commands/editor_link.h"
#include "AddIn/WireBundle/common/note/draw_note.h"
#include "AddIn/WireBundle/tests/test_editor.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"

#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/transcript.h"

namespace {

using namespace owirebundle;

using wirebundle_test::TestEditor;

// Puts one piece with three wires into the drawing and calls the commands directly. Answers go
// into the input queue before the call, since the command takes them while it runs. Results are
// read back from the transcript, the document's pending command lines, its lock mode and the
// loop's note object.
class NoteCommands : public wirebundle_test::WireBundleFixture {
protected:
    void SetUp() override
    {
        WireBundleFixture::SetUp();
        LoadTarvo();  // the customer build takes the note's foot from it
        auto items = wirebundle_test::WiringItems(L"L-1");
        items.emplace_back(L"MW02", L"L-2!CV 5.5sq!A!2!");
        items.emplace_back(L"MW03", L"L-3!VVF 1.6!B!9,1!");
        m_piece = Piece(L"RT-1", 0, 0, items);
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // m_editor dies with the fixture, so its pointer is taken back here. The loop's note
        // outlives a single command and is released before the base fixture takes its own set-up
        // down.
        SetOpenEditor(nullptr);
        ReleaseNote();
        WireBundleFixture::TearDown();
    }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    static void Point(double x, double y)
    {
        // The cursor moves first, so a drag has seen the position before the typed text accepts
        // it. std::to_wstring writes six decimals: 60 and 30 become "60.000000,30.000000".
        Queue(host::CursorMove{.point = {x, y, 0}});
        Queue(host::TypedText{std::to_wstring(x) + L"," + std::to_wstring(y)});
    }
    // Takes the queued command lines off the document.
    static host::StringList TakeQueued()
    {
        host::StringList texts;
        // Copies and then empties the list, so a later call returns just what was queued since.
        // Without a current document the result is empty.
        if (host::Document* document = host::DocumentManager::Get().Current()) {
            for (const auto& pending : document->PendingStrings())
                texts.push_back(pending.text);
            document->PendingStrings().clear();
        }
        return texts;
    }
    static host::LockMode LockNow()
    {
        return host::DocumentManager::Get().Current()->CurrentLock();
    }
    static bool Printed(const std::wstring& text)
    {
        return host::Transcript::Get().Text().find(text) != std::wstring::npos;
    }
    // DRAWNOTE, then one pass of the loop on the piece with the note placed by two points.
    void NoteOnce(host::ObjectId piece)
    {
        // The ASSERT leaves this helper alone on failure; the calling test goes on. The pending
        // lines must be empty beforehand, because a leftover one would make the comparison with a
        // single LOCATE line fail.
        DrawNoteCommand();
        ASSERT_EQ(TakeQueued(), host::StringList{L"KX_OWIREBUNDLE_LOCATE "});
        QueuePick(piece);
        Point(60, 30);
        Point(90, 35);
        LocateCommand();
    }

    // SetUp does not register it; a test that needs an editor calls SetOpenEditor itself.
    TestEditor m_editor;
    host::ObjectId m_piece;
};

TEST_F(NoteCommands, WithoutTheEditorTheCommandsSaySoAndDrawNothing)
{
    // DRAWNOTE queues the first LOCATE even with no editor. It is LOCATE that prints the message
    // and ends the loop by queueing nothing more.
    NoteOnce(m_piece);
    EXPECT_TRUE(Printed(L"設定画面が表示されていません。"));
    EXPECT_TRUE(TakeQueued().empty()) << "the loop ends";
    ListCommand();
    EXPECT_TRUE(Printed(L"ERROR:設定ﾃﾞｰﾀが取得出来ません。"));
}

TEST_F(NoteCommands, ThreeWiresGiveThreeLinesUnderTheSwitchesAndThePickFollows)
{
    SetOpenEditor(&m_editor);
    struct Case {
        NoteSwitches switches;
        host::StringList lines;
    };
    // The lines come from the three wires of SetUp: code A reads 動力, while "9,1" goes by its first
    // code, 9, and reads 不明. The wide space belongs to the trunk part, so it goes away with that
    // switch.
    const Case cases[] = {
        {{.trunk = true, .size = true, .category = true},
         {L"L-1　IV2.0（電灯）", L"L-2　CV 5.5sq（動力）", L"L-3　VVF 1.6（不明）"}},
        {{.trunk = false, .size = true, .category = false}, {L"IV2.0", L"CV 5.5sq", L"VVF 1.6"}},
        {{.trunk = false, .size = false, .category = true},
         {L"（電灯）", L"（動力）", L"（不明）"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        m_editor.switches = c.switches;
        const host::LockMode before = LockNow();
        NoteOnce(m_piece);
        ASSERT_NE(LoopNote(), nullptr);
        EXPECT_EQ(LoopNote()->rows, c.lines) << "stored order; \"9,1\" named after 9";
        EXPECT_FALSE(LoopNote()->PlacedNote().IsNull());
        // This also drains the line that LOCATE queued for itself; left there, it would break the
        // check in NoteOnce on the next case.
        EXPECT_EQ(TakeQueued(), host::StringList{L"KX_OWIREBUNDLE_LOCATE "});
        EXPECT_EQ(LockNow(), before) << "unlocked after the note";
    }
}

TEST_F(NoteCommands, EnterOrEscEndsTheLoopWithTheDocumentUnlocked)
{
    SetOpenEditor(&m_editor);
    DrawNoteCommand();
    (void)TakeQueued();
    const host::LockMode before = LockNow();
    for (const host::InputEvent& answer :
         {host::InputEvent{host::EnterKey{}}, host::InputEvent{host::EscapeKey{}}}) {
        // Both answers meet a LOCATE called directly, with no DRAWNOTE between them, so the second
        // also shows that the command can be started again after the loop has ended.
        Queue(answer);
        LocateCommand();
        EXPECT_TRUE(TakeQueued().empty()) << "no further pick";
        EXPECT_EQ(LockNow(), before);
    }
}

TEST_F(NoteCommands, APieceWithoutWiresSaysSoAndAFittingIsPassedOver)
{
    SetOpenEditor(&m_editor);
    const host::ObjectId bare = Piece(L"RT-1", 0, 300, {});
    {
        // The block ends the write access before LocateCommand reads the piece.
        auto reference = host::OpenForWrite<host::BlockReference>(bare);
        ASSERT_EQ(reference->SetXData(host::CodedList{{1001, std::wstring(L"KX_ATTR")}}),
                  host::Status::Ok);  // no KX_ATTR list to read
    }
    NoteOnce(bare);
    EXPECT_TRUE(Printed(L"複数配線情報が設定されていません。"));
    EXPECT_EQ(TakeQueued(), host::StringList{L"KX_OWIREBUNDLE_LOCATE "}) << "picked again";

    // The message for the bare piece contains the text searched for below, so without clearing,
    // the check on the fitting would fail.
    host::Transcript::Get().Clear();
    const host::ObjectId tee = m_builder->PartAt(
        L"RBT-1", {300, 0, 0}, {{290, 0, 0}, {310, 0, 0}, {300, 10, 0}}, 3, {{L"S004", L"L-9"}});
    DrawNoteCommand();
    (void)TakeQueued();
    // A pick without points: no note is placed for a fitting, so there is nothing to drag.
    QueuePick(tee);
    LocateCommand();
    EXPECT_FALSE(Printed(L"複数配線情報"));
    EXPECT_TRUE(LoopNote()->rows.empty()) << "no note for a fitting";
    EXPECT_EQ(TakeQueued(), host::StringList{L"KX_OWIREBUNDLE_LOCATE "});
}

TEST_F(NoteCommands, TheListDragsTheEditorsRecordsAndUnlocks)
{
    SetOpenEditor(&m_editor);
    ListCommand();
    EXPECT_TRUE(Printed(L"ERROR:設定ﾃﾞｰﾀが取得出来ません。")) << "no records to be had";

    m_editor.records = std::vector<host::StringList>{
        {L"動力", L"P-1", L"A", L"CV 5.5sq", L"", L"", L"", L"", L""}};
    // Opens model space anew on each call, so the second count includes what the command added.
    auto space = [&] {
        return host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds().size();
    };
    const std::size_t before = space();
    const host::LockMode lock = LockNow();
    // The table takes one point, where the note takes two.
    Point(10, 10);
    ListCommand();
    EXPECT_EQ(space(), before + 1) << "the table placed by the click";
    EXPECT_EQ(LockNow(), lock);
    EXPECT_EQ(LoopNote(), nullptr) << "the list's note object is its own";
}

}  // namespace
