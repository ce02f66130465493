// The wizard's step marks in both jobs, and the view page's runner turning end codes into step
// results.
#include "AddIn/KXUserParts/wizard/step_marks.h"

#include "AddIn/KXUserParts/pages/view_page.h"
#include "AddIn/KXUserParts/tests/up_fixture.h"
#include "AddIn/KXUserParts/wizard/page_runners.h"

#include "host/ui/aci_colors.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

namespace kxup_test {
namespace {

// Grey is the colour of a mark that has not been painted, so in the expectations below it means
// "left alone". Red, yellow and blue stand for the step states 0, 1 and 2.
const host::Rgb kGrey{192, 192, 192};
const host::Rgb kRed = host::AciToRgb(1), kYellow = host::AciToRgb(2), kBlue = host::AciToRgb(5);

// A frame of the eight marks with their step labels, shown modeless.
class MarksFrame : public host::Dialog {
public:
    MarksFrame() : host::Dialog(Template()) {}
    // Static because the constructor calls it to initialise the base class, before the frame's own
    // members exist.
    static host::DialogTemplate Template()
    {
        using namespace host::style;
        const wchar_t* const labels[] = {L"ﾌｫﾙﾀﾞｰ選択",  L"部品名入力",  L"視方向選択",
                                         L"ﾏｽﾀ属性選択", L"ﾚｲﾔｰ確認",    L"点要素編集",
                                         L"属性確認",    L"設備ﾌｧｲﾙ選択"};
        // Runs parallel to the labels: the eighth label belongs to slot 10, as slots 8 and 9 have
        // no mark. Both arrays and the loop's count of 8 must change together.
        const int slots[] = {1, 2, 3, 4, 5, 6, 7, 10};
        host::DialogTemplate t{.id = 20000,
                               .caption = L"部品登録",
                               .fontFace = L"ＭＳ Ｐゴシック",
                               .fontPt = 9,
                               .style = kPopup | kCaption | kDialogFrame,
                               .rectDlu = {0, 0, 120, 150}};
        for (int i = 0; i < 8; ++i) {
            // Rows are 17 units apart. The last one, i = 7, starts at 6 + 119 = 125 and its button
            // ends at 137, inside the frame's height of 150.
            const int y = 6 + i * 17;
            t.items.push_back({kxup::StepMarkControlId(slots[i]),
                               L"Button",
                               L"",
                               {8, y, 22, y + 12},
                               kButtonOwnerDraw});
            t.items.push_back({-1, L"Static", labels[i], {28, y + 2, 112, y + 11}, 0});
        }
        return t;
    }
    // No test binds m_frame's marks itself; they rely on the dialog's data exchange to tie each
    // mark to its button.
    void ExchangeData(host::DataExchange& exchange) override { marks.Bind(exchange); }
    kxup::StepMarks marks;
};

class StepMarksTest : public UpFixture {
protected:
    void SetUp() override
    {
        UpFixture::SetUp();
        ASSERT_TRUE(m_frame.CreateModeless());
    }
    void TearDown() override
    {
        // The window is closed before the base class resets the host's state and unloads the
        // module.
        m_frame.End(0);
        UpFixture::TearDown();
    }
    // Dereferences the button unchecked, so only slots that have a mark may be passed: 1 to 7 and
    // 10. For 0, 8, 9 or 11 Button gives null.
    std::vector<host::Rgb> Colours(std::initializer_list<int> slots)
    {
        std::vector<host::Rgb> colours;
        for (const int slot : slots)
            colours.push_back(m_frame.marks.Button(slot)->Color());
        return colours;
    }
    MarksFrame m_frame;
};

TEST(StepColours, EachStateHasItsColourIndex)
{
    EXPECT_EQ(kxup::StepColourIndex(0), 1);
    EXPECT_EQ(kxup::StepColourIndex(1), 2);
    EXPECT_EQ(kxup::StepColourIndex(2), 5);
    // An unknown state gives no index instead of a default colour, which lets Paint leave the mark
    // as it was.
    EXPECT_EQ(kxup::StepColourIndex(3), std::nullopt);
    EXPECT_EQ(kxup::StepColourIndex(-1), std::nullopt);
    EXPECT_EQ(kxup::ColourFromIndex(L"5"), host::AciToRgb(5));
}

TEST_F(StepMarksTest, TheIndividualJobPaintsEachStepsSlotAndLeavesUnknownStates)
{
    kxup::UserPartsWizardState state;
    // The index is the slot number: entry 1 is 2 and paints slot 1 blue, entry 2 is 1 and paints
    // slot 2 yellow, entry 3 is 0 and paints slot 3 red. Entries 0, 8 and 9 have no mark to show
    // them. The job kind keeps its default, the individual job.
    state.stepStates = {2, 2, 1, 0, 3, 2, 0, 2, 2, 2};
    m_frame.marks.Paint(state);
    EXPECT_EQ(Colours({1, 2, 3, 4, 5, 6, 7, 10}),
              (std::vector<host::Rgb>{kBlue, kYellow, kRed, kGrey, kBlue, kRed, kBlue, kGrey}))
        << "state 3 leaves slot 4; slot 10 is no step of the individual job";
}

TEST_F(StepMarksTest, TheBatchJobPaintsByFolderCatalogueAndCompletion)
{
    kxup::UserPartsWizardState state;
    state.jobKind = kxup::kJobBatch;
    // With the folder step only begun, slot 1 is yellow and slots 2 to 5 stay red whatever they
    // hold.
    state.stepStates[1] = 1;
    m_frame.marks.Paint(state);
    EXPECT_EQ(Colours({1, 2, 3, 4, 5}), (std::vector<host::Rgb>{kYellow, kRed, kRed, kRed, kRed}));
    state.stepStates[1] = 2;
    // Once the folder step is done, the catalogue step decides: at 2 it turns slot 2 blue and
    // moves slots 3 to 5 on to yellow together.
    state.catalogueStep = 2;
    m_frame.marks.Paint(state);
    EXPECT_EQ(Colours({1, 2, 3, 4, 5}),
              (std::vector<host::Rgb>{kBlue, kBlue, kYellow, kYellow, kYellow}));
    // Completion 2 turns slots 3 to 5 blue. Slots 6, 7 and 10 are still grey after three paints of
    // the same frame, so the batch job never touched them.
    state.batchCompletion = 2;
    m_frame.marks.Paint(state);
    EXPECT_EQ(Colours({1, 2, 3, 4, 5, 6, 7, 10}),
              (std::vector<host::Rgb>{kBlue, kBlue, kBlue, kBlue, kBlue, kGrey, kGrey, kGrey}));
    // Only the rendering's status is checked. The picture stays in the case's folder for viewing
    // until the next run's SetUp empties it.
    const fs::path picture = Folder() / "batch-done-marks.png";
    EXPECT_EQ(host::RenderWindowToPng(m_frame.Handle(), host::PathToText(picture)),
              host::Status::Ok);
}

TEST_F(StepMarksTest, SlotsWithoutAButtonAreNotPainted)
{
    for (const int slot : {0, 8, 9, 11})
        EXPECT_EQ(m_frame.marks.Button(slot), nullptr);
    // The colour index comes first and the slot second. Both are plain ints and 5 is also a valid
    // slot, so swapped arguments would compile and paint another mark.
    m_frame.marks.SetStepColour(5, 8);  // nothing to paint, no fault
    // Unbound marks already have their button objects, so Button(1) is not null here; only the
    // colour fails to take.
    kxup::StepMarks unbound;
    unbound.SetStepColour(5, 1);
    EXPECT_EQ(unbound.Button(1)->Color(), kGrey) << "not a window yet";
}

TEST(ViewPageRunner, EndCodesBecomeStepResults)
{
    // Code 1 gives 0, 2 gives -1, and the view codes 11, 13 and 16 pass through unchanged. The
    // neighbours 10 and 17, like 0, fall to the common result 1.
    const std::pair<int, int> cases[] = {{1, 0},   {2, -1}, {11, 11}, {13, 13},
                                         {16, 16}, {17, 1}, {10, 1},  {0, 1}};
    for (const auto& [code, result] : cases)
        EXPECT_EQ(kxup::ViewPageStepResult(code), result) << code;
}

TEST_F(StepMarksTest, TheViewRunnerGivesTheChosenView)
{
    // The action is queued before the call because RunViewPage returns only when the page has
    // ended. The plan button then gives 11, and cancelling gives -1.
    host::InputQueue::Get().Push(host::UiAction{.windowId = kxup::view_page::kResource,
                                                .controlId = kxup::view_page::kPlan});
    EXPECT_EQ(kxup::RunViewPage(0), 11);
    host::InputQueue::Get().Push(
        host::UiAction{.windowId = kxup::view_page::kResource, .controlId = host::kIdCancel});
    EXPECT_EQ(kxup::RunViewPage(1), -1);
}

}  // namespace
}  // namespace kxup_test
