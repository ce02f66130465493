// The radius change of drawn wiring bends and tees.
#include "tarvo/wiring/wiring_bend_radius.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/common/routines/pipe_block_edits.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/scale3d.h"

#include <algorithm>
#include <cmath>

namespace tarvo::wiring {
namespace {

constexpr int kBendWiringKind = 3;
constexpr int kBendJoinedStraightKind = 1;
// In drawing units: 150.005 against 150 counts as the same radius.
constexpr double kBendRadiusTolerance = 0.01;

void AddBendPieceOnce(host::ObjectIdList& ids, host::ObjectId id)
{
    // Keeps the order in which the pieces were first met.
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

// The hidden-line breaks of each piece undone and the display updated; the list emptied.
void RefreshBendPieces(host::ObjectIdList& pieces)
{
    // Ids may be out of date here, since a rebuild can replace a piece, so null and erased ones
    // are skipped. A caller that still needs its list must pass a copy.
    for (const host::ObjectId piece : pieces) {
        if (piece.IsNull() || piece.IsErased())
            continue;
        (void)KxceComn_UndoHide(piece);
    }
    PipeComn_UpdateDisplay();
    pieces.clear();
}

host::ObjectIdList JoinedBendPieces(host::ObjectId part)
{
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(part, joined, 0, kBendWiringKind);
    return joined;
}

}  // namespace

// Works by scaling the reference, redrawing the block so that the scale goes into its definition,
// and setting the reference back to 1.
int ScaleBendToRadius(const std::wstring& radiusText, host::ObjectId bend)
{
    auto entity = host::OpenForWrite<host::Entity>(bend);
    if (!entity)
        return -1;
    auto* reference = host::Cast<host::BlockReference>(entity.get());
    if (reference == nullptr)
        return -2;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return -3;
    double found = 0;
    for (const host::ObjectId memberId : block->EntityIds()) {
        auto arc = host::OpenForRead<host::Arc>(memberId);
        // The first match ends the search, so a symbol with several arcs is measured by the
        // earliest one in its definition.
        if (arc &&
            (arc->Layer() == L"0" || host::EqualCaseless(arc->Layer(), reference->Layer()))) {
            found = arc->Radius();
            break;
        }
    }
    // Released before the redraw, which has to work on this same definition.
    block.Close();
    // The sign is ignored: "-150" asks for 150.
    const double wanted = std::fabs(host::WtoF(radiusText));
    // A radius of 0 would collapse the symbol; it is left as it is, as one within tolerance.
    if (found == 0 || wanted == 0 || std::fabs(found - wanted) <= kBendRadiusTolerance)
        return 0;
    // From 100 to 150 the factor is 1.5. It is the same on all axes, so the arc stays circular.
    const double factor = wanted / found;
    (void)reference->SetScaleFactors(host::Scale3d(factor, factor, factor));
    // The scale is reset before the result is checked, so the reference does not stay scaled after
    // a failure, nor scaled twice after a success.
    const int redrawn = PipeComn_RedrawBlockRotated(*reference, false);
    (void)reference->SetScaleFactors(host::Scale3d(1, 1, 1));
    if (redrawn != 0)
        return -4;
    PipeComn_UpdateDisplay();
    return 0;
}

void SetWiringBendRadius(const std::wstring& radiusText, host::ObjectId bend,
                         host::ObjectIdList& patch)
{
    // Collected before the scaling, while the symbol's ends still meet the pieces. Without a route
    // group the list stays empty and the symbol alone is changed.
    host::ObjectIdList joined;
    const host::ObjectId group = RuleComn_getGroupID(bend, 0);
    if (!group.IsNull())
        (void)RootComn_GetConnectBlock3(group, bend, joined, nullptr, 1, 0);
    // 0 also means that the radius already fitted, so the joined pieces are rebuilt in that case
    // too.
    if (ScaleBendToRadius(radiusText, bend) != 0)
        return;
    for (const host::ObjectId piece : joined) {
        if (PipeComn_PgetPartsType(piece) != kBendJoinedStraightKind)
            continue;
        host::ObjectIdList made;
        if (RuleComn_rootReplace(&RebuildWiringPiece, piece, bend, made, nullptr, kBendWiringKind,
                                 false, false, false) != 0 ||
            made.empty())
            continue;
        // A list of its own, because the refresh empties what it is given and made is needed again
        // below.
        host::ObjectIdList first{made.front()};
        RefreshBendPieces(first);
        // Without this the caller would later refresh the id of the replaced piece and miss the
        // new one.
        const auto at = std::find(patch.begin(), patch.end(), piece);
        if (at != patch.end())
            *at = made.front();
    }
}

void ChangeWiringBendRadii(const host::ObjectIdList& parts, double radius)
{
    // The option must be exactly "ON" here, capitals included. A radius of 0 gets past this test,
    // but ScaleBendToRadius then leaves the symbol as it is.
    if (ReadOption(L"RSIZE_MODIFY") != L"ON" || radius < 0)
        return;
    const bool hideWas = IsHideSwitchOn();
    // Off while the pieces are being replaced; the old state is put back before the early return
    // below.
    SetHideSwitch(false);
    const std::wstring radiusText = KxComn_RealFormat(DuctCore_Round3(radius), -1, 1);
    for (const host::ObjectId part : parts) {
        // Asked for each part in turn, because an earlier part may have replaced a piece that this
        // one shares.
        const host::ObjectIdList joined = JoinedBendPieces(part);
        host::ObjectIdList patch;
        if (!joined.empty())
            patch.push_back(joined[0]);
        patch.push_back(part);
        if (joined.size() >= 2)
            patch.push_back(joined[1]);
        SetWiringBendRadius(radiusText, part, patch);
        RefreshBendPieces(patch);
    }
    SetHideSwitch(hideWas);
    if (!hideWas)
        return;
    host::ObjectIdList worked;
    // The joined pieces are queried again, since the rebuilds gave them new ids. A straight
    // between two bends turns up twice and is added once.
    for (const host::ObjectId part : parts) {
        AddBendPieceOnce(worked, part);
        for (const host::ObjectId piece : JoinedBendPieces(part))
            AddBendPieceOnce(worked, piece);
    }
    // A copy, because the refresh empties its list and worked is walked once more.
    host::ObjectIdList refreshed = worked;
    RefreshBendPieces(refreshed);
    // Starts after the breaks of all pieces are undone, so that no piece is worked out against a
    // neighbour's old breaks.
    for (const host::ObjectId piece : worked) {
        if (piece.IsErased())
            continue;
        (void)KxceComn_AutoHideEntity(piece);
    }
    PipeComn_UpdateDisplay();
}

}  // namespace tarvo::wiring
