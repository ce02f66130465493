// The symbol name input: when the overwrite question comes (a registered name whose drawing
// exists, the register compared ignoring case), the empty name accepted, and names that are not
// a single file name of the symbol folder refused with the dialog staying open.
#include "AddIn/WireMark/symbols/symbol_name_dialog.h"

#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <vector>

namespace {

// Each case plays a whole dialog session from a script: Run queues the typed name, the OK press
// and the answers, RunModal consumes them, and the result, the name left in the dialog and the
// recorded message boxes are compared. The input queue and the transcript are process-wide, so Run
// empties both before it queues anything. BoxTexts therefore speaks of the latest Run and has to
// be read before the next one.
constexpr wchar_t kQuestion[] = L"同名の条数記号が存在します。上書きしてよろしいですか？";

class SymbolNameDialogTest : public wiremark_test::WireMarkFixture {
protected:
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        WireMarkFixture::TearDown();
    }
    // The dialog run with the name typed, OK pressed and the answers queued; its result.
    int Run(const std::wstring& typed, std::vector<int> answers, std::wstring* confirmed = nullptr)
    {
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
        auto& queue = host::InputQueue::Get();
        queue.Push(host::UiAction{.windowId = wiremark::kSymbolNameDialogId,
                                  .controlId = wiremark::kSymbolNameEdit,
                                  .verb = host::UiVerb::Set,
                                  .value = typed});
        // The actions are queued in the order a user would perform them, so OK finds the typed
        // name already in the edit field. The answers come last because the question opens only
        // while OK is being handled.
        queue.Push(
            host::UiAction{.windowId = wiremark::kSymbolNameDialogId, .controlId = host::kIdOk});
        for (int answer : answers)
            queue.Push(host::MessageBoxAnswer{answer});
        cInputUserKigou dialog;
        // The proposal differs from the typed names, so a name that was not taken over can be told
        // from one that was.
        dialog.SetName(L"J5");
        dialog.SetFolder(host::PathToText(SymbolFolder()) + L"\\");
        // A refused name leaves the dialog open, and once the queue has run dry the run ends with
        // kIdCancel; the cases recognise a refusal by that result.
        const int result = dialog.RunModal();
        if (confirmed != nullptr)
            *confirmed = dialog.Name();
        return result;
    }
    std::vector<std::wstring> BoxTexts() const
    {
        std::vector<std::wstring> texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(SymbolNameDialogTest, AsksBeforeOverwritingOnlyARegisteredDrawing)
{
    // Only J2 meets both conditions for the question: it is registered and has a .dxf file. J9 has
    // the drawing but no entry, J4 has an entry but only a .kxf file, and J7 has neither.
    WriteBytes(SymbolFolder() / "J2.dxf", "0\nEOF\n");
    WriteBytes(SymbolFolder() / "J9.dxf", "0\nEOF\n");
    WriteBytes(SymbolFolder() / "J4.kxf", "0\nEOF\n");
    WriteBytes(SymbolFolder() / host::ToPath(L"ソート順定義.csv"), "J2|1\nJ4|1\n");
    struct Case {
        const char* sentence;
        const wchar_t* typed;
        std::vector<int> answers;
        bool asked;
        int result;
    };
    const Case cases[] = {
        {"a drawing that is not registered", L"J9", {}, false, host::kIdOk},
        {"registered without a .dxf drawing", L"J4", {}, false, host::kIdOk},
        {"a new name", L"J7", {}, false, host::kIdOk},
        {"registered with its drawing, Yes", L"J2", {host::kIdYes}, true, host::kIdOk},
        {"registered with its drawing, No keeps the dialog",
         L"J2",
         {host::kIdNo},
         true,
         host::kIdCancel},
        {"differs only in letter case, Yes", L"j2", {host::kIdYes}, true, host::kIdOk},
        {"the question defaults to No", L"J2", {}, true, host::kIdCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        std::wstring confirmed;
        EXPECT_EQ(Run(c.typed, c.answers, &confirmed), c.result);
        // The whole list is compared, so a second question or an unexpected other box fails the
        // case as well.
        EXPECT_EQ(BoxTexts(),
                  c.asked ? std::vector<std::wstring>{kQuestion} : std::vector<std::wstring>{});
        // For the typed j2 this expects j2 back, not the registered spelling J2: ignoring case
        // affects the lookup, not the name handed on.
        if (c.result == host::kIdOk)
            EXPECT_EQ(confirmed, c.typed);
    }
}

TEST_F(SymbolNameDialogTest, AcceptsTheEmptyNameAndRefusesNamesOutsideTheFolder)
{
    struct Case {
        const wchar_t* typed;
        bool accepted;
    };
    // Two dots inside a name, as in a..b, are ordinary characters; a name is refused when it holds
    // a slash or backslash or consists only of one or two dots.
    const Case cases[] = {
        {L"", true},       {L"J 5 ", true},  {L"a..b", true}, {L"a\\b", false}, {L"a/b", false},
        {L"..\\x", false}, {L"../x", false}, {L"..", false},  {L".", false},    {L"\\x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        std::wstring confirmed = L"unchanged";
        // No symbol files are written in this test, so the overwrite question cannot come up and a
        // box can only be the refusal.
        EXPECT_EQ(Run(c.typed, {}, &confirmed), c.accepted ? host::kIdOk : host::kIdCancel);
        if (c.accepted) {
            EXPECT_EQ(confirmed, c.typed) << "taken as typed, blanks kept";
            EXPECT_TRUE(BoxTexts().empty());
        } else {
            EXPECT_EQ(confirmed, L"J5") << "the proposal stays";
            // This has to be an ASSERT because the next line reads element 0; a failure ends the
            // whole loop, not just this case.
            ASSERT_EQ(BoxTexts().size(), 1u);
            EXPECT_NE(BoxTexts()[0].find(L"ファイル名"), std::wstring::npos);
        }
    }
}

}  // namespace
