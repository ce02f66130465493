// Per-document selection data: for each open document, the program objects of model space (block
// references with KX_LINK data) with their handles and extents, and the handles of its resolved
// external references. While a record is current, the plug-in's selection answers from it.
// Main thread only.
#pragma once

#include "tarvo/common/section/plan_links.h"  // handle texts, which the records hold

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace host {
class Document;
}

// One program object: its handle (hexadecimal handle text) and its best-fit extents in world
// coordinates, minimum point first. The extents of an object changed since they were taken are
// taken again when asked (tarvo::ParamExtents): a part is changed many times while it is drawn,
// and its extents are only read by a selection.
struct SSGetParam {
    std::wstring handle;
    mutable std::array<host::Point3d, 2> extents{};
    mutable bool extentsDue = false;  // changed since extents were taken
};

// The selection data of one document.
struct RaDUVezData {
    host::Document* document = nullptr;  // the key; not owned
    host::StringList xrefHandles;        // block references of resolved external references
    host::StringList sectionHandles;     // objects the linked section drawing shows, in order
    std::vector<SSGetParam> params;      // program objects of model space, in model-space order
    // The position of each entry of params by its handle, kept by the functions that change
    // params here (made again when its size does not match): a change of a program object
    // finds its entry without a walk over all of them.
    std::unordered_map<std::wstring, std::size_t> paramPositions;
    // Entries erased since the positions were last numbered: a position kept is at most this
    // many places past its entry (numbering the rest anew at each erase made erasing parts of a
    // large plan cost the square of its size).
    std::size_t erasedSinceNumbered = 0;
};

// Index of the document's record in the list, or -1 when it has none.
int KxceComn_FindDocSelData(const host::Document* document);
// Keeps the record of the object's document in step with a block reference that was appended,
// changed or erased, while a record is current. A program object of model space (KX_ATTR or
// KX_LINK data) gets its extents entry added or rewritten, and, in a plan whose current document
// has a section drawing, equipment, pipes, ducts and cable racks join the section object list so
// that the next rebuild draws them; an erased one loses both entries, and so does a reference
// that is no program object any more. The handles of other references of resolved external
// references are added (removed when erased). References of the block "IFC_:_;_*_3D" are left
// alone, and so is a document without a record.
void KxceComn_TrackDocObject(host::ObjectId id);
// The same for an object the caller has open (a database notification's).
void KxceComn_TrackDocObject(const host::DbObject& object);

extern "C" {
// For a current document without a record: appends an empty one, makes it current, installs the
// program's selection and attaches the database reactor. A document with a record keeps it.
[[gnu::visibility("default")]] void KXDbReactor() noexcept;
// Makes the current document's record current again; rebuilds it as RADUvezReset when the
// document has none.
[[gnu::visibility("default")]] void RADUvezEnable() noexcept;
// Clears the current record: the host's own selection is in force.
[[gnu::visibility("default")]] void RADUvezDisable() noexcept;
// Rebuilds the current document's record from its model space, removing the old one first,
// makes it current, installs the program's selection and attaches the database reactor. 0.
[[gnu::visibility("default")]] int RADUvezReset() noexcept;
}

namespace tarvo {

// The entry's extents, taken again from its reference first when it changed since (the extents
// at the origin when the reference cannot be read).
const std::array<host::Point3d, 2>& ParamExtents(const RaDUVezData& record,
                                                 const SSGetParam& param);
// A new record filled from the document's working database; empty when model space cannot be read.
std::unique_ptr<RaDUVezData> BuildSelectionData(host::Document& document);
// The records in the order created.
const std::vector<std::unique_ptr<RaDUVezData>>& SelectionDataList();
// The current record; null when the host's selection is in force.
RaDUVezData* CurrentSelectionData();
// Appends the record (the caller checked that its document has none) and returns it.
RaDUVezData& AppendSelectionData(std::unique_ptr<RaDUVezData> record);
// Makes the document's record current; none when the document (or null) has none.
void MakeSelectionDataCurrent(const host::Document* document);
// Removes the document's record; the current record is cleared when it was this one.
void RemoveSelectionData(const host::Document& document);
// Forgets every record; for the unload.
void ClearSelectionData();

// The shell's watch of the working drawing: the program's selection installed and the database
// reactor attached (WatchWorkingDatabaseForSelection), registered when the plug-in loads. Without
// one the records are kept, but nothing keeps them in step.
using DatabaseWatch = void (*)();
void SetDatabaseWatch(DatabaseWatch watch);

}  // namespace tarvo
