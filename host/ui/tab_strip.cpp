// The "TabStrip" class: tabs, the current tab and the user's pick.
#include "host/ui/tab_strip.h"

#include "host/base/text.h"
#include "host/ui/controls.h"
#include "host/ui/tab_looks.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace host {

namespace {

// The height of the row of tabs. The layout and the painted page frame both use it, so a press and
// a paint agree on where the row ends.
constexpr int kTabHeightPx = detail::kRowHeightPx + 6;

// How far the sloping side of a notebook or slanted tab leans in at its top.
constexpr int kTabSlantPx = 8;

// The state behind one strip and the handler of its messages. The messages that insert or delete
// tabs also shift current, so it goes on naming the same tab, or is -1 when there is none.
struct TabState {
    std::vector<TabItem> tabs;
    int current = -1;
    TabLook look = kDefaultTabLook;
    int firstShown = 0;
    // Whether the row is to bring the current tab into sight: until a user scrolls it away.
    bool revealCurrent = true;

    // Guards the messages that address an existing tab. Insertion doesn't use it, because there
    // the index one past the last tab is valid too.
    bool Has(int i) const { return i >= 0 && i < static_cast<int>(tabs.size()); }

    // The row as painted; a press is tested against the same boxes, measured in the same font.
    TabRowLayout Layout(WindowHandle w) const
    {
        // Measuring needs a canvas, and a press comes without one, so a throw-away canvas of one
        // pixel serves both callers.
        const Canvas measure(1, 1);
        std::vector<int> widths;
        widths.reserve(tabs.size());
        // One width per tab, in order, so that box i of the layout belongs to tabs[i]; the callers
        // index both with the same number.
        for (const TabItem& tab : tabs)
            widths.push_back(measure.MeasureText(tab.text).cx);
        // Passing -1 as the current tab leaves the row where the user scrolled it; otherwise the
        // layout would pull the row back to the current tab at the next paint.
        return LayOutTabRow(look, widths, w.ClientRect().Width(), kTabHeightPx,
                            revealCurrent ? current : -1, firstShown);
    }

    // Draws the page frame first and the tabs over it. It isn't const because it keeps the row
    // start that the layout settled on.
    void Paint(WindowHandle w, Canvas& canvas)
    {
        const RectPx r = w.ClientRect();
        // The page begins 2 px above the lower end of the row, so the tabs, painted later, overlap
        // its upper edge.
        RectPx page{r.left, r.top + kTabHeightPx - 2, r.right, r.bottom};
        const bool flat = look == TabLook::Flat || look == TabLook::FlatScrolled;
        if (flat)
            canvas.Draw3dFrame(page, classic_color::kShadow, classic_color::kShadow);
        else
            canvas.DrawEdgeFrame(page, edge::kRaised, edge::kRect);
        canvas.SetBackTransparent(true);
        canvas.SetTextRgb(classic_color::kWindowText);
        const TabRowLayout layout = Layout(w);
        // The layout may have moved the start to show the current tab. Keeping it means that the
        // row stays put when revealCurrent is later turned off.
        firstShown = layout.firstShown;
        for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
            RectPx tab = layout.tabs[static_cast<std::size_t>(i)];
            if (tab.IsEmpty())
                continue;
            // The other tabs start 2 px lower, so the current one stands out above them. Just the
            // painted copy changes; the box that a press is tested against keeps its full height.
            if (i != current)
                tab.top += 2;
            PaintTab(canvas, tab, i);
            canvas.DrawTextIn(tab, tabs[static_cast<std::size_t>(i)].text,
                              text_flag::kSingleLine | text_flag::kCenter | text_flag::kVCenter |
                                  text_flag::kEndEllipsis);
        }
        // The layout gives both scroll buttons or neither, so testing one is enough.
        if (!layout.scrollBack.IsEmpty()) {
            (void)canvas.DrawControlPart(layout.scrollBack, part::kScroll, part::kScrollLeft);
            (void)canvas.DrawControlPart(layout.scrollOn, part::kScroll, part::kScrollRight);
        }
    }

    // One tab's background and outline in the strip's look.
    void PaintTab(Canvas& canvas, RectPx tab, int index) const
    {
        // The notebook look colours by position and ignores which tab is current. In the flat
        // looks the current tab takes the window colour; any other tab has the face colour.
        const Rgb fill = look == TabLook::Notebook ? NotebookColour(index)
                         : index == current && (look == TabLook::Flat ||
                                                look == TabLook::FlatScrolled)
                             ? classic_color::kWindow
                             : classic_color::kFace;
        switch (look) {
            case TabLook::Flat:
            case TabLook::FlatScrolled:
                canvas.FillSolid(tab, fill);
                canvas.Draw3dFrame(tab, classic_color::kShadow, classic_color::kShadow);
                return;
            case TabLook::Notebook:
            case TabLook::Slanted: {
                // The slanted side: at the left for the notebook look, at the right otherwise.
                const bool atLeft = look == TabLook::Notebook;
                // The corners run from the lower left over the top to the lower right. For a box
                // from 0 to 60 slanted at the right, the top edge ends at 60 - 1 - 8 = 51 and the
                // side comes down to 59.
                const std::vector<PointPx> outline =
                    atLeft ? std::vector<PointPx>{{tab.left, tab.bottom},
                                                  {tab.left + kTabSlantPx, tab.top},
                                                  {tab.right - 1, tab.top},
                                                  {tab.right - 1, tab.bottom}}
                           : std::vector<PointPx>{{tab.left, tab.bottom},
                                                  {tab.left, tab.top},
                                                  {tab.right - 1 - kTabSlantPx, tab.top},
                                                  {tab.right - 1, tab.bottom}};
                (void)canvas.Use(SolidBrush(fill));
                (void)canvas.Use(Pen{kPenSolid, 1, classic_color::kShadow});
                canvas.DrawPolygon(outline);
                return;
            }
            case TabLook::Rounded:
            case TabLook::RoundedScrolled:
                (void)canvas.Use(SolidBrush(fill));
                (void)canvas.Use(Pen{kPenSolid, 1, classic_color::kShadow});
                // The shape reaches 4 px below the box, which puts its lower rounded corners under
                // the tab, so just the upper ones shape its outline.
                canvas.DrawRoundRect({tab.left, tab.top, tab.right, tab.bottom + 4}, {8, 8});
                return;
            // The raised looks leave the switch and are drawn below it.
            case TabLook::Raised:
            case TabLook::RaisedScrolled:
                break;
        }
        canvas.FillSolid(tab, fill);
        // The lower edge is left out, so the tab is open towards the page.
        canvas.DrawEdgeFrame(tab, edge::kRaised, edge::kLeft | edge::kTop | edge::kRight);
    }

    // The six colours repeat: tab 7 gives 7 % 6 = 1, the second colour. The colour goes with the
    // position, so a tab changes colour when one is inserted before it.
    static Rgb NotebookColour(int index)
    {
        static constexpr Rgb kColours[] = {{255, 230, 170}, {190, 220, 250}, {200, 235, 190},
                                           {240, 200, 220}, {220, 210, 250}, {250, 215, 190}};
        return kColours[static_cast<std::size_t>(index) % std::size(kColours)];
    }

    // A user's pick of tab i: asks the parent, changes the current tab and tells the parent.
    LResult Pick(WindowHandle w, int pick)
    {
        // Callers pass -1 for a choice that matches no tab. The answer 0 means that nothing was
        // picked, while 1 also covers a tab that was already current, for which the parent hears
        // nothing.
        if (pick < 0)
            return 0;
        if (pick == current)
            return 1;
        struct {
            NotifyHeader header;
        } n{};
        // The parent is asked before anything changes: a nonzero answer leaves the current tab,
        // the row and the painting as they were.
        if (detail::NotifyParent(w, notify::kTabSelChanging, n) != 0)
            return 1;  // the parent keeps the current tab
        // current is set before the second notification, so a parent that asks for the selection
        // while handling it gets the new tab.
        current = pick;
        revealCurrent = true;
        w.Invalidate();
        detail::NotifyParent(w, notify::kTabSelChange, n);
        if (const WindowHandle parent = w.Parent(); !parent.IsNull())
            (void)Send(parent, msg::kTabActiveChanged, static_cast<WParam>(current), w.AsLParam());
        return 1;
    }

    // A press in the row of tabs: a tab is picked, a scroll button moves the row by one tab.
    LResult Press(WindowHandle w, PointPx at)
    {
        // Laid out afresh, since tabs, look or width may have changed since the last paint.
        const TabRowLayout layout = Layout(w);
        if (layout.scrollBack.Contains(at) || layout.scrollOn.Contains(at)) {
            const int step = layout.scrollBack.Contains(at) ? -1 : 1;
            // The step counts from the start the layout really used. With 5 tabs and a start of 4,
            // a step on gives 5, clamped to 4. The inner max keeps the upper bound from falling
            // below 0 when there are no tabs.
            firstShown = std::clamp(layout.firstShown + step, 0,
                                    std::max(0, static_cast<int>(tabs.size()) - 1));
            revealCurrent = false;
            w.Invalidate();
            return 0;
        }
        for (int i = 0; i < static_cast<int>(layout.tabs.size()); ++i)
            if (layout.tabs[static_cast<std::size_t>(i)].Contains(at))
                (void)Pick(w, i);
        return 0;
    }

    // Answers the strip's own messages. An empty optional marks a message not handled here, which
    // differs from an answer of 0.
    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, WParam wParam, LParam lParam)
    {
        // Indexes travel sign-extended in wParam; the casts bring a negative one back as negative,
        // so the range checks below can refuse it.
        const int index = static_cast<int>(static_cast<LParam>(wParam));
        switch (id) {
            case msg::kTabGetItemCount:
                return static_cast<LResult>(tabs.size());
            case msg::kTabInsertItem: {
                const auto* item = PointerFromParam<const TabItem>(lParam);
                if (item == nullptr || index < 0)
                    return -1;
                // An index past the end appends: with 3 tabs, index 10 inserts at 3, and that real
                // position is the answer.
                const int at = std::min(index, static_cast<int>(tabs.size()));
                tabs.insert(tabs.begin() + at, *item);
                // With tab 1 current, an insertion at 1 or before moves it to 2, still the same
                // tab; an insertion at 2 leaves it at 1.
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
                // Deleting the current tab leaves none current; no neighbour takes its place and
                // the parent isn't told. Deleting tab 0 while 2 is current makes it 1.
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
                // A selection made by the program also undoes the user's scrolling, so the new
                // current tab comes into sight. The parent gets no notification.
                revealCurrent = true;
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
            // A pick by number or by text. A number must be a valid index; text takes the first
            // tab that matches without regard to case. A disabled strip refuses both.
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
                return Pick(w, pick);
            }
            case msg::kLeftButtonDown:
                return Press(w, PointFromLParam(lParam));
            case msg::kTabSetLook:
                // Checked before the cast, so look holds one of the eight named values that the
                // painting switch covers.
                if (index < 0 || index >= kTabLookCount)
                    return 0;
                look = static_cast<TabLook>(index);
                w.Invalidate();
                return 1;
            case msg::kTabGetLook:
                return static_cast<LResult>(look);
            case msg::kTabGetItemRect: {
                auto* rect = PointerFromParam<RectPx>(lParam);
                if (rect == nullptr || !Has(index))
                    return 0;
                *rect = Layout(w).tabs[static_cast<std::size_t>(index)];
                // The box is written even for a tab scrolled out of sight; the caller has to go by
                // the answer, 0, and not by the box.
                return rect->IsEmpty() ? 0 : 1;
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
    // The message carries a pointer to this local item. The strip copies it into its list while
    // the message is handled, so nothing refers to it afterwards.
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

// The strip fills a local copy, so later changes to the strip don't reach the item returned.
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

// -1 can also come from a success: it is the previous selection when no tab was current.
int TabStrip::SetSelection(int index)
{
    if (!Handle().Exists())
        return -1;
    return static_cast<int>(
        Send(Handle(), msg::kTabSetCurSel, static_cast<WParam>(static_cast<LParam>(index))));
}

bool TabStrip::SetLook(int styleNumber)
{
    return Handle().Exists() &&
           Send(Handle(), msg::kTabSetLook, static_cast<WParam>(static_cast<LParam>(styleNumber))) !=
               0;
}

// Without a window this gives the look that a new strip starts with.
TabLook TabStrip::Look() const
{
    return Handle().Exists() ? static_cast<TabLook>(Send(Handle(), msg::kTabGetLook))
                             : kDefaultTabLook;
}

std::optional<RectPx> TabStrip::ItemRect(int index) const
{
    RectPx rect;
    if (!Handle().Exists() || Send(Handle(), msg::kTabGetItemRect,
                                   static_cast<WParam>(static_cast<LParam>(index)),
                                   LParamFromPointer(&rect)) == 0)
        return std::nullopt;
    return rect;
}

}  // namespace host
