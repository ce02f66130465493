// KX_AIN_KIKINO_GETATT and KX_AIN_KIKINO_SETATT beside the real Tarvo.arx: an item's S001 split
// into symbol and number, an unset S501 keeping the work item, an "E" code switching to 電気, an
// unknown symbol added and written back, and the message when no work item is selected.
#include "AddIn/KxAinKikiNo/attributes/number_commands.h"

#include "AddIn/KxAinKikiNo/tests/kikino_fixture.h"

namespace {

namespace ids = kikino::palette_ids;

// Read and Write run a command on one item. Both make the palette first and queue the pick before
// the command starts, since the command takes its answer from the queue. Both then check that busy
// is cleared, because the palette ignores Esc while it is set.
class NumberCommands : public kikino_test::KikiNoFixture {
protected:
    void Read(host::ObjectId item)
    {
        (void)Palette();
        QueuePick(item);
        kikino::GetAttributesCommand();
        EXPECT_FALSE(kikino::KikiNoState::Get().busy);
    }
    void Write(host::ObjectId item)
    {
        (void)Palette();
        QueuePick(item);
        // Cleared after the palette is made, so that the message boxes a case looks at come from
        // this command alone.
        host::Transcript::Get().Clear();
        kikino::SetAttributesCommand();
        EXPECT_FALSE(kikino::KikiNoState::Get().busy);
    }
};

TEST_F(NumberCommands, TheNumberIsSplitAtItsFirstHyphen)
{
    struct Case {
        const wchar_t* s001;
        const wchar_t* symbol;
        const wchar_t* number;
    };
    // Only the first hyphen splits, so "PAC-3-1" gives PAC and "3-1". Without a hyphen the whole
    // text is the number and the symbol becomes empty, replacing the one the palette showed
    // before.
    const Case cases[] = {
        {L"PAC-3", L"PAC", L"3"}, {L"PAC-3-1", L"PAC", L"3-1"}, {L"12", L"", L"12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.s001));
        Read(Equipment({L"S501|P02|", std::wstring(L"S001|") + c.s001 + L"|", L"SPEC|大|"}));
        EXPECT_EQ(Palette().m_symbol, c.symbol);
        EXPECT_EQ(Shown(ids::kSymbol), c.symbol);
        EXPECT_EQ(Palette().m_number, c.number);
        EXPECT_EQ(Shown(ids::kNumber), c.number);
        EXPECT_EQ(Shown(ids::kSpec), L"大");
        EXPECT_EQ(Palette().SelectedWorkItem(), L"給湯");
    }
}

TEST_F(NumberCommands, AnUnsetWorkItemStaysAndAnElectricalCodeSwitchesTheCategory)
{
    // The full-width dash is the unset code: it selects nothing and keeps the current work item. P
    // is already a listed symbol, so this read adds no entry, which the symbol list checked
    // further down relies on.
    Read(Equipment({L"S501|－|", L"S001|P-1|"}));
    EXPECT_EQ(Palette().SelectedWorkItem(), L"給気") << "as the palette opened";
    EXPECT_EQ(Palette().m_category, 1);
    // The leading E moves the palette from category 1 to 0 before the code is looked up, as E02 is
    // only found among the electrical items.
    Read(Equipment({L"S501|E02|", L"S001|M-2|"}));
    EXPECT_EQ(Palette().m_category, 0);
    EXPECT_EQ(Items(ids::kWorkItem), (std::vector<std::wstring>{L"電灯", L"動力"}));
    EXPECT_EQ(Palette().SelectedWorkItem(), L"動力");
    EXPECT_EQ(Items(ids::kSymbol), (std::vector<std::wstring>{L"PAC", L"P", L"FAN", L"M"}))
        << "the mechanical list stays, with the item's symbol added";
}

TEST_F(NumberCommands, AnUnknownSymbolIsAddedAndWrittenBack)
{
    // QQ is in no table row, so it is appended to the combo box and can be written back like a
    // listed symbol.
    Read(Equipment({L"S001|QQ-7|"}));
    EXPECT_EQ(Items(ids::kSymbol), (std::vector<std::wstring>{L"PAC", L"P", L"FAN", L"QQ"}));
    EXPECT_EQ(Shown(ids::kSymbol), L"QQ");
    // The target holds the four number items and S100. S001 is rebuilt as "QQ-7"; SNAM stays empty
    // because an unlisted symbol has no name to bring; S100 is not touched.
    const host::ObjectId target =
        Equipment({L"S501|A01|", L"S001||", L"SPEC||", L"SNAM||", L"S100|x|"});
    Write(target);
    EXPECT_EQ(Record(target),
              (host::StringList{L"S501|A01|", L"S001|QQ-7|", L"SPEC||", L"SNAM||", L"S100|x|"}));
    // A listed symbol brings its name; an empty number leaves the hyphen; no item is added.
    Act(ids::kSymbol, host::UiVerb::Set, std::wstring(L"P"));
    Act(ids::kNumber, host::UiVerb::Set, std::wstring(L""));
    const host::ObjectId partial = Equipment({L"S001|x|", L"SNAM||"});
    Write(partial);
    EXPECT_EQ(Record(partial), (host::StringList{L"S001|P-|", L"SNAM|ポンプ|"}));
}

TEST_F(NumberCommands, NoWorkItemLeavesTheRecordAndThePaletteClosable)
{
    (void)host::Send(Palette().Item(ids::kWorkItem), host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(-1));
    // The palette opens with PAC and 1, so a write that went ahead would turn S001 into "PAC-1".
    // With PAC-3 in the record, an unchanged record proves that nothing was written.
    const host::StringList record = {L"S501|A01|", L"S001|PAC-3|"};
    const host::ObjectId item = Equipment(record);
    Write(item);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"工事細目が選択されていません。");
    EXPECT_EQ(Record(item), record);
    // Closing works only when busy was cleared on the error path too.
    Palette().OnDismiss();
    EXPECT_EQ(kikino::KikiNoPalette(), nullptr);
}

TEST_F(NumberCommands, ACancelledPickChangesNothing)
{
    const host::StringList record = {L"S001|PAC-3|"};
    const host::ObjectId item = Equipment(record);
    (void)Palette();
    // Esc takes the place of the queued pick, so the command ends without an item.
    host::InputQueue::Get().Push(host::EscapeKey{});
    kikino::SetAttributesCommand();
    EXPECT_EQ(Record(item), record);
    // A cancelled pick must also clear busy, or the palette could no longer be closed with Esc.
    EXPECT_FALSE(kikino::KikiNoState::Get().busy);
}

}  // namespace
