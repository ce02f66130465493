// The section dialog as the user answers it: 断面記号作成 stores the chosen letter, scale and the
// system folder's mark drawings and queues KX_SECTION_MARK; OK with both display ranges 0 ends;
// OK (keeping the letter and scale for the view's title) and 生成（記号） say how the section is
// made; cancel ends.
#include "tarvo/routeedit/section/section_with_start.h"

#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/section_with_dialog.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/app/tests/new_drawing_fixture.h"

#include "host/base/paths.h"
#include "host/editor/command_loop.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialog.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <variant>

namespace tarvo::testing {
namespace {

namespace ids = section_with;

// Each test queues the user's actions first and then calls RunSectionWithDialog, which works
// through them while the dialog is open. The outcome is read from its return value, the choices it
// fills, the mark texts in PipeSections() and the text sent to the document. The input queue and
// PipeSections() are shared by all tests, so they are cleared around each one.
class SectionWithStartTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function; the wrapper makes
        // this one return too, before it writes into the system folder.
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        // Section symbols on, with their letter table and drawings.
        UseSettingsText("", "SECTION_KIGO=1,ON");
        fs::create_directories(SystemDir() / fs::u8path("断面生成"));
        // copy_file without an overwrite option throws when the target exists, so every test needs
        // a system folder that does not yet hold these files.
        for (const char* file : {"断面記号.csv", "断面記号左.dxf", "断面記号右.dxf"})
            fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("断面生成") /
                              fs::u8path(file),
                          SystemDir() / fs::u8path("断面生成") / fs::u8path(file));
        section::ResetPipeSectionState();
    }
    void TearDown() override
    {
        // Actions that a dialog did not use up would otherwise reach the dialog of a later test.
        host::InputQueue::Get().Clear();
        section::ResetPipeSectionState();
        NewDrawingTest::TearDown();
    }
    // Only queues the action; nothing happens until the dialog runs, so the order of the calls is
    // the order in which the user acts. A click passes no value and keeps the empty default.
    static void Do(int control, host::UiVerb verb,
                   std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{.windowId = ids::kTemplateId,
                                                    .controlId = control,
                                                    .verb = verb,
                                                    .value = std::move(value)});
    }
    // Looks at the first sent item only and turns each outcome into text, so that a failed
    // comparison shows whether nothing was sent or something other than typed text.
    std::wstring Sent()
    {
        const auto sent = host::TakeSentText(*m_doc);
        if (!sent || sent->empty())
            return L"<nothing>";
        const auto* word = std::get_if<host::TypedText>(&sent->front());
        return word != nullptr ? word->text : L"<not text>";
    }
};

TEST_F(SectionWithStartTest, MakingAMarkStoresTheChoicesAndQueuesTheMarkCommand)
{
    Do(ids::kDirectionCombo, host::UiVerb::Select, std::wstring(L"↓"));
    Do(ids::kLetterCombo, host::UiVerb::Select, std::wstring(L"B"));
    Do(ids::kMarkScaleCombo, host::UiVerb::Select, std::wstring(L"100"));
    // This button closes the dialog by itself; no OK is queued after it.
    Do(ids::kMakeMarkButton, host::UiVerb::Click);
    SectionWithChoices choices;
    EXPECT_EQ(RunSectionWithDialog(choices), SectionWithStart::MarkCommandQueued);
    // This letter follows the direction, not the letter combo: the B chosen above goes to
    // markTexts[1], while 任意 as direction gives F in the next test.
    EXPECT_EQ(choices.letter, L"A") << "the direction is taken at OK only";
    const auto& texts = section::PipeSections().markTexts;
    EXPECT_EQ(texts[1], L"B");
    EXPECT_EQ(texts[2], L"100");
    // Left drawing at index 3, right one at index 4, both as full paths ending in .dwg although
    // SetUp copies .dxf files.
    EXPECT_EQ(texts[3], SystemFolder() + L"\\断面生成\\断面記号左.dwg");
    EXPECT_EQ(texts[4], SystemFolder() + L"\\断面生成\\断面記号右.dwg");
    EXPECT_EQ(Sent(), L"KX_SECTION_MARK");
}

TEST_F(SectionWithStartTest, TheOtherAnswersSayHowTheSectionIsMade)
{
    struct Case {
        const char* name;
        // Control and text pairs, entered in this order before the button is clicked.
        std::vector<std::pair<int, std::wstring>> edits;
        int button;
        SectionWithStart start;
    };
    const Case cases[] = {
        {"OK with the default ranges", {}, host::kIdOk, SectionWithStart::FromPoints},
        {"OK with both ranges 0", {{ids::kLowerRangeEdit, L"0"}, {ids::kUpperRangeEdit, L"0"}},
         host::kIdOk, SectionWithStart::Ended},
        {"OK with only the upper range", {{ids::kLowerRangeEdit, L"0"},
                                          {ids::kUpperRangeEdit, L"3000"}},
         host::kIdOk, SectionWithStart::FromPoints},
        {"from a mark", {}, ids::kFromMarkButton, SectionWithStart::FromMark},
        {"cancel", {}, host::kIdCancel, SectionWithStart::Ended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Do(ids::kDirectionCombo, host::UiVerb::Select, std::wstring(L"任意"));
        for (const auto& [control, text] : c.edits)
            Do(control, host::UiVerb::Set, text);
        Do(c.button, host::UiVerb::Click);
        // Fresh for each case, so an F from one pass cannot satisfy the check in the next.
        SectionWithChoices choices;
        EXPECT_EQ(RunSectionWithDialog(choices), c.start);
        if (c.start == SectionWithStart::FromPoints)
            EXPECT_EQ(choices.letter, L"F");
        EXPECT_EQ(Sent(), L"<nothing>");
        // A section from points is titled with the letter and scale the dialog shows.
        const auto& texts = section::PipeSections().markTexts;
        // OK alone is not enough: with both ranges 0 it ends the command and the texts stay empty,
        // while the default ranges leave A and 10.
        const bool titled = c.start == SectionWithStart::FromPoints;
        EXPECT_EQ(texts[1], titled ? L"A" : L"");
        EXPECT_EQ(texts[2], titled ? L"10" : L"");
        // Without this, the A and 10 of the first case would still be there when the second
        // expects empty texts.
        section::ResetPipeSectionState();
    }
}

// For the add-in interface the dialog offers no arbitrary direction and no section marks.
TEST_F(SectionWithStartTest, TheAddinDialogOffersNeitherTheArbitraryDirectionNorMarks)
{
    // Has to be set before the dialog runs, as it decides what the dialog offers.
    section::PipeSections().addinSectionFlag = 1;
    // The first two actions must have no effect and still let the queue go on to OK. If they
    // worked, the letter would be F or the result MarkCommandQueued.
    Do(ids::kDirectionCombo, host::UiVerb::Select, std::wstring(L"任意"));
    Do(ids::kMakeMarkButton, host::UiVerb::Click);
    Do(host::kIdOk, host::UiVerb::Click);
    SectionWithChoices choices;
    EXPECT_EQ(RunSectionWithDialog(choices), SectionWithStart::FromPoints);
    EXPECT_EQ(choices.letter, L"A") << "任意 is not among the directions";
    EXPECT_EQ(Sent(), L"<nothing>") << "断面記号作成 is disabled";
}

TEST(SectionLettersTest, TheLetterTableGivesEveryField)
{
    const fs::path table = fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("断面生成") /
                           fs::u8path("断面記号.csv");
    EXPECT_EQ(section_with::ReadSectionLetters(host::PathToText(table)),
              (std::vector<std::wstring>{L"A", L"B", L"C"}));
    // A missing table gives an empty list, not an exception.
    EXPECT_TRUE(section_with::ReadSectionLetters(L"/no/such/file.csv").empty());
}

}  // namespace
}  // namespace tarvo::testing
