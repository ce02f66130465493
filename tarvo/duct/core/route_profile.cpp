// The route attribute table path and product profile of the duct palette's choices.
#include "tarvo/duct/core/route_profile.h"

#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/route_layer_table.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/library/table_memo.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/text.h"
#include "host/db/color.h"

#include <optional>
#include <string>

namespace {


constexpr int kLineWeightFlag = 1;
constexpr int kLinetypeFlag = 2;
constexpr int kColourFlag = 4;
constexpr int kLayerFlag = 8;
using tarvo::duct::PaletteChoice;

// The table path of the palette's choices with extension; none when a choice is empty, unsafe or
// (the division) not in the shape's division list.
std::optional<std::wstring> ChoicePath(const tarvo::duct::DuctPaletteModel& palette,
                                       const wchar_t* extension)
{
    const std::wstring shape =
        PaletteChoice(palette, tarvo::duct::DuctPaletteField::Division, palette.m_strDivision);
    const std::wstring division =
        PaletteChoice(palette, tarvo::duct::DuctPaletteField::Use, palette.m_strUse);
    const int rectangular = shape == tarvo::LoadText(tarvo::res::kRectangularDuct) ? 1 : 0;
    std::wstring unusedUse;
    const std::wstring divisionFolder =
        DuctCore_GetKindUse(rectangular, division, unusedUse) ? division : std::wstring();
    const std::wstring use =
        PaletteChoice(palette, tarvo::duct::DuctPaletteField::Type, palette.m_strType);
    const std::wstring system =
        PaletteChoice(palette, tarvo::duct::DuctPaletteField::Material, palette.m_strMaterial);
    return tarvo::duct::LibraryFilePath(tarvo::duct::MemoStandardPartsFolder(),
                                        tarvo::duct::CurrentRouteFolder(),
                                        {shape, divisionFolder, use, system, system}, extension);
}

bool Wanted(int flags, int flag)
{
    return flags == 0 || (flags & flag) != 0;
}

void ApplyProfileLines(bool doubleLine, const std::wstring& profilePath, int flags)
{
    host::StringList fields;
    if (!tarvo::duct::ReadProductProfile(profilePath, fields))
        return;
    if (Wanted(flags, kLineWeightFlag)) {
        const std::wstring weight =
            doubleLine ? DuctCore_LineWeightToText(static_cast<int>(gblComn_ductLineWeight))
                       : fields[1];
        KxComn_SetCurLineWeight(weight.c_str(), 0);
    }
    if (Wanted(flags, kLinetypeFlag))
        KxComn_SetCurCeltype(fields[2].c_str(), 0);
}

}  // namespace

int DuctCore_SetRouteAttrTablePath(tarvo::duct::DuctPaletteModel* palette)
{
    if (palette == nullptr)
        return -1;
    palette->m_strPartsTable = ChoicePath(*palette, L".csv").value_or(std::wstring());
    return 0;
}

int DuctCore_ApplyRouteProfile(const tarvo::duct::DuctPaletteModel* palette, int flags)
{
    if (palette == nullptr)
        return -1;
    const auto tablePath = ChoicePath(*palette, L".csv");
    if (!tablePath)
        return -1;
    tarvo::duct::ApplyRouteLook(*tablePath, flags, palette->IsToolCheckOn() != 0);
    return 0;
}

void tarvo::duct::ApplyRouteLook(const std::wstring& tablePath, int flags, bool doubleLine)
{
    const std::wstring base = tablePath.substr(0, tablePath.size() - 4);  // without ".csv"
    ApplyProfileLines(doubleLine, base + L".pro", flags);
    std::wstring layer;
    host::Color colour;
    if (LookUpRouteLayer(tablePath, layer, colour) != 0)
        return;
    if (Wanted(flags, kColourFlag))
        KxComn_SetCurColor(colour.Index(), 0);
    if (Wanted(flags, kLayerFlag))
        KxComn_SetCurLayer(layer.c_str(), 0);
}
