// Hatch pattern lines: the pattern definitions of our pattern file (.pat: "*NAME,description"
// lines, each followed by its family lines "angle, x, y, dx, dy[, dash, ...]" in the family's own
// frame, dx along the lines and dy across them; ";" starts a comment), and the evaluation of a
// hatch's pattern over its loops into line segments. A user-defined hatch is one family of
// continuous parallel lines at its spacing and angle, crossed by a second at 90° when doubled.
// Loops with islands follow the hatch style: normal (0), a point is inside when a ray from it
// crosses the loops an odd number of times; outer (1), only the area between the outermost loops
// and the islands directly inside them; ignore (2), everything inside the outermost loops.
#pragma once

#include "host/base/result.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Hatch;

// One family of parallel lines. In a definition: angle and base as written, offset in the
// family's frame (x along the lines). In a hatch's lines (HatchPatternLines): base and offset in
// the hatch's plane, scaled and turned by the hatch, as DXF group codes 43-46 carry them.
struct HatchPatternLine {
    double angleDeg = 0.0;
    Point2d base;
    Vector2d offset;
    std::vector<double> dashes;  // positive dash, negative gap, 0 dot; empty for a solid line
};

struct HatchPatternDefinition {
    std::wstring name;
    std::wstring description;
    std::vector<HatchPatternLine> lines;
};

// Parses the text of a pattern file. Errors name the file and line: "kx.pat:4: not a number:
// \"x\"" (ReadFailed); a family line before any name, or a name without a family line, too.
HOST_API Result<std::vector<HatchPatternDefinition>> ParseHatchPatternFile(
    std::wstring_view text, std::wstring_view fileName);

// The predefined patterns in use: read on first use from "kx.pat" in the system folder (a
// missing or bad file is logged once, and then no predefined pattern is known), or the ones set
// here (tests, a host that keeps the file elsewhere).
HOST_API void SetHatchPatterns(std::vector<HatchPatternDefinition> patterns);
HOST_API Status LoadHatchPatternFile(const std::filesystem::path& file);
// The predefined pattern of the name (caseless); null when unknown.
HOST_API const HatchPatternDefinition* FindHatchPattern(std::wstring_view name);

// The families of the hatch in its plane: empty for a solid fill; KeyNotFound for an unknown
// predefined or custom pattern name.
HOST_API Result<std::vector<HatchPatternLine>> HatchPatternLines(const Hatch& hatch);

struct HatchSegment {
    Point2d from;
    Point2d to;
};

// The most segments one hatch's pattern gives; past it the hatch shows its boundary only.
inline constexpr std::size_t kMaxHatchSegments = 200000;

// The pattern's line segments clipped to the loops (bulges and curved edges taken as the short
// straight pieces they are drawn with), in the hatch's plane. Empty for a solid fill.
// InvalidInput, logged, when a family's spacing is not finite or at most 1e-6 of the loops'
// size, or when the segments would pass maxSegments; KeyNotFound for an unknown pattern.
HOST_API Result<std::vector<HatchSegment>> EvaluateHatchPattern(
    const Hatch& hatch, std::size_t maxSegments = kMaxHatchSegments);

}  // namespace host
