// The codes the placement drag's handlers share: the operations of the operation list, the
// section role of a drawing and the palette kinds that place route parts.
#pragma once

namespace tarvo::equipment::drag_rules {

inline constexpr int kOperationSingle = 0;        // "単独"
inline constexpr int kOperationContact = 2;       // "接触"
inline constexpr int kOperationLinked = 3;        // "連結"
inline constexpr int kOperationBatch = 4;         // "一括"
inline constexpr int kOperationBetweenParts = 5;  // "2部品間"
inline constexpr int kOperationCrossPoints = 6;   // "作図線交点"
inline constexpr int kPlanDrawing = 1;
inline constexpr int kSectionDrawing = 2;

// The palette kinds whose route-part switch is on: pipe, duct, wiring, duct fitting parts and
// cable-rack risers.
constexpr bool IsRoutePartKind(int kind)
{
    return kind == 1 || kind == 2 || kind == 3 || kind == 6 || kind == 8;
}

}  // namespace tarvo::equipment::drag_rules
