// The collection steps the main route edit calls while it walks a route from the picked part:
// the pieces meeting a route symbol (refusing branches in more than one direction), the moved-part
// records of the fittings and equipment found at an end, the records of the symbols sitting on a
// moving piece, the release of the records and two small list services. Main thread only, before
// and after the drag.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;

// Frees every record of the model (pieces, then parts, each from the last); 0. Null: nothing.
int ReleaseEditRecords(RouteEditModel* model);

// Removes from ids every id of others, in others' order, stopping once ids is empty.
void RemoveIdsOfList(host::ObjectIdList& ids, const host::ObjectIdList& others);

// out := the members of the group sitting on the part (the symbols on a route piece, the pieces a
// symbol sits on; mode 0 leaves out those at the piece's ends); count (may be null) its size; 0.
int CollectPartsAtPart(int mode, host::ObjectId group, host::ObjectId part, host::ObjectIdList& out,
                       int* count);

// What the walk hands the run collection at one route symbol, and what it gets back.
struct SymbolRun {
    host::ObjectId movingPiece;
    host::ObjectId symbol;
    host::ObjectId neighbour;  // the piece the walk came along (not looked at again)
    host::Point3d exitPoint;   // where the run leaves the symbol
    host::ObjectIdList candidates;
    int group = 0;
    unsigned symbolRecord = 0;  // the symbol's moved-part record
    int directionCount = 0;     // distinct branch directions met (the caller's counter)
    int inLineCount = 0;
    host::ObjectId continuing;  // the first candidate in line with the moving piece
    host::ObjectIdList apartPieces, apartNeighbours, apartSymbols;  // further in-line candidates
};

// The run collection: every branch piece becomes a stretched-piece record hanging on the symbol;
// the first in-line piece is handed back as the continuing one. -1 (after message 1409 unless
// the symbol ends one route) when branches leave in two directions, -1 quietly when a part at a
// branch end lies on a locked layer; else 0.
int CollectSymbolRunPieces(CDrag& drag, int& previewCounter, RouteEditModel& model, SymbolRun& run);

// The end collection: each found part becomes a moved-part record (point source 2 when the edit
// moves equipment or a symbol and the part is among routeCountParts, else 1) with its points, its
// reference point (its offset from the route-count part when listed there, else from the edit's
// base line, plus the pick offset) and its preview copy; 0.
int AddEndPartEntries(CDrag& drag, int& previewCounter, RouteEditModel& model,
                      const host::ObjectIdList& found, int group,
                      const host::ObjectIdList& routeCountParts, host::ObjectId routeCountPart);

// For every piece record that moves whole, the symbols of the edited group sitting on the piece
// become moved-part records (they ride along with it).
void PrepareMemberRecords(CDrag& drag, int& previewCounter, RouteEditModel& model);

// The settle preparation: for each moved-part record of equipment, the piece record ending on it
// and the moved fittings standing on its connection points are tied to that equipment (each
// equipment's ties replace those of the one before).
void LinkEquipmentInModel(RouteEditModel& model);

// While it lives, FindMovedPartRecord and FindPieceRecordIndex answer for this model from a
// table they extend as records are appended, instead of searching every record. Open it only
// around work that appends records and changes none it made before (releasing them all is
// noticed).
class ModelRecordLookupScope {
public:
    explicit ModelRecordLookupScope(const RouteEditModel& model);
    ~ModelRecordLookupScope();
    ModelRecordLookupScope(const ModelRecordLookupScope&) = delete;
    ModelRecordLookupScope& operator=(const ModelRecordLookupScope&) = delete;

private:
    bool m_owner = false;  // false when an outer scope serves
};

// The index of the first moved-part record of part; kNoRecordIndex when none.
unsigned FindMovedPartRecord(const RouteEditModel& model, host::ObjectId part);
// The index of the first piece record of piece; -1 when none.
int FindPieceRecordIndex(const RouteEditModel& model, host::ObjectId piece);

}  // namespace tarvo::routeedit
