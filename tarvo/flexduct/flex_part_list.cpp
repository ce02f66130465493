// The part list of the route palettes and its filler.
#include "tarvo/flexduct/flex_part_list.h"

#include "tarvo/app/settings_access.h"

#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/part_previews.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/font_metrics.h"
#include "host/ui/painting.h"
#include "host/ui/window_handle.h"

#include <algorithm>
#include <optional>

namespace {

// Lays out and fills a popup list of part pictures and reports what the user does with it through
// one handler. The filler collects the drawings of a folder, puts them in the order of a sort
// file, makes a name and a picture for each and hands the three lists to the control in one call.
// The control then works out its selected row and popup size, so the measuring follows the row
// data. Rows, paths and pictures share one index, which is also the row number reported to the
// handler.
constexpr int kPartCellWidth = 85;
constexpr int kPartRowHeight = 60;
constexpr int kPartsPerRow = 5;
constexpr int kPartWideTextStep = 12;
constexpr int kPartFewItemsExtra = 6;
constexpr int kPartPictureSize = 32;
constexpr unsigned kPartEnterKey = 13;
constexpr wchar_t kPartSortOrderFile[] = L"ソート順定義.csv";

// The last separator is cut before the dot is sought, so a dot in a folder name does no harm:
// "a.b\c.d.dxf" gives "c.d".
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
    const std::wstring extension = host::ToUpperAscii(name.substr(dot));
    return extension == L".DXF" || extension == L".KXF";
}

}  // namespace

CMyListCtrl::~CMyListCtrl() = default;

void CMyListCtrl::SetPopupHandler(PopupHandler handler, void* owner)
{
    // The owner is kept as a plain pointer and passed back with each event, so it must stay valid
    // for as long as the handler is set.
    m_handler = handler;
    m_owner = owner;
}

bool CMyListCtrl::ShowPopup()
{
    // No rows, no choice to report: the handler is not called.
    return !m_rows.empty() && m_handler != nullptr;
}

int CMyListCtrl::PopupKeyDown(unsigned key)
{
    return key == kPartEnterKey ? 2 : 0;
}

int CMyListCtrl::PopupButtonDown(int item)
{
    // A press outside the rows changes nothing and reports nothing, yet still returns 1.
    if (item >= 0 && item < RowCount()) {
        m_selected = item;
        // The notify id goes in the upper 16 bits and the row in the lower 16: id 3 and row 2 give
        // 196610. The handler has to take the two apart again.
        if (m_handler != nullptr)
            m_handler(m_owner, kPartListChosen,
                      static_cast<int>((static_cast<unsigned>(m_notifyId) << 16) |
                                       static_cast<unsigned>(item)));
    }
    return 1;
}

int CMyListCtrl::PopupButtonUp(int item) const
{
    return item >= 0 && item < RowCount() ? 2 : 0;
}

void CMyListCtrl::PopupClosed(bool /*aborted*/)
{
    if (m_handler != nullptr)
        m_handler(m_owner, kPartListClosed, 0);
}

void CMyListCtrl::SetRows(host::StringList names, host::StringList paths,
                          std::vector<host::DeviceBitmap> pictures,
                          const std::wstring& selectedName)
{
    m_rows = std::move(names);
    m_paths = std::move(paths);
    m_pictures = std::move(pictures);
    // The old selection is dropped first, as its index belonged to the previous rows. The first
    // row with exactly the selected name wins; an empty name selects nothing.
    m_selected = -1;
    const host::Font font{};
    std::vector<int> widths;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        widths.push_back(host::MeasureTextWidth(font, m_rows[i]));
        if (m_selected < 0 && !selectedName.empty() && m_rows[i] == selectedName)
            m_selected = static_cast<int>(i);
    }
    m_size = MeasurePartList(widths);
    if (m_rows.size() < 3)
        m_size.cx += kPartFewItemsExtra;
}

host::SizePx MeasurePartList(const std::vector<int>& textWidths)
{
    int rows = 1;
    int rowExtra = 0;
    int width = 0;
    int running = 0;
    int textExtra = 0;
    for (std::size_t i = 0; i < textWidths.size(); ++i) {
        // Whole division comes first: a text 200 wide gives 200 / 85 = 2 steps, so 24 more height.
        // Texts of 40, 200 and 60 in one row measure 255 by 84.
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
    return {width, textExtra + rows * kPartRowHeight + rowExtra};
}

int FillPartImageList(CMyListCtrl& list, CKDuctView& /*palette*/, const std::wstring& folder,
                      int mode, const std::wstring& selectedName)
{
    return FillPartImageList(list, folder, mode, selectedName);
}

int FillPartImageList(CMyListCtrl& list, const std::wstring& folder, int mode,
                      const std::wstring& selectedName)
{
    std::wstring base = folder;
    if (base.empty() || base.back() != L'\\')
        base += L'\\';
    host::StringList found;
    for (const std::wstring& name : host::ListFiles(host::PathArg(base), L"*.*"))
        if (IsPartDrawing(name))
            found.push_back(base + name);
    // Returns before the list is touched, so rows it already holds stay.
    if (found.empty())
        return 0;
    // The sort-order file names the drawings shown and their order.
    host::StringList paths = found;
    // An empty or missing order leaves the drawings as the folder listing gave them.
    const std::vector<std::wstring> order = tarvo::ReadAllFields(base + kPartSortOrderFile);
    if (!order.empty()) {
        paths.clear();
        for (const std::wstring& field : order) {
            // Extension and case are ignored in the match. A drawing the file does not name is
            // left out, one named twice appears twice, and a field without a drawing is skipped.
            const std::wstring wanted = PartListBase(field);
            const auto match = std::find_if(found.begin(), found.end(), [&](const std::wstring& p) {
                return host::EqualCaseless(PartListBase(p), wanted);
            });
            if (match != found.end())
                paths.push_back(*match);
        }
    }
    host::StringList names;
    std::vector<host::DeviceBitmap> pictures;
    for (const std::wstring& path : paths) {
        names.push_back(kxcomn::PartDrawingNamesOf(path).name);
        host::DeviceBitmap picture;
        KxComn_CreateImageBitMap(picture, path.c_str(), host::WindowHandle(),
                                 {0, 0, kPartPictureSize, kPartPictureSize}, mode);
        // Pushed whatever the picture call did, which keeps pictures and names at the same index.
        pictures.push_back(std::move(picture));
    }
    list.SetRows(std::move(names), std::move(paths), std::move(pictures), selectedName);
    return 1;
}
