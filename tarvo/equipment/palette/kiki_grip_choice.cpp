// The grip candidates of a part's KXF preview and their marks.
#include "tarvo/equipment/palette/kiki_grip_choice.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvo::equipment {
namespace {

// Reads the base, snap and connection points out of a part's preview lines and writes numbered
// crosses for them back into such lines. ParseGripCandidates builds two lists: full keeps repeats,
// distinct drops near-equal points, and DistinctIndexOf and FullIndexOf translate positions
// between them. AddGripMarkers numbers distinct from 1, so mark n stands for distinct[n - 1]. It
// writes a fixed text height of 100 and uses numberSize for the extents alone; SetGripNumberSize
// puts another height into the finished lines.
constexpr wchar_t kLineEnd[] = L"\r\n";

// Compares in space, so points that coincide in plan but differ in height stay separate
// candidates.
bool Same(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) <= kGripPointTolerance;
}

// Compares with the points already kept, so the result depends on order: of points at 0, 0.15 and
// 0.3 on one axis, the second falls to the first, while the third stays because the second was not
// kept.
bool Listed(const std::vector<host::Point3d>& list, const host::Point3d& p)
{
    return std::any_of(list.begin(), list.end(), [&](const host::Point3d& q) { return Same(p, q); });
}

std::wstring WithoutLineEnd(std::wstring text)
{
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n'))
        text.pop_back();
    return text;
}

host::StringList Words(const std::wstring& line)
{
    host::StringList words;
    for (const std::wstring& word : host::Split(WithoutLineEnd(line), L" ", false))
        words.push_back(word);
    return words;
}

}  // namespace

GripCandidates ParseGripCandidates(const host::StringList& lines)
{
    // The layer kind holds for all point records that follow, until the next "L" record changes
    // it.
    enum class Kind { None, Base, Snap, Connection };
    Kind kind = Kind::None;
    std::vector<host::Point3d> bases, snaps, connections;
    for (const std::wstring& line : lines) {
        if (line.size() >= 3 && line[0] == L'L' && line[1] == L' ') {
            const std::wstring layer = WithoutLineEnd(line.substr(2));
            // A layer other than these three sets None, so its points are skipped instead of being
            // counted under the layer before it.
            kind = host::EqualCaseless(layer, KXARRANGE_LAYER) ? Kind::Base
                   : host::EqualCaseless(layer, KXSNAP_LAYER)  ? Kind::Snap
                   : host::EqualCaseless(layer, KXCONECT_LAYER) ? Kind::Connection
                                                                : Kind::None;
            continue;
        }
        if (line.size() <= 2 || line[0] != L'1' || line[1] != L' ' || kind == Kind::None)
            continue;
        const host::StringList words = Words(line);
        // The record needs its "1" and three coordinates; a shorter one is dropped.
        if (words.size() < 4)
            continue;
        const host::Point3d p(host::WtoF(words[1]), host::WtoF(words[2]), host::WtoF(words[3]));
        (kind == Kind::Base ? bases : kind == Kind::Snap ? snaps : connections).push_back(p);
    }
    GripCandidates out;
    // Further base points are ignored, in both lists.
    out.base = bases.empty() ? host::Point3d() : bases.front();
    // The base goes first in both lists, so neither is empty and the fallback index 0 in the two
    // translating functions means the base.
    out.full.push_back(out.base);
    out.full.insert(out.full.end(), snaps.begin(), snaps.end());
    out.full.insert(out.full.end(), connections.begin(), connections.end());
    out.distinct.push_back(out.base);
    // Snap points go in before connection points, so a connection point lying on a snap point is
    // dropped and its number belongs to the snap point.
    for (const host::Point3d& p : snaps)
        if (!Listed(out.distinct, p))
            out.distinct.push_back(p);
    // Must be taken before the connection points are added; the 1 subtracted is the base.
    out.distinctSnaps = out.distinct.size() - 1;
    for (const host::Point3d& p : connections)
        if (!Listed(out.distinct, p))
            out.distinct.push_back(p);
    return out;
}

std::size_t DistinctIndexOf(const GripCandidates& candidates, std::size_t fullIndex)
{
    if (fullIndex >= candidates.full.size())
        return 0;
    for (std::size_t i = 0; i < candidates.distinct.size(); ++i)
        if (Same(candidates.distinct[i], candidates.full[fullIndex]))
            return i;
    return 0;
}

std::size_t FullIndexOf(const GripCandidates& candidates, std::size_t distinctIndex)
{
    if (distinctIndex >= candidates.distinct.size())
        return 0;
    // The first match wins, so a repeat does not survive the round trip: if full[3] repeats
    // full[1], it maps to the distinct entry of full[1] and back to 1.
    for (std::size_t i = 0; i < candidates.full.size(); ++i)
        if (Same(candidates.full[i], candidates.distinct[distinctIndex]))
            return i;
    return 0;
}

void AddGripMarkers(host::StringList& lines, const GripCandidates& candidates,
                    const std::wstring& numberSize)
{
    // Must run before the new records are appended, since those begin with the same letters and
    // would be erased too.
    std::erase_if(lines, [](const std::wstring& line) {
        return !line.empty() && (line[0] == L'8' || line[0] == L'T');
    });
    const double size = host::WtoF(numberSize);
    // The limits start reversed, so the first stroke sets them; with no candidates they leave the
    // "H" records' numbers as they were.
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    host::StringList crosses, numbers;
    int number = 0;
    for (const host::Point3d& p : candidates.distinct) {
        ++number;
        // Two diagonals of a 100 by 100 square around the point: for (200, 100) they run from
        // (150, 150) to (250, 50) and from (250, 150) to (150, 50).
        const double strokes[2][4] = {{p.x - 50, p.y + 50, p.x + 50, p.y - 50},
                                      {p.x + 50, p.y + 50, p.x - 50, p.y - 50}};
        for (const auto& s : strokes) {
            crosses.push_back(host::Format(L"2 %f %f %f", s[0], s[1], 0.0) + kLineEnd);
            crosses.push_back(host::Format(L"0 %f %f %f", s[2], s[3], 0.0) + kLineEnd);
            minX = std::min({minX, s[0], s[2]});
            minY = std::min({minY, s[1], s[3]});
            maxX = std::max({maxX, s[0], s[2]});
            maxY = std::max({maxY, s[1], s[3]});
        }
        numbers.push_back(host::Format(L"8 %f %f %f 0 0 0 %d", p.x, p.y, p.z, number));
        // The number's extent is reckoned with each digit as wide as the text is high: number 12
        // at x = 200 with size 100 reaches x = 400.
        const double digits = static_cast<double>(std::to_wstring(number).size());
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x + size * digits);
        maxY = std::max(maxY, p.y + size);
    }
    lines.insert(lines.end(), crosses.begin(), crosses.end());
    if (!numbers.empty()) {
        lines.push_back(std::wstring(L"T 100 1 0 5 0") + kLineEnd);
        lines.insert(lines.end(), numbers.begin(), numbers.end());
    }
    for (std::wstring& line : lines) {
        if (line.empty() || line[0] != L'H')
            continue;
        const host::StringList words = Words(line);
        if (words.size() < 5)
            continue;
        // The box can grow but not shrink, so the part's own drawing stays inside it.
        const double x0 = std::min(host::WtoF(words[1]), minX);
        const double y0 = std::min(host::WtoF(words[2]), minY);
        const double x1 = std::max(host::WtoF(words[3]), maxX);
        const double y1 = std::max(host::WtoF(words[4]), maxY);
        line = host::Format(L"H %f %f %f %f", x0, y0, x1, y1) + kLineEnd;
    }
}

void SetGripNumberSize(host::StringList& lines, const std::wstring& size)
{
    for (std::wstring& line : lines) {
        if (line.empty() || line[0] != L'T')
            continue;
        // "T" and five fields, the last the rest of the line.
        const std::wstring text = WithoutLineEnd(line);
        host::StringList fields;
        std::size_t from = 0;
        // Cuts at the first five blanks, giving the "T", the old height and three more fields;
        // what follows stays whole, even with blanks in it.
        for (int i = 0; i < 5; ++i) {
            const std::size_t blank = text.find(L' ', from);
            if (blank == std::wstring::npos)
                break;
            fields.push_back(text.substr(from, blank - from));
            from = blank + 1;
        }
        if (fields.size() != 5)
            continue;
        fields.push_back(text.substr(from));
        // The old height, fields[1], is left out: "T 100 1 0 5 0" with size 50 becomes "T 50 1 0 5
        // 0".
        line = host::Format(L"T %s %s %s %s %s", size, fields[2], fields[3], fields[4],
                            fields[5]) +
               kLineEnd;
    }
}

std::size_t NearestGripMark(const std::vector<host::Point2d>& marks, const host::Point2d& click)
{
    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const double d = std::hypot(marks[i].x - click.x, marks[i].y - click.y);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

host::StringList GripNumberSizes()
{
    host::StringList sizes;
    for (int s = 10; s <= 90; s += 10)
        sizes.push_back(std::to_wstring(s));
    for (int s = 100; s <= 450; s += 50)
        sizes.push_back(std::to_wstring(s));
    for (int s = 500; s <= 900; s += 100)
        sizes.push_back(std::to_wstring(s));
    return sizes;
}

}  // namespace tarvo::equipment
