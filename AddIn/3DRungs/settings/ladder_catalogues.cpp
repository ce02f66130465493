#include "AddIn/3DRungs/settings/ladder_catalogues.h"

#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/data/tables.h"

#include <cwchar>

namespace rungs {

namespace {

LadderCatalogues& LadderCatalogueHolder()
{
    static LadderCatalogues lists;
    return lists;
}

int LadderOrderNumber(const std::wstring& text)
{
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

// For i = 1 .. the record count, the first record (width fields, its number the last) numbered
// i; take receives the index of the record's first field.
template <typename Take>
void TakeLadderRecordsInOrder(const host::StringList& fields, std::size_t width, Take take)
{
    const std::size_t records = fields.size() / width;
    for (std::size_t i = 1; i <= records; ++i)
        for (std::size_t r = 0; r < records; ++r)
            if (LadderOrderNumber(fields[r * width + width - 1]) == static_cast<int>(i)) {
                take(r * width);
                break;
            }
}

host::StringList ReadLadderCatalogue(const std::wstring& relative)
{
    host::StringList fields;
    const std::wstring path = steel3d::Steel3D_State().catalogueFolder + relative;
    if (KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        fields.clear();
    return fields;
}

void TakeLadderNames(const std::wstring& relative, host::StringList& names)
{
    const host::StringList fields = ReadLadderCatalogue(relative);
    TakeLadderRecordsInOrder(fields, 2, [&](std::size_t first) { names.push_back(fields[first]); });
}

}  // namespace

LadderCatalogues& LadderCatalogueLists()
{
    return LadderCatalogueHolder();
}

void ResetLadderCatalogues()
{
    LadderCatalogueHolder() = LadderCatalogues{};
}

void LoadLadderCatalogues()
{
    ResetLadderCatalogues();
    LadderCatalogues& lists = LadderCatalogueHolder();
    TakeLadderNames(L"\\丸鋼\\丸鋼.odr", lists.rodNames);
    TakeLadderNames(L"\\平鋼\\平鋼.odr", lists.flatBarNames);
    TakeLadderNames(L"\\Ｌ形鋼\\Ｌ形鋼.odr", lists.angleNames);
    const host::StringList pipes = ReadLadderCatalogue(L"\\パイプ\\パイプ.odr");
    TakeLadderRecordsInOrder(pipes, 3, [&](std::size_t first) {
        lists.pipeNames.push_back(pipes[first]);
        lists.pipeDiameters.push_back(pipes[first + 1]);
    });
}

const host::StringList* LadderCatalogueOfKind(const std::wstring& kindName)
{
    LadderCatalogues& lists = LadderCatalogueHolder();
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

}  // namespace rungs
