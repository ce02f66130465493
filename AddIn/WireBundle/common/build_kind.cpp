/*
 * Keeps one constant row of traits per build and hands out references to them, which stay valid
 * for the life of the module.
 */
#include "AddIn/WireBundle/common/build_kind.h"

namespace wirebundle {

namespace {

constexpr BuildTraits kGeneral = {
    .rbtClass = 2,
    .errorPrefix = L"\n",
    .noteSection = L"複数配線注記設定",
    .checksLayerLocks = true,
    .choosesLanguage = true,
    .anyEtatWires = true,
    .recoverLabel = L"要素の色を復元しています..",
    .furtherWireHasLineKind = true,
};

constexpr BuildTraits kCustomer = {
    .rbtClass = 3,
    .errorPrefix = L"\nERROR:",
    .noteSection = L"自動複数配線注記設定",
    .checksLayerLocks = false,
    .choosesLanguage = false,
    .anyEtatWires = false,
    .recoverLabel = L"要素の色を復元しています...",
    .furtherWireHasLineKind = false,
};

}  // namespace

const BuildTraits& BuildTraitsOf(BuildKind build)
{
    // Whatever is not General gets the customer row, so a third enumerator would silently share
    // it.
    return build == BuildKind::General ? kGeneral : kCustomer;
}

}  // namespace wirebundle
