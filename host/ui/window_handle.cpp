// WindowHandle's queries and changes: names, family, styles, rectangles, visibility, paint state,
// procedure and user data. Focus, activation and capture are in window_focus.cpp, destruction in
// window_destroy.cpp.
#include "host/ui/window_handle.h"

#include <algorithm>

#include "host/ui/detail/window_registry.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace host {

namespace {

detail::WindowRecord* RecordOf(WindowHandle window)
{
    return detail::WindowRegistry::Get().Find(window);
}

// The client area's top-left corner in the coordinates the window rectangle is kept in.
PointPx ClientOriginInPlacement(const detail::WindowRecord& record)
{
    const detail::FrameInsets insets = detail::InsetsFor(record);
    return {record.rect.left + insets.left, record.rect.top + insets.top};
}

void Reorder(WindowHandle window, detail::WindowRecord& record, WindowHandle after)
{
    auto& registry = detail::WindowRegistry::Get();
    auto& siblings = registry.SiblingsOf(record);
    const bool topLevel = record.parent.IsNull();
    if (after == PlaceTopmost() || after == PlaceNotTopmost() || after == PlaceAtTop()) {
        if (topLevel && after == PlaceTopmost())
            record.exStyle |= style::kExTopmost;
        if (topLevel && after == PlaceNotTopmost())
            record.exStyle &= ~style::kExTopmost;
        registry.Unlink(window);
        registry.LinkAtTop(window);
    } else if (after == PlaceAtBottom()) {
        registry.Unlink(window);
        registry.LinkAtBottom(window);
    } else if (after != window &&
               std::find(siblings.begin(), siblings.end(), after) != siblings.end()) {
        registry.Unlink(window);
        siblings.insert(std::find(siblings.begin(), siblings.end(), after) + 1, window);
    }
    // Anything else is not a sibling: the z-order stays.
}

bool ChangeStyleBits(WindowHandle window, unsigned detail::WindowRecord::*bits, unsigned remove,
                     unsigned add, unsigned placeFlags)
{
    auto* record = RecordOf(window);
    if (record == nullptr)
        return false;
    const unsigned before = record->*bits;
    record->*bits = (before & ~remove) | add;
    const bool changed = record->*bits != before;
    if (placeFlags != 0) {
        const unsigned keep =
            place::kNoMove | place::kNoSize | place::kNoZOrder | place::kNoActivate;
        window.PlaceEx({}, {}, placeFlags | keep);
    }
    return changed;
}

}  // namespace

bool WindowHandle::Exists() const
{
    return RecordOf(*this) != nullptr;
}

bool WindowHandle::IsBeingDestroyed() const
{
    const auto* record = RecordOf(*this);
    return record != nullptr && record->destroying;
}

std::wstring WindowHandle::ClassName() const
{
    const auto* record = RecordOf(*this);
    return record == nullptr ? std::wstring() : record->className;
}

std::wstring WindowHandle::Text() const
{
    if (!Exists())
        return {};
    const LResult length = Send(*this, msg::kGetTextLength);
    if (length <= 0)
        return {};
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const LResult copied =
        Send(*this, msg::kGetText, buffer.size(), LParamFromPointer(buffer.data()));
    buffer.resize(static_cast<std::size_t>(std::clamp<LResult>(copied, 0, length)));
    return buffer;
}

bool WindowHandle::SetText(std::wstring_view text) const
{
    if (!Exists())
        return false;
    const std::wstring terminated(text);
    return Send(*this, msg::kSetText, 0, LParamFromPointer(terminated.c_str())) != 0;
}

int WindowHandle::Id() const
{
    const auto* record = RecordOf(*this);
    return record == nullptr ? 0 : record->id;
}

WindowHandle WindowHandle::Parent() const
{
    const auto* record = RecordOf(*this);
    return record == nullptr ? WindowHandle() : record->parent;
}

WindowHandle WindowHandle::Owner() const
{
    const auto* record = RecordOf(*this);
    return record == nullptr ? WindowHandle() : record->owner;
}

WindowHandle WindowHandle::TopLevel() const
{
    if (!Exists())
        return {};
    WindowHandle window = *this;
    for (WindowHandle parent = window.Parent(); !parent.IsNull(); parent = parent.Parent())
        window = parent;
    return window;
}

WindowHandle WindowHandle::Child(int id) const
{
    const auto* record = RecordOf(*this);
    if (record == nullptr)
        return {};
    for (WindowHandle child : record->children) {
        if (child.Id() == id)
            return child;
    }
    return {};
}

std::vector<WindowHandle> WindowHandle::Children() const
{
    const auto* record = RecordOf(*this);
    return record == nullptr ? std::vector<WindowHandle>() : record->children;
}

bool WindowHandle::IsDescendantOf(WindowHandle ancestor) const
{
    if (ancestor.IsNull())
        return false;
    for (WindowHandle parent = Parent(); !parent.IsNull(); parent = parent.Parent()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

WindowHandle WindowHandle::Reparent(WindowHandle newParent) const
{
    auto* record = RecordOf(*this);
    if (record == nullptr)
        return {};
    if (!newParent.IsNull() &&
        (!newParent.Exists() || newParent == *this || newParent.IsDescendantOf(*this)))
        return {};
    auto& registry = detail::WindowRegistry::Get();
    const WindowHandle previous = record->parent;
    registry.Unlink(*this);
    record->parent = newParent;
    if (newParent.IsNull())
        registry.LinkAtTop(*this);
    else
        registry.LinkAtBottom(*this);
    return previous;
}

unsigned WindowHandle::Style() const
{
    const auto* record = RecordOf(*this);
    return record == nullptr ? 0 : record->style;
}

unsigned WindowHandle::ExStyle() const
{
    const auto* record = RecordOf(*this);
    return record == nullptr ? 0 : record->exStyle;
}

bool WindowHandle::ModifyStyle(unsigned remove, unsigned add, unsigned placeFlags) const
{
    return ChangeStyleBits(*this, &detail::WindowRecord::style, remove, add, placeFlags);
}

bool WindowHandle::ModifyExStyle(unsigned remove, unsigned add, unsigned placeFlags) const
{
    return ChangeStyleBits(*this, &detail::WindowRecord::exStyle, remove, add, placeFlags);
}

RectPx WindowHandle::PlacedRect() const
{
    const auto* record = RecordOf(*this);
    return record == nullptr ? RectPx() : record->rect;
}

RectPx WindowHandle::ScreenRect() const
{
    const auto* record = RecordOf(*this);
    if (record == nullptr)
        return {};
    RectPx rect = record->rect;
    if (!record->parent.IsNull()) {
        const PointPx origin = record->parent.ToScreen({0, 0});
        rect.Offset(origin.x, origin.y);
    }
    return rect;
}

RectPx WindowHandle::ClientRect() const
{
    const auto* record = RecordOf(*this);
    if (record == nullptr)
        return {};
    const detail::FrameInsets insets = detail::InsetsFor(*record);
    return {0, 0, std::max(0, record->rect.Width() - insets.left - insets.right),
            std::max(0, record->rect.Height() - insets.top - insets.bottom)};
}

PointPx WindowHandle::ToScreen(PointPx client) const
{
    const auto* record = RecordOf(*this);
    if (record == nullptr)
        return client;
    PointPx origin = ClientOriginInPlacement(*record);
    if (!record->parent.IsNull())
        origin = record->parent.ToScreen(origin);
    return {client.x + origin.x, client.y + origin.y};
}

PointPx WindowHandle::ToClient(PointPx screen) const
{
    const PointPx origin = ToScreen({0, 0});
    return {screen.x - origin.x, screen.y - origin.y};
}

RectPx MapRect(WindowHandle from, WindowHandle to, const RectPx& rect)
{
    // ToScreen and ToClient of a dead or null window leave the point as it is: the screen.
    const PointPx fromOrigin = from.ToScreen({0, 0});
    const PointPx toOrigin = to.ToScreen({0, 0});
    RectPx mapped = rect;
    mapped.Offset(fromOrigin.x - toOrigin.x, fromOrigin.y - toOrigin.y);
    return mapped;
}

bool WindowHandle::Place(const RectPx& rect, bool repaint) const
{
    return PlaceEx({}, rect,
                   place::kNoZOrder | place::kNoActivate | (repaint ? 0u : place::kNoRedraw));
}

bool WindowHandle::PlaceEx(WindowHandle after, const RectPx& rect, unsigned flags) const
{
    auto* record = RecordOf(*this);
    if (record == nullptr)
        return false;
    const RectPx before = record->rect;
    RectPx placed = before;
    if ((flags & place::kNoMove) == 0) {
        placed.Offset(rect.left - before.left, rect.top - before.top);
    }
    if ((flags & place::kNoSize) == 0) {
        placed.right = placed.left + rect.Width();
        placed.bottom = placed.top + rect.Height();
    }
    record->rect = placed;
    if ((flags & place::kNoZOrder) == 0)
        Reorder(*this, *record, after);

    bool shown = false;
    if ((flags & place::kShowWindow) != 0 && (record->style & style::kVisible) == 0) {
        record->style |= style::kVisible;
        shown = true;
    } else if ((flags & place::kHideWindow) != 0 && (record->style & style::kVisible) != 0) {
        record->style &= ~style::kVisible;
        detail::LeaveSubtree(*this, detail::kLeaveFocus | detail::kLeaveActivation);
    }

    const bool moved = placed.TopLeft() != before.TopLeft();
    const bool sized = placed.Size() != before.Size() || (flags & place::kFrameChanged) != 0;
    if (moved) {
        if (const auto* r = RecordOf(*this)) {
            const PointPx origin = ClientOriginInPlacement(*r);
            Send(*this, msg::kMove, 0, MakeLParam(origin.x, origin.y));
        }
    }
    if (sized && Exists()) {
        const RectPx client = ClientRect();
        Send(*this, msg::kSize, 0, MakeLParam(client.Width(), client.Height()));
    }
    if ((moved || sized || shown) && (flags & place::kNoRedraw) == 0)
        Invalidate();
    if ((flags & place::kNoActivate) == 0 && Parent().IsNull() && IsVisible())
        Activate();
    return true;
}

bool WindowHandle::Show(ShowCommand command) const
{
    auto* record = RecordOf(*this);
    if (record == nullptr)
        return false;
    const bool wasVisible = (record->style & style::kVisible) != 0;
    if (command == ShowCommand::Hide) {
        if (wasVisible) {
            // Sent while the window is still visible, as the platform does.
            Send(*this, msg::kShowWindow, 0, 0);
            if (auto* r = RecordOf(*this))
                r->style &= ~style::kVisible;
            detail::LeaveSubtree(*this, detail::kLeaveFocus | detail::kLeaveActivation);
        }
        return wasVisible;
    }
    if (!wasVisible) {
        Send(*this, msg::kShowWindow, 1, 0);
        auto* r = RecordOf(*this);
        if (r == nullptr)
            return false;
        r->style |= style::kVisible;
        Invalidate();
    }
    if (command != ShowCommand::NoActivate && Parent().IsNull() && Exists())
        Activate();
    return wasVisible;
}

bool WindowHandle::IsVisible() const
{
    const auto* record = RecordOf(*this);
    if (record == nullptr || (record->style & style::kVisible) == 0)
        return false;
    return record->parent.IsNull() || record->parent.IsVisible();
}

bool WindowHandle::Enable(bool enable) const
{
    auto* record = RecordOf(*this);
    if (record == nullptr)
        return false;
    const bool wasEnabled = (record->style & style::kDisabled) == 0;
    if (wasEnabled == enable)
        return wasEnabled;
    if (enable) {
        record->style &= ~style::kDisabled;
    } else {
        record->style |= style::kDisabled;
        detail::LeaveSubtree(*this, detail::kLeaveFocus);
    }
    Send(*this, msg::kEnable, enable ? 1 : 0, 0);
    return wasEnabled;
}

bool WindowHandle::IsEnabled() const
{
    const auto* record = RecordOf(*this);
    return record != nullptr && (record->style & style::kDisabled) == 0;
}

void WindowHandle::Invalidate(const RectPx* rect, bool erase) const
{
    auto* record = RecordOf(*this);
    if (record == nullptr)
        return;
    const RectPx client = ClientRect();
    const RectPx area = rect == nullptr ? client : IntersectionOf(*rect, client);
    if (area.IsEmpty())
        return;
    record->needsPaint = true;
    record->needsErase = record->needsErase || erase;
    record->invalidRect = Union(record->invalidRect, area);
    detail::WindowRegistry::Get().MarkNeedsPaint(*this);
}

void WindowHandle::PaintNow() const
{
    if (NeedsPaint())
        Send(*this, msg::kPaint);
}

bool WindowHandle::NeedsPaint() const
{
    const auto* record = RecordOf(*this);
    return record != nullptr && record->needsPaint;
}

RectPx WindowHandle::InvalidRect() const
{
    const auto* record = RecordOf(*this);
    return record == nullptr ? RectPx() : record->invalidRect;
}

bool WindowHandle::NeedsErase() const
{
    const auto* record = RecordOf(*this);
    return record != nullptr && record->needsErase;
}

void WindowHandle::Validate() const
{
    auto* record = RecordOf(*this);
    if (record == nullptr)
        return;
    record->needsPaint = false;
    record->needsErase = false;
    record->invalidRect = {};
    detail::WindowRegistry::Get().MarkPainted(*this);
}

WindowProc WindowHandle::Procedure() const
{
    const auto* record = RecordOf(*this);
    return record == nullptr ? nullptr : record->procedure;
}

WindowProc WindowHandle::ReplaceProcedure(WindowProc proc) const
{
    auto* record = RecordOf(*this);
    if (record == nullptr || proc == nullptr)
        return nullptr;
    const WindowProc previous = record->procedure;
    record->procedure = proc;
    return previous;
}

LParam WindowHandle::UserData() const
{
    const auto* record = RecordOf(*this);
    return record == nullptr ? 0 : record->userData;
}

LParam WindowHandle::SetUserData(LParam data) const
{
    auto* record = RecordOf(*this);
    if (record == nullptr)
        return 0;
    const LParam previous = record->userData;
    record->userData = data;
    return previous;
}

}  // namespace host
