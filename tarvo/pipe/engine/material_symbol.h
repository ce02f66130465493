// The joint symbol of a pipe's material placed at a point of its route: the drawing the
// material's "M" table names, inserted as an "RB" block and turned and scaled like the route.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

class CPipeView;
namespace host {
class BlockReference;
}

namespace tarvo::pipe {

// The "M" table of the route: "<index>\<folder>\M.csv" with the folder of the material's
// fitting index row of the route's series (the last matching row; its column 2 below the
// threshold of column 3, else column 1), or "<index>\その他部品\M.csv" when that table does
// not exist (doubleLine is then cleared).
std::wstring MaterialSymbolTable(host::ObjectId route, const std::wstring& size, bool& doubleLine);

}  // namespace tarvo::pipe

// The symbol (made, not in the drawing; null when the drawing could not be inserted) at point
// for the route part and size; tablePath gets the "M" table used. palette may be null.
void PipeComn_InsertMaterialSymbol(std::wstring& tablePath,
                                   std::unique_ptr<host::BlockReference>& symbol,
                                   const host::Point3d& point, CPipeView* palette,
                                   const std::wstring& size, host::ObjectId route);

// The same routine under the name the pipe partition uses.
inline void PipeComn_MakeJointEntity(std::wstring& tablePath,
                                     std::unique_ptr<host::BlockReference>& symbol,
                                     const host::Point3d& point, CPipeView* palette,
                                     const std::wstring& size, host::ObjectId route)
{
    PipeComn_InsertMaterialSymbol(tablePath, symbol, point, palette, size, route);
}
