// KX_3DSTEP: the folders, the template's styles and the size lists, the stool last designed, the
// parameter dialog and, after 配置, the settings written back and the placement started.
#pragma once

namespace step {

inline constexpr wchar_t kStepDragCommand[] = L"KX_3DSTEP_DRAG";

void StepCommand();

}  // namespace step
