// The template of the automatic routing dialog 10040 "配管自動接続".
#include "tarvo/addin/autoroute/autoroute_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"

namespace tarvo::addin::autoroute {
namespace {

using namespace host::style;

// A control given by its left, top, width and height in dialog units.
host::DialogItem AutoRouteItem(int id, const wchar_t* className, const wchar_t* text, int x,
                               int y, int width, int height, unsigned style)
{
    // The item keeps edges, not a size, so width and height are added to the corner: the run
    // button at 154, 66 sized 48 by 14 ends at 202, 80, within the 207 by 85 units of the dialog.
    return {id, className, text, {x, y, x + width, y + height}, style};
}

}  // namespace

host::DialogTemplate AutoRouteTemplate()
{
    namespace dialogIds = dialog_ids;
    // The item list is not set here and starts empty; it is filled at the end from the table
    // below. The rectangle is in dialog units, like the items, so all of them scale together with
    // the font.
    host::DialogTemplate t{.id = dialogIds::kResource,
                           .caption = L"配管自動接続",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 207, 85}};
    // A group box comes after the controls it frames: the host paints it over what lies beneath.
    constexpr unsigned kPatternButton = kButtonAutoRadio | kButtonPushLike | kButtonIcon | kTabStop;
    // The order of the entries carries meaning. It is the tab order, and a radio group runs from
    // an item with kGroup up to the next such item: three patterns, then the two heights, then the
    // two vertical-pipe choices. A radio button put elsewhere, or a lost kGroup, changes which
    // buttons clear each other.
    const host::DialogItem items[] = {
        AutoRouteItem(dialogIds::kRun, L"Button", L"実行", 154, 66, 48, 14, kButtonDefaultPush | kTabStop),
        // Hidden at run time (Esc and the close box reach it); wide enough for its text.
        AutoRouteItem(dialogIds::kCancel, L"Button", L"ｷｬﾝｾﾙ", 87, 66, 30, 14, kButtonPush),
        AutoRouteItem(dialogIds::kGeneral, L"Button", L"Radio3", 14, 18, 27, 27, kPatternButton | kGroup),
        AutoRouteItem(dialogIds::kY45, L"Button", L"Radio3", 44, 18, 27, 27, kPatternButton),
        AutoRouteItem(dialogIds::kRefrigerant, L"Button", L"Radio3", 74, 18, 27, 27, kPatternButton),
        AutoRouteItem(dialogIds::kGeneralCaption, L"Static", L"一般/TY", 14, 47, 30, 10, 0),
        AutoRouteItem(dialogIds::kY45Caption, L"Static", L"Y＋４５", 44, 47, 30, 10, 0),
        AutoRouteItem(dialogIds::kRefrigerantCaption, L"Static", L"冷媒", 74, 47, 30, 10, 0),
        AutoRouteItem(dialogIds::kPatternGroup, L"Button", L"接続パターン", 5, 4, 105, 57, kButtonGroupBox),
        AutoRouteItem(dialogIds::kPipeHeight, L"Button", L"配管高さ", 120, 15, 40, 10,
                      kButtonAutoRadio | kGroup | kTabStop),
        AutoRouteItem(dialogIds::kFixtureHeight, L"Button", L"器具高さ", 120, 28, 40, 10, kButtonAutoRadio),
        AutoRouteItem(dialogIds::kWithVertical, L"Button", L"竪管有り", 161, 15, 40, 10,
                      kButtonAutoRadio | kGroup | kTabStop),
        AutoRouteItem(dialogIds::kWithoutVertical, L"Button", L"竪管無し", 161, 28, 40, 10, kButtonAutoRadio),
        AutoRouteItem(dialogIds::kPriorityGroup, L"Button", L"優先", 114, 4, 88, 39, kButtonGroupBox),
        AutoRouteItem(dialogIds::kScaleCaption, L"Static", L"継手単線ｽｹｰﾙ", 121, 48, 52, 10, 0),
        AutoRouteItem(dialogIds::kScale, L"Edit", L"", 175, 45, 27, 14, kBorder | kTabStop),
        AutoRouteItem(dialogIds::kDistanceCaption, L"Static", L"離れ距離", 6, 69, 30, 10, 0),
        AutoRouteItem(dialogIds::kDistance, L"ComboBox", L"", 37, 66, 48, 114,
                      kComboDropDown | kVScroll | kTabStop),
    };
    // The table is a local array, so its entries are copied into the template before it goes out
    // of scope. Its length is taken from the array itself, so a new entry needs no count changed.
    t.items.assign(std::begin(items), std::end(items));
    return t;
}

}  // namespace tarvo::addin::autoroute
