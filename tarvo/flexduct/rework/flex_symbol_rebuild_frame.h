// The steps every flexible-duct symbol rebuild shares: what it reads of the old symbol (its
// companions, centre, arm points, records, route group, line properties and part options), the
// leg heights, the placement of a new entity with the old symbol's line properties, its
// records, the erasure of the old symbols, the hidden lines and level mark of a rise fitting,
// the re-fits and the 3D report. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvo::flexduct::rebuild {

struct OldSymbol {
    host::ObjectId symbol;
    host::ObjectId companion;  // the rise elbow or standpipe standing with it
    host::ObjectId levelMark;  // the "RBS" mark standing with it
    int lastCode = 0;
    host::Point3d centre;
    std::vector<host::Point3d> arms;
    host::StringList links, attrs, items;
    host::ObjectId group;
    std::wstring layer, linetype;
    int lineWeight = 0, colour = 0, linkKind = 0;
    int rectangular = 0, standPattern = 0, forked = 0, whisker = 0, material = 0;
};

// Reads the symbol: with companions its arm ends followed by the companion's, else all its
// connection points.
OldSymbol ReadOldSymbol(host::ObjectId symbol, const host::ObjectIdList& routeList,
                        const host::ObjectIdList& otherList, bool withCompanions);

// A piece's S401 as a number and as text.
double LevelOf(host::ObjectId part);
std::wstring LevelText(host::ObjectId part);
std::wstring AttrOf(host::ObjectId part, const wchar_t* id);
// A leg's height text: its S401 when it is a route piece, else heightText (a missing leg too).
std::wstring LegHeightText(host::ObjectId leg, const std::wstring& heightText);
bool IsRoutePiece(host::ObjectId part);

// The direction from centre to point in whole degrees, rounded half up, in [0, 360).
double WholeDirectionTo(const host::Point3d& centre, const host::Point3d& point);
// Whether a piece's insertion point lies from centre along the arm's direction or against it.
bool PieceAlongArm(const host::Point3d& centre, host::ObjectId piece, const host::Point3d& arm);

// The legs' sizes handed to the route core (first leg, second leg; a null id leaves zeros).
void SetLegSizes(const OldSymbol& old, host::ObjectId first, host::ObjectId second);

// The old symbol, its companion and level mark erased (each when not null; companions only
// with withCompanions); the route core's part tables cleared and list index 0 selected.
void EraseOldSymbols(const OldSymbol& old, bool withCompanions);

// A new entity with the old symbol's line properties appended to model space; null when it
// could not be (the entity is then gone).
host::ObjectId AddKept(std::unique_ptr<host::Entity> entity, const OldSymbol& old);

// KX_LINK a copy of the old one, KX_ATTR from the part's table with S401, SSP1 and S303 (the
// old symbol's record with those values when the library has no table for the part),
// KX_DUCTPARA the route core's list of listIndex; the entity joins the old symbol's group.
void WriteRecords(const OldSymbol& old, host::ObjectId id, int listIndex,
                  const std::wstring& partFile, const std::wstring& s401,
                  const std::wstring& ssp1, const std::wstring& s303);

// Deletes a built entity that is not kept, before it reaches a drawing, with its definition.
void DropUnused(std::unique_ptr<host::Entity>& entity);

// The piece re-fitted to the entity (nothing for a null id on either side).
void Refit(host::ObjectId piece, host::ObjectId entity);

// The rise fitting's hidden lines (the higher entity covers; on equal heights the second) and
// its "RBS" level mark from the template piece, at the lower entity's level with the rise to
// the upper one as its length; then the shared texts stored into both and the
// mark. The mark's id.
host::ObjectId HideAndMark(const OldSymbol& old, host::ObjectId first, host::ObjectId second,
                           host::ObjectId templatePiece);

// The new entities, then the re-fitted pieces, for the 3D view (no nulls, no repeats).
void Report3D(const host::ObjectIdList& made, const host::ObjectIdList& pieces);

}  // namespace tarvo::flexduct::rebuild
