// The small routines of the round size change: the piece refit by route replacement, hidden
// lines of symbols, pending colour of listed parts, part sizes and reversed lists.
#include "tarvo/duct/rework/round_size_change.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/pending_color.h"
#include "tarvo/duct/rework/piece_attr_pairs.h"
#include "tarvo/duct/rework/piece_texts.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_replacement.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tarvo::duct::IsStraightPieceCode;

// Puts the new pieces where the old piece stood in the list: its entry takes the first, the
// others are appended. false when the old piece is not listed.
bool TakeOverEntry(host::ObjectIdList& list, host::ObjectId old, const host::ObjectIdList& made)
{
    const auto at = std::find(list.begin(), list.end(), old);
    if (at == list.end())
        return false;
    *at = made.front();
    list.insert(list.end(), made.begin() + 1, made.end());
    return true;
}

}  // namespace

int DuctCore_RefitPieceToFitting(host::ObjectId& piece, host::ObjectId fitting,
                                 host::ObjectIdList& first, host::ObjectIdList& second)
{
    if (!IsStraightPieceCode(GetPartSymbolCode(piece)) ||
        !host::OpenForWrite<host::BlockReference>(piece))
        return -1;
    DuctCore_CapturePieceTexts(piece);
    host::ObjectIdList made;
    (void)RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, piece, fitting, made, nullptr,
                               tarvo::duct::kDuctRouteKind, false, true, false);
    // The replacement answers with the old piece itself when it made nothing.
    if (made.empty() || made.front() == piece || made.front().IsErased())
        return -1;
    DuctCore_RestorePieceTexts(made.front());
    if (!TakeOverEntry(first, piece, made))
        (void)TakeOverEntry(second, piece, made);
    piece = made.front();
    tarvo::duct::RedoHiddenLines(piece);
    return 0;
}

void DuctCore_AutoHideSymbols(host::ObjectIdList ids)
{
    for (const host::ObjectId id : ids) {
        if (!id.IsNull() && GetPartSymbolCode(id) > 2)
            (void)KxceComn_AutoHideEntity(id);
    }
}

void DuctCore_ApplyPendingColorIfMember(host::ObjectIdList ids, host::ObjectId id)
{
    if (std::find(ids.begin(), ids.end(), id) != ids.end())
        DuctCore_ApplyPendingColor(id);
}

void DuctCore_GetPartSizes(host::ObjectId part, host::StringList& sizes)
{
    if (IsStraightPieceCode(GetPartSymbolCode(part))) {
        sizes.push_back(tarvo::duct::PartAttr(part, L"S120"));
        return;
    }
    const std::wstring text = tarvo::duct::PartAttr(part, L"SSP1");
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(L'x', start);
        sizes.push_back(text.substr(start, at == std::wstring::npos ? at : at - start));
        if (at == std::wstring::npos)
            return;
        start = at + 1;
    }
}

void IdArray_Reverse(host::ObjectIdList& target, const host::ObjectIdList& source)
{
    target.assign(source.rbegin(), source.rend());
}

void StringArray_Reverse(host::StringList& target, const host::StringList& source)
{
    target.assign(source.rbegin(), source.rend());
}
