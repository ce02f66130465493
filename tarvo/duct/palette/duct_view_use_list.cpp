// The palette's division and use lists from the parts library and the current project, the
// size-table path of its choice, and the size table shown in the design manager.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/common/windows/design_manager.h"
#include "tarvo/common/files/duct_readers.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_library_paths.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_use_list.h"
#include "tarvo/duct/palette/duct_view_cascade_lists.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_lists.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cstddef>
#include <string>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace {

constexpr wchar_t kUseCodeId[] = L"S303";
constexpr wchar_t kNoUseCode[] = L"  ";  // a use table without S303
// The design manager's number of its duct-table row.
constexpr int kManagerDuctTableRow = 4;

bool BusDuctMode()
{
    return tarvo::duct::DuctPaletteGlobals().busDuctMode == 1;
}

// The use tables of the division folder in its order file's order, without hyphenated ones.
host::StringList UseTables(const std::wstring& divisionFolder)
{
    host::StringList tables;
    std::wstring unused;
    RootComn_KindComboboxDataSetting(divisionFolder.c_str(), tables, unused);
    host::StringList kept;
    for (std::wstring& table : tables)
        if (DuctView_IsHyphenatedTableName(nullptr, table) == 0)
            kept.push_back(std::move(table));
    return kept;
}

// For each use the project names, the first table named after it, in the project's order.
host::StringList ProjectUseTables(const host::StringList& tables, const host::StringList& uses)
{
    host::StringList kept;
    for (const std::wstring& use : uses)
        for (const std::wstring& table : tables)
            if (host::SplitPath(table).baseName == use) {
                kept.push_back(table);
                break;
            }
    return kept;
}

// The use code of a use table: the field after its first S303 (two blanks without one); empty
// when the table cannot be read.
std::wstring UseCodeOfTable(const std::wstring& path)
{
    const host::StringList fields = tarvo::duct::ReadUseTable(path);
    if (fields.empty())
        return {};
    const std::wstring* code = tarvo::duct::FieldAfter(fields, kUseCodeId);
    return code != nullptr ? *code : std::wstring(kNoUseCode);
}

std::wstring SizeTablePath(const std::wstring& partsFolder, const std::wstring& routeFolder,
                           const std::wstring& division, const std::wstring& use,
                           const std::wstring& type, const std::wstring& material)
{
    return host::Format(L"%s%s\\%s\\%s\\%s\\%s\\%s.csv", partsFolder, routeFolder, division, use,
                        type, material, material);
}

}  // namespace

std::wstring CDuctView::GetUseCode(int row) const
{
    const host::WindowHandle list = Item(ids::kUseList);
    if (row < 0 || row >= ctl::Count(list))
        return {};
    const auto data = host::Send(list, host::msg::kComboGetItemData, static_cast<host::WParam>(row));
    if (data < 1 || static_cast<std::size_t>(data) > m_useCodes.size())
        return {};
    return m_useCodes[static_cast<std::size_t>(data) - 1];
}

std::wstring CDuctView::GetUseName(int row) const
{
    return ctl::ItemText(Item(ids::kUseList), row);
}

void CDuctView::SetUseRows(const host::StringList& codes, const host::StringList& names)
{
    const host::WindowHandle list = Item(ids::kUseList);
    ctl::Reset(list);
    m_useCodes.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int row = ctl::Add(list, names[i]);
        m_useCodes.push_back(i < codes.size() ? codes[i] : std::wstring());
        if (row >= 0)
            (void)host::Send(list, host::msg::kComboSetItemData, static_cast<host::WParam>(row),
                             static_cast<host::LParam>(m_useCodes.size()));
    }
    // The model holds the names the control shows (the control keeps their codes), nothing
    // chosen as the control's reset leaves it.
    m_useList.Fill(names);
}

void CDuctView::LoadUseList(const std::wstring& division, const std::wstring& wanted)
{
    const std::wstring routeFolder = tarvo::duct::CurrentRouteFolder();
    if (!DuctView_HasPartsSetting())
        return;
    const std::wstring partsFolder = tarvo::duct::StandardPartsFolder();
    const std::wstring project = tarvo::duct::PaletteProjectName();
    host::StringList projectUses;
    (void)KxPrj_ReadDuctUses(project.c_str(), division.c_str(), projectUses, routeFolder.c_str());
    const std::wstring divisionFolder = partsFolder + routeFolder + L"\\" + division;
    host::StringList tables = UseTables(divisionFolder);
    if (!project.empty())
        tables = ProjectUseTables(tables, projectUses);

    const host::WindowHandle list = Item(ids::kUseList);
    host::StringList codes;
    host::StringList names;
    host::StringList useTables;
    int chosen = -1;
    for (const std::wstring& table : tables) {
        const std::wstring name = host::SplitPath(table).baseName;
        const std::wstring useTable = host::Format(L"%s\\%s\\%s.csv", divisionFolder, name, name);
        const std::wstring code = UseCodeOfTable(useTable);
        const std::wstring& compared = BusDuctMode() ? name : code;
        if (chosen < 0 && host::EqualCaseless(compared, wanted))
            chosen = static_cast<int>(names.size());
        codes.push_back(code);
        names.push_back(name);
        useTables.push_back(useTable);
    }
    SetUseRows(codes, names);
    ctl::Enable(list, !names.empty());
    if (!names.empty()) {
        if (chosen < 0)
            chosen = 0;
        tarvo::duct::ChooseModelRow(*this, tarvo::duct::DuctPaletteField::Use, chosen);
        m_strUseCode = codes[static_cast<std::size_t>(chosen)];
        m_strUse = names[static_cast<std::size_t>(chosen)];
        m_strPartsTable = useTables[static_cast<std::size_t>(chosen)];
    }
    ShowSizeFields(division);
}

void CDuctView::LoadDivisionList(bool direct)
{
    const std::wstring routeFolder = tarvo::duct::CurrentRouteFolder();
    const std::wstring project = tarvo::duct::PaletteProjectName();
    host::StringList divisions;
    (void)KxPrj_ReadDuctSystems(project.c_str(), divisions, routeFolder.c_str());
    m_divisionList.Fill(divisions);
    m_divisionList.Choose(divisions.empty() ? -1 : 0);
    tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::Division);
    const host::WindowHandle list = Item(ids::kDivisionList);
    const tarvo::duct::DuctOptionSwitches& options = tarvo::duct::DuctOptions();
    if (options.rvmVariant) {
        UpdateHeightDisplay(0);
        UpdateSystemCombo(0);
    } else if (options.elRoute) {
        UpdateHeightDisplay(0);
    }
    // The division change runs in the palette's own handler of list 401.
    ctl::AnnounceSelection(Handle(), ids::kDivisionList, list, !direct);
}

int CDuctView::BuildSizeTablePath(std::wstring& path, std::wstring& division)
{
    const std::wstring routeFolder = tarvo::duct::CurrentRouteFolder();
    division = m_divisionList.ChosenText();
    const std::wstring use = GetUseName(ctl::Selection(Item(ids::kUseList)));
    const std::wstring type = ctl::SelectedText(Item(ids::kTypeList));
    const std::wstring material = ctl::SelectedText(Item(ids::kMaterialList));
    path = SizeTablePath(tarvo::duct::StandardPartsFolder(), routeFolder, division, use, type,
                         material);
    m_strPartsTable = path;
    return 0;
}

void CDuctView::MakeSizeTablePath()
{
    const std::wstring routeFolder = tarvo::duct::CurrentRouteFolder();
    m_strPartsTable = SizeTablePath(tarvo::duct::StandardPartsFolder(), routeFolder, m_strDivision,
                                    m_strUse, m_strType, m_strMaterial);
}

void CDuctView::FilterUseCombo(const std::wstring& partsFolder, const std::wstring& division)
{
    const std::wstring routeFolder = tarvo::duct::CurrentRouteFolder();
    const std::wstring project = tarvo::duct::PaletteProjectName();
    const host::WindowHandle list = Item(ids::kUseList);
    host::StringList codes;
    host::StringList names;
    for (int row = 0; row < ctl::Count(list); ++row) {
        const std::wstring use = GetUseName(row);
        host::StringList types;
        (void)KxPrj_ReadDuctMaterial1(project.c_str(), division.c_str(), use.c_str(), types,
                                      routeFolder.c_str());
        if (types.empty())
            continue;
        host::StringList tables;
        (void)KxPrj_ReadDuctMaterials(project.c_str(), division.c_str(), use.c_str(),
                                      types.front().c_str(), tables, routeFolder.c_str());
        if (tables.empty())
            continue;
        const std::wstring material = host::SplitPath(tables.front()).baseName;
        const std::wstring product =
            host::Format(L"%s%s\\%s\\%s\\%s\\%s\\%s.pro", partsFolder, routeFolder, division, use,
                         types.front(), material, material);
        // A use whose product file cannot be used is said with the file and not listed.
        host::StringList fields;
        if (!tarvo::duct::ReadProductProfile(product, fields))
            continue;
        codes.push_back(fields.front());
        names.push_back(use);
    }
    SetUseRows(codes, names);
    ctl::Enable(list, true);
    tarvo::duct::ChooseModelRow(*this, tarvo::duct::DuctPaletteField::Use, names.empty() ? -1 : 0);
}

void DuctView_ReloadDivisionList()
{
    if (CDuctView* palette = tarvo::duct::DuctPalette(); palette != nullptr && palette->Handle().Exists())
        palette->LoadDivisionList(true);
}

void DuctView_ShowSizeTableInManager()
{
    const CDuctView* palette = tarvo::duct::DuctPalette();
    if (palette == nullptr)
        return;
    const std::wstring routeFolder = tarvo::duct::CurrentRouteFolder();
    const std::wstring use =
        palette->GetUseName(ctl::Selection(palette->Item(ids::kUseList)));
    std::wstring& path = tarvo::duct::DuctPaletteGlobals().managerTablePath;
    path = SizeTablePath(tarvo::duct::StandardPartsFolder() + L"\\", routeFolder,
                         palette->m_divisionList.ChosenText(), use,
                         ctl::SelectedText(palette->Item(ids::kTypeList)),
                         ctl::SelectedText(palette->Item(ids::kMaterialList)));
    CKFrameWnd* frame = DesignManagerFrame();
    if (frame == nullptr || frame->GetSelectedNumber() != kManagerDuctTableRow)
        return;
    ShowPartAttributesInGrid(frame->GetAttGridView(0), path, 0);
}
