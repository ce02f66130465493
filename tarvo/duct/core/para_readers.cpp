// Single-item readers of a part's KX_DUCTPARA record.
#include "tarvo/duct/core/para_readers.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"

#include "kxcomn/data/numeric_helpers.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

namespace {

constexpr wchar_t kSinglePlacedKey[] = L"単独配置:";
constexpr wchar_t kHatchKey[] = L"Hatch:";
// Detail part kinds of "RBST" (a riser symbol of the "RBS" family, fourth character T) and "RBT"
// names.
constexpr int kRiserTeeSymbolKind = 52;
constexpr int kTeeSymbolKind = 3;

// The value of the first item beginning with key (case as keyCase says); false when the part
// has no such item.
bool PartItem(host::ObjectId id, const std::wstring& key, tarvo::duct::KeyCase keyCase,
              std::wstring& value)
{
    host::StringList list;
    if (!tarvo::duct::ReadDuctParaRecord(id, list))
        return false;
    const auto index = tarvo::duct::FindParaItem(list, key, keyCase);
    if (!index)
        return false;
    value = list[*index].substr(key.size());
    return true;
}

}  // namespace

int DuctCore_GetDuctParaItem(host::ObjectId id, const std::wstring& key, std::wstring& value)
{
    return PartItem(id, key, tarvo::duct::KeyCase::Ignored, value) ? 0 : -1;
}

int DuctCore_GetDuctParaIgnoreCase(host::ObjectId id, const std::wstring& key, std::wstring& value)
{
    return DuctCore_GetDuctParaItem(id, key, value);
}

int DuctCore_GetMaterialNo(host::ObjectId id)
{
    std::wstring value;
    if (!PartItem(id, tarvo::LoadText(tarvo::res::kMaterialKey), tarvo::duct::KeyCase::Exact,
                  value))
        return 0;
    return host::WtoI(value);
}

int DuctCore_GetDoubleLineAngle(host::ObjectId id, double& angleDeg)
{
    std::wstring value;
    if (!PartItem(id, tarvo::LoadText(tarvo::res::kDoubleLineAngleKey),
                  tarvo::duct::KeyCase::Exact, value))
        return -1;
    angleDeg = host::WtoF(value);
    return 0;
}

int DuctCore_IsSinglePlaced(host::ObjectId id)
{
    std::wstring value;
    if (!PartItem(id, kSinglePlacedKey, tarvo::duct::KeyCase::Exact, value))
        return 0;
    return host::WtoI(value);
}

std::wstring DuctCore_GetHatchName(host::ObjectId id)
{
    std::wstring value;
    (void)PartItem(id, kHatchKey, tarvo::duct::KeyCase::Exact, value);
    return value;
}

std::wstring DuctCore_GetDoubleLineProgram(host::ObjectId id)
{
    host::StringList list;
    std::wstring value;
    if (!tarvo::duct::ReadDuctParaRecord(id, list) ||
        DuctCore_GetParaValue(list, tarvo::LoadText(tarvo::res::kDoubleLineProgramKey), value) != 0)
        return {};
    return value;
}

bool IsDuctBranchTeePart(host::ObjectId id)
{
    const std::wstring code = DuctCore_GetDoubleLineProgram(id);
    return code == L"LJD141" || code == L"LJD461";
}

void DuctCore_GetSymbolSideOffset(const std::wstring& side, host::ObjectId id,
                                  host::Point3d& offset)
{
    const int kind = DuctCore_GetPartKindDetail(id);
    if (kind != kRiserTeeSymbolKind && kind != kTeeSymbolKind)
        return;
    double rotationDeg = 0.0;
    if (auto reference = host::OpenForRead<host::BlockReference>(id))
        rotationDeg = host::RadToDeg(reference->RotationRad());
    else
        return;
    const int angle = static_cast<int>(KXComn_AngleAptitude(KxComn_C4O5I(rotationDeg)));
    const int vsNo = host::WtoI(DuctCore_GetDuctParaByKey(id, L"VsNo:"));
    const double z2 = host::WtoF(DuctCore_GetDuctParaByKey(id, L"Z2:"));
    const bool applies = (side == L"A" && (vsNo == 5 || vsNo == 6)) ||
                         ((side == L"B" || side == L"C" || side == L"D") && vsNo >= 1 && vsNo <= 6);
    if (!applies)
        return;
    switch (angle) {
    case 0:
        offset.x = 0.0;
        offset.y = z2;
        break;
    case 90:
        offset.x = -z2;
        offset.y = 0.0;
        break;
    case 180:
        offset.x = 0.0;
        offset.y = -z2;
        break;
    case 270:
        offset.x = z2;
        offset.y = 0.0;
        break;
    default:
        break;  // an oblique symbol has no side shift
    }
}
