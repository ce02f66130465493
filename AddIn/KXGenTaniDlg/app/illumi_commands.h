// Commands of the illuminance add-in KXEIllumi1Dlg, sent by name. Without that add-in they are
// not registered and sending one does nothing (a job would otherwise stop at the unknown name).
#pragma once

namespace gentani {

inline constexpr wchar_t kLayerShowCommand[] = L"KX_CAL_ILLUMI_LAYERDISP";
inline constexpr wchar_t kLayerHideCommand[] = L"KX_CAL_ILLUMI_LAYERHIDE";
inline constexpr wchar_t kIllumiListCommand[] = L"KX_CAL_ILLUMI_LIST";

// Queues the command for the current drawing when the host knows it; false when it does not.
bool SendIllumiCommand(const wchar_t* command);

}  // namespace gentani
