// The catch-basin section dialog as the user answers it: the BM list and a typed level, the BM
// from the drawing's level record, the number boxes, the direction buttons, and OK writing the
// chosen BM into KX_LEVEL.
#include "tarvo/routeedit/section/section_m_dialog.h"

#include "tarvo/common/records/frame_records.h"
#include "tarvo/routeedit/section/tests/basin_route_fixture.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

namespace basin_ids = section::basin_dialog;

// Each test queues the user's answers with Do before the dialog exists, then runs the modal
// dialog, which takes them in the order they were queued. The last answer has to be OK or Cancel,
// or the run would not end. After the run the tests read the members of the dialog object, which
// outlives its window. What can be seen only while the controls exist is gathered by a subclass at
// OK, and what OK stores is read back from the drawing.
class SectionMDialogTest : public BasinRouteTest {};

TEST_F(SectionMDialogTest, TheBenchmarkTextIsTheInitialLevelOrTheTypedWholeNumber)
{
    struct Case {
        const char* name;
        std::wstring initial;
        std::wstring typed;      // typed into the BM box and left, when not empty
        std::wstring selected;  // the BM text after the dialog
    };
    const Case cases[] = {
        {"no level: 10000", L"", L"", L"10000"},
        {"an entry of the list is selected", L"35000", L"", L"35000"},
        {"a level that is no entry", L"36500", L"", L"36500"},
        {"a typed level becomes a whole number", L"", L"12345.6", L"12345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty entry means the box is not touched, so the text has to come from the initial
        // level alone.
        if (!c.typed.empty())
            Do(basin_ids::kBenchmarkCombo, host::UiVerb::Set, c.typed);
        // Cancel ends these runs, so the BM text has to be in the member without OK. For 12345.6
        // it is cut to 12345, not rounded to 12346.
        Do(host::kIdCancel, host::UiVerb::Click);
        CSectionMDlg dialog;
        EXPECT_EQ(RunSectionMDlg(dialog, c.initial), host::kIdCancel);
        EXPECT_EQ(dialog.m_benchmarkText, c.selected);
    }
}

// The list as the dialog leaves it, read before it closes: the OK handler of a dialog subclass.
class ListReadingDialog : public CSectionMDlg {
public:
    // The entries are copied before the base handler is called, because that call ends the dialog
    // and the list goes with it.
    void OnAccept() override
    {
        const host::WindowHandle list = Item(basin_ids::kBenchmarkCombo);
        const int count = static_cast<int>(host::Send(list, host::msg::kComboGetCount));
        for (int i = 0; i < count; ++i) {
            // Entries have to fit 63 characters plus the terminating zero.
            wchar_t text[64] = {};
            (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                             host::LParamFromPointer(text));
            items.push_back(text);
        }
        selected = static_cast<int>(host::Send(list, host::msg::kComboGetCurSel));
        for (const int id : {basin_ids::kUpButton, basin_ids::kDownButton})
            hiddenArrows += (Item(id).Style() & host::style::kVisible) == 0 ? 1 : 0;
        CSectionMDlg::OnAccept();
    }
    std::vector<std::wstring> items;
    // Stays -1 when nothing is selected or OK was never reached.
    int selected = -1;
    int hiddenArrows = 0;
};

TEST_F(SectionMDialogTest, TheListHoldsTheEntriesInOrderWithTheChosenOneSelected)
{
    struct Case {
        const char* name;
        std::wstring initial;
        std::wstring typed;
        // The list has 28 entries of its own; a level that is not among them makes it 29.
        std::size_t size;
        std::wstring selectedItem;
        std::wstring secondItem;
    };
    // The second item shows where a new entry went. Normally 1000 and 2000 lead the list; 36500 on
    // top pushes 1000 to second place. In text order 10000 comes before 2000, so it is second once
    // the list is sorted.
    const Case cases[] = {
        {"35000 selected in place", L"35000", L"", 28, L"35000", L"2000"},
        {"36500 on top", L"36500", L"", 29, L"36500", L"1000"},
        // Added to the list, the entries take the order of the box's sorted style.
        {"12345.6 typed: 12345 added", L"", L"12345.6", 29, L"12345", L"10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.typed.empty())
            Do(basin_ids::kBenchmarkCombo, host::UiVerb::Set, c.typed);
        Do(host::kIdOk, host::UiVerb::Click);
        ListReadingDialog dialog;
        ASSERT_EQ(RunSectionMDlg(dialog, c.initial), host::kIdOk);
        ASSERT_EQ(dialog.items.size(), c.size);
        // Has to stop the test here: -1 cast to an unsigned index would read far outside the
        // vector.
        ASSERT_GE(dialog.selected, 0);
        EXPECT_EQ(dialog.items[static_cast<std::size_t>(dialog.selected)], c.selectedItem);
        EXPECT_EQ(dialog.items[1], c.secondItem);
        EXPECT_EQ(dialog.hiddenArrows, 2) << "only → and ← are offered";
    }
}

TEST_F(SectionMDialogTest, OkWritesTheChosenLevelAndKeepsTheOtherTwo)
{
    // The three levels are ground, height and sea; the BM is the middle one.
    ASSERT_NO_FATAL_FAILURE(Frame({L"150", L"35000", L"-250"}));
    Do(basin_ids::kBenchmarkCombo, host::UiVerb::Select, std::wstring(L"20000"));
    Do(host::kIdOk, host::UiVerb::Click);
    CSectionMDlg dialog;
    ASSERT_EQ(RunSectionMDlg(dialog, L"35000"), host::kIdOk);
    std::wstring ground, height, sea;
    // Read back from the drawing rather than from the dialog, so that a write which disturbed
    // ground or sea would show.
    ASSERT_EQ(KxceComn_GetLevel(&ground, &height, &sea), 0);
    EXPECT_EQ(ground, L"150");
    EXPECT_EQ(height, L"20000");
    EXPECT_EQ(sea, L"-250");
    EXPECT_EQ(dialog.m_benchmarkText, L"20000");
}

TEST_F(SectionMDialogTest, NumberBoxesShowTheirValueTrimmedAndTheDirectionIsOneButton)
{
    // Values are shown with at least one decimal and no further trailing zeros: 2.50 becomes 2.5
    // and 3 becomes 3.0.
    Do(basin_ids::kTextHeightEdit, host::UiVerb::Set, std::wstring(L"2.50"));
    Do(basin_ids::kHorizontalEdit, host::UiVerb::Set, std::wstring(L"3"));
    Do(basin_ids::kLinePitchEdit, host::UiVerb::Set, std::wstring(L"abc"));
    Do(basin_ids::kLeftButton, host::UiVerb::Click);
    Do(host::kIdOk, host::UiVerb::Click);
    CSectionMDlg dialog;
    ASSERT_EQ(RunSectionMDlg(dialog, L""), host::kIdOk);
    EXPECT_EQ(dialog.m_textHeightText, L"2.5");
    EXPECT_EQ(dialog.m_horizontalText, L"3.0");
    EXPECT_EQ(dialog.m_linePitchText, L"0.0") << "no number reads 0";
    // The vertical distance and the character pitch were not typed, so these are the values the
    // dialog starts with.
    EXPECT_EQ(dialog.m_verticalText, L"1.0");
    EXPECT_EQ(dialog.m_charPitchText, L"1.6");
    EXPECT_EQ(dialog.SectionDirection, 1);
}

}  // namespace
}  // namespace tarvo::testing
