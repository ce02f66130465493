// The reading side of the duct palette's cascade.
#include "tarvo/duct/palette/duct_view_cascade_lists.h"

#include "tarvo/common/files/duct_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_lists.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/route/folder_lists.h"

#include "host/base/text.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace tarvo::duct {
namespace {

// The entry of entries equal to current (caseless), else the first; entries is not empty.
std::size_t ChosenIndex(const host::StringList& entries, const std::wstring& current)
{
    return static_cast<std::size_t>(std::max(DuctView_IndexOfNoCase(current, entries), 0));
}

}  // namespace

std::wstring PaletteRouteFolder(const CDuctView& palette)
{
    if (!palette.m_strRouteFolder.empty())
        return palette.m_strRouteFolder;
    return LoadText(DuctPaletteGlobals().busDuctMode == 1 ? res::kBusDuctRouteFolder
                                                          : res::kDuctRouteFolder);
}

std::wstring PaletteProjectName()
{
    return DuctPaletteGlobals().busDuctMode == 1 ? std::wstring() : CurrentProjectName();
}

bool ReadUseChoice(const CDuctView& palette, const std::wstring& division, CascadeChoice& choice)
{
    host::StringList uses;
    const std::wstring folder = PaletteRouteFolder(palette);
    if (KxPrj_ReadDuctUses(PaletteProjectName().c_str(), division.c_str(), uses,
                           folder.c_str()) <= 0)
        return false;
    choice.use = uses[ChosenIndex(uses, palette.m_strUse)];
    choice.uses = std::move(uses);
    return true;
}

bool ReadTypeChoice(const CDuctView& palette, const std::wstring& division, CascadeChoice& choice)
{
    host::StringList types;
    const std::wstring folder = PaletteRouteFolder(palette);
    if (KxPrj_ReadDuctMaterial1(PaletteProjectName().c_str(), division.c_str(),
                                choice.use.c_str(), types, folder.c_str()) <= 0)
        return false;
    choice.type = types[ChosenIndex(types, palette.m_strType)];
    choice.types = std::move(types);
    return true;
}

bool ReadMaterialChoice(const CDuctView& palette, const std::wstring& division,
                        CascadeChoice& choice)
{
    host::StringList tables;
    const std::wstring folder = PaletteRouteFolder(palette);
    if (KxPrj_ReadDuctMaterials(PaletteProjectName().c_str(), division.c_str(),
                                choice.use.c_str(), choice.type.c_str(), tables,
                                folder.c_str()) <= 0)
        return false;
    host::StringList names;
    RootComn_MaterialComboboxDataChange(tables, names);
    const std::size_t chosen = ChosenIndex(names, palette.m_strMaterial);
    choice.material = names[chosen];
    choice.sizeTable = tables[chosen];
    choice.materialTables = std::move(tables);
    choice.materialNames = std::move(names);
    return true;
}

void FillChoiceList(CDuctView& palette, int listId, const host::StringList& entries,
                    const std::wstring& select)
{
    // A list the model holds is filled there and the window shows it.
    if (const DuctPaletteField* field = ModelField(listId);
        field != nullptr && palette.ModelList(*field) != nullptr) {
        const auto found = std::find(entries.begin(), entries.end(), select);
        int row = entries.empty() ? -1 : 0;
        if (found != entries.end())
            row = static_cast<int>(found - entries.begin());
        FillModelList(palette, *field, entries, row);
        return;
    }
    DuctView_ClearCombo(&palette, listId);
    DuctView_FillCombo(&palette, listId, entries, false, select.c_str());
}

}  // namespace tarvo::duct
