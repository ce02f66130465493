// Reading pattern files, and evaluating a hatch's pattern families over its loops.
#include "host/db/hatch_pattern.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/detail/curve_points.h"
#include "host/db/entities/hatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>

namespace host {

namespace {

// Parses pattern files into named families of parallel lines, keeps one shared set of them, and
// turns a hatch's pattern into segments inside its loops. The first lookup loads the default file,
// while SetHatchPatterns and LoadHatchPatternFile replace the whole set. For drawing,
// HatchPatternLines scales and turns the families to the hatch; EvaluateHatchPattern then samples
// the loops, drops those the style leaves out, and cuts every family line where it crosses the
// rest. Too many segments, or lines too close, end in an error instead of a partial result.
constexpr double kDegToRad = std::numbers::pi / 180.0;

struct PatternStore {
    // No value means nothing was loaded yet; an empty vector means a load was tried or an empty
    // set was given, and is not loaded again.
    std::optional<std::vector<HatchPatternDefinition>> patterns;
    std::wstring file;                  // the pattern file read; empty when set in code
    std::set<std::wstring> unknownSaid;  // names said to be missing from it, in upper case
};

PatternStore& Store()
{
    static PatternStore store;
    return store;
}

const std::vector<HatchPatternDefinition>& Patterns()
{
    PatternStore& store = Store();
    if (!store.patterns) {
        // Set before the load, so that a failed read leaves an empty set and is not repeated at
        // each lookup.
        store.patterns.emplace();
        // A failure is logged by the load and leaves no predefined pattern known.
        (void)LoadHatchPatternFile(SystemFolder() / "kx.pat");
    }
    return *store.patterns;
}

// Turns counter-clockwise about the origin: (0, 2) by 90 degrees becomes (-2, 0).
Vector2d Turned(double x, double y, double angleRad)
{
    const double c = std::cos(angleRad);
    const double s = std::sin(angleRad);
    return {x * c - y * s, x * s + y * c};
}

// Whether the point lies inside the closed polygon (crossing count of a ray to +x).
bool InsidePolygon(const std::vector<Point2d>& polygon, const Point2d& p)
{
    bool inside = false;
    // j trails i and starts at the last vertex, which brings in the closing edge.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point2d& a = polygon[i];
        const Point2d& b = polygon[j];
        // An end exactly at p.y counts as below, so a vertex on the ray is not counted twice.
        // Level edges fail the first test, which also keeps the division from a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// Keeps the loops the hatch style hatches: all of them for the normal style (0); the outermost
// loops and the islands directly inside them for the outer style (1), so that nothing inside an
// island is hatched; the outermost loops alone for the ignore style (2). A loop's depth is the
// number of other loops around it.
void KeepStyledLoops(int style, std::vector<std::vector<Point2d>>& loops)
{
    if (style != 1 && style != 2)
        return;
    const int deepest = style == 1 ? 1 : 0;
    std::vector<int> depths(loops.size(), 0);
    for (std::size_t i = 0; i < loops.size(); ++i) {
        for (std::size_t j = 0; j < loops.size(); ++j) {
            // One vertex stands for the whole loop, which holds as long as loops do not cross.
            // With a loop inside an island inside an outline the depths are 2, 1 and 0: style 1
            // keeps the last two, style 2 the outline alone.
            if (i != j && InsidePolygon(loops[j], loops[i].front()))
                ++depths[i];
        }
    }
    // Moving waits until all depths are known, since a moved loop can no longer be tested against.
    std::vector<std::vector<Point2d>> kept;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (depths[i] <= deepest)
            kept.push_back(std::move(loops[i]));
    }
    loops = std::move(kept);
}

}  // namespace

// A "*" line opens a definition and the number lines after it add families to it. The first bad
// line fails the whole text, with file name and line number; text without patterns gives an empty
// list.
Result<std::vector<HatchPatternDefinition>> ParseHatchPatternFile(std::wstring_view text,
                                                                  std::wstring_view fileName)
{
    std::vector<HatchPatternDefinition> definitions;
    int lineNumber = 0;
    // Kept so that a pattern without families is reported at its own header, though that shows
    // only at the next header or the end.
    int headerLine = 0;
    auto failAt = [&](int line, const std::wstring& what) {
        return Error{Status::ReadFailed,
                     std::wstring(fileName) + L":" + std::to_wstring(line) + L": " + what};
    };
    auto noLines = [&] {
        return failAt(headerLine,
                      L"pattern \"" + definitions.back().name + L"\" has no family line");
    };
    for (const std::wstring& rawLine : Split(text, L"\n")) {
        ++lineNumber;
        std::wstring line = Trim(rawLine);
        // The comment goes first, so a line holding nothing else counts as empty; a semicolon in a
        // description cuts it there too.
        if (const int comment = Find(line, L';'); comment >= 0)
            line = Trim(Left(line, comment));
        if (line.empty())
            continue;
        if (line.front() == L'*') {
            if (!definitions.empty() && definitions.back().lines.empty())
                return noLines();
            headerLine = lineNumber;
            const int comma = Find(line, L',');
            HatchPatternDefinition def;
            // For "*NET, mesh" the comma is at 4, so the name is the 3 characters from index 1.
            def.name = Trim(comma < 0 ? Mid(line, 1) : Mid(line, 1, comma - 1));
            def.description = comma < 0 ? L"" : Trim(Mid(line, comma + 1));
            if (def.name.empty())
                return failAt(lineNumber, L"name: missing");
            definitions.push_back(std::move(def));
            continue;
        }
        if (definitions.empty())
            return failAt(lineNumber, L"family line without a \"*NAME\" line before it");
        std::vector<double> values;
        for (const std::wstring& field : Split(line, L",")) {
            const std::wstring trimmed = Trim(field);
            auto value = ParseRealStrict(trimmed);
            if (!value || !std::isfinite(*value))
                return failAt(lineNumber, L"not a number: \"" + trimmed + L"\"");
            values.push_back(*value);
        }
        // Values after the fifth are dash lengths; exactly five give an unbroken line.
        if (values.size() < 5)
            return failAt(lineNumber, L"a family line needs angle, x, y, dx and dy");
        HatchPatternLine family;
        family.angleDeg = values[0];
        family.base = {values[1], values[2]};
        family.offset = {values[3], values[4]};
        family.dashes.assign(values.begin() + 5, values.end());
        definitions.back().lines.push_back(std::move(family));
    }
    // No header follows the last pattern, so its check is made here.
    if (!definitions.empty() && definitions.back().lines.empty())
        return noLines();
    return definitions;
}

// Replaces the whole set, which makes pointers from FindHatchPattern invalid. The file name and
// the names already reported belonged to the old set and go with it.
void SetHatchPatterns(std::vector<HatchPatternDefinition> patterns)
{
    Store().patterns = std::move(patterns);
    Store().file.clear();
    Store().unknownSaid.clear();
}

Status LoadHatchPatternFile(const std::filesystem::path& file)
{
    auto decoded = ReadTextFile(file);
    if (!decoded) {
        LogLine(L"hatch patterns: " + decoded.error().message);
        return decoded.status();
    }
    // Parsed in full before anything is replaced: on failure the patterns in use stay.
    auto parsed = ParseHatchPatternFile(decoded->text, PathToText(file.filename()));
    if (!parsed) {
        LogLine(parsed.error().message);
        return parsed.status();
    }
    SetHatchPatterns(std::move(*parsed));
    // Must follow SetHatchPatterns, which clears the name.
    Store().file = PathToText(file);
    // Our pattern files end their every line: a last line without its end is where the file was
    // cut, and its numbers may be cut with it. The patterns read are used, and the cut is said.
    const std::wstring_view text = decoded->text;
    if (!text.empty() && text.back() != L'\n')
        LogLine(Store().file + L":" +
                std::to_wstring(std::count(text.begin(), text.end(), L'\n') + 1) +
                L": the last line has no line end; the file looks cut short");
    return Status::Ok;
}

const HatchPatternDefinition* FindHatchPattern(std::wstring_view name)
{
    // The first match wins when names differ only in case.
    for (const HatchPatternDefinition& def : Patterns()) {
        if (CompareCaseless(def.name, name) == 0)
            return &def;
    }
    return nullptr;
}

// Gives the families in drawing terms, with scale and hatch angle applied. A solid fill succeeds
// with an empty list, while an unknown pattern is KeyNotFound.
Result<std::vector<HatchPatternLine>> HatchPatternLines(const Hatch& hatch)
{
    std::vector<HatchPatternLine> lines;
    if (hatch.IsSolidFill())
        return lines;
    const double turnRad = hatch.PatternAngleRad();
    if (hatch.PatternType() == HatchPatternType::UserDefined) {
        // With angle 0 and spacing 2 the first family steps by (0, 2); a double pattern adds one
        // at 90 degrees that steps by (-2, 0).
        const int families = hatch.IsPatternDouble() ? 2 : 1;
        for (int i = 0; i < families; ++i) {
            const double angleRad = turnRad + i * std::numbers::pi / 2.0;
            HatchPatternLine family;
            family.angleDeg = angleRad / kDegToRad;
            family.offset = Turned(0.0, hatch.PatternSpace(), angleRad);
            lines.push_back(std::move(family));
        }
        return lines;
    }
    // Comes before the store is read below, because this lookup may be what loads the file and
    // sets its name.
    const HatchPatternDefinition* def = FindHatchPattern(hatch.PatternName());
    // A pattern the file does not hold (a file cut short or emptied) is said once per name,
    // naming the file: the hatch is shown without its lines.
    if (def == nullptr && !Store().file.empty() &&
        Store().unknownSaid.insert(ToUpperWide(hatch.PatternName())).second)
        LogLine(Store().file + L": no hatch pattern \"" + hatch.PatternName() +
                L"\"; the hatch shows no pattern lines");
    if (def == nullptr)
        return Error{Status::KeyNotFound,
                     L"hatch pattern \"" + hatch.PatternName() + L"\" unknown"};
    const double scale = hatch.PatternScale();
    for (const HatchPatternLine& source : def->lines) {
        const double angleRad = source.angleDeg * kDegToRad + turnRad;
        HatchPatternLine family;
        family.angleDeg = angleRad / kDegToRad;
        // The base point turns with the hatch alone, but the offset is given in the line's own
        // frame and turns by the line's full angle. A 45 degree line with offset (0, 0.125) at
        // scale 2 in an unturned hatch steps by about (-0.177, 0.177).
        const Vector2d base = Turned(source.base.x * scale, source.base.y * scale, turnRad);
        family.base = {base.x, base.y};
        family.offset = Turned(source.offset.x * scale, source.offset.y * scale, angleRad);
        // The sign is kept through scaling, as a negative length is a gap.
        for (double dash : source.dashes)
            family.dashes.push_back(dash * scale);
        lines.push_back(std::move(family));
    }
    return lines;
}

Result<std::vector<HatchSegment>> EvaluateHatchPattern(const Hatch& hatch, std::size_t maxSegments)
{
    std::vector<HatchSegment> segments;
    auto families = HatchPatternLines(hatch);
    if (!families)
        return families.error();
    if (families->empty())
        return segments;

    std::vector<std::vector<Point2d>> loops;
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int i = 0; i < hatch.NumLoops(); ++i) {
        // A loop that cannot be read or has under three points is left out; the others are still
        // hatched.
        auto loop = hatch.LoopAt(i);
        if (!loop)
            continue;
        std::vector<Point2d> points = detail::SampleHatchLoop(*loop);
        if (points.size() < 3)
            continue;
        for (const Point2d& p : points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        loops.push_back(std::move(points));
    }
    KeepStyledLoops(hatch.HatchStyle(), loops);
    if (loops.empty())
        return segments;
    // The diagonal of the bounds, against which the tolerances below are measured. Loops shrunk to
    // a point give no segments and no error.
    const double size = std::hypot(maxX - minX, maxY - minY);
    if (!std::isfinite(size) || !(size > 0.0))
        return segments;

    auto refuse = [&](const std::wstring& why) {
        LogLine(L"hatch " + hatch.PatternName() + L": " + why + L"; the boundary only is shown");
        return Error{Status::InvalidInput, why};
    };
    std::vector<double> crossings;
    for (const HatchPatternLine& family : *families) {
        const double angleRad = family.angleDeg * kDegToRad;
        const Vector2d dir{std::cos(angleRad), std::sin(angleRad)};
        const Vector2d across{-dir.y, dir.x};
        // The offset splits into a shift along the line and a signed distance across it: at angle
        // 0, offset (1, 2) gives 1 and 2.
        const double along = family.offset.x * dir.x + family.offset.y * dir.y;
        const double spacing = family.offset.x * across.x + family.offset.y * across.y;
        // The line numbers below are found by dividing by the spacing, so zero must not pass; for
        // a boundary of size 100 the limit is 0.0001.
        if (!std::isfinite(spacing) || !std::isfinite(along) || std::fabs(spacing) <= 1e-6 * size)
            return refuse(L"line spacing too small for the boundary");
        double period = 0.0;
        for (double dash : family.dashes)
            period += std::fabs(dash);
        // Dashes that add up to nothing count as an unbroken line; stepping by a zero period would
        // not end.
        const bool dashed = period > 1e-9 * size;

        // The loops in the family's frame: u along the lines, v across them.
        auto toFrame = [&](const Point2d& p) {
            const double dx = p.x - family.base.x;
            const double dy = p.y - family.base.y;
            return Point2d{dx * dir.x + dy * dir.y, dx * across.x + dy * across.y};
        };
        std::vector<std::vector<Point2d>> framed;
        double vMin = INFINITY, vMax = -INFINITY;
        for (const auto& loop : loops) {
            std::vector<Point2d>& out = framed.emplace_back();
            for (const Point2d& p : loop) {
                out.push_back(toFrame(p));
                vMin = std::min(vMin, out.back().y);
                vMax = std::max(vMax, out.back().y);
            }
        }
        // Line k lies at v = k * spacing. For v from -3 to 7 and spacing 2, k runs from -1 to 3.
        // The min and max allow for a negative spacing, which swaps the ends.
        const double kFirst = std::ceil(std::min(vMin / spacing, vMax / spacing));
        const double kLast = std::floor(std::max(vMin / spacing, vMax / spacing));
        // Compared as double before any line is cut, so a huge count is refused at once. The
        // subtraction cannot wrap, as the checks below keep segments within the limit.
        if (kLast - kFirst + 1.0 > static_cast<double>(maxSegments - segments.size()))
            return refuse(L"more than " + std::to_wstring(maxSegments) + L" lines");
        for (double k = kFirst; k <= kLast; k += 1.0) {
            const double v = k * spacing;
            crossings.clear();
            for (const auto& loop : framed) {
                for (std::size_t i = 0; i < loop.size(); ++i) {
                    const Point2d& a = loop[i];
                    const Point2d& b = loop[(i + 1) % loop.size()];
                    // An end on the line counts as below, so each closed loop gives an even number
                    // of crossings and the pairs below come out whole. Edges along the line drop
                    // out, and with them a division by zero.
                    if ((a.y > v) == (b.y > v))
                        continue;
                    crossings.push_back(a.x + (v - a.y) * (b.x - a.x) / (b.y - a.y));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            auto emit = [&](double u1, double u2) {
                const Point2d from{family.base.x + u1 * dir.x + v * across.x,
                                   family.base.y + u1 * dir.y + v * across.y};
                const Point2d to{family.base.x + u2 * dir.x + v * across.x,
                                 family.base.y + u2 * dir.y + v * across.y};
                segments.push_back({from, to});
            };
            // Sorted crossings of all loops pair up as inside stretches: 0, 3, 5, 10 hatch 0 to 3
            // and 5 to 10, leaving the island between them open.
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const double lo = crossings[i];
                const double hi = crossings[i + 1];
                if (!(hi > lo))
                    continue;
                if (!dashed) {
                    if (segments.size() >= maxSegments)
                        return refuse(L"more than " + std::to_wstring(maxSegments) + L" lines");
                    emit(lo, hi);
                    continue;
                }
                const double origin = k * along;
                // Estimates the pieces before making them: a stretch of 100 with period 1.5 and
                // two dashes is about 133. This keeps a tiny period from filling memory first.
                if ((hi - lo) / period * static_cast<double>(family.dashes.size()) >
                    static_cast<double>(maxSegments - segments.size()))
                    return refuse(L"more than " + std::to_wstring(maxSegments) + L" lines");
                // Starts at the last period begun at or before the stretch: origin 0, period 1.5
                // and lo 4 give 3. The dash cut by the boundary is then clipped, not lost.
                double s = origin + std::floor((lo - origin) / period) * period;
                while (s <= hi) {
                    for (double dash : family.dashes) {
                        const double e = s + std::fabs(dash);
                        if (dash >= 0.0) {
                            const double u1 = std::max(s, lo);
                            const double u2 = std::min(e, hi);
                            // A zero dash is a dot, emitted as a segment with equal ends when it
                            // falls in the stretch. Other pieces need some length after clipping,
                            // which drops those beyond hi in the last period.
                            if (u2 > u1 || (dash == 0.0 && s >= lo && s <= hi))
                                emit(u1, std::max(u1, u2));
                        }
                        s = e;
                    }
                }
                // The estimate ignores the partial periods at both ends, so the real count is
                // checked again after each stretch.
                if (segments.size() > maxSegments)
                    return refuse(L"more than " + std::to_wstring(maxSegments) + L" lines");
            }
        }
    }
    return segments;
}

}  // namespace host
