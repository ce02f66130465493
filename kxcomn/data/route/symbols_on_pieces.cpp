// Symbols and air terminals that sit on a straight route piece, found by insertion point and the
// piece's axis rather than by connection points.
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/member_point_index.h"
#include "kxcomn/data/route/on_piece_search.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kxcomn::route {
namespace {

constexpr int kAirTerminal = 1000;
constexpr int kSideAirTerminal = 1001;

struct CodeRow {
    std::wstring_view prefix;
    int basic;
    int extended;
};

constexpr std::array<CodeRow, 11> kCodes = {{{L"RBTH", 31, 31},
                                             {L"RBTD", 32, 32},
                                             {L"RT", 1, 1},
                                             {L"RB45L", 0, 6},
                                             {L"RB90LU", 0, 17},
                                             {L"RB90LD", 0, 18},
                                             {L"RB90L", 0, 7},
                                             {L"RBSLU", 0, 8},
                                             {L"RBSLD", 0, 9},
                                             {L"RBS-", 0, 12},
                                             {L"KK", 0, kAirTerminal}}};

int CodeOfName(std::wstring_view name, bool extended)
{
    for (const CodeRow& row : kCodes)
        if (name.starts_with(row.prefix))
            return extended ? row.extended : row.basic;
    return 0;
}

// Equipment is an air terminal only by its SNAM attribute.
int RefinedCode(host::ObjectId part, int code)
{
    if (code != kAirTerminal)
        return code;
    const std::wstring use = AttributeValue(part, L"SNAM");
    if (use == L"制気口")
        return kAirTerminal;
    return use == L"制気口（側面用）" ? kSideAirTerminal : 0;
}

bool IsSymbolCode(int code)
{
    switch (code) {
        case 6:
        case 7:
        case 8:
        case 9:
        case 12:
        case 17:
        case 18:
        case 31:
        case 32:
            return true;
        default:
            return false;
    }
}

bool IsAirTerminal(int code)
{
    return code == kAirTerminal || code == kSideAirTerminal;
}

double PieceWidth(host::ObjectId piece)
{
    const bool square = host::CompareCaseless(AttributeValue(piece, L"S016"), L"KAKU") == 0;
    return host::WtoF(AttributeValue(piece, square ? kWidthId : kDiameterId));
}

// Distance from r to where the line through r square to the axis (its direction rounded to a
// whole degree) crosses the segment a-b; nullopt when it crosses outside the segment.
std::optional<double> DistanceToAxis(const host::Point3d& a, const host::Point3d& b,
                                     const host::Point3d& r)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double degrees = std::floor(std::atan2(dy, dx) * 180.0 / std::numbers::pi + 0.5);
    const double across = (degrees + 90.0) * std::numbers::pi / 180.0;
    const double nx = std::cos(across), ny = std::sin(across);
    // a + t (b - a) = r + s n
    const double det = dx * (-ny) - dy * (-nx);
    if (std::abs(det) < 1e-12)
        return std::nullopt;
    const double rx = r.x - a.x, ry = r.y - a.y;
    const double t = (rx * (-ny) - ry * (-nx)) / det;
    constexpr double kEdge = 1e-9;
    if (t < -kEdge || t > 1.0 + kEdge)
        return std::nullopt;
    const double fx = a.x + t * dx, fy = a.y + t * dy;
    return std::hypot(r.x - fx, r.y - fy);
}

}  // namespace

int ClassCode(PartFacts& facts, host::ObjectId part, bool extended)
{
    return facts.Code(part, extended,
                      [&] { return RefinedCode(part, CodeOfName(facts.Name(part), extended)); });
}

OnPieceSearch::OnPieceSearch(PartFacts& facts, int mode, host::ObjectId part, bool extended)
    : m_facts(facts), m_mode(mode), m_part(part), m_extended(extended)
{
    const std::vector<host::Point3d>* points = facts.Points(part);
    if (points == nullptr || points->size() < 2)
        return;
    m_valid = true;
    m_tolerance = DrawingScale() > 1.0 ? 20.0 : SecondTolerance();
    m_partCode = CodeOfName(facts.Name(part), extended);
    if (PartIsPiece()) {
        m_axisStart = (*points)[0];
        m_axisEnd = (*points)[1];
        m_partWidth = PieceWidth(part);
    } else {
        m_partInsertion = InsertionPoint(part);
    }
}

bool OnPieceSearch::PartQualifies() const
{
    return m_extended ? IsSymbolCode(m_partCode) || m_partCode == kAirTerminal
                      : m_partCode == 31 || m_partCode == 32;
}

bool OnPieceSearch::CandidateCodeTested(int code) const
{
    if (PartIsPiece())
        return m_extended ? IsSymbolCode(code) || IsAirTerminal(code) : code == 31 || code == 32;
    return code == kPieceCode && PartQualifies();
}

bool OnPieceSearch::Accepts(host::ObjectId c)
{
    if (!m_valid || c == m_part)
        return false;
    const int code = ClassCode(m_facts, c, m_extended);
    if (!CandidateCodeTested(code))
        return false;
    host::Point3d a, b, r;
    double width = 0;
    if (PartIsPiece()) {
        const auto insertion = InsertionPoint(c);
        if (!insertion)
            return false;
        a = m_axisStart;
        b = m_axisEnd;
        r = *insertion;
        width = m_partWidth;
    } else {
        const std::vector<host::Point3d>* axis = m_facts.Points(c);
        if (!m_partInsertion || axis == nullptr || axis->size() < 2)
            return false;
        a = (*axis)[0];
        b = (*axis)[1];
        r = *m_partInsertion;
        width = PieceWidth(c);
    }
    if (r.DistanceTo(a) <= m_tolerance || r.DistanceTo(b) <= m_tolerance)
        return m_mode != 0;
    const auto d = DistanceToAxis(a, b, r);
    if (!d)
        return false;
    return *d <= m_tolerance ||
           (m_extended && PartIsPiece() && IsAirTerminal(code) && *d <= width / 2.0 + 0.1);
}

int PartsOnPiece(PartFacts& facts, int mode, const host::ObjectIdList& candidates,
                 host::ObjectId part, host::ObjectIdList& out, bool extended)
{
    out.clear();
    OnPieceSearch search(facts, mode, part, extended);
    if (!search.Valid())
        return -1;
    for (host::ObjectId c : candidates)
        if (search.Accepts(c) && std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(c);
    return 0;
}

int PartsOnPieceInGroup(PartFacts& facts, int mode, host::ObjectId group, host::ObjectId part,
                        host::ObjectIdList& out, bool extended)
{
    out.clear();
    OnPieceSearch search(facts, mode, part, extended);
    if (!search.Valid())
        return -1;
    MemberPointIndex* members = facts.Group(group);
    if (members == nullptr)
        return 0;
    const std::vector<int>& codes = members->Codes(extended);
    for (std::size_t position = 0; position < codes.size(); ++position) {
        // Members of a class the search never tests are left out without a look.
        if (!search.CandidateCodeTested(codes[position]))
            continue;
        const host::ObjectId c = members->Members()[position];
        if (search.Accepts(c) && std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(c);
    }
    return 0;
}

}  // namespace kxcomn::route

int RootComn_GetConnectBlock4EXGroup(int mode, host::ObjectId group, host::ObjectId part,
                                     host::ObjectIdList& out, int* count, int* extended) noexcept
{
    return host::Guarded(-1, [&] {
        kxcomn::route::PartFacts facts;
        const int result = kxcomn::route::PartsOnPieceInGroup(
            facts, mode, group, part, out, extended != nullptr && *extended == 1);
        if (count != nullptr)
            *count = static_cast<int>(out.size());
        return result;
    });
}

int RootComn_GetConnectBlock4EX(int mode, host::ObjectIdList candidates, host::ObjectId part,
                                host::ObjectIdList& out, int* count, int* extended) noexcept
{
    return host::Guarded(-1, [&] {
        kxcomn::route::PartFacts facts;
        const int result = kxcomn::route::PartsOnPiece(facts, mode, candidates, part, out,
                                                       extended != nullptr && *extended == 1);
        if (count != nullptr)
            *count = static_cast<int>(out.size());
        return result;
    });
}
