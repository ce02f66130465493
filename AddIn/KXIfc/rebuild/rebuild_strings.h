// Texts of the pipe rebuild and the route joining that name folders and show progress.
#pragma once

namespace kxifc::rebuild_text {

inline constexpr wchar_t kPipeRouteFolder[] = L"経路\\配管";      // string 110
inline constexpr wchar_t kMaterialFolder[] = L"材質";               // string 125
inline constexpr wchar_t kAdjustingRoutes[] = L"配管またはダクトを調整中.....";  // string 113
inline constexpr wchar_t kRefrigerantElbow[] = L"冷媒管\\L.csv";
inline constexpr wchar_t kTextAspectSection[] = L"文字縦横比";  // string 129

}  // namespace kxifc::rebuild_text
