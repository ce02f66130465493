// The inventory of the symbol blocks among the duct drag's preview pieces: counting before the
// commit, keeping it up to date while the commit goes through the pieces.
#include "tarvo/duct/preview/preview_symbol_inventory.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"

#include <array>
#include <string>

namespace tarvo::duct {

namespace {

// Sorts the drag's pieces by the prefix of their part name and keeps flags and counts of what is
// there. The count resets the inventory and walks the drag once in order, carrying along whether a
// shown piece has been met, since the transition flag depends on it. The update then takes one
// part name at a time and lowers or clears the matching values in the caller's own variables, so
// it relies on a count made before it.
bool Begins(const std::wstring& name, const wchar_t* prefix)
{
    return host::StartsWithCaseless(name, prefix);
}

// The part name of a preview piece; empty for one that is no block reference.
std::wstring PieceName(const host::Entity* piece)
{
    std::array<wchar_t, 1024> name{};
    // A null piece or a failed name lookup gives an empty name. It matches no prefix, but an
    // enabled piece of this sort, such as a line, still counts as shown.
    if (piece == nullptr || KxComn_GetEntityByBlockName(piece, name.data()) != 0)
        return {};
    return name.data();
}

// Counts one piece; false when it is a hidden piece that must not count as the first shown one.
bool CountPiece(const std::wstring& name, bool shown, PreviewSymbolInventory& inv,
                bool shownSeen)
{
    if (Begins(name, L"RBHP")) {  // also "RBHPRR" and "RBHPHI"
        // The last reducer in drag order decides: a shown one followed by a hidden one leaves 2.
        inv.reducerState = shown ? 1 : 2;
        return shown;
    }
    if (Begins(name, L"RBV")) {
        if (shown)
            inv.transition = 1;
        // Set when no shown piece came before this one, even if the transition itself is hidden.
        if (!shownSeen)
            inv.transitionFirst = 1;
    } else if (Begins(name, L"RBS")) {
        if (shown) {
            if (Begins(name, L"RBSTH"))
                ++inv.rbsthCount;
            else if (Begins(name, L"RBSTN"))
                ++inv.rbstnCount;
            else
                ++inv.riserCount;
        }
        // Outside the shown test, so a hidden riser tee sets the flag too; a shown one has also
        // been counted in riserCount above.
        if (Begins(name, L"RBSTU") || Begins(name, L"RBSTD"))
            inv.riserTee = 1;
    } else if (Begins(name, L"RBTD")) {
        if (shown)
            inv.rbtd = 1;
        // Records the piece whether shown or hidden, while rbtd needs a shown one.
        inv.rbtdPresent = 1;
    } else if (Begins(name, L"RBTH")) {
        if (!shown)
            return false;
        inv.rbth = 1;
    } else if (Begins(name, L"RB45L")) {
        if (!shown)
            return false;
        ++inv.elbow45Count;
    } else if (Begins(name, L"RBMS")) {
        if (!shown)
            return false;
        inv.offset = 1;
    }
    return shown;
}

}  // namespace

}  // namespace tarvo::duct

void DuctCore_CountPreviewSymbols(const CDrag& drag, tarvo::duct::PreviewSymbolInventory& inventory)
{
    inventory = {};
    bool shownSeen = false;
    for (int i = 0; i < drag.Length(); ++i) {
        int enabled = 0;
        const host::Entity* piece = drag.At(i, &enabled);
        const std::wstring name = tarvo::duct::PieceName(piece);
        if (tarvo::duct::CountPiece(name, enabled != 0, inventory, shownSeen))
            shownSeen = true;
    }
    // Needs the finished totals, so it runs after the loop. The inventory was reset above, so the
    // result is 0 or 1, and a hidden reducer (state 2) is enough for it.
    if (inventory.reducerState != 0 && inventory.rbsthCount != 0)
        ++inventory.reducerRiserCount;
}

// The outputs are all int references, so two arguments in the wrong order still compile; keep
// calls in step with this list.
void DuctCore_CountPreviewSymbols(const CDrag& drag, int& reducerState, int& transition,
                                  int& riserCount, int& transitionFirst, int& rbtd,
                                  int& rbtdPresent, int& rbth, int& elbow45Count, int& rbsthCount,
                                  int& reducerRiserCount, int& rbstnCount, int& offset,
                                  int& riserTee)
{
    tarvo::duct::PreviewSymbolInventory inv;
    DuctCore_CountPreviewSymbols(drag, inv);
    reducerState = inv.reducerState;
    transition = inv.transition;
    riserCount = inv.riserCount;
    transitionFirst = inv.transitionFirst;
    rbtd = inv.rbtd;
    rbtdPresent = inv.rbtdPresent;
    rbth = inv.rbth;
    elbow45Count = inv.elbow45Count;
    rbsthCount = inv.rbsthCount;
    reducerRiserCount = inv.reducerRiserCount;
    rbstnCount = inv.rbstnCount;
    offset = inv.offset;
    riserTee = inv.riserTee;
}

void DuctCore_UpdateSymbolInventory(const std::wstring& partName, int fullUpdate,
                                    int& reducerState, int& transition, int& riserCount,
                                    int& /*transitionFirst*/, int& rbtd, int& /*elbow45Count*/,
                                    int& rbsthCount, int& reducerRiserCount, int& /*rbstnCount*/,
                                    int& offset)
{
    using tarvo::duct::Begins;
    if (Begins(partName, L"RBHP")) {
        // The combined count cannot outlast the reducer, so both go together, while rbsthCount is
        // cleared only on a full update.
        reducerState = 0;
        reducerRiserCount = 0;
        if (fullUpdate != 0)
            rbsthCount = 0;
    } else if (Begins(partName, L"RBV")) {
        transition = 0;
    } else if (Begins(partName, L"RBS")) {
        // "RBSTH" and "RBSTN" lower it too, although they were not counted in it.
        if (riserCount > 0)
            --riserCount;
    } else if (Begins(partName, L"RBTD")) {
        // 2 marks that an RBTD piece has just been handled. The next name that reaches the
        // following branch sets it to 0; RBHP, RBV and RBS names in between leave it at 2, and
        // another RBTD sets it again.
        rbtd = 2;
    } else if (rbtd == 2) {
        rbtd = 0;
    } else if (fullUpdate != 0 && Begins(partName, L"RBMS")) {
        offset = 0;
    }
}

int DuctCore_IsTeeKindName(const std::wstring& partName, int flag1, int flag2)
{
    // One nonzero flag is enough to let the name decide; with both 0 the name is not looked at.
    if (flag1 == 0 && flag2 == 0)
        return 0;
    return tarvo::duct::Begins(partName, L"RBTD") || tarvo::duct::Begins(partName, L"RBTH") ? 1 : 0;
}
