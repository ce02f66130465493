// The route selection filter attached while the host's STRETCH, TRIM or EXTEND runs: what it
// holds of the route pieces exploded for the command, the clean-up after a cancelled command and
// the release of its per-selection lists. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/editor/input_points.h"
#include "host/editor/selection_filter.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// One route piece exploded for the command.
struct ExplodedPieceRecord {
    host::Point3d basePoint;          // the piece's insertion point
    host::ObjectId pieceId;           // the route piece (block reference)
    host::ObjectId definitionId;      // its block definition when it was exploded
    host::Matrix3d inverseTransform;  // inverse of the piece's block transform
    std::vector<std::wstring> handles;  // model-space entities made from the piece's members
};

class CSSGetFilter : public host::SelectionFilter {
public:
    CSSGetFilter();
    // With pieces still held: after a cancelled command (endStatus -5002) the temporary entities
    // are erased without undo recording and, for TRIM and EXTEND, the pieces redrawn; otherwise
    // the pieces are rebuilt from them as TrimExtend does. Then the per-selection lists are
    // released.
    ~CSSGetFilter() override;

    // Records each crossing selection of the command: its outline (a window's two corners give
    // its rectangle) in polygons, the objects it added in polygonSelections. For STRETCH only
    // selections by crossing count; for TRIM and EXTEND every one with an outline.
    void OnItemsAdded(unsigned flags, host::SelectionService& service, host::SelectionSetName set,
                      const host::ObjectIdList& added) override;

    // At the end of each selection: the route pieces in it are exploded for the host (a sloped
    // one refused for STRETCH, with the command cancelled) and leave the selection; for STRETCH
    // only pieces whose end-to-end line crosses the item's outline. A TRIM or EXTEND whose first
    // selection holds several objects is left to the host for the rest of the command.
    void OnSelectionEnd(host::Status status, unsigned flags, host::SelectionService& service,
                        host::SelectionSetName set) override;

    int selectionCount = 0;  // selections ended in the command; -1 inactive for its rest
    int endStatus = 0;       // -5002 when the host command was cancelled
    std::vector<ExplodedPieceRecord> pieceRecords;
    host::ObjectIdList relockLayers;    // layers unlocked at command start
    host::ObjectIdList touchedObjects;  // program objects met in a selection, no duplicates
    std::wstring commandName;           // "STRETCH", "TRIM" or "EXTEND"
    int savedOrthoMode = -1;            // ORTHOMODE before the monitor was installed; -1 none
    std::vector<std::vector<host::Point3d>> polygons;  // vertices of each crossing selection
    std::vector<host::ObjectIdList> polygonSelections;  // what each of them added
};

// Switches the host's orthogonal mode on once the user starts dragging: the first computed point
// during a drag sends "'EndMonitor " to the current document. At most one exists.
class CAcMonitor : public host::InputPointMonitor {
public:
    CAcMonitor();
    ~CAcMonitor() override;
    void Monitor(const host::InputPoint& point, std::wstring& tooltip) override;
    bool sent = false;  // the flag: "'EndMonitor " was sent
};

// The one monitor; null when none.
CAcMonitor*& CurrentMonitor();

// The route selection filter of the running STRETCH, TRIM or EXTEND; null when none.
CSSGetFilter*& CurrentRouteFilter();

// Starts watching the host command name (STRETCH, TRIM or EXTEND): creates the filter, unlocks
// layer "0" when it is locked (without undo recording; noted for the end) and adds the filter to
// the current document. Nothing when a filter is already held.
void BeginRouteCommandWatch(const std::wstring& commandName);

// Ends the watch with the command's status (5100 ended, -5002 cancelled): removes the monitor,
// restores ORTHOMODE when it was saved, removes and deletes the filter (which rebuilds or cleans
// the exploded pieces), locks the noted layers again (without undo recording) and regenerates the
// drawing. Nothing without a filter.
void EndRouteCommandWatch(int status);

// What EndMonitor does: when a monitor exists, sets ORTHOMODE to 1, removes the monitor from the
// current document's point monitors and deletes it.
void EndInputMonitor();

// After a cancelled STRETCH, TRIM or EXTEND: for each record in order, erases every model-space
// entity of the working drawing whose handle it lists (undo recording disabled for each erase,
// so that UNDO does not bring them back) and, for TRIM and EXTEND, redraws the record's piece;
// then drops the records.
void CancelExplodedPieces(CSSGetFilter& filter);

// What TrimExtend does: rebuilds the pieces of the held filter from the edited entities.
void RunPendingRebuild();

// Empties the filter's crossing polygons and the selections that went with them.
void ReleasePieceSelections(CSSGetFilter& filter);
