// Template 11103: the duct options in a frame (action buttons on top, the lists and checks below,
// the icon-sized buttons and OK at the bottom), then the separator and the section of the RVM
// variant. Positions in dialog units.
#include "tarvo/duct/palette/duct_option_dialog_template.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/messages.h"

namespace tarvo::duct::duct_option {

// Builds a new template at each call, laid out for the full form with the RVM section.
// CDuctOption::OnInit hides, fills or cuts parts of it afterwards, so a control moved here may
// also affect that set-up.
host::DialogTemplate DuctOptionTemplate()
{
    using namespace host::style;
    const unsigned push = kTabStop;
    // The automatic style lets a box toggle itself; the dialog only reads the state after the
    // click.
    const unsigned check = kButtonAutoCheckBox | kTabStop;
    // Allows a choice but no typing. The equal-connection list spells out its own style because it
    // has to accept typed text.
    const unsigned dropList = kComboDropList | kVScroll | kTabStop;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"ｵﾌﾟｼｮﾝ";
    t.style = kPopup | kCaption | kSysMenu;
    // The height covers the RVM section. In the other variant CutAtSeparator shortens the window,
    // starting from the separator placed at 172.
    t.rectDlu = {0, 0, 220, 236};
    // Rectangles are left, top, right, bottom: {11, 14, 71, 28} is 60 wide and 14 high. A combo
    // box's height includes its dropped list, so it may reach over the rows below. The order of
    // the items is also the Tab order. The group flag on the enlarge radio starts the radio pair
    // and the one on the trapezoid check ends it, so an item put between them would join the pair.
    // Items below the separator belong in the list CutAtSeparator hides.
    t.items = {
        {kDirectionButton, L"Button", L"継手向変更", {11, 14, 71, 28}, push},
        {kReplaceButton, L"Button", L"経路置換", {73, 14, 133, 28}, push},
        {kDetailsButton, L"Button", L"詳細設定", {135, 14, 195, 28}, push},
        {kHeightButton, L"Button", L"角高さ変更", {11, 31, 71, 45}, push},
        {kDimensionButton, L"Button", L"部品寸法変更", {73, 31, 133, 45}, push},
        {kSwing45Button, L"Button", L"45°振り", {135, 31, 195, 45}, push},
        {kFloorLabel, L"Static", L"階:", {11, 54, 52, 64}},
        {kFloorList, L"ComboBox", L"", {54, 52, 134, 140}, dropList},
        {kEqualCheck, L"Button", L"均等接続", {11, 70, 52, 80}, check},
        {kEqualList, L"ComboBox", L"", {54, 68, 134, 140}, kComboDropDown | kVScroll | kTabStop},
        {kRiserLabel, L"Static", L"機器竪管:", {11, 86, 52, 96}},
        {kRiserList, L"ComboBox", L"", {54, 84, 134, 160}, dropList},
        {kShapeLabel, L"Static", L"ｺﾈｸﾄ形状:", {11, 102, 52, 112}},
        {kShapeList, L"ComboBox", L"", {54, 100, 134, 160}, dropList},
        {kSingleDoubleCheck, L"Button", L"単複", {140, 54, 195, 64}, check},
        {kElbowShapeCheck, L"Button", L"単線ｴﾙﾎﾞ L", {140, 70, 195, 80}, check},
        {kHatchLabel, L"Static", L"ﾊｯﾁﾝｸﾞ:", {11, 118, 52, 128}},
        {kHatchList, L"ComboBox", L"", {54, 116, 134, 200}, dropList},
        {kUp90Button, L"Button", L"U90", {11, 132, 35, 146}, push},
        {kDown90Button, L"Button", L"D90", {37, 132, 61, 146}, push},
        {kUp45Button, L"Button", L"U45", {63, 132, 87, 146}, push},
        {kDown45Button, L"Button", L"D45", {89, 132, 113, 146}, push},
        {kAttributeButton, L"Button", L"属", {115, 132, 139, 146}, push},
        {host::kIdOk, L"Button", L"OK", {146, 147, 196, 161}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"キャンセル", {150, 220, 200, 234}, push},
        {kSeparator, L"Static", L"", {5, 172, 215, 173}, kLabelSunken},
        {kEnlargeRadio,
         L"Button",
         L"拡大",
         {138, 184, 172, 194},
         kButtonAutoRadio | kGroup | kTabStop},
        {kShrinkRadio, L"Button", L"縮小", {174, 184, 210, 194}, kButtonAutoRadio},
        {kTrapezoidSwitch, L"Button", L"ｴﾙﾎﾞ / 台形ﾀﾞｸﾄ切替", {11, 184, 134, 194}, check | kGroup},
        {kReducerSwitch, L"Button", L"異径ｴﾙﾎﾞ / 同径+ﾎｯﾊﾟｰ切替", {11, 195, 134, 205}, check},
        {kHopperSwitch, L"Button", L"15°ﾎｯﾊﾟｰ / ｴﾙﾎﾞ切替", {11, 206, 134, 216}, check},
        {kOutletButton, L"Button", L"制気口継手配置", {138, 196, 212, 206}, push},
        {kAdviceButton, L"Button", L"ﾀﾞｸﾄｻｲｽﾞｱﾄﾞﾊﾞｲｽ", {138, 207, 212, 217}, push},
        {kAxisCheck, L"Button", L"軸", {11, 220, 35, 230}, check},
        {kBaseIntervalEdit, L"Edit", L"", {37, 220, 77, 232}, kBorder | kEditAutoHScroll},
        {kCornerButton, L"Button", L"角", {79, 220, 99, 232}, push},
        // The frames last: lowest in the order, so that the controls inside stay above them.
        {kFrame, L"Button", L"ﾀﾞｸﾄｵﾌﾟｼｮﾝ", {5, 3, 200, 168}, kButtonGroupBox},
        {kRvmFrame, L"Button", L"", {5, 176, 215, 218}, kButtonGroupBox},
    };
    return t;
}

}  // namespace tarvo::duct::duct_option
