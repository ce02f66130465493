// The temporary marks of the depth study: a circle and a "A 1250" text for each given point and
// the last set pit, lines between the given points, all on the layer "_KX_MGLLINE" in ByLayer
// properties. They are ordinary entities of the working drawing until the next erase.
#pragma once

namespace host {
class Entity;
}

namespace kxmlevel {

inline constexpr wchar_t kMarkLayer[] = L"_KX_MGLLINE";

// Puts the entity on the mark layer, adding the layer (colour 1, continuous, default line
// weight) when the working drawing has none.
void Mlevel_PrepareLayer(host::Entity& entity);

// The circle and text of point index (A 0 to P 3) at its position, with its level's integer part.
void Mlevel_DrawPointMark(int index);
// The line between the positions of two points.
void Mlevel_DrawEdge(int from, int to);
// Erases every line, circle and text on the mark layer, the user's own included.
void Mlevel_EraseMarks();
// Erases the marks, then draws those of the given points A, B, C and the edges between them.
void Mlevel_RedrawMarks();

}  // namespace kxmlevel
