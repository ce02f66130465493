// The folder-bar menu's data, operations, layout and hit testing, owner notifications and its two
// pop-up menus. Painting and mouse handling are in bar_menu_paint.cpp and bar_menu_mouse.cpp.
#include "kxcomn/ui/bar_menu_ctrl.h"

#include "kxcomn/data/resources.h"
#include "kxcomn/module.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/ui/canvas.h"
#include "host/ui/image_list.h"
#include "host/ui/menu_kit.h"
#include "host/ui/messages.h"
#include "host/ui/module_cursors.h"
#include "host/ui/paint_scope.h"
#include "host/ui/pump.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Keeps a bar of folders, one of them open, and works out where headers, icons and labels lie and
// what a point hits. No positions are stored: each query derives them from the client rectangle,
// the open folder and the first scrolled item, so a change needs only a repaint. GetItemSize and
// AdvanceTo feed the item rectangles, which feed HitTestEx, which decides whether a header menu
// opens. Item calls without a folder argument act on the open folder. Folder changes and menu
// choices go to the owner window through Notify.
constexpr int kSmallIconGapPx = 4;
constexpr int kLargeIconGapPx = 3;
constexpr int kSmallSpacingPx = 10;
constexpr int kLargeSpacingPx = 8;
constexpr int kMenuTitleStyle = 26;
constexpr int kMenuPaletteCommand = 99;
constexpr int kMd3Command = 98;
constexpr int kMm5Command = 97;
// The menu kit's newer look starts with this shell generation.
constexpr int kNewerShellType = 5;

// COLORREF 0x805050: red 0x50, green 0x50, blue 0x80.
constexpr host::Rgb kBarBackground{0x50, 0x50, 0x80};

// The constructor calls this before loading the cursors, which are asked for by the same three
// ids.
void RegisterBarCursors()
{
    for (unsigned id :
         {kxcomn::kBarDragCursorId, kxcomn::kBarHandCursorId, kxcomn::kBarNoDropCursorId})
        host::RegisterModuleCursor(kxcomn::LibraryModule(), id);
}

}  // namespace

CBarMenuCtrl::CBarFolder::CBarFolder(const wchar_t* text, std::uint32_t data) : m_data(data)
{
    if (text != nullptr)
        m_text = text;
}

CBarMenuCtrl::CBarFolder::~CBarFolder() = default;

CBarMenuCtrl::CBarMenuCtrl()
{
    ResetColors();
    RegisterBarCursors();
    m_dragCursor = host::LoadModuleCursor(kxcomn::LibraryModule(), kxcomn::kBarDragCursorId);
    m_handCursor = host::LoadModuleCursor(kxcomn::LibraryModule(), kxcomn::kBarHandCursorId);
    m_noDropCursor = host::LoadModuleCursor(kxcomn::LibraryModule(), kxcomn::kBarNoDropCursorId);
    // This is a reference to the menu kit's own options, so creating a bar changes settings that
    // are not held per bar. A shell type of 6 gives draw mode 3, one of 5 gives 1.
    host::MenuKitOptions& kit = host::MenuKit();
    kit.drawMode = kit.shellType > kNewerShellType ? 3 : 1;
    kit.selectDisabled = false;
    kit.blending = true;
}

CBarMenuCtrl::~CBarMenuCtrl() = default;

void CBarMenuCtrl::ResetColors()
{
    m_backColor = kBarBackground;
    m_frameLineColor = host::classic_color::kShadow;
    m_itemTextColor = {0xFF, 0xFF, 0xFF};
    m_headerTextColor = {0, 0, 0};
    m_faceColor = host::classic_color::kFace;
    m_lightColor = host::classic_color::kLight;
    m_highlightColor = host::classic_color::kHighlight;
    m_shadowColor = host::classic_color::kShadow;
    m_darkShadowColor = host::classic_color::kDarkShadow;
}

void CBarMenuCtrl::ReadSystemColors()
{
    // Unlike ResetColors, this leaves the header text colour as it was.
    m_backColor = host::classic_color::kShadow;
    m_frameLineColor = host::classic_color::kShadow;
    m_itemTextColor = host::classic_color::kWindow;
    m_faceColor = host::classic_color::kFace;
    m_lightColor = host::classic_color::kLight;
    m_highlightColor = host::classic_color::kHighlight;
    m_shadowColor = host::classic_color::kShadow;
    m_darkShadowColor = host::classic_color::kDarkShadow;
}

// Set-up ------------------------------------------------------------------------------------------

int CBarMenuCtrl::Create(unsigned windowStyle, const host::RectPx& rect, host::WindowHandle parent,
                         int id, std::uint32_t flags, unsigned exStyle)
{
    // Stored before the window is made, so that handlers running during creation already see the
    // flags.
    m_flags = flags;
    host::WindowSpec spec;
    spec.style = windowStyle | host::style::kChild;
    spec.exStyle = exStyle;
    spec.rect = rect;
    spec.parent = parent;
    spec.id = id;
    return Window::Create(spec) ? 1 : 0;
}

// Type 1 is the small list and type 2 the large one; other types change nothing and give null. The
// bar keeps a plain pointer and deletes neither the old list nor the new one, so the caller must
// keep a list alive while it is set.
host::ImageList* CBarMenuCtrl::SetImageList(host::ImageList* list, int type)
{
    if (type == 1)
        return std::exchange(m_smallImages, list);
    if (type == 2)
        return std::exchange(m_largeImages, list);
    return nullptr;
}

host::ImageList* CBarMenuCtrl::GetImageList(host::ImageList*, int type) const
{
    return type == 1 ? m_smallImages : type == 2 ? m_largeImages : nullptr;
}

host::ImageList* CBarMenuCtrl::SetFolderImageList(int folder, host::ImageList* list, int type)
{
    CBarFolder& f = CheckedFolder(folder);
    if (type == 1)
        return std::exchange(f.m_smallImages, list);
    if (type == 2)
        return std::exchange(f.m_largeImages, list);
    return nullptr;
}

host::ImageList* CBarMenuCtrl::GetFolderImageList(int folder, bool small) const
{
    const CBarFolder& f = CheckedFolder(folder);
    // A folder's own list comes before the bar's. An index outside the bar throws here, whereas
    // ImagesFor falls back to the bar's list.
    host::ImageList* own = small ? f.m_smallImages : f.m_largeImages;
    if (own != nullptr)
        return own;
    return small ? m_smallImages : m_largeImages;
}

host::ImageList* CBarMenuCtrl::ImagesFor(int folder) const
{
    const bool small = IsSmallIconView();
    if (const CBarFolder* f = FolderAt(folder)) {
        if (host::ImageList* own = small ? f->m_smallImages : f->m_largeImages)
            return own;
    }
    return small ? m_smallImages : m_largeImages;
}

void CBarMenuCtrl::SetSmallIconView(bool on)
{
    const bool was = IsSmallIconView();
    m_flags = on ? (m_flags | BarFlagSmallIcons) : (m_flags & ~std::uint32_t{BarFlagSmallIcons});
    // Items have other sizes in the other view, so the scroll starts again at the first item.
    m_firstItem = 0;
    if (was != on)
        RepaintInside();
}

void CBarMenuCtrl::ModifyFlag(std::uint32_t remove, std::uint32_t add, unsigned placeFlags)
{
    // Removal comes before adding, so a bit named in both ends up set: flags 6, remove 2, add 10
    // gives 4 and then 14.
    m_flags = (m_flags & ~remove) | add;
    if (!Handle().Exists())
        return;
    if (placeFlags == 0) {
        RepaintAll();
        return;
    }
    // Position, size and order are held fixed, so the call only brings in the effects asked for in
    // placeFlags.
    Handle().PlaceEx(
        {}, Handle().PlacedRect(),
        placeFlags | host::place::kNoMove | host::place::kNoSize | host::place::kNoZOrder);
}

void CBarMenuCtrl::SetLock(bool on)
{
    m_lock = on;
    if (!Handle().Exists())
        return;
    // Only the headers are redrawn; the items inside keep their picture.
    for (int folder = 0; folder < GetFolderCount(); ++folder) {
        host::RectPx rect;
        if (GetFolderRect(folder, rect))
            Handle().Invalidate(&rect, false);
    }
}

void CBarMenuCtrl::SetAnimSelHighlight(int periodMs)
{
    // Without a window there is nothing to attach the timer to, so only the period is recorded.
    // Zero or a negative period stops the timer.
    if (Handle().Exists()) {
        if (periodMs > 0)
            host::StartTimer(Handle(), 3, static_cast<std::uint32_t>(periodMs));
        else
            host::StopTimer(Handle(), 3);
    }
    m_blinkPeriodMs = periodMs;
}

// Folders -----------------------------------------------------------------------------------------

const CBarMenuCtrl::CBarFolder* CBarMenuCtrl::FolderAt(int folder) const
{
    // Layout and painting code relies on null for a bad index, since m_selFolder can be -1 when
    // the bar has no folders.
    if (folder < 0 || folder >= GetFolderCount())
        return nullptr;
    return m_folders[static_cast<std::size_t>(folder)].get();
}

CBarMenuCtrl::CBarFolder* CBarMenuCtrl::FolderAt(int folder)
{
    // Casting const away is allowed here because this overload runs only on a bar that is not
    // const.
    return const_cast<CBarFolder*>(std::as_const(*this).FolderAt(folder));
}

const CBarMenuCtrl::CBarFolder& CBarMenuCtrl::CheckedFolder(int folder) const
{
    const CBarFolder* f = FolderAt(folder);
    // For entry points where a wrong index is the caller's mistake; code that must tolerate "no
    // folder" uses FolderAt.
    if (f == nullptr)
        throw std::invalid_argument("folder index outside the bar");
    return *f;
}

CBarMenuCtrl::CBarFolder& CBarMenuCtrl::CheckedFolder(int folder)
{
    return const_cast<CBarFolder&>(std::as_const(*this).CheckedFolder(folder));
}

int CBarMenuCtrl::AddFolder(const wchar_t* text, std::uint32_t data)
{
    // Folders are held by pointer, so a reference to one stays valid when the vector grows. Adding
    // neither opens the folder nor repaints.
    m_folders.push_back(std::make_unique<CBarFolder>(text, data));
    return GetFolderCount() - 1;
}

int CBarMenuCtrl::AddFolderBar(const wchar_t* text, host::WindowHandle child, std::uint32_t data)
{
    const int folder = AddFolder(text, data);
    m_folders.back()->m_child = child;
    return folder;
}

host::Window* CBarMenuCtrl::CreateTabView(const ViewFactory& factory)
{
    std::unique_ptr<host::Window> view = factory ? factory() : nullptr;
    // A view needs the bar's window as its parent, so the bar must be created first. On each early
    // return the unique_ptr destroys the view the factory made.
    if (!view || !Handle().Exists())
        return nullptr;
    host::WindowSpec spec;
    spec.style = host::style::kChild | host::style::kVisible | host::style::kBorder;
    spec.parent = Handle();
    if (!view->Create(spec))
        return nullptr;
    // The bar owns the view from here on; the folder gets only its window handle.
    m_views.push_back(std::move(view));
    return m_views.back().get();
}

int CBarMenuCtrl::AddView(const wchar_t* text, const ViewFactory& factory, std::uint32_t data)
{
    host::Window* view = CreateTabView(factory);
    // The result is a success flag and not an index: 0 means no folder was added.
    if (view == nullptr)
        return 0;
    AddFolderBar(text, view->Handle(), data);
    // The view was created with the visible style, so it is hidden until SetSelFolder opens its
    // folder.
    view->Handle().Show(host::ShowCommand::Hide);
    return 1;
}

void CBarMenuCtrl::RemoveFolder(int folder)
{
    // The counts must be lowered while the items still exist.
    for (const auto& item : CheckedFolder(folder).m_items)
        ForgetData(item->m_data);
    m_folders.erase(m_folders.begin() + folder);
    // Removing a folder at or before the open one opens the folder in front of it: with 3 open,
    // removing 1 opens 0. Removing folder 0 gives -1, raised to 0 while folders remain. A folder
    // behind the open one leaves the choice alone.
    if (m_selFolder >= folder) {
        m_selFolder = folder - 1;
        if (m_selFolder < 0 && !m_folders.empty())
            m_selFolder = 0;
    }
    RepaintAll();
}

void CBarMenuCtrl::SetFolderText(int folder, const wchar_t* text)
{
    CBarFolder& f = CheckedFolder(folder);
    if (text != nullptr)
        f.m_text = text;
    else
        f.m_text.reset();
}

std::wstring CBarMenuCtrl::GetFolderText(int folder) const
{
    return CheckedFolder(folder).m_text.value_or(std::wstring());
}

std::uint32_t CBarMenuCtrl::GetFolderData(int folder) const
{
    // A negative index means the open folder. With none open it is still -1, and CheckedFolder
    // throws.
    return CheckedFolder(folder < 0 ? m_selFolder : folder).m_data;
}

host::WindowHandle CBarMenuCtrl::GetFolderChild(int folder) const
{
    // An empty bar gives a null handle instead of the exception.
    if (m_folders.empty())
        return {};
    return CheckedFolder(folder < 0 ? m_selFolder : folder).m_child;
}

void CBarMenuCtrl::SetSelFolder(int folder)
{
    // A locked bar ignores the request entirely, and the owner gets no notification.
    if (m_lock)
        return;
    // The old child window goes first, since it would otherwise cover the area the animation draws
    // in.
    if (const CBarFolder* old = FolderAt(m_selFolder); old != nullptr && !old->m_child.IsNull())
        old->m_child.Show(host::ShowCommand::Hide);
    // Scrolling needs two different existing folders. It runs while m_selFolder still names the
    // old one and gets both indexes as arguments.
    if (folder != m_selFolder && FolderAt(m_selFolder) != nullptr && FolderAt(folder) != nullptr &&
        (m_flags & BarFlagAnimate) != 0 && m_animationTickMs >= 0)
        AnimateFolderScroll(m_selFolder, folder);
    m_selFolder = folder;
    // Scroll position and selection are indexes into the old folder's items and mean nothing in
    // the new one.
    m_firstItem = 0;
    m_selItem = -1;
    if (const CBarFolder* now = FolderAt(folder); now != nullptr && !now->m_child.IsNull()) {
        // GetInsideRect depends on m_selFolder, so the child can be placed only after the
        // assignment above.
        now->m_child.PlaceEx({}, GetInsideRect(), host::place::kNoZOrder);
        now->m_child.Show(host::ShowCommand::Show);
    }
    // Sent once the new folder is in place, so a handler that queries the bar sees the new state.
    // It is sent for a repeated choice of the same folder too.
    Notify(BarNotifyFolderSelect, folder);
    RepaintAll();
}

// Items -------------------------------------------------------------------------------------------

int CBarMenuCtrl::InsertItem(int folder, int position, const wchar_t* text, int image,
                             std::uint32_t data, std::wstring_view command)
{
    CBarFolder& f = CheckedFolder(folder);
    const int count = static_cast<int>(f.m_items.size());
    // With three items, both -1 and 7 become 3, which appends. The result is the position actually
    // used.
    if (position < 0 || position > count)
        position = count;
    auto item = std::make_unique<CBarItem>();
    item->m_text = text != nullptr ? text : L"";
    item->m_image = image;
    item->m_data = data;
    // The map counts how many items in all folders carry a data value; each path that adds, drops
    // or changes an item's data has to keep it in step.
    ++m_dataCounts[data];
    item->m_command = command;
    f.m_items.insert(f.m_items.begin() + position, std::move(item));
    return position;
}

void CBarMenuCtrl::RemoveItem(int item)
{
    // A valid index also proves that a folder is open, so FolderAt below cannot give null.
    if (!IsValidItem(item))
        return;
    auto& items = FolderAt(m_selFolder)->m_items;
    // The data value is read from the item, so it must be released before the erase.
    ForgetData(items[static_cast<std::size_t>(item)]->m_data);
    items.erase(items.begin() + item);
    // Indexes past the new end would let a later paint or hit test read a deleted item.
    const int count = static_cast<int>(items.size());
    if (m_selItem >= count)
        m_selItem = -1;
    if (m_hotItem >= count)
        m_hotItem = -1;
    RepaintInside();
}

int CBarMenuCtrl::GetItemCount() const
{
    const CBarFolder* f = FolderAt(m_selFolder);
    // No open folder counts as no items, while the overload with a folder index throws for a bad
    // one.
    return f == nullptr ? 0 : static_cast<int>(f->m_items.size());
}

int CBarMenuCtrl::GetItemCount(int folder) const
{
    return static_cast<int>(CheckedFolder(folder).m_items.size());
}

bool CBarMenuCtrl::IsValidItem(int item) const
{
    // With no open folder the count is 0 and each index fails, which is why the item accessors use
    // FolderAt's result without a null test.
    return item >= 0 && item < GetItemCount();
}

std::wstring CBarMenuCtrl::GetItemText(int item) const
{
    return IsValidItem(item) ? FolderAt(m_selFolder)->m_items[item]->m_text : std::wstring();
}

int CBarMenuCtrl::GetItemImage(int item) const
{
    return IsValidItem(item) ? FolderAt(m_selFolder)->m_items[item]->m_image : 0;
}

std::uint32_t CBarMenuCtrl::GetItemData(int item) const
{
    // Zero can mean a bad index as well as an item whose data is 0.
    return IsValidItem(item) ? FolderAt(m_selFolder)->m_items[item]->m_data : 0;
}

void CBarMenuCtrl::SetItemText(int item, const wchar_t* text)
{
    // Only the text setter throws on a bad index; those for image and data ignore it.
    if (!IsValidItem(item))
        throw std::invalid_argument("item index outside the open folder");
    FolderAt(m_selFolder)->m_items[item]->m_text = text != nullptr ? text : L"";
}

void CBarMenuCtrl::SetItemImage(int item, int image)
{
    if (IsValidItem(item))
        FolderAt(m_selFolder)->m_items[item]->m_image = image;
}

void CBarMenuCtrl::SetItemData(int item, std::uint32_t data)
{
    if (!IsValidItem(item))
        return;
    std::uint32_t& held = FolderAt(m_selFolder)->m_items[item]->m_data;
    // Setting the same value again is harmless: its count drops by one, perhaps erasing the entry,
    // and goes back up below.
    ForgetData(held);
    held = data;
    ++m_dataCounts[data];
}

void CBarMenuCtrl::ForgetData(std::uint32_t data)
{
    const auto found = m_dataCounts.find(data);
    // The entry must go at zero because HasItemData tests for the key and not the count. With two
    // items holding 5, removing one leaves a count of 1, and 5 is still found.
    if (found != m_dataCounts.end() && --found->second <= 0)
        m_dataCounts.erase(found);
}

std::wstring CBarMenuCtrl::GetItemComName(std::uint32_t data) const
{
    // Where several items share the data, the first in folder and then item order wins. An empty
    // result may also come from an item without a command.
    for (const auto& folder : m_folders)
        for (const auto& item : folder->m_items)
            if (item->m_data == data)
                return item->m_command;
    return {};
}

bool CBarMenuCtrl::HasItemData(std::uint32_t data) const
{
    return m_dataCounts.count(data) != 0;
}

// Notifications -----------------------------------------------------------------------------------

host::WindowHandle CBarMenuCtrl::NotifyTarget() const
{
    const host::WindowHandle owner = Handle().Owner();
    // The owner window takes precedence, and a bar without one reports to its parent.
    return owner.IsNull() ? Handle().Parent() : owner;
}

host::LResult CBarMenuCtrl::Notify(int code, host::LParam value) const
{
    return host::Send(NotifyTarget(), WM_BARMENU_NOTIFY, static_cast<host::WParam>(code), value);
}

void CBarMenuCtrl::RepaintAll() const
{
    // Folders and items may be filled in before the window exists, when there is nothing to
    // repaint.
    if (Handle().Exists())
        Handle().Invalidate();
}

void CBarMenuCtrl::RepaintInside() const
{
    if (!Handle().Exists())
        return;
    const host::RectPx inside = GetInsideRect();
    Handle().Invalidate(&inside, true);
}

// Layout ------------------------------------------------------------------------------------------

host::RectPx CBarMenuCtrl::GetInsideRect() const
{
    host::RectPx inside = Handle().ClientRect();
    const int count = GetFolderCount();
    if (count == 0)
        return inside;
    // Headers up to and including the open one stand before the area, the others after it. With H
    // for kBarHeaderPx, four folders and folder 1 open, 2H - 1 is taken at the start and 2H at the
    // end. The -1 matches the one in GetFolderRect, so the area begins exactly where the open
    // header ends.
    const int leading = kxcomn::kBarHeaderPx * (m_selFolder + 1) - 1;
    const int trailing = kxcomn::kBarHeaderPx * (count - m_selFolder - 1);
    if (m_vertical) {
        inside.top += leading;
        inside.bottom -= trailing;
    } else {
        inside.left += leading;
        inside.right -= trailing;
    }
    return inside;
}

bool CBarMenuCtrl::GetFolderRect(int folder, host::RectPx& rect) const
{
    const int count = GetFolderCount();
    if (folder < 0 || folder >= count)
        return false;
    const host::RectPx client = Handle().ClientRect();
    constexpr int header = kxcomn::kBarHeaderPx;
    const int start = m_vertical ? client.top : client.left;
    const int end = m_vertical ? client.bottom : client.right;
    int from = 0;
    // Headers up to the open folder stack from the start and later ones against the end. With four
    // folders and folder 1 open, folder 2 begins 2H before the end and folder 3 H before it, so
    // the last header finishes at the edge.
    if (folder <= m_selFolder)
        from = start - 1 + header * folder;
    else
        from = end - header * (count - folder);
    rect = m_vertical ? host::RectPx{client.left, from, client.right, from + header}
                      : host::RectPx{from, client.top, from + header, client.bottom};
    return true;
}

host::SizePx CBarMenuCtrl::LabelSize(int folder, int item) const
{
    const CBarFolder* f = FolderAt(folder);
    if (f == nullptr || item < 0 || item >= static_cast<int>(f->m_items.size()))
        return {};
    const std::wstring& text = f->m_items[static_cast<std::size_t>(item)]->m_text;
    const host::RectPx inside = GetInsideRect();
    const bool small = IsSmallIconView();
    // The extent is the room a large-view label has before it wraps. Small labels stay on one
    // line, so 0 keeps a resize from causing new measurements.
    const int extent = small ? 0 : (m_vertical ? inside.Width() : inside.Height());
    // The key holds the text, view, font height, extent and direction, so a change in one of them
    // misses the cache and is measured afresh; nothing has to be invalidated by hand.
    const LabelKey key{text, small, m_fontHeight, extent, m_vertical};
    if (const auto known = m_labelSizes.find(key); known != m_labelSizes.end())
        return known->second;
    // Nothing is drawn here; the tiny canvas only supplies the font for measuring.
    host::Canvas measure(1, 1);
    SelectFont(measure);
    host::SizePx size;
    if (small) {
        // An empty label still takes the height of a text line, borrowed from a blank.
        size = text.empty() ? host::SizePx{0, measure.MeasureText(L" ").cy}
                            : measure.MeasureText(text);
    } else {
        host::RectPx box =
            m_vertical ? host::RectPx{0, 0, extent, 0} : host::RectPx{0, 0, 0, extent};
        // With the calculation flag the box is grown to fit the wrapped text instead of being
        // drawn into.
        measure.DrawTextIn(
            box, text,
            host::text_flag::kCalcRect | host::text_flag::kWordBreak | host::text_flag::kCenter);
        size = {box.Width(), box.Height()};
    }
    m_labelSizes.emplace(key, size);
    return size;
}

// Kind 1 asks for the icon, 2 for the label, and other values for the whole slot. A bad folder or
// item gives a zero size.
host::SizePx CBarMenuCtrl::GetItemSize(int folder, int item, int kind) const
{
    const CBarFolder* f = FolderAt(folder);
    if (f == nullptr || item < 0 || item >= static_cast<int>(f->m_items.size()))
        return {};
    host::SizePx icon{};
    const host::ImageList* images = ImagesFor(folder);
    // A negative image number means no icon, and the icon then takes no room beyond the fixed
    // gaps.
    if (images != nullptr && f->m_items[item]->m_image >= 0)
        icon = images->ImageSize();
    if (kind == 1)
        return icon;
    const host::SizePx label = LabelSize(folder, item);
    if (kind == 2)
        return label;
    // A 60 x 12 label with a 16 x 16 icon gives 60 + 4 + 16 = 80 by 16.
    if (IsSmallIconView())
        return {label.cx + kSmallIconGapPx + icon.cx, std::max(label.cy, icon.cy)};
    // A 60 x 12 label under a 32 x 32 icon gives a width of 60 and a height of 8 + 3 + 12 + 32 =
    // 55.
    if (m_vertical)
        return {std::max(label.cx, icon.cx), 8 + kLargeIconGapPx + label.cy + icon.cy};
    return {label.cx + 8 + kLargeIconGapPx + icon.cx, std::max(label.cy, icon.cy)};
}

int CBarMenuCtrl::AdvanceTo(int folder, int item) const
{
    const int spacing = IsSmallIconView() ? kSmallSpacingPx : kLargeSpacingPx;
    int advance = 0;
    // The offset is summed from the sizes of the items before this one: in a vertical small view
    // with slots 16 high, item 2 starts at 2 * (16 + 10) = 52. Item 0 starts at 0.
    for (int earlier = 0; earlier < item; ++earlier) {
        const host::SizePx size = GetItemSize(folder, earlier, 3);
        advance += (m_vertical ? size.cy : size.cx) + spacing;
    }
    return advance;
}

void CBarMenuCtrl::GetItemRect(int folder, int item, host::RectPx& rect) const
{
    const host::RectPx inside = GetInsideRect();
    // The scroll position belongs to the open folder, so another folder is laid out from its first
    // item. An item scrolled past gets a negative offset.
    const int scroll = folder == m_selFolder ? AdvanceTo(folder, m_firstItem) : 0;
    const int along = AdvanceTo(folder, item) - scroll;
    const host::SizePx size = GetItemSize(folder, item, 3);
    host::PointPx origin{inside.left, inside.top};
    (m_vertical ? origin.y : origin.x) += along;
    rect = {origin.x + kxcomn::kBarMarginPx, origin.y + kxcomn::kBarMarginPx,
            origin.x + kxcomn::kBarMarginPx + size.cx, origin.y + kxcomn::kBarMarginPx + size.cy};
    if (!IsSmallIconView()) {
        // Large items fill the bar's full width, so their slot no longer depends on how long the
        // label is.
        if (m_vertical) {
            rect.left = inside.left;
            rect.right = inside.right;
        } else {
            rect.top = inside.top + kxcomn::kBarMarginPx;
            rect.bottom = inside.bottom + kxcomn::kBarMarginPx;
        }
    }
}

void CBarMenuCtrl::GetIconRect(int folder, int item, host::RectPx& rect) const
{
    const host::RectPx inside = GetInsideRect();
    const bool small = IsSmallIconView();
    const int spacing = small ? kSmallSpacingPx : kLargeSpacingPx;
    const int scroll = folder == m_selFolder ? AdvanceTo(folder, m_firstItem) : 0;
    // This already includes one spacing, which the small constants below partly take back: in the
    // vertical small view the first icon starts at 0 + 10 - 5 = 5 pixels into the area.
    const int point = AdvanceTo(folder, item) + spacing;
    const host::SizePx icon = GetItemSize(folder, item, 1);
    if (small) {
        if (m_vertical) {
            const int top = inside.top + point - 5 - scroll;
            rect = {inside.left + 7, top, inside.left + 7 + icon.cx, top + icon.cy};
        } else {
            const int left = inside.left + point + 7 - scroll;
            rect = {left, inside.top - 5, left + icon.cx, inside.top - 5 + icon.cy};
        }
        return;
    }
    if (m_vertical) {
        // Centred across the bar: in an area 100 wide, a 32 pixel icon starts at 34.
        const int left = inside.left + (inside.Width() - icon.cx) / 2;
        rect = {left, inside.top + point - scroll - 3, left + icon.cx,
                inside.top + point + icon.cy - scroll - 2};
        return;
    }
    const int x = inside.left + point;
    const int top = m_toolTips ? inside.top + (inside.Height() - icon.cy) / 2
                               : inside.top + kxcomn::kBarMarginPx;
    // The 8 taken off cancels the large spacing added to point, so the left edge sits at the
    // item's own offset.
    rect = {x - scroll - 8, top, x + icon.cx - scroll - 2, top + icon.cy};
}

void CBarMenuCtrl::GetLabelRect(int folder, int item, host::RectPx& rect) const
{
    host::RectPx slot;
    GetItemRect(folder, item, slot);
    const host::SizePx icon = GetItemSize(folder, item, 1);
    const host::SizePx label = GetItemSize(folder, item, 2);
    if (IsSmallIconView()) {
        const int left = slot.left + 2 + icon.cx + kSmallIconGapPx;
        // Centred on the slot: a label 12 high in a slot of 16 starts 2 pixels down.
        const int top = slot.top + (slot.Height() - label.cy) / 2;
        rect = {left, top, left + label.cx, top + label.cy};
    } else if (m_vertical) {
        const int left = slot.left + (slot.Width() - label.cx) / 2;
        // The label hangs below the icon by the large gap, measured from the slot's top and not
        // from GetIconRect.
        const int top = slot.top + icon.cy + kLargeIconGapPx;
        rect = {left, top, left + label.cx, top + label.cy};
    } else {
        const int left = slot.left + icon.cx + kLargeIconGapPx;
        rect = {left, slot.top, left + label.cx, slot.top + label.cy};
    }
}

void CBarMenuCtrl::GetVisibleRange(int folder, int& first, int& last) const
{
    const host::RectPx inside = GetInsideRect();
    const int count = FolderAt(folder) ? static_cast<int>(FolderAt(folder)->m_items.size()) : 0;
    first = m_firstItem;
    // Without an overflow the range ends with the last item; an empty folder gives -1.
    last = count - 1;
    for (int item = first; item < count; ++item) {
        host::RectPx rect;
        GetItemRect(folder, item, rect);
        // An item cut off by the far edge is not counted. If already the first one does not fit,
        // last becomes first - 1, an empty range.
        if ((m_vertical ? rect.bottom : rect.right) > (m_vertical ? inside.bottom : inside.right)) {
            last = item - 1;
            break;
        }
    }
}

// The result is 0 for a folder header, 1 for an item, 2 and 3 for the up and down arrows, and -1
// for nothing. Only 0 and 1 set index, so callers must not read it after the others.
int CBarMenuCtrl::HitTestEx(host::PointPx point, int& index) const
{
    if (m_upArrowShown && m_upArrowRect.Contains(point))
        return 2;
    if (m_downArrowShown && m_downArrowRect.Contains(point))
        return 3;
    // Headers are tried before items because an item's slot may run on past the inside area to
    // where the next headers lie.
    for (int folder = 0; folder < GetFolderCount(); ++folder) {
        host::RectPx rect;
        if (GetFolderRect(folder, rect) && rect.Contains(point)) {
            index = folder;
            return 0;
        }
    }
    const host::RectPx inside = GetInsideRect();
    for (int item = m_firstItem; item < GetItemCount(); ++item) {
        host::RectPx slot;
        GetItemRect(m_selFolder, item, slot);
        // Slots follow one another along the bar, so once one starts past the edge the rest do as
        // well.
        if ((m_vertical ? slot.top : slot.left) > (m_vertical ? inside.bottom : inside.right))
            break;
        bool hit = false;
        if (IsSmallIconView()) {
            hit = slot.Contains(point);
        } else {
            host::RectPx icon, label;
            GetIconRect(m_selFolder, item, icon);
            GetLabelRect(m_selFolder, item, label);
            // The label's target reaches three pixels above its text, towards the icon.
            label.top -= 3;
            hit = icon.Contains(point) || label.Contains(point);
        }
        if (hit) {
            index = item;
            return 1;
        }
    }
    return -1;
}

// Pop-up menus ------------------------------------------------------------------------------------

namespace {

host::Bitmap IconOf(const host::ImageList* images, int image)
{
    // An item without an image, or a bar without small icons, gets an empty bitmap and still has
    // its menu entry.
    return images != nullptr && image >= 0 ? images->Image(image) : host::Bitmap();
}

}  // namespace

void CBarMenuCtrl::OnContextMenu(host::WindowHandle, host::PointPx screen)
{
    int folder = -1;
    // Only a click on a folder header opens this menu; arrows, items and empty space are left
    // alone.
    if (HitTestEx(Handle().ToClient(screen), folder) != 0)
        return;
    const CBarFolder& f = CheckedFolder(folder);
    if (f.m_items.empty())
        return;
    host::RectPx header;
    GetFolderRect(folder, header);
    // The header is drawn in its other state for as long as the menu is up, and drawn back after
    // Track returns.
    if (host::Canvas* dc = host::BackingCanvas(Handle()))
        DrawFolder(*dc, folder, header, true);
    host::TitledMenu menu;
    for (const auto& item : f.m_items) {
        const host::Bitmap icon = IconOf(m_smallImages, item->m_image);
        // The item's data serves as its menu command, so this is the number the owner gets back.
        menu.AddItem(static_cast<int>(item->m_data), item->m_text, 0, &icon);
    }
    menu.SetTitle(host::Format(L"%s  Korvex", f.m_text.value_or(L"")), kMenuTitleStyle);
    menu.SetTitleColors(m_backColor, m_itemTextColor);
    menu.SetIconColor({0xFF, 0xFF, 0xFF});
    const host::PointPx corner = Handle().ToScreen({header.right, header.bottom});
    const int chosen =
        menu.Track(corner, Handle(), host::kTrackRightButton | host::kTrackReturnCommand);
    // The canvas is asked for again instead of being kept while the menu handled messages.
    if (host::Canvas* dc = host::BackingCanvas(Handle()))
        DrawFolder(*dc, folder, header, false);
    // Zero means the menu was dismissed, so an item whose data is 0 cannot be reported from here.
    // Otherwise folder index and command travel together in one value.
    if (chosen != 0)
        Notify(BarNotifyMenuCommand,
               static_cast<host::LParam>(
                   host::MakeWParam(static_cast<unsigned>(folder), static_cast<unsigned>(chosen))));
}

void CBarMenuCtrl::OnOtherContextMenu(host::WindowHandle window, host::PointPx screen)
{
    if (m_folders.empty())
        return;
    // The object needs its name: an unnamed temporary would end with this statement instead of
    // lasting until the function returns.
    const host::ScopedResourceModule resources(kxcomn::ResourceModule());
    host::TitledMenu menu;
    // Shared by the main menu and each submenu, so that their colours agree.
    const auto dress = [this](host::TitledMenu& m) {
        m.SetTitleColors(m_backColor, m_itemTextColor);
        m.SetIconColor({0xFF, 0xFF, 0xFF});
    };
    dress(menu);
    for (const auto& folder : m_folders) {
        // Skipping empty folders also makes front() valid just below.
        if (folder->m_items.empty())
            continue;
        const host::Bitmap firstIcon = IconOf(m_smallImages, folder->m_items.front()->m_image);
        // The submenu belongs to menu. This reference is filled before the next AddSubMenu call
        // and not used after it.
        host::TitledMenu& sub = menu.AddSubMenu(folder->m_text.value_or(L""), &firstIcon);
        dress(sub);
        for (const auto& item : folder->m_items) {
            const host::Bitmap icon = IconOf(m_smallImages, item->m_image);
            sub.AddItem(static_cast<int>(item->m_data), item->m_text, 0, &icon);
        }
    }
    // These fixed commands share one number range with the item data, so an item with data 97, 98
    // or 99 could not be told apart from them by the owner.
    menu.AddItem(kMenuPaletteCommand, kxcomn::LoadText(kxcomn::kBarMenuTextId), host::kMenuChecked);
    if (host::MenuKit().shellType > kNewerShellType) {
        menu.AddItem(kMd3Command, L"MD3", host::kMenuChecked);
        menu.AddItem(kMm5Command, L"MM5", host::kMenuChecked);
    }
    menu.SetTitle(L"Korvex", kMenuTitleStyle);
    // A caller without a window of its own gets the bar as the menu's owner.
    const int chosen = menu.Track(screen, window.IsNull() ? Handle() : window,
                                  host::kTrackRightButton | host::kTrackReturnCommand);
    // The folder part is 0 whichever submenu the choice came from, so the receiver has to go by
    // the command alone.
    if (chosen != 0)
        Notify(BarNotifyMenuCommand,
               static_cast<host::LParam>(host::MakeWParam(0, static_cast<unsigned>(chosen))));
}
