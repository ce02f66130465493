// The building's beams for the structure checks: girder objects of the custom-object module and,
// in drawings without them, beam lines ("B32", "A21") with girder symbols, gathered from a
// drawing or a selection, following external references into side databases; and the girder
// under a point. A girder of a referenced drawing carries the transform that brings it into the
// drawing (nested references' transforms composed).
#pragma once

#include "AddIn/KXTA/members/beam_lines.h"
#include "AddIn/KXTA/members/custom_girders.h"
#include "AddIn/KXTA/members/girder_symbols.h"
#include "AddIn/KXTA/records/ta_records.h"

#include "host/geom/matrix.h"

#include <array>
#include <memory>
#include <vector>

namespace host {
class Database;
}

namespace kxta {

// The side databases read while walking references; the girder records name them.
using SideDatabases = std::vector<std::unique_ptr<host::Database>>;

// The edges of a girder from the first straight segment of its outline (transformed), each half
// the width to one side; false when the outline has no straight segment.
bool SetGirderEdges(const GirderOutline& outline, const host::Matrix3d& transform, double width,
                    BeamInfo& girder);
// Edge 1 widened 50 to its side and edge 2 to its own: the outline a point is tested against.
std::array<host::Point3d, 4> WidenedGirderOutline(const BeamInfo& girder);

// TRUE when the current drawing or a drawing it references holds a usable girder object.
bool KxTa_HasGirders();
// The girders of the database's model space (the list emptied first), references followed;
// false, with message 148, when its block table cannot be read.
bool KxTa_CollectGirders(host::Database& db, const host::Matrix3d& transform, bool referenced,
                         std::vector<BeamInfo>& girders, SideDatabases& sides);
// The girders of a user selection, references in it followed; false only when cancelled.
bool KxTa_SelectGirders(std::vector<BeamInfo>& girders, SideDatabases& sides);

struct BeamLineLists {
    std::vector<BeamLine> b32, a21;
    std::vector<GirderSymbol> symbols;
};
// The beam lines and girder symbols of the database's model space moved by offset, references
// followed with their insertion points added (rotation and scale not applied); false, with
// message 148, when its block table cannot be read.
bool KxTa_CollectBeamLines(host::Database& db, const host::Point3d& offset, BeamLineLists& lists);
// Every girder symbol of the current drawing and the beam lines of a user selection (references
// in it followed); false only when cancelled.
bool KxTa_SelectBeamLines(BeamLineLists& lists);
// 1 with the record of the first girder (at any depth of references) whose widened outline
// holds the point, else 0.
int KxTa_FindGirderAt(host::Database& db, const host::Point3d& point,
                      const host::Matrix3d& transform, bool referenced, BeamInfo& girder,
                      SideDatabases& sides);

}  // namespace kxta
