// The reducer between a kept fitting and a resized round piece: placement, size text, the
// reducer-off switch and the reducer entity made through the hopper symbol maker.
#include "tarvo/duct/rework/reducer_insertion.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/fitting/fitting_length_estimates.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <memory>
#include <string>
#include <string_view>

namespace tarvo::duct {

// Works out where a reducer goes between a round fitting and a straight piece of another diameter,
// and makes its entity without putting it into the drawing. PrepareReducer drives the rest: it
// checks that a reducer is wanted and possible, stores the two leg sizes in the engine state,
// places the reducer, has the symbol made and discards it when the piece is too short. The leg
// sizes must be stored first, because the length calculation takes them from that state and not
// from its arguments. The reducer-off switch is read from the palette state, which
// LoadReducerOffSwitch fills.
ReducerPlacement PlaceReducer(const host::Point3d& pieceStart, const host::Point3d& pieceEnd,
                              const host::Point3d& fittingOrigin, double reducerLengthMm)
{
    ReducerPlacement placement;
    const bool startNearer =
        pieceStart.DistanceTo(fittingOrigin) < pieceEnd.DistanceTo(fittingOrigin);
    placement.base = startNearer ? pieceStart : pieceEnd;
    placement.farEnd = startNearer ? pieceEnd : pieceStart;
    // The host's angle runs from its second point to its first.
    placement.angleDeg =
        KXComn_AngleAptitude(DuctCore_Round3(RootComn_Get2PointAngle(placement.farEnd,
                                                                     placement.base)));
    // With a reducer of 300 the centre lies 300 / 2 + 100 = 250 from base, so the reducer covers
    // 100 to 400 along the piece.
    RootComn_PointRotation2(placement.base, reducerLengthMm / 2.0 + kReducerClearanceMm,
                            placement.angleDeg, placement.centre);
    // The limit itself still fits: a reducer of 300 goes on a piece of exactly 400, but not on one
    // of 399.
    placement.fits =
        !(reducerLengthMm + kReducerClearanceMm > placement.base.DistanceTo(placement.farEnd));
    return placement;
}

std::wstring ReducerSizeText(const std::wstring& fittingSize, const std::wstring& pieceSize)
{
    // Compared as numbers, not as text: fitting "90" and piece "100" give "100x90". The original
    // strings are printed, not the numbers read from them.
    const bool pieceLarger = host::WtoI(fittingSize) < host::WtoI(pieceSize);
    return pieceLarger ? host::Format(L"%sx%s", pieceSize.c_str(), fittingSize.c_str())
                       : host::Format(L"%sx%s", fittingSize.c_str(), pieceSize.c_str());
}

bool ReducerOffByOption(std::wstring_view optionValue)
{
    // A value shorter than three characters, or an empty one, is simply unequal and leaves
    // reducers on. The match is case-sensitive, and "OFF" followed by anything else counts as off.
    return optionValue.substr(0, 3) == L"OFF";
}

void LoadReducerOffSwitch()
{
    DuctPaletteGlobals().reducerOff = ReducerOffByOption(ReadOption(L"REDUCER"));
}


PieceShape ShapeOfPiece(host::ObjectId piece)
{
    PieceShape shape;
    DuctCore_GetPieceShape(piece, {}, shape.rectangular, shape.standPattern, shape.attach,
                           shape.whisker, shape.material);
    return shape;
}

void DiscardMadeReducer(std::unique_ptr<host::BlockReference>& entity)
{
    if (!entity)
        return;
    // The definition's id has to be taken while the entity still exists. The entity goes before
    // the erase, so that it can't count as a user of its own definition.
    const host::ObjectId definition = entity->BlockRecordId();
    entity.reset();
    hostutil::EraseBlockIfUnreferenced(definition);
}

namespace {

using Outcome = PreparedReducer::Outcome;

// The engine's main leg takes the fitting's diameter, the branch leg the size on P's side, so
// the reducer length and the maker's direction see the same pair.
void SetReducerLegSizes(const std::wstring& fittingSize, const std::wstring& pieceSideSize)
{
    FittingSizeSet& sizes = DuctEngine().fittingSizeSet;
    // Widths and heights are cleared so that values from an earlier rectangular fitting don't mix
    // with the two diameters. The set is shared engine state and is not restored afterwards.
    sizes.widthA = sizes.heightA = 0.0;
    sizes.widthB = sizes.heightB = 0.0;
    sizes.diameterA = host::WtoI(fittingSize);
    sizes.diameterB = host::WtoI(pieceSideSize);
}

}  // namespace

PreparedReducer PrepareReducer(host::ObjectId fitting, host::ObjectId piece,
                               const std::wstring& fittingSize, const std::wstring& pieceSideSize)
{
    // The outcome starts as Stopped, so each early return that doesn't set it reports Stopped.
    PreparedReducer prepared;
    const int linkKind = DuctCore_GetLinkKind(piece);
    // The switch holds back only pieces with link kind 0; other kinds get their reducer even when
    // it is on.
    if (DuctPaletteGlobals().reducerOff && linkKind == 0)
        return prepared;
    if (tarvo::ConnectPointsOf(fitting).empty())
        return prepared;
    host::Point3d pieceStart;
    host::Point3d pieceEnd;
    if (RuleComn_rootPoint(piece, pieceStart, pieceEnd, false) != 0)
        return prepared;
    std::wstring pieceSize;
    DuctCore_GetAttrValue(piece, L"S120", pieceSize);
    // A comparison of texts: "200" and "200.0" count as different and go on to a reducer.
    if (fittingSize == pieceSize) {
        prepared.outcome = Outcome::SizesEqual;
        return prepared;
    }
    const PieceShape shape = ShapeOfPiece(piece);
    // Must come before the length calculation and the symbol maker, which both depend on these leg
    // sizes.
    SetReducerLegSizes(fittingSize, pieceSideSize);
    prepared.sizeText = ReducerSizeText(fittingSize, pieceSize);
    double length = 0.0;
    (void)DuctCore_CalcReducerLength(shape.rectangular, shape.material, length, nullptr);
    host::Point3d origin;
    if (auto fittingRef = host::OpenForRead<host::BlockReference>(fitting))
        origin = fittingRef->Position();
    // This first placement supplies the angle and centre the maker needs. Its fits flag is not
    // looked at yet.
    prepared.placement = PlaceReducer(pieceStart, pieceEnd, origin, length);
    // The direction follows the size on the piece's side, while the size text above uses the
    // piece's own S120. Fitting "250" against "200" gives 1; equal or larger sizes give 0.
    const int reduce = host::WtoI(pieceSideSize) < host::WtoI(fittingSize) ? 1 : 0;
    if (DuctCore_MakeReducerSymbol(shape.rectangular, shape.attach, shape.whisker, reduce,
                                   linkKind, shape.material, prepared.placement.angleDeg,
                                   pieceSideSize, piece, prepared.placement.centre,
                                   prepared.entity, &prepared.tableName, &length) != 0) {
        // The maker has already left the entity null, and the outcome is still Stopped.
        return prepared;
    }
    prepared.lengthMm = length;
    // Placed again with the length the maker reported, so that the returned placement, the fit
    // test and lengthMm all go with the same length.
    prepared.placement = PlaceReducer(pieceStart, pieceEnd, origin, length);
    if (!prepared.placement.fits) {
        // The maker made a definition of its own for this reducer; it must not stay behind.
        DiscardMadeReducer(prepared.entity);
        prepared.outcome = Outcome::TooShort;
        return prepared;
    }
    prepared.outcome = Outcome::Made;
    return prepared;
}

}  // namespace tarvo::duct

int DuctCore_GetPendingColorIndex(host::ObjectId part, int defaultColour)
{
    std::wstring pending;
    DuctCore_GetAttrValue(part, L"$PCI", pending);
    // Only an empty text falls back to the default; a stored "0" is returned as 0.
    return pending.empty() ? defaultColour : host::WtoI(pending);
}

int DuctCore_MakeReducerSymbol(int kind, int attach, int whisker, int reduce, int linkKind,
                               int material, double angleDeg, const std::wstring& sizeText,
                               host::ObjectId piece, const host::Point3d& centre,
                               std::unique_ptr<host::BlockReference>& entity,
                               std::wstring* tableName, double* length)
{
    (void)sizeText;
    (void)piece;
    // Selects the attribute templates before the symbol is made. The selection is not put back
    // here, so it still holds after the call.
    DuctCore_SetRouteAttrKind(1);
    host::Point3d armEnd1;
    host::Point3d armEnd2;
    // Reducer kind 0 is the plain hopper; the round kind reads its shape from kind.
    if (DuctCore_MakeHopperSymbol(entity, kind, attach, whisker, reduce, centre, angleDeg, armEnd1,
                                  armEnd2, linkKind == 0 ? 0 : 1, 0, 0, 0) != 0) {
        // Drops whatever the maker may have left, so that callers can rely on null after a
        // failure. tableName and length are then not written.
        entity.reset();
        return -1;
    }
    if (tableName != nullptr)
        (void)DuctCore_GetReducerTableName(0, tableName);
    // Calculated from the leg sizes in the engine state, so the caller must have set them for this
    // fitting and piece beforehand.
    if (length != nullptr)
        (void)DuctCore_CalcReducerLength(kind, material, *length, nullptr);
    return 0;
}
