// The store of the drawing's connection points that the point-editing cycle works on: parallel
// lists indexed by point number - 1 (ids and positions in drawing order, the working values the
// dialog edits, the values last registered in the drawing and the registered flags), with the
// operations the cycle's actions are made of. Module-wide, shared by all drawings; main thread.
#pragma once

#include "AddIn/3DBlockMake/points/point_record.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace block3d {

struct PointStore {
    host::ObjectIdList ids;
    std::vector<host::Point3d> positions;
    std::vector<PointValues> working;
    std::vector<PointValues> registered;
    std::vector<bool> flags;
    int count = 0;    // connection points found in the drawing
    int current = 0;  // the point the dialog shows
    PointValues currentValues{};
    int reopenMode = 0;      // 99 after the user chose not to close with unregistered points
    std::size_t cursor = 0;  // the next point whose registered values a new point takes over
};

PointStore& Points();
// Every list emptied, the counters back to 0.
void ClearPoints();

// A record for one more point: working values empty, registered values blank, flag clear.
void AppendDefaultRecord();
// Point index out of every list of the store; nothing for an index beyond them.
void RemovePoint(std::size_t index);

// The model space's point entities on layer _KX_CONNECT (any case), in drawing order, replace the
// store's ids and positions; count := their number.
void ScanConnectionPoints();
// Each point beyond the working lists gets its record's values (working and registered, flag
// set) or a default record; every list then holds one entry per point.
void LoadNewPoints();
// Registered points take their registered values back (unregistered edits are dropped); the
// current index is kept within the points and the current values follow it.
void RestoreRegistered();

// Re-creates every point of the store (their records kept, their order the store's) and a new
// one at position, all on layer, colour, line type and line weight by layer. The new point's id.
host::ObjectId AddConnectionPoint(const host::Point3d& position, const std::wstring& layer);
// The record of a point just added: the registered values of the point at the cursor when that
// point is registered, else the default working values; never registered itself. The cursor
// moves on by one.
void AddPointToWorkingSet();

// The current point registered: its working values (as the dialog handed them back) become its
// registered values and its record.
void RegisterCurrentPoint();
// Whether some point of the store is not registered.
bool HasUnregisteredPoint();
// Erases every text entity on layer _KX_ConnectNo (any case) of model space.
void EraseNumberLabels();

}  // namespace block3d
