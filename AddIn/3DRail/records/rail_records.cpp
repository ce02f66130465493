/*
 * Fills the fields of one member's record and joins them into a line. Post and rail records differ
 * only in how they work out the two end points; a common filler does the rest. It takes kind and
 * member name from the Rail() parameters by role, so a record describes the steel set at the time
 * of the call.
 */
#include "AddIn/3DRail/records/rail_records.h"

#include "AddIn/3DRail/app/rail_state.h"
#include "AddIn/3DRail/members/rail_members.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/records/steel_fields.h"

namespace {

constexpr int kFieldCount = 31;
constexpr int kRollField = 28;  // field 29, counted from 1

std::wstring PointText(const host::Point3d& point)
{
    return Steel3D_RecordNumber(point.x) + L"," + Steel3D_RecordNumber(point.y) + L"," +
           Steel3D_RecordNumber(point.z);
}

void FillFields(host::StringList& fields, int role, const host::Point3d& start,
                const host::Point3d& end, const RailRecordPlacement& placement,
                const std::wstring& sizeText)
{
    const rail::RailParams& params = rail::Rail().params;
    const std::wstring& kind = role == 0 ? params.handrailKindName : params.supportKindName;
    const std::wstring& member = role == 0 ? params.handrailMember : params.supportMember;
    std::wstring digits;
    (void)Rail_SizeFromName(member, digits);
    // Drops earlier content and fixes the count at 31, so the indexed writes below stay in range
    // and unset fields are empty.
    fields.assign(kFieldCount, std::wstring());
    fields[2] = placement.heightText;
    // Without a project the EL field repeats the height text.
    fields[3] = placement.hasProject ? placement.elText : placement.heightText;
    const bool isRod = kind == rail::kRoundBarKind || kind == rail::kPipeKind;
    fields[5] = isRod ? L"ROD" : L"";
    fields[6] = digits;
    fields[7] = PointText(start);
    fields[8] = PointText(end);
    // A round bar "φ13" gives 13 here and in field 6; a pipe takes the builder's size here and
    // keeps its name's digits in field 6.
    fields[9] = kind == rail::kPipeKind ? sizeText : digits;
    fields[kRollField] = L"0.0";
}

}  // namespace

void Rail_PostRecord(host::StringList& fields, int role, const host::Point3d& base, double footMm,
                     double lengthMm, const RailRecordPlacement& placement,
                     const std::wstring& sizeText)
{
    FillFields(fields, role, {base.x, base.y, footMm}, {base.x, base.y, footMm + lengthMm},
               placement, sizeText);
}

void Rail_RailRecord(host::StringList& fields, int role, const host::Point3d& start,
                     const host::Point3d& end, double heightMm,
                     const RailRecordPlacement& placement, const std::wstring& sizeText)
{
    // Both ends take heightMm as z; the z of start and end is not used.
    FillFields(fields, role, {start.x, start.y, heightMm}, {end.x, end.y, heightMm}, placement,
               sizeText);
}

void Rail_JoinRecord(std::wstring& text, const host::StringList& fields)
{
    Steel3D_JoinSteelRecord(0, text, fields);
}
