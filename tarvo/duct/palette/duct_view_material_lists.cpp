// The palette's type and material lists and the size-table path they choose.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "kxcomn/data/route/folder_lists.h"

#include "host/base/format.h"

#include <string>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;
using tarvo::duct::StandardPartsFolder;

void CDuctView::UpdateMaterialCombosByType(int typeIndex)
{
    const host::WindowHandle types = Item(ids::kTypeList);
    if (typeIndex >= 0 && typeIndex < ctl::Count(types))
        m_strType = ctl::ItemText(types, typeIndex);
    const std::wstring typeFolder =
        host::Format(L"%s%s\\%s\\%s\\%s", StandardPartsFolder(), m_strRouteFolder, m_strDivision,
                     m_strUse, m_strType);
    host::StringList tables;
    host::StringList names;
    std::wstring unused;
    RootComn_MaterialComboboxDataSetting(typeFolder.c_str(), tables, unused);
    RootComn_MaterialComboboxDataChange(tables, names);
    const host::WindowHandle materials = Item(ids::kMaterialList);
    ctl::Reset(materials);
    for (const std::wstring& name : names)
        (void)ctl::Add(materials, name);
    int chosen = ctl::FindExact(materials, m_strMaterial);
    if (chosen < 0 && !names.empty())
        chosen = 0;
    ctl::Select(materials, chosen);
    UpdateMaterialCombos(chosen);
}

void CDuctView::UpdateMaterialCombos(int materialIndex)
{
    const host::WindowHandle materials = Item(ids::kMaterialList);
    if (materialIndex >= 0 && materialIndex < ctl::Count(materials))
        m_strMaterial = ctl::ItemText(materials, materialIndex);
    UpdateSizeTablePath();
}

void CDuctView::UpdateSizeTablePath()
{
    MakeSizeTablePath();
}
