// LJD410: the concentric round reducer. Two round ends on one axis with a cone between and a
// straight collar at each end; the side view (types 1, 2, 5, and 6 turned half a turn) and the
// two end views, where the circle of the end behind is dashed when it is the smaller one.
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

namespace {
namespace reducer {

using ductform::kMeanConnection;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::FinishPoint;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinOwned;
using ductform::gen::NewCircleAt;
using ductform::gen::NewXY;
using ductform::gen::TypeRelation;

struct Record {
    double d1, d2, l1, l2, f1, f2, b, h;
};

// The closed silhouette "N1" in the current style: collar, cone and collar, or under the
// customer flag the cone from the first end face on.
KXGroup* Silhouette(const Record& r, bool customer, ItemPool& items)
{
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    const double x1 = -r.h / 2.0;
    const double x2 = r.h / 2.0;
    const double y1 = r.d1 / 2.0;
    const double y2 = r.d2 / 2.0;
    KXEntity* e1 = p(x1 - r.l1, y1);
    KXEntity* e2 = p(x1 - r.l1, -y1);
    KXEntity* e3 = p(x2 + r.l2, y2);
    KXEntity* e4 = p(x2 + r.l2, -y2);
    KXEntity* c1 = p(x1 + r.f1 + r.b, y1);
    KXEntity* c2 = p(x1 + r.f1 + r.b, -y1);
    KXEntity* c3 = p(x2 - r.f2 - r.b, y2);
    KXEntity* c4 = p(x2 - r.f2 - r.b, -y2);
    if (e1 == nullptr || e2 == nullptr || e3 == nullptr || e4 == nullptr || c1 == nullptr ||
        c2 == nullptr || c3 == nullptr || c4 == nullptr)
        return nullptr;
    if (customer)
        return KXMakeOutline(L"N1", e1, e2, c4, e4, e3, c3, e1, nullptr);
    return KXMakeOutline(L"N1", e1, e2, c2, c4, e4, e3, c3, c1, e1, nullptr);
}

KXGroup* Side(const Record& r, std::uint32_t type)
{
    if (r.b < 0.0 || r.l1 < 0.0 || r.l2 < 0.0 || r.d1 <= 0.0 || r.d2 <= 0.0 || r.f1 < 0.0 ||
        r.f2 < 0.0 || r.f2 + r.f1 + 2.0 * r.b >= r.h)
        return nullptr;
    const bool customer = ductform::State().rvmFlag != 0;
    const TypeRelation finish = type == 6 ? TypeRelation::Turn180 : TypeRelation::Same;
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    auto cross = [&](const wchar_t* name, double x, double halfHeight) {
        return groups.Keep(KXMakeOutline(name, p(x, halfHeight), p(x, -halfHeight), nullptr));
    };
    const double x1 = -r.h / 2.0;
    const double x2 = r.h / 2.0;

    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = groups.Keep(Silhouette(r, customer, items));
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n2 = cross(L"N2", x1, r.d1 / 2.0);
    KXGroup* n3 = cross(L"N3", x1 + r.f1 + r.b, r.d1 / 2.0);
    KXGroup* n4 = cross(L"N4", x2 - r.f2 - r.b, r.d2 / 2.0);
    KXGroup* n5 = cross(L"N5", x2, r.d2 / 2.0);
    if (n1 == nullptr || n2 == nullptr || n3 == nullptr || n4 == nullptr || n5 == nullptr)
        return nullptr;
    // Cross lines where nothing changes are left out, even where their points coincide with
    // the end lines.
    KXGroup* drawing = groups.Keep(JoinOwned({n1, r.b + r.f1 != 0.0 && !customer ? n3 : nullptr,
                                              r.b + r.f2 != 0.0 ? n4 : nullptr,
                                              r.l1 != 0.0 && !customer ? n2 : nullptr,
                                              r.l2 != 0.0 ? n5 : nullptr}));
    groups.Release({n1, n2, n3, n4, n5});
    groups.Keep(drawing);
    // What was not joined stays with the pool and is freed with it.
    for (KXGroup* left : {n2, n3, n4, n5}) {
        if (left->head != drawing->head)
            groups.Keep(left);
    }
    FinishGroup(finish, drawing);
    KXSetMean(drawing, kMeanOutline);

    double q1x = x1 - r.l1;
    double q1y = 0.0;
    double q2x = x2 + r.l2;
    double q2y = 0.0;
    if (type == 6) {
        FinishPoint(TypeRelation::MirrorY, q1x, q1y);
        FinishPoint(TypeRelation::MirrorY, q2x, q2y);
    }
    KXGroup* first = groups.Keep(KXNewGroup(p(q1x, q1y)));
    KXGroup* second = groups.Keep(KXNewGroup(p(q2x, q2y)));
    if (first == nullptr || second == nullptr)
        return nullptr;
    KXGroup* points = groups.JoinAll({first, second});
    groups.Keep(points);
    KXSetMean(points, kMeanConnection);

    KXGroup* hiding = groups.Keep(Silhouette(r, customer, items));
    if (hiding == nullptr)
        return nullptr;
    FinishGroup(finish, hiding);
    KXSetMean(hiding, kMeanHiding);
    return groups.JoinAll({drawing, points, hiding});
}

KXGroup* End(const Record& r, std::uint32_t type)
{
    if (r.d1 <= 0.0 || r.d2 <= 0.0)
        return nullptr;
    ItemPool items;
    GroupPool groups;
    // Type 3 looks from the second end, type 4 from the first: the far end's circle is dashed
    // when it is the smaller one, hidden behind the cone.
    const double nearD = type == 3 ? r.d2 : r.d1;
    const double farD = type == 3 ? r.d1 : r.d2;
    KXSetDrawStyle(L"R", L"M");
    KXGroup* nearCircle = groups.Keep(KXNewGroup(NewCircleAt(items, 0.0, 0.0, nearD / 2.0)));
    KXGroup* farCircle = nullptr;
    if (r.d1 != r.d2) {
        const bool hidden = farD < nearD;
        if (hidden)
            KXSetDrawStyle(L"D", L"M");
        farCircle = groups.Keep(KXNewGroup(NewCircleAt(items, 0.0, 0.0, farD / 2.0)));
        KXSetDrawStyle(L"R", L"M");
        if (farCircle == nullptr)
            return nullptr;
    }
    if (nearCircle == nullptr)
        return nullptr;
    KXGroup* drawing = groups.Keep(JoinOwned({nearCircle, farCircle}));
    groups.Release({nearCircle, farCircle});
    groups.Keep(drawing);
    KXSetMean(drawing, kMeanOutline);

    KXGroup* first = groups.Keep(KXNewGroup(NewXY(items, 0.0, 0.0)));
    KXGroup* second = groups.Keep(KXNewGroup(NewXY(items, 0.0, 0.0)));
    if (first == nullptr || second == nullptr)
        return nullptr;
    KXGroup* points = groups.Keep(groups.JoinAll({first, second}));
    KXSetMean(points, kMeanConnection);

    KXGroup* hiding =
        groups.Keep(KXNewGroup(NewCircleAt(items, 0.0, 0.0, std::max(r.d1, r.d2) / 2.0)));
    if (hiding == nullptr)
        return nullptr;
    KXSetMean(hiding, kMeanHiding);
    return groups.JoinAll({drawing, points, hiding});
}

}  // namespace reducer
}  // namespace

std::int32_t LJD410(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    static const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LJD410");
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, result, f))
        return -1;
    const reducer::Record r{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]};
    KXGroup* list = type == 3 || type == 4 ? reducer::End(r, type) : reducer::Side(r, type);
    return ductform::gen::LeaveFrame(list, result);
}
