// The "TabStrip" class: tabs, the current tab and the user's pick.
#include "host/ui/tab_strip.h"

#include "host/base/text.h"
#include "host/ui/controls.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"

#include <algorithm>
#include <vector>

namespace host {

namespace {

constexpr int kTabHeightPx = detail::kRowHeightPx + 6;

struct TabState {
    std::vector<TabItem> tabs;
    int current = -1;

    bool Has(int i) const { return i >= 0 && i < static_cast<int>(tabs.size()); }

    void Paint(WindowHandle w, Canvas& canvas)
    {
        const RectPx r = w.ClientRect();
        RectPx page{r.left, r.top + kTabHeightPx - 2, r.right, r.bottom};
        canvas.DrawEdgeFrame(page, edge::kRaised, edge::kRect);
        canvas.SetBackTransparent(true);
        canvas.SetTextRgb(classic_color::kWindowText);
        int left = r.left + 2;
        for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
            const int width = canvas.MeasureText(tabs[static_cast<std::size_t>(i)].text).cx + 12;
            RectPx tab{left, r.top + (i == current ? 0 : 2), left + width, r.top + kTabHeightPx};
            canvas.FillSolid(tab, classic_color::kFace);
            canvas.DrawEdgeFrame(tab, edge::kRaised, edge::kLeft | edge::kTop | edge::kRight);
            canvas.DrawTextIn(tab, tabs[static_cast<std::size_t>(i)].text,
                              text_flag::kSingleLine | text_flag::kCenter | text_flag::kVCenter);
            left += width;
        }
    }

    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, WParam wParam, LParam lParam)
    {
        const int index = static_cast<int>(static_cast<LParam>(wParam));
        switch (id) {
            case msg::kTabGetItemCount:
                return static_cast<LResult>(tabs.size());
            case msg::kTabInsertItem: {
                const auto* item = PointerFromParam<const TabItem>(lParam);
                if (item == nullptr || index < 0)
                    return -1;
                const int at = std::min(index, static_cast<int>(tabs.size()));
                tabs.insert(tabs.begin() + at, *item);
                if (current >= at)
                    ++current;
                else if (current < 0)
                    current = 0;  // the first tab becomes the current one
                w.Invalidate();
                return at;
            }
            case msg::kTabDeleteItem:
                if (!Has(index))
                    return 0;
                tabs.erase(tabs.begin() + index);
                if (current == index)
                    current = -1;
                else if (current > index)
                    --current;
                w.Invalidate();
                return 1;
            case msg::kTabDeleteAllItems:
                tabs.clear();
                current = -1;
                w.Invalidate();
                return 1;
            case msg::kTabGetCurSel:
                return current;
            case msg::kTabSetCurSel:
                if (!Has(index))
                    return -1;
                w.Invalidate();
                return std::exchange(current, index);
            case msg::kTabGetItem:
            case msg::kTabSetItem: {
                auto* item = PointerFromParam<TabItem>(lParam);
                if (item == nullptr || !Has(index))
                    return 0;
                if (id == msg::kTabGetItem)
                    *item = tabs[static_cast<std::size_t>(index)];
                else
                    tabs[static_cast<std::size_t>(index)] = *item;
                return 1;
            }
            case msg::kUserSelect: {
                const auto* value = PointerFromParam<const UserValue>(lParam);
                if (value == nullptr || !w.IsEnabled())
                    return 0;
                int pick = -1;
                if (const int* i = std::get_if<int>(value)) {
                    pick = Has(*i) ? *i : -1;
                } else {
                    for (int i = 0; i < static_cast<int>(tabs.size()) && pick < 0; ++i) {
                        if (EqualCaseless(tabs[static_cast<std::size_t>(i)].text,
                                          std::get<std::wstring>(*value)))
                            pick = i;
                    }
                }
                if (pick < 0)
                    return 0;
                if (pick == current)
                    return 1;
                struct {
                    NotifyHeader header;
                } n{};
                if (detail::NotifyParent(w, notify::kTabSelChanging, n) != 0)
                    return 1;  // the parent keeps the current tab
                current = pick;
                w.Invalidate();
                detail::NotifyParent(w, notify::kTabSelChange, n);
                return 1;
            }
            case msg::kPaint:
                if (Canvas* canvas = detail::PaintTarget(wParam))
                    Paint(w, *canvas);
                w.Validate();
                return 0;
            default:
                return std::nullopt;
        }
    }
};

}  // namespace

LResult TabStripProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<TabState>(window, id, wParam, lParam);
}

TabStrip::~TabStrip() = default;

int TabStrip::InsertItem(int index, std::wstring_view text, int image, LParam data)
{
    const TabItem item{std::wstring(text), image, data};
    if (!Handle().Exists())
        return -1;
    return static_cast<int>(Send(Handle(), msg::kTabInsertItem,
                                 static_cast<WParam>(static_cast<LParam>(index)),
                                 LParamFromPointer(&item)));
}

bool TabStrip::DeleteItem(int index)
{
    return Send(Handle(), msg::kTabDeleteItem, static_cast<WParam>(static_cast<LParam>(index))) !=
           0;
}

bool TabStrip::DeleteAllItems()
{
    return Send(Handle(), msg::kTabDeleteAllItems) != 0;
}

int TabStrip::Count() const
{
    return static_cast<int>(Send(Handle(), msg::kTabGetItemCount));
}

std::optional<TabItem> TabStrip::Item(int index) const
{
    TabItem item;
    if (Send(Handle(), msg::kTabGetItem, static_cast<WParam>(static_cast<LParam>(index)),
             LParamFromPointer(&item)) == 0)
        return std::nullopt;
    return item;
}

int TabStrip::Selection() const
{
    return Handle().Exists() ? static_cast<int>(Send(Handle(), msg::kTabGetCurSel)) : -1;
}

int TabStrip::SetSelection(int index)
{
    if (!Handle().Exists())
        return -1;
    return static_cast<int>(
        Send(Handle(), msg::kTabSetCurSel, static_cast<WParam>(static_cast<LParam>(index))));
}

}  // namespace host
