// The flexible-duct section builder's state, view table and fitting types.
#include "tarvo/routeedit/section/kduct_section_state.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/routeedit/section/duct_section_geometry.h"
#include "tarvo/routeedit/section/duct_view_table.h"
#include "tarvo/routeedit/section/section_groups.h"

#include "host/base/file_cache.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>

namespace kduct_section_state {

// Holds the flexible-duct builder's one state record and answers from it: the group collecting the
// pieces, the view table, and the fitting type of a code. A run loads the table first and then
// looks up each fitting's view in it. The group is checked against the working drawing whenever a
// run asks for it, because it may have been erased or belong to another drawing.
bool GroupStillThere(host::ObjectId group)
{
    if (group.IsNull())
        return false;
    auto object = host::OpenForRead<host::Group>(group);
    return object && !object->IsErased() && object->GetDatabase() == host::WorkingDatabase();
}

}  // namespace kduct_section_state

namespace tarvo::section::kduct {

KDuctSectionState& KDuctSections()
{
    // Built on first use; references to it stay valid through a reset, which assigns new values to
    // the same object.
    static KDuctSectionState state;
    return state;
}

void ResetKDuctSectionState()
{
    KDuctSections() = KDuctSectionState{};
}

host::ObjectId KDuctSectionGroup()
{
    KDuctSectionState& state = KDuctSections();
    if (!kduct_section_state::GroupStillThere(state.group)) {
        host::ObjectId made;
        // If no group can be made, null is stored and the next call tries again.
        state.group = CreateNamedGroup(L"*", made) == 0 ? made : host::ObjectId();
    }
    return state.group;
}

}  // namespace tarvo::section::kduct

host::ObjectId KDuctSectionGroupId()
{
    return tarvo::section::kduct::KDuctSections().group;
}

void ClearPendingKDuctSectionId()
{
    // Only the id is forgotten; the group itself stays in its drawing.
    tarvo::section::kduct::KDuctSections().group = {};
}

void SetKDuctSectionRouteStartPoint(const host::Point3d& point)
{
    tarvo::section::kduct::KDuctSections().routeStartPoint = point;
}

int LoadKDuctViewTable()
{
    return tarvo::section::LoadViewTableFile(L"ﾀﾞｸﾄ視方向",
                                             tarvo::section::kduct::KDuctSections().viewTable);
}

bool GetKDuctViewNo(int vsNo, double directionDeg, int& view, int& angleDeg)
{
    if (vsNo < 1 || vsNo > tarvo::duct::kViewRepresentations)
        return false;
    // 135 gives column 3, while 100 gives about 2.2 and is refused. The checks come before the
    // index is cast, so a fractional or negative direction never reaches the table.
    const double column = directionDeg / 45.0;
    if (directionDeg < 0.0 || column != std::floor(column) || column >= tarvo::duct::kViewSectors)
        return false;
    const tarvo::duct::PartView& cell =
        tarvo::section::kduct::KDuctSections()
            .viewTable[static_cast<std::size_t>(vsNo - 1)][static_cast<std::size_t>(column)];
    // On a refusal view and angleDeg keep what the caller put there.
    if (cell.view <= 0)
        return false;
    view = cell.view;
    angleDeg = cell.angleDeg;
    return true;
}

int KDuctFittingTypeOfCode(const std::wstring& code)
{
    // Stopped here because the shared duct lookup below would otherwise decide on them.
    if (code == L"LJD121K" || code == L"LJD127K" || code == L"LJD12BK" || code == L"LJD120T")
        return 0;
    // The codes are compared exactly: every listed code is written in capitals.
    if (std::any_of(code.begin(), code.end(), [](wchar_t c) { return c >= L'a' && c <= L'z'; }))
        return 0;
    // Only codes without small letters a to z arrive here: LJD11E is looked up, LJD11e has already
    // given 0.
    return tarvo::section::duct::GetDuctFittingType(code);
}

int GetKDuctFittingType(const host::StringList& para)
{
    std::wstring code;
    (void)DuctCore_GetParaValue(para, L"複線PG:", code);
    return KDuctFittingTypeOfCode(code);
}
