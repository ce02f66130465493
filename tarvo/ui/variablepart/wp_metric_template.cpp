// The template of dialog 548 "可変部品": the preview and the parameter grid on the left, the
// model and view lists, the level and identification fields below them and the air-outlet column
// on the right (taken away for other parts). The loading places the level row in pixels (from
// 272 down); the preview and the grid end above it in the host's font.
#include "tarvo/ui/variablepart/wp_metric_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace {

namespace vids = tarvo::ui::variablepart::ids;
using namespace host::style;

// One control of the dialog as plain data. The loop in WPMetricTemplate hands these fields to a
// dialog item by position, so a field added or moved here has to be followed there.
struct MetricRow {
    int id;
    const wchar_t* className;
    const wchar_t* text;
    // Left, top, right and bottom in dialog units, not a width and height: the preview's {7, 7,
    // 132, 106} is 125 wide and 99 high.
    host::RectPx rectDlu;
    unsigned style;
};

constexpr unsigned kCheck = kButtonAutoCheckBox | kTabStop;
// Ticking one radio button clears the others of its group. A group starts at a row with kGroup and
// runs to the next such row.
constexpr unsigned kRadio = kButtonAutoRadio | kTabStop;
// The rectangle of a drop list covers its opened list as well: the model list goes from 21 to 121,
// though the closed field takes one line.
constexpr unsigned kDropList = kComboDropList | kTabStop | kVScroll;
// For texts and frames that no code looks up by id.
constexpr int kNoId = -1;

// The order of the rows is the order of the items, and so the tab order and the extent of the
// radio groups; kGroup on the advice button ends the group of the two placement buttons. The model
// list, label and edit field share one place (172 to 304 across), so they have to be moved
// together.
const MetricRow kMetricRows[] = {
    {vids::kPreview, L"Static", L"", {7, 7, 132, 106}, kBorder | kLabelOwnerDraw},
    {kNoId, L"Static", L"部品名：", {138, 8, 170, 18}, 0},
    {vids::kPartName, L"Static", L"", {172, 8, 304, 18}, 0},
    {kNoId, L"Static", L"型番：", {138, 23, 170, 33}, 0},
    {vids::kModel, L"ComboBox", L"", {172, 21, 304, 121}, kDropList},
    {vids::kModelLabel, L"Static", L"", {172, 23, 304, 33}, 0},
    {vids::kModelEdit, L"Edit", L"", {172, 21, 304, 33}, kBorder | kTabStop},
    {vids::kGrid, kVirtualGridClassName, L"", {138, 37, 304, 106}, kBorder | kTabStop},
    {vids::kView, L"ComboBox", L"", {7, 110, 70, 210}, kDropList},
    {kNoId, L"Button", L"矢印配置　", {308, 7, 401, 112}, kButtonGroupBox},
    {vids::kArrow, L"Button", L"矢印配置", {316, 18, 390, 28}, kCheck},
    {vids::kSupply, L"Button", L"吹出し", {314, 32, 356, 42}, kRadio | kGroup},
    {vids::kSuction, L"Button", L"吸込み", {357, 32, 399, 42}, kRadio},
    {vids::kFourPlaces, L"Button", L"4ヶ所", {314, 48, 356, 58}, kRadio | kGroup},
    {vids::kOnePlace, L"Button", L"1ヶ所", {357, 48, 399, 58}, kRadio},
    {vids::kTop, L"Button", L"上面配置", {312, 64, 356, 74}, kRadio | kGroup},
    {vids::kBottom, L"Button", L"下面配置", {357, 64, 401, 74}, kRadio},
    {vids::kAdvice, L"Button", L"ｱﾄﾞﾊﾞｲｽ", {316, 90, 390, 104}, kButtonPush | kTabStop | kGroup},
    {vids::kModelEditing, L"Button", L"型番編集", {252, 160, 304, 174}, kButtonPush | kTabStop},
    {vids::kDiagonal, L"Button", L"対角2点作図", {196, 160, 250, 172}, kCheck},
    {vids::kFloorLabel, L"Static", L"階：", {168, 148, 182, 158}, 0},
    {vids::kFloor, L"ComboBox", L"", {183, 146, 218, 246}, kDropList},
    {vids::kHeightButton, L"Button", L"高", {219, 146, 232, 158}, kButtonPush | kTabStop},
    {vids::kHeight, L"Edit", L"", {233, 146, 262, 158}, kBorder | kTabStop},
    {vids::kElLabel, L"Static", L"EL：", {260, 148, 275, 158}, 0},
    {vids::kEl, L"Edit", L"", {276, 146, 304, 158}, kBorder | kTabStop},
    {vids::kNumberLabel, L"Static", L"機器番号：", {92, 178, 128, 188}, 0},
    {vids::kNumber, L"Edit", L"", {129, 176, 190, 188}, kBorder | kTabStop},
    {vids::kNozzle, L"Button", L"ﾉｽﾞﾙ配置", {40, 176, 92, 188}, kCheck},
    {host::kIdOk, L"Button", L"OK", {196, 186, 250, 200}, kButtonDefaultPush | kTabStop},
    {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {252, 186, 304, 200}, kButtonPush | kTabStop},
};

}  // namespace

// Builds a new template on each call, so a caller may change its copy without touching the table.
host::DialogTemplate WPMetricTemplate()
{
    // The font fixes the size of a dialog unit, so another face or point size rescales all the
    // rectangles.
    host::DialogTemplate t{.id = vids::kResource,
                           .caption = L"可変部品",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 403, 222}};
    for (const MetricRow& row : kMetricRows)
        t.items.push_back({row.id, row.className, row.text, row.rectDlu, row.style});
    return t;
}
