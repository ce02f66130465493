/*
 * Adds two lines to the drawing for each selected entity whose extents can be read. They are
 * ordinary entities and stay after the command. The view's axes are read once, so one run turns
 * all the boxes alike.
 */
#include "AddIn/KXIsoPipe/commands/view_check_command.h"

#include "AddIn/KXIsoPipe/shared/iso_view.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <memory>

namespace kxisopipe {

namespace {

void AddLine(const host::Point3d& from, const host::Point3d& to)
{
    auto line = std::make_unique<host::Line>(from, to);
    // If the drawing refuses the line, the pointer keeps it and deletes it on return.
    if (KxComn_addEntity(line.get(), nullptr) == 0)
        (void)line.release();  // the drawing has it
}

}  // namespace

void ViewCheckCommand()
{
    auto selected = host::SelectionSet::Select(L"");
    if (!selected)
        return;
    const host::ObjectIdList ids = selected->Ids();
    if (ids.empty())
        return;
    const ViewAxes view = CurrentViewAxes();
    for (host::ObjectId id : ids) {
        host::Extents3d box;
        {
            // The inner block closes the entity before the lines are added.
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                continue;
            auto extents = entity->GeomExtents();
            if (!extents)
                continue;
            box = *extents;
        }
        const host::Point3d low = box.Min();
        const host::Point3d high = box.Max();
        // The centre serves as origin on both sides of the matrix, so the turn leaves it in place:
        // corners (0,0,0) and (4,2,0) turn about (2,1,0).
        const host::Point3d centre = low + (high - low) / 2.0;
        const host::Matrix3d toView =
            host::Matrix3d::AlignCoordSys(centre, host::Vector3d::kXAxis, host::Vector3d::kYAxis,
                                          host::Vector3d::kZAxis, centre, view.x, view.y, view.z);
        AddLine(low, high);
        box.TransformBy(toView);
        AddLine(box.Min(), box.Max());
    }
}

}  // namespace kxisopipe
