/*
 * Holds the one set of steel catalogues for the tower and binds the shared steel3d functions to
 * its four kinds.
 */
#include "AddIn/3DMast/settings/steel_catalogues.h"

namespace mast {

namespace {

// Kinds are matched by text, so the spelling must agree with kKindNames in tower_settings.cpp,
// full-width Ｌ included.
constexpr const wchar_t* kTowerSteelKinds[] = {L"丸鋼", L"平鋼", L"パイプ", L"Ｌ形鋼"};

SteelCatalogues& CatalogueHolder()
{
    static SteelCatalogues lists;
    return lists;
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

void LoadSteelCatalogues()
{
    steel3d::LoadSteelCatalogues(CatalogueHolder(), kTowerSteelKinds);
}

const host::StringList* CatalogueNamesOfKind(const std::wstring& kindName)
{
    return steel3d::CatalogueOfKind(CatalogueHolder(), kTowerSteelKinds, kindName);
}

}  // namespace mast
