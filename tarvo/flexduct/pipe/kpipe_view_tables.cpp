// The flexible-pipe palette's tables: the divisions and uses below
// "<standard parts>\経路\可とう配管", the part table, product file and material list of the chosen
// use, the diameters and bend/tee folder of the chosen material, and the line style and layer that
// follow the choice.
#include "tarvo/flexduct/pipe/kpipe_view.h"

#include "tarvo/common/files/project_file.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/material_definition.h"
#include "tarvo/common/routines/material_joint_table.h"
#include "tarvo/common/routines/material_size_rows.h"
#include "tarvo/common/routines/route_layer_table.h"
#include "tarvo/common/routines/use_tables.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/flexduct/pipe/kpipe_route_values.h"
#include "tarvo/flexduct/pipe/kpipe_view_ids.h"

#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/color.h"

#include <optional>
#include <vector>

namespace {

namespace kpipe_ids = tarvo::flexpipe::view_ids;
namespace ctl = tarvo::duct::controls;

constexpr wchar_t kKPipeRouteFolder[] = L"\\経路\\可とう配管";

// The rows of the use's part table; empty when it cannot be read.
std::vector<host::StringList> KPipePartTableRows(const std::wstring& path)
{
    std::vector<host::StringList*> owned;
    std::vector<host::StringList> rows;
    if (KxComn_ReadConfigFile(path.c_str(), owned, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : owned)
            if (row != nullptr)
                rows.push_back(*row);
    KxComn_RemoveAllFree(owned);
    return rows;
}

// "<standard parts>\経路\可とう配管\a\b..." when every name is a safe folder name; nullopt
// otherwise (or without the standard-parts setting).
std::optional<std::wstring> KPipeBelowRoute(std::initializer_list<std::wstring_view> names)
{
    const std::wstring parts = tarvo::project::StandardPartsFolder();
    if (parts.empty())
        return std::nullopt;
    std::wstring path = parts + kKPipeRouteFolder;
    for (const std::wstring_view name : names) {
        if (name.empty() || !tarvo::duct::IsSafePathComponent(name))
            return std::nullopt;
        path += L'\\';
        path += name;
    }
    return path;
}

// The file name of a path without its folder and extension.
std::wstring KPipeBaseName(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

// The name of the folder holding the path.
std::wstring KPipeFolderName(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return {};
    const std::wstring parent = path.substr(0, slash);
    const std::size_t up = parent.find_last_of(L"\\/");
    return up == std::wstring::npos ? parent : parent.substr(up + 1);
}

// The value after key in a part table's rows (item id in field 2, value in field 3).
std::wstring KPipeItemValue(const std::vector<host::StringList>& rows, std::wstring_view key)
{
    for (const host::StringList& row : rows)
        if (row.size() > 3 && row[2] == key)
            return row[3];
    return {};
}

}  // namespace

void CKPipeView::ApplyDivision()
{
    host::StringList divisions;
    std::wstring first;
    (void)RootComn_DivisionComboboxDataSetting(kKPipeRouteFolder, divisions, first);
    const host::WindowHandle list = Item(kpipe_ids::kDivisionList);
    ctl::Reset(list);
    for (const std::wstring& division : divisions)
        (void)ctl::Add(list, division);
    ctl::Select(list, 0);
}

void CKPipeView::ListUses()
{
    ReadControls();
    const auto folder = KPipeBelowRoute({m_strDivision});
    const host::WindowHandle list = Item(kpipe_ids::kUseList);
    ctl::Reset(list);
    m_useRows.clear();
    if (folder) {
        // A use folder holds the part table named after it; one whose table is gone is said.
        for (const std::wstring& table : tarvo::ListedUseTables(*folder)) {
            const std::wstring use = KPipeBaseName(table);
            if (use != KPipeFolderName(table))
                continue;
            // A product file that cannot be used is said; the use is listed without a product.
            host::StringList product;
            const bool read = tarvo::duct::ReadProductProfile(
                *folder + L"\\" + use + L"\\" + use + L".pro", product);
            m_useRows.push_back({tarvo::flexpipe::ProductColumn(read ? product[0] : L""), use});
            (void)ctl::Add(list, use);
        }
    }
    ctl::Select(list, 0);
    ApplyUse();
}

void CKPipeView::ApplyUse()
{
    ReadControls();
    // The part table of the use: its height, bend key and materials.
    RefreshRouteStyle();
    const std::vector<host::StringList> part = KPipePartTableRows(m_strPartTable);
    std::wstring height = KPipeItemValue(part, L"S401");
    if (height.empty())
        height = L"0";
    SelectNumberText(kpipe_ids::kHeightList, height);
    m_strBendKey = KPipeItemValue(part, L"S330");
    const host::WindowHandle materials = Item(kpipe_ids::kMaterialList);
    ctl::Reset(materials);
    // A material definition that is missing or names none is said.
    if (!m_strPartFolder.empty())
        for (const std::wstring& name :
             tarvo::MaterialDefinitionFields(m_strPartFolder + L"\\材質定義.mtl"))
            if (!name.empty())
                (void)ctl::Add(materials, name);
    ctl::Select(materials, 0);
    ReadControls();
    ApplyMaterial();
}

void CKPipeView::ApplyMaterial()
{
    ReadControls();
    const std::wstring system = tarvo::SystemFolder();
    m_strSizeTable.clear();
    m_strBendTable.clear();
    m_strTeeFolder.clear();
    m_strBendThird.clear();
    if (m_strMaterial.empty() || !tarvo::duct::IsSafePathComponent(m_strMaterial) ||
        system.empty())
        return;
    m_strSizeTable = host::Format(L"%s\\材質\\可とう配管\\%s-RT.csv", system, m_strMaterial);
    m_strBendTable = host::Format(L"%s\\材質\\可とう配管\\%s-RB.csv", system, m_strMaterial);
    // The sizes the table can give, each once; without one the list stays empty and no size is
    // chosen, the table's faults said by its reader.
    const std::wstring shown = m_strSize;
    const host::WindowHandle list = Item(kpipe_ids::kDiameterList);
    ctl::Reset(list);
    for (const host::StringList& row : tarvo::ListedSizeRows(m_strSizeTable))
        if (!row.front().empty())
            (void)ctl::Add(list, row.front());
    const int kept = ctl::FindExact(list, shown);
    ctl::Select(list, kept >= 0 ? kept : 0);
    // The tee folder of the bend key: a row missing or a folder leading out of the route-parts
    // index is said, and the branches get no tee.
    if (!m_strBendKey.empty())
        if (const auto row = tarvo::ReadJointRowOfCode(m_strBendTable, m_strBendKey)) {
            m_strTeeFolder = (*row)[1];
            m_strBendThird = row->size() > 2 ? (*row)[2] : std::wstring();
        }
    ReadControls();
}

void CKPipeView::RefreshRouteStyle()
{
    ReadControls();
    const auto folder = KPipeBelowRoute({m_strDivision, m_strUse});
    if (!folder)
        return;
    m_strPartFolder = *folder;
    m_strPartTable = host::Format(L"%s\\%s.csv", *folder, m_strUse);
    // The product file: two heading lines, then product, line weight and linetype; one that
    // cannot be used is said with its file, line and field.
    host::StringList product;
    if (tarvo::duct::ReadProductProfile(host::Format(L"%s\\%s.pro", *folder, m_strUse), product)) {
        KxComn_SetCurLineWeight(product[1].c_str(), 1);
        KxComn_SetCurCeltype(product[2].c_str(), 1);
    }
    std::wstring layer;
    host::Color colour;
    if (LookUpRouteLayer(*folder, layer, colour) == 0) {
        KxComn_SetCurColor(colour.Index(), 1);
        KxComn_SetCurLayer(layer.c_str(), 1);
    }
}
