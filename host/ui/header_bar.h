// Header bars: the row of column titles above a report list view (which makes one as its child)
// or on their own. Items have a text, a width and a format. A click on an item notifies the
// parent with kNotify (notify::kHeaderItemClick); dragging an item's right divider tracks its
// width: kHeaderBeginTrack (answer non-zero to refuse), kHeaderTrack for each move (answer
// non-zero to keep the old width), kHeaderEndTrack with the final width. With the drag-drop
// style, pressing an item and letting go over another moves it there: kHeaderEndDrag names the
// item and the position (answer non-zero to keep the order). A double click on an item's right
// divider notifies kHeaderDividerDblClick for that item.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <optional>
#include <string>
#include <string_view>

namespace host {

inline constexpr std::wstring_view kHeaderBarClass = L"HeaderBar";

namespace msg {
constexpr MessageId kHeaderGetItemCount = 0x1200;
constexpr MessageId kHeaderDeleteItem = 0x1202;   // wParam: index
constexpr MessageId kHeaderGetItemRect = 0x1207;  // wParam: index, lParam: RectPx*
constexpr MessageId kHeaderGetItem = 0x120B;      // wParam: index, lParam: HeaderItem*
constexpr MessageId kHeaderSetItem = 0x120C;      // wParam: index, lParam: const HeaderItem*
constexpr MessageId kHeaderInsertItem = 0x120A;  // wParam: index (-1: at the end), lParam: item
}  // namespace msg

namespace notify {
constexpr int kHeaderItemClick = -322;
constexpr int kHeaderBeginTrack = -326;
constexpr int kHeaderEndTrack = -327;
constexpr int kHeaderTrack = -328;
constexpr int kHeaderEndDrag = -311;
constexpr int kHeaderDividerDblClick = -325;
constexpr int kListColumnClick = -108;  // a list view's header item was clicked
}  // namespace notify

namespace style {
constexpr unsigned kHeaderDragDrop = 0x40;  // items can be dragged to another position
}  // namespace style

// HeaderItem::format: where the text sits, and a sort arrow at the item's right end (an
// up-pointing one for an ascending sort, a down-pointing one for a descending sort).
constexpr int kHeaderFormatLeft = 0x0;
constexpr int kHeaderFormatRight = 0x1;
constexpr int kHeaderFormatCenter = 0x2;
constexpr int kHeaderFormatAlignMask = 0x3;
constexpr int kHeaderFormatSortDown = 0x200;
constexpr int kHeaderFormatSortUp = 0x400;

// The height of a header bar.
constexpr int kHeaderBarHeightPx = 20;
// How near the right edge of an item a press starts tracking its width.
constexpr int kHeaderDividerGripPx = 3;

struct HeaderItem {
    std::wstring text{};
    int widthPx = 100;
    int format = kHeaderFormatLeft;
    friend bool operator==(const HeaderItem&, const HeaderItem&) = default;
};

// The header notifications: the item, the mouse button (0 left), and the item as it would be
// (the tracked width for the track notifications).
struct HeaderNotify {
    NotifyHeader header{};
    int item = -1;
    int button = 0;
    HeaderItem value{};
    int dropAt = -1;  // kHeaderEndDrag: the position the item moves to
};

// The procedure of the "HeaderBar" class.
HOST_API LResult HeaderBarProcedure(WindowHandle window, MessageId id, WParam wParam,
                                    LParam lParam);

class HOST_API HeaderBar : public Window {
public:
    ~HeaderBar() override;
    // index -1 (or past the end): at the end. Answers the index, or kControlError.
    int InsertItem(int index, const HeaderItem& item);
    bool DeleteItem(int index);
    bool SetItem(int index, const HeaderItem& item);
    std::optional<HeaderItem> Item(int index) const;
    int Count() const;
    std::optional<RectPx> ItemRect(int index) const;
};

}  // namespace host
