// The nozzle modes of the section-with command body.
#include "tarvo/routeedit/section/nozzle_sections.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/section_with_plan.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <string>
#include <utility>

namespace {

// The position and the whole-degree rotation of a block reference; the origin and 0 otherwise
// (a position still for any entity the host places by a point).
void ReadNozzleReference(host::ObjectId id, host::Point3d& position, double& angleDeg)
{
    // Neither output is written when the id does not open as a block reference, so callers set
    // their defaults first.
    if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
        position = reference->Position();
        angleDeg = ApiComn_ConvToAngle(reference->RotationRad());
    }
}

}  // namespace

void ReflectPlaneNozzles(host::ObjectId object, host::ObjectIdList& ids)
{
    tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
    // The command takes no arguments and works from this shared state, so the reference values are
    // reset first; an early return then leaves none of them from a previous run.
    state.nozzleOwnerPosition = {};
    state.nozzleReferenceEquipment = {};
    state.nozzleReferencePosition = {};
    state.nozzleReferenceAngleDeg = 0.0;
    state.nozzles.clear();
    // The ids are taken before any test, so the caller's list is emptied on early returns too. The
    // clear is needed because a moved-from list has no guaranteed content.
    host::ObjectIdList given = std::move(ids);
    ids.clear();
    if (object.IsNull())
        return;
    double ownerAngle = 0.0;
    ReadNozzleReference(object, state.nozzleOwnerPosition, ownerAngle);
    host::StringList plane;
    if (hostutil::ReadXDataStrings(object, L"KX_NZL_PLANE", plane) != hostutil::XDataRead::Found ||
        plane.empty())
        return;
    // The handle is looked up in the object's own database, which need not be the working one.
    if (const host::Database* db = object.GetDatabase()) {
        state.nozzleReferenceEquipment = tarvo::IdOfHandleText(*db, plane.front());
        ReadNozzleReference(state.nozzleReferenceEquipment, state.nozzleReferencePosition,
                            state.nozzleReferenceAngleDeg);
    }
    state.nozzles = std::move(given);
    SectionWithCommand();
}

int SectionWithForNozzle(host::ObjectId equipment)
{
    tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
    // Set before the null test and the run, so -1 stands unless the body replaces it. The
    // equipment must be stored before the command starts.
    state.nozzleResult = -1;
    if (equipment.IsNull())
        return -1;
    state.nozzleEquipment = equipment;
    SectionWithCommand();
    return state.nozzleResult;
}
