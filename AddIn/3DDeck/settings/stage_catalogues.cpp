/*
 * Binds the steel unit's catalogue loader and lookup to one module-wide set of lists.
 */
#include "AddIn/3DDeck/settings/stage_catalogues.h"

namespace deck {

namespace {

// The loader and the lookup are both given this one array, so they work from the same kinds in the
// same order.
constexpr const wchar_t* kStageSteelKinds[] = {L"Ｈ形鋼", L"Ｃ形鋼", L"平鋼", L"丸鋼", L"パイプ"};

StageCatalogues& StageCatalogueHolder()
{
    static StageCatalogues lists;
    return lists;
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
    steel3d::LoadSteelCatalogues(StageCatalogueHolder(), kStageSteelKinds);
}

const host::StringList* StageCatalogueOfKind(const std::wstring& kindName)
{
    return steel3d::CatalogueOfKind(StageCatalogueHolder(), kStageSteelKinds, kindName);
}

}  // namespace deck
