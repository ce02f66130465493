// What every duct section piece shares: its unique "<source>SEC-<n>" block name, its records
// (KX_LINK, KX_ATTR, KX_DUCTPARA, KX_REPORT "0", KX_PLANE naming the source, KX_PORIGIN with the
// source's plan coordinates), the source's KX_PLANE naming the piece, and the section group.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/extents.h"

namespace host {
class BlockReference;
}

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace tarvo::section::duct {

// Hands the reference to model space of the working drawing: true with its id when it is there.
// On failure the reference is freed either way (by the drawing or here).
bool AddToModelSpace(std::unique_ptr<host::BlockReference> reference, host::ObjectId& id);

// prefix followed by "-" and a number that no block of the working drawing has; nullopt when none
// is free.
std::optional<std::wstring> UniqueSectionBlockName(const std::wstring& prefix);

// The records a piece carries; link and para already rewritten by the builder.
struct PieceRecords {
    host::StringList link;
    host::StringList attributes;
    host::StringList para;
    host::StringList origin;  // KX_PORIGIN, each "%lf"
};
// The source's records as they are, origin left empty.
PieceRecords SourceRecords(host::ObjectId source);
// Writes the records on the piece, the plan link both ways and hides what lies under the piece.
void WritePieceRecords(host::ObjectId source, host::ObjectId piece, const PieceRecords& records);

// Moves the entities of the reference's block that lie on the fine-line layer onto the layer of
// the reference (a section remade from its mark shows them as the piece's own lines).
void MoveFineLinesToBlockLayer(host::ObjectId reference);

// The duct builders' group: the pending one while it still exists in the working drawing, else a
// new anonymous one (stored as pending). Null when none can be made.
host::ObjectId DuctSectionGroup();
// Adds the piece to the group and its extents to extents.
void JoinSectionGroup(host::ObjectId group, host::ObjectId piece, host::Extents3d& extents);

// The section result searched by source: the first piece paired with each source, as the scan
// of the result's lists from the start finds it. Built once per run, kept up to date by Add.
class SectionResultIndex {
public:
    SectionResultIndex(host::ObjectIdList& sources, host::ObjectIdList& sections);
    void Add(host::ObjectId source, host::ObjectId section);
    // The first section paired with source; null when it is not listed.
    host::ObjectId Find(host::ObjectId source) const;
    const host::ObjectIdList& Sources() const { return m_sources; }

private:
    host::ObjectIdList& m_sources;
    host::ObjectIdList& m_sections;
    std::unordered_map<host::ObjectId, host::ObjectId> m_first;
};

}  // namespace tarvo::section::duct
