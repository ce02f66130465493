// The size-change window 602: ten columns of a page with their numbers and size edits, the page
// buttons and the update.
#include "tarvo/annotation/riser_note_size_change.h"

#include "tarvo/common/resources.h"

#include "kxcomn/data/palette_handover.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/editor/view.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/frame_window.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

#include <memory>
#include <optional>

namespace {

using namespace host::style;
namespace size_ids = riser_size;

// Lays out and runs the modeless table in which the sizes of a note's risers are edited.
// OpenRiserNoteSizeWindow replaces the former window, and OnInit then copies the collected data,
// so edits touch only the window's own copy until the update. Paging saves the page being left
// before the next is loaded into the same ten columns. Update saves the visible page, writes
// risers, route pieces, text and layout in that order, and ends the window. One static owner holds
// the window object for opening, lookup and reset.
constexpr int kSizeColumnWidth = 30;
constexpr int kSizeColumns = 10;

// Owns the window object. The object can outlive its window on screen, so callers test
// Handle().Exists() before they destroy the window.
std::unique_ptr<CATNoteSzChgDlg>& SizeWindowObject()
{
    static std::unique_ptr<CATNoteSzChgDlg> window;
    return window;
}

// Strips spaces and tabs from both ends and leaves inner ones alone. In " 100 " the first kept
// index is 1 and the last 3, so substr(1, 3) gives "100"; text of blanks only gives an empty
// string.
std::wstring TrimmedBlanks(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    const std::size_t last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

host::DialogTemplate RiserSizeChangeTemplate()
{
    constexpr int kLeft = 26;
    // 26 + 10 * 30 = 326 dialog units; the page group and the update button stand to the right of
    // this edge.
    constexpr int kRight = kLeft + kSizeColumns * kSizeColumnWidth;
    host::DialogTemplate t{.id = size_ids::kResource,
                           .caption = L"竪管注記サイズ変更",
                           .fontFace = L"MS UI Gothic",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, kRight + 64, 52}};
    t.items.push_back({size_ids::kSizeLabel, L"Static", L"サイズ", {2, 16, kLeft - 2, 26}});
    t.items.push_back({size_ids::kHeightLabel, L"Static", L"H", {2, 32, kLeft - 2, 42}});
    // Column k starts at 26 + 30k and is 28 units wide, so the last one spans 296 to 324. The
    // fields are created disabled, and FillSizePage enables those that have a record.
    for (int k = 0; k < kSizeColumns; ++k) {
        const auto c = static_cast<std::size_t>(k);
        const int x = kLeft + k * kSizeColumnWidth;
        t.items.push_back({size_ids::kNumbers[c], L"Static", L"", {x, 4, x + kSizeColumnWidth - 2, 12},
                           kLabelCenter | kDisabled});
        t.items.push_back({size_ids::kSizes[c], L"Edit", L"", {x, 14, x + kSizeColumnWidth - 2, 26},
                           kBorder | kTabStop | kDisabled});
        t.items.push_back({size_ids::kHeights[c], L"Edit", L"", {x, 30, x + kSizeColumnWidth - 2, 42},
                           kBorder | kTabStop | kDisabled});
    }
    t.items.push_back({size_ids::kPageGroup, L"Button", L"ﾍﾟｰｼﾞ切替", {kRight + 4, 2, kRight + 60, 26},
                       kButtonGroupBox});
    t.items.push_back({size_ids::kPrevious, L"Button", L"<<", {kRight + 8, 11, kRight + 30, 23},
                       kTabStop | kDisabled});
    t.items.push_back({size_ids::kNext, L"Button", L">>", {kRight + 34, 11, kRight + 56, 23},
                       kTabStop});
    t.items.push_back({size_ids::kUpdate, L"Button", L"更新", {kRight + 4, 30, kRight + 60, 44},
                       kTabStop});
    // Hidden under the update button: Enter and Escape reach the window through them.
    t.items.push_back({1, L"Button", L"OK", {kRight + 4, 30, kRight + 60, 44}, 0});
    t.items.push_back({2, L"Button", L"キャンセル", {kRight + 4, 30, kRight + 60, 44}, 0});
    return t;
}

CATNoteSzChgDlg::CATNoteSzChgDlg(host::Window* parent)
    : host::Dialog(RiserSizeChangeTemplate(), parent), m_parent(parent)
{
}

bool CATNoteSzChgDlg::Create()
{
    return CreateModeless(m_parent);
}

bool CATNoteSzChgDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    (void)Item(host::kIdOk).Show(host::ShowCommand::Hide);
    (void)Item(host::kIdCancel).Show(host::ShowCommand::Hide);
    // A copy, so a later collection for another note does not change what this window shows or
    // writes.
    m_data = RiserNote_SizeData();
    // Must equal the page filled below: FillSizePage then skips its save, which would otherwise
    // overwrite the first records with the still empty edits.
    m_page = 0;
    host::RectPx placed = Handle().ScreenRect();
    if (m_data.kind == 2) {
        (void)Item(size_ids::kSizeLabel).SetText(L"W");
        (void)Item(size_ids::kHeightLabel).SetText(L"H");
    } else {
        (void)Item(size_ids::kSizeLabel).SetText(tarvo::LoadText(tarvo::res::kRiserSizeLabel));
        (void)Item(size_ids::kHeightLabel).Show(host::ShowCommand::Hide);
        for (const int id : size_ids::kHeights)
            (void)Item(id).Show(host::ShowCommand::Hide);
        // Without heights the window gets shorter by the height of one edit. The hidden edit still
        // has a rectangle to measure.
        const host::RectPx edit = Item(size_ids::kHeights[0]).ScreenRect();
        placed.bottom -= edit.bottom - edit.top;
    }
    // Ten records fit on the first page; the eleventh is the first that needs the next button.
    if (m_data.records.size() <= static_cast<std::size_t>(kSizeColumns))
        (void)Item(size_ids::kNext).Enable(false);
    FillSizePage(0);
    // The window goes to the top left corner of the active view; without a view it keeps its
    // present corner.
    host::PointPx at{placed.left, placed.top};
    if (host::View* view = host::MainFrame().ActiveView()) {
        const host::RectPx area = view->Handle().ScreenRect();
        at = {area.left, area.top};
    }
    (void)Handle().PlaceEx(host::PlaceAtTop(),
                           {at.x, at.y, at.x + (placed.right - placed.left),
                            at.y + (placed.bottom - placed.top)},
                           0);
    return result;
}

void CATNoteSzChgDlg::FillSizePage(int page)
{
    // Saves the page being left while its texts are still in the edits. This relies on m_page
    // still naming that page, so callers change m_page only after this call.
    if (page != m_page)
        SaveSizePage(m_page);
    const std::size_t count = m_data.records.size();
    const auto first = static_cast<std::size_t>(page * kSizeColumns);
    // A page without records leaves the controls as they are. With no records at all this holds
    // for page 0 too, and the edits stay disabled as the template made them.
    if (first >= count)
        return;
    for (int k = 0; k < kSizeColumns; ++k) {
        const auto c = static_cast<std::size_t>(k);
        const std::size_t index = first + c;
        // Columns past the last record are blanked and disabled, which also clears what the former
        // page left there. Their numbers still run on: with 13 records the second page shows 11 to
        // 20, and 14 to 20 are disabled.
        const bool present = index < count;
        (void)Item(size_ids::kNumbers[c]).SetText(host::Format(L"%d", static_cast<int>(index) + 1));
        (void)Item(size_ids::kNumbers[c]).Enable(present);
        (void)Item(size_ids::kSizes[c]).SetText(present ? m_data.records[index].size1 : L"");
        (void)Item(size_ids::kSizes[c]).Enable(present);
        if (m_data.kind == 2) {
            (void)Item(size_ids::kHeights[c]).SetText(present ? m_data.records[index].size2 : L"");
            (void)Item(size_ids::kHeights[c]).Enable(present);
        }
    }
}

// Copies the ten columns into the records of the given page, which must be the one on display. For
// kinds other than 2 nothing writes the hidden height edits, so size2 ends up empty.
void CATNoteSzChgDlg::SaveSizePage(int page)
{
    for (int k = 0; k < kSizeColumns; ++k) {
        // Column 2 of page 1 is record 1 * 10 + 2 = 12, shown to the user as number 13.
        const auto index = static_cast<std::size_t>(page * kSizeColumns + k);
        if (index >= m_data.records.size())
            break;
        const auto c = static_cast<std::size_t>(k);
        m_data.records[index].size1 = TrimmedBlanks(Item(size_ids::kSizes[c]).Text());
        m_data.records[index].size2 = TrimmedBlanks(Item(size_ids::kHeights[c]).Text());
    }
}

void CATNoteSzChgDlg::NextPage()
{
    const int count = static_cast<int>(m_data.records.size());
    // The next page needs at least one record: from page 0 that takes 11 records, from page 1 it
    // takes 21.
    if (count < m_page * kSizeColumns + 11)
        return;
    if (m_page == 0)
        (void)Item(size_ids::kPrevious).Enable(true);
    // The fill comes before the increment, because it saves the edits under the old m_page.
    FillSizePage(m_page + 1);
    ++m_page;
    // m_page is already the new page here, so the test asks for a record beyond it. With 15
    // records, arriving on page 1 gives 15 < 21 and the button goes off. Page 9 ends the paging
    // whatever the count.
    if (m_page == 9 || count < (m_page - 1) * kSizeColumns + 21)
        (void)Item(size_ids::kNext).Enable(false);
}

void CATNoteSzChgDlg::PreviousPage()
{
    if (m_page == 0)
        return;
    // Same order as in NextPage: fill and save first, then change m_page. The page just left lies
    // ahead, so the next button can be enabled without a count.
    FillSizePage(m_page - 1);
    --m_page;
    if (m_page == 0)
        (void)Item(size_ids::kPrevious).Enable(false);
    (void)Item(size_ids::kNext).Enable(true);
}

void CATNoteSzChgDlg::Update()
{
    // Paging has saved the other pages; the visible one is saved only here.
    SaveSizePage(m_page);
    // Marks each record, whether or not its text differs from the collected one.
    for (RiserSizeRecord& record : m_data.records)
        record.changed = true;
    {
        // The lock lives only in this block, so it is released before the window ends and the view
        // takes the focus. It stays empty when there is no current document.
        std::optional<host::DocumentLock> lock;
        if (host::Document* doc = host::DocumentManager::Get().Current())
            lock.emplace(*doc);
        WriteRiserSizes(m_data);
        WriteRoutePieceSizes(m_data);
        host::Extents3d extents;
        if (RebuildRiserNoteText(m_data, extents))
            AdjustRiserNoteLayout(m_data, extents);
        host::UpdateDisplay();
        host::Print(tarvo::LoadText(tarvo::res::kRiserSizesChanged));
    }
    End(host::kIdOk);
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
}

host::LResult CATNoteSzChgDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // Only clicks on the three own buttons are handled here. Edit notifications, OK and cancel go
    // on to the base class, which is how Enter gets to the empty OnAccept.
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case size_ids::kNext: NextPage(); return 0;
            case size_ids::kPrevious: PreviousPage(); return 0;
            case size_ids::kUpdate: Update(); return 0;
            default: break;
        }
    }
    return host::Dialog::OnMessage(m);
}

// Null before the first opening, after a failed creation and after a reset. A non-null result does
// not prove that the window still exists on screen.
CATNoteSzChgDlg* RiserNoteSizeWindow()
{
    return SizeWindowObject().get();
}

void OpenRiserNoteSizeWindow()
{
    std::unique_ptr<CATNoteSzChgDlg>& window = SizeWindowObject();
    // The old window is destroyed while its object is still alive; the assignment below then frees
    // that object.
    if (window != nullptr && window->Handle().Exists())
        (void)window->Handle().Destroy();
    window = std::make_unique<CATNoteSzChgDlg>(&host::MainFrame());
    // A failed creation leaves no half-made object behind, so RiserNoteSizeWindow returns null
    // afterwards.
    if (!window->Create()) {
        window.reset();
        return;
    }
    (void)window->Handle().Show(host::ShowCommand::Show);
    KxComn_SetCurrentWindow2(window->Handle(), false, host::msg::kCommand, host::kIdCancel, 0);
}

void RiserNote_ResetSizeChange()
{
    std::unique_ptr<CATNoteSzChgDlg>& window = SizeWindowObject();
    if (window != nullptr && window->Handle().Exists())
        (void)window->Handle().Destroy();
    window.reset();
    // Clears the collected data as well, so a window opened without a new collection would have no
    // records and no ids of the former note.
    RiserNote_SizeData() = RiserNoteSizeData{};
}
