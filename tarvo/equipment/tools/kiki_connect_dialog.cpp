// The 接続付加 dialog.
#include "tarvo/equipment/tools/kiki_connect_dialog.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <utility>

namespace tarvo::equipment::tools {

// Builds the row of mode buttons as an in-memory template and turns a click on one of them into
// the dialog's result. Two flags shape the template before the window exists: one adds the erase
// button and widens the box, the other exchanges two button positions. The constructor hands the
// finished template to the base class, and the message handler ends the dialog with the mode
// paired with the button's id, which RunKikiConnectCommand then switches on.
bool ConnectDialogOffersErase(std::wstring_view cerase)
{
    return cerase.starts_with(L"ON");
}

host::DialogTemplate KikiConnectTemplate(bool withErase, bool swapEqualPattern)
{
    using namespace host::style;
    using namespace kiki_connect;
    host::DialogTemplate t;
    t.id = withErase ? kWithEraseId : kWithoutEraseId;
    t.caption = L"接続付加";
    t.style = kPopup | kCaption | kSysMenu;
    const int buttons = withErase ? 5 : 4;
    // The width follows the number of columns: four buttons give 127 units and five give 157. The
    // last of five spans 125 to 152, which leaves the same margin of 5 as on the left.
    t.rectDlu = {0, 0, 7 + buttons * 30, 30};
    // One row of 27 by 23 dialog units.
    const auto at = [](int column) { return host::RectPx{5 + column * 30, 4, 32 + column * 30, 27}; };
    t.items = {
        {kEqual, L"Button", L"均等", at(0), kTabStop},
        {kPattern, L"Button", L"ﾊﾟﾀｰﾝ", at(1), kTabStop},
        {kDistance, L"Button", L"距離", at(2), kTabStop},
        {kArbitrary, L"Button", L"任意", at(3), kTabStop},
    };
    if (withErase)
        t.items.push_back({kErase, L"Button", L"削除", at(4), kTabStop});
    // Exchanges the rectangles and leaves the ids, captions and item order alone, so each button
    // still returns its own mode. It relies on 均等 and ﾊﾟﾀｰﾝ being the first two items.
    if (swapEqualPattern)
        std::swap(t.items[0].rectDlu, t.items[1].rectDlu);
    return t;
}

CKiKiConnect::CKiKiConnect(bool withErase, bool swapEqualPattern, host::Window* parent)
    : host::Dialog(KikiConnectTemplate(withErase, swapEqualPattern), parent)
{
}

host::LResult CKiKiConnect::OnMessage(host::Message& m)
{
    using namespace kiki_connect;
    // The high word holds the notification code, so other notifications from the same buttons fall
    // through to the base class, as do clicks on ids missing from the table.
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        constexpr std::pair<int, int> kModes[] = {{kEqual, kEqualMode},
                                                  {kPattern, kPatternMode},
                                                  {kDistance, kDistanceMode},
                                                  {kArbitrary, kArbitraryMode},
                                                  {kErase, kEraseMode}};
        const int id = static_cast<int>(host::LowWord(m.wParam));
        for (const auto& [button, mode] : kModes)
            if (button == id) {
                End(mode);
                return 0;
            }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace tarvo::equipment::tools
