// Where each tab look puts its tabs: natural widths from the texts, narrowed to fit or scrolled.
#include "host/ui/tab_looks.h"

#include <algorithm>
#include <numeric>

namespace host {

namespace {

constexpr int kTabPaddingPx = 12;   // room around a tab's text
constexpr int kSlantPx = 8;         // the slanted side of the notebook and slanted looks
constexpr int kRoundedExtraPx = 4;  // room for the rounded corners
constexpr int kScrollButtonPx = 14;
constexpr int kRowInsetPx = 2;      // the row starts this far in from the strip's left
constexpr int kNarrowestTabPx = 16;

int ExtraOfLook(TabLook look)
{
    switch (look) {
        case TabLook::Notebook:
        case TabLook::Slanted:
            return kSlantPx;
        case TabLook::Rounded:
        case TabLook::RoundedScrolled:
            return kRoundedExtraPx;
        default:
            return 0;
    }
}

}  // namespace

bool TabLookScrolls(TabLook look)
{
    return look == TabLook::FlatScrolled || look == TabLook::RaisedScrolled ||
           look == TabLook::RoundedScrolled;
}

TabRowLayout LayOutTabRow(TabLook look, const std::vector<int>& textWidthsPx, int stripWidthPx,
                          int rowHeightPx, int current, int firstShown)
{
    TabRowLayout layout;
    const int count = static_cast<int>(textWidthsPx.size());
    layout.tabs.assign(textWidthsPx.size(), RectPx{});
    if (count == 0)
        return layout;
    std::vector<int> widths(textWidthsPx.size());
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = std::max(0, textWidthsPx[i]) + kTabPaddingPx + ExtraOfLook(look);
    int left = kRowInsetPx;
    int room = std::max(0, stripWidthPx - 2 * kRowInsetPx);
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    if (total > room && TabLookScrolls(look)) {
        // Two buttons at one end of the row; the tabs from firstShown on fill the rest.
        const int buttons = 2 * kScrollButtonPx;
        room = std::max(0, room - buttons);
        int at = look == TabLook::FlatScrolled ? kRowInsetPx : kRowInsetPx + room;
        layout.scrollBack = {at, 0, at + kScrollButtonPx, rowHeightPx};
        layout.scrollOn = {at + kScrollButtonPx, 0, at + buttons, rowHeightPx};
        if (look == TabLook::FlatScrolled)
            left += buttons;
        int first = std::clamp(firstShown, 0, count - 1);
        if (current >= 0 && current < count) {
            first = std::min(first, current);
            auto widthFromFirst = [&] {
                return std::accumulate(widths.begin() + first, widths.begin() + current + 1, 0);
            };
            while (first < current && widthFromFirst() > room)
                ++first;
        }
        layout.firstShown = first;
        const int end = left + room;
        for (int i = first; i < count && left < end; ++i) {
            const int right = left + widths[static_cast<std::size_t>(i)];
            if (right > end)
                break;  // a tab that does not fit whole waits for the scroll buttons
            layout.tabs[static_cast<std::size_t>(i)] = {left, 0, right, rowHeightPx};
            left = right;
        }
        return layout;
    }
    if (total > room) {
        // Every tab narrowed in proportion, none below the narrowest width.
        for (int& width : widths)
            width = std::max(kNarrowestTabPx, static_cast<int>(static_cast<long long>(width) *
                                                               room / total));
    }
    for (std::size_t i = 0; i < widths.size(); ++i) {
        layout.tabs[i] = {left, 0, left + widths[i], rowHeightPx};
        left += widths[i];
    }
    return layout;
}

}  // namespace host
