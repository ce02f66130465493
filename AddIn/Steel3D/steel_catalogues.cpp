#include "AddIn/Steel3D/steel_catalogues.h"

#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/data/tables.h"

#include <cwchar>

namespace steel3d {

namespace {

int CatalogueOrderNumber(const std::wstring& text)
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
            if (CatalogueOrderNumber(fields[r * width + width - 1]) == static_cast<int>(i)) {
                take(r * width);
                break;
            }
        }
    }
}

host::StringList* CatalogueListOfKind(SteelCatalogues& lists, const std::wstring& kindName)
{
    if (kindName == L"Ｈ形鋼")
        return &lists.hBeamNames;
    if (kindName == L"Ｃ形鋼")
        return &lists.channelNames;
    if (kindName == L"平鋼")
        return &lists.flatBarNames;
    if (kindName == L"丸鋼")
        return &lists.rodNames;
    if (kindName == L"パイプ")
        return &lists.pipeNames;
    if (kindName == L"Ｌ形鋼")
        return &lists.angleNames;
    return nullptr;
}

}  // namespace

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

host::StringList ReadSteelCatalogue(const std::wstring& kindName)
{
    host::StringList fields;
    const std::wstring path =
        Steel3D_State().catalogueFolder + L"\\" + kindName + L"\\" + kindName + L".odr";
    if (KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        fields.clear();
    return fields;
}

void LoadSteelCatalogues(SteelCatalogues& lists, std::span<const wchar_t* const> kinds)
{
    lists = SteelCatalogues{};
    for (const wchar_t* kind : kinds) {
        host::StringList* names = CatalogueListOfKind(lists, kind);
        if (names == nullptr)
            continue;
        const host::StringList fields = ReadSteelCatalogue(kind);
        if (names == &lists.pipeNames)
            SortPipeCatalogue(fields, lists.pipeNames, lists.pipeDiameters);
        else
            SortCatalogueNames(fields, *names);
    }
}

const host::StringList* CatalogueOfKind(SteelCatalogues& lists,
                                        std::span<const wchar_t* const> kinds,
                                        const std::wstring& kindName)
{
    for (const wchar_t* kind : kinds)
        if (kindName == kind)
            return CatalogueListOfKind(lists, kindName);
    return nullptr;
}

}  // namespace steel3d
