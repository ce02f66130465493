// Block definitions and block references of the working drawing: look-up, adding, renaming and
// erasing definitions, free names, references' names and rotation, exploding, attributes, and
// blocks copied from drawing files on disk. C exports; none throws.
//
// Name buffers filled by these functions hold at least 256 characters (the longest block name
// and its terminating zero).
//
// These exports are the firewall for other modules; code inside the suite calls the C++
// functions of hostutil/blocks_core.h.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"
#include "host/ui/fwd.h"
#include "hostutil/export.h"

extern "C" {

// Definitions and names.

// 1 when the working drawing has a block of that name (ignoring case), else 0.
HOSTUTIL_API int ApiComn_FindBlock(const wchar_t* blockName);
// Adds a new block record (not in a database) to the working drawing's block table; the drawing
// takes it, closed. 0; 1 the block table cannot be opened; 2 the table refused the record (a bad
// or taken name: the record is freed). A null record: 2.
HOSTUTIL_API int ApiComn_BlockAdd(host::BlockRecord* record);
// Erases the definition when no reference to it is left anywhere (model space, paper space or
// inside another definition); a referenced block is kept. 0 (also when kept); 1 no block table;
// 2 no such block.
HOSTUTIL_API int ApiComn_BlockErase(const wchar_t* blockName);
// 1 when model space holds a direct reference of the block, else whether paper space does
// (1 or 0); -1 no block table; -2 no such block.
HOSTUTIL_API int ApiComn_GetReferenceByBlock(const wchar_t* blockName);
// 0; 1 no block table; 2 no such block; 3 the host refused the new name (taken, malformed, a
// space or an anonymous name).
HOSTUTIL_API int ApiComn_RenBlockName(const wchar_t* oldName, const wchar_t* newName);
// In: a prefix; out: a block name not yet used, prefix "-" n where n is the number the host
// gives its next anonymous block, else (after the duplicate-block message) that name followed
// by a counter zero-padded to width digits. 0 when a free name is in the buffer; 1 when none is.
HOSTUTIL_API int ApiComn_SpaceBlockName(wchar_t* name, int width);
// Appends the name, then depth first the names of the blocks referenced inside it (as often as
// referenced; a block that contains itself is not entered again). 0; 2 no such block; 3 it
// cannot be read.
HOSTUTIL_API int ApiComn_GetNestBlockName(const wchar_t* blockName, host::StringList& names);
// The number of entities of the definition; -1 no such block; -2 it cannot be read.
HOSTUTIL_API int ApiComn_GetBlockNumber(const wchar_t* blockName);
// A copy (not in a database, owned by the caller) of the definition's entity with that id.
// 0; 1 no such block; 2 it cannot be read; 3 no entity of it has the id.
HOSTUTIL_API int ApiComn_GetEntityByBlock(host::Entity** entity, const wchar_t* blockName,
                                          host::ObjectId entityId);
// Appends the ids of the referenced definition's entities that test accepts (non-zero), in
// order. 0 (also for an entity that is not a block reference); 3 the block cannot be read.
HOSTUTIL_API int ApiComn_FindBlockEntity(host::Entity* blockReference,
                                         int (*test)(host::Entity*), host::ObjectIdList& ids);

// References.

// 0 with the referenced block's name in the buffer; 1 for null, not a block reference, or a
// block that cannot be opened.
HOSTUTIL_API int ApiComn_GetEntityByBlockName(host::Entity* entity, wchar_t* blockName);
// As above for an id; 1 also when it cannot be opened.
HOSTUTIL_API int ApiComn_GetIDByBlockName(host::ObjectId id, wchar_t* blockName);
// The rotation in radians of an open block reference, which is then closed; -1 when null or not
// a block reference (left open).
HOSTUTIL_API double ApiComn_GetBlockAngle(host::Entity* entity);
// Turns an open-for-write block reference by angleRad about its position and closes it. 0; -1
// when null or not a block reference (left open).
HOSTUTIL_API int ApiComn_SetBlockAngle(host::Entity* entity, double angleRad);
// Replaces the reference by transformed copies of its block's entities in the record that holds
// it; recursive explodes copied references too; refresh updates the screen. The reference is
// erased only when every step succeeded; on failure the copies are removed again. 0; -1 cannot
// open it for write; -2 not a block reference; -3 not uniformly scaled and orthogonal; -4 its
// block cannot be opened; -5 the block cannot be read; -6 an entity cannot be read; -7 the copy
// failed; -8 a copy cannot be opened or transformed.
HOSTUTIL_API int ApiComn_ExplodeBlock(host::ObjectId id, int recursive, int refresh);
// Adds copies of every entity of the block, carried by transform, to model space. 0; -1 when
// the block cannot be read.
HOSTUTIL_API int ApiComn_Explode(host::ObjectId blockRecord, const host::Matrix3d& transform);

// Attributes.

// 0 with the text of the reference's first attribute whose tag equals tag (ignoring case);
// -1 when none, or not a block reference.
HOSTUTIL_API int ApiComn_GetAttributeByInsert(host::Entity* blockReference, const wchar_t* tag,
                                              std::wstring& text);
// Gives the reference one attribute per non-constant attribute definition of its block, with the
// definition's default text or the text of the source reference's attribute of that tag (the
// source may be a null id). 0; 1 cannot open it or not a block reference; 2 its block cannot be
// opened; 3 the block cannot be read.
HOSTUTIL_API int ApiComn_AddBlockWithAttribute(host::ObjectId blockReference,
                                               host::ObjectId sourceReference);
// As above, texts from texts[i] where tags[i] matches the definition's tag (ignoring case) and
// the two lists have the same length; heights[i] and widths[i] (numbers as text; either list may
// be null) set height and width factor when the list has an entry i.
HOSTUTIL_API int ApiComn_AddAttribute(host::ObjectId blockReference, const host::StringList& tags,
                                      const host::StringList& texts,
                                      const host::StringList* heights,
                                      const host::StringList* widths);

// Drawing files. A ".dwg" path reads the ".dxf" of the same name beside it.

// Copies the block from the file into the working drawing under newName, else its own name.
// Blocks the working drawing has are never redefined: nested blocks of the same name keep the
// drawing's definition. 0; 1 the file cannot be read; 2 it has no such block; 3 that block
// cannot be read; 4 the working drawing has a block of that name (or of newName) already;
// 5 the copy failed.
HOSTUTIL_API int ApiComn_GetDwgByBlock(const wchar_t* path, const wchar_t* blockName,
                                       const wchar_t* newName);
// Makes the whole drawing a block of the working drawing. 0; 1 the file cannot be read; 2 the
// insert failed (also when the working drawing has a block of that name already).
HOSTUTIL_API int ApiComn_MakeDwgBlock(const wchar_t* path, const wchar_t* blockName);
// Appends the block's entities, nested references flattened, on layer "0" and moved by
// (point - the block's origin) when a point is given, to the target record (open for write).
// 1 when the block cannot be copied from the file (also when the drawing has that name);
// otherwise the result of erasing the temporary definition (ApiComn_BlockErase).
HOSTUTIL_API int ApiComn_AppendDwgByBlock(host::BlockRecord* target, const wchar_t* path,
                                          const wchar_t* blockName, const host::Point3d* point);
// 0 when the file's preview image was shown in the window; -1 when it has none (DXF files carry
// none) or cannot be read.
HOSTUTIL_API int ApiComn_DwgPreView(host::WindowHandle window, const wchar_t* path);

}  // extern "C"
