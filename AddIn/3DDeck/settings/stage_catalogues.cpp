#include "AddIn/3DDeck/settings/stage_catalogues.h"

#include "AddIn/Steel3D/steel_state.h"
#include "kxcomn/data/tables.h"

#include <cwchar>

namespace deck {

namespace {

StageCatalogues& StageCatalogueHolder()
{
    static StageCatalogues lists;
    return lists;
}

int CatalogueOrderNumber(const std::wstring& text)
{
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

// For i = 1 .. n, the first record (of width fields, its number the last) numbered i; take
// receives the index of the record's first field.
template <typename Take>
void TakeStageCatalogueOrder(const host::StringList& fields, std::size_t width, Take take)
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

host::StringList ReadStageCatalogue(const std::wstring& relative)
{
    host::StringList fields;
    const std::wstring path = steel3d::Steel3D_State().catalogueFolder + relative;
    if (KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        fields.clear();
    return fields;
}

void TakeNames(const std::wstring& relative, host::StringList& names)
{
    const host::StringList fields = ReadStageCatalogue(relative);
    TakeStageCatalogueOrder(fields, 2, [&](std::size_t first) { names.push_back(fields[first]); });
}

}  // namespace

StageCatalogues& StageCatalogueLists()
{
    return StageCatalogueHolder();
}

void ResetStageCatalogues()
{
    StageCatalogueHolder() = StageCatalogues{};
}

void LoadStageCatalogues()
{
    ResetStageCatalogues();
    StageCatalogues& lists = StageCatalogueLists();
    TakeNames(L"\\Ｈ形鋼\\Ｈ形鋼.odr", lists.hBeamNames);
    TakeNames(L"\\Ｃ形鋼\\Ｃ形鋼.odr", lists.channelNames);
    TakeNames(L"\\平鋼\\平鋼.odr", lists.flatBarNames);
    TakeNames(L"\\丸鋼\\丸鋼.odr", lists.rodNames);
    const host::StringList pipes = ReadStageCatalogue(L"\\パイプ\\パイプ.odr");
    TakeStageCatalogueOrder(pipes, 3, [&](std::size_t first) {
        lists.pipeNames.push_back(pipes[first]);
        lists.pipeDiameters.push_back(pipes[first + 1]);
    });
}

const host::StringList* StageCatalogueOfKind(const std::wstring& kindName)
{
    StageCatalogues& lists = StageCatalogueLists();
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
    return nullptr;
}

}  // namespace deck
