/*
 * Works out new parameters for the fitting at a moved piece's end and then shows the result. Both
 * entry points take the same path and differ in one flag, which reaches the arm and offset
 * workers. The fitting's family picks an arm worker and a size worker; what the arm worker
 * measures feeds the offset worker, and the list they have changed drives the redraw. The symbol
 * base length and the fitting slot are shared with the duct code: the first is put back
 * afterwards, the second moves on by one.
 */
#include "tarvo/routeedit/edit/fitting_regeneration.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/flexduct/core/flex_part_tests.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/duct/core/fitting_param_workers.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/routeedit/edit/fitting_arm_workers.h"

#include "host/base/text.h"

#include <cmath>
#include <numbers>

namespace tarvo::routeedit {
namespace {

bool CodeIs(const std::wstring& code, const wchar_t* name)
{
    return host::EqualCaseless(code, name);
}

// The symbol base length set back on every way out.
class KeptSymbolLength {
public:
    KeptSymbolLength() : m_length(DuctCore_GetSymbolLength()) {}
    ~KeptSymbolLength() { DuctCore_SetSymbolLength(m_length); }
    // A copy would set the length back a second time when it is destroyed, perhaps over a newer
    // value.
    KeptSymbolLength(const KeptSymbolLength&) = delete;
    KeptSymbolLength& operator=(const KeptSymbolLength&) = delete;
    double Length() const { return m_length; }

private:
    double m_length;
};

// Answers in degrees in both modes. The preview holds radians, so π/2 comes back as 90; an entity
// that is not a block reference gives 0.
double RotationOf(const FittingRegeneration& regeneration)
{
    if (regeneration.mode == kRegenerateOpenEntity) {
        const auto* preview = host::Cast<host::BlockReference>(regeneration.entity);
        return preview == nullptr ? 0.0 : preview->RotationRad() * 180.0 / std::numbers::pi;
    }
    return GetBlockRotationDegrees(regeneration.fitting);
}

// The family's arm worker, then its size worker, then the offset worker, and the fitting slot
// counted on; the angle the fitting takes. regeneration: the fitting is drawn anew (its arm and
// offset workers measure as for the plain regeneration) rather than reshaped in place.
double RunWorkers(const FittingRegeneration& regeneration, host::StringList& parameters,
                  bool drawnAnew)
{
    double angle = RotationOf(regeneration);
    // Keeps the rotation as it was read for the offset worker, while angle goes through the size
    // worker and is returned.
    const double fittingDeg = angle;
    host::Point3d point = regeneration.jointEnd;
    FittingArmInput arms;
    FittingWorkerInput& input = arms.worker;
    input.replay = regeneration.mode == kRegenerateDrawingPart;
    input.piece = regeneration.firstPart;
    input.group = regeneration.secondPart;
    input.fitting = regeneration.fitting;
    input.oldEnd = regeneration.jointStart;
    input.newEnd = regeneration.jointEnd;
    input.endKind = regeneration.first;
    input.change = regeneration.value;
    arms.sidePoint = regeneration.reference;
    arms.fittingType = regeneration.second;
    arms.scale = regeneration.scale;
    arms.regeneration = drawnAnew;
    std::wstring code;
    (void)DuctCore_FindParaValue(parameters, L"複線PG:", code);
    ArmMeasure measure;
    bool placed = true;
    switch (AdjustableFamilyOf(regeneration.fitting, parameters)) {
    case AdjustableFamily::Hopper:
        UpdateHopperArms(arms, parameters, measure);
        UpdateHopperSize(input, parameters, angle, point);
        break;
    case AdjustableFamily::Tee: {
        // The tee's arm values are measured in both regenerations alike.
        FittingArmInput tee = arms;
        // Set on a copy, because the offset worker below still needs drawnAnew in arms.
        tee.regeneration = true;
        double firstArm = 0.0;
        double secondArm = 0.0;
        // Of the measure, a tee passes on only the point; armY and gap reach the offset worker
        // with their initial values.
        UpdateBranchArms(tee, parameters, firstArm, secondArm, measure.point);
        UpdateBranchSize(input, regeneration.second, parameters, angle, point);
        break;
    }
    case AdjustableFamily::Branch:
        UpdateOffsetArms(arms, CodeIs(code, L"LJD111"), parameters, measure);
        UpdateOffsetSize(input, CodeIs(code, L"LJD111"), parameters, angle, point);
        // Has to follow the size worker, whose point it replaces. If the fitting has no reference
        // position, the size worker's point stands.
        if (CodeIs(code, L"LJD411")) {
            // An LJD411 stays where it is after the drag and follows the old end in it.
            const auto at = regeneration.mode == kRegenerateDrawingPart
                                ? tarvo::ReferencePositionOf(regeneration.fitting)
                                : std::optional<host::Point3d>(regeneration.jointStart);
            point = at.value_or(point);
        }
        break;
    case AdjustableFamily::None:
        // With no known family nothing is measured, so the offset worker and the insertion point
        // are left out and the angle stays the fitting's own.
        placed = false;
        break;
    }
    if (placed) {
        host::Vector3d offset;
        UpdateFittingOffset(arms, fittingDeg, ArmAngleOf(measure.armY), measure.gap,
                            measure.point, host::Vector3d(), parameters, offset);
    }
    if (placed && regeneration.insertion != nullptr)
        *regeneration.insertion = point;
    // Counted also when no family matched, so a fitting uses one slot whatever its kind; skipping
    // some would shift the slot of those after it.
    RouteEditStateValue().fittingSlot++;
    return angle;
}

// The drawing part redrawn from its list by the duct or flexible-duct regenerator.
void RedrawDrawingPart(const FittingRegeneration& regeneration,
                       const host::StringList& parameters)
{
    if (IsFlexibleDuctPart(regeneration.fitting) == 1)
        (void)KDuctParts_RedrawFitting(regeneration.fitting, regeneration.scale, parameters);
    else
        (void)DuctParts_RedrawFitting(regeneration.fitting, regeneration.scale, parameters);
}

// The drag's preview takes the angle at scale 1.
void TurnPreview(const FittingRegeneration& regeneration, double angle)
{
    // The angle comes in degrees and the block reference takes radians: 90 is set as π/2.
    auto* preview = host::Cast<host::BlockReference>(regeneration.entity);
    if (preview == nullptr)
        return;
    (void)preview->SetRotationRad(angle * std::numbers::pi / 180.0);
    (void)preview->SetScaleFactors(host::Scale3d(1.0, 1.0, 1.0));
}

double Regenerate(const FittingRegeneration& regeneration, host::StringList& parameters,
                  bool drawnAnew)
{
    // Taken before the workers run, so that its destructor puts back the length found on entry.
    const KeptSymbolLength kept;
    // Leaves before the workers, so the fitting slot is not counted on either.
    if (parameters.empty())
        return kept.Length();
    const double angle = RunWorkers(regeneration, parameters, drawnAnew);
    // The workers must be done by now, since the redraw reads the list they changed and the
    // preview takes their angle.
    if (regeneration.mode == kRegenerateDrawingPart)
        RedrawDrawingPart(regeneration, parameters);
    else
        TurnPreview(regeneration, angle);
    return kept.Length();
}

}  // namespace

AdjustableFamily AdjustableFamilyOf(host::ObjectId fitting, const host::StringList& parameters)
{
    // Asked before the list, so a hopper stays a hopper whatever code its list carries.
    if (KDuctCore_GetHopperKind(fitting) != 0)
        return AdjustableFamily::Hopper;
    std::wstring code;
    (void)DuctCore_FindParaValue(parameters, L"複線PG:", code);
    if (CodeIs(code, L"LJD140") || CodeIs(code, L"LJD14A"))
        return AdjustableFamily::Tee;
    if (CodeIs(code, L"LJD111") || CodeIs(code, L"LJD411"))
        return AdjustableFamily::Branch;
    return AdjustableFamily::None;
}

double RegenerateFittingShape(const FittingRegeneration& regeneration,
                              host::StringList& parameters)
{
    return Regenerate(regeneration, parameters, true);
}

double UpdateFittingBlockInPlace(const FittingRegeneration& regeneration,
                                 host::StringList& parameters)
{
    return Regenerate(regeneration, parameters, false);
}

}  // namespace tarvo::routeedit
