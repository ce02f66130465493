// LJD111: the rectangular-to-circular transition. A rectangular end with its flange and an
// optional collar, a tapered body, and a circular end with an optional collar whose axis may be
// offset. Plan and elevation are one construction on the sizes across the view; section shows
// the rectangular end, its flange, the circle and the fold lines between them face-on.
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/generators.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
namespace transition {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinedConnections;
using ductform::gen::JoinMade;
using ductform::gen::JoinPresent;
using ductform::gen::NewAxis;
using ductform::gen::NewCircleAt;
using ductform::gen::NewXY;

struct Transition {
    double w1, h1, d2, l2, s2, z2, l1, l3, f1, s4;
};

// Plan (types 1, 2) and elevation (5, 6).
KXGroup* Side(const Transition& t, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    const bool plan = type <= 2;
    const double a = (plan ? t.w1 : t.h1) / 2.0;
    const double e = plan ? t.s2 : t.z2;
    const double r = t.d2 / 2.0;
    const double x1 = -t.l2 / 2.0;
    const double x2 = t.l2 / 2.0;
    const bool collar = t.l3 > 0.0;
    const bool longCollar = t.l1 > t.f1;
    const double xs = x1 + (longCollar ? t.l1 : t.f1);
    const double xe = collar ? x2 - t.l3 : x2;
    const wchar_t* heavy = plan ? L"M" : L"W";
    const wchar_t* light = plan ? L"IN" : L"W";

    KXSetDrawStyle(L"R", heavy);
    KXGroup* n1 = groups.Keep(KXMakeOutline(L"N1", p(x1, -(a + t.f1)), p(x1, a + t.f1), nullptr));
    // The fold triangle spans the taper: from the rectangular end where the taper leaves its
    // collar (the flange face when there is no collar beyond it) to the circle's centre where
    // the taper meets the round end or its collar. Drawn from the flange face to the far end
    // instead, it would cross the collars' sides and stand outside the body.
    KXSetDrawStyle(L"R", L"IN");
    KXEntity* foldStart = p(xs, -a);
    KXGroup* n101 =
        groups.Keep(KXMakeOutline(L"N101", foldStart, p(xs, a), p(xe, e), foldStart, nullptr));
    KXSetDrawStyle(L"R", heavy);
    std::vector<KXEntity*> duct{p(x1, -a), p(xs, -a)};
    if (collar)
        duct.push_back(p(xe, e - r));
    duct.insert(duct.end(), {p(x2, e - r), p(x2, e + r)});
    if (collar)
        duct.push_back(p(xe, e + r));
    duct.insert(duct.end(), {p(xs, a), p(x1, a)});
    for (const KXEntity* item : duct) {
        if (item == nullptr)
            return nullptr;
    }
    KXGroup* n2 = nullptr;
    {
        std::vector<KXEntity*> run = duct;
        run.push_back(nullptr);
        n2 = groups.Keep(
            collar ? KXMakeOutline(L"N2", run[0], run[1], run[2], run[3], run[4], run[5], run[6],
                                   run[7], nullptr)
                   : KXMakeOutline(L"N2", run[0], run[1], run[2], run[3], run[4], run[5], nullptr));
    }
    if (n1 == nullptr || n101 == nullptr || n2 == nullptr)
        return nullptr;
    KXGroup* body = JoinMade(groups, {n1, n101, n2}, kMeanOutline);
    const KXEntity* axis = type == 2 || type == 6 ? NewAxis(items, type == 2) : nullptr;
    if ((type == 2 || type == 6) && axis == nullptr)
        return nullptr;
    if (axis != nullptr && body != nullptr)
        KXMirrorGroup(body, axis);

    KXSetDrawStyle(L"R", light);
    KXGroup* connections = type == 6   ? JoinedConnections(groups, items, x2, 0.0, x1, e)
                           : type == 2 ? JoinedConnections(groups, items, x1, 0.0, x2, -e)
                                       : JoinedConnections(groups, items, x1, 0.0, x2, e);

    // The hiding run; in plan the flange-side corners fall out when both collars stand.
    const bool skipFlange = plan && longCollar && collar;
    std::vector<KXEntity*> hide{p(x1, a)};
    if (!skipFlange)
        hide.push_back(p(x1 + t.f1, a));
    if (longCollar)
        hide.push_back(p(x1 + t.l1, a));
    if (collar)
        hide.push_back(p(xe, e + r));
    hide.insert(hide.end(), {p(x2, e + r), p(x2, e - r)});
    if (collar)
        hide.push_back(p(xe, e - r));
    if (longCollar)
        hide.push_back(p(x1 + t.l1, -a));
    if (!skipFlange)
        hide.push_back(p(x1 + t.f1, -a));
    hide.push_back(p(x1, -a));
    hide.push_back(hide.front());
    for (const KXEntity* item : hide) {
        if (item == nullptr)
            return nullptr;
    }
    KXGroup* nchin = nullptr;
    {
        // At most twelve points; the list form takes them as they come.
        KXEntity* v[12] = {};
        for (std::size_t i = 0; i < hide.size() && i < 12; ++i)
            v[i] = hide[i];
        nchin = KXMakeOutline(L"Nchin", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                              v[10], v[11], nullptr);
    }
    if (nchin != nullptr && axis != nullptr)
        KXMirrorGroup(nchin, axis);
    if (nchin != nullptr && plan) {
        KXGroup* last = KXChainGroup(nchin);
        KXFreeGroupAll(&nchin);
        nchin = last != nullptr ? last->head : nullptr;
    }
    KXGroup* hiding = JoinMade(groups, {nchin}, kMeanHiding);
    if (body == nullptr || connections == nullptr || hiding == nullptr)
        return nullptr;
    KXGroup* list = JoinPresent(groups, {body, connections, hiding});
    if (plan && t.s4 != 0.0)
        KXMoveGroup(1, list, 0.0, t.s4);
    return list;
}

// The target cut at the outline with the clipping's own rules; the emitted count in count.
KXGroup* Clip(double offset, int otherSideRule, const KXGroup* outline, const KXGroup* target,
              int* count)
{
    KXGroup* out = nullptr;
    int emitted = 0;
    if (outline != nullptr && target != nullptr)
        (void)KXCLPC(offset, otherSideRule, 0, 0, outline, target, &out, &emitted);
    if (count != nullptr)
        *count = emitted;
    return out;
}

struct Face {
    double sx, z2, r, hw, hh, fw, fh;
};

// The silhouette seen along the axis: the convex hull of the flange rectangle's corners and the
// circle, as one closed run of lines (corner to corner, corner to tangent point) and
// counter-clockwise arcs (tangent point to tangent point). The body's fold lines run between the
// duct rectangle and the circle, so they lie inside it wherever the circle stands out.
KXGroup* Silhouette(ItemPool& items, const Face& f)
{
    struct Vertex {
        double x, y;
        bool onCircle;
    };
    std::vector<Vertex> candidates{
        {-f.fw, -f.fh, false}, {f.fw, -f.fh, false}, {f.fw, f.fh, false}, {-f.fw, f.fh, false}};
    const double pi = std::acos(-1.0);
    auto onCircle = [&](double angle) {
        candidates.push_back({f.sx + f.r * std::cos(angle), f.z2 + f.r * std::sin(angle), true});
    };
    // Points around the circle stand for its arcs; the tangent points from the corners make the
    // arcs end exactly where the straight sides leave them.
    for (int k = 0; k < 72; ++k)
        onCircle(2.0 * pi * k / 72.0);
    for (int k = 0; k < 4; ++k) {
        const double dx = candidates[k].x - f.sx;
        const double dy = candidates[k].y - f.z2;
        const double d = std::hypot(dx, dy);
        if (d <= f.r)
            continue;
        const double towards = std::atan2(dy, dx);
        const double spread = std::acos(f.r / d);
        onCircle(towards + spread);
        onCircle(towards - spread);
    }
    std::sort(candidates.begin(), candidates.end(), [](const Vertex& a, const Vertex& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    // Andrew's monotone chain, counter-clockwise, dropping points on a straight side.
    const double scale = std::max({f.fw, f.fh, f.r + std::fabs(f.sx) + std::fabs(f.z2)});
    const double flat = 1e-12 * scale * scale;
    auto turn = [](const Vertex& o, const Vertex& a, const Vertex& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<Vertex> hull(2 * candidates.size());
    std::size_t n = 0;
    for (const Vertex& v : candidates) {
        while (n >= 2 && turn(hull[n - 2], hull[n - 1], v) <= flat)
            --n;
        hull[n++] = v;
    }
    for (std::size_t i = candidates.size() - 1, lower = n + 1; i-- > 0;) {
        while (n >= lower && turn(hull[n - 2], hull[n - 1], candidates[i]) <= flat)
            --n;
        hull[n++] = candidates[i];
    }
    hull.resize(n > 0 ? n - 1 : 0);
    if (hull.size() < 3)
        return nullptr;
    // Start at a corner; a hull of circle points alone is the circle.
    std::size_t start = hull.size();
    for (std::size_t i = 0; i < hull.size(); ++i) {
        if (!hull[i].onCircle) {
            start = i;
            break;
        }
    }
    if (start == hull.size())
        return KXNewGroup(NewCircleAt(items, f.sx, f.z2, f.r));
    std::rotate(hull.begin(), hull.begin() + static_cast<std::ptrdiff_t>(start), hull.end());
    hull.push_back(hull.front());
    KXGroup* run = nullptr;
    auto add = [&](KXGroup* piece) {
        if (piece == nullptr)
            return false;
        if (run == nullptr)
            run = piece;
        else
            KXJoinGroups(run, piece);
        return true;
    };
    bool made = true;
    for (std::size_t i = 0; i + 1 < hull.size() && made;) {
        std::size_t j = i + 1;
        if (hull[i].onCircle && hull[j].onCircle) {
            while (j + 1 < hull.size() && hull[j + 1].onCircle)
                ++j;
            KXEntity* circle = NewCircleAt(items, f.sx, f.z2, f.r);
            KXEntity* from = NewXY(items, hull[i].x, hull[i].y);
            KXEntity* to = NewXY(items, hull[j].x, hull[j].y);
            made =
                circle != nullptr && from != nullptr && to != nullptr &&
                add(KXMakeOutline(L"Nchn", from, KXSetArcOptions(circle, L"(CCW)"), to, nullptr));
        } else {
            made = add(KXMakeOutline(L"Nchn", NewXY(items, hull[i].x, hull[i].y),
                                     NewXY(items, hull[j].x, hull[j].y), nullptr));
        }
        i = j;
    }
    if (!made) {
        KXFreeGroupAll(&run);
        return nullptr;
    }
    return run != nullptr ? run->head : nullptr;
}

// Section (types 3, 4): the circle in front of the rectangular end in type 3, behind it in 4.
KXGroup* Section(const Transition& t, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    const Face f{
        type == 4 ? -t.s2 : t.s2, t.z2, t.d2 / 2.0, t.w1 / 2.0, t.h1 / 2.0, t.w1 / 2.0 + t.f1,
        t.h1 / 2.0 + t.f1};
    auto rectangle = [&](const wchar_t* name, double hw, double hh, bool marked) {
        KXEntity* start = p(-hw, -hh);
        KXEntity* end = p(-hw, -hh);
        if (marked && end != nullptr)
            KXMarkEntity(end);
        return KXMakeOutline(name, start, p(hw, -hh), p(hw, hh), p(-hw, hh), end, nullptr);
    };
    auto folds = [&](const wchar_t* name) {
        KXEntity* start = p(-f.hw, -f.hh);
        return KXMakeOutline(name, start, p(f.sx, f.z2 - f.r), p(f.hw, -f.hh), p(f.sx + f.r, f.z2),
                             p(f.hw, f.hh), p(f.sx, f.z2 + f.r), p(-f.hw, f.hh),
                             p(f.sx - f.r, f.z2), start, nullptr);
    };
    KXEntity* round = NewCircleAt(items, f.sx, f.z2, f.r);
    if (round == nullptr)
        return nullptr;
    KXGroup* body = nullptr;
    if (type == 3) {
        KXSetDrawStyle(L"R", L"W");
        KXGroup* circle = groups.Keep(KXNewGroup(round));
        KXGroup* n2 = rectangle(L"N2", f.hw, f.hh, true);
        if (n2 != nullptr) {
            // The flange rectangle is the second run of the same group.
            KXEntity* start = p(-f.fw, -f.fh);
            KXGroup* flange = KXMakeOutline(L"N2", start, p(f.fw, -f.fh), p(f.fw, f.fh),
                                            p(-f.fw, f.fh), start, nullptr);
            if (flange == nullptr) {
                KXFreeGroupAll(&n2);
            } else {
                KXJoinGroups(n2, flange);
                n2 = n2->head;
            }
        }
        KXSetDrawStyle(L"R", L"N");
        KXGroup* n3 = folds(L"N3");
        KXGroup* lines = n2;
        if (lines != nullptr && n3 != nullptr)
            KXJoinGroups(lines, n3);
        else if (n3 != nullptr)
            lines = n3;
        groups.Keep(lines);
        if (circle == nullptr || n2 == nullptr || n3 == nullptr)
            return nullptr;
        KXGroup* behind = groups.Keep(Clip(0.0, 0, circle, lines, nullptr));
        body = JoinMade(groups, {circle, behind}, kMeanOutline);
    } else {
        KXSetDrawStyle(L"R", L"W");
        KXEntity* start = p(-f.fw, -f.fh);
        KXGroup* n1 = groups.Keep(KXMakeOutline(L"N1", start, p(f.fw, -f.fh), p(f.fw, f.fh),
                                                p(-f.fw, f.fh), start, nullptr));
        KXGroup* n2 = groups.Keep(rectangle(L"N2", f.hw, f.hh, false));
        KXSetDrawStyle(L"R", L"N");
        KXGroup* back = KXNewGroup(round);
        KXGroup* n3b = folds(L"N3b");
        if (back != nullptr && n3b != nullptr)
            KXJoinGroups(back, n3b);
        else if (n3b != nullptr)
            back = n3b;
        groups.Keep(back);
        if (n1 == nullptr || n2 == nullptr || back == nullptr || n3b == nullptr)
            return nullptr;
        KXGroup* behind = groups.Keep(Clip(0.0, 0, n1, back, nullptr));
        body = JoinMade(groups, {n1, n2, behind}, kMeanOutline);
    }
    KXSetDrawStyle(L"R", L"N");
    KXGroup* connections = JoinedConnections(groups, items, 0.0, 0.0, f.sx, f.z2);

    KXGroup* hiding = JoinMade(groups, {Silhouette(items, f)}, kMeanHiding);
    if (body == nullptr || connections == nullptr || hiding == nullptr)
        return nullptr;
    KXGroup* list = JoinPresent(groups, {body, connections, hiding});
    if (t.s4 != 0.0)
        KXMoveGroup(1, list, t.s4, 0.0);
    return list;
}

}  // namespace transition
}  // namespace

extern "C" DUCTFORM_API std::int32_t LJD111(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    if (result == nullptr || record == nullptr)
        return -1;
    transition::Transition t{record[0], record[1], record[2], record[3], record[4],
                             record[5], record[6], record[7], record[8], record[9]};
    const bool customer = ductform::State().rvmFlag != 0;
    if (customer) {
        t.l1 = 0.0;
        t.l3 = 0.0;
        t.f1 = 0.0;
    }
    const double limit = ductform::gen::SizeLimit();
    if (t.w1 > limit || t.h1 > limit || t.d2 > limit) {
        *result = nullptr;
        return -1;
    }
    if (type < 1 || type > 6)
        return -1;
    *result = nullptr;
    const auto positive = [](double v) { return std::isfinite(v) && v > 0.0; };
    const bool plan = type <= 2;
    const bool section = type == 3 || type == 4;
    if (!positive(t.d2) || !std::isfinite(t.s4))
        return -1;
    if (section) {
        if (!positive(t.w1) || !positive(t.h1) || !std::isfinite(t.s2) || !std::isfinite(t.z2) ||
            !(customer ? t.f1 >= 0.0 : positive(t.f1)))
            return -1;
    } else {
        const double across = plan ? t.w1 : t.h1;
        const double offset = plan ? t.s2 : t.z2;
        if (!positive(across) || !std::isfinite(offset) || !positive(t.l2) ||
            !std::isfinite(t.l3) || t.l3 < 0.0 || !std::isfinite(t.l1) || !std::isfinite(t.f1) ||
            t.l2 < t.l1 + t.l3)
            return -1;
        if (!customer && (!(t.l1 > 0.0) || !(t.f1 > 0.0) || t.l1 < t.f1))
            return -1;
    }
    KXGroup* list = section ? transition::Section(t, type) : transition::Side(t, type);
    if (list == nullptr)
        return -1;
    *result = list;
    return 0;
}
