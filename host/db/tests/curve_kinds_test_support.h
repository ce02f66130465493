// Shared checks for the curve kind tests: DXF field round trips and point comparisons.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/base/status.h"

#include "host/db/coded_value.h"
#include "host/db/dxf_record.h"
#include "host/geom/point_vector.h"

namespace host::test {

// The entity's fields passed through a record into a fresh object of the same class.
template <class T>
std::unique_ptr<T> RoundTrip(const T& source, Status* readStatus = nullptr)
{
    CodedList fields;
    source.AppendDxfFields(fields);
    auto copy = std::make_unique<T>();
    const Status s = copy->ReadDxfFields(DxfRecord(std::move(fields)));
    if (readStatus != nullptr)
        *readStatus = s;
    EXPECT_EQ(s, Status::Ok);
    return copy;
}

// The groups the entity writes.
template <class T>
CodedList FieldsOf(const T& entity)
{
    CodedList fields;
    entity.AppendDxfFields(fields);
    return fields;
}

// Every value of code, in order, as reals.
std::vector<double> RealsOf(const CodedList& fields, int code);

inline void ExpectNear(const Point3d& actual, const Point3d& expected, double tol = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

inline void ExpectNear(const Vector3d& actual, const Vector3d& expected, double tol = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace host::test
