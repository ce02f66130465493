// The plan offset of a riser stand beside a tee.
#include "tarvo/duct/core/riser_offset.h"

#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/base/numbers.h"
#include "host/geom/point_vector.h"

#include <cmath>

namespace {

constexpr int kTeeSymbolKind = 3;
constexpr int kRiserTeeDetailKind = 52;
constexpr int kFullTurnWholeDeg = 360;

bool IsRiserTeePart(host::ObjectId part)
{
    return DuctCore_GetPartKind(part) == kTeeSymbolKind ||
           DuctCore_GetPartKindDetail(part) == kRiserTeeDetailKind;
}

// Section view A shows only the side representations 5 and 6 beside the riser; B, C and D
// show every representation.
bool DirectionShowsRepresentation(const std::wstring& code, int vsNo)
{
    if (code == L"A")
        return vsNo == 5 || vsNo == 6;
    if (code == L"B" || code == L"C" || code == L"D")
        return vsNo >= 1 && vsNo <= 6;
    return false;
}

}  // namespace

void DuctCore_GetRiserOffset(host::ObjectId part, const std::wstring& directionCode,
                             host::Vector3d& offset)
{
    offset = host::Vector3d(0.0, 0.0, 0.0);
    if (!IsRiserTeePart(part) ||
        !DirectionShowsRepresentation(directionCode, DuctCore_GetVsNo(part)))
        return;
    const double z2 = host::WtoF(DuctCore_GetDuctParaByKey(part, L"Z2:"));
    const int rotation =
        static_cast<int>(std::lround(GetBlockRotationDegrees(part))) % kFullTurnWholeDeg;
    switch (rotation) {
    case 0: offset = host::Vector3d(0.0, z2, 0.0); break;
    case 90: offset = host::Vector3d(-z2, 0.0, 0.0); break;
    case 180: offset = host::Vector3d(0.0, -z2, 0.0); break;
    case 270: offset = host::Vector3d(z2, 0.0, 0.0); break;
    default: break;
    }
}
