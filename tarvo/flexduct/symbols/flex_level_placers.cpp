// The flexible-duct route preview's level and riser assemblies.
#include "tarvo/flexduct/symbols/flex_level_placers.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_tables.h"
#include "tarvo/flexduct/symbols/flex_corner_sets.h"
#include "tarvo/flexduct/symbols/flex_length_probes.h"
#include "tarvo/flexduct/symbols/flex_level_blocks.h"
#include "tarvo/flexduct/symbols/flex_symbol_blocks.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"

#include <cmath>
#include <utility>

namespace {

using host::Point3d;

// Builds the route preview's pieces for a level change or riser connection and puts them in the
// caller's slots. A placer empties the slots, rounds the leg directions to whole degrees, has
// block references made at the corner and moves them in; the riser placers then chain a straight
// piece and a hopper, the end of one being the start of the next. The corner set and the fitting
// edge go through two replaceable file-wide routines. The list kind is shared engine state, set
// before some makers run and not restored. Placers return 0 even when a maker fails.
int PlacerCornerSet(std::unique_ptr<host::BlockReference>& elbow,
                    std::unique_ptr<host::BlockReference>& second, int rect, int forked,
                    int whisker, const Point3d& leg1, const Point3d& corner, const Point3d& leg2,
                    Point3d& c1, Point3d& c2, int useShapeProgram, int variant)
{
    return KDuctCore_MakeCornerSymbols(elbow, second, rect, forked, whisker, leg1, corner, leg2,
                                       c1, c2, useShapeProgram, variant);
}

// The default fitting-edge routine. endX and endY exist only because the drawing routine wants
// them; their values are dropped, and callers get the end through end.
int PlacerFittingEdge(std::unique_ptr<host::Entity>& piece, std::unique_ptr<host::Entity>& edgeLine,
                      int rect, int hatch, double length, double directionDeg,
                      const Point3d& hatchStart, Point3d& start, Point3d& finish,
                      const Point3d& base, Point3d& end, int update, int sizeSide)
{
    double endX = 0.0, endY = 0.0;
    // With update 0 the owning pointers themselves are passed, so new entities can be put into
    // them. Otherwise raw pointers go to the other overload, which works on the entities already
    // there while piece and edgeLine keep ownership.
    if (update == 0)
        return KDuctCore_DrawFittingEdge(piece, edgeLine, rect, hatch, endX, endY, length,
                                         directionDeg, hatchStart, start, finish, base, end,
                                         sizeSide);
    host::Entity* line = edgeLine.get();
    const int result =
        KDuctCore_DrawFittingEdge(piece.get(), line, rect, hatch, endX, endY, length, directionDeg,
                                  hatchStart, start, finish, base, end, sizeSide);
    return result;
}

// Both routines start at the defaults above and are changed only by KDuctCore_SetCornerSetAndEdge,
// which does not store null.
KDuctCornerSetRoutine g_cornerSet = PlacerCornerSet;
KDuctFittingEdgeRoutine g_fittingEdge = PlacerFittingEdge;

// The first two are values for the engine's routeAttrKind and have to be in place before the block
// maker runs.
constexpr int kPlacerListFitting = 0;
constexpr int kPlacerListHopper = 3;
constexpr int kPlacerPlainHopper = 0;

// Resetting destroys the entities still held from an earlier placement. It also guarantees that a
// slot the placer does not fill, or whose maker fails, ends up empty instead of showing an old
// piece. outReal is not written again in the placers, so it comes back as 0.
void ClearPlaced(KDuctPlacedPieces& pieces, double& outReal)
{
    for (auto& piece : pieces)
        piece.reset();
    outReal = 0.0;
}

// Adds a half and cuts off the fraction, which rounds non-negative angles to the nearest degree:
// 89.6 gives 90 and 44.4 gives 44. There is no wrap, so 359.7 gives 360 and not 0.
double PlacerWholeDirection(const Point3d& from, const Point3d& to)
{
    return static_cast<int>(RootComn_Get2PointAngle(to, from) + 0.5);
}

// The makers fill a BlockReference pointer, which cannot stand in for a reference to an Entity
// pointer, so a local one is filled first and moved here. A failed maker leaves that local null,
// and the slot becomes empty.
void PlacePiece(std::unique_ptr<host::Entity>& slot, std::unique_ptr<host::BlockReference> made)
{
    slot = std::move(made);
}

// The straight piece (length: half the reducer probe + 100) from base along d, its end into
// end; pieces 2 and 4.
void PlaceStraightPiece(KDuctPlacedPieces& pieces, int rect, int useShapeProgram, int material,
                        double d, const Point3d& hatchStart, const Point3d& base,
                        Point3d& pieceStart, Point3d& pieceEnd, Point3d& end)
{
    // Set first so that the caller has a usable point for the hopper even when no piece is drawn.
    end = base;
    if (g_fittingEdge == nullptr)
        return;
    // Starts at 0 so that a probe that sets nothing still gives a length of 100; a probe of 300
    // gives 150 + 100 = 250. In the call below useShapeProgram is passed as the hatch argument,
    // and the closing zeros ask for new entities and size side 0.
    double probe = 0.0;
    (void)KDuctCore_ProbeReducerLength(rect, material, probe);
    (void)g_fittingEdge(pieces[1], pieces[3], rect, useShapeProgram, probe * 0.5 + 100.0, d,
                        hatchStart, pieceStart, pieceEnd, base, end, 0, 0);
}

void PlaceHopper(KDuctPlacedPieces& pieces, int rect, int forked, int whisker, int smaller,
                 const Point3d& at, double d, Point3d& hopper1, Point3d& hopper2,
                 int useShapeProgram, int material, std::wstring* reducerText)
{
    // The kind stays at the hopper's value after this returns, so a placer that wants the fitting
    // list must set it again before making its block.
    tarvo::duct::flex::KDuctEngine().routeAttrKind = kPlacerListHopper;
    std::unique_ptr<host::BlockReference> hopper;
    (void)KDuctCore_MakeHopperSymbol(hopper, rect, forked, whisker, smaller, at, d, hopper1,
                                     hopper2, useShapeProgram, material, 0, kPlacerPlainHopper);
    PlacePiece(pieces[2], std::move(hopper));
    if (reducerText != nullptr)
        (void)KDuctCore_GetReducerTableName(rect, reducerText);
}

// The point at the distance from a to p, from a along d.
Point3d AlongPlacedArm(const Point3d& a, const Point3d& p, double d)
{
    // A maker's connection point is moved by the insertion point but not turned, so its distance
    // from a is right while its direction may not be. Only the distance is kept: a point 30 across
    // and 40 up from a gives 50, laid off along d. z does not enter the distance.
    Point3d on;
    RootComn_PointRotation2(a, std::hypot(p.x - a.x, p.y - a.y), d, on);
    return on;
}

}  // namespace

// Sets both routines together, and null means the default. Replacing one while passing null for
// the other therefore also undoes an earlier replacement of that other one.
void KDuctCore_SetCornerSetAndEdge(KDuctCornerSetRoutine cornerSet,
                                   KDuctFittingEdgeRoutine fittingEdge)
{
    g_cornerSet = cornerSet != nullptr ? cornerSet : PlacerCornerSet;
    g_fittingEdge = fittingEdge != nullptr ? fittingEdge : PlacerFittingEdge;
}

int KDuctCore_Place45Elbow(KDuctPlacedPieces& pieces, double& outReal, int rect, int forked,
                           int whisker, int upDown, int swingNo, const Point3d& f, const Point3d& g,
                           const Point3d& h, Point3d& c1, Point3d& c2, int useShapeProgram,
                           int material, int swingType, std::wstring* text)
{
    ClearPlaced(pieces, outReal);
    // Both directions are measured outward from the corner f, which is also the insertion point of
    // the elbow.
    const double d1 = PlacerWholeDirection(f, g);
    const double d2 = PlacerWholeDirection(f, h);
    std::unique_ptr<host::BlockReference> elbow;
    (void)KDuctCore_MakeRB45LSymbol(elbow, rect, 0, forked, whisker, upDown, swingNo, d1, d2, f, g,
                                    c1, c2, useShapeProgram, material, swingType);
    PlacePiece(pieces[0], std::move(elbow));
    // The name is looked up whether or not the elbow was made, so a filled text does not prove
    // that slot 0 holds a piece.
    if (text != nullptr)
        (void)KDuctCore_GetElbowTableName(rect, 180.0, 315.0, text, 0);
    return 0;
}

int KDuctCore_Place90Elbows(KDuctPlacedPieces& pieces, double& outReal, int rect, int forked,
                            int whisker, int order, const Point3d& f, const Point3d& g,
                            const Point3d& h, Point3d& c1, Point3d& c2, int useShapeProgram,
                            int variant, std::wstring* text1, std::wstring* text2,
                            std::wstring* text3)
{
    ClearPlaced(pieces, outReal);
    // d1 is the leg towards g and d2 the leg towards h; they decide which way the elbows in slots
    // 1 and 2 face.
    const double d1 = PlacerWholeDirection(f, g);
    const double d2 = PlacerWholeDirection(f, h);
    tarvo::duct::flex::KDuctEngine().routeAttrKind = kPlacerListFitting;
    if (g_cornerSet != nullptr) {
        std::unique_ptr<host::BlockReference> elbow;
        std::unique_ptr<host::BlockReference> second;
        (void)g_cornerSet(elbow, second, rect, forked, whisker, g, f, h, c1, c2, useShapeProgram,
                          variant);
        PlacePiece(pieces[0], std::move(elbow));
        // The corner set's second piece is not shown here: neither it nor its definition stays.
        if (second) {
            // The id must be read while the reference still exists, and the reference must be gone
            // before the erase, which spares a definition that is still referenced.
            const host::ObjectId definition = second->BlockRecordId();
            second.reset();
            hostutil::EraseBlockIfUnreferenced(definition);
        }
    }
    if (text1 != nullptr)
        (void)KDuctCore_GetElbowTableName(rect, 180.0, 270.0, text1, 0);
    // The slot follows the leg and not the kind of elbow. With order 0 slot 1 gets the up elbow
    // along d1 and slot 2 the down elbow along d2; with any other order slot 1 gets the down elbow
    // and slot 2 the up elbow, the directions unchanged.
    const bool upFirst = order == 0;
    std::unique_ptr<host::BlockReference> first;
    std::unique_ptr<host::BlockReference> next;
    // These makers always draw by hand, so useShapeProgram arrives as their sideLayers argument
    // and only decides whether lines are re-layered by side. c1 and c2 are shared with the corner
    // set and the next elbow, so later points replace earlier ones.
    if (upFirst)
        (void)KDuctCore_Make90UpElbowSymbol(first, rect, 0, forked, whisker, 0, d1, f, c1, c2,
                                            useShapeProgram);
    else
        (void)KDuctCore_Make90DownElbowSymbol(first, rect, 0, forked, whisker, 0, d1, f, c1, c2,
                                              useShapeProgram);
    PlacePiece(pieces[1], std::move(first));
    if (text2 != nullptr)
        (void)KDuctCore_GetElbowTableName(rect, 180.0, 270.0, text2, 0);
    if (upFirst)
        (void)KDuctCore_Make90DownElbowSymbol(next, rect, 0, forked, whisker, 0, d2, f, c1, c2,
                                              useShapeProgram);
    else
        (void)KDuctCore_Make90UpElbowSymbol(next, rect, 0, forked, whisker, 0, d2, f, c1, c2,
                                            useShapeProgram);
    PlacePiece(pieces[2], std::move(next));
    if (text3 != nullptr)
        (void)KDuctCore_GetElbowTableName(rect, 180.0, 270.0, text3, 0);
    return 0;
}

int KDuctCore_PlaceRouteTee(KDuctPlacedPieces& pieces, double& outReal, int rect, int forked,
                            int whisker, int upDown, const Point3d& a, const Point3d& b,
                            Point3d& c1, Point3d& c2, Point3d& c3, Point3d& pieceStart,
                            Point3d& pieceEnd, Point3d& hopper1, Point3d& hopper2,
                            int useShapeProgram, int material, int further, std::wstring* teeText,
                            std::wstring* reducerText)
{
    ClearPlaced(pieces, outReal);
    const double d = PlacerWholeDirection(a, b);
    auto& state = tarvo::duct::flex::KDuctEngine();
    // Needed on each call, because the hopper at the end of an earlier placement leaves the kind
    // at 3.
    state.routeAttrKind = kPlacerListFitting;
    // Goes to the hopper as its smaller argument: a shown size of 400 by 200 or 300 by 300 gives
    // 1, 200 by 400 gives 0.
    const int wide = state.shown.width >= state.shown.height ? 1 : 0;
    std::unique_ptr<host::BlockReference> tee;
    (void)KDuctCore_MakeRouteTeeSymbol(tee, rect, 0, forked, state.whiskerFlag, upDown, d, a, c1,
                                       c2, c3, useShapeProgram, material, further);
    PlacePiece(pieces[0], std::move(tee));
    if (teeText != nullptr)
        (void)KDuctCore_GetBranchTableName(rect, forked, 0, further, 180.0, 270.0, 0.0, teeText);
    // The piece starts at the tee's arm end (drawing coordinates), on the arm's line.
    Point3d end;
    PlaceStraightPiece(pieces, rect, useShapeProgram, material, d, a, AlongPlacedArm(a, c2, d),
                       pieceStart, pieceEnd, end);
    // The order of the three steps is fixed: the tee yields c2, from which the straight piece
    // starts, and that piece yields end, where the hopper is inserted in the same direction d.
    PlaceHopper(pieces, rect, forked, whisker, wide, end, d, hopper1, hopper2, useShapeProgram,
                material, reducerText);
    return 0;
}

int KDuctCore_PlaceRouteElbow(KDuctPlacedPieces& pieces, double& outReal, int rect, int forked,
                              int whisker, int upDown, const Point3d& a, const Point3d& b,
                              Point3d& c1, Point3d& c2, Point3d& pieceStart, Point3d& pieceEnd,
                              Point3d& hopper1, Point3d& hopper2, int useShapeProgram, int material,
                              std::wstring* elbowText, std::wstring* reducerText)
{
    ClearPlaced(pieces, outReal);
    const double d = PlacerWholeDirection(a, b);
    std::unique_ptr<host::BlockReference> elbow;
    (void)KDuctCore_MakeRouteElbowSymbol(elbow, rect, 0, forked, whisker, upDown, d, a, c1, c2,
                                         useShapeProgram, material);
    PlacePiece(pieces[0], std::move(elbow));
    if (elbowText != nullptr)
        (void)KDuctCore_GetElbowTableName(rect, 180.0, 270.0, elbowText, material);
    // A rectangular riser elbow stands alone. Slots 1 to 3 stay empty from the clearing above, and
    // the piece points, hopper points and reducerText keep whatever the caller had in them.
    if (rect == 1)
        return 0;
    auto& state = tarvo::duct::flex::KDuctEngine();
    // Compares the shown diameter with the current one: 200 against 250 gives 1, while equal
    // diameters give 0.
    const int smaller = state.shown.diameter < state.current.diameter ? 1 : 0;
    Point3d end;
    // Only round ducts get this far, hence the literal 0 for rect here and in the hopper call.
    PlaceStraightPiece(pieces, 0, useShapeProgram, material, d, a, AlongPlacedArm(a, c2, d),
                       pieceStart, pieceEnd, end);
    PlaceHopper(pieces, 0, forked, whisker, smaller, end, d, hopper1, hopper2, useShapeProgram,
                material, reducerText);
    return 0;
}
