#include "tarvo/duct/linked/route_edit_queries.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/piece/stand_symbol_support.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/line.h"

#include <string>
#include <vector>

namespace {

// The route kind of duct routes, as the route library counts them.
constexpr int kRejoinRouteKind = 2;

std::wstring ParaValue(host::ObjectId part, const wchar_t* key)
{
    std::wstring value;
    (void)DuctCore_GetPartParaValue(part, key, value);
    return value;
}

// S016, else S041 when S016 is empty.
std::wstring ShapeText(host::ObjectId part)
{
    const std::wstring shape = tarvo::duct::AttrText(part, L"S016");
    return shape.empty() ? tarvo::duct::AttrText(part, L"S041") : shape;
}

// Of the first two points, the one farther from the other piece's start: the second when the
// first lies nearer than it.
host::Point3d FarEnd(const host::Point3d& near0, const host::Point3d& near1,
                     const host::Point3d& other0)
{
    return near0.DistanceTo(other0) < near1.DistanceTo(other0) ? near1 : near0;
}

// Rebuilds the route piece's block along the axis with the two length points, as the duct
// route replacement does: a double-line piece ("RTM") is drawn again as a double-line piece in
// its own block, any other piece as a route line.
void RebuildAlongAxis(host::ObjectId piece, host::Line& axis, const host::Point3d& length1,
                      const host::Point3d& length2)
{
    if (host::StartsWithCaseless(tarvo::duct::PartNameOf(piece), L"RTM"))
        (void)tarvo::duct::ReplaceRouteMarkBlock(piece, &axis, length1, length2, 0, nullptr);
    else
        (void)tarvo::duct::ReplacePieceBlock(piece, &axis, length1, length2, 0, nullptr);
}

// Rebuilds the route piece's block along from-to with the two length points; the new length
// text into S304 (an item the record lacks stays missing).
void RebuildWithLength(host::ObjectId piece, const host::Point3d& from, const host::Point3d& to,
                       const host::Point3d& length1, const host::Point3d& length2, double length)
{
    host::Line axis(from, to);
    RebuildAlongAxis(piece, axis, length1, length2);
    DuctCore_SetAttrValue(piece, L"S304", tarvo::duct::preview::StandNumberText(length));
}

}  // namespace

int DuctCore_GetRbhpKind(host::ObjectId part)
{
    const std::wstring name = tarvo::duct::PartNameOf(part);
    if (host::StartsWithCaseless(name, L"RBHPRR"))
        return 2;
    if (host::StartsWithCaseless(name, L"RBHPHI"))
        return 4;
    if (host::StartsWithCaseless(name, L"RBHP"))
        return 1;
    return 0;
}

int DuctCore_IsLJD111OrLJD411(host::ObjectId part, int* ljd411, int* ljd111)
{
    const std::wstring code = ParaValue(part, L"複線PG:");
    if (host::EqualCaseless(code, L"LJD111")) {
        if (ljd111 != nullptr)
            *ljd111 = 1;
    } else if (host::EqualCaseless(code, L"LJD411")) {
        if (ljd411 != nullptr)
            *ljd411 = 1;
    }
    const int flag411 = ljd411 != nullptr ? *ljd411 : 0;
    const int flag111 = ljd111 != nullptr ? *ljd111 : 0;
    return flag411 | flag111;
}

int DuctCore_GetLJD140Kind(host::ObjectId part)
{
    const std::wstring code = ParaValue(part, L"複線PG:");
    if (code == L"LJD140")
        return 1;
    if (code == L"LJD14A")
        return 2;
    return 0;
}

int DuctCore_VizA3(host::ObjectId part)
{
    return host::WtoF(ParaValue(part, L"S3:")) != 0.0 ? 1 : 0;
}

int DuctCore_IsFittingAlongPart(host::ObjectId part, host::ObjectId fitting)
{
    const int vsNo = DuctCore_GetVsNo(fitting);
    double doubleLineAngle = 0.0;
    (void)DuctCore_GetDoubleLineAngle(fitting, doubleLineAngle);
    const double fittingAngle = KXComn_AngleAptitude(KxComn_C4O5I(doubleLineAngle));

    const std::vector<host::Point3d> points = tarvo::duct::ConnectPointsOf(part);
    if (points.size() < 2)
        return -1;
    host::Point3d position;
    (void)RootComn_GetOriginPoint(fitting, position);
    const bool firstNearer = points[0].DistanceTo(position) <= points[1].DistanceTo(position);
    const host::Point3d& nearEnd = firstNearer ? points[0] : points[1];
    const host::Point3d& farEnd = firstNearer ? points[1] : points[0];
    const double partAngle =
        KXComn_AngleAptitude(KxComn_C4O5I(RootComn_Get2PointAngle(farEnd, nearEnd)));
    return (vsNo == 1 || vsNo == 2) && fittingAngle == partAngle ? 0 : -1;
}

void DuctCore_JoinPartToRoute(host::ObjectId routePiece, host::ObjectId part)
{
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(routePiece, origin);
    const std::vector<host::Point3d> connects = tarvo::duct::ConnectPointsOf(part);
    const std::vector<host::Point3d> lengths = tarvo::duct::LengthPointsOf(part);
    if (connects.size() < 2 || lengths.size() < 2)
        return;
    if (tarvo::duct::ConnectPointsOf(routePiece).size() < 2)
        return;  // no line to find the joining end against
    host::Point3d joint;
    // A fitting or symbol gives the connection point the piece meets; another straight piece
    // leaves the piece's own end that lies in line with it.
    if (DuctCore_GetPartKind(routePiece) != 1)
        (void)RuleComn_rootReplace2(part, routePiece, joint, nullptr, kRejoinRouteKind);
    else
        (void)RuleComn_rootReplace2(routePiece, part, joint, nullptr, kRejoinRouteKind);
    // The foot is taken on the piece's new axis, from its kept end to the joint, so the length
    // mark stays on the piece even when the drawn end lay off the fitting's port.
    const bool jointAtFirst = joint.DistanceTo(connects[0]) < joint.DistanceTo(connects[1]);
    const host::Point3d& keptEnd = jointAtFirst ? connects[1] : connects[0];
    host::Point3d foot;
    if (DuctCore_PerpendicularDistance(keptEnd, joint, origin, foot, 3) < 0.0)
        return;
    if (jointAtFirst)
        RebuildWithLength(part, joint, connects[1], foot, lengths[1], foot.DistanceTo(lengths[1]));
    else
        RebuildWithLength(part, connects[0], joint, lengths[0], foot, foot.DistanceTo(lengths[0]));
}

host::ObjectId DuctCore_ChooseMainRoute(host::ObjectId& out, host::ObjectId a, host::ObjectId& b,
                                        const int* force)
{
    using tarvo::duct::AttrText;
    out = a;
    const std::wstring shape = ShapeText(a);
    if (!host::EqualCaseless(shape, ShapeText(b)))
        return a;
    if (DuctCore_GetMaterialNo(a) != DuctCore_GetMaterialNo(b))
        return a;
    const bool rectangular = host::EqualCaseless(shape, L"KAKU");
    const auto sameText = [&](const wchar_t* id) {
        return host::EqualCaseless(AttrText(a, id), AttrText(b, id));
    };
    if (rectangular ? !(sameText(L"S121") && sameText(L"S122")) : !sameText(L"S120"))
        return a;
    if ((force == nullptr || *force == 0) && AttrText(a, L"S401") != AttrText(b, L"S401"))
        return a;

    const std::vector<host::Point3d> connectsA = tarvo::duct::ConnectPointsOf(a);
    const std::vector<host::Point3d> connectsB = tarvo::duct::ConnectPointsOf(b);
    const std::vector<host::Point3d> lengthsA = tarvo::duct::LengthPointsOf(a);
    const std::vector<host::Point3d> lengthsB = tarvo::duct::LengthPointsOf(b);
    if (connectsA.size() < 2 || connectsB.size() < 2 || lengthsA.size() < 2 ||
        lengthsB.size() < 2)
        return a;  // no ends to span: nothing is merged rather than reading missing points
    const host::Point3d farA = FarEnd(connectsA[0], connectsA[1], connectsB[0]);
    const host::Point3d farB = FarEnd(connectsB[0], connectsB[1], connectsA[0]);
    const host::Point3d farLengthA = FarEnd(lengthsA[0], lengthsA[1], lengthsB[0]);
    const host::Point3d farLengthB = FarEnd(lengthsB[0], lengthsB[1], lengthsA[0]);

    RuleComn_eraseAll(b);
    b = host::ObjectId();

    host::Line axis(farA, farB);
    RebuildAlongAxis(a, axis, farLengthA, farLengthB);
    const std::vector<host::Point3d> rebuilt = tarvo::duct::LengthPointsOf(a);
    if (rebuilt.size() >= 2)
        DuctCore_SetAttrValue(a, L"S304",
                              tarvo::duct::preview::StandNumberText(rebuilt[0].DistanceTo(rebuilt[1])));
    DuctCore_Draw3DInPlan(a, 2, 1);
    return a;
}
