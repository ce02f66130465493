// The flexible duct's size change and its rows of the shared round size change.
#include "tarvo/flexduct/rework/flex_size_change.h"

#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/rework/piece_attr_pairs.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/rework/rework_session.h"
#include "tarvo/duct/rework/round_resize_rows.h"
#include "tarvo/flexduct/core/flex_engine_state.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/rework/flex_annotation_texts.h"
#include "tarvo/flexduct/rework/flex_height_change.h"
#include "tarvo/flexduct/rework/flex_part_records.h"
#include "tarvo/flexduct/rework/flex_piece_updates.h"
#include "tarvo/flexduct/rework/flex_reducer_insertion.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_replacement.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using host::ObjectId;
using host::ObjectIdList;

// Changes the diameter of a flexible-duct route by giving the duct's shared round size change this
// engine's own operations. One table, built once, names the routines for texts, pieces, fittings,
// leg sizes and reducers, and the exported resize functions pass it on together with their lists.
// The whole change first opens a session and sets the engine state, then starts the shared walk,
// which calls back through the table. Refitting a piece to a fitting is such a callback and keeps
// the route lists in step when a piece is replaced.
constexpr int kFlexSizeRouteKind = 2;
constexpr int kFlexSizeFittingClass = 2;
constexpr int kFlexSizeRefused = -1;

void FlexRebuildRoundPiece(ObjectId piece, const std::vector<host::Point3d>& points,
                           const std::wstring& size)
{
    (void)KDuctCore_UpdatePiece(piece, points, size.c_str(), nullptr);
}

// This engine has nothing to do for a touched part; the empty function fills the row so that it is
// not left null.
void FlexNothingKept(ObjectId /*part*/) {}

void FlexRedrawRoundFitting(ObjectId fitting, double scale, const host::StringList& items)
{
    // The link flag decides the way of drawing: with it set the fitting is redrawn, without it
    // rebuilt by its kind.
    if (KDuctCore_GetLinkFlag(fitting) != 0)
        (void)KDuctParts_RedrawFitting(fitting, scale, items);
    else
        (void)KDuctParts_RebuildFittingByKind(fitting, scale, items);
}

void FlexSetRoundLegSizes(int first, int second)
{
    KDuctCore_SetFirstLegSize(0, 0, first);
    KDuctCore_SetSecondLegSize(0, 0, second);
}

tarvo::duct::RoundResizeRows MakeFlexRoundRows()
{
    // The braces clear every row first, so one that is not set below is null or zero rather than
    // undefined.
    tarvo::duct::RoundResizeRows rows{};
    rows.captureTexts = KDuctCore_SaveAnnotationTexts;
    rows.restoreTexts = KDuctCore_RestoreAnnotationTexts;
    rows.capturedAny = KDuctCore_AnnotationTextsSaved;
    rows.rebuildPiece = FlexRebuildRoundPiece;
    rows.touched = FlexNothingKept;
    rows.redrawFitting = FlexRedrawRoundFitting;
    rows.refitPiece = KDuctCore_ReconnectPieceToFitting;
    rows.refitAdjoining = KDuctCore_RefitConnectedPieces;
    rows.setLegSizes = FlexSetRoundLegSizes;
    rows.insertReducer = KDuctCore_InsertReducer;
    rows.bendRadiusFollowsSize = false;
    return rows;
}

// Puts the new pieces where the old piece stood in the list: its entry takes the first, the
// others are appended. false when the old piece is not listed.
bool FlexTakeOverEntry(ObjectIdList& list, ObjectId old, const ObjectIdList& made)
{
    const auto at = std::find(list.begin(), list.end(), old);
    // The list is untouched in this case, so the caller can try its other list.
    if (at == list.end())
        return false;
    *at = made.front();
    // The entry is overwritten before the insert, because growing the list may invalidate the
    // iterator. From [A, P, B] with P replaced by [X, Y] comes [A, X, B, Y]. made must not be
    // empty.
    list.insert(list.end(), made.begin() + 1, made.end());
    return true;
}

bool FlexIsStraightPiece(ObjectId part)
{
    const int code = GetPartSymbolCode(part);
    return code == 1 || code == 2;
}

// The shared attribute texts of the route from the first fitting at its first part, else from
// that part.
void FlexTakeRouteTexts(const ObjectIdList& routeList)
{
    if (routeList.empty())
        return;
    const ObjectId first = routeList.front();
    ObjectIdList connected;
    (void)RootComn_GetConnectBlock4(routeList, first, connected, kFlexSizeFittingClass,
                                    kFlexSizeRouteKind);
    // Null ids are dropped first, otherwise front() could pick one although a real fitting follows
    // it.
    connected.erase(std::remove(connected.begin(), connected.end(), ObjectId()), connected.end());
    KDuctCore_LoadAttrDefaults(connected.empty() ? first : connected.front());
}

}  // namespace

namespace tarvo::flexduct {

const tarvo::duct::RoundResizeRows& FlexRoundRows()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const tarvo::duct::RoundResizeRows rows = MakeFlexRoundRows();
    return rows;
}

}  // namespace tarvo::flexduct

int KDuctCore_ChangeSize(int skip, double newDiameter, host::ObjectIdList picked,
                         std::vector<host::Point3d> /*points*/, host::ObjectIdList& routeList,
                         host::ObjectIdList& otherList, int bothEnds)
{
    KDuctCore_KeepBendRadius(routeList, otherList);
    // The session lives until the function returns, so the 3D refreshes it suspends are resumed on
    // each way out, the skip below included.
    const tarvo::duct::ReworkSession session(picked);
    if (session.Refused())
        return kFlexSizeRefused;
    if (skip != 0)
        return 0;
    KDuctCore_SetDisplayScale(1.0);
    // Loaded anew for each change, because KDuctCore_InsertReducer tests the switch while the
    // route is being resized.
    tarvo::duct::LoadReducerOffSwitch();
    // The format leaves out trailing zeros: 150.0 becomes "150" and 162.5 stays "162.5". The
    // reducer step compares sizes as text, so the spelling matters.
    const std::wstring sizeText = host::Format(L"%.*g", 15, newDiameter);
    // Comes before the resize, which may replace the very parts these texts are read from.
    FlexTakeRouteTexts(routeList);
    tarvo::duct::ResizeRoundRoute(tarvo::flexduct::FlexRoundRows(), newDiameter, sizeText,
                                  routeList, otherList, bothEnds);
    return 0;
}

int KDuctCore_ResizeRoutePieces(host::ObjectIdList& resized, const std::wstring& sizeText,
                                host::ObjectIdList routeList, host::ObjectIdList& otherList,
                                host::ObjectIdList& newPieces, int bothEnds)
{
    // routeList is a copy and is used up here; the caller finds the rebuilt route in resized.
    return tarvo::duct::RebuildRoundRuns(tarvo::flexduct::FlexRoundRows(), resized, sizeText,
                                         std::move(routeList), otherList, newPieces, bothEnds);
}

void KDuctCore_ResizeRouteFittings(host::ObjectIdList& resized, host::ObjectIdList& otherList,
                                   std::wstring sizeText, int bothEnds)
{
    tarvo::duct::ResizeRoundFittings(tarvo::flexduct::FlexRoundRows(), resized, otherList,
                                     std::move(sizeText), bothEnds);
}

int KDuctCore_ReworkRouteStart(const host::ObjectIdList& endList, const std::wstring& sizeText,
                               const host::StringList& oldSizes,
                               const host::ObjectIdList& otherList,
                               host::ObjectIdList& newPieces)
{
    return tarvo::duct::AdjustRoundRunEnd(tarvo::flexduct::FlexRoundRows(), endList, sizeText,
                                          oldSizes, otherList, newPieces);
}

int KDuctCore_ReconnectPieceToFitting(host::ObjectId& piece, host::ObjectId fitting,
                                      host::ObjectIdList& listA, host::ObjectIdList& listB)
{
    // The code is read first: the write open lasts to the end of the condition.
    if (!FlexIsStraightPiece(piece) || !host::OpenForWrite<host::BlockReference>(piece))
        return -1;
    // Saved while the old piece still exists, since the replacement may remove it.
    KDuctCore_SaveAnnotationTexts(piece);
    ObjectIdList made;
    (void)RuleComn_rootReplace(&KDuctCore_RebuildPieceAlongLine, piece, fitting, made, nullptr,
                               kFlexSizeRouteKind, false, true, false);
    // The replacement answers with the old piece itself when it made nothing (the route rules
    // make nothing along a redrawn fitting's leg): the piece is then rebuilt in place to meet it.
    if (made.empty() || made.front() == piece || made.front().IsErased()) {
        // The piece keeps its id here, so neither list needs a change. The refit keeps the
        // annotation texts itself, which is why no restore follows.
        KDuctCore_RefitConnectedPieces({piece}, fitting);
        return 0;
    }
    KDuctCore_RestoreAnnotationTexts(made.front());
    // listB is searched only when the piece does not stand in listA.
    if (!FlexTakeOverEntry(listA, piece, made))
        (void)FlexTakeOverEntry(listB, piece, made);
    // Set after the lists are updated, because they are searched by the old id.
    piece = made.front();
    tarvo::duct::RedoHiddenLines(piece);
    return 0;
}
