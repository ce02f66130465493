// Per-document selection data: for each open document, the program objects of model space (block
// references with KX_LINK data) with their handles and extents, and the handles of its resolved
// external references. While a record is current, the plug-in's selection answers from it.
// Main thread only.
#pragma once

#include "tarvo/app/section/plan_links.h"  // handle texts, which the records hold

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace host {
class Document;
}

// One program object: its handle (hexadecimal handle text) and its best-fit extents in world
// coordinates, minimum point first.
struct SSGetParam {
    std::wstring handle;
    std::array<host::Point3d, 2> extents{};
};

// The selection data of one document.
struct RaDUVezData {
    host::Document* document = nullptr;  // the key; not owned
    host::StringList xrefHandles;        // block references of resolved external references
    host::StringList sectionHandles;     // routes waiting for linked cross-sections
    std::vector<SSGetParam> params;      // block references with KX_LINK, in model-space order
};

// Index of the document's record in the list, or -1 when it has none.
int KxceComn_FindDocSelData(const host::Document* document);
// Keeps the record of the object's document in step with an object that was appended, changed or
// erased: a live block reference with KX_LINK data in model space gets its entry added or its
// extents rewritten; any other block reference loses its entry; other objects are never listed.
// In a plan with section drawings a route piece's handle is added to the routes waiting for their
// sections (taken out when it goes). References of the block "IFC_:_;_*_3D" are left alone, and
// so is a document without a record.
void KxceComn_UpdateSelectionData(host::ObjectId id);
// The same for an object the caller has open (a database notification's).
void KxceComn_UpdateSelectionData(const host::DbObject& object);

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

}  // namespace tarvo
