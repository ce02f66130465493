// The part checks of the hopper incline and the merge.
#include "tarvo/duct/commands/duct_part_checks.h"

#include "tarvo/duct/commands/duct_command_ids.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_record_readers.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <string>

namespace tarvo::duct {
namespace {

// The double-line elbow codes the hopper incline starts from.
constexpr const wchar_t* kHopperElbowCodes[] = {
    L"LJD120", L"LJD121",  L"LJD12B",  L"LJD126",  L"LJD127", L"LMJD12A",
    L"LJD420", L"LJD421",  L"LJD121K", L"LJD12BK", L"LJD127K",
};
constexpr double kRightAngleLow = 89.9;
constexpr double kRightAngleHigh = 90.1;

// A part counts as a duct only when the first field of its link record is exactly "2". Field 0 is
// read only after the record and its field list are known to exist, so a part without either is
// simply no duct.
bool HasDuctLinkRecord(host::ObjectId part)
{
    const auto fields = LinkFieldsOf(part);
    return fields && !fields->empty() && (*fields)[0] == L"2";
}

std::wstring CheckedParaItem(host::ObjectId part, unsigned keyId)
{
    // The outcome of the read is dropped and callers go by the trimmed text alone. An item that
    // stays empty matches none of the program codes, so the part is refused there.
    std::wstring value;
    (void)GetDuctParaValueById(part, LoadText(keyId), value);
    return host::Trim(value);
}

std::wstring CheckedParaItem(host::ObjectId part, const wchar_t* key)
{
    std::wstring value;
    (void)GetDuctParaValueById(part, key, value);
    return host::Trim(value);
}

}  // namespace

int LinkDoubleLineField(host::ObjectId part)
{
    const auto fields = LinkFieldsOf(part);
    if (!fields)
        return -1;
    // A record "a|b|c|" splits into a trailing empty field, which is no field of the record.
    std::size_t count = fields->size();
    if (count > 0 && fields->back().empty())
        --count;
    if (count < 2)
        return 0;
    // For "2|x|1|7|" the split gives five fields, the last one empty; the count drops to 4 and
    // field 2 is read, giving 1.
    return host::WtoI((*fields)[count - 2]);
}

unsigned CheckHopperElbow(host::ObjectId elbow)
{
    std::wstring busDuct;
    DuctCore_GetAttrValue(elbow, L"$BD1", busDuct);
    if (!HasDuctLinkRecord(elbow) || host::WtoI(busDuct) == 1)
        return res::kHopperNotDuct;
    const std::wstring code = CheckedParaItem(elbow, res::kDoubleProgramKey);
    bool known = false;
    // Codes are compared whole, ignoring case, so a variant such as "LJD121K" passes only because
    // it has its own entry beside "LJD121".
    for (const wchar_t* candidate : kHopperElbowCodes)
        known = known || host::EqualCaseless(code, candidate);
    if (!known)
        return res::kHopperNotElbow;
    const int direction = host::WtoI(CheckedParaItem(elbow, L"VsNo:"));
    if (direction != 5 && direction != 6)
        return res::kHopperElbowDirection;
    if (LinkDoubleLineField(elbow) == 0)
        return res::kHopperElbowSingleLine;
    const double angle = host::WtoF(CheckedParaItem(elbow, L"A2:"));
    // Both limits belong to the refused range: 89.9 and 90.1 are refused, 89.8 and 90.2 pass.
    if (angle >= kRightAngleLow && angle <= kRightAngleHigh)
        return res::kHopperElbowRightAngle;
    return 0;
}

unsigned CheckMergePart(host::ObjectId part)
{
    if (!HasDuctLinkRecord(part))
        return res::kMergeNotDuct;
    if (DuctCore_IsRoundShape(part) != 0)
        return res::kMergeNotRectangular;
    // Only 0 is refused here. A part without a link record would give -1 and slip through, which
    // is why the record is tested first.
    if (LinkDoubleLineField(part) == 0)
        return res::kMergeNotDoubleLine;
    const std::wstring code = CheckedParaItem(part, res::kDoubleProgramKey);
    if (!host::EqualCaseless(code, commands::kMergeElbowCode) && !host::EqualCaseless(code, commands::kMergeReducerCode))
        return res::kMergeNotElbowOrReducer;
    return 0;
}

}  // namespace tarvo::duct
