/*
 * Builds small dialog templates in memory and checks which of their controls
 * FindTemplateFitProblems reports as too small for their text or badly placed. The width test
 * measures a text in the dialog's font, turns the pixels into dialog units and expects that width
 * to fit and one unit less to fail. The other tests vary height, position and style and expect
 * either no problem or just one. The items of a list are passed beside the template, since the
 * template holds only the control.
 */
#include "host/ui/template_fit.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"
#include "host/ui/tests/ui_test_support.h"

#include <gtest/gtest.h>

namespace host::test {
namespace {

constexpr int kControlId = 100;
constexpr int kListId = 101;
const std::wstring kFace = L"MS Shell Dlg";
constexpr int kPt = 8;

struct ControlCase {
    const char* name;
    const wchar_t* className;
    unsigned style;
    const wchar_t* text;  // the window text, or the one item of a list
    // Added to the measured text width to get the narrowest control that fits. For the edit box it
    // is 10 px, so a text of 24 px needs a control of 34 px.
    int roomLessPx;       // what the control's painting keeps for itself across
};

// Each kind of control with a text as wide as its control holds; the drop button of a list is as
// wide as its field is high inside its borders.
const ControlCase kCases[] = {
    {"label", L"Static", 0, L"基準線間隔：", 0},
    {"push button", L"Button", 0, L"連動断面生成", 4},
    {"check box", L"Button", style::kButtonAutoCheckBox, L"均等接続", 17},
    {"push-like check", L"Button", style::kButtonAutoCheckBox | style::kButtonPushLike, L"中心線",
     4},
    {"edit box", L"Edit", style::kBorder, L"2700", 2 + 8},  // the window border, then the field
    {"drop list", L"ComboBox", style::kComboDropList, L"角ダクト", 6 + kComboFieldHeightPx - 4},
    {"drop-down", L"ComboBox", style::kComboDropDown, L"Shape3", 6 + kComboFieldHeightPx - 4},
};

// The narrowest width in dialog units that holds widthPx.
int WidthDluFor(int widthPx, SizePx base)
{
    // The pixel width is rounded down, so the search goes up one unit at a time. With a base of 6
    // and 31 px wanted, 20 units give 30 px and 21 give 31, so the answer is 21. The base width
    // must be above zero or the loop never ends.
    int dlu = 1;
    while (dlu * base.cx / 4 < widthPx)
        ++dlu;
    return dlu;
}

DialogTemplate OneControl(const ControlCase& c, int widthDlu)
{
    // The view makes this compare characters; == on two raw pointers would compare addresses.
    const bool list = std::wstring_view(c.className) == L"ComboBox";
    DialogTemplate t{.id = 7, .caption = L"Fit", .fontFace = kFace, .fontPt = kPt,
                     .style = style::kChild, .rectDlu = {0, 0, 200, 60}};
    // For a combo box the height includes the dropped list, so its rectangle may reach down to
    // 100, past the 60 units of the dialog, and still count as fitting.
    t.items.push_back({list ? kListId : kControlId, c.className, list ? L"" : c.text,
                       {4, 4, 4 + widthDlu, list ? 100 : 18}, c.style});
    return t;
}

class TemplateFitTest : public UiTest {};

TEST_F(TemplateFitTest, AControlAsWideAsItsTextFitsAndOneDialogUnitLessDoesNot)
{
    const SizePx base = DialogBaseUnits(kFace, kPt);
    const Font font{PointFontSpec(10 * kPt, kFace)};
    for (const ControlCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const int needPx = MeasureTextWidth(font, c.text) + c.roomLessPx;
        const int widthDlu = WidthDluFor(needPx, base);
        const bool list = std::wstring_view(c.className) == L"ComboBox";
        // The wide item comes second, so measuring just the first one would miss it.
        const std::vector<ListSample> items =
            list ? std::vector<ListSample>{{kListId, {L"A", c.text}}} : std::vector<ListSample>{};

        const DialogTemplate fitting = OneControl(c, widthDlu);
        const auto whole = FindTemplateFitProblems(fitting, items);
        EXPECT_TRUE(whole.empty()) << DescribeFitProblems(fitting, whole);

        // widthDlu is the smallest width that holds the text, so one unit less must give a
        // problem, and a single one even for a list with two items.
        const DialogTemplate shrunk = OneControl(c, widthDlu - 1);
        const auto cut = FindTemplateFitProblems(shrunk, items);
        // ASSERT leaves the test on an empty result, before cut[0] is read.
        ASSERT_EQ(cut.size(), 1u) << DescribeFitProblems(shrunk, cut);
        EXPECT_EQ(cut[0].controlId, list ? kListId : kControlId);
        EXPECT_EQ(cut[0].text, c.text);
    }
}

TEST_F(TemplateFitTest, ALineTallerThanItsControlDoesNotFit)
{
    const ControlCase c = kCases[1];
    DialogTemplate t = OneControl(c, 150);
    // Six vertical units are 6/8 of the base character height, less than a line, while 150 units
    // of width leave the height as the one thing to report.
    t.items[0].rectDlu.bottom = t.items[0].rectDlu.top + 6;
    const auto problems = FindTemplateFitProblems(t);
    ASSERT_EQ(problems.size(), 1u) << DescribeFitProblems(t, problems);
    EXPECT_NE(problems[0].why.find(L"high"), std::wstring::npos) << problems[0].why;
}

TEST_F(TemplateFitTest, ControlsOutsideTheClientAreaAreFound)
{
    const struct {
        const char* name;
        RectPx rectDlu;
        const wchar_t* why;
    } cases[] = {
        {"above the client area: under the caption", {4, -4, 40, 10}, L"under the caption"},
        {"past the right edge", {180, 4, 210, 14}, L"on the window's border"},
        {"inside", {4, 4, 40, 14}, nullptr},
        {"folded away below the client area", {4, 70, 40, 80}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogTemplate t{.id = 8, .caption = L"Place", .fontFace = kFace, .fontPt = kPt,
                         .style = style::kChild, .rectDlu = {0, 0, 200, 60}};
        // With an empty text only the position can cause a problem. The dialog is 200 by 60 units:
        // a right edge at 210 is reported, while a control whose top is at 70 lies wholly below
        // and is accepted.
        t.items.push_back({kControlId, L"Static", L"", c.rectDlu});
        const auto problems = FindTemplateFitProblems(t);
        if (c.why == nullptr) {
            EXPECT_TRUE(problems.empty()) << DescribeFitProblems(t, problems);
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << DescribeFitProblems(t, problems);
        EXPECT_EQ(problems[0].why, c.why);
    }
}

TEST_F(TemplateFitTest, IconButtonsAndOwnerDrawnControlsHaveNoTextToMeasure)
{
    DialogTemplate t{.id = 9, .caption = L"Icons", .fontFace = kFace, .fontPt = kPt,
                     .style = style::kChild, .rectDlu = {0, 0, 200, 60}};
    // The text is far wider than the 16 units of the button, so an empty result shows that
    // kButtonIcon keeps it from being measured.
    t.items.push_back({kControlId, L"Button", L"a long text no icon button shows", {4, 4, 20, 20},
                       style::kButtonIcon});
    const auto problems = FindTemplateFitProblems(t);
    EXPECT_TRUE(problems.empty()) << DescribeFitProblems(t, problems);
}

}  // namespace
}  // namespace host::test

namespace host::test {
namespace {

TEST_F(TemplateFitTest, AMultiLinePushButtonMayTakeTheLinesItsHeightHolds)
{
    const wchar_t* text = L"竪管注記矢印反転";
    // Returns the number of problems for a button 36 units wide. The parameter shares its name
    // with the namespace, but a name before :: is looked up without regard to variables, so
    // style::kChild still works.
    const auto withStyle = [&](unsigned style, int heightDlu) {
        DialogTemplate t{.id = 7, .caption = L"Fit", .fontFace = L"ＭＳ Ｐゴシック", .fontPt = 9,
                         .style = style::kChild, .rectDlu = {0, 0, 200, 60}};
        t.items.push_back({101, L"Button", text, {4, 4, 40, 4 + heightDlu}, style});
        return FindTemplateFitProblems(t).size();
    };
    EXPECT_EQ(withStyle(style::kButtonPush, 24), 1u) << "one line is too narrow";
    EXPECT_EQ(withStyle(style::kButtonPush | style::kButtonMultiLine, 24), 0u) << "two lines fit";
    EXPECT_EQ(withStyle(style::kButtonPush | style::kButtonMultiLine, 12), 1u)
        << "a height of one line holds one line";
    EXPECT_EQ(withStyle(style::kButtonAutoCheckBox | style::kButtonMultiLine, 24), 1u)
        << "check boxes do not wrap";
}

}  // namespace
}  // namespace host::test
