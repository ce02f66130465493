// A fixture holding the sample route drawing as the host's working drawing, with the route
// settings at their defaults and automatic grouping allowed.
#pragma once

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kxcomn_test {

// The settings are shared by the whole process, so they are reset both before a test and after it.
// The constructor body runs after the members are initialised, which means that the sample route
// is already built when the first reset happens.
class RouteFixture : public ::testing::Test {
protected:
    RouteFixture() { ResetSettings(); }
    ~RouteFixture() override { ResetSettings(); }

    static void ResetSettings()
    {
        KxComn_workDatabase(nullptr);
        KxComn_openErased(false);
        KxComn_setTolerance(0.1, 0.1);
        KxComn_SetScale(1.0);
        sTarvoOptions.clear();
    }

    static host::ObjectIdList Members(host::ObjectId group)
    {
        // A group that cannot be opened gives an empty list instead of a failure, so a test that
        // expects members should check the size too.
        auto opened = host::OpenForRead<host::Group>(group);
        return opened ? opened->AllEntityIds() : host::ObjectIdList{};
    }

    static host::ObjectId BlockOf(host::ObjectId reference)
    {
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        return opened ? opened->BlockRecordId() : host::ObjectId{};
    }

    static bool Holds(const host::ObjectIdList& ids, host::ObjectId id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    // The builder must stay declared ahead of the sample, because members are initialised in this
    // order and the sample is built with it.
    RouteDrawingBuilder builder;
    SampleRoute s = BuildSampleRoute(builder);
};

}  // namespace kxcomn_test
