// The tests' structural member entity.
#include "aec_member_test_entity.h"

#include "host/db/class_info.h"
#include "host/geom/extents.h"

namespace tarvo::testing {

// Keeps a box in its own coordinates and carries it through a placement matrix. TransformBy
// changes the matrix alone; the placed corners and the extents are worked out from it on each
// call, so the stored corners stay as constructed.
AecMemberTestEntity::AecMemberTestEntity(const host::Point3d& low, const host::Point3d& high)
    : m_low(low), m_high(high)
{
}

AecMemberTestEntity::~AecMemberTestEntity() = default;

const host::ClassInfo& AecMemberTestEntity::Type()
{
    static const host::ClassInfo& info = host::ClassInfo::Register(
        {L"AecsDbMember", L"", &host::Entity::Type(), &host::CreateInstance<AecMemberTestEntity>});
    return info;
}

std::unique_ptr<host::DbObject> AecMemberTestEntity::Clone() const
{
    return std::unique_ptr<host::DbObject>(new AecMemberTestEntity(*this));
}

host::Point3d AecMemberTestEntity::PlacedLow() const
{
    return m_placement * m_low;
}

host::Point3d AecMemberTestEntity::PlacedHigh() const
{
    return m_placement * m_high;
}

host::Result<host::Extents3d> AecMemberTestEntity::GeomExtents() const
{
    host::Extents3d box;
    box.AddPoint(PlacedLow());
    box.AddPoint(PlacedHigh());
    return box;
}

host::Status AecMemberTestEntity::TransformBy(const host::Matrix3d& m)
{
    if (host::Status s = PrepareToModify(); s != host::Status::Ok)
        return s;
    // The new transform goes on the left, so it acts after the earlier ones: a move by (5, 0, 0),
    // then a turn of 90 about the origin, takes (0, 0, 0) to (0, 5, 0).
    m_placement = m * m_placement;
    return host::Status::Ok;
}

}  // namespace tarvo::testing
