// Template 503 "配線経路作図" of the wiring palette: the kind lists are made by the window when it
// is created (row 1), the button row and the value row below them. Positions and sizes in dialog
// units; rows without kVisible start hidden.
#include "tarvo/wiring/wiring_view_template.h"

#include "tarvo/ui/template_rows.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace tarvo::wiring {
namespace {

using namespace host::style;
namespace ids = view_ids;

constexpr unsigned kShown = kVisible;
// The icon rows have no caption drawn on them; SetButtonIcons sends the pictures once the controls
// exist.
constexpr unsigned kIcon = kButtonIcon | kVisible | kTabStop;
// A pure choice list: the user cannot type into it. The kDropDown style below also takes typed
// text, which is why leaving the height list has to be handled.
constexpr unsigned kDropList = kComboDropList | kVScroll | kTabStop | kVisible;
constexpr unsigned kDropDown = kComboDropDown | kVScroll | kTabStop | kVisible;
constexpr unsigned kField = kEditAutoHScroll | kBorder | kTabStop | kVisible;
constexpr unsigned kCheck = kButtonAutoCheckBox | kTabStop | kVisible;

// The columns are id, class, text, x, y, width, height and style. The buttons start at y 16 and
// leave the strip above to the kind lists; the values stand at y 36, with a second line at 50. The
// label with id -1 is never looked up. The line-type frame ends at 238 + 34 = 272, just before the
// keep box at 274. Moving the detail button also moves the arc and branch-direction buttons, which
// take its rectangle.
constexpr ui::TemplateRow kWiringViewRows[] = {
    // The button row.
    {ids::kDraw, L"Button", L"経路作図", 2, 16, 16, 16, kIcon},
    {ids::kRiser, L"Button", L"立管", 18, 16, 16, 16, kIcon},
    {ids::kStandardWiring, L"Button", L"定型機器", 34, 16, 16, 16, kIcon},
    {ids::kDetail, L"Button", L"", 50, 16, 16, 16, kIcon},
    {ids::kWorkDivision, L"Button", L"", 66, 16, 16, 16,
     kButtonAutoCheckBox | kButtonPushLike | kButtonIcon | kTabStop | kVisible},
    {ids::kEndMarkCheck, L"Button", L"有/無", 84, 18, 30, 12, kCheck},
    {ids::kReplace, L"Button", L"置", 116, 16, 14, 16, kShown | kTabStop},
    {ids::kCastIn, L"Button", L"打", 130, 16, 22, 16, kShown | kTabStop},
    {ids::kHeightPick, L"Button", L"高", 152, 16, 14, 16, kShown | kTabStop},
    {ids::kRadiusEdit, L"Button", L"R", 166, 16, 14, 16, kShown | kTabStop},
    {ids::kEqualConnect, L"Button", L"均等接続", 182, 18, 42, 12, kCheck},
    {ids::kEqualWidth, L"Edit", L"", 225, 17, 22, 12, kField},
    {ids::kKeepLineType, L"Button", L"固", 274, 37, 21, 12, kCheck},
    // The value row.
    {ids::kBendSize, L"ComboBox", L"", 2, 36, 36, 12, kDropList},
    {ids::kRadius, L"Edit", L"", 40, 36, 26, 12, kField},
    {-1, L"Static", L"FL：", 68, 38, 16, 8, kShown | kDisabled},
    {ids::kHeight, L"ComboBox", L"", 84, 36, 40, 12, kDropDown},
    {ids::kBendShape, L"ComboBox", L"", 128, 36, 58, 12, kDropList},
    {ids::kRowAngle, L"ComboBox", L"", 128, 50, 36, 12, kDropDown},
    {ids::kAngle, L"Edit", L"", 188, 36, 22, 12, kField},
    {ids::kOffset, L"Edit", L"", 212, 36, 22, 12, kField},
    {ids::kNote, L"ComboBox", L"", 166, 50, 60, 12, kDropDown | kComboSort},
    {ids::kLineTypeFrame, L"Static", L"", 238, 37, 34, 10,
     kLabelOwnerDraw | kLabelSunken | kVisible},
    {ids::kHiddenList, L"ComboBox", L"", 0, 0, 10, 12, kComboDropList},
};

}  // namespace

host::DialogTemplate WiringViewTemplate()
{
    // The width of 299 leaves 4 units after the keep box, which ends at 274 + 21 = 295. The
    // palette can still be widened at run time.
    return ui::PaletteTemplate(view_ids::kTemplateId, L"配線経路作図", {0, 0, 299, 63},
                               kWiringViewRows);
}

}  // namespace tarvo::wiring
