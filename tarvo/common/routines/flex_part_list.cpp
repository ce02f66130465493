// The part list of the route palettes and its filler.
#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/common/routines/listed_order.h"

#include "tarvo/common/settings_access.h"

#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/part_previews.h"
#include "kxcomn/ui/popup.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/controls.h"
#include "host/ui/font_metrics.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"
#include "host/ui/window_handle.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <optional>

namespace {

// Fills an icon list with a folder's part drawings and shows it as a pop-up that reports the
// choice to its owner. FillPartImageList gathers and orders the files and gives names, paths and
// pictures to SetRows, which measures the list and fills the window if it exists; rows set earlier
// wait for CreateList. ShowPopup lends the window to the pop-up, whose events come back through
// XPopupCtrlEvent and leave through Report. Names, paths and pictures run in parallel, so one
// index means the same part in all three.
constexpr int kPartCellWidth = 85;
constexpr int kPartRowHeight = 60;
constexpr int kPartsPerRow = 5;
constexpr int kPartWideTextStep = 12;
constexpr int kPartFewItemsExtra = 6;
constexpr int kPartPictureSize = 32;
constexpr unsigned kPartEnterKey = 13;
constexpr wchar_t kPartSortOrderFile[] = L"ソート順定義.csv";
constexpr unsigned kPartListAutoArrange = 0x100;
constexpr unsigned kPartListExTrackSelect = 0x8;
constexpr unsigned kPartListExOneClickActivate = 0x40;
constexpr host::MessageId kPartListSetHoverTime = 0x1047;
constexpr int kPartListShownScroll = 20;

// Cuts the folder and the last extension: "C:\parts\a.b.dxf" gives "a.b". A name without a dot is
// kept whole.
std::wstring PartListBase(const std::wstring& path)
{
    const std::size_t cut = path.find_last_of(L"\\/");
    const std::wstring name = cut == std::wstring::npos ? path : path.substr(cut + 1);
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

bool IsPartDrawing(const std::wstring& name)
{
    const std::size_t dot = name.rfind(L'.');
    if (dot == std::wstring::npos)
        return false;
    // The dot is part of the compared text, so "valve.dxf" becomes ".DXF" and passes, while a name
    // without a dot was already refused above.
    const std::wstring extension = host::ToUpperAscii(name.substr(dot));
    return extension == L".DXF" || extension == L".KXF";
}

}  // namespace

// The list's side of the pop-up window: the border it shows with, the focus, and the keys and
// presses turned into the list's answers.
class CMyListCtrl::XPopupCtrlEvent final : public IPopupCtrlEvent {
public:
    explicit XPopupCtrlEvent(CMyListCtrl& list) : m_list(list) {}

    bool PrepareShow(host::WindowHandle control, host::WindowHandle /*caller*/,
                     const host::RectPx& /*rect*/) override
    {
        (void)control.ModifyStyle(host::style::kListViewEditLabels, host::style::kBorder,
                                  host::place::kFrameChanged);
        // The cells must fit inside the frame: the window grows by what the frame takes.
        const host::RectPx placed = control.PlacedRect();
        const host::RectPx client = control.ClientRect();
        // Measured after the style change so that the new border counts: a window 204 wide with a
        // client area of 200 gives 4, which is added to the list's own width.
        const int frameX = placed.Width() - client.Width();
        const int frameY = placed.Height() - client.Height();
        (void)control.Place({placed.left, placed.top, placed.left + m_list.m_size.cx + frameX,
                             placed.top + m_list.m_size.cy + frameY});
        return true;
    }
    void Shown() override
    {
        (void)m_list.Handle().TakeFocus();
        (void)host::Send(m_list.Handle(), host::msg::kListViewScroll, kPartListShownScroll, 0);
    }
    void Hidden(bool abort, bool /*focus*/) override { m_list.PopupClosed(abort); }
    int KeyDown(unsigned key, unsigned /*repeatCount*/, unsigned /*keyFlags*/) override
    {
        return m_list.PopupKeyDown(key);
    }
    int LeftButtonDown(unsigned /*flags*/, host::PointPx point) override
    {
        // The point is turned into a row index here, so the list's own handlers work with rows and
        // not with coordinates.
        return m_list.PopupButtonDown(m_list.HitTest(point));
    }
    int LeftButtonUp(unsigned /*flags*/, host::PointPx point) override
    {
        return m_list.PopupButtonUp(m_list.HitTest(point));
    }
    IPopupCtrlEvent* SinkForWindow(host::WindowHandle /*window*/) override { return nullptr; }

private:
    // The list owns this object through m_events, so the reference stays good for as long as the
    // sink exists.
    CMyListCtrl& m_list;
};

CMyListCtrl::CMyListCtrl() : m_events(std::make_unique<XPopupCtrlEvent>(*this)) {}

// Defined here, where XPopupCtrlEvent is a complete type, because the unique_ptr needs the full
// class to delete it.
CMyListCtrl::~CMyListCtrl() = default;

bool CMyListCtrl::CreateList(host::WindowHandle owner, int id, const host::RectPx& rect)
{
    host::WindowSpec spec;
    spec.className = std::wstring(host::kListViewClass);
    spec.style = host::style::kChild | host::style::kListViewIcon | kPartListAutoArrange |
                 host::style::kListViewSingleSel | host::style::kListViewShowSelAlways;
    spec.exStyle = host::style::kExClientEdge;
    spec.rect = rect;
    spec.parent = owner;
    spec.id = id;
    if (!Create(spec))
        return false;
    // Kept for two uses: Report posts to it when no handler is set, and ShowPopup compares it with
    // the present parent to see whether a pop-up still holds the list.
    m_ownerWindow = owner;
    (void)SetExtendedStyle(kPartListExOneClickActivate | kPartListExTrackSelect);
    (void)host::Send(Handle(), kPartListSetHoverTime, 0, 1);
    SetIconSpacing(kPartCellWidth, kPartRowHeight);
    if (!m_rows.empty())
        ShowRowsInWindow();
    return true;
}

// Passing a null handler brings back the messages posted to the owner window.
void CMyListCtrl::SetPopupHandler(PopupHandler handler, void* owner)
{
    m_handler = handler;
    m_owner = owner;
}

bool CMyListCtrl::ShowPopup(host::WindowHandle caller)
{
    // No rows, no choice to report: nothing is shown and nobody is told.
    if (m_rows.empty() || !Handle().Exists() || !caller.Exists())
        return false;
    // Still shown (a button pressed again before the pop-up ended): that pop-up ends quietly, so
    // the owner hears one close, the new pop-up's.
    const host::WindowHandle holder = Handle().Parent();
    if (!m_ownerWindow.IsNull() && holder != m_ownerWindow && holder.Exists()) {
        // Send returns only after the holder has dealt with the message, so a close it sets off
        // meanwhile finds the flag up. A posted message would arrive after the flag is down again.
        m_quietClose = true;
        (void)host::Send(holder, host::msg::kCancelMode);
        m_quietClose = false;
    }
    // The pop-up gets a plain pointer to the sink, which stays the list's property, so the list
    // must outlive the shown pop-up.
    return CPopup::MakeObject()->Display(Handle(), caller, caller.ScreenRect(), m_events.get());
}

// A handler runs at once inside this call, while the window message is handled later from the
// queue. With neither a handler nor an existing owner window the event is dropped.
void CMyListCtrl::Report(unsigned event, int param) const
{
    if (m_handler != nullptr)
        m_handler(m_owner, event, param);
    else if (m_ownerWindow.Exists())
        (void)host::Post(m_ownerWindow, event, static_cast<host::WParam>(param), 0);
}

int CMyListCtrl::PopupKeyDown(unsigned key)
{
    return key == kPartEnterKey ? 2 : 0;
}

int CMyListCtrl::PopupButtonDown(int item)
{
    // A press beside the rows keeps the old selection and reports nothing, yet gets the same
    // answer as a press on a row.
    if (item >= 0 && item < RowCount()) {
        m_selected = item;
        if (Handle().Exists()) {
            constexpr unsigned kChosen = host::kListStateSelected | host::kListStateFocused;
            (void)SetItemState(item, kChosen, kChosen);
        }
        // Packs two values into one: id 3 and row 5 give 3 * 65536 + 5 = 196613. The row must stay
        // below 65536 or it would run into the id's bits.
        Report(kPartListChosen, static_cast<int>((static_cast<unsigned>(m_notifyId) << 16) |
                                                 static_cast<unsigned>(item)));
    }
    return 1;
}

int CMyListCtrl::PopupButtonUp(int item) const
{
    // The choice was already reported on the press; a release over a row just gives the same
    // answer as the Enter key, and one beside the rows gives 0.
    return item >= 0 && item < RowCount() ? 2 : 0;
}

void CMyListCtrl::PopupClosed(bool /*aborted*/)
{
    // Silent only while ShowPopup replaces a pop-up that is still shown. Otherwise the close is
    // reported whether or not it was an abort.
    if (m_quietClose)
        return;
    Report(kPartListClosed, 0);
}

void CMyListCtrl::SetRows(host::StringList names, host::StringList paths,
                          std::vector<host::DeviceBitmap> pictures,
                          const std::wstring& selectedName)
{
    m_rows = std::move(names);
    m_paths = std::move(paths);
    m_pictures = std::move(pictures);
    m_selected = -1;
    const host::Font font{};
    std::vector<int> widths;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        widths.push_back(host::MeasureTextWidth(font, m_rows[i]));
        // The first row with exactly this name wins, case included. An empty name or one not found
        // leaves -1, no selection.
        if (m_selected < 0 && !selectedName.empty() && m_rows[i] == selectedName)
            m_selected = static_cast<int>(i);
    }
    // Must be known before the window is filled, since ShowRowsInWindow sizes the window from it.
    m_size = MeasurePartList(widths);
    // One or two rows get a little more width: a single row measures 85 and becomes 91.
    if (m_rows.size() < 3)
        m_size.cx += kPartFewItemsExtra;
    if (Handle().Exists())
        ShowRowsInWindow();
}

void CMyListCtrl::ShowRowsInWindow()
{
    (void)DeleteAllItems();
    (void)SetImageList(host::kListImageNormal, nullptr);
    // The control was detached from the images just before; otherwise it would still refer to the
    // list being replaced here.
    m_images = {};
    (void)m_images.Create(kPartPictureSize, kPartPictureSize, host::image_list::kColor24);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // Stays -1 for a missing or empty picture, so the row shows its name alone. Image numbers
        // can therefore differ from row numbers: with pictures for rows 0 and 2 only, row 2 gets
        // image 1.
        int image = -1;
        // Unmasked: the pictures are drawn dark on white, and a black mask would drop the lines.
        if (i < m_pictures.size() && !m_pictures[i].image.IsEmpty())
            image = m_images.Add(m_pictures[i].image);
        const int item = InsertItem(static_cast<int>(i), m_rows[i], image,
                                    static_cast<host::LParam>(i));
        if (item >= 0 && item == m_selected)
            (void)SetItemState(item, host::kListStateSelected, host::kListStateSelected);
    }
    (void)SetImageList(host::kListImageNormal, &m_images);
    // Keeps the top left corner and sets the bare list size; PrepareShow adds the frame when the
    // list is shown as a pop-up.
    const host::RectPx placed = Handle().PlacedRect();
    (void)Handle().Place({placed.left, placed.top, placed.left + m_size.cx,
                          placed.top + m_size.cy});
}

// Estimates the list's size from its text widths, in cells of 85 by 60 and five to a row. Five
// short names give 425 by 60. The sixth opens a second row and is counted into the running width
// first, so six give 510 by 120. No names give width 0 and the height of one row.
host::SizePx MeasurePartList(const std::vector<int>& textWidths)
{
    int rows = 1;
    int rowExtra = 0;
    int width = 0;
    int running = 0;
    int textExtra = 0;
    for (std::size_t i = 0; i < textWidths.size(); ++i) {
        // Integer division counts the whole cell widths in the text: 100 gives 1 and 12 more
        // height, 200 gives 2 and 24, and exactly 85 adds nothing. Within a row a later wide text
        // replaces the value of an earlier one.
        if (textWidths[i] > kPartCellWidth)
            rowExtra = textWidths[i] / kPartCellWidth * kPartWideTextStep;
        running += kPartCellWidth;
        if (i < kPartsPerRow) {
            width = running;
        } else if (i % kPartsPerRow == 0) {
            width = std::max(width, running);
            running = 0;
            ++rows;
            textExtra += rowExtra;
            rowExtra = 0;
        }
    }
    // The last row has not passed the row change that collects the extra height, so its share is
    // added here.
    return {width, textExtra + rows * kPartRowHeight + rowExtra};
}

// Returns 0 with the list untouched when the folder holds no part drawing, else 1 after the rows
// were replaced.
int FillPartImageList(CMyListCtrl& list, host::WindowHandle owner, const std::wstring& folder,
                      int mode, const std::wstring& selectedName)
{
    std::wstring base = folder;
    // The empty test comes first because back() needs at least one character.
    if (base.empty() || base.back() != L'\\')
        base += L'\\';
    host::StringList found;
    for (const std::wstring& name : host::ListFiles(host::PathArg(base), L"*.*"))
        if (IsPartDrawing(name))
            found.push_back(base + name);
    if (found.empty())
        return 0;
    // The sort-order file names the drawings shown and their order.
    host::StringList paths = found;
    const std::vector<std::wstring> order = tarvo::ReadAllFields(base + kPartSortOrderFile);
    // Without fields from the order file the drawings stay in the order in which the folder
    // listing gave them.
    if (!order.empty()) {
        paths.clear();
        std::vector<std::wstring> wanted;
        wanted.reserve(order.size());
        for (const std::wstring& field : order)
            wanted.push_back(PartListBase(field));
        // Both sides are cut to the bare name and compared without case, so the field "Elbow.dxf"
        // also picks "ELBOW.KXF". If no index comes back, the list ends up empty and the result is
        // still 1.
        for (const std::size_t i :
             tarvo::IndexesInListedOrder(wanted, found, PartListBase,
                                         tarvo::NameMatch::Caseless))
            paths.push_back(found[i]);
    }
    host::StringList names;
    std::vector<host::DeviceBitmap> pictures;
    for (const std::wstring& path : paths) {
        names.push_back(kxcomn::PartDrawingNamesOf(path).name);
        host::DeviceBitmap picture;
        KxComn_CreateImageBitMap(picture, path.c_str(), owner,
                                 {0, 0, kPartPictureSize, kPartPictureSize}, mode);
        // Added even when no image could be made, because a skipped entry would shift the later
        // pictures onto the wrong names.
        pictures.push_back(std::move(picture));
    }
    list.SetRows(std::move(names), std::move(paths), std::move(pictures), selectedName);
    return 1;
}
