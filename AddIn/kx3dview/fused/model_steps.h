// The stacked-floor model's commands: fusedModel lists the floors in dialog 220 and opens their
// drawings, then each step hands over to the next by sending it to the document it works in:
// modelStep1 finds or makes the 3D document and empties it, modelStep2 places the floors,
// modelStep3 converts one floor drawing into the 3D document and repeats until every floor is
// in, modelStep4 redraws the 3D document. Steps typed outside a running chain do nothing. Main
// thread only.
#pragma once

namespace kx3d {

// The menu palette's message that makes the document in lParam current (wParam 1).
inline constexpr unsigned kActivateDocumentMessage = 0x1400;
// The template the chain makes the 3D document from.
inline constexpr wchar_t kFusedModelTemplate[] = L"kx3d.dwt";

void FusedModelCommand();
void ModelStep1Command();
void ModelStep2Command();
void ModelStep3Command();
void ModelStep4Command();

}  // namespace kx3d
