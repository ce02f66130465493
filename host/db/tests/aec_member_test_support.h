// Shared by the structural-member tests of the database and of the DXF files: a member along an
// axis with its justification and section, and an exact point comparison.
#pragma once

#include <gtest/gtest.h>

#include "host/db/entities/aec_member.h"

#include <memory>

namespace host::test {

inline std::unique_ptr<AecStructuralMember> TestMember(const Point3d& start, const Point3d& end,
                                                       int justification, double width = 150.0,
                                                       double depth = 300.0)
{
    auto member = std::make_unique<AecStructuralMember>();
    EXPECT_EQ(member->SetAxis(start, end), Status::Ok);
    EXPECT_EQ(member->SetJustification(justification), Status::Ok);
    EXPECT_EQ(member->SetSection(width, depth), Status::Ok);
    return member;
}

inline void ExpectMemberPoint(const Point3d& got, const Point3d& want)
{
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.z, want.z);
}

}  // namespace host::test
