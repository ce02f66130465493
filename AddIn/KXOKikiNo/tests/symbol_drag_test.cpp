// The placement of KX_OKIKINO_WRITE through the input queue: the first move replaces the
// placeholder by the composed number, a field changed during the drag reaches the next sample and
// the part written afterwards; Esc leaves nothing and neither counts up nor follows up; one
// unreferenced "tmp" block stands while the drag runs; the document lock ends with the drag.
#include "AddIn/KXOKikiNo/symbol/number_symbol.h"
#include "AddIn/KXOKikiNo/tests/panel_fixture.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/text.h"
#include "host/editor/document.h"

namespace {

namespace ids = okikino::main_ids;

// Each case starts with fields that compose P1-1-1 and with counting up switched on. Most run the
// whole command on queued input; two drive the dialog's drag methods by hand to look at the state
// between moves.
class SymbolDrag : public okikino_test::PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        Act(ids::kLoadName, host::UiVerb::Select, 0);   // P1
        // Index 1, not 0, because both number fields hold an entry ahead of "1".
        Act(ids::kNumber, host::UiVerb::Select, 1);     // 1
        Act(ids::kSubNumber, host::UiVerb::Select, 1);  // 1
        Act(ids::kCountUp, host::UiVerb::Check, 1);
        // Drops what opening and filling the dialog may have posted, so that Pending() shows only
        // what the case itself causes.
        ClearPending();
    }
    // The texts of the placed symbols in model space, in order.
    static std::vector<std::wstring> PlacedTexts()
    {
        // The text is not on the reference but in the block it refers to, so each reference is
        // followed to its definition. Entities that are not block references, such as the lines of
        // Equipment(), do not open as one and are skipped.
        std::vector<std::wstring> texts;
        for (const host::ObjectId id : ModelSpace())
            if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
                auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
                for (const host::ObjectId part : block->EntityIds())
                    if (auto text = host::OpenForRead<host::Text>(part))
                        texts.push_back(text->TextString());
            }
        return texts;
    }
    // Cases compare the mode before and after a command, so they do not depend on which mode the
    // document starts in.
    static host::LockMode Lock() { return host::DocumentManager::Get().Current()->CurrentLock(); }
    // An action for the input queue, which names its window by caption. Act() goes straight to the
    // dialog and so cannot take effect in the middle of a running command.
    host::UiAction Set(int id, std::wstring text)
    {
        return {.windowCaption = L"盤番号設定", .controlId = id, .verb = host::UiVerb::Set,
                .value = std::move(text)};
    }
};

TEST_F(SymbolDrag, TheAcceptedPointPlacesTheComposedNumberCountsUpAndFollowsUp)
{
    // The scale must reach the symbol in the plane only: 100 for x and y, 1 for z.
    KxComn_SetScale(100.0);
    const host::LockMode before = Lock();
    host::InputQueue::Get().Push(host::CursorMove{{50, 50, 0}});
    host::InputQueue::Get().Push(host::TypedText{L"100,50"});
    okikino::OKikiNo_CmdWrite();
    EXPECT_EQ(PlacedTexts(), (std::vector<std::wstring>{L"P1-1-1"}));
    const std::vector<host::ObjectId> placed = ModelSpace();
    // Stops the case here if the count is wrong, as placed[0] is read next.
    ASSERT_EQ(placed.size(), 1u);
    auto reference = host::OpenForRead<host::BlockReference>(placed[0]);
    EXPECT_TRUE(reference->Position().IsEqualTo(host::Point3d(100, 50, 0)));
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 100.0);
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sy, 100.0);
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sz, 1.0);
    EXPECT_EQ(reference->Layer(), okikino::kSymbolLayer);
    // Ends the read before the block table and the dialog are looked at.
    reference.Close();
    EXPECT_TRUE(SymbolBlocks().empty()) << "the placed symbol's block is anonymous now";
    EXPECT_EQ(Dialog().Item(ids::kSubNumber).Text(), L"2") << "counted up";
    // The follow-up is only posted as a command string; it has not run when OKikiNo_CmdWrite
    // returns, so no part has to be queued here.
    EXPECT_NE(Pending().find(L"KX_OKIKINO_SETATT"), std::wstring::npos) << host::ToUtf8(Pending());
    EXPECT_EQ(Lock(), before) << "released with the drag";
}

TEST_F(SymbolDrag, AFieldChangedDuringTheDragIsPlacedAndWritten)
{
    host::InputQueue& queue = host::InputQueue::Get();
    queue.Push(host::CursorMove{{10, 10, 0}});
    // Set between two moves: the first sample still shows P1-1-1, the second move picks up the 7,
    // and the typed point accepts that sample.
    queue.Push(Set(ids::kSubNumber, L"7"));
    queue.Push(host::CursorMove{{20, 20, 0}});
    queue.Push(host::TypedText{L"20,20"});
    okikino::OKikiNo_CmdWrite();
    EXPECT_EQ(PlacedTexts(), (std::vector<std::wstring>{L"P1-1-7"}));
    // The dialog keeps the placed number apart from its fields, which have already counted up by
    // now.
    EXPECT_EQ(Dialog().m_number, L"P1-1-7");
    // The write that follows takes the placed number, not the counted-up fields.
    const host::ObjectId part = Equipment(host::StringList{L"2|KK-1|1.0|", L"S501|-|0|1|1|1|",
                                                           L"S001|-|0|1|2|1|"});
    QueuePick(part);
    // Enter ends the selection after the one part.
    host::InputQueue::Get().Push(host::EnterKey{});
    okikino::OKikiNo_CmdSetAtt();
    // Only the value after the row's name changes: "S001|-|0|1|2|1|" keeps its 0, 1, 2, 1.
    EXPECT_EQ(Record(part)[2], L"S001|P1-1-7|0|1|2|1|");
    EXPECT_EQ(Record(part)[1], L"S501|E01|0|1|1|1|") << "the first item is selected";
}

TEST_F(SymbolDrag, EscLeavesNoSymbolNoBlockNoCountUpAndNoFollowUp)
{
    const host::LockMode before = Lock();
    host::InputQueue::Get().Push(host::CursorMove{{10, 10, 0}});
    host::InputQueue::Get().Push(host::EscapeKey{});
    okikino::OKikiNo_CmdWrite();
    EXPECT_TRUE(ModelSpace().empty());
    EXPECT_TRUE(SymbolBlocks().empty());
    EXPECT_EQ(Dialog().Item(ids::kSubNumber).Text(), L"1");
    // A posted follow-up would ask for a part although no symbol was placed.
    EXPECT_EQ(Pending().find(L"KX_OKIKINO_SETATT"), std::wstring::npos) << host::ToUtf8(Pending());
    EXPECT_EQ(Lock(), before);
}

TEST_F(SymbolDrag, OneUnreferencedSymbolBlockStandsWhileTheSymbolIsRebuilt)
{
    CMainDlg& dialog = Dialog();
    ASSERT_EQ(dialog.PlaceSymbol(), -1) << "an empty queue cancels at once";
    // A drag without an input loop: the case calls UpdatePreview itself and can count the blocks
    // after each single step.
    CDrag drag(0);
    host::BlockReference* first = nullptr;
    ASSERT_TRUE(okikino::OKikiNo_MakeNumberSymbol(L"XXXX", 0, 3.5, 0.8, &first));
    (void)drag.Append(first, nullptr, 1);
    // Matches the text of the symbol just appended, so the first composed number differs from it
    // and calls for a new symbol.
    dialog.m_number = L"XXXX";
    // The repeated 3 covers a move with an unchanged number, the last entry an emptied field.
    const wchar_t* const numbers[] = {L"2", L"3", L"3", L""};
    for (const wchar_t* number : numbers) {
        SCOPED_TRACE(host::ToUtf8(number));
        Act(ids::kSubNumber, host::UiVerb::Set, std::wstring(number));
        EXPECT_EQ(dialog.UpdatePreview(drag, {5, 5, 0}, false), 1);
        // The block of the replaced symbol must be gone by the time the new one stands; a leftover
        // would show as 2 here.
        EXPECT_EQ(SymbolBlocks().size(), 1u);
        ASSERT_EQ(drag.Length(), 1);
        EXPECT_EQ(dialog.m_number, dialog.ComposeNumber());
    }
    // Taking the sample out of the drag must take its block definition along.
    drag.RemoveAll(1);
    EXPECT_TRUE(SymbolBlocks().empty());
}

TEST_F(SymbolDrag, ASymbolThatCannotBeRebuiltIsToldOnceAndAnAcceptedPointPlacesNothing)
{
    CMainDlg& dialog = Dialog();
    CDrag drag(0);
    dragdata& data = drag.Data();
    // The drag handlers receive only the data, so it has to lead them back to this drag.
    data.drag = &drag;
    host::BlockReference* first = nullptr;
    ASSERT_TRUE(okikino::OKikiNo_MakeNumberSymbol(L"XXXX", 0, 3.5, 0.8, &first));
    (void)drag.Append(first, nullptr, 1);
    dialog.m_number = L"XXXX";
    host::Database* db = host::WorkingDatabase();
    // Emptied so that the count below covers only the messages of this case.
    host::Transcript::Get().Clear();
    host::SetWorkingDatabase(nullptr);  // no drawing to build the symbol in
    EXPECT_EQ(dialog.OnDragMove(data), 0);
    // Another number asks for another rebuild. It fails like the first, yet the message must not
    // appear a second time.
    Act(ids::kSubNumber, host::UiVerb::Set, std::wstring(L"5"));
    EXPECT_EQ(dialog.OnDragMove(data), 0);
    EXPECT_EQ(dialog.OnDragOk(data), 0);
    // Put back before ModelSpace(), which dereferences the working database. The checks above are
    // EXPECTs, which do not leave the case, so this line is reached even when one fails.
    host::SetWorkingDatabase(db);
    EXPECT_FALSE(dialog.PlacedOne());
    EXPECT_EQ(CountOf(Printed(), "図形を作成できません."), 1u) << Printed();
    EXPECT_TRUE(ModelSpace().empty());
    EXPECT_EQ(drag.Length(), 0) << "the drag goes on without a symbol";
}

// Selecting index -1 clears a combo box. The command must then stop with its message, post no
// follow-up and leave the lock as it was.
TEST_F(SymbolDrag, NoShapeSelectedStopsBeforeTheDrag)
{
    (void)host::Send(Dialog().Item(ids::kShape), host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(-1));
    host::Transcript::Get().Clear();
    const host::LockMode before = Lock();
    okikino::OKikiNo_CmdWrite();
    EXPECT_NE(Printed().find("作図形状エラー."), std::string::npos) << Printed();
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(Lock(), before);
}

}  // namespace
