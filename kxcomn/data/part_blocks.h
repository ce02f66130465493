// Part blocks: every placed part is a reference to an anonymous block whose KX_ELEMENT record
// (extended data on the block definition) keeps, as element 0, the part name the block had before
// it was made anonymous. Finding, copying, exploding and renaming parts, making a part block from
// a part drawing (DXF or figure file), and the library-wide settings other functions read: the work
// database, opening erased objects, the connection tolerances, the global scale and the array that
// collects the ids of added entities.
#pragma once

#include "kxcomn/export.h"

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

#include <string>

// The name of the part record on block definitions.
inline constexpr wchar_t kKxElementApp[] = L"KX_ELEMENT";

// Non-zero (the default): KxComn_addEntity refreshes the display after each entity. Callers that
// add many set it to 0 for the duration and restore it.
extern "C" KXCOMN_API int gblComn_acedUpdateDisplay;

extern "C" {

// Appends entity (outside any drawing) to model space of the working drawing; a block
// reference's block becomes anonymous and records its former name as the part name, unless the
// block already carries a KX_ELEMENT record, which is kept. The new id goes to *id (may be null)
// and to the collecting array. 0, the drawing has the entity; on any other result it stays the
// caller's: -1 no block table, -2 model space not available, -3 append refused or a null entity.
KXCOMN_API int KxComn_addEntity(host::Entity* entity, host::ObjectId* id);
// From now on every id added by KxComn_addEntity is appended to ids; null stops collecting.
KXCOMN_API void KxComn_addObjIDs(host::ObjectIdList* ids);

// Part name of a block reference into partName (at least 260 characters): KX_ELEMENT element 0
// of its block, else the block's name. 0; 1 (empty name) for anything else.
KXCOMN_API int KxComn_GetEntityByBlockName(const host::Entity* entity, wchar_t* partName);
// The same for an id (erased objects too while the open-erased setting is on); 1 when it cannot
// be opened.
KXCOMN_API int KxComn_GetIDByBlockName(host::ObjectId id, wchar_t* partName);
// The first reference in model space whose part name equals partName (ignoring case). 0 found,
// -1 no block table, -2 no model space, -3 no iterator, -4 not found.
KXCOMN_API int KxComn_IsBlockRefEntity(const wchar_t* partName, host::ObjectId* id);
// Renames a part: a block with a KX_ELEMENT record keeps its name and gets the new part name in
// the record, any other block is renamed. 0; 1 no block table, 2 no such block, 3 refused.
KXCOMN_API int KxComn_RenBlockName(const wchar_t* oldName, const wchar_t* newName);

// Copies a block definition under newName ("*U" for an anonymous one). With flag, members on
// code layer "1" or "2" take the current layer and colour (and linetype and line weight by
// layer). 0; 1 failed (also for a source without entities).
KXCOMN_API int KxComn_Copy_Block(host::ObjectId source, const wchar_t* newName,
                                 host::ObjectId* newId, int flag);
// As KxComn_Copy_Block without texts, and line weight 0 on code layer "2".
KXCOMN_API int KxComn_Copy_Block2(host::ObjectId source, const wchar_t* newName,
                                  host::ObjectId* newId, int flag);
// Explodes a part reference in place. 0; -1 to -8 (see the source).
KXCOMN_API int KxComn_Explode(host::ObjectId reference, int explodeNested, int refresh);
// The block transform of a block reference. 0; -1.
KXCOMN_API int KxComn_GetTransformMatrix(host::ObjectId reference, host::Matrix3d* matrix);

// Makes a part block from the drawing at path (its DXF, else its figure file) under a free name
// prefix-NNNN and a reference to it at point (not yet in the drawing: the caller adds it,
// normally with KxComn_addEntity). 0; -1 no free block name, -2 block not made (or no drawing),
// -3 reference not made.
KXCOMN_API int KxComn_makeDxfEntity(host::Entity** entity, const wchar_t* path,
                                    const wchar_t* prefix, const host::Point3d& point, bool flag,
                                    int mode);
KXCOMN_API int KxComn_makeDxfEntity2(host::Entity** entity, const wchar_t* path,
                                     const wchar_t* prefix, const host::Point3d& point, int mode);
// 1 the DXF path exists, 2 the KXF path, 3 a DWG named like the DXF path, 0 none.
KXCOMN_API int KXComn_DxfOrKxfFileExistOrNot(const wchar_t* dxfPath, const wchar_t* kxfPath);
// The figure-file name of a DXF path (the three characters after the last dot become "kxf").
KXCOMN_API void KXComn_GetKxfNameFromDxfName(const wchar_t* dxfPath, std::wstring* kxfPath);

// Library settings.
KXCOMN_API void KxComn_workDatabase(host::Database* db);
KXCOMN_API host::Database* KxComn_getWorkDatabase();
KXCOMN_API void KxComn_openErased(bool on);
KXCOMN_API void KxComn_setTolerance(double aboveOne, double otherwise);
KXCOMN_API void KxComn_getTolerance(double* aboveOne, double* otherwise);
KXCOMN_API void KxComn_SetScale(double scale);
KXCOMN_API double KxComn_GetGlobalScale();
KXCOMN_API int KxComn_GetScale(double* scale);

}  // extern "C"
