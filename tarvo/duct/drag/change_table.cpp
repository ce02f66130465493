// The change table read and applied to the duct palette's type and material lists.
#include "tarvo/duct/drag/change_table.h"

#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_size_defaults.h"

#include "kxcomn/data/tables.h"

#include "host/base/text.h"

#include <optional>
#include <string>

namespace tarvo::duct {

std::optional<std::wstring> ChangeTablePath(const tarvo::duct::DuctPaletteModel& palette)
{
    return LibraryFilePath(StandardPartsFolder(), CurrentRouteFolder(),
                           {palette.m_strDivision, palette.m_strUse, palette.m_strType,
                            palette.m_strMaterial, palette.m_strMaterial},
                           L".chg");
}

}  // namespace tarvo::duct

void DuctCore_ApplyChangeTable(tarvo::duct::DuctPaletteModel* palette)
{
    if (palette == nullptr)
        return;
    const auto path = tarvo::duct::ChangeTablePath(*palette);
    if (!path)
        return;
    host::StringList fields;
    if (KxComn_ReadConfigFile(path->c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return;
    // The table holds "type|material": both fields are needed, and counting them from the first
    // keeps a two-field table from being read past its end.
    if (fields.size() < 2)
        return;
    // Each field names the beginning of a list item; the item found is the one selected.
    const int typeRow = palette->FindDuctType(fields[0]);
    if (typeRow < 0)
        return;
    const std::wstring type = palette->FieldItemText(tarvo::duct::DuctPaletteField::Type, typeRow);
    const int keepSizes = 1;  // refill the lists, keep the sizes the route is drawn with
    const auto defaults = tarvo::duct::PaletteSizeDefaults();
    std::wstring oldType;
    palette->GetDuctTypeText(oldType);
    palette->SetTypeText(type);
    palette->UpdateMaterialCombosByType(defaults, &keepSizes);
    const int materialRow = palette->FindMaterial(fields[1]);
    if (materialRow < 0) {
        palette->SetTypeText(oldType);
        palette->UpdateMaterialCombosByType(defaults, &keepSizes);
        return;
    }
    palette->SetMaterialText(
        palette->FieldItemText(tarvo::duct::DuctPaletteField::Material, materialRow));
    palette->UpdateMaterialCombos(defaults, &keepSizes);
}
