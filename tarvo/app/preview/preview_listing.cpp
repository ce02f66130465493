// The preview pane's listing of a folder: the parts library's file-name rules, the folder files
// that order and colour the parts, the three pane kinds and the design manager's further items.
#include "tarvo/app/preview/preview_pane.h"
#include "tarvo/pipe/common/preview_tables.h"

#include "kxcomn/data/tables.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/windows/design_manager.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/ui/button.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"

#include <algorithm>

namespace tarvo::pipe::preview {
namespace {

// Builds the item list when a folder is shown. OnShowFolder settles the pane kind, place command
// and line kind, then calls ListRouteParts or LoadEquipmentFolder, adds the tabbed host's own
// items and ends with FillList. The results lie in m_partPaths and, for equipment, in m_attrFiles,
// where the same index holds the table of the same part, so the two must grow together. File names
// carry the meaning: SplitPartName gets from a drawing's name to its table, and GetViewSuffix
// gives the ending that a view adds to a drawing's name.
constexpr wchar_t kRouteSortFile[] = L"部品ソート順.csv";
constexpr wchar_t kDuctVariableFile[] = L"ダクト部品.csv";
constexpr wchar_t kEquipmentListFile[] = L"機器一覧.csv";
constexpr wchar_t kEquipmentSortFile[] = L"ソート順定義.csv";
constexpr wchar_t kSearchResults[] = L"検索結果";
constexpr wchar_t kLastFolderSection[] = L"最終フォルダ";
// Indexed by m_listKind, so the order must stay 0 equipment, 1 pipe route parts, 2 duct route
// parts; RememberFolder turns away other kinds before the lookup.
constexpr const wchar_t* kLastFolderKeys[] = {L"機器", L"配管経路部品", L"ダクト経路部品"};

std::wstring Environment(std::wstring_view key)
{
    return tarvo::ReadSetting(L"環境設定", key);
}

}  // namespace
}  // namespace tarvo::pipe::preview

using namespace tarvo::pipe::preview;

// For route parts "ElbowS-01" gives view 1, the display name "Elbow" and the table "Elbow.csv";
// for equipment (kind 0) the last letter stays, so "Fans-02" gives "Fans". A name without "-" is
// taken whole, and its last letter is kept for route parts too.
tarvo::pipe::preview::PartName CPreView::SplitPartName(const std::wstring& path) const
{
    const host::PathParts parts = host::SplitPath(path);
    PartName name;
    name.fileTitle = parts.baseName;
    name.displayName = parts.baseName;
    if (const int dash = host::FindLast(parts.baseName, L'-'); dash >= 0) {
        name.viewNumber = host::WtoI(host::Mid(parts.baseName, dash + 1));
        name.displayName = host::Left(parts.baseName, dash);
        // dash + 3 steps over "-" and two digits: "Fan-02A" gives "Fan" and "A", together "FanA".
        const std::wstring rest = host::Mid(parts.baseName, dash + 3);
        name.displayName += rest;  // "-" and its two digits removed, anything after kept
        if (m_listKind != 0 && !name.displayName.empty() &&
            std::wstring_view(L"SsDd").find(name.displayName.back()) != std::wstring_view::npos)
            name.displayName.pop_back();
    }
    name.tablePath = parts.drive + parts.folder + name.displayName + L".csv";
    return name;
}

// The first name in m_viewNames gives "-01", the second "-02". A view name not in the list gives
// an empty suffix, so callers then build a name without a view.
std::wstring CPreView::GetViewSuffix(const std::wstring& viewName) const
{
    for (std::size_t i = 0; i < m_viewNames.size(); ++i) {
        if (host::EqualCaseless(m_viewNames[i], viewName))
            return host::Format(L"-%02d", static_cast<int>(i) + 1);
    }
    return {};
}

// Looks the table up by title in the sort rows left by the last LoadEquipmentFolder; the first row
// of that name decides. The answer is 0 whenever a step finds nothing.
std::uint32_t CPreView::GetPartColor(const std::wstring& table) const
{
    if (m_sortRows.empty())
        return 0;
    const std::wstring title = host::SplitPath(table).baseName;
    for (const host::StringList& row : m_sortRows) {
        if (row.empty() || !host::EqualCaseless(row[0], title))
            continue;
        if (row.size() < 3)
            return 0;
        // Column three counts colours from 1, so "1" is the first row of m_colorTable, and 0 or a
        // number past the end gives colour 0.
        const int index = host::WtoI(row[2]) - 1;
        if (index < 0 || index >= static_cast<int>(m_colorTable.size()))
            return 0;
        const host::StringList& colour = m_colorTable[static_cast<std::size_t>(index)];
        const auto part = [&](std::size_t at) {
            return at < colour.size() ? static_cast<std::uint32_t>(host::WtoI(colour[at])) & 0xFF
                                      : 0u;
        };
        // The first component is the lowest byte: 255, 128, 0 gives 255 + 256 * 128 = 33023.
        return part(0) + 256 * part(1) + 65536 * part(2);
    }
    return 0;
}

// Follows three steps from a part to its shared preview: the part's table, whose single field
// names an index table; that table's KBPP, the base name; and a .dxf, or failing that a .kxf, in
// the preview folder. A setting, table or file that is missing ends the search with an empty path.
std::wstring CPreView::FindRoutePartPreview(const std::wstring& path,
                                            const std::wstring& suffix) const
{
    const std::wstring rootSetting = Environment(L"部品ﾌﾟﾚﾋﾞｭｰ");
    if (rootSetting.empty())
        return {};
    const std::wstring root = tarvo::JoinPath(rootSetting, L"");
    const host::StringList table = TableFields(SplitPartName(path).tablePath);
    if (table.size() != 1)
        return {};
    const std::wstring index =
        tarvo::JoinPath(Environment(L"経路部品索引"), table[0] + L".csv");
    const std::wstring base = AttributeValue(TableFields(index), L"KBPP");
    if (base.empty())
        return {};
    for (const wchar_t* extension : {L".dxf", L".kxf"}) {
        const std::wstring candidate = root + base + suffix + extension;
        if (FileThere(candidate))
            return candidate;
    }
    return {};
}

bool CPreView::AddDrawingOrKxf(const std::wstring& path)
{
    for (const std::wstring& candidate : {path, WithExtension(path, L"kxf")}) {
        if (FileThere(candidate)) {
            m_partPaths.push_back(candidate);
            return true;
        }
    }
    return false;
}

// Lists the route parts that have no drawing of their own, under the drawing name they would have.
// AddIconRow then looks for a shared preview with FindRoutePartPreview, which needs the preview
// folder setting; without it there is nothing to add.
void CPreView::AddUnsortedParts(const host::StringList& tables)
{
    if (Environment(L"部品ﾌﾟﾚﾋﾞｭｰ").empty())
        return;
    const wchar_t* suffix = m_doubleLine || m_routeDoubleLine ? L"D-01.dxf" : L"S-01.dxf";
    for (const std::wstring& table : tables) {
        if (host::FindCaseless(table, kRouteSortFile) >= 0 ||
            host::FindCaseless(table, kEquipmentSortFile) >= 0)
            continue;
        bool listed = false;
        // Compared by table, so "ElbowS-01.kxf" counts as listing "Elbow.csv". m_partPaths grows
        // in this loop, so a table named twice is added once.
        for (const std::wstring& path : m_partPaths)
            listed = listed || host::EqualCaseless(SplitPartName(path).tablePath, table);
        if (!listed)
            m_partPaths.push_back(WithoutExtension(table) + suffix);
    }
}

void CPreView::RememberFolder(const std::wstring& folder) const
{
    const CKFrameWnd* frame = Frame();
    const std::wstring file = frame != nullptr ? frame->LastFolderFile() : std::wstring();
    if (file.empty() || m_listKind < 0 || m_listKind > 2)
        return;
    // The whole path is kept, however long.
    (void)host::WriteProfileString(file, kLastFolderSection,
                                   std::wstring_view(kLastFolderKeys[m_listKind]),
                                   std::wstring_view(folder));
}

bool CPreView::IsSingleLineOnly(const std::wstring& folder) const
{
    for (const std::wstring& entry : m_singleLineFolders) {
        if (host::FindCaseless(folder, entry) < 0)
            continue;
        for (const std::wstring& exception : m_singleLineExceptions)
            if (host::FindCaseless(folder, exception) >= 0)
                return false;
        return true;  // only the first matching entry is tested
    }
    return false;
}

void CPreView::OnShowFolder(const wchar_t* requested)
{
    if (requested == nullptr || *requested == L'\0')
        return;
    std::wstring folder = requested;
    // A search-results path that does not exist is led to the folder of that name under the system
    // folder.
    if (!host::PathExists(folder) && host::FindCaseless(folder, kSearchResults) >= 0)
        folder = tarvo::JoinPath(tarvo::SystemFolder(), kSearchResults);
    // The listing code joins folder and file name directly, so the separator must be there.
    if (folder.back() != L'\\')
        folder += L'\\';
    RememberFolder(folder);
    if (m_doubleLineButton)
        m_doubleLine = m_doubleLineButton->Check() == host::kChecked;
    m_partPaths.clear();
    m_attrFiles.clear();
    if (IsTabbedHost()) {
        const int number = HostNumber();
        if (number == 1) {
            m_listKind = 1;
            m_placeCommand = L"KX_PARTS_SELECT";
        } else if (number == 3) {
            m_listKind = 2;
            m_placeCommand = L"KX_DUCT_OTHER";
        } else if (number != -1) {
            m_listKind = 0;
            m_placeCommand = L"KX_KIKI_DESIGN";
        }
        tarvo::PreviewPaneStartValues().kind = m_listKind;
    }
    if (CKFrameWnd* frame = Frame())
        (void)host::Send(frame->Handle(), kShowFolderMessage, 0,
                         host::LParamFromPointer(folder.c_str()));
    m_singleLineOnly = IsSingleLineOnly(folder);
    if (m_singleLineOnly && m_doubleLine) {
        m_currentFolder = folder;
        // Unchecked together with the switch to single line: the next OnShowFolder reads
        // m_doubleLine from the button, and a check left here would bring double line back.
        if (m_doubleLineButton)
            m_doubleLineButton->SetCheck(host::kUnchecked);
        ToggleDoubleLine();
        Handle().Invalidate();
        return;
    }
    if (m_doubleLineButton)
        (void)m_doubleLineButton->Handle().Enable(!m_singleLineOnly);
    m_currentFolder = folder;
    if (m_listKind == 1 || m_listKind == 2)
        ListRouteParts(folder);
    else
        LoadEquipmentFolder(folder);
    if (IsTabbedHost()) {
        AddManagerItems(folder);
        if (m_partPaths.empty())
            AddGenericPictureItems(folder);
    }
    FillList();
}

// The title a listed drawing and a picture are compared by: with its view read as view 1, and
// a trailing "." so that "A-01" does not match "A-010".
std::wstring CPreView::PictureTitle(const std::wstring& path)
{
    std::wstring title = host::SplitPath(path).baseName + L".";
    // "Fan-03.dxf" becomes "Fan-01." and so equals the title of "Fan-01.jpg"; a view above 07 is
    // left as it is.
    for (const wchar_t* view : {L"-02.", L"-03.", L"-04.", L"-05.", L"-06.", L"-07."})
        (void)host::ReplaceAll(title, view, L"-01.");
    return title;
}

void CPreView::AddManagerItems(const std::wstring& folder)
{
    const int number = HostNumber();
    const bool tables = number == 20;
    std::vector<std::wstring> listedTitles;
    for (const std::wstring& path : m_partPaths)
        listedTitles.push_back(PictureTitle(path));
    for (const std::wstring& file : FilesOf(folder, tables ? L"*.csv" : L"*.jpg")) {
        const std::wstring title = PictureTitle(file);
        if (std::any_of(listedTitles.begin(), listedTitles.end(),
                        [&](const std::wstring& t) { return host::EqualCaseless(t, title); }))
            continue;
        const std::wstring stem = WithoutExtension(file);
        const std::wstring table = stem + L".csv";
        // The sub-folder is tested first; its empty table is what OnUsePart recognises as a folder
        // item.
        if (host::PathExists(stem)) {
            m_partPaths.push_back(file);  // a picture standing for the sub-folder of its name
            m_attrFiles.emplace_back();
        } else if ((number == 2 || number == 4 || number == 5) && FileThere(table)) {
            m_partPaths.push_back(file);
            m_attrFiles.push_back(table);
        } else if (tables && host::FindCaseless(table, kEquipmentSortFile) < 0) {
            m_partPaths.push_back(file);
            m_attrFiles.push_back(table);
        }
    }
}

void CPreView::AddGenericPictureItems(const std::wstring& folder)
{
    const int number = HostNumber();
    const std::wstring picture = tarvo::JoinPath(tarvo::SystemFolder(), L"Tarvo.jpg");
    for (const std::wstring& table : FilesOf(folder, L"*.csv")) {
        const host::StringList fields = TableFields(table);
        if (fields.empty())
            continue;
        const auto holds = [&](const wchar_t* name) {
            return std::find(fields.begin(), fields.end(), name) != fields.end();
        };
        // Numbers 20 and 4 take every table with fields, the others only one holding SBNM or S401
        // as a whole field. The rows share one picture path, so for list kind 0 LabelOf tells them
        // apart by their tables.
        if (number == 20 || number == 4 || holds(L"SBNM") || holds(L"S401")) {
            m_partPaths.push_back(picture);
            m_attrFiles.push_back(table);
        }
    }
}

void CPreView::ListRouteParts(const std::wstring& folder)
{
    const bool doubleLine = m_doubleLine || m_routeDoubleLine;
    const wchar_t* primary = doubleLine ? L"D-01.dxf" : L"S-01.dxf";
    const wchar_t* other = doubleLine ? L"S-01.dxf" : L"D-01.dxf";
    const host::StringList sortLines = SortFileNames(folder + kRouteSortFile);
    for (const std::wstring& line : sortLines) {
        if (!IsIconView()) {
            m_partPaths.push_back(folder + line);
            continue;
        }
        const std::wstring base = WithoutExtension(folder + line);
        // In the tabbed host a part without a drawing of the wanted line kind shows the other
        // kind; elsewhere it is left out here, and AddUnsortedParts may still list it.
        if (!AddDrawingOrKxf(base + primary) && IsTabbedHost())
            (void)AddDrawingOrKxf(base + other);
    }
    if (sortLines.empty()) {
        if (!IsIconView()) {
            m_partPaths = FilesOf(folder, L"*.csv");
        } else {
            const std::wstring suffix = doubleLine ? L"D-01" : L"S-01";
            for (const std::wstring& drawing : FilesOf(folder, L"*" + suffix + L".dxf"))
                m_partPaths.push_back(drawing);
            for (const std::wstring& figure : FilesOf(folder, L"*" + suffix + L".kxf"))
                if (!FileThere(WithExtension(figure, L"dxf")))
                    m_partPaths.push_back(figure);
        }
    }
    if (m_listKind == 1 && IsIconView()) {
        host::StringList tables;
        for (const std::wstring& line : sortLines)
            tables.push_back(folder + line);
        AddUnsortedParts(sortLines.empty() ? FilesOf(folder, L"*.csv") : tables);
    }
    // True only with the file and m_doubleLine together; m_routeDoubleLine does not count.
    // PickedPartFiles and HandOverRoutePart read it when a part is used.
    m_ductVariable = FileThere(folder + kDuctVariableFile) && m_doubleLine;
}

void CPreView::LoadEquipmentFolder(const std::wstring& folder)
{
    m_sortRows.clear();
    host::StringList tables;
    const host::StringList listed = TableFields(folder + kEquipmentListFile);
    // A 機器一覧.csv can gather tables from several folders under 標準部品, so each table's own sort row
    // is fetched from its folder; GetPartColor needs those rows for the colours.
    if (!listed.empty()) {
        const std::wstring parts = Environment(L"標準部品");
        for (const std::wstring& entry : listed) {
            const std::wstring table = parts + entry;
            const host::PathParts at = host::SplitPath(table);
            for (host::StringList& row : TableRows(at.drive + at.folder + kEquipmentSortFile))
                if (!row.empty() && host::EqualCaseless(row[0], at.baseName))
                    m_sortRows.push_back(std::move(row));
            tables.push_back(table);
        }
    } else {
        // The sort file fixes both order and contents; the folder's tables are all taken only when
        // it gives no rows.
        m_sortRows = TableRows(folder + kEquipmentSortFile);
        for (const host::StringList& row : m_sortRows)
            if (!row.empty())
                tables.push_back(folder + row[0] + L".csv");
        if (m_sortRows.empty())
            tables = FilesOf(folder, L"*.csv");
    }
    const std::wstring suffix = GetViewSuffix(ViewMenuEntry(m_viewIndex));
    for (const std::wstring& table : tables) {
        if (!IsIconView()) {
            m_partPaths.push_back(table);
            m_attrFiles.push_back(table);
            continue;
        }
        const host::StringList fields = TableFields(table);
        if (fields.empty())
            continue;
        std::wstring name = m_doubleLine ? AttributeValue(fields, L"SDNM") : AttributeValue(fields, L"SSNM");
        if (m_doubleLine && name.empty())
            name = AttributeValue(fields, L"SSNM");
        if (name.empty()) {
            if (IsTabbedHost() && HostNumber() == 20) {
                m_partPaths.push_back(table);
                m_attrFiles.push_back(table);
            }
            continue;
        }
        // A parametric part is pictured by the drawing its SPNM names, when it names one.
        if (const std::wstring spnm = AttributeValue(fields, L"SPNM");
            IsParametricPart(table, fields, name) && !spnm.empty()) {
            // "Duct.dxf" gives "Duct"; dot > 0 keeps a name that starts with its only dot from
            // becoming empty.
            const int dot = host::FindLast(spnm, L'.');
            name = dot > 0 ? host::Left(spnm, dot) : spnm;
        }
        const host::PathParts at = host::SplitPath(table);
        // Not checked for existence: for "Fan" and suffix "-01" the entry is "Fan-01.dxf", and
        // AddIconRow turns to the .kxf when only that is there.
        m_partPaths.push_back(at.drive + at.folder + name + suffix + L".dxf");
        m_attrFiles.push_back(table);
    }
    tarvo::ChosenPartValues& chosen = tarvo::ChosenPart();
    // Cleared at each equipment listing, so flags from the previous folder do not outlast it when
    // the option is off.
    chosen.OutletLayoutFlag = 0;
    chosen.OutletSideLayoutFlag = 0;
    if (host::EqualCaseless(tarvo::ReadOption(L"KIKI_SEIKIKO"), L"ON")) {
        const bool outlets = !TableRows(folder + L"制気口配置.csv").empty();
        const bool sides = !TableRows(folder + L"制気口側面配置.csv").empty();
        // A side layout also sets the general flag, so these lines cannot leave
        // OutletSideLayoutFlag at 1 with OutletLayoutFlag at 0.
        chosen.OutletLayoutFlag = outlets || sides ? 1 : 0;
        chosen.OutletSideLayoutFlag = sides ? 1 : 0;
    }
    gblKiki_seikikoMode = chosen.OutletLayoutFlag;
    chosen.PenetrationLayoutFlag = TableRows(folder + L"貫通孔配置.csv").empty() ? 0 : 1;
}

