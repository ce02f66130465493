// The fitting shape dispatch of the duct and the flexible-duct engines: a shape-program code, a
// representation type and a size record go to the shape-library generator the code begins with,
// after the record rewrites and refusals of that code. One mechanism; each engine is its own set
// of rows. Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include <string>
#include <string_view>
#include <vector>

struct KXGroup;

namespace tarvo::duct {

class FittingGenerators;

// The engines whose dispatches differ in their rows.
enum class FittingEngine { Duct, Flexible };

// Results of the dispatch.
inline constexpr int kShapeDrawn = 0;
inline constexpr int kShapeElbowAngleRefused = 1;  // an elbow bent by less than 0.1 degree
inline constexpr int kShapeRefused = -1;           // sizes the code cannot draw
inline constexpr int kShapeFault = -2;             // the generator raised a failure
inline constexpr int kShapeUnknownCode = -3;       // no row, or the row's generator is not built

// Draws the code in the representation type from record into groups through generators. The
// record is read and, for some codes, rewritten in place (the caller sees the adapted record);
// what the generator writes back into its record reaches the caller too. Each generator gets a
// zero-filled buffer of the length it reads; a non-finite value there is refused (-1) before the
// call. A code that matches no row, or whose generator is not built, prints message 1464 with the
// code and gives -3; a C++ exception out of the generator prints message 1463 with the code and
// gives -2. groups keeps the caller's value unless the generator sets it; the caller frees it with
// KXFreeGroupAll on every path. The duct engine sets the shape library's variant flag around the
// call for a bus-duct route outside the customer variant, and clears it on every result.
int DispatchFittingShape(FittingEngine engine, std::wstring_view code, int type,
                         FittingSizeRecord& record, KXGroup*& groups,
                         FittingGenerators& generators);

// The generator name of the engine's row the code matches (first match in row order, by prefix,
// case-sensitive for the duct engine, in any case for the flexible-duct one); empty when no row
// matches.
std::string_view DispatchGeneratorName(FittingEngine engine, std::wstring_view code);
// The row prefixes of the engine, in row order.
std::vector<std::wstring_view> DispatchCodes(FittingEngine engine);

}  // namespace tarvo::duct

// The duct engine's dispatch over the engine's generators (DispatchFittingShape): 0 drawn, 1
// elbow refused for its angle, -1 refused, -2 fault inside the generator, -3 no code matched.
int DuctCore_DrawFittingShape(const std::wstring& code, int type,
                              tarvo::duct::FittingSizeRecord& record, KXGroup*& groups);
// The flexible-duct engine's dispatch: the same results but 1, with its own rows.
int KDuctCore_DrawFittingShape(const std::wstring& code, int type,
                               tarvo::duct::FittingSizeRecord& record, KXGroup*& groups);
