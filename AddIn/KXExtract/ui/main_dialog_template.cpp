// The template of dialog 200: the equipment section, the route section with its kind rows and
// division lists, the layer section with its list and buttons, then 部材抽出, 図面基準点 and the
// destination. Group boxes 254 and 255 cover exactly the controls their check boxes enable.
#include "AddIn/KXExtract/ui/main_dialog.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/label.h"
#include "host/ui/list_view.h"

// Builds the template anew on each call and returns it by value, so callers share no copy. It
// fixes only class, caption, place and first style of the controls; lists and combo box start
// empty, and their contents have to come from the dialog at run time.
host::DialogTemplate ExtractDialogTemplate()
{
    using namespace host::style;
    namespace ids = extract_dialog;
    const std::wstring button(host::kButtonClass);
    const std::wstring label(host::kStaticClass);
    const std::wstring edit(host::kEditClass);
    const std::wstring combo(host::kComboBoxClass);
    const std::wstring list(host::kListViewClass);
    // Tab order follows the order of the rows below, and kTabStop decides which of them the Tab
    // key stops at.
    constexpr unsigned kPush = kVisible | kTabStop;
    // An auto check box flips its own mark on a click, so code handling the click reads the new
    // state and must not toggle it again.
    constexpr unsigned kCheck = kVisible | kTabStop | kButtonAutoCheckBox;
    // No kTabStop here: the first radio button of the pair adds it together with kGroup in its own
    // row, and the arrow keys move between the two.
    constexpr unsigned kRadio = kVisible | kButtonAutoRadio;
    // Numbers are right aligned, and the field scrolls sideways when the text is wider than the
    // box.
    constexpr unsigned kField = kVisible | kTabStop | kBorder | kEditAutoHScroll | kEditRight;
    constexpr unsigned kFrame = kVisible | kButtonGroupBox;
    // The four division lists show neither a header nor more than one selected row. The layer list
    // differs on both points, so it spells out its own styles in its row.
    constexpr unsigned kKindList = kVisible | kTabStop | kBorder | kListViewReport |
                                   kListViewSingleSel | kListViewNoColumnHeader;
    // A label one unit high with a border serves as a separating line between sections.
    constexpr unsigned kLine = kVisible | kBorder;
    // Rows are written as position and size, while the rectangle stores its edges: at(7, 6, 40,
    // 10) gives left 7, top 6, right 47, bottom 16.
    const auto at = [](int x, int y, int w, int h) { return host::RectPx{x, y, x + w, y + h}; };
    // Designated initializers must keep the order in which the members are declared. The size
    // leaves a margin around the rows: the rightmost controls end at 216 + 52 = 268 of 275, the
    // lowest at 422 + 14 = 436 of 441.
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"データ抽出",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption,
                           .rectDlu = at(0, 0, 275, 441)};
    // Id -1 marks labels and the one frame that cannot be looked up by an id of their own.
    // Captions repeat (その他 twice, 高さ範囲有効 five times), so only the id tells such controls apart.
    // Check boxes 高さ範囲 and 属性 sit at y 18, the top edge of frames 254 and 255, and serve as their
    // titles; that is why those frames have no caption. A moved frame must take its check box
    // along. The combo box sorts its entries, so an entry's index need not follow the order of
    // adding.
    t.items = {
        {ids::kEquipment, button, L"機器", at(7, 6, 40, 10), kCheck},
        {ids::kEquipmentHeight, button, L"高さ範囲", at(24, 18, 50, 10), kCheck},
        {ids::kEquipmentFrom, edit, L"", at(28, 32, 40, 12), kField | kDisabled},
        {-1, label, L"～", at(72, 34, 10, 8), kVisible},
        {ids::kEquipmentTo, edit, L"", at(84, 32, 40, 12), kField | kDisabled},
        {ids::kAttributes, button, L"属性", at(144, 18, 36, 10), kCheck},
        {ids::kUpCeil, button, L"天井内", at(148, 32, 36, 10), kCheck | kDisabled},
        {ids::kCeil, button, L"天井", at(188, 32, 30, 10), kCheck | kDisabled},
        {ids::kWall, button, L"壁", at(148, 44, 36, 10), kCheck | kDisabled},
        {ids::kSlab, button, L"床", at(188, 44, 30, 10), kCheck | kDisabled},
        {ids::kEither, button, L"または", at(226, 28, 40, 10),
         kRadio | kGroup | kTabStop | kDisabled},
        {ids::kBoth, button, L"かつ", at(226, 40, 40, 10), kRadio | kDisabled},
        {-1, label, L"", at(7, 62, 261, 1), kLine},

        {ids::kRoutes, button, L"経路", at(7, 68, 40, 10), kCheck},
        {ids::kRoute1, button, L"高さ①", at(20, 92, 36, 10), kCheck | kDisabled},
        {ids::kRoute1From, edit, L"", at(58, 91, 32, 12), kField | kDisabled},
        {-1, label, L"～", at(92, 93, 10, 8), kVisible},
        {ids::kRoute1To, edit, L"", at(102, 91, 32, 12), kField | kDisabled},
        {ids::kRoute2, button, L"高さ②", at(144, 92, 36, 10), kCheck | kDisabled},
        {ids::kRoute2From, edit, L"", at(182, 91, 32, 12), kField | kDisabled},
        {-1, label, L"～", at(216, 93, 10, 8), kVisible},
        {ids::kRoute2To, edit, L"", at(226, 91, 32, 12), kField | kDisabled},

        {ids::kPipe, button, L"配管", at(14, 116, 40, 10), kCheck | kDisabled},
        {ids::kPipeHeight, button, L"高さ範囲有効", at(14, 128, 60, 10), kCheck | kDisabled},
        {ids::kPipeListCheck, button, L"", at(14, 140, 10, 10), kCheck | kDisabled},
        {ids::kPipeList, list, L"", at(26, 140, 100, 40), kKindList | kDisabled},
        {ids::kDuct, button, L"ﾀﾞｸﾄ", at(140, 116, 40, 10), kCheck | kDisabled},
        {ids::kDuctHeight, button, L"高さ範囲有効", at(140, 128, 60, 10), kCheck | kDisabled},
        {ids::kDuctListCheck, button, L"", at(140, 140, 10, 10), kCheck | kDisabled},
        {ids::kDuctList, list, L"", at(152, 140, 100, 40), kKindList | kDisabled},
        {ids::kWire, button, L"配線", at(14, 186, 40, 10), kCheck | kDisabled},
        {ids::kWireHeight, button, L"高さ範囲有効", at(14, 198, 60, 10), kCheck | kDisabled},
        {ids::kWireListCheck, button, L"", at(14, 210, 10, 10), kCheck | kDisabled},
        {ids::kWireList, list, L"", at(26, 210, 100, 40), kKindList | kDisabled},
        {ids::kRack, button, L"電路材", at(140, 186, 40, 10), kCheck | kDisabled},
        {ids::kRackHeight, button, L"高さ範囲有効", at(140, 198, 60, 10), kCheck | kDisabled},
        {ids::kRackListCheck, button, L"", at(140, 210, 10, 10), kCheck | kDisabled},
        {ids::kRackList, list, L"", at(152, 210, 100, 40), kKindList | kDisabled},
        {ids::kOtherRoutes, button, L"その他", at(14, 256, 40, 10), kCheck | kDisabled},
        {ids::kOtherHeight, button, L"高さ範囲有効", at(60, 256, 60, 10), kCheck | kDisabled},
        {-1, label, L"", at(7, 270, 261, 1), kLine},

        {ids::kLayers, button, L"その他", at(7, 276, 40, 10), kCheck},
        {ids::kLayerList, list, L"", at(14, 290, 198, 82),
         kVisible | kTabStop | kBorder | kListViewReport | kListViewShowSelAlways | kDisabled},
        {ids::kCheckSelected, button, L"選択をｵﾝ", at(216, 290, 52, 12), kPush | kDisabled},
        {ids::kUncheckSelected, button, L"選択をｵﾌ", at(216, 304, 52, 12), kPush | kDisabled},
        {ids::kCheckAll, button, L"全てｵﾝ", at(216, 318, 52, 12), kPush | kDisabled},
        {ids::kUncheckAll, button, L"全てｵﾌ", at(216, 332, 52, 12), kPush | kDisabled},
        {ids::kLayerPick, button, L"ﾚｲﾔ選択", at(216, 346, 52, 12), kPush | kDisabled},
        {ids::kLayersAsShown, button, L"見たままｵﾝ", at(216, 360, 52, 12), kPush | kDisabled},
        {-1, label, L"", at(7, 378, 261, 1), kLine},

        {ids::kMemberExtract, button, L"部材抽出", at(7, 384, 50, 10), kCheck},
        {ids::kOriginMark, button, L"図面基準点", at(70, 384, 60, 10), kCheck},
        {-1, label, L"", at(7, 398, 261, 1), kLine},
        {-1, label, L"抽出先：", at(7, 406, 34, 8), kVisible},
        {ids::kDestination, combo, L"", at(42, 404, 170, 80),
         kVisible | kTabStop | kVScroll | kComboDropList | kComboSort},
        {ids::kBrowse, button, L"参照", at(216, 403, 52, 14), kPush},
        {ids::kExtract, button, L"抽出", at(216, 422, 52, 14), kPush},
        {host::kIdCancel, button, L"ｷｬﾝｾﾙ", at(160, 422, 52, 14), kTabStop},  // hidden at init
        // The frames come last, so that they are painted around the controls, not over them.
        {ids::kEquipmentHeightBox, button, L"", at(14, 18, 120, 38), kFrame},
        {ids::kAttributesBox, button, L"", at(140, 18, 82, 38), kFrame},
        {-1, button, L"高さ範囲指定", at(14, 80, 254, 30), kFrame},
    };
    return t;
}
