// The element code and the reference records of an imported piece.
#include "AddIn/KXCeq/import/reference_records.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/import/piece_records.h"

namespace kxceq {

std::wstring ImportElementCode(ExchangeState& state, long index)
{
    ImportElementRecord* e = state.importList.cursor;
    if (e == nullptr)
        return {};
    // Tested first, so a piece with both marks set gets "RBS".
    if (e->verticalStraight != 0)
        e->elementText = L"1001\nKX_ELEMENT\n1000\nRBS-" + std::to_wstring(index) + L"\n";
    else if (e->straightPiece != 0)
        e->elementText = L"1001\nKX_ELEMENT\n1000\nRTM-" + std::to_wstring(index) + L"\n";
    else
        CeqImport_WriteElementName(state, e->elementKey, index);
    // When CeqImport_WriteElementName finds no readable table, this is the text the record already
    // held.
    return e->elementText;
}

void WriteReferenceRecords(ExchangeState& state)
{
    ImportElementRecord* e = state.importList.cursor;
    if (e == nullptr)
        return;
    const std::wstring& key = e->elementKey;
    // For these two keys CeqImport_WritePartAttributes, called below, first builds linkText and
    // then writes the record itself; writing it here too would give a second KX_LINK, with the
    // text from before that step.
    if (key != L"|7|2" && key != L"|7|3")
        state.importDxfText += L"1001\nKX_LINK\n" + e->linkText;
    if (key == L"|3|1" || key == L"|13|1" || key == L"|13|3") {
        state.importDxfText += L"1001\nKX_DUCTPARA\n1000\n材質:0\n";
        CeqImport_WriteOtherRouteAttributes(state, e->productPath);
    } else if (key.starts_with(L"|A")) {
        CeqImport_WriteOtherRouteAttributes(state, e->productPath);
    } else {
        CeqImport_WritePartAttributes(state, key);
    }
}

}  // namespace kxceq
