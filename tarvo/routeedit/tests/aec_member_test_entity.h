// A structural member of the 3D building-element add-in as the tests build it: an entity of class
// "AecsDbMember" that the host does not know, kept as a placement matrix and a box of its own
// coordinates. Copying keeps both; TransformBy composes the matrix, as the add-in's own members
// do.
#pragma once

#include "host/db/entity.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <memory>

namespace tarvo::testing {

class AecMemberTestEntity final : public host::Entity {
public:
    AecMemberTestEntity() = default;
    AecMemberTestEntity(const host::Point3d& low, const host::Point3d& high);
    ~AecMemberTestEntity() override;
    static const host::ClassInfo& Type();
    const host::ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<host::DbObject> Clone() const override;

    const host::Matrix3d& Placement() const { return m_placement; }
    // A corner of the member's own box carried by its placement.
    host::Point3d PlacedLow() const;
    host::Point3d PlacedHigh() const;
    host::Result<host::Extents3d> GeomExtents() const override;
    host::Status TransformBy(const host::Matrix3d& m) override;

private:
    AecMemberTestEntity(const AecMemberTestEntity&) = default;
    host::Point3d m_low;
    host::Point3d m_high;
    host::Matrix3d m_placement;
};

}  // namespace tarvo::testing
