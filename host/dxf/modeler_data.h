// The bodies of the solids this host modelled, in the form the file's version calls for: from
// AC1027 on, binary records in the ACDSDATA section after the objects; before it, the text form
// in the entity's 1 and 3 groups.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/coded_value.h"
#include "host/db/fwd.h"
#include "host/dxf/group_writer.h"

namespace host {
class Solid3d;
}

namespace host::dxf {

struct ModelerRecord {
    std::uint64_t ownerHandle;
    std::string body;  // binary
};

// True when the version keeps solid bodies in the ACDSDATA section.
bool KeepsBodiesApart(std::wstring_view version);

// The entity fields of a modelled solid: its own, with the text body inserted when the version
// keeps it in the entity; otherwise the binary body is added to apart.
CodedList ModelledSolidFields(const Solid3d& solid, std::wstring_view version,
                              std::vector<ModelerRecord>& apart);

// The ACDSDATA section with its schemas and one record per body; nothing when there is none.
void WriteModelerDataSection(GroupWriter& out, const std::vector<ModelerRecord>& records);

}  // namespace host::dxf
