// Hatches put into a fitting's block definition: as a hatch entity, or exploded into plain lines
// marked as duct hatching ("KX_DUCT_HATCHING": pattern name, pattern angle in radians "%f", the
// drawing's global scale x 0.5 "%f"). Both are normal-style, non-associative hatches in the
// plane z = 0 with a predefined pattern. A scale that is not a positive number is refused, and a
// hatch whose pattern would give more than kMaxHatchLines lines is left out with a note on the
// command line. Main thread only; the block definition stays open for write.
#pragma once

#include "host/geom/point_vector.h"

#include "host/base/text.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace host {
class BlockRecord;
class Hatch;
}

namespace tarvo::duct {

// The most pattern lines one hatch of a fitting may have.
inline constexpr std::size_t kMaxHatchLines = 20000;
// The application name of the marker record on every line of a duct hatch.
inline constexpr const wchar_t* kDuctHatchingApp = L"KX_DUCT_HATCHING";

// A hatch loop: its vertices and one bulge per vertex (or none).
struct HatchLoopPoints {
    std::vector<host::Point2d> vertices;
    std::vector<double> bulges;
};

// The one rule of every duct hatch: a normal-style, non-associative hatch in the plane z = 0 over
// the outer loop (and the inner one when it has vertices) with the predefined pattern, evaluated.
// Null when the scale or angle is not a finite number, the scale is not positive, a loop is
// refused, or the pattern cannot be evaluated or would give more than kMaxHatchLines lines (then
// with a note on the command line). The caller owns the hatch.
std::unique_ptr<host::Hatch> MakeDuctHatch(const HatchLoopPoints& outer,
                                           const HatchLoopPoints& inner,
                                           const std::wstring& pattern, double scale,
                                           double angleRad);

// The marker record of a duct hatch line: the pattern name, the angle value ("%f", in the unit
// the writer stores) and the drawing's global scale x 0.5 ("%f").
host::StringList DuctHatchMarker(const std::wstring& pattern, double angleValue);

}  // namespace tarvo::duct

// A hatch entity over the outer loop and, when it has vertices, the inner loop (both external
// loops), evaluated and appended to the record. Nothing is appended when the scale is refused,
// the outer loop has fewer than two vertices or the pattern cannot be evaluated.
void DuctCore_AddHatchToBlock(host::BlockRecord& record, const tarvo::duct::HatchLoopPoints& outer,
                              const tarvo::duct::HatchLoopPoints& inner,
                              const std::wstring& pattern, double scale, double angleRad);

// The same hatch exploded into lines appended to the record, each with ByBlock line weight,
// colour index 0, linetype "ByBlock" and the marker record; the hatch itself is discarded. The
// lines lie on the layer of the record's first block reference ("0" when it has none); a caller
// that knows that layer gives it as referenceLayer, which spares the walk over the drawing that
// finds the reference. Nothing is appended when the hatch cannot be made, evaluated or exploded.
void DuctCore_AddHatchLines(host::BlockRecord& record, const tarvo::duct::HatchLoopPoints& outer,
                            const tarvo::duct::HatchLoopPoints& inner, const std::wstring& pattern,
                            double scale, double angleRad,
                            const std::wstring* referenceLayer = nullptr);
