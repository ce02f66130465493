// The steps the companion runs at load: the display steps, the drag keywords of 3D editing
// (companion/keywords.h) in place of the owner's answer for the keywords they handle, and the
// steps of 3D drawing: the offer and start of 3D drawing, the part and equipment steps and the
// height entry by mouse, and the 3D preview of the dragged segment.
#pragma once

#include "AddIn/KXDrag3D/display/display_steps.h"

namespace kxdrag3d {

class Drag3dSteps : public DisplaySteps {
public:
    long ChooseKeyword(CKxDrag3D& companion, dragdata& data) override;
    void Offer3dDrawing(CKxDrag3D& companion, dragdata& data) override;
    void Start3dDrawingFrom(CKxDrag3D& companion, dragdata& data) override;
    void HeightStepByMouse(CKxDrag3D& companion, dragdata& data) override;
    void ClearStepSets(CKxDrag3D& companion) override;
    void RequestStep(CKxDrag3D& companion, dragdata& data) override;
    void Draw3dPreview(CKxDrag3D& companion, dragdata& data) override;
    void DrawCapturedBlocks(CKxDrag3D& companion, dragdata& data) override;
    void StartJoin(CKxDrag3D& companion, dragdata& data) override;
    void DrawRouteEndDimensions(CKxDrag3D& companion, dragdata& data) override;
};

}  // namespace kxdrag3d
