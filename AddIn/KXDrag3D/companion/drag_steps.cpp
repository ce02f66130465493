/*
 * Routes the companion's step calls to the free functions that do the work, choosing by command
 * row, by the kind of start and by whether a keyword was handled. The class adds no fields of its
 * own: what one step leaves for a later one lies in the companion, such as the picked block, the
 * start flag and step3d. Several overrides share a name with the function they call, so those
 * calls carry the kxdrag3d qualifier.
 */
#include "AddIn/KXDrag3D/companion/drag_steps.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/drawing_3d.h"
#include "AddIn/KXDrag3D/companion/height_entry.h"
#include "AddIn/KXDrag3D/companion/joins.h"
#include "AddIn/KXDrag3D/companion/keywords.h"
#include "AddIn/KXDrag3D/companion/preview_3d.h"
#include "AddIn/KXDrag3D/companion/step_preview.h"
#include "AddIn/KXDrag3D/companion/step_sets.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_lookups.h"

namespace kxdrag3d {
namespace drag_steps {

bool IsPartRow(int row)
{
    return row >= 6 && row <= 8;
}

bool IsEquipmentRow(int row)
{
    return row == 10 || row == 11;
}

}  // namespace drag_steps

long Drag3dSteps::ChooseKeyword(CKxDrag3D& companion, dragdata& data)
{
    const long handled = HandleDragKeyword(companion, data);
    return handled != kKeywordNotHandled ? handled : CompanionSteps::ChooseKeyword(companion, data);
}

void Drag3dSteps::Offer3dDrawing(CKxDrag3D& companion, dragdata& data)
{
    // Without the qualifier this would find the override itself and recurse without end.
    kxdrag3d::Offer3dDrawing(companion, data);
}

// A route drag picked a 3D block: it goes on from the block's 2D source, drawn in 3D on the
// block's layer.
void Drag3dSteps::Start3dDrawingFrom(CKxDrag3D& companion, dragdata& data)
{
    const host::ObjectId picked = data.locate.id;
    host::ObjectId source;
    // The second test fills source and the third reads it, so their order matters; on a return
    // here locate.id stays as picked.
    if (hostutil::HasXData(picked, kxcomn::kLinkApp) ||
        KXComn_isKX3DID(picked, &source, nullptr) != 0 || source.IsNull())
        return;
    companion.PickedBlock() = picked;
    Enter3dDrawing(companion, source, picked, data);
    data.locate.id = source;
}

void Drag3dSteps::HeightStepByMouse(CKxDrag3D& companion, dragdata& data)
{
    // HeightFromPickedPart clears this flag once it has written the height, so later samples take
    // the path below.
    if (companion.StartOnSymbol() == 1) {
        HeightFromPickedPart(companion, data);
        return;
    }
    // Goes first because it sets readoutShownAtPrevious, which SampleHeight reads to turn height
    // entry off while the branch distances show.
    SampleDistanceReadout(companion, data);
    SampleHeight(companion, data);
}

void Drag3dSteps::ClearStepSets(CKxDrag3D& companion)
{
    kxdrag3d::ClearStepSets(companion.step3d.sets);
}

void Drag3dSteps::RequestStep(CKxDrag3D& companion, dragdata& data)
{
    if (drag_steps::IsPartRow(companion.Row()))
        (void)kxdrag3d::RequestStep(companion, data, kPartStepKeyword);
    else if (drag_steps::IsEquipmentRow(companion.Row()))
        (void)kxdrag3d::RequestStep(companion, data, kEquipmentStepKeyword);
}

void Drag3dSteps::Draw3dPreview(CKxDrag3D& companion, dragdata& data)
{
    (void)Draw3dRoutePreview(companion, data);
}

void Drag3dSteps::DrawCapturedBlocks(CKxDrag3D& companion, dragdata& data)
{
    kxdrag3d::DrawCapturedBlocks(companion, data);
}

void Drag3dSteps::StartJoin(CKxDrag3D& companion, dragdata& data)
{
    // Relies on the joint point that the last DrawJoinPreview with a foot left in step3d.
    FinishJoinAtStep(companion, data);
}

// While the branch distances show, the dimensions from the start to the ends of the piece the
// route goes on from.
void Drag3dSteps::DrawRouteEndDimensions(CKxDrag3D& companion, dragdata& data)
{
    const host::ObjectId last = companion.Palette().Newest();
    if (!companion.step3d.readoutShownAtPrevious || data.drag == nullptr || last.IsNull() ||
        KxComn_GetRootType(last, nullptr) != 1)
        return;
    kxdrag3d::DrawRouteEndDimensions(companion, data, last, data.drag->GetBasePoint());
}

}  // namespace kxdrag3d
