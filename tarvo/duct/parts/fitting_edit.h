// KX_DUCT_VEDIT: the parts dialog in edit mode on one placed variable duct fitting, and the
// fitting rebuilt in place from the edited sizes. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <optional>
#include <string>

namespace tarvo::duct {

// The items of an edited "LJD110" hopper kept for the list of its rebuild, in this order.
inline constexpr std::array<const wchar_t*, 12> kSavedHopperKeys = {
    L"ARM1:", L"ARM2:", L"REVE:", L"PTCG:", L"HFLG:", L"HLE1:",
    L"HLE2:", L"HLE3:", L"ODIX:", L"ODIY:", L"ODIZ:", L"ARML:"};

// The command's whole run: the pick-first selection cleared, one object with a KX_DUCTPARA list
// picked; a fitting without a part name (SPNM) or with one leaving the parts library does
// nothing; a flexible-duct part is refused on the command line. After "OK" a fitting drawn
// double-line (its KX_LINK display mode not 0) is rebuilt, a single-line one gets its parameter
// list anew, and the duct reconstruction is sent, also when no new block could be made.
void RunDuctFittingEditCommand();

// Rebuilds the placed fitting from the part state (code, view, shape and size table, as the
// dialog left them): a new block under the old block name's prefix (up to its first "-"), a
// reference with the old position, rotation and line style that takes over the fitting's id,
// handle, records and groups, and a new KX_DUCTPARA list for the old rotation. The old block is
// erased when nothing references it any more. joinedPieces (may be null) gets the route pieces
// of its first duct route group that met the old block. 0 when rebuilt; 1, the fitting as it
// was and no new block left behind, otherwise.
int RebuildEditedFitting(host::ObjectId fitting, host::ObjectIdList* joinedPieces = nullptr);

// The rebuild as the command and the duct palette's edits run it: RebuildEditedFitting, then the
// block's ordinary entities onto the reference's layer, while DuctFitting_RebuildAt runs the
// reference moved to its new position, and the route pieces joined to the fitting rebuilt
// against it in their own line style (and told to the 3D view). 0 after a rebuild, 1 when no block could be made (the
// old fitting stays as it was).
int DuctFitting_Rebuild(host::ObjectId fitting);
// DuctFitting_Rebuild with the fitting moved to at (none: where it stands); fitting is the id of
// the rebuilt fitting afterwards (the rebuild keeps the fitting's id).
int DuctFitting_RebuildAt(host::ObjectId& fitting, std::optional<host::Point3d> at);
// Rewrites the fitting's KX_DUCTPARA for its current rotation; 0.
int DuctFitting_UpdateParaList(host::ObjectId fitting);
// Takes the entity out of every duct route group (kind 2) that holds it.
void DuctFitting_LeaveRouteGroups(host::ObjectId entity);
// The block's ordinary entities onto the reference's layer, their colours kept.
void DuctFitting_TakeReferenceLayer(host::ObjectId reference);
// The block of the reference: entities on the program's special layers keep their layer (those
// on the hidden-line, connection, snap and arrangement layers take colour, when one is given);
// the others take colour (when one is given, -1 for none) and the layer (when one is given)
// unless they lie on a note, reserve, fine-line, recover, shelter or riser layer. 0 after the
// block was processed, -1 when the object is no block reference or its block cannot be opened.
int DuctFitting_SetBlockLayerColour(host::ObjectId reference, const std::wstring& layer,
                                    int colour);

}  // namespace tarvo::duct
