// The panel-number symbol: the number as a centred text in a rectangular frame, with two inner
// bars for every shape but the first, made as a block "tmp-NNNN" of the working drawing and an
// unattached reference to it; everything on layer _KX_KIKINO by layer.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

#include <memory>
#include <optional>
#include <string>

namespace host {
class BlockReference;
}

namespace okikino {

inline constexpr wchar_t kSymbolLayer[] = L"_KX_KIKINO";
inline constexpr wchar_t kSymbolBlockPrefix[] = L"tmp";

// The frame of a text width: W = 1.15 x width; the frame's sides at x = -(W + 2) / 2 and
// (W + 2) / 2; half height H = 2.5 below a text height of 5.0, else h / 2 + 1; the bars at -W/2
// and W/2.
struct SymbolMeasures {
    double barX = 0.0;    // W / 2
    double frameX = 0.0;  // (W + 2) / 2
    double halfHeight = 0.0;
};
SymbolMeasures MeasuresOf(double textWidth, double textHeight);

// The text's width with the working drawing's current text style at the height and width factor;
// none when there is no drawing or its current style cannot be read.
std::optional<double> OKikiNo_MeasureText(const std::wstring& text, double height,
                                          double widthFactor);

// A new line from start to end with the symbol's layer and properties; none for a zero length.
std::unique_ptr<host::Entity> OKikiNo_MakeFrameLine(const host::Point3d& start,
                                                    const host::Point3d& end);

// Builds the block of the symbol and a reference to it at the origin, rotation 0, scale 1, not in
// the drawing (the caller owns *out). False (*out null) when no free name, block table or
// reference could be had.
bool OKikiNo_MakeNumberSymbol(const std::wstring& text, int shape, double height,
                              double widthFactor, host::BlockReference** out);

// Gives an entity the symbol's layer, colour ByLayer, linetype and lineweight ByLayer.
void PutOnSymbolLayer(host::Entity& entity);

}  // namespace okikino
