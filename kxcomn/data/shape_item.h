// The plane item record in which every drawing of the shape library travels, and its kind codes.
// It lives here, below the shape library, so that the common library fills items without
// including it; ductform/model/entity_model.h builds its node lists and operations on it. The
// field order is an interface: other modules read the fields directly.
#pragma once

#include <cstdint>

namespace kxcomn {

// Item kinds.
inline constexpr std::int32_t kShapeKindPoint = 1;
inline constexpr std::int32_t kShapeKindLine = 2;
inline constexpr std::int32_t kShapeKindCircle = 3;
inline constexpr std::int32_t kShapeKindArc = 4;
inline constexpr std::int32_t kShapeKindEllipse = 5;
inline constexpr std::int32_t kShapeKindAngle = 6;
inline constexpr std::int32_t kShapeKindScalar = 7;
inline constexpr std::int32_t kShapeKindLength = 8;
inline constexpr std::int32_t kShapeKindText = 9;
inline constexpr std::int32_t kShapeKindXValue = 10;
inline constexpr std::int32_t kShapeKindYValue = 11;

// Capacity of a text item's wide text, terminator included: at most 31 characters.
inline constexpr int kShapeItemTextChars = 32;

}  // namespace kxcomn

// One plane item. Values by kind (angles in degrees, counter-clockwise from +x):
//   1 point: x, y, z                 2 line: start x, y, z, end x, y, z
//   3 circle: centre x, y, z, radius 4 arc: centre x, y, z, radius, start angle, signed sweep
//   5 ellipse: centre x, y, z, semi-major, semi-minor, rotation, start angle, end angle
//   6-8, 10, 11: one value (angle, scalar, length, x = value, y = value)
//   9 text: up to 31 wide characters and a terminator, stored over the values
// Values a kind does not define stay 0. A fresh item is all zero (kind 0, no valid kind).
struct KXEntity {
    std::int32_t kind;
    union {
        double value[8];
        wchar_t text[kxcomn::kShapeItemTextChars];
    };
    // Low four bits: side letter 1 "A", 2 "B", 3 "R", 4 "L"; 0x10 "(CW)", 0x20 "(CCW)".
    std::uint16_t options;
    // 1 ends a run when outlines are made from items.
    std::int16_t mark;
};
