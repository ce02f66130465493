// The bodies of the solids this host modelled, in the form the file's version calls for: from
// AC1027 on, binary records in the ACDSDATA section after the objects; before it, the text form
// in the entity's 1 and 3 groups.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/coded_value.h"
#include "host/db/fwd.h"
#include "host/dxf/group_writer.h"
#include "host/export.h"

namespace host {
class Solid3d;
struct SolidMesh;
}

namespace host::dxf {

// A body of the ACDSDATA section, made when the section is written: a modelled solid's faceted
// body, or the binary body a solid of another program came with. Both point into the database
// being written, so a file of many solids never holds all their bodies at once.
struct ModelerRecord {
    std::uint64_t ownerHandle;
    const Solid3d* modelled = nullptr;
    const std::string* keptBody = nullptr;
};

// True when the version keeps solid bodies in the ACDSDATA section.
bool KeepsBodiesApart(std::wstring_view version);

// The solids of another program in the drawing whose body the version cannot hold: before
// AC1027 a body only in the binary form (files of that version keep the text form only, and the
// binary form does not turn into it). None from AC1027 on.
std::size_t SolidsWithBodyLostIn(const Database& db, std::wstring_view version);

struct ModelledSolidFields;

// The text bodies of the last few solids' facets one write has made, as the groups a file holds,
// so that a solid placed alike in many blocks is written out once and its groups copied after.
class TextBodies {
public:
    TextBodies();
    ~TextBodies();

private:
    friend ModelledSolidFields ModelledSolidFieldsOf(const Solid3d&, std::wstring_view,
                                                     std::vector<ModelerRecord>&, TextBodies&);
    struct Recent;
    std::unique_ptr<Recent> m_recent;
};

// A modelled solid's entity fields, and the groups of its text body to be written after the
// first bodyAfter of them (none when the version keeps bodies apart). body points into the
// TextBodies that made it: valid until that makes its next body.
struct ModelledSolidFields {
    CodedList fields;
    std::size_t bodyAfter = 0;
    std::string_view body;
};

// The entity fields of a modelled solid: its own, with the text body's groups after the
// modeler-geometry version (70) when the version keeps it in the entity (made once by textBodies
// for alike facets); otherwise the solid is added to apart, for its binary body.
ModelledSolidFields ModelledSolidFieldsOf(const Solid3d& solid, std::wstring_view version,
                                          std::vector<ModelerRecord>& apart,
                                          TextBodies& textBodies);

namespace modeler_data_steps {
// The text body's 1 and 3 groups of a mesh, as values.
HOST_API CodedList TextBodyGroups(const SolidMesh& mesh);
// The same groups as a GroupWriter writes them.
std::string TextBodyGroupText(const SolidMesh& mesh);
}  // namespace modeler_data_steps

// The ACDSDATA section with its schemas and one record per body; nothing when there is none.
void WriteModelerDataSection(GroupWriter& out, const std::vector<ModelerRecord>& records);

}  // namespace host::dxf
