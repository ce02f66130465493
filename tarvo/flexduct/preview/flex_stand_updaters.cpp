// The updaters of a run that starts on a stand (riser) symbol or on equipment: the riser tee or
// incline elbow on the stand with its edge piece and reducer, and the riser elbow or the short
// piece with an incline pair at equipment.
#include "tarvo/flexduct/preview/flex_piece_updaters.h"

#include "hostutil/drag/drag.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/kduct/kregen_hopper.h"
#include "tarvo/flexduct/kduct/kregen_incline_riser.h"
#include "tarvo/flexduct/kduct/kregen_inline_updaters.h"
#include "tarvo/flexduct/kduct/kregen_route_tee.h"
#include "tarvo/flexduct/kduct/kregen_stand_elbow.h"
#include "tarvo/flexduct/core/flex_drag_prompts.h"
#include "tarvo/flexduct/flex_palette_fields.h"
#include "tarvo/flexduct/preview/flex_updater_frame.h"
#include "tarvo/flexduct/symbols/flex_corner_sets.h"
#include "tarvo/flexduct/symbols/flex_length_probes.h"

#include "host/geom/angles.h"

#include <cmath>
#include <utility>

namespace tarvo::flexduct::preview {
namespace {

constexpr double kEquipmentStub = 30.0;

int AlignStyleOf(const CKDuctView& palette)
{
    return palette.m_branchVariantCounter % 3;
}

double ReducerLength()
{
    double length = 0.0;
    (void)KDuctCore_ProbeReducerLength(kRoundShape, 0, length);
    return length;
}

// The edge piece from exit along directionDeg (sizes of the second end); its end point.
host::Point3d ReformStandEdge(const UpdaterFrame& frame, const host::Point3d& exit,
                              double directionDeg, double length)
{
    CDrag& pieces = *frame.drag;
    SetListKind(1);
    host::Entity* edgeLine = frame.fullLength != 0 ? pieces.At(2) : nullptr;
    double endX = 0.0, endY = 0.0;
    host::Point3d from, finish, end;
    (void)KDuctCore_DrawFittingEdge(pieces.At(1), edgeLine, kRoundShape, frame.fullLength, endX,
                                    endY, length, directionDeg, exit, from, finish, exit, end, 2);
    return end;
}

// The plain reducer at q along directionDeg, built with the second end's width and height
// swapped; every size and the fitting value are as before afterwards.
void ReformStandReducer(const UpdaterFrame& frame, const host::Point3d& q, double directionDeg,
                        const int* fittingValue)
{
    auto& engine = duct::flex::KDuctEngine();
    const duct::flex::FlexSize savedCurrent = engine.current;
    const int savedFittingValue = engine.fittingValue;
    std::swap(engine.current.width, engine.current.height);
    if (fittingValue != nullptr)
        engine.fittingValue = *fittingValue;
    const int index = frame.fullLength != 0 ? 3 : 2;
    SetListKind(index);
    host::Point3d out1, out2;
    (void)KDuctCore_RedrawHopperBlock(frame.drag->At(index), kRoundShape, frame.dragMode,
                                      frame.whisker, 0, q, directionDeg, out1, out2,
                                      frame.fullLength, frame.typeValue, 0, 0, 0.0, 0.0, 0, 0.0,
                                      nullptr, nullptr);
    engine.current = savedCurrent;
    engine.fittingValue = savedFittingValue;
}

void HideEdgeAndReducer(const UpdaterFrame& frame)
{
    CDrag& pieces = *frame.drag;
    pieces.SetEntEnable(1, 0);
    pieces.SetEntEnable(2, 0);
    if (frame.fullLength != 0)
        pieces.SetEntEnable(3, 0);
}

int StandRiserTeeIn(dragdata* drag, CKDuctView& palette, host::Line* band)
{
    UpdaterFrame frame;
    if (!ReadFrame(drag, palette, band, frame))
        return 0;
    const int align = AlignStyleOf(palette);
    KDuctCore_PrintFittingPrompt(palette, align, 0, frame.dragMode);
    const double o = WholeDegrees(frame.s, frame.e);
    auto& engine = duct::flex::KDuctEngine();
    const duct::flex::FlexSize savedShown = engine.shown;
    const duct::flex::FlexSize savedCurrent = engine.current;
    SetListKind(0);
    host::Point3d out1, exit, out3;
    (void)KDuctCore_RedrawTeeBlock(frame.drag->At(0), 0, kRoundShape, frame.dragMode,
                                   frame.whisker, 1, 1, frame.s, o, out1, exit, out3,
                                   frame.fullLength, frame.typeValue,
                                   duct::flex::KDuctDragSetupState().drag.symbolAngleDeg, align);
    engine.shown = savedShown;
    engine.current = savedCurrent;
    double teeLength = 0.0;
    (void)KDuctCore_ProbeTeeLength(kRoundShape, frame.dragMode, frame.typeValue, teeLength);
    const double base = ReducerLength() * 0.5 + 100.0;
    const double distance =
        frame.fullLength != 0 ? base : base + (teeLength - 200.0 * engine.symbolScale);
    const host::Point3d q = ReformStandEdge(frame, exit, o, distance);
    // The reducer's side shift from the heights with the second end turned.
    const int turnedHeight = engine.current.width;
    int fittingValue = (engine.shown.height - turnedHeight) / 2;
    switch (CKDuctView_GetKindNumber(palette)) {
        case 1:
            fittingValue = (engine.shown.height - turnedHeight) / -2;
            break;
        case 2:
            fittingValue = 0;
            break;
        default:
            break;
    }
    ReformStandReducer(frame, q, o, &fittingValue);
    frame.drag->SetEntEnable(0, 1);
    HideEdgeAndReducer(frame);
    return 0;
}

int StandInclineIn(dragdata* drag, CKDuctView& palette, host::Line* band)
{
    UpdaterFrame frame;
    if (!ReadFrame(drag, palette, band, frame))
        return 0;
    const int align = AlignStyleOf(palette);
    const int upDown = align == 0 ? 0 : 1;
    KDuctCore_PrintFittingPrompt(palette, align, 0, frame.dragMode);
    auto& engine = duct::flex::KDuctEngine();
    double o = WholeDegrees(frame.s, frame.e);
    if (engine.startConnected != 0)
        o = std::fmod(o + 180.0, 360.0);
    const duct::flex::FlexSize savedShown = engine.shown;
    const duct::flex::FlexSize savedCurrent = engine.current;
    host::Point3d corner, exit;
    (void)KDuctCore_RedrawInclineElbowBlock(frame.drag->At(0), 0, kRoundShape, frame.dragMode, 0,
                                            upDown, 1, frame.s, o, corner, exit,
                                            frame.fullLength, frame.typeValue);
    engine.shown = savedShown;
    engine.current = savedCurrent;
    double elbowLength = 0.0;
    (void)KDuctCore_GetInclineElbowLength(kRoundShape, frame.typeValue, elbowLength);
    const double base = ReducerLength() * 0.5 + 100.0;
    const double distance =
        frame.fullLength != 0 ? base : base + (elbowLength - 200.0 * engine.symbolScale);
    const host::Point3d q = ReformStandEdge(frame, exit, o, distance);
    engine.shown.diameter = savedShown.diameter;
    engine.current.diameter = savedCurrent.diameter;
    ReformStandReducer(frame, q, o, nullptr);
    CDrag& pieces = *frame.drag;
    pieces.SetEntEnable(0, 1);
    if (engine.current.diameter == engine.shown.diameter) {
        HideEdgeAndReducer(frame);
    } else if (frame.fullLength != 0) {
        pieces.SetEntEnable(1, 1);
        pieces.SetEntEnable(2, 0);
        pieces.SetEntEnable(3, 1);
    } else {
        const int on = ReadOption(L"REDUCER").rfind(L"OFF", 0) == 0 ? 0 : 1;
        pieces.SetEntEnable(1, on);
        pieces.SetEntEnable(2, on);
    }
    return 0;
}

int EquipmentRiserIn(dragdata* drag, CKDuctView& palette, host::Line* band)
{
    UpdaterFrame frame;
    if (!ReadFrame(drag, palette, band, frame))
        return 0;
    const double startLevel = duct::flex::KDuctDragSetupState().drag.equipmentHeight;
    const double paletteLevel = frame.centreHeight;
    CDrag& pieces = *frame.drag;
    if (startLevel == paletteLevel) {
        pieces.SetEntEnable(0, 0);
        return 0;
    }
    pieces.SetEntEnable(0, 1);
    const int down = startLevel < paletteLevel ? 0 : 1;
    SetListKind(0);
    host::Point3d out1, out2;
    (void)KDuctCore_RedrawStandElbowBlock(pieces.At(0), kRoundShape, frame.dragMode, 0, down,
                                          frame.typeValue, WholeDegrees(frame.s, frame.e), out1,
                                          out2, frame.fullLength, down);
    return 0;
}

int EquipmentInclineIn(dragdata* drag, CKDuctView& palette, host::Line* band)
{
    UpdaterFrame frame;
    if (!ReadFrame(drag, palette, band, frame))
        return 0;
    const auto& engine = duct::flex::KDuctEngine();
    const double h = host::DegToRad(WholeDegrees(frame.s, frame.e));
    const host::Point3d stubEnd = host::PolarPoint(frame.s, h, kEquipmentStub);
    (void)KDuctCore_StretchStraightBlock(frame.drag->At(0), frame.s, stubEnd);
    const host::Point3d corner =
        host::PolarPoint(stubEnd, h, engine.symbolScale * engine.symbolLength);
    ReformInclinePair(frame, 1, stubEnd, corner, frame.e, 0, 0, 0, 0);
    return 0;
}

}  // namespace
}  // namespace tarvo::flexduct::preview

int KDuctCore_DragStandRiserTee(dragdata* drag, CKDuctView& palette, host::Line* band,
                                host::ObjectId /*start*/)
{
    return tarvo::flexduct::preview::StandRiserTeeIn(drag, palette, band);
}

int KDuctCore_DragStandIncline(dragdata* drag, CKDuctView& palette, host::Line* band,
                               host::ObjectId /*start*/)
{
    return tarvo::flexduct::preview::StandInclineIn(drag, palette, band);
}

int KDuctCore_DragEquipmentRiser(dragdata* drag, CKDuctView& palette, host::Line* band,
                                 host::ObjectId /*start*/)
{
    return tarvo::flexduct::preview::EquipmentRiserIn(drag, palette, band);
}

int KDuctCore_DragEquipmentIncline(dragdata* drag, CKDuctView& palette, host::Line* band,
                                   host::ObjectId /*start*/)
{
    return tarvo::flexduct::preview::EquipmentInclineIn(drag, palette, band);
}
