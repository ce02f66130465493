// The remembered last straight piece of a route.
#include "tarvo/duct/core/last_straight_piece.h"

#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/ids.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

// Walks a route's pieces from the end and copies the first readable straight one into the engine
// state. The attribute rows read to test whether a piece can be opened also supply its size texts
// and are then kept with it.
constexpr int kStraightPieceKind = 1;
constexpr std::array<const wchar_t*, 3> kSizeIds = {L"S120", L"S121", L"S122"};

}  // namespace

void DuctCore_RememberLastStraightPiece(const host::ObjectIdList& routePieces)
{
    for (auto it = routePieces.rbegin(); it != routePieces.rend(); ++it) {
        host::StringList rows;
        if (hostutil::ReadXDataStrings(*it, kxcomn::kAttributeApp, rows) ==
            hostutil::XDataRead::Unreadable)
            continue;
        if (DuctCore_GetPartKind(*it) != kStraightPieceKind)
            continue;
        tarvo::duct::LastStraightPiece& last = tarvo::duct::DuctEngine().lastStraightPiece;
        last.id = *it;
        // Must come before the rows are moved into the state, as the texts are looked up in them.
        for (std::size_t i = 0; i < kSizeIds.size(); ++i)
            last.sizeTexts[i] = tarvo::duct::AttrItemValue(rows, kSizeIds[i]);
        last.attrRows = std::move(rows);
        return;
    }
}
