// How the folder-bar menu draws itself: headers, items, scroll arrows, hot frames, the drag mark,
// the folder-switch animation, the selection blink and the gradient helpers.
#include "kxcomn/ui/bar_menu_ctrl.h"

#include "host/ui/canvas.h"
#include "host/ui/clock.h"
#include "host/ui/image_list.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <cmath>

namespace {

// COLORREF 0x0000FF: the captions of a locked bar.
constexpr host::Rgb kLockedCaption{0xFF, 0, 0};

host::RectPx Grown(host::RectPx rect, int by)
{
    rect.Inflate(by, by);
    return rect;
}

}  // namespace

host::Font CBarMenuCtrl::SelectFont(host::Canvas& dc) const
{
    host::Font font;
    if (m_fontHeight != 0)
        font.spec.height = m_fontHeight;
    return dc.Use(font);
}

// Painting ----------------------------------------------------------------------------------------

void CBarMenuCtrl::OnPaint(const host::Message& m)
{
    host::PaintScope scope(m);
    const host::RectPx client = Handle().ClientRect();
    host::Canvas image(client.Width(), client.Height(), m_backColor);
    const host::RectPx inside = GetInsideRect();
    const CBarFolder* selected = FolderAt(m_selFolder);
    if (selected == nullptr || selected->m_child.IsNull())
        image.FillSolid(inside, m_backColor);
    for (int folder = 0; folder < GetFolderCount(); ++folder) {
        host::RectPx rect;
        GetFolderRect(folder, rect);
        DrawFolder(image, folder, rect, false);
    }
    if (selected != nullptr && selected->m_child.IsNull()) {
        PaintItems(image, m_selFolder, inside);
        PaintArrows(image, inside);
    }
    scope.Target().Blit(client, image, {0, 0});
    // The hot header and item are drawn over the copied image again.
    if (m_hotFolder >= 0)
        DrawHeaderEdges(scope.Target(), m_hotFolder, true);
    if (m_hotItem >= 0 && IsValidItem(m_hotItem)) {
        scope.Target().PushState();
        scope.Target().SetClip(&inside);
        DrawHotItemFrame(scope.Target(), m_hotItem, m_hotItemPressed);
        scope.Target().PopState();
    }
}

void CBarMenuCtrl::PaintArrows(host::Canvas& dc, const host::RectPx& inside)
{
    constexpr int side = host::kScrollBarPx;
    if (m_vertical) {
        // The icon height of the first folder's list in effect places the arrows, so they stay
        // put when another folder opens; without a list they sit just below the margin.
        const host::ImageList* images = ImagesFor(0);
        const int iconHeight = images != nullptr ? images->ImageSize().cy : 0;
        const int y = inside.top + 20 + iconHeight;
        m_upArrowRect = {inside.left, y, inside.left + side, y + side};
        m_downArrowRect = {inside.right - side, y, inside.right, y + side};
    } else {
        const int x = inside.right - side - 5;
        m_upArrowRect = {x, inside.top + 5, x + side, inside.top + 5 + side};
        m_downArrowRect = {x, inside.bottom - side - 5, x + side, inside.bottom - 5};
    }
    int first = 0, last = 0;
    GetVisibleRange(m_selFolder, first, last);
    m_upArrowShown = m_firstItem > 0;
    m_downArrowShown = last < GetItemCount() - 1;
    if (m_upArrowShown)
        dc.DrawControlPart(m_upArrowRect, host::part::kScroll,
                           host::part::kScrollUp | (m_upArrowPressed ? host::part::kPushed : 0));
    if (m_downArrowShown)
        dc.DrawControlPart(
            m_downArrowRect, host::part::kScroll,
            host::part::kScrollDown | (m_downArrowPressed ? host::part::kPushed : 0));
}

void CBarMenuCtrl::PaintItems(host::Canvas& dc, int folder, const host::RectPx& rect)
{
    const CBarFolder* f = FolderAt(folder);
    if (f == nullptr)
        return;
    const host::RectPx inside = GetInsideRect();
    dc.PushState();
    dc.SetClip(&inside);
    const int count = static_cast<int>(f->m_items.size());
    const int first = folder == m_selFolder ? m_firstItem : 0;
    for (int item = first; item < count; ++item) {
        host::RectPx slot;
        GetItemRect(folder, item, slot);
        if ((m_vertical ? slot.top : slot.left) > (m_vertical ? rect.bottom : rect.right))
            break;
        DrawItem(dc, folder, slot, item, false);
    }
    dc.PopState();
}

void CBarMenuCtrl::DrawItem(host::Canvas& dc, int folder, const host::RectPx& rect, int item,
                            bool iconOnly)
{
    const CBarFolder* f = FolderAt(folder);
    const host::ImageList* images = ImagesFor(folder);
    if (f == nullptr || images == nullptr || item < 0 ||
        item >= static_cast<int>(f->m_items.size()))
        return;
    const CBarItem& entry = *f->m_items[static_cast<std::size_t>(item)];
    const host::Font previous = SelectFont(dc);
    const host::Rgb previousText = dc.SetTextRgb(m_itemTextColor);
    const bool previousTransparent = dc.SetBackTransparent(true);
    const host::SizePx icon = GetItemSize(folder, item, 1);
    if (IsSmallIconView()) {
        const host::PointPx at =
            m_vertical ? host::PointPx{rect.left + 2, rect.top + (rect.Height() - icon.cy) / 2}
                       : host::PointPx{rect.left + (rect.Width() - icon.cx) / 2, rect.top + 2};
        if (entry.m_image >= 0)
            images->Draw(dc, entry.m_image, at, host::image_list::kDrawTransparent);
        if (!iconOnly) {
            const int start = at.x + icon.cx + 4;
            const int x = start + static_cast<int>(std::lround(icon.cx / 16.0));
            dc.DrawTextAt({x, rect.top + icon.cy - 16}, entry.m_text);
        }
    } else {
        const bool centred = !m_vertical && m_toolTips;
        const host::PointPx at{rect.left + (rect.Width() - icon.cx) / 2,
                               centred ? rect.top + (rect.Height() - icon.cy) / 2 : rect.top};
        if (entry.m_image >= 0)
            images->Draw(dc, entry.m_image, at, host::image_list::kDrawTransparent);
        if (!iconOnly && !m_toolTips) {
            host::RectPx label{rect.left, rect.top + icon.cy + 3, rect.right, rect.bottom};
            dc.DrawTextIn(label, entry.m_text,
                          host::text_flag::kCenter | host::text_flag::kWordBreak);
        }
    }
    if ((m_flags & BarFlagSelHighlight) != 0 && folder == m_selFolder && item == m_selItem) {
        host::RectPx frame;
        GetIconRect(folder, item, frame);
        dc.Draw3dFrame(Grown(frame, 1), m_darkShadowColor, m_faceColor);
    }
    dc.SetBackTransparent(previousTransparent);
    dc.SetTextRgb(previousText);
    dc.Use(previous);
}

void CBarMenuCtrl::DrawFolder(host::Canvas& dc, int folder, const host::RectPx& rect, bool pressed)
{
    const CBarFolder* f = FolderAt(folder);
    if (f == nullptr || !f->m_text)
        return;
    const int level = dc.PushState();
    host::RectPx box = rect;
    dc.Use(host::Pen{host::kPenSolid, 1, m_frameLineColor});
    const int shorter = pressed ? 1 : 0;
    if (m_vertical) {
        dc.DrawLine({box.left, box.top}, {box.right - shorter, box.top});
        box.top += 1;
    } else {
        dc.DrawLine({box.right - 1, box.top}, {box.right - 1, box.bottom - shorter});
        box.left += 1;
    }
    if (!pressed) {
        dc.Draw3dFrame(box, m_highlightColor, m_shadowColor);
        box.Inflate(-1, -1);
        dc.FillSolid(box, m_faceColor);
    } else {
        dc.Draw3dFrame(box, m_darkShadowColor, m_highlightColor);
        box.Inflate(-1, -1);
        dc.Draw3dFrame(box, m_shadowColor, m_faceColor);
        box.Inflate(-1, -1);
        if (!m_lock)
            dc.FillSolid(box, m_faceColor);
    }
    SelectFont(dc);
    dc.SetBackTransparent(true);
    dc.SetTextRgb(m_lock ? kLockedCaption : m_headerTextColor);
    unsigned format = host::text_flag::kCenter | host::text_flag::kWordBreak;
    if (m_vertical && !(m_lock && !pressed))
        format =
            host::text_flag::kCenter | host::text_flag::kVCenter | host::text_flag::kSingleLine;
    dc.DrawTextIn(box, *f->m_text, format | host::text_flag::kNoPrefix);
    dc.PopState(level);
}

// Hot header and item -----------------------------------------------------------------------------

bool CBarMenuCtrl::FocusInChild() const
{
    return host::FocusedWindow().IsDescendantOf(Handle());
}

void CBarMenuCtrl::DrawHeaderEdges(host::Canvas& dc, int folder, bool hot) const
{
    const CBarFolder* f = FolderAt(folder);
    host::RectPx rect;
    if (f == nullptr || !f->m_text || !GetFolderRect(folder, rect))
        return;
    const int level = dc.PushState();
    dc.Use(host::Pen{host::kPenSolid, 1, hot ? m_darkShadowColor : m_shadowColor});
    dc.DrawLine({rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1});
    dc.DrawLine({rect.right - 1, rect.top}, {rect.right - 1, rect.bottom});
    dc.Use(host::Pen{host::kPenSolid, 1, hot ? m_shadowColor : m_faceColor});
    dc.DrawLine({rect.left + 1, rect.bottom - 2}, {rect.right - 1, rect.bottom - 2});
    dc.DrawLine({rect.right - 2, rect.top + 1}, {rect.right - 2, rect.bottom - 1});
    dc.PopState(level);
}

void CBarMenuCtrl::HighlightFolder(int folder)
{
    if (FocusInChild() || folder == m_hotFolder)
        return;
    host::Canvas* dc = host::BackingCanvas(Handle());
    if (dc != nullptr && m_hotFolder >= 0)
        DrawHeaderEdges(*dc, m_hotFolder, false);
    m_hotFolder = folder;
    if (dc != nullptr && folder >= 0)
        DrawHeaderEdges(*dc, folder, true);
}

void CBarMenuCtrl::DrawHotItemFrame(host::Canvas& dc, int item, bool pressed) const
{
    host::RectPx icon;
    GetIconRect(m_selFolder, item, icon);
    dc.Draw3dFrame(Grown(icon, 1), pressed ? m_hotDarkColor : m_hotLightColor,
                   pressed ? m_hotLightColor : m_hotDarkColor);
}

void CBarMenuCtrl::HighlightItem(int item, bool pressed)
{
    if (FocusInChild())
        return;
    if (item == m_hotItem && pressed == m_hotItemPressed)
        return;
    host::Canvas* dc = host::BackingCanvas(Handle());
    const host::RectPx inside = GetInsideRect();
    int level = 0;
    if (dc != nullptr) {
        level = dc->PushState();
        dc->SetClip(&inside);
        if (IsValidItem(m_hotItem)) {
            host::RectPx old;
            GetIconRect(m_selFolder, m_hotItem, old);
            dc->FrameBox(Grown(old, 1), host::SolidBrush(m_backColor));
        }
    }
    m_hotItemPressed = pressed;
    const bool blinking = m_blinkPeriodMs > 0;
    if (item >= 0 && item == m_selItem && (blinking || (m_flags & BarFlagSelHighlight) != 0)) {
        m_hotItem = -1;
    } else {
        m_hotItem = item;
        if (dc != nullptr && IsValidItem(item))
            DrawHotItemFrame(*dc, item, pressed);
        Notify(BarNotifyHotItem, item);
    }
    if (dc != nullptr)
        dc->PopState(level);
}

// Drag mark -------------------------------------------------------------------------------------

int CBarMenuCtrl::GetDragItemRect(int position, host::RectPx& rect) const
{
    const host::RectPx inside = GetInsideRect();
    const int count = GetItemCount();
    int y = inside.top + kxcomn::kBarMarginPx - 4;
    if (position < count) {
        host::RectPx slot;
        GetItemRect(m_selFolder, position, slot);
        y = slot.top - 4;
    } else if (count > 0) {
        host::RectPx last;
        GetItemRect(m_selFolder, count - 1, last);
        y = last.bottom + 6;
    }
    rect.left = inside.left + 2;
    rect.right = inside.right - 2;
    if (position == 0) {
        rect.top = y + 2;
        rect.bottom = y + 7;
        return 0;
    }
    if (position < count) {
        const int lower = IsSmallIconView() ? 8 : 0;
        rect.top = y - 9 + lower;
        rect.bottom = y + lower;
        return 1;
    }
    rect.top = y;
    rect.bottom = y + 5;
    return 2;
}

void CBarMenuCtrl::DrawDragArrow(host::Canvas& dc, int, int position)
{
    if (position == m_dragMarkPosition)
        return;
    const host::RectPx inside = GetInsideRect();
    const int level = dc.PushState();
    if (m_dragMarkPosition >= 0) {
        host::RectPx band;
        const int kind = GetDragItemRect(m_dragMarkPosition, band);
        const int top = band.top;
        band.top = kind == 0 ? top : top - 4;
        band.bottom = kind == 0 ? top + 5 : kind == 1 ? top + 5 : top + 1;
        band.left = inside.left;
        band.right = inside.right;
        const host::RectPx clip = host::IntersectionOf(band, inside);
        dc.SetClip(&clip);
        dc.FillSolid(clip, m_backColor);
        const int count = GetItemCount();
        for (int item = m_firstItem; item < count; ++item) {
            host::RectPx slot;
            GetItemRect(m_selFolder, item, slot);
            DrawItem(dc, m_selFolder, slot, item, false);
        }
        dc.SetClip(nullptr);
    }
    m_dragMarkPosition = position;
    m_dragMarkKind = 0;
    if (position >= 0) {
        host::RectPx band;
        m_dragMarkKind = GetDragItemRect(position, band);
        dc.SetClip(&inside);
        dc.Use(host::Pen{host::kPenSolid, 1, {0, 0, 0}});
        const int y = band.top;
        dc.DrawLine({band.left, y}, {band.right, y});
        if (m_dragMarkKind != 2) {
            for (int row = 1; row <= 4; ++row)
                dc.DrawLine({band.left, y + row}, {band.left + 7 - 2 * row, y + row});
            for (int row = 1; row <= 3; ++row)
                dc.DrawLine({band.right - 7 + 2 * row, y + row}, {band.right, y + row});
        }
        if (m_dragMarkKind != 0) {
            for (int row = 1; row <= 4; ++row) {
                dc.DrawLine({band.left, y - row}, {band.left + 7 - 2 * row, y - row});
                dc.DrawLine({band.right - 7 + 2 * row, y - row}, {band.right, y - row});
            }
        }
    }
    dc.PopState(level);
}

void CBarMenuCtrl::SetDragMark(int position)
{
    if (host::Canvas* dc = host::BackingCanvas(Handle()))
        DrawDragArrow(*dc, -1, position);
    else
        m_dragMarkPosition = position;
}

// Folder-switch animation -------------------------------------------------------------------------

namespace {

// Paints a folder's child window into image: shown for the capture, hidden again after.
void CaptureChild(host::WindowHandle child, host::Canvas& image)
{
    const bool wasVisible = child.Show(host::ShowCommand::Show);
    host::Send(child, host::msg::kEraseBackground, host::WParamFromPointer(&image));
    host::Send(child, host::msg::kPaint, host::WParamFromPointer(&image));
    if (!wasVisible)
        child.Show(host::ShowCommand::Hide);
}

}  // namespace

void CBarMenuCtrl::AnimateFolderScroll(int from, int to)
{
    const CBarFolder* oldFolder = FolderAt(from);
    const CBarFolder* newFolder = FolderAt(to);
    if (oldFolder == nullptr || newFolder == nullptr || from == to)
        return;
    const host::RectPx client = Handle().ClientRect();
    // Each folder's content as it shows when the folder is open, on an image of the client size.
    const auto contentOf = [&](int folder, const CBarFolder& f) {
        const int keptFolder = std::exchange(m_selFolder, folder);
        const int keptFirst = std::exchange(m_firstItem, folder == keptFolder ? m_firstItem : 0);
        host::Canvas image(client.Width(), client.Height(), m_backColor);
        const host::RectPx inside = GetInsideRect();
        if (!f.m_child.IsNull())
            CaptureChild(f.m_child, image);
        else
            PaintItems(image, folder, inside);
        m_selFolder = keptFolder;
        m_firstItem = keptFirst;
        return std::make_pair(std::move(image), inside);
    };
    auto [oldImage, oldInside] = contentOf(from, *oldFolder);
    auto [newImage, newInside] = contentOf(to, *newFolder);
    // The headers between the two folders move as one block.
    const int lowFolder = std::min(from, to) + 1;
    const int highFolder = std::max(from, to);
    const int block = kxcomn::kBarHeaderPx * (highFolder - lowFolder + 1);
    host::Canvas headers(m_vertical ? client.Width() : block, m_vertical ? block : client.Height(),
                         m_faceColor);
    for (int folder = lowFolder; folder <= highFolder; ++folder) {
        const int offset = kxcomn::kBarHeaderPx * (folder - lowFolder);
        const host::RectPx rect =
            m_vertical ? host::RectPx{0, offset, client.Width(), offset + kxcomn::kBarHeaderPx}
                       : host::RectPx{offset, 0, offset + kxcomn::kBarHeaderPx, client.Height()};
        DrawFolder(headers, folder, rect, false);
    }
    // The region the block sweeps: from the leading edge of the earlier folder's content to the
    // trailing edge of the later one's.
    const bool later = to > from;
    const int regionStart = m_vertical ? (later ? oldInside.top : newInside.top)
                                       : (later ? oldInside.left : newInside.left);
    const int regionEnd = m_vertical ? (later ? newInside.bottom : oldInside.bottom)
                                     : (later ? newInside.right : oldInside.right);
    const int travel = regionEnd - regionStart - block;
    host::Canvas* screen = host::BackingCanvas(Handle());
    const int steps = std::max(0, travel / kxcomn::kBarHeaderPx);
    // Rendered once; each step copies the parts it shows.
    const host::Bitmap oldPixels = oldImage.RenderToBitmap();
    const host::Bitmap newPixels = newImage.RenderToBitmap();
    const host::Bitmap headerPixels = headers.RenderToBitmap();
    const auto copy = [&](const host::Bitmap& from, const host::RectPx& part, host::PointPx to) {
        if (!part.IsEmpty())
            screen->DrawBitmap(to, from.Crop(part));
    };
    for (int step = 1; step <= steps; ++step) {
        // Position of the block within the region: it moves up (later) or down (earlier).
        const int moved = step * kxcomn::kBarHeaderPx;
        const int blockAt = regionStart + (later ? travel - moved : moved);
        const host::Bitmap& above = later ? oldPixels : newPixels;
        const host::Bitmap& below = later ? newPixels : oldPixels;
        if (screen != nullptr) {
            const int belowFrom = m_vertical ? (later ? newInside.top : oldInside.top)
                                             : (later ? newInside.left : oldInside.left);
            const int belowLength = regionEnd - blockAt - block;
            if (m_vertical) {
                copy(above, {0, regionStart, client.Width(), blockAt}, {0, regionStart});
                copy(headerPixels, {0, 0, client.Width(), block}, {0, blockAt});
                copy(below, {0, belowFrom, client.Width(), belowFrom + belowLength},
                     {0, blockAt + block});
            } else {
                copy(above, {regionStart, 0, blockAt, client.Height()}, {regionStart, 0});
                copy(headerPixels, {0, 0, block, client.Height()}, {blockAt, 0});
                copy(below, {belowFrom, 0, belowFrom + belowLength, client.Height()},
                     {blockAt + block, 0});
            }
        }
        if (m_animationTickMs > 0)
            host::AdvanceClock(static_cast<std::uint64_t>(m_animationTickMs));
    }
}

// Selection blink ---------------------------------------------------------------------------------

void CBarMenuCtrl::DrawAnimItem(int dx, int dy, int item)
{
    if (!IsValidItem(item) || item < m_firstItem)
        return;
    host::RectPx icon;
    GetIconRect(m_selFolder, item, icon);
    const host::RectPx inside = GetInsideRect();
    if (host::IntersectionOf(icon, inside) != icon)
        return;
    host::Canvas* dc = host::BackingCanvas(Handle());
    const host::ImageList* images = ImagesFor(m_selFolder);
    if (dc == nullptr || images == nullptr)
        return;
    dc->FillSolid({icon.left - 1, icon.top - 1, icon.right + 2, icon.bottom + 2}, m_backColor);
    const int image = GetItemImage(item);
    if (image >= 0) {
        host::RectPx slot;
        GetItemRect(m_selFolder, item, slot);
        const host::SizePx size = images->ImageSize();
        const host::PointPx at =
            IsSmallIconView()
                ? (m_vertical
                       ? host::PointPx{slot.left + 2, slot.top + (slot.Height() - size.cy) / 2}
                       : host::PointPx{slot.left + (slot.Width() - size.cx) / 2, slot.top + 2})
                : host::PointPx{slot.left + (slot.Width() - size.cx) / 2, slot.top};
        images->Draw(*dc, image, {at.x + dx, at.y + dy}, host::image_list::kDrawTransparent);
    }
}

void CBarMenuCtrl::AnimBlinkTick()
{
    if (!IsValidItem(m_selItem))
        return;
    switch (m_blinkPhase) {
        case 0:
            DrawAnimItem(-1, 1, m_selItem);
            break;
        case 1:
        case 3:
            DrawAnimItem(0, 0, m_selItem);
            break;
        case 2:
            DrawAnimItem(1, 1, m_selItem);
            break;
        default:
            break;
    }
    m_blinkPhase = m_blinkPhase >= 10 ? -1 : m_blinkPhase + 1;
}

// Gradients ---------------------------------------------------------------------------------------

int CBarMenuCtrl::TransitionColor(int from, int to, int step, int steps)
{
    if (from == to || steps == 0)
        return from;
    return from + (to - from) * step / steps;
}

void CBarMenuCtrl::GradientFill(host::Canvas& dc, const host::RectPx& rect, host::Rgb first,
                                host::Rgb second, int direction)
{
    const int lines = direction == 1 ? rect.Height() : rect.Width();
    const int level = dc.PushState();
    for (int line = 1; line <= lines; ++line) {
        const host::Rgb colour{
            static_cast<std::uint8_t>(TransitionColor(second.r, first.r, line, lines)),
            static_cast<std::uint8_t>(TransitionColor(second.g, first.g, line, lines)),
            static_cast<std::uint8_t>(TransitionColor(second.b, first.b, line, lines))};
        if (direction == 1)
            dc.FillSolid({rect.left, rect.bottom - line, rect.right, rect.bottom - line + 1},
                         colour);
        else
            dc.FillSolid({rect.right - line, rect.top, rect.right - line + 1, rect.bottom}, colour);
    }
    dc.PopState(level);
}

void CBarMenuCtrl::DoGradientFill(host::Canvas& dc, const host::RectPx& rect)
{
    const int width = rect.Width();
    for (int x = 0; x < width; ++x) {
        const int brush = x * 127 / width;
        dc.FillSolid({x, 0, x + 1, rect.Height()},
                     host::Rgb{0, static_cast<std::uint8_t>(128 + brush), 0});
    }
}
