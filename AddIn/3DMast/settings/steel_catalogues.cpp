#include "AddIn/3DMast/settings/steel_catalogues.h"

#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/data/tables.h"

#include <cwchar>

namespace mast {

namespace {

SteelCatalogues& CatalogueHolder()
{
    static SteelCatalogues lists;
    return lists;
}

int OrderNumber(const std::wstring& text)
{
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

// For i = 1 .. n, the first record (of width fields, its number the last) numbered i; take
// receives the index of the record's first field.
template <typename Take>
void TakeInCatalogueOrder(const host::StringList& fields, std::size_t width, Take take)
{
    const std::size_t records = fields.size() / width;  // those that have their number
    for (std::size_t i = 1; i <= records; ++i) {
        for (std::size_t r = 0; r < records; ++r) {
            if (OrderNumber(fields[r * width + width - 1]) == static_cast<int>(i)) {
                take(r * width);
                break;
            }
        }
    }
}

host::StringList ReadCatalogue(const std::wstring& relative)
{
    host::StringList fields;
    const std::wstring path = steel3d::Steel3D_State().catalogueFolder + relative;
    if (KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        fields.clear();
    return fields;
}

}  // namespace

SteelCatalogues& Catalogues()
{
    return CatalogueHolder();
}

void ResetCatalogues()
{
    CatalogueHolder() = SteelCatalogues{};
}

void SortCatalogueNames(const host::StringList& fields, host::StringList& names)
{
    TakeInCatalogueOrder(fields, 2, [&](std::size_t first) { names.push_back(fields[first]); });
}

void SortPipeCatalogue(const host::StringList& fields, host::StringList& names,
                       host::StringList& diameters)
{
    TakeInCatalogueOrder(fields, 3, [&](std::size_t first) {
        names.push_back(fields[first]);
        diameters.push_back(fields[first + 1]);
    });
}

void LoadSteelCatalogues()
{
    const host::StringList rods = ReadCatalogue(L"\\丸鋼\\丸鋼.odr");
    const host::StringList flatBars = ReadCatalogue(L"\\平鋼\\平鋼.odr");
    const host::StringList pipes = ReadCatalogue(L"\\パイプ\\パイプ.odr");
    const host::StringList angles = ReadCatalogue(L"\\Ｌ形鋼\\Ｌ形鋼.odr");
    ResetCatalogues();
    SteelCatalogues& lists = Catalogues();
    SortCatalogueNames(rods, lists.rodNames);
    SortCatalogueNames(flatBars, lists.flatBarNames);
    SortPipeCatalogue(pipes, lists.pipeNames, lists.pipeDiameters);
    SortCatalogueNames(angles, lists.angleNames);
}

const host::StringList* CatalogueNamesOfKind(const std::wstring& kindName)
{
    SteelCatalogues& lists = Catalogues();
    if (kindName == L"丸鋼")
        return &lists.rodNames;
    if (kindName == L"平鋼")
        return &lists.flatBarNames;
    if (kindName == L"パイプ")
        return &lists.pipeNames;
    if (kindName == L"Ｌ形鋼")
        return &lists.angleNames;
    return nullptr;
}

}  // namespace mast
