// Template 9000: the part's name and view list on top, the preview at the left, two columns of
// ten size rows at the right and the four buttons below. Positions in dialog units.
#include "tarvo/duct/parts/parts_dialog_template.h"

#include "tarvo/common/resources.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace tarvo::duct::parts_dialog {
namespace {

using namespace host::style;

// Builds the dialog template in memory as a list of control items. The fixed controls come first,
// then a loop lays the label and edit pairs on a grid made from the constants here, and the
// buttons close the list. Label and edit ids rise together with the row index, which lets the
// dialog code get from a label to its edit. The edits start disabled, and loading a size file
// enables the ones in use.
constexpr int kRowTopDlu = 36;
constexpr int kRowPitchDlu = 13;
constexpr int kColumnLeftDlu[2] = {150, 232};
constexpr int kLabelWidthDlu = 28;
constexpr int kEditWidthDlu = 48;
constexpr int kButtonTopDlu = 170;

void AddSizeRows(host::DialogTemplate& t)
{
    for (int i = 0; i < kSizeRows; ++i) {
        // Row 13 falls in the second column at its fourth place: left 232, top 36 + 3 * 13 = 75.
        // Its edit ends at 310, inside the width of 318, and a column's last edit ends at 165,
        // above the buttons at 170.
        const int left = kColumnLeftDlu[i / kRowsPerColumn];
        const int top = kRowTopDlu + (i % kRowsPerColumn) * kRowPitchDlu;
        t.items.push_back({kFirstSizeLabel + i, L"Static", L"",
                           {left, top + 2, left + kLabelWidthDlu, top + 10}});
        t.items.push_back({kFirstSizeEdit + i, L"Edit", L"",
                           {left + kLabelWidthDlu + 2, top, left + kLabelWidthDlu + 2 + kEditWidthDlu,
                            top + 12},
                           kBorder | kTabStop | kDisabled});
    }
}

}  // namespace

host::DialogTemplate PartsDialogTemplate()
{
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = LoadText(res::kPartDialogCaption);
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 318, 190};
    // The view list's bottom of 100 covers its dropped-down part, so it reaches over the preview
    // frame only while open.
    t.items = {
        {kPartNameLabel, L"Static", L"", {7, 8, 140, 16}},
        {kViewList, L"ComboBox", L"", {7, 20, 90, 100}, kComboDropList | kVScroll | kTabStop},
        {kPreviewFrame, L"Static", L"", {7, 36, 143, 164}, kLabelOwnerDraw | kLabelSunken},
    };
    AddSizeRows(t);
    const unsigned button = kTabStop;
    t.items.push_back({kInsertButton, L"Button", L"割込", {100, kButtonTopDlu, 150, kButtonTopDlu + 14}, button});
    t.items.push_back({host::kIdOk, L"Button", L"単独", {155, kButtonTopDlu, 205, kButtonTopDlu + 14},
                       button | kButtonDefaultPush});
    t.items.push_back({kOkButton, L"Button", L"OK", {210, kButtonTopDlu, 260, kButtonTopDlu + 14}, button});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {265, kButtonTopDlu, 311, kButtonTopDlu + 14},
                       button});
    return t;
}

}  // namespace tarvo::duct::parts_dialog
