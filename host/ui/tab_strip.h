// Tab strips: a row of tabs with texts, images and numbers, and the current one, in one of the
// eight looks of tab_looks.h. A user's pick (kUserSelect, or a press on a tab) notifies the parent
// with kNotify (notify::kTabSelChanging, then notify::kTabSelChange) and then sends it
// msg::kTabActiveChanged.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/tab_looks.h"

#include <optional>
#include <string>
#include <string_view>

namespace host {

namespace msg {
constexpr MessageId kTabGetItemCount = 0x1304;
constexpr MessageId kTabDeleteItem = 0x1308;
constexpr MessageId kTabDeleteAllItems = 0x1309;
constexpr MessageId kTabGetCurSel = 0x130B;
constexpr MessageId kTabSetCurSel = 0x130C;  // wParam: index; answers the previous, -1 on error
constexpr MessageId kTabGetItem = 0x133C;    // wParam: index, lParam: TabItem*
constexpr MessageId kTabSetItem = 0x133D;
constexpr MessageId kTabInsertItem = 0x133E;  // wParam: index, lParam: const TabItem*
constexpr MessageId kTabGetItemRect = 0x130A;  // wParam: index, lParam: RectPx*; 0 when not shown
// The host's own numbers: the look (wParam: 0 to 7; answers 0 for another number) and the
// message a strip sends its parent after a user made another tab active (wParam: its index,
// lParam: the strip's handle; the parent answers 1 when it handled it).
constexpr MessageId kTabSetLook = 0x7E20;
constexpr MessageId kTabGetLook = 0x7E21;
constexpr MessageId kTabActiveChanged = 0x7E22;
}  // namespace msg

namespace notify {
constexpr int kTabSelChanging = -552;
}

struct TabItem {
    std::wstring text{};
    int image = -1;
    LParam param = 0;
};

// The procedure of the "TabStrip" class.
HOST_API LResult TabStripProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam);

class HOST_API TabStrip : public Window {
public:
    ~TabStrip() override;
    int InsertItem(int index, std::wstring_view text, int image = -1,
                   LParam data = 0);  // -1 on error
    bool DeleteItem(int index);
    bool DeleteAllItems();
    int Count() const;
    std::optional<TabItem> Item(int index) const;
    int Selection() const;        // -1: none
    int SetSelection(int index);  // the previous one; -1 for a bad index. No notification.
    // The look by its style number 0 to 7; false, the look kept, for another number.
    bool SetLook(int styleNumber);
    TabLook Look() const;
    // A tab's box in the strip; none for a bad index or a tab scrolled out of sight.
    std::optional<RectPx> ItemRect(int index) const;
};

}  // namespace host
