// Block definitions and references of the working drawing, and blocks from drawing files: the
// C++ side of the block exports (blocks.h), which code inside the suite calls. Names compare
// ignoring case; names handed back are whole (no caller's buffer to fit). Main thread only.
#pragma once

#include "hostutil/export.h"

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"
#include "host/ui/fwd.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hostutil {

// Definitions and names. Each enumeration's values are its export's codes.

// Whether the working drawing has a block of that name.
HOSTUTIL_API bool BlockExists(std::wstring_view blockName);

enum class BlockAdding : int { Added = 0, NoBlockTable = 1, Refused = 2 };
// Adds a new block record to the working drawing's block table, which takes it (Refused: a bad
// or taken name; the record is freed).
[[nodiscard]] HOSTUTIL_API BlockAdding AddBlockRecord(std::unique_ptr<host::BlockRecord> record);

enum class BlockErasing : int { Done = 0, NoBlockTable = 1, NoBlock = 2 };
// Erases the definition when no reference to it is left anywhere (model space, paper space or
// inside another definition); Done also when a reference keeps it.
HOSTUTIL_API BlockErasing EraseBlockIfUnused(std::wstring_view blockName);
// Erases a definition the caller made when nothing refers to it (its reference count is 0), so
// that a maker that hands no reference of it on leaves no definition behind. Nothing happens for
// a definition something refers to or one that cannot be opened for write.
HOSTUTIL_API void EraseBlockIfUnreferenced(host::ObjectId definition);

enum class BlockUse : int { Unreferenced = 0, Referenced = 1, NoBlockTable = -1, NoBlock = -2 };
// Whether model space, else paper space, holds a direct reference of the block.
[[nodiscard]] HOSTUTIL_API BlockUse FindBlockUse(std::wstring_view blockName);

enum class BlockRenaming : int { Renamed = 0, NoBlockTable = 1, NoBlock = 2, Refused = 3 };
[[nodiscard]] HOSTUTIL_API BlockRenaming RenameBlock(std::wstring_view oldName,
                                                     std::wstring_view newName);

// The search for a block name not yet used: first prefix "-" n, where n is the number the host
// gives its next anonymous block, else (after the duplicate-block message) that name followed by
// a counter zero-padded to width digits, within the host's longest block name (255 characters).
struct BlockNameSearch {
    std::wstring firstCandidate;           // empty when no number could be had
    std::optional<std::wstring> freeName;  // nullopt when every candidate is taken
};
HOSTUTIL_API BlockNameSearch SearchFreeBlockName(std::wstring_view prefix, int width);
// The free name of that search; nullopt when there is none (or no working drawing).
HOSTUTIL_API std::optional<std::wstring> FreeBlockName(std::wstring_view prefix, int width);

enum class NestedNaming : int { Done = 0, NoBlock = 2, Unreadable = 3 };
// Appends the name, then depth first the names of the blocks referenced inside it (as often as
// referenced; a block that contains itself is not entered again).
[[nodiscard]] HOSTUTIL_API NestedNaming AppendNestedBlockNames(std::wstring_view blockName,
                                                               host::StringList& names);

// The ids of the definition's entities in order; an error with KeyNotFound when there is no
// such block, another when it cannot be read.
HOSTUTIL_API host::Result<host::ObjectIdList> BlockEntityIds(std::wstring_view blockName);

enum class BlockEntityCopying : int { Copied = 0, NoBlock = 1, Unreadable = 2, NoEntity = 3 };
// A copy (outside any drawing) of the definition's entity with that id, into copy.
[[nodiscard]] HOSTUTIL_API BlockEntityCopying CopyBlockEntity(std::unique_ptr<host::Entity>& copy,
                                                              std::wstring_view blockName,
                                                              host::ObjectId entityId);

// Appends the ids of the referenced definition's entities that test accepts, in order. True also
// for an entity that is not a block reference (nothing appended); false when the block cannot be
// read.
[[nodiscard]] HOSTUTIL_API bool AppendBlockEntities(const host::Entity& blockReference,
                                                    const std::function<bool(host::Entity&)>& test,
                                                    host::ObjectIdList& ids);

// References.

// The name of the block an entity references; nullopt when it is not a block reference or its
// block cannot be opened.
HOSTUTIL_API std::optional<std::wstring> BlockNameOf(const host::Entity& entity);
// The same for a reference given by id (nullopt also when it cannot be opened).
HOSTUTIL_API std::optional<std::wstring> BlockNameOf(host::ObjectId reference);

// The rotation in radians of a block reference; nullopt for another entity.
HOSTUTIL_API std::optional<double> BlockRotationRad(const host::Entity& entity);
// Turns a block reference (open for write, or outside a drawing) by angleRad about its position;
// false for another entity.
HOSTUTIL_API bool TurnBlockReference(host::Entity& entity, double angleRad);

enum class ReferenceExploding : int {
    Exploded = 0,
    NotWritable = -1,
    NotReference = -2,
    NotUniform = -3,  // not uniformly scaled and orthogonal
    NoBlock = -4,
    BlockUnreadable = -5,
    EntityUnreadable = -6,
    CopyFailed = -7,
    CopyNotPlaced = -8,
};
// Replaces the reference by transformed copies of its block's entities (see
// ApiComn_ExplodeBlock); on failure the copies are removed again and the reference stays.
[[nodiscard]] HOSTUTIL_API ReferenceExploding ExplodeReference(host::ObjectId reference,
                                                               bool recursive, bool refresh);
// Adds copies of every entity of the block, carried by transform, to model space; false when the
// block cannot be read.
[[nodiscard]] HOSTUTIL_API bool AddTransformedBlockCopies(host::ObjectId blockRecord,
                                                          const host::Matrix3d& transform);

// Attributes.

// The text of the reference's first attribute whose tag equals tag; nullopt when none, or not a
// block reference.
HOSTUTIL_API std::optional<std::wstring> AttributeTextOf(const host::Entity& blockReference,
                                                         std::wstring_view tag);

enum class AttributeAdding : int { Added = 0, NotReference = 1, NoBlock = 2, Unreadable = 3 };
// Gives the reference one attribute per non-constant attribute definition of its block, with the
// definition's default text or the text of the source reference's attribute of that tag (the
// source may be a null id).
[[nodiscard]] HOSTUTIL_API AttributeAdding AddAttributesFrom(host::ObjectId blockReference,
                                                             host::ObjectId sourceReference);
// As above, texts from texts[i] where tags[i] matches and the two lists have the same length;
// heights[i] and widths[i] (numbers as text) set height and width factor when the list has an
// entry i (an empty list sets none).
[[nodiscard]] HOSTUTIL_API AttributeAdding AddAttributesFromLists(host::ObjectId blockReference,
                                                                  const host::StringList& tags,
                                                                  const host::StringList& texts,
                                                                  const host::StringList& heights,
                                                                  const host::StringList& widths);

// Drawing files. A ".dwg" path reads the ".dxf" of the same name beside it.

enum class FileBlockCopying : int {
    Copied = 0,
    FileUnreadable = 1,
    NoBlock = 2,
    BlockUnreadable = 3,
    NameTaken = 4,
    CopyFailed = 5,
};
// Copies the block from the file into the working drawing under newName, else its own name.
// Blocks the working drawing has are never redefined.
[[nodiscard]] HOSTUTIL_API FileBlockCopying
CopyBlockFromFile(std::wstring_view path, std::wstring_view blockName,
                  std::optional<std::wstring_view> newName = std::nullopt);

enum class FileBlockMaking : int { Made = 0, FileUnreadable = 1, NotInserted = 2 };
// Makes the whole drawing a block of the working drawing (NotInserted also when the name is
// taken or there is no working drawing).
[[nodiscard]] HOSTUTIL_API FileBlockMaking MakeBlockFromFile(std::wstring_view path,
                                                             std::wstring_view blockName);

// Appends the file's block, nested references flattened, on layer "0" and moved by (point - the
// block's origin) when a point is given, to the target record (open for write), then erases the
// temporary definition. nullopt when the block cannot be copied from the file (also when the
// drawing has that name); else how the erase ended.
HOSTUTIL_API std::optional<BlockErasing> AppendBlockFromFile(
    host::BlockRecord& target, std::wstring_view path, std::wstring_view blockName,
    const std::optional<host::Point3d>& point);

// Shows the file's preview image in the window; false when it has none (DXF files carry none)
// or it cannot be read.
[[nodiscard]] HOSTUTIL_API bool ShowFilePreview(host::WindowHandle window, std::wstring_view path);

}  // namespace hostutil
