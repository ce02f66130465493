// The 3D record of a committed rack part.
#include "tarvo/rack/rack_part_3d_record.h"

#include "tarvo/rack/rack_link_fields.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_params.h"

#include <string>
#include <vector>

namespace tarvo::rack {

namespace {

// Builds the 3D record from the part's type and, for a part whose link fields start with "4", its
// code and view number, then hands it to KxceComn_Draw3DPart.
bool HasRackLinkRecord(host::ObjectId part)
{
    std::vector<std::wstring> fields;
    return ReadRackLinkFields(part, fields) && !fields.empty() && fields.front() == L"4";
}

}  // namespace

KX3DPartRecord RackPart3DRecord(host::ObjectId part)
{
    KX3DPartRecord record;
    // Set ahead of the link test, so a part without a rack link record still reports its type.
    record.partType = GetRackPartType(part);
    if (HasRackLinkRecord(part)) {
        record.partName3D = GetRackFittingCode(part);
        record.vsNo = GetRackViewNumber(part);
    }
    return record;
}

void RecordRackPartFor3D(host::ObjectId part)
{
    KxceComn_Draw3DPart(part, 0, 0, RackPart3DRecord(part));
}

}  // namespace tarvo::rack
