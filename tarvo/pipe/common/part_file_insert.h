// Part drawings (DXF or figure files) and route-mark and piece drawings (".dwg" names, read from
// the ".dxf" beside them) of the parts library made into blocks of the working drawing and
// references to place them; with the side database of the plug-in on, each file is read once
// and later copied from there. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <memory>
#include <optional>
#include <string>

namespace host {
class BlockReference;
}

// A reference (made, not yet in the drawing) at point to a new block under a free name from
// prefix (4 digits) holding the drawing at path; flag and mode go to the drawing's block maker
// (mode: 0 single-line, else double-line). With a program part given the call is that of
// KxceComn_InsertProgPartDxf. 0; -1 no free block name, -2 the drawing cannot be made into a
// block, -3 the reference cannot be made (reference null then).
int PipeComn_InsertPartFile(std::unique_ptr<host::BlockReference>& reference,
                            const std::wstring& path, const std::wstring& prefix,
                            const host::Point3d& point, bool flag, int mode,
                            const host::ObjectId* progPart);

// The block blockName of the working drawing made from the part's DXF, else its figure file,
// with the program's connection, hidden-line and riser layers made first (the last two frozen
// when new). 0; 1 when neither file exists; else the block maker's status.
int PipeComn_MakeBlockFromDxf(const std::wstring& blockName, const std::wstring& path, bool flag,
                              int mode);

// A reference (made, not in the drawing) at the origin, scale 1, to a new route-mark block
// ("RTM" and 4 digits) holding the prepared drawing of path; its members take the current layer,
// CONTINUOUS, the current colour and the route line weight. dimension stretches a generic
// drawing (the "-NN" fallback) in y; the cached drawing is copied as it was read. 0; with the part
// cache 1 when the file cannot be read and -1 when no name is free or the block cannot be made;
// without it -1 for every failure.
int PipeComn_InsertRouteMarkFromDwg(std::unique_ptr<host::BlockReference>& reference,
                                    const std::wstring& path, double dimension);
// The route-mark reads say once a drawing that is there and cannot be read or is larger than a
// route-mark drawing can be (4 MB); a missing one only the caller can weigh, as some stand in for
// it. The file a read of path would open (for a ".dwg" name the ".dxf" beside it) when it is
// missing; nullopt when it is there.
std::optional<std::wstring> MissingRouteMarkDrawing(const std::wstring& path);
// As PipeComn_InsertRouteMarkFromDwg without a reference: the new block's id. Made without the
// cache, the block is anonymous and its KX_ELEMENT record holds its free "RTM" name. 0; 1 the
// file cannot be read (with the cache only); -1 otherwise.
int PipeComn_ReloadRouteMarkFromDwg(host::ObjectId* block, const std::wstring& path,
                                    double dimension);
// The prepared drawing of path as a new block under a free "RTM" name of the working drawing
// (anonymous when name is given; name gets the free name). A missing "X-03.dwg" falls back to
// "X.dwg", stretched in y by dimension. Members on code layer "1" or "2" take the current layer
// and colour, "1" also the current linetype and line weight, "2" CONTINUOUS and the route line
// weight. 0; 1 the file cannot be read; -1 no free name, no file, or the block cannot be made.
int PipeComn_LoadRouteMarkBlock(const std::wstring& path, host::ObjectId* block, std::wstring* name,
                                double dimension);
// A reference at the origin to a new block under a free "RT" name holding the prepared drawing
// of path, its members of layers "1" and "2" moved to "0"; null on any failure.
std::unique_ptr<host::BlockReference> PipeComn_LoadRoutePieceDwg(const std::wstring& path);

// Prepares a piece drawing read from file: code layer "11" becomes the connection layer (only
// when a point lies on it), "13" the hidden-line layer, "3" the centre-line layer; the entities
// of layer "2" go to layer "0" with colour 7 and the route line weight, and layer "2" is deleted.
// 0; -1 no block table, -2 no model space, -3 model space cannot be walked.
int PipeComn_PrepareCodeLayers(host::Database& db);
// With exactly two connection points in model space, neither at the origin, moves model space so
// that the one of smaller x (the second when both x are equal) is at the origin. Results as
// PipeComn_PrepareCodeLayers.
int PipeComn_MoveToConnectPoint(host::Database& db);
// Appends the ids of the named block's entities. 0; -1 when the block cannot be walked.
int PipeComn_CollectBlockEntityIds(host::Database& db, const std::wstring& blockName,
                                   host::ObjectIdList& ids);
// Renames layer oldName of the drawing to newName when it exists. 0 renamed, 1 no such layer, -1
// refused (the name taken or invalid).
int PipeComn_RenameLayer(host::Database& db, const std::wstring& newName,
                         const std::wstring& oldName);
// Removes every occurrence of c from text.
void PipeComn_RemoveChar(std::wstring& text, wchar_t c);

namespace tarvo::pipe {

// The key of a part or route-mark drawing in the side database: its path with "\" turned into
// "/" and letters folded to lower case, so two spellings of one file share a key and two files
// never do.
std::wstring PartCacheKey(const std::wstring& path);
// The name of the key's block in the cache: the key with the characters a block name cannot hold
// (and "%") written as "%" and two hex digits.
std::wstring PartCacheBlockName(const std::wstring& key);
// The block of the drawing at path in the cache, when it was read.
std::optional<host::ObjectId> CachedDrawingBlock(const host::Database& cache,
                                                 const std::wstring& path);

}  // namespace tarvo::pipe
