// The route part picker's dialog 2500: its template, the variant pictures on three pages, the
// size and companion lists and the automatic choice of listed families.
#include "tarvo/equipment/paramparts/parts_select_dialog.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_previews.h"
#include "kxcomn/data/table_fields.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/pipe/palette/pipe_palette_size_table.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/dib.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

namespace ids = tarvo::paramparts::parts_select;
using namespace host::style;

// The scroll codes a vertical scroll bar sends its parent (low word of wParam).
constexpr unsigned kLineUp = 0, kLineDown = 1, kPageUp = 2, kPageDown = 3, kThumbPosition = 4,
                   kThumbTrack = 5, kTop = 6, kBottom = 7;
constexpr int kLastPage = 2;

void AddListItem(host::WindowHandle list, const std::wstring& text)
{
    (void)host::Send(list, host::msg::kComboAddString, 0, host::LParamFromPointer(text.c_str()));
}

int ListSelection(host::WindowHandle list)
{
    return static_cast<int>(host::Send(list, host::msg::kComboGetCurSel));
}

std::wstring ListItemText(host::WindowHandle list, int index)
{
    if (index < 0)
        return {};
    const auto length =
        host::Send(list, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(index));
    if (length <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                     host::LParamFromPointer(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The rows of a "|" table; empty when it cannot be read.
std::vector<host::StringList> TableRows(const std::wstring& path)
{
    auto rows = kxcomn::ReadTable(host::PathArg(path), 0, kxcomn::ColumnSelection(), L'|');
    return rows ? std::move(*rows) : std::vector<host::StringList>{};
}

// The largest size key a size list may give: nominal sizes in millimetres.
constexpr int kLargestSize = 9999;

// Whether the family has a folder of its own ("…\GV\GV"): such a family keeps its size and
// companion lists there, so a list missing from it leaves the user a choice the family has.
bool HasFolderOfItsOwn(const std::wstring& prefix)
{
    const std::size_t slash = prefix.find_last_of(L"\\/");
    if (slash == std::wstring::npos || slash == 0)
        return false;
    const std::size_t folderStart = prefix.find_last_of(L"\\/", slash - 1);
    const std::size_t from = folderStart == std::wstring::npos ? 0 : folderStart + 1;
    return host::EqualCaseless(std::wstring_view(prefix).substr(from, slash - from),
                               std::wstring_view(prefix).substr(slash + 1));
}

// The rows of one of the family's lists with their line numbers; nullopt when it cannot be read.
// A list missing from a family that keeps its lists in its own folder is said, and so is one
// that holds no row (what cannot be read the reader says).
std::optional<std::vector<kxcomn::NumberedRow>> FamilyListRows(const std::wstring& file,
                                                               bool ownFolder,
                                                               std::wstring_view choice)
{
    auto rows = kxcomn::ReadNumberedTable(host::PathArg(file), 0, L'|');
    if (!rows) {
        if (rows.status() == host::Status::FileNotFound && ownFolder)
            kxcomn::WarnDataOnce(file + L": not found; the family has no " + std::wstring(choice) +
                                 L" to choose");
        return std::nullopt;
    }
    if (rows->empty())
        kxcomn::WarnDataOnce(file + L": no row; the family has no " + std::wstring(choice) +
                             L" to choose");
    return std::move(*rows);
}

// The size list's rows ("size key|B text"): a row whose key is no whole number is said and passed
// over, so that a script's or user's choice of a size is refused only after the line naming it.
std::vector<host::StringList> SizeRows(const std::wstring& prefix)
{
    const std::wstring file = prefix + L".siz";
    const kxcomn::TableSite site{file, L"; the row is passed over"};
    std::vector<host::StringList> sizes;
    auto rows = FamilyListRows(file, HasFolderOfItsOwn(prefix), L"size");
    if (!rows)
        return sizes;
    for (kxcomn::NumberedRow& row : *rows)
        if (kxcomn::WholeField(site, row, 1, L"size", 1, kLargestSize))
            sizes.push_back(std::move(row.fields));
    return sizes;
}

// "\" for "/" and upper case: how family folders are compared.
std::wstring Comparable(std::wstring_view path)
{
    std::wstring text(path);
    std::replace(text.begin(), text.end(), L'/', L'\\');
    return host::ToUpperWide(text);
}

bool DrawingOrFigureExists(const std::wstring& path)
{
    // The library's exports: its C++ forms are not visible outside it.
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(path.c_str(), &figure);
    return KXComn_DxfOrKxfFileExistOrNot(path.c_str(), figure.c_str()) != 0;
}

}  // namespace

host::DialogTemplate PartsSelectTemplate()
{
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"経路部品配置",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 139, 132}};
    for (int b = 0; b < tarvo::paramparts::kSlotsPerPage; ++b) {
        const int left = 4 + (b % 3) * 39, top = 4 + (b / 3) * 45;
        t.items.push_back({ids::kFirstButton + b,
                           L"Button",
                           L"",
                           {left, top, left + 37, top + 43},
                           kButtonPush | kButtonIcon | kTabStop});
    }
    t.items.push_back({ids::kPageBar,
                       std::wstring(host::kScrollBarClass),
                       L"",
                       {122, 4, 132, 92},
                       kScrollBarVertical});
    t.items.push_back({-1, L"Static", L"サイズ", {4, 100, 36, 110}, 0});
    t.items.push_back({ids::kSizeList,
                       std::wstring(host::kComboBoxClass),
                       L"",
                       {38, 98, 132, 160},
                       kComboDropList | kVScroll | kTabStop});
    t.items.push_back({-1, L"Static", L"フランジ", {4, 116, 36, 126}, 0});
    t.items.push_back({ids::kCompanionList,
                       std::wstring(host::kComboBoxClass),
                       L"",
                       {38, 114, 132, 176},
                       kComboDropList | kVScroll | kTabStop});
    return t;
}

CPartsSelect::CPartsSelect(host::Window* parent) : host::Dialog(PartsSelectTemplate(), parent)
{
    gblRoutePart_withPartPath.clear();
}

CPartsSelect::~CPartsSelect()
{
    for (host::IconHandle& icon : m_icons)
        if (icon != host::kNoIcon)
            (void)host::DestroyIcon(std::exchange(icon, host::kNoIcon));
}

bool CPartsSelect::OnInit()
{
    const bool result = host::Dialog::OnInit();
    (void)host::Send(Item(ids::kPageBar), host::msg::kScrollBarSetRange, 0, kLastPage);
    (void)host::Send(Item(ids::kPageBar), host::msg::kScrollBarSetPage, 1);
    // The parts palettes' frames hand out no preview view yet (CKFrameWnd::GetPreView belongs to
    // "Design manager, history bar and small controls"), so neither the palette's double-line
    // switch nor its preview's drawing lookup is used here.
    m_paletteDoubleLine = false;
    const std::wstring prefix = tarvo::paramparts::RoutePartFamilyPrefix(gblRoutePart_drawingPath);
    LoadPictures(prefix);
    ShowPage(0);
    FillSizes(prefix);
    FillCompanions(prefix);
    if (AutoChoiceApplies(prefix))
        Choose(1);
    return result;
}

void CPartsSelect::LoadPictures(const std::wstring& prefix)
{
    const bool doubleLine = gblRoute_doubleLine || m_paletteDoubleLine;
    for (int slot = 1; slot <= tarvo::paramparts::kRoutePartSlots; ++slot) {
        std::wstring& path = m_slots[static_cast<std::size_t>(slot - 1)];
        path = tarvo::paramparts::RoutePartSlotPath(prefix, slot, doubleLine);
        if (prefix.empty() || !DrawingOrFigureExists(path))
            continue;
        host::DeviceBitmap picture;
        KxComn_CreateImageBitMap(picture, path.c_str(), Handle(),
                                 {0, 0, ids::kPictureSizePx, ids::kPictureSizePx},
                                 doubleLine ? 1 : 0);
        m_icons[static_cast<std::size_t>(slot - 1)] = host::CreateIconFromImage(picture.image);
    }
}

void CPartsSelect::ShowPage(int page)
{
    m_page = page;
    for (int b = 0; b < tarvo::paramparts::kSlotsPerPage; ++b) {
        const host::IconHandle icon =
            m_icons[static_cast<std::size_t>(tarvo::paramparts::kSlotsPerPage * page + b)];
        (void)host::Send(Item(ids::kFirstButton + b), host::msg::kButtonSetImage, 0,
                         static_cast<host::LParam>(icon));
    }
}

// The pipe palette's size table decides the size when one of its rows names a folder of the
// family: that row is stored in the palette and the list shows its size alone, fixed.
bool CPartsSelect::TakePaletteSize(const std::wstring& prefix)
{
    const std::wstring& table = tarvo::pipe::PaletteSizeTablePath();
    if (table.empty() || prefix.empty())
        return false;
    const std::wstring family = Comparable(prefix);
    const std::vector<host::StringList> rows = TableRows(table);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const host::StringList& row = rows[r];
        if (row.size() < 2 || row[0].empty() ||
            family.find(Comparable(row[0])) == std::wstring::npos)
            continue;
        tarvo::pipe::SetPaletteSizeTableRow(static_cast<int>(r));
        m_sizeText = row[1];
        const host::WindowHandle list = Item(ids::kSizeList);
        AddListItem(list, m_sizeText + L"x" + m_sizeText);
        (void)host::Send(list, host::msg::kComboSetCurSel, 0);
        list.Enable(false);
        return true;
    }
    return false;
}

void CPartsSelect::FillSizes(const std::wstring& prefix)
{
    m_sizeRows.clear();
    if (TakePaletteSize(prefix))
        return;
    const host::WindowHandle list = Item(ids::kSizeList);
    if (!prefix.empty())
        m_sizeRows = SizeRows(prefix);
    const bool customer = tarvo::ReadSetting(L"CUSTOM", L"CUSTOMNAME") ==
                          tarvo::LoadText(tarvo::res::kCustomerMorvan);
    const bool bNotation = BSizeAnnotationSwitch();
    for (const host::StringList& row : m_sizeRows) {
        const bool second = row.size() >= 2 && (customer || bNotation);
        AddListItem(list, second ? row[1] : row[0]);
    }
    if (m_sizeRows.empty())
        list.Enable(false);
    else
        (void)host::Send(list, host::msg::kComboSetCurSel, 0);
}

void CPartsSelect::FillCompanions(const std::wstring& prefix)
{
    const host::WindowHandle list = Item(ids::kCompanionList);
    const std::wstring folder = tarvo::paramparts::FolderOf(prefix);
    gblRoutePart_flangeListName = tarvo::LoadText(tarvo::res::kFlangeListFile);
    if (tarvo::ReadOption(L"WITH_PARTS") == L"ON" &&
        host::PathExists(folder + gblRoutePart_withListName))
        gblRoutePart_flangeListName = gblRoutePart_withListName;
    auto rows = prefix.empty() ? std::nullopt
                               : FamilyListRows(folder + gblRoutePart_flangeListName,
                                                HasFolderOfItsOwn(prefix), L"companion");
    if (!rows) {
        list.Enable(false);
        return;
    }
    for (kxcomn::NumberedRow& row : *rows)
        m_companionRows.push_back(std::move(row.fields));
    for (const host::StringList& row : m_companionRows)
        if (!row.empty())
            AddListItem(list, row[0]);
    (void)host::Send(list, host::msg::kComboSetCurSel, 0);
}

// AUTO_SELPARTS: in single-line mode, a family under one of the listed folders of the piping
// parts takes its first variant at once.
bool CPartsSelect::AutoChoiceApplies(const std::wstring& prefix) const
{
    const std::wstring listed = tarvo::ReadOption(L"AUTO_SELPARTS");
    if (listed.empty() || prefix.empty() || gblRoute_doubleLine || m_paletteDoubleLine)
        return false;
    const std::wstring piping = tarvo::JoinPath(
        tarvo::ReadSetting(tarvo::res::kEnvironmentSection, tarvo::res::kRoutePartsKey),
        tarvo::LoadText(tarvo::res::kPipingPartsFolderName));
    const std::wstring family = Comparable(prefix);
    for (std::size_t at = 0; at <= listed.size();) {
        const std::size_t end = std::min(listed.find(L';', at), listed.size());
        const std::wstring entry = listed.substr(at, end - at);
        at = end + 1;
        if (!entry.empty() && family.starts_with(Comparable(piping + entry)))
            return true;
    }
    return false;
}

host::LResult CPartsSelect::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        if (id >= ids::kFirstButton && id < ids::kFirstButton + tarvo::paramparts::kSlotsPerPage) {
            Choose(id - ids::kFirstButton + 1);
            return 0;
        }
    }
    if (m.id == host::msg::kVScroll && m.lParam == Item(ids::kPageBar).AsLParam()) {
        OnPageBar(static_cast<int>(host::LowWord(m.wParam)),
                  static_cast<int>(host::HighWord(m.wParam)));
        return 0;
    }
    return host::Dialog::OnMessage(m);
}

void CPartsSelect::OnPageBar(int code, int thumb)
{
    const host::WindowHandle bar = Item(ids::kPageBar);
    int position = static_cast<int>(host::Send(bar, host::msg::kScrollBarGetPos));
    switch (static_cast<unsigned>(code)) {
        case kLineUp:
            position = std::max(0, position - 1);
            break;
        case kLineDown:
            position = std::min(kLastPage, position + 1);
            break;
        case kPageUp:
        case kTop:
            position = 0;
            break;
        case kPageDown:
        case kBottom:
            position = kLastPage;
            break;
        case kThumbPosition:
        case kThumbTrack:
            position = std::clamp(thumb, 0, kLastPage);
            break;
        default:
            return;
    }
    (void)host::Send(bar, host::msg::kScrollBarSetPos, static_cast<host::WParam>(position));
    ShowPage(position);
}

void CPartsSelect::Choose(int button)
{
    m_chosenButton = button;
    m_page = static_cast<int>(host::Send(Item(ids::kPageBar), host::msg::kScrollBarGetPos));
    TakeListTexts();
    End(host::kIdOk);
}

// The lists' choices as the dialog closes: the size key of the selected size row and the
// companion's display name.
void CPartsSelect::TakeListTexts()
{
    const host::WindowHandle sizes = Item(ids::kSizeList);
    const int size = ListSelection(sizes);
    if (size >= 0 && static_cast<std::size_t>(size) < m_sizeRows.size())
        m_sizeText = m_sizeRows[static_cast<std::size_t>(size)][0];
    m_sizeRows.clear();
    const host::WindowHandle companions = Item(ids::kCompanionList);
    m_companionText = ListItemText(companions, ListSelection(companions));
}
