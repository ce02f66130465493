// The part heights with the offset of the rectangular offset fittings.
#include "tarvo/duct/core/fitting_offset_height.h"

#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "kxcomn/data/route/part_properties.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <array>
#include <string>

namespace {

// The double-line programs whose "Z2:" shifts the far end up or down.
constexpr std::array<const wchar_t*, 10> kOffsetFittings = {
    L"LJD120", L"LJD127", L"LMJD12A", L"LJD126", L"LJD12B",
    L"LJD121", L"LJD121K", L"LJD12BK", L"LJD127K", L"LJD120T"};

bool IsOffsetFitting(const std::wstring& code)
{
    for (const wchar_t* fitting : kOffsetFittings)
        if (host::CompareCaseless(code, fitting) == 0)
            return true;
    return false;
}

bool IsRectangularDuctSymbol(host::ObjectId part)
{
    if (DuctCore_GetPartKindDetail(part) < 2)
        return false;
    const auto fields = tarvo::routeedit::LinkFields(part);
    return fields && !fields->empty() && fields->front() == L"2" &&
           DuctCore_IsRoundShape(part) == 0;
}

std::wstring ParaValue(const host::StringList& list, const wchar_t* key)
{
    std::wstring value;
    (void)DuctCore_FindParaValue(list, key, value);
    return value;
}

}  // namespace

void GetPartHeightWithFittingOffset(host::ObjectId part, int& kind, double& first, double& second)
{
    RootComn_GetOBlockHeight(part, kind, first, second);
    if (!IsRectangularDuctSymbol(part))
        return;
    host::StringList list;
    if (!tarvo::duct::ReadDuctParaRecord(part, list))
        return;
    if (!IsOffsetFitting(ParaValue(list, L"複線PG:")))
        return;
    const double z2 = host::WtoF(ParaValue(list, L"Z2:"));
    if (z2 == 0.0)
        return;
    const int view = host::WtoI(ParaValue(list, L"VsNo:"));
    if (view == 1)
        second += z2;
    else if (view == 2)
        second -= z2;
}
