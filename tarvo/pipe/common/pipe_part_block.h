// Pipe parts placed from their part tables: the table's attribute record, the drawing of the view
// and size inserted, the records written and the part joined to a neighbouring part. Main thread
// only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <string_view>

// What a pipe part is made from.
struct PipePartRequest {
    std::wstring table;       // the part table: see PipePartTablePath
    bool doubleLine = false;  // SDNM and sizeSuffix name the drawing, else SSNM
    std::wstring viewCode;    // "01" to "06": the drawing "<folder>\<name>-<view code>.dxf"
    std::wstring sizeSuffix;
    const host::StringList* link = nullptr;            // the KX_LINK strings, when given
    const host::StringList* attributePairs = nullptr;  // id, value, id, value ...
    std::optional<host::ObjectId> neighbour;  // the part to turn with and join at the nearest ends
    host::Point3d position;
    std::optional<double> rotationDeg;  // instead of the neighbour's rotation
    host::ObjectId owner;               // the block record to append to; null: model space
    std::wstring blockName;             // the prefix of the new block's name
};

// A new reference of the part drawing with the table's attribute record (the pairs applied;
// KX_ATTR written only when pairs are given) and the KX_LINK strings, turned by the given
// rotation, else by the neighbour's; with a neighbour it is moved so that, of its connection
// points 1 and 2, the one nearer to a connection point of the neighbour lies on that point.
// Appended to the owner, else to model space through the route rules. Its id in out and as the
// result; null when the folder key is missing, the table has no attribute record, or nothing could
// be made.
host::ObjectId KxceComn_MakePipePartBlock(host::ObjectId& out, const PipePartRequest& request);

// The part table a request names: a full path (a drive, or the host's own absolute path) and a
// path already below the route-part index folder or the standard-parts folder as written are
// taken as they are; another is taken inside the index folder.
std::wstring PipePartTablePath(std::wstring_view indexFolder, std::wstring_view partsFolder,
                               std::wstring_view table);

// The first attribute record of the part table (read at scale 1) into strings. 0; -1 when the
// table gives none.
int KxceComn_LoadPartAttributes(const std::wstring& tablePath, host::StringList& strings);
