// The tag beside a sleeve: its size, the route's usage symbol and, when asked, its level, as a
// text in a frame (round ends for round sleeves) made into an anonymous block on layer
// "_KX_SleeveTag", placed across the route from the sleeve and linked to it through KX_ATTR.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

#include <string>

namespace kxta {

inline constexpr wchar_t kSleeveTagLayerName[] = L"_KX_SleeveTag";

// The tag's text: size (x size y for rectangular types 2 and 4), usage symbol, "-" S011 when
// set and, with writeLevel 1, the bottom level (with the decimals when it is not whole).
std::wstring FormatSleeveTagText(const SleeveRecord& sleeve, int writeLevel, int decimals);

// The tag's sizes at the drawing scale: text height, frame width and frame height.
struct SleeveTagSize {
    double textHeight = 0.0;
    double width = 0.0;
    double height = 0.0;
};
// Where the tag's centre goes: across the route (read left to right) by half the drawing scale
// plus half the frame height, and along it by half the frame width plus the offset.
host::Point3d SleeveTagPosition(const host::Point3d& sleevePoint, const RoutePieceInfo& piece,
                                double scale, const SleeveTagSize& size, double offset);

// The tag's anonymous block (text and frame, base point at the frame's centre) on the tag layer;
// size receives its measures. False when the block table cannot be opened for writing.
bool MakeSleeveTagBlock(const SleeveRecord& sleeve, const std::wstring& text, double textHeight,
                        host::ObjectId& blockId, SleeveTagSize& size);

// Draws the tag and links it to the sleeve; true when inserted and linked.
bool CreateSleeveTag(const host::Point3d& sleevePoint, const SleeveRecord& sleeve,
                     const KXTagParam& tags, const RoutePieceInfo& piece, double offset,
                     host::ObjectId sleeveId);

}  // namespace kxta
