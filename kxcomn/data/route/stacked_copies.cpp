#include "kxcomn/data/route/stacked_copies.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace kxcomn::route {

namespace {

void AppendRounded(std::wstring& key, const host::Point3d& p, double step)
{
    for (const double v : {p.x, p.y, p.z}) {
        key += L'\x1f';
        key += std::to_wstring(std::llround(v / step));
    }
}

}  // namespace

std::optional<std::wstring> StackedCopies::KeyOf(PartFacts& facts, double tolerance,
                                                 host::ObjectId part)
{
    // Points within the tolerance of one another mostly share a key; two copies that round apart
    // only stay out of the count, which never leaves a part out wrongly.
    const double step = std::max(tolerance, 1e-6);
    std::wstring key;
    if (const auto* points = facts.Points(part); points != nullptr && !points->empty()) {
        key = facts.Name(part);
        key += L'\x1f';
        key += std::to_wstring(facts.Kind(part));
        for (const host::Point3d& p : *points)
            AppendRounded(key, p, step);
    } else {
        // Anything else (a text, a line, a block without connection points) by its class, layer
        // and extents.
        const auto entity = host::OpenForRead<host::Entity>(part);
        if (!entity)
            return std::nullopt;
        const auto extents = entity->GeomExtents();
        if (!extents)
            return std::nullopt;
        key = L"\x1e";
        key += entity->Class().Name();
        key += L'\x1f';
        key += entity->Layer();
        AppendRounded(key, extents->Min(), step);
        AppendRounded(key, extents->Max(), step);
    }
    return key;
}

bool StackedCopies::IsDeepCopy(host::ObjectId part)
{
    return IsDeepCopy(KeyOf(m_facts, m_tolerance, part));
}

bool StackedCopies::IsDeepCopy(const std::optional<std::wstring>& key)
{
    if (!key)
        return false;
    const std::size_t depth = ++m_stacks[*key];
    m_deepest = std::max(m_deepest, depth);
    if (depth <= kKeptPerStack)
        return false;
    ++m_deepCopies;
    return true;
}

std::size_t LeaveOutDeepCopies(host::ObjectIdList& parts)
{
    PartFacts facts;
    StackedCopies stacks(facts, ConnectTolerance());
    std::erase_if(parts, [&](host::ObjectId part) { return stacks.IsDeepCopy(part); });
    return stacks.DeepCopies() > 0 ? stacks.DeepestStack() : 0;
}

void SayDeepCopiesLeftOut(std::size_t deepest, std::wstring_view what)
{
    const host::Database* db = host::WorkingDatabase();
    const std::wstring file = db != nullptr ? db->FileName() : std::wstring();
    // Through the host's conversion: the name may hold letters the locale does not know.
    std::wstring drawing = host::PathToText(host::ToPath(file).filename());
    if (drawing.empty())
        drawing = L"the drawing";
    WarnDataOnce(drawing + L": parts lie exactly on identical parts, up to " +
                 std::to_wstring(deepest) +
                 L" deep (a drawing pasted over itself?): the copies past the first " +
                 std::to_wstring(StackedCopies::kKeptPerStack) + L" of each are left out of " +
                 std::wstring(what));
}

}  // namespace kxcomn::route
