/*
 * Builds the conversion centre's dialog template from a table of buttons and group boxes, turning
 * each position and size into the corners that the template stores.
 */
#include "AddIn/KXJWTrans/ui/centre_template.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"

#include <string>

namespace kxjwtrans {

namespace {

struct CentreButton {
    int id;
    const wchar_t* text;
    int x, y, w, h;
    unsigned style;
};

}  // namespace

host::DialogTemplate CentreTemplate()
{
    using namespace host::style;
    namespace centre_id = centre_ids;
    // Positions and sizes are in dialog units. The frames share the id -1 because nothing
    // addresses them.
    const CentreButton controls[] = {
        {centre_id::kOptions, L"変換ﾊﾟﾗﾒｰﾀ設定", 14, 16, 124, 14, kTabStop},
        {centre_id::kImport, L"ｲﾝﾎﾟｰﾄ", 14, 52, 58, 14, kTabStop},
        {centre_id::kBatchImport, L"一括変換", 80, 52, 58, 14, kTabStop},
        {centre_id::kExport, L"ｴｸｽﾎﾟｰﾄ", 14, 88, 58, 14, kTabStop},
        {centre_id::kBatchExport, L"一括変換", 80, 88, 58, 14, kTabStop},
        // After the buttons they frame, so that they do not paint over them.
        {-1, L"ｵﾌﾟｼｮﾝ設定", 7, 4, 138, 32, kButtonGroupBox},
        {-1, L"JWCAD→KX", 7, 40, 138, 32, kButtonGroupBox},
        {-1, L"KX→JWCAD", 7, 76, 138, 32, kButtonGroupBox},
    };
    // The lowest frame ends at 76 + 32 = 108 and the right edge of the frames is 7 + 138 = 145, so
    // 152 by 115 leaves a margin of 7 on both sides.
    host::DialogTemplate t{.id = centre_id::kResource,
                           .caption = L"Korvex／JWCAD変換処理",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 152, 115}};
    // The option button at 14, 16 with size 124 by 14 becomes the rectangle 14, 16, 138, 30.
    for (const CentreButton& c : controls)
        t.items.push_back({c.id, std::wstring(host::kButtonClass), c.text,
                           {c.x, c.y, c.x + c.w, c.y + c.h}, c.style});
    return t;
}

}  // namespace kxjwtrans
