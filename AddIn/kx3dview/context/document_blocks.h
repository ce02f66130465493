// 3D blocks in the separate 3D document: appending a build's entities to the block under
// construction (and their copies to the 3D document), copying a plan 3D reference there,
// cloning another drawing's objects in, and erasing 3D blocks from the plan and the 3D document.
// A plan document's 3D block N is called N + "_" + the document's identity in hexadecimal there,
// and copies are moved by the plan drawing's "GL" offset. Everything that touches the 3D
// document does nothing when none is open. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class Database;
class Document;
class Entity;
}  // namespace host

namespace kx3d {

class C3dPartContext;

// The look of insulation solids while an insulation pass runs: the transparent material the
// shape build leaves for the current part (empty: none) and the insulation colour index
// (HoonColor, 1-255 applies). The XML part block builder empties the material name for every
// element it makes (each element gets its own material there); the insulation colour index is
// the 3D model commands' to set.
struct InsulationLook {
    std::wstring materialName;
    int colourIndex = 0;
};
InsulationLook& CurrentInsulationLook();

// The record on a copy's block definition that names the plan part it came from.
inline constexpr wchar_t kElementApp[] = L"KX_ELEMENT";

// The name of a plan document's block in the 3D document: "%s_%lx".
std::wstring CopyBlockName(const std::wstring& name, const host::Document& plan);
// The drawing's "GL" custom property ("%lf,%lf,%lf") as a move; zero without it.
host::Vector3d GroundOffset(const host::Database& db);

// Appends the entity to the context's block under construction (ByBlock colour, linetype and
// line weight, the context's 3D layer) or to model space, gives an insulation solid its look,
// then copies it into the 3D document. False when the target cannot be opened (the entity is
// dropped), or when the 3D document lacks the copy target (the entity stays in the plan).
// appended, when given, gets the id of the entity in the context's drawing once it is there.
bool AppendToBuildTarget(C3dPartContext& context, std::unique_ptr<host::Entity> entity,
                         host::ObjectId* copy = nullptr, host::ObjectId* appended = nullptr);
// Copies a plan 3D block reference into the 3D document: a first copy brings its block along
// (true); when the copy block is there already one more reference of it goes to the plan
// position plus GL (false). True when no 3D document is open.
bool Copy3dReferenceToDocument(C3dPartContext& context, host::ObjectId reference,
                               host::ObjectId* copy = nullptr);
// Copy3dReferenceToDocument of each reference in turn, the 3D document made current once for all.
void Copy3dReferencesToDocument(C3dPartContext& context, const host::ObjectIdList& references);
// Copies objects of another drawing into the 3D document's model space, each transformed.
void CloneIntoDocument(const host::Database& source, const host::ObjectIdList& ids,
                       const host::Matrix3d& transform);
// Erases every reference of a block whose name contains "_KX_3D" from the 3D document's model
// space, and the block after it.
void EraseAll3dFromDocument(C3dPartContext& context);
// Erases the references of the context drawing's block of that name (a frozen or locked layer
// gets its state back), and those of its copy in the 3D document. False when the block is
// missing, or the 3D document has no copy of it.
bool Erase3dBlockReferences(C3dPartContext& context, const std::wstring& name);
// The 3D blocks of a plan part: "_KX_3D<handle>_H" (insulation), then "_KX_3D<handle>"; the
// answer is the second's.
bool Remove3dBlocksOfPart(host::Database& db, const std::wstring& handle);

}  // namespace kx3d
