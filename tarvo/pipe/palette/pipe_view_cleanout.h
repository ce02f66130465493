// The floor cleanout placed on the riser of a drain route end: a non-waterproof-layer ("COA") or
// waterproof-layer ("COB") floor cleanout of the equipment library chosen by the cleanout mode
// and, per pipe size, by the system folder's cleanout table, inserted on layer "排水器具" in the
// riser's route group with its link and attribute records. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class Entity;
}

// The drawing and attribute table of the cleanout to place.
struct PipeCleanoutFiles {
    std::wstring drawing;
    std::wstring table;
};

// The cleanout type of a cleanout mode (10 added while the real-size button is pressed): 2 the
// waterproof-layer cleanout (modes 2 and 12), 1 the real-size non-waterproof one (11), else 0.
int CPipeView_CleanoutType(int mode);
// The files of a cleanout of type and size: the part the cleanout table names for the size in
// the type's folder, else the library's plain floor cleanout.
PipeCleanoutFiles CPipeView_SetCleanoutFiles(const std::wstring& size, int type);

// The pieces of a part path: base (folder and name without the view suffix and extension), the
// view suffix ("-01"), the folder (ending "\") and the folder below the standard-parts folder.
struct PipePartPathPieces {
    std::wstring base;
    std::wstring viewSuffix;
    std::wstring folder;
    std::wstring relativeFolder;
};
PipePartPathPieces CPipeView_SplitPartPath(const std::wstring& path);

// The cleanout part made from files as a new "KK" block at the origin (not yet in the drawing;
// the caller owns it). 0; else the block maker's negative code.
int CPipeView_InsertCleanoutPart(host::Entity*& entity, int type, const PipeCleanoutFiles& files);
// Puts the open object on layer, creating the layer (with colour above 0) when missing. 0.
int CPipeView_PutOnLayer(host::Entity& entity, const std::wstring& layer, int colour);

// The cleanout of the cleanout mode placed on riser at the first of its connection points, at
// the mounting height. 0.
int CPipeView_PlaceFloorCleanout(host::ObjectId riser, const std::vector<host::Point3d>& points,
                                 const std::wstring& size, double mountingHeight, int mode);
