// The add-in's own texts of the working commands, with their language module's in place when
// one is loaded.
#pragma once

#include <string>

namespace kxannotation {

namespace res {
inline constexpr unsigned kNothingChosen = 101;
inline constexpr unsigned kDragPrompt = 106;
inline constexpr unsigned kPickRoutePrompt = 107;
inline constexpr unsigned kPickTextPrompt = 108;
inline constexpr unsigned kLayerLocked = 109;  // %s: the layer's name
inline constexpr unsigned kLeaderStartPrompt = 112;
inline constexpr unsigned kLeaderNextPrompt = 113;
inline constexpr unsigned kNoLeaderRoutes = 114;
inline constexpr unsigned kLeaderParallel = 116;
inline constexpr unsigned kLeaderFull = 190;
}  // namespace res

std::wstring LoadAnnotationText(unsigned id);

}  // namespace kxannotation
