/*
 * Opens a member by its id for the length of one call, checks that it is a structural member and
 * changes its ends, either by offsets or by a plane. The two failures, not opened and wrong type,
 * are tested before any change is made.
 */
#include "AddIn/Steel3D/stage/member_edits.h"

#include "host/db/entities/aec_member.h"
#include "host/db/open.h"

int Steel3D_SetMemberEndOffsets(int mode, host::ObjectId member, double distance)
{
    auto object = host::OpenForWrite<host::DbObject>(member);
    if (!object)
        return -1;
    auto* structural = host::Cast<host::AecStructuralMember>(object.get());
    if (structural == nullptr)
        return -2;
    switch (mode) {
        case 1:
            (void)structural->SetStartOffset(distance);
            return 0;
        case 2:
            (void)structural->SetEndOffset(distance);
            return 0;
        // With a distance of 50 the start offset becomes -50 and the end offset 50.
        case 3:
            (void)structural->SetStartOffset(-distance);
            (void)structural->SetEndOffset(distance);
            return 0;
        default:
            return -3;
    }
}

bool Steel3D_CutMemberByPlane(host::ObjectId member, const host::Point3d& point,
                              const host::Vector3d& normal, int end)
{
    auto object = host::OpenForWrite<host::DbObject>(member);
    if (!object)
        return false;
    auto* structural = host::Cast<host::AecStructuralMember>(object.get());
    if (structural == nullptr)
        return false;
    // Any value other than 1 or 2 falls to the nearer end, so 0 is a valid choice.
    const int selector = end == 1   ? host::AecMember::kTrimStart
                         : end == 2 ? host::AecMember::kTrimEnd
                                    : host::AecMember::kTrimNearerEnd;
    return structural->TrimByPlane(point, normal, selector) == host::Status::Ok;
}
