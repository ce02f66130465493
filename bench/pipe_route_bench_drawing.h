// The busy drawing the pipe drag benchmarks draw on: a grid of short lines well away from the
// route, and a route group of many members.
#pragma once

#include "kxcomn/data/route/route_groups.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <memory>

namespace kx_bench {

inline constexpr int kPipeDrawingEntities = 50000;
inline constexpr int kPipeGroupMembers = 5000;

inline host::ObjectId AddModelLine(host::Database& db, const host::Point3d& a,
                                   const host::Point3d& b)
{
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    auto id = space->AppendEntity(std::make_unique<host::Line>(a, b));
    return id ? *id : host::ObjectId{};
}

// kPipeDrawingEntities lines in all: the grid, and kPipeGroupMembers lines gathered into a new
// anonymous route group, whose id is returned.
inline host::ObjectId AddBusyPipeDrawing(host::Database& db)
{
    for (int i = 0; i < kPipeDrawingEntities - kPipeGroupMembers; ++i) {
        const double x = 100000.0 + (i % 250) * 400.0;
        const double y = 100000.0 + (i / 250) * 400.0;
        (void)AddModelLine(db, {x, y, 0}, {x + 300.0, y, 0});
    }
    host::ObjectIdList members;
    for (int i = 0; i < kPipeGroupMembers; ++i)
        members.push_back(AddModelLine(db, {-100000.0, i * 100.0, 0}, {-99000.0, i * 100.0, 0}));
    host::ObjectId group;
    (void)RootComn_CreateNewGroup(L"*", members, group, false);
    return group;
}

}  // namespace kx_bench
