// The route memories of the flexible-duct route commit.
#include "tarvo/flexduct/kduct/kduct_commit_memories.h"

#include "tarvo/flexduct/kduct/kduct_commit_records.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_route_values.h"

#include "kxcomn/data/attribute_data.h"

namespace tarvo::duct::flex {

// The function-local static is built on the first call and lives until the program ends, so every
// caller shares the one instance.
KDuctCommitMemories& KDuctCommitMemoryState()
{
    static KDuctCommitMemories memories;
    return memories;
}

void ResetKDuctCommitMemories()
{
    // Assigning a fresh value keeps the object in place: references taken earlier stay valid and
    // see the emptied fields.
    KDuctCommitMemoryState() = KDuctCommitMemories{};
}

}  // namespace tarvo::duct::flex

void KDuctCore_RememberRouteEquipment(host::ObjectId equipment, bool isEnd,
                                      const CKDuctView& palette)
{
    auto& memories = tarvo::duct::flex::KDuctCommitMemoryState();
    memories.heldLinkText.clear();
    memories.pieceLinkRecord.clear();
    // An end call leaves the start part and its link alone, while a start call empties the end
    // too. The start must therefore be stored first; the reverse order would lose the end.
    if (isEnd) {
        memories.endRiserPart = equipment;
        memories.endRiserLink.clear();
        memories.riserEndsSeen = 2;
    } else {
        memories.startRiserPart = equipment;
        memories.startRiserLink.clear();
        memories.endRiserPart = {};
        memories.endRiserLink.clear();
        memories.riserEndsSeen = 1;
    }
    memories.doubleLine = CKDuctView_IsToggleChecked(palette);
}

namespace {

// target := the item key of list when target is empty.
void KDuctCompleteFromList(std::wstring& target, const host::StringList& list,
                           const std::wstring& key)
{
    if (!target.empty())
        return;
    std::wstring value;
    // On a nonzero result the target stays empty, which lets the palette step fill it later.
    if (KDuctCore_GetParaValue(list, key, value) == 0)
        target = value;
}

void KDuctCompleteFromPalette(std::wstring& target, const std::wstring& paletteText, bool always)
{
    if (always || target.empty())
        target = paletteText;
}

}  // namespace

void KDuctCore_CompleteRiserSizes(const KDuctCommitPass& pass, const CKDuctView& palette)
{
    auto& memories = tarvo::duct::flex::KDuctCommitMemoryState();
    // The piece parameters come before the palette because each step fills only what is still
    // empty. With S120 empty, D1: 200 and palette D 250, the result is 200, or 250 when single is
    // true.
    KDuctCompleteFromList(memories.riserS120, memories.riserPieceParams, L"D1:");
    KDuctCompleteFromList(memories.riserS121, memories.riserPieceParams, L"W1:");
    KDuctCompleteFromList(memories.riserS122, memories.riserPieceParams, L"W2:");
    const bool single = pass.initialOtherRisers == 1 &&
                        tarvo::duct::flex::KDuctDragSetupState().drag.riserFlag != 0;
    // When single is true the palette text replaces even a filled size, and an empty palette text
    // then empties it.
    KDuctCompleteFromPalette(memories.riserS120, palette.m_strSizeD, single);
    KDuctCompleteFromPalette(memories.riserS121, palette.m_strSizeW, single);
    KDuctCompleteFromPalette(memories.riserS122, palette.m_strSizeH, single);
}

void KDuctCore_ResetRiserSizesFromLastPiece()
{
    auto& memories = tarvo::duct::flex::KDuctCommitMemoryState();
    CAttributeData attributes;
    // The sizes are overwritten unconditionally, so lastPiece must already name the piece whose
    // sizes are wanted.
    memories.riserS120 = attributes.GetValueAttID(memories.lastPiece, L"S120");
    memories.riserS121 = attributes.GetValueAttID(memories.lastPiece, L"S121");
    memories.riserS122 = attributes.GetValueAttID(memories.lastPiece, L"S122");
}
