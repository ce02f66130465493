// The flexible-duct fittings' double-line redraw: the duct redraw with the flexible engine's
// routines, scale factors 1, whole-degree rotation and no hatching or screen refresh.
#include "tarvo/flexduct/kduct/flex_fitting_redraw.h"

#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/parts/fitting_para_parse.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/parts/fitting_redraw.h"
#include "tarvo/duct/parts/fitting_redraw_rules.h"
#include "tarvo/duct/shelter_connect_lines.h"
#include "tarvo/flexduct/kduct/kregen_group_refit.h"
#include "tarvo/flexduct/kduct/kregen_inline_redraws.h"
#include "tarvo/flexduct/kduct/kregen_stand_duct.h"

#include "hostutil/entities.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace {

using tarvo::duct::FittingParaFields;
using tarvo::duct::FittingRedrawRules;
using tarvo::duct::StandDuctParaFields;

// The flexible engine draws its risers with this symbol whatever the part's use.
constexpr int kFlexibleStandPattern = 10;

// A joint has no branch type or whisker to pass, so both are 0. The trailing 1 is what differs
// from the single-line rebuild, which passes 0 to the same routine. The two end points are
// required by the signature and dropped.
void FlexJoint(host::Entity& reference, int shape, const host::Point3d& position,
               double angleDeg)
{
    host::Point3d first, second;
    (void)KDuctCore_RedrawRouteJointBlock(&reference, shape, 0, 0, position, angleDeg, first,
                                          second, 1);
}

int FlexStandPattern(host::ObjectId /*part*/)
{
    return kFlexibleStandPattern;
}

// Unlike the single-line rebuild, this passes 1 as the second argument and the stand's own
// material. The end points are dropped.
void FlexStand(host::Entity& reference, const StandDuctParaFields& stand,
               const host::Point3d& position, int pattern)
{
    host::Point3d first, second;
    (void)KDuctCore_RedrawStandDuctBlock(&reference, 1, stand.shapeFlag, stand.branchType,
                                         stand.material, stand.arm1, stand.singleLineAngle,
                                         stand.doubleLineAngle, position, stand.singlePlacement,
                                         pattern, first, second);
}

// Appends the groups to the block record. The colour offered by the shared redraw is ignored, and
// the points gathered on the way are discarded.
void FlexRefill(host::BlockRecord& record, const KXGroup* groups, int /*colour*/)
{
    std::vector<host::Point3d> points;
    (void)KDuctCore_AppendGroupsToBlock(record, groups, points);
}

void FlexSideLayers(host::Entity& reference, const FittingParaFields& fields)
{
    (void)tarvo::duct::RelayerSidesOfCode(reference, fields.programCode);
}

// Steps and switches with which the shared duct redraw runs for flexible fittings. Built once and
// reused, so it must hold nothing that belongs to a single fitting.
const FittingRedrawRules& FlexRules()
{
    static const FittingRedrawRules rules = [] {
        FittingRedrawRules r;
        r.parse = &KDuctParts_ParseFittingPara;
        r.parseStand = &KDuctParts_ParseStandDuctPara;
        r.drawJoint = &FlexJoint;
        r.standPattern = &FlexStandPattern;
        r.drawStand = &FlexStand;
        // Ordinary shapes go through dispatch; joints and stands have their own entries above,
        // with FlexStandPattern supplying the number that FlexStand receives.
        r.dispatch = &KDuctCore_DrawFittingShape;
        r.fallback = &KDuctParts_RebuildFittingByKind;
        r.refill = &FlexRefill;
        r.rotation = &ApiComn_ConvToRadian;
        r.doubleLineScale = false;
        // The finishing hook acts on "LJD420" fittings and leaves the rest untouched, since
        // RelayerSidesOfCode compares the program code first.
        r.finishReference = &FlexSideLayers;
        r.refreshDisplay = false;
        return r;
    }();
    return rules;
}

}  // namespace

namespace tarvo::duct {

// All flexible behaviour comes from FlexRules; the scale and parameter list are handed on
// unchanged.
int KRedrawFittingDoubleLine(host::ObjectId fitting, double singleLineScale,
                             const host::StringList& para)
{
    return RedrawFittingWith(FlexRules(), fitting, singleLineScale, para);
}

// True means that the code matched. The -1 of a block that could not be opened is dropped, so the
// result doesn't prove that lines were moved.
bool RelayerSidesOfCode(host::Entity& reference, const std::wstring& code)
{
    if (!host::EqualCaseless(code, L"LJD420"))
        return false;
    (void)KDuctCore_SetBlockSideLayers(&reference);
    return true;
}

}  // namespace tarvo::duct

void KDuctParts_ParseFittingPara(std::size_t count, const host::StringList& list,
                                 FittingParaFields& fields)
{
    tarvo::duct::ParseFittingParaWith(count, list, fields, true);
}

// The lines are changed in the block record, not in the reference, so every reference to the same
// record shows the new layers.
int KDuctCore_SetBlockSideLayers(host::Entity* reference)
{
    const auto* block = host::Cast<host::BlockReference>(reference);
    if (block == nullptr)
        return -1;
    // Opened for write because line layers are changed; the record closes when this handle leaves
    // scope.
    auto record = host::OpenForWrite<host::BlockRecord>(block->BlockRecordId());
    if (!record)
        return -1;
    (void)tarvo::duct::ParkLinesThroughConnectPoints(*record);
    return 0;
}
