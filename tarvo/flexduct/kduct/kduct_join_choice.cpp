// The joint of the flexible-duct route drag at a located route piece, over the duct engine's
// join rules.
#include "tarvo/flexduct/kduct/kduct_join_choice.h"

#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/fitting/route_join_code.h"
#include "tarvo/duct/fitting/route_join_piece.h"
#include "tarvo/flexduct/kduct/kduct_join_checks.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvo::duct::RouteJoinFacts;
using tarvo::duct::flex::KDuctEngine;
using tarvo::duct::flex::KDuctEngineState;

// Used for both the group look-up and the search for joined pieces; the two have to name the same
// kind, since the search starts from the group found.
constexpr int kRouteGroupKind = 2;
// Matches the shape value KDuctCore_GetRouteShapeSize writes for a rectangular piece; other values
// count as round.
constexpr int kRectangular = 1;
// The look-up of joined pieces leaves out the straight pieces, as the duct engine's does: the
// pieces that close a route piece are its fittings.
constexpr int kWithoutRoutePieces = 1;

// The zeros are what remains for items the record does not supply, and shape 0 means round.
struct LocatedPiece {
    int shape = 0;
    double width = 0.0, height = 0.0, diameter = 0.0, level = 0.0;
};

int Whole(double value)
{
    return static_cast<int>(std::lround(value));
}

// Takes a size of the piece that differs from the route's into the engine's current size and
// marks a change of shape.
void CompareSizes(const LocatedPiece& piece, RouteJoinFacts& facts)
{
    KDuctEngineState& engine = KDuctEngine();
    // Tested first because a diameter cannot be compared with a width and height. shapeChange is 0
    // for a rectangular route meeting a round piece and 1 for the opposite, so facts.shapeChanged
    // is what tells that there is a change at all.
    if (facts.rectangularTarget != facts.rectangularDuct) {
        engine.shapeChange = facts.rectangularDuct ? 0 : 1;
        facts.shapeChanged = true;
        return;
    }
    if (!facts.rectangularDuct) {
        // Compared with the shown diameter because KDuctCore_LoadLinkRecord has already put the
        // piece's diameter into the current one; against that, no change would be found.
        if (piece.diameter != engine.shown.diameter) {
            engine.current.diameter = Whole(piece.diameter);
            facts.sizeChanged = true;
        }
        return;
    }
    // Different areas take over both sides at once. Equal areas do not prove equal sides, as 400
    // by 300 and 600 by 200 are both 120000, so the sides are compared one by one below.
    if (piece.width * piece.height != engine.crossSectionArea) {
        engine.current.width = Whole(piece.width);
        engine.current.height = Whole(piece.height);
        facts.sizeChanged = true;
        return;
    }
    if (piece.width != engine.shown.width) {
        engine.current.width = Whole(piece.width);
        facts.sizeChanged = true;
    }
    if (piece.height != engine.current.height) {
        engine.current.height = Whole(piece.height);
        facts.sizeChanged = true;
    }
}

}  // namespace

int KDuctCore_ChooseJoinFitting(dragdata* drag, const host::ObjectIdList& routeIds,
                                const CKDuctView* palette, int /*spare*/, int& kind,
                                host::Point3d& a, host::Point3d& b, host::Point3d& c,
                                host::Point3d& d, int /*spare2*/, int& heightDiffers)
{
    constexpr int kAlways = -1;
    KDuctEngineState& engine = KDuctEngine();
    const host::ObjectId located = engine.locatedPart;
    if (routeIds.empty() || located.IsNull())
        return kAlways;
    // The look-ups that can give up all run before KDuctCore_LoadLinkRecord, so an early return
    // leaves the engine's link, levels and sizes unchanged.
    const auto ours = tarvo::duct::TwoConnectPoints(routeIds.back());
    const auto ends = tarvo::duct::TwoConnectPoints(located);
    if (!ours || !ends)
        return kAlways;
    const host::ObjectId group = tarvo::duct::FirstRouteGroupOfKind(located, kRouteGroupKind);
    if (group.IsNull())
        return kAlways;

    LocatedPiece piece;
    (void)KDuctCore_ReadPieceAttrs(located, piece.shape, piece.width, piece.height,
                                   piece.diameter, piece.level);
    (void)KDuctCore_LoadLinkRecord(located, 0, 0, 0, piece.diameter, piece.level);

    RouteJoinFacts facts;
    facts.rectangularDuct = engine.rectangularRoute != 0;
    facts.rectangularTarget = piece.shape == kRectangular;
    // Taken from currentLevel, not from the engine's startLevel: KDuctCore_LoadLinkRecord has just
    // set that to the piece's level, and the difference would come out as 0.
    facts.startLevel = engine.currentLevel;
    facts.targetLevel = piece.level;
    facts.h2 = engine.shown.height;
    facts.wholeMillimetreRadius = false;
    facts.sectionDrawing = CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current());
    // A section drawing compares the plan positions instead of the stored levels, and only this
    // branch sets sectionLevelFlag.
    if (facts.sectionDrawing) {
        int side = 0;
        heightDiffers = KDuctCore_IsSectionHeightDifferent(palette, routeIds.back(), located, side);
        facts.sectionLevelFlag = side != 0;
    } else {
        heightDiffers =
            KDuctCore_IsHeightDifferent(palette, piece.shape, piece.height, piece.level);
    }
    facts.heightDiffers = heightDiffers != 0;
    // Has to run before DecideRouteJoin, which receives the size and shape changes through facts.
    CompareSizes(piece, facts);

    host::ObjectIdList joined;
    int joinedCount = 0;
    // A failed search gives -1, which is not 2, so a route part then counts as open; OpenJoinPoint
    // receives the same -1.
    if (RootComn_GetConnectBlock6(group, located, joined, &joinedCount, kWithoutRoutePieces,
                                  kRouteGroupKind) != 0)
        joinedCount = -1;
    const host::Point3d* cursor = drag != nullptr ? &drag->point : nullptr;
    // a is handed over before it is known whether the piece is open, so a caller should not rely
    // on it keeping its value for a closed piece.
    const bool routePart = KxceComn_GetRoutePartEnds(located, &a, nullptr, cursor, 0) > 0;
    // With 0 or 1 joined pieces a route part is open, with exactly 2 it is closed. A piece that
    // fails the route part test takes the closed branch whatever the count.
    facts.open = routePart && joinedCount != 2;

    const tarvo::duct::RouteJoinDecision decision = tarvo::duct::DecideRouteJoin(facts);
    kind = decision.code;
    if (decision.joinedRoute) {
        // The flag is only ever set here, not cleared, so a 1 from before stays when the decision
        // finds no change. Likewise joinSide keeps its value when only the size or shape differs.
        engine.riseFlag = 1;
        if (facts.heightDiffers)
            engine.joinSide = decision.levelRelation ? 1 : 0;
    }
    const host::Point3d l = (*ends)[0], m = (*ends)[1], g0 = (*ours)[0];
    // d is not written for an open piece, and the route's point sits in c there but in d for a
    // closed one; kind tells the caller which layout applies.
    if (facts.open) {
        b = tarvo::duct::OpenJoinPoint(drag, l, m, joinedCount, joined);
        c = g0;
    } else {
        b = l;
        c = m;
        d = g0;
    }
    return kAlways;
}
