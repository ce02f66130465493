// One steel assembly (a tower, a ladder) placed the way the steel plug-ins place them: a block of
// its own under the next free numbered name, filled with its pieces, referenced at the placement
// point and height, with the KX_STEEL record of every piece and, in the customer variant, the
// frame record of its floor.
#pragma once

#include "AddIn/Steel3D/records/steel_fields.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <functional>
#include <memory>
#include <string>

namespace host {
class BlockRecord;
class BlockReference;
class Database;
}  // namespace host

struct SteelBlockPlacement {
    const wchar_t* blockPrefix = L"";  // the name before the number
    int counterWidth = 0;              // digits of the number
    host::Point3d at;                  // insertion point, its z the placement height
    double angleRad = 0.0;
    const wchar_t* recordApp = L"";  // the application of the pieces' record lines
    std::wstring floorName;          // for the customer variant's frame record
};

// The height of a run of rails carrying count supports: bottom to the first, middle between the
// others and top above the one before the last; 0 for a negative count.
double Steel3D_StackedHeight(int count, double bottom, double middle, double top);

// The name of the drawing's current layer; "0" when it cannot be read.
std::wstring Steel3D_CurrentLayerName(host::Database& db);

// A new empty block of the working drawing under the next free name of the prefix and a counter
// of counterWidth digits, and a reference to it at the point (rotation 0, scale 1) in no space
// yet: the caller fills the block and adds the reference. blockId, when given, takes the block's
// id. Null when there is no free name or working drawing, or the host refuses the block or the
// reference (then the new block is erased again).
std::unique_ptr<host::BlockReference> Steel3D_NewBlockWithReference(
    const wchar_t* prefix, int counterWidth, const host::Point3d& at,
    host::ObjectId* blockId = nullptr);

// Makes the block, lets build fill it (adding each piece's line to record), and adds its
// reference on the current layer, colour by layer, with the record lines. The null id when a step
// fails.
host::ObjectId Steel3D_PlaceSteelBlock(const SteelBlockPlacement& placement,
                                       SteelRecordLines& record,
                                       const std::function<void(host::BlockRecord&)>& build);
// The same for an assembly whose pieces may fail and whose records are read from the placed
// block: build answers false to stop, and then, as on every failed step, the new block is erased
// and nothing is placed; writeRecords gets the placed reference (recordApp and floorName are
// its to use). The reference's id, or the null id.
host::ObjectId Steel3D_PlaceSteelBlockOrNothing(
    const SteelBlockPlacement& placement, const std::function<bool(host::BlockRecord&)>& build,
    const std::function<void(host::ObjectId)>& writeRecords);
