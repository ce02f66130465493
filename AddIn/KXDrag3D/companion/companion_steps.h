// The companion's steps that the display switching, screen moves, re-make, keywords, 3D steps,
// preview and joins carry out. The companion calls them at fixed places of its notification
// handlers; each does nothing until the work it names is built, and a later steps object takes
// over by CKxDrag3D::SetSteps.
#pragma once

struct dragdata;

namespace kxdrag3d {

class CKxDrag3D;

class CompanionSteps {
public:
    virtual ~CompanionSteps() = default;

    // Display switching and viewports.
    virtual void ApplyViewportGuard(CKxDrag3D&) {}
    virtual void StartInputMonitor(CKxDrag3D&) {}
    virtual void StopInputMonitor(CKxDrag3D&) {}
    virtual void SwitchLinkOffWithout3dView(CKxDrag3D&) {}
    // The companion's selection function (display/selection_hook.h) for the length of a drag.
    // It answers the drag's cursor query from the cursor list, which the input-point monitor
    // fills: installed with the monitor, since an empty list would leave every drag pick empty.
    virtual void InstallSelection(CKxDrag3D&) {}
    virtual void RestoreSelection(CKxDrag3D&) {}
    // The viewport pair built again (after a command the selection filter watched ended).
    virtual void BuildViewportPair(CKxDrag3D&) {}
    // Drag keywords (0x1408); the result replaces the owner's. Until the companion's own
    // keywords are handled, every keyword keeps the owner's answer.
    virtual long ChooseKeyword(CKxDrag3D&, dragdata& data);
    // 3D steps: the offer of 3D drawing while no part is drawn, a start from a picked 3D block,
    // the height step by mouse at a point, and the step sets a drag end clears.
    virtual void Offer3dDrawing(CKxDrag3D&, dragdata&) {}
    virtual void Start3dDrawingFrom(CKxDrag3D&, dragdata&) {}
    virtual void HeightStepByMouse(CKxDrag3D&, dragdata&) {}
    virtual void ClearStepSets(CKxDrag3D&) {}
    // At a point of a part or equipment command in 3D: the step keyword once the part changed.
    virtual void RequestStep(CKxDrag3D&, dragdata&) {}
    // The rise's 2D turn of the drag's centre line towards the stored rise points, before the
    // step's records are written (the rise keyword stores the points).
    virtual void TurnRiseCentreLine(CKxDrag3D&, dragdata&) {}
    // 3D placement records of the newest part read at a point.
    virtual long ReadPointRecords(CKxDrag3D&, dragdata&, long /*wParam*/) { return 1; }
    // Preview and joins.
    virtual void DrawRouteEndDimensions(CKxDrag3D&, dragdata&) {}
    virtual void Draw3dPreview(CKxDrag3D&, dragdata&) {}
    // The 3D blocks a part or equipment step captured, at the cursor.
    virtual void DrawCapturedBlocks(CKxDrag3D&, dragdata&) {}
    virtual void StartJoin(CKxDrag3D&, dragdata&) {}
};

}  // namespace kxdrag3d
