// KX_MAKEYOSETSU: the weld surfaces of penetration holes drawn as filled rings with the host's
// DONUT on the red layer "貫通孔溶接面". The outer diameter last used is remembered in KxConfig.ini
// (section "貫通孔", key "溶接面半径", "%4.3lf") and offered the next time.
#pragma once

namespace kxrvmnf {

inline constexpr wchar_t kWeldLayer[] = L"貫通孔溶接面";
inline constexpr wchar_t kWeldDiameterKey[] = L"溶接面半径";

void MakeYosetsuCommand();
// Run when the watched DONUT ends or is cancelled: stores DONUTOD and ends the watch.
void YosetsuDonutEnded();

}  // namespace kxrvmnf
