/*
 * Keeps one module-wide set of steel catalogue lists, which loading fills and the lookup by kind
 * name reads.
 */
#include "AddIn/3DRungs/settings/ladder_catalogues.h"

namespace rungs {

namespace {

// Loading and lookup must share this order. It differs from the kind order in the ladder settings,
// so a LadderSteel::kind index does not fit here.
constexpr const wchar_t* kLadderSteelKinds[] = {L"丸鋼", L"平鋼", L"Ｌ形鋼", L"パイプ"};

LadderCatalogues& LadderCatalogueHolder()
{
    static LadderCatalogues lists;
    return lists;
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
    steel3d::LoadSteelCatalogues(LadderCatalogueHolder(), kLadderSteelKinds);
}

const host::StringList* LadderCatalogueOfKind(const std::wstring& kindName)
{
    return steel3d::CatalogueOfKind(LadderCatalogueHolder(), kLadderSteelKinds, kindName);
}

}  // namespace rungs
