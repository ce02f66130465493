// Part classes by part name and the small tests over a part's data and geometry.
#include "tarvo/duct/core/part_classes.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/fitting_accessors.h"

#include "host/base/text.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

bool Begins(std::wstring_view name, std::wstring_view prefix)
{
    return name.starts_with(prefix);
}

// A slope-tee symbol is classed by the fitting it was drawn for; only those read their data.
std::wstring FittingCodeOf(host::ObjectId id, std::wstring_view name)
{
    std::wstring code;
    if (Begins(name, L"RBSTU") || Begins(name, L"RBSTD"))
        (void)GetDuctParaValueById(id, tarvo::LoadText(tarvo::res::kDoubleLineProgramKey), code);
    return code;
}

double FoldedWholeDegrees(const host::Point3d& from, const host::Point3d& to)
{
    // The host's angle of a direction runs from 0 to a full turn.
    double radians = std::atan2(to.y - from.y, to.x - from.x);
    if (radians < 0.0)
        radians += 2.0 * std::numbers::pi;
    double degrees = ApiComn_ConvToAngle(radians);
    if (degrees >= 180.0)
        degrees -= 180.0;
    return degrees;
}

}  // namespace

namespace tarvo::routeedit {

int SymbolKindOfName(std::wstring_view name, std::wstring_view fittingCode)
{
    // Order matters: the U and D forms of the 90° elbow before its plain form.
    struct Prefix {
        std::wstring_view text;
        int kind;
    };
    static constexpr Prefix kPrefixes[] = {
        {L"RBTH", 31},  {L"RBTD", 32},  {L"RT", 1},     {L"RB45L", 6},
        {L"RB90LU", 17}, {L"RB90LD", 18}, {L"RB90L", 7},  {L"RBSLU", 8},
        {L"RBSLD", 9},  {L"RBS-", 12},  {L"KK", 1000},
    };
    for (const Prefix& prefix : kPrefixes) {
        if (Begins(name, prefix.text))
            return prefix.kind;
    }
    if (Begins(name, L"RBSTU") || Begins(name, L"RBSTD")) {
        if (host::EqualCaseless(fittingCode, L"LJD141"))
            return 31;
        if (host::EqualCaseless(fittingCode, L"LJD461"))
            return 32;
    }
    return 0;
}

int PartClassOfName(std::wstring_view name)
{
    if (Begins(name, L"KK"))
        return 0;
    if (Begins(name, L"RT"))
        return 1;
    if (!Begins(name, L"RB"))
        return -1;
    const wchar_t third = name.size() > 2 ? name[2] : L'\0';
    const wchar_t fourth = name.size() > 3 ? name[3] : L'\0';
    switch (third) {
    case L'L':
        if (fourth == L'9' || fourth == L'-')
            return 2;
        return fourth == L'4' ? 99 : -1;
    case L'T':
        return 3;
    case L'C':
        return 4;
    case L'S':
        if (fourth == L'L')
            return 5;
        return fourth == L'T' ? 6 : -1;
    case L'4':
        return 13;
    case L'9':
        return 14;
    default:
        return 99;
    }
}

int PartClassShortOfName(std::wstring_view name)
{
    if (Begins(name, L"KK"))
        return 0;
    if (Begins(name, L"RT"))
        return 1;
    if (!Begins(name, L"RB"))
        return -1;
    const wchar_t third = name.size() > 2 ? name[2] : L'\0';
    if (third == L'T')
        return 3;
    return third == L'-' ? 2 : 99;
}

}  // namespace tarvo::routeedit

int GetPartSymbolKind(host::ObjectId id)
{
    const std::wstring name = tarvo::routeedit::PartNameOf(id);
    return tarvo::routeedit::SymbolKindOfName(name, FittingCodeOf(id, name));
}

int GetPartClass(host::ObjectId id)
{
    return tarvo::routeedit::PartClassOfName(tarvo::routeedit::PartNameOf(id));
}

int GetPartClassShort(host::ObjectId id)
{
    return tarvo::routeedit::PartClassShortOfName(tarvo::routeedit::PartNameOf(id));
}

int HasRotate3DData(host::ObjectId id)
{
    return static_cast<int>(hostutil::ProbeXData(id, kxcomn::kRotation3dApp));
}

int AnyHasRotate3DData(host::ObjectIdList& ids)
{
    int result = -1;
    for (const host::ObjectId id : ids) {
        result = HasRotate3DData(id);
        if (result == 0)
            break;
    }
    host::ObjectIdList().swap(ids);
    return result;
}

double GetPartBendAngle(host::ObjectId id)
{
    const std::vector<host::Point3d> points = tarvo::MarksOn(id, KXCONECT_LAYER);
    if (points.size() != 2)
        return 0.0;
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(id, origin);
    return std::fabs(FoldedWholeDegrees(origin, points[0]) - FoldedWholeDegrees(origin, points[1]));
}

int AnyPartLayerLocked(const host::ObjectIdList& ids)
{
    for (const host::ObjectId id : ids) {
        if (KxceComn_CheckEntityLayerLock(id, false) != 0)
            return -1;
    }
    return 0;
}
