#include "AddIn/WireBundle/common/build_kind.h"

namespace wirebundle {

namespace {

constexpr BuildTraits kGeneral = {
    .commandGroup = L"WIREBUNDLE",
    .rbtClass = 2,
    .errorPrefix = L"\n",
    .noteSection = L"複数配線注記設定",
    .checksLayerLocks = true,
    .choosesLanguage = true,
    .recoverLabel = L"要素の色を復元しています..",
    .furtherWireHasLineKind = true,
};

constexpr BuildTraits kCustomer = {
    .commandGroup = L"OWIREBUNDLE",
    .rbtClass = 3,
    .errorPrefix = L"\nERROR:",
    .noteSection = L"自動複数配線注記設定",
    .checksLayerLocks = false,
    .choosesLanguage = false,
    .recoverLabel = L"要素の色を復元しています...",
    .furtherWireHasLineKind = false,
};

}  // namespace

bool BuildTraits::IsWiringEtat(int etat) const
{
    // The general build counts any marked equipment; the customer build only roles 1 and 2.
    return this == &kGeneral ? etat != 0 : etat == 1 || etat == 2;
}

const BuildTraits& BuildTraitsOf(BuildKind build)
{
    return build == BuildKind::General ? kGeneral : kCustomer;
}

}  // namespace wirebundle
