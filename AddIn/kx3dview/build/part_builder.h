// The route-part 3D builder: one dispatched plan part becomes one 3D block reference. Its block
// definition is made by the part block builder (from the part's model file or XML definition),
// placed by the part's transform and 3D placement records, coloured and appended to model space
// on its 3D layer (copied into the separate 3D document when that is open). Names follow the run
// of the mode state: "_KX_3D<handle>" with "_H", "_IO" or "_IH", on "_KX_3D<layer>" or the
// insulation and interference layers. Main thread only, the document locked by the caller.
#pragma once

#include "host/db/ids.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
}

namespace kx3d {

class C3dPartContext;
class Ckx2dparts;

// The 3D block and 3D layer names of a plan part in the current run, and whether a new layer of
// that name starts off.
struct Part3dNames {
    std::wstring block;
    std::wstring layer;
    bool layerStartsOff = true;
};
Part3dNames Part3dNamesOf(const std::wstring& handle, const std::wstring& planLayer);

// The whole build of one part; true when its reference was appended. A failed step leaves the
// block definition empty (when one was made) and appends nothing.
bool Build3dPart(C3dPartContext& context, Ckx2dparts& part);

// Whether the part's 3D block exists and is referenced: an unreferenced block is erased first
// (and an unreferenced copy in the open 3D document, where the answer is always false).
bool Has3dBlock(C3dPartContext& context, const std::wstring& handle);
// Adds the layer when the target lacks it (off with createOff, unless the 3D display reports
// on); false only when the layer table cannot be written.
bool Ensure3dLayer(C3dPartContext& context, const std::wstring& name, bool createOff);
bool IsTargetLayerFrozen(const C3dPartContext& context, const std::wstring& name);
// Layer, insulation drop, append to model space and the insulation colour; the reference is
// dropped when the append fails.
bool Append3dReference(C3dPartContext& context, std::unique_ptr<host::BlockReference> reference,
                       const std::wstring& planLayer, const std::wstring& planHandle);
// Erases the part's 3D block of the current run (its references, their copies in the 3D
// document, then the definition), so that it can be built anew.
void EraseBuilt3dBlock(C3dPartContext& context, const std::wstring& handle);
// Erases every entity of the block definition; nothing for an id that is none.
void EmptyBlockDefinition(C3dPartContext& context, host::ObjectId block);

}  // namespace kx3d
