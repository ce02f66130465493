// Joining two adjoining straight flexible-duct pieces into one.
#include "tarvo/flexduct/linked/flex_route_join.h"

#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/flexduct/linked/flex_model_updates.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <string>
#include <vector>

namespace {

// Tests whether two pieces agree in shape, material, size and level, and replaces a matching pair
// by one piece spanning both. The first piece is rebuilt over the whole length, the second is
// erased, and the run text and 3D model follow the new geometry. The order matters: the second
// piece goes only after the rebuild has produced something.
constexpr int kJoinRouteGroupKind = 2;

std::wstring JoinShapeOf(host::ObjectId piece)
{
    std::wstring shape = tarvo::duct::AttrText(piece, L"S016");
    return shape.empty() ? tarvo::duct::AttrText(piece, L"S041") : shape;
}

bool JoinSameNumber(host::ObjectId a, host::ObjectId b, const wchar_t* item)
{
    // Compared as numbers, so "200" and "200.0" count as the same size.
    return host::WtoF(tarvo::duct::AttrText(a, item)) == host::WtoF(tarvo::duct::AttrText(b, item));
}

bool PiecesJoin(host::ObjectId p, host::ObjectId q, bool forced)
{
    const std::wstring shape = JoinShapeOf(p);
    if (!host::EqualCaseless(shape, JoinShapeOf(q)) ||
        KDuctCore_GetMaterialNo(p) != KDuctCore_GetMaterialNo(q))
        return false;
    if (host::EqualCaseless(shape, L"KAKU")) {
        if (!JoinSameNumber(p, q, L"S121") || !JoinSameNumber(p, q, L"S122"))
            return false;
    } else if (!JoinSameNumber(p, q, L"S120")) {
        return false;
    }
    // Force waives the level alone; shape, material and size must match regardless.
    return forced || JoinSameNumber(p, q, L"S401");
}

host::Point3d JoinFartherOf(const std::vector<host::Point3d>& ends, const host::Point3d& from)
{
    // Needs two points, which the caller checks beforehand. At equal distance the first one wins.
    return ends[0].DistanceTo(from) >= ends[1].DistanceTo(from) ? ends[0] : ends[1];
}

}  // namespace

host::ObjectId KDuctCore_ChooseMainRoute(host::ObjectId& out, host::ObjectId first,
                                         host::ObjectId& second, const int* force)
{
    // Set up front so that out and the result agree on every early return.
    out = first;
    if (first.IsNull() || second.IsNull() || first == second ||
        !PiecesJoin(first, second, force != nullptr && *force != 0))
        return first;
    const std::vector<host::Point3d> p = tarvo::duct::ConnectPointsOf(first);
    const std::vector<host::Point3d> q = tarvo::duct::ConnectPointsOf(second);
    if (p.size() < 2 || q.size() < 2)
        return first;
    // The outer ends of the pair: pieces from 0 to 1000 and from 1000 to 2500 give from 0 and to
    // 2500.
    const host::Point3d from = JoinFartherOf(p, q[0]);
    const host::Point3d to = JoinFartherOf(q, p[0]);
    const host::ObjectId joined = RuleComn_rootMerge(&KDuctCore_MakePieceAlongLine, first, from,
                                                     to, 0, kJoinRouteGroupKind);
    if (joined.IsNull())
        return first;
    (void)RuleComn_eraseAll(second);
    // The caller's id is nulled because the object behind it has just been erased.
    second = host::ObjectId();
    const std::vector<host::Point3d> lengths = tarvo::duct::LengthPointsOf(joined);
    // S304 is refreshed only where the piece already holds one, and the length is cut to a whole
    // number: 2500.7 becomes "2500".
    if (lengths.size() >= 2 && !tarvo::duct::AttrText(joined, L"S304").empty())
        (void)DuctCore_SetEntityAttr(
            joined, L"S304",
            std::to_wstring(static_cast<long long>(lengths[0].DistanceTo(lengths[1]))));
    KDuctCore_Make3DModel(joined, 2, 1);
    out = joined;
    return joined;
}
