// The riser-note dialogs' templates: three picture buttons over the 3-point leader check; a
// table of ten columns (size or width and height, reversal check, extra text) with "詳細"; the
// detail settings with the illustration on the left and the style controls below.
#include "tarvo/annotation/riser_note_dialog_templates.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/label.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"

namespace tarvo::riser_dialog {
namespace {

using namespace host::style;

// Builds the templates of the riser-note dialogs as item lists whose positions are computed in
// dialog units. One builder makes both tables: a TableIds set names the controls of each row, and
// row helpers place ten columns at a fixed pitch. The dialog classes reach their controls through
// the same id sets and constants, so ids and layout have to change together. The detail template
// walks a small list of rows and then adds the buttons and the style controls.
constexpr wchar_t kRiserFont[] = L"ＭＳ Ｐゴシック";
constexpr int kRiserFontPt = 9;
// The pitch from one column to the next. Edits and combo boxes are 2 units narrower, which leaves
// a gap between neighbours.
constexpr int kRiserColumnWidth = 38;
constexpr wchar_t kRiserCaption[] = L"竪管注記";

// Gives ten consecutive ids: 3006 yields 3006 to 3015, ending just before the reversal checks that
// begin at 3016.
std::array<int, 10> RiserRun(int first)
{
    std::array<int, 10> ids{};
    for (int i = 0; i < 10; ++i)
        ids[static_cast<std::size_t>(i)] = first + i;
    return ids;
}

// The frame starts at 0,0, so width and height serve directly as its right and bottom edges.
host::DialogTemplate RiserFrame(int id, const wchar_t* caption, int width, int height,
                                unsigned extraStyle)
{
    return host::DialogTemplate{.id = id,
                                .caption = caption,
                                .fontFace = kRiserFont,
                                .fontPt = kRiserFontPt,
                                .style = kPopup | kCaption | extraStyle,
                                .rectDlu = {0, 0, width, height}};
}

void RiserLabel(host::DialogTemplate& t, int id, const wchar_t* text, host::RectPx at)
{
    t.items.push_back({id, L"Static", text, at});
}

// One row of ten controls of a class, columns from left.
void RiserRow(host::DialogTemplate& t, const std::array<int, 10>& ids, const wchar_t* className,
              int left, int top, int height, unsigned style)
{
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // In a table starting at 44, column 3 begins at 44 + 3 * 38 = 158 and its control ends at
        // 194.
        const int x = left + static_cast<int>(i) * kRiserColumnWidth;
        // Cells start disabled; the table dialog enables a column when it is given a riser, so
        // unused columns cannot be edited.
        t.items.push_back({ids[i], className, L"", {x, top, x + kRiserColumnWidth - 2, top + height},
                           style | kDisabled});
    }
}

void ReversalRow(host::DialogTemplate& t, const std::array<int, 10>& ids, int left, int top)
{
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int x = left + static_cast<int>(i) * kRiserColumnWidth;
        // The box spans 12 to 26 of the 38-unit pitch, so its middle lies at 19, the middle of the
        // column.
        t.items.push_back({ids[i], L"Button", L"", {x + 12, top, x + 26, top + 10},
                           kButtonAutoCheckBox | kTabStop | kDisabled});
    }
}

// The table of 3001 (one size row) or 3096 (width and height rows).
host::DialogTemplate Table(const TableIds& ids, bool rectangular)
{
    constexpr int kLeft = 44;
    // The columns end at 44 + 380 = 424. The extra 48 units of the frame's width hold the details
    // button.
    constexpr int kRight = kLeft + 10 * kRiserColumnWidth;
    // Three rows give a frame height of 6 + 3 * 17 = 57, four rows one of 74. A new row must be
    // counted here as well.
    const int rows = rectangular ? 4 : 3;
    host::DialogTemplate t = RiserFrame(ids.resource, kRiserCaption, kRight + 48, 6 + rows * 17, 0);
    int top = 3;
    // Captures top by reference, so a label lands on the row that is being built when it is
    // called.
    const auto label = [&](const wchar_t* text) { RiserLabel(t, 0, text, {4, top + 2, kLeft - 2, top + 12}); };
    label(rectangular ? L"W" : L"竪管サイズ");
    RiserRow(t, ids.sizes, L"Edit", kLeft, top, 12, kBorder | kTabStop);
    top += 17;
    if (rectangular) {
        label(L"H");
        RiserRow(t, ids.heights, L"Edit", kLeft, top, 12, kBorder | kTabStop);
        top += 17;
    }
    label(L"矢印反転");
    ReversalRow(t, ids.reversed, kLeft, top);
    top += 17;
    label(L"付加文字");
    // The height of a drop-down combo box includes its opened list, hence 60 units in a 17-unit
    // row.
    RiserRow(t, ids.extras, L"ComboBox", kLeft, top, 60, kComboDropDown | kVScroll | kTabStop);
    // Unlike the cells, this button starts enabled.
    t.items.push_back({ids.details, L"Button", L"詳細", {kRight + 4, 3, kRight + 44, 17}, kTabStop});
    return t;
}

}  // namespace

// Built once, on the first call. The heights stay zero here, and the table dialog takes a zero id
// to mean that there is no such control.
const TableIds& RoundTableIds()
{
    static const TableIds ids{.resource = 3001,
                              .sizes = RiserRun(3006),
                              .reversed = RiserRun(3016),
                              .extras = RiserRun(3026),
                              .details = 3037};
    return ids;
}

// The control ids run from 3038 to 3078 and so share none with the round table, which ends at
// 3037.
const TableIds& RectTableIds()
{
    static const TableIds ids{.resource = 3096,
                              .sizes = RiserRun(3038),
                              .heights = RiserRun(3048),
                              .reversed = RiserRun(3058),
                              .extras = RiserRun(3068),
                              .details = 3078};
    return ids;
}

host::DialogTemplate StyleTemplate()
{
    // A system menu gives the close box, which ends the choice like Esc.
    host::DialogTemplate t = RiserFrame(style::kResource, kRiserCaption, 206, 94, kSysMenu);
    for (int k = 0; k < 3; ++k) {
        // The pictures start at 6, 72 and 138; the last one ends at 200, inside the 206-unit
        // frame.
        const int x = 6 + k * 66;
        // The ids must stay consecutive, because the dialog derives the picture number from the
        // distance to the first id.
        t.items.push_back({style::kFirstPicture + k, L"Button", L"", {x, 6, x + 62, 68},
                           kButtonPush | kButtonBitmap | kTabStop});
    }
    t.items.push_back({style::kThreePointLeader, L"Button", L"３点引出線", {6, 76, 90, 88},
                       kButtonAutoCheckBox | kTabStop});
    return t;
}

host::DialogTemplate RoundTableTemplate()
{
    return Table(RoundTableIds(), false);
}

host::DialogTemplate RectTableTemplate()
{
    return Table(RectTableIds(), true);
}

host::DialogTemplate DetailTemplate()
{
    using namespace detail;
    // The illustration takes the left 208 units (312 pixels at the dialog font's base units).
    constexpr int kLeft = 214;
    host::DialogTemplate t =
        RiserFrame(kResource, L"竪管注記詳細設定", kLeft + 150, 206, kSysMenu);
    t.items.push_back({kPicture, L"Static", L"", {4, 4, kLeft - 6, 160}, kLabelBitmap});
    // A check row carries its caption on the button itself, so its label id is 0 and no separate
    // label is made.
    struct Row {
        int label;
        const wchar_t* caption;
        int control;
        bool check;
    };
    // The order is the order on screen. Check rows take no label id, which keeps 382 to 387
    // unbroken for the loop that moves these labels in the compact layout.
    const Row rows[] = {
        {kFirstRowLabel, L"文字サイズ", kTextSize, false},
        {kFirstRowLabel + 1, L"文字と隙間", kTextGap, false},
        {kFirstRowLabel + 2, L"補正角度", kAngleStep, false},
        {kFirstRowLabel + 3, L"表記長さ", kNotationLength, false},
        {kFirstRowLabel + 4, L"経路ピッチ", kRoutePitch, false},
        {0, L"矢印線有", kArrowLine, true},
        {kFirstRowLabel + 5, L"矢印線長さ", kArrowLineLength, false},
        {0, L"経路記号を作図する", kRouteSign, true},
        {kSignTextLabel, L"経路記号文字サイズ", kSignTextHeight, false},
    };
    int top = 6;
    for (const Row& row : rows) {
        if (row.check) {
            t.items.push_back({row.control, L"Button", row.caption, {kLeft, top, kLeft + 140, top + 12},
                               kButtonAutoCheckBox | kTabStop});
        } else {
            RiserLabel(t, row.label, row.caption, {kLeft, top + 2, kLeft + 80, top + 12});
            t.items.push_back({row.control, L"Edit", L"", {kLeft + 84, top, kLeft + 140, top + 12},
                               kBorder | kTabStop});
        }
        // Nine rows from 6 leave top at 6 + 9 * 16 = 150, so the buttons below span 154 to 168.
        top += 16;
    }
    // 1 is the result the table dialog compares with before it takes over the edited values.
    t.items.push_back({1, L"Button", L"OK", {kLeft + 20, top + 4, kLeft + 74, top + 18},
                       kButtonDefaultPush | kTabStop});
    // 2 is the standard cancel id, which Esc sends too.
    t.items.push_back({2, L"Button", L"ｷｬﾝｾﾙ", {kLeft + 80, top + 4, kLeft + 134, top + 18},
                       kTabStop});
    // The style controls, shown for the riser-note menu only.
    RiserLabel(t, kStyleLabel, L"作図スタイル", {4, 166, 60, 176});
    t.items.push_back({kStyle, L"ComboBox", L"", {62, 164, 140, 220},
                       kComboDropList | kVScroll | kTabStop});
    t.items.push_back({kDrawSize, L"Button", L"サイズ文字を記入する", {4, 182, 120, 194},
                       kButtonAutoCheckBox | kTabStop});
    RiserLabel(t, kExtraLabel, L"付加文字", {124, 184, 160, 194});
    t.items.push_back({kExtra, L"ComboBox", L"", {162, 182, 208, 240},
                       kComboDropList | kVScroll | kTabStop});
    return t;
}

}  // namespace tarvo::riser_dialog
