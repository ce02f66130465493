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
    KXGroup* n1 =
        groups.Keep(KXMakeOutline(L"N1", p(x1, -(a + t.f1)), p(x1, a + t.f1), nullptr));
    KXSetDrawStyle(L"R", L"IN");
    KXEntity* foldStart = p(x1 + t.f1, -a);
    KXGroup* n101 = groups.Keep(
        KXMakeOutline(L"N101", foldStart, p(x1 + t.f1, a), p(x2, e), foldStart, nullptr));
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
        n2 = groups.Keep(collar ? KXMakeOutline(L"N2", run[0], run[1], run[2], run[3], run[4],
                                                run[5], run[6], run[7], nullptr)
                                : KXMakeOutline(L"N2", run[0], run[1], run[2], run[3], run[4],
                                                run[5], nullptr));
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
        nchin = KXMakeOutline(L"Nchin", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                              v[9], v[10], v[11], nullptr);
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

// The part of the silhouette that stands outside the flange rectangle, by the sides of the
// rectangle the circle passes (top and right count a touch, bottom and left do not).
KXGroup* OutsideFlange(ItemPool& items, const Face& f)
{
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    auto circle = [&]() { return NewCircleAt(items, f.sx, f.z2, f.r); };
    auto arc = [&]() {
        KXEntity* c = circle();
        return c != nullptr ? KXSetArcOptions(c, L"(CW)") : nullptr;
    };
    KXEntity* ul = p(-f.fw, f.fh);
    KXEntity* ur = p(f.fw, f.fh);
    KXEntity* lr = p(f.fw, -f.fh);
    KXEntity* ll = p(-f.fw, -f.fh);
    KXEntity* round = circle();
    if (ul == nullptr || ur == nullptr || lr == nullptr || ll == nullptr || round == nullptr)
        return nullptr;
    // The point where the tangent from the corner, on the letter's side, touches the circle.
    auto touch = [&](KXEntity* corner, const wchar_t* letter) {
        KXEntity* side = items.Keep(KXMakeText(letter));
        return side != nullptr ? items.Keep(KXMakePoint(corner, round, side)) : nullptr;
    };
    auto whole = [&]() { return KXNewGroup(round); };
    const bool top = f.z2 + f.r >= f.fh;
    const bool bottom = f.z2 - f.r < -f.fh;
    const bool left = f.sx - f.r < -f.fw;
    const bool right = f.sx + f.r >= f.fw;
    // corner, t(corner, letter), arc, t(other, letter), other, then the closing corners.
    auto wrap = [&](KXEntity* from, const wchar_t* l1, KXEntity* to, const wchar_t* l2,
                    KXEntity* via) -> KXGroup* {
        KXEntity* t1 = touch(from, l1);
        KXEntity* t2 = touch(to, l2);
        KXEntity* bend = arc();
        if (t1 == nullptr || t2 == nullptr || bend == nullptr)
            return nullptr;
        if (via != nullptr)
            return KXMakeOutline(L"Nchn1", from, t1, bend, t2, to, via, from, nullptr);
        return KXMakeOutline(L"Nchn1", from, t1, bend, t2, to, from, nullptr);
    };
    const int code = (top ? 8 : 0) | (bottom ? 4 : 0) | (left ? 2 : 0) | (right ? 1 : 0);
    switch (code) {
        case 8:
            return wrap(ul, L"L", ur, L"R", lr);
        case 9: {
            const bool same = f.sx - f.r == -f.fw && f.sx + f.r == f.fw && f.z2 - f.r == -f.fh &&
                              f.z2 + f.r == f.fh;
            return same ? whole() : wrap(ul, L"A", lr, L"R", nullptr);
        }
        case 10:
            return wrap(ll, L"L", ur, L"A", nullptr);
        case 11:
            return wrap(ll, L"L", lr, L"R", nullptr);
        case 12: {
            // The arcs between the corners' directions seen from the centre, over the top and
            // under the bottom, each its own run.
            auto onCircle = [&](const KXEntity* corner) {
                const double angle = std::atan2(corner->value[1] - f.z2, corner->value[0] - f.sx);
                return p(f.sx + f.r * std::cos(angle), f.z2 + f.r * std::sin(angle));
            };
            KXEntity* topArc = arc();
            KXEntity* bottomArc = arc();
            KXEntity* a1 = onCircle(ul);
            KXEntity* a2 = onCircle(ur);
            KXEntity* b1 = onCircle(lr);
            KXEntity* b2 = onCircle(ll);
            if (!topArc || !bottomArc || !a1 || !a2 || !b1 || !b2)
                return nullptr;
            return KXMakeOutline(L"Nchn1", a1, topArc, KXMarkEntity(a2), ur, KXMarkEntity(lr), b1,
                                 bottomArc, KXMarkEntity(b2), ll, ul, nullptr);
        }
        case 13:
            return wrap(ul, L"L", ll, L"R", nullptr);
        case 14:
            return wrap(lr, L"L", ur, L"R", nullptr);
        case 1: {
            KXEntity* t1 = touch(ur, L"L");
            KXEntity* t2 = touch(lr, L"R");
            if (t1 == nullptr || t2 == nullptr)
                return nullptr;
            if (KXDistancePoints(t1, t2) > 1e-9)
                return whole();
            return wrap(ur, L"L", lr, L"R", nullptr);
        }
        case 2:
            return wrap(ll, L"L", ul, L"A", lr);
        case 3: {
            KXEntity* t1 = touch(ur, L"R");
            KXEntity* t2 = touch(lr, L"R");
            KXEntity* t3 = touch(ll, L"L");
            KXEntity* t4 = touch(ul, L"L");
            KXEntity* rightArc = arc();
            KXEntity* leftArc = arc();
            if (!t1 || !t2 || !t3 || !t4 || !rightArc || !leftArc)
                return nullptr;
            return KXMakeOutline(L"Nchn1", ul, ur, t1, rightArc, t2, lr, ll, t3, leftArc, t4, ul,
                                 nullptr);
        }
        case 4:
            return wrap(lr, L"B", ll, L"L", ul);
        case 5:
            return wrap(ur, L"R", ll, L"B", nullptr);
        case 6:
            return wrap(lr, L"B", ul, L"L", nullptr);
        case 7:
            return wrap(ur, L"R", ul, L"L", nullptr);
        default:  // all four sides, or none
            return whole();
    }
}

// Section (types 3, 4): the circle in front of the rectangular end in type 3, behind it in 4.
KXGroup* Section(const Transition& t, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    const Face f{type == 4 ? -t.s2 : t.s2, t.z2,  t.d2 / 2.0, t.w1 / 2.0, t.h1 / 2.0,
                 t.w1 / 2.0 + t.f1,       t.h1 / 2.0 + t.f1};
    auto rectangle = [&](const wchar_t* name, double hw, double hh, bool marked) {
        KXEntity* start = p(-hw, -hh);
        KXEntity* end = p(-hw, -hh);
        if (marked && end != nullptr)
            KXMarkEntity(end);
        return KXMakeOutline(name, start, p(hw, -hh), p(hw, hh), p(-hw, hh), end, nullptr);
    };
    auto folds = [&](const wchar_t* name) {
        KXEntity* start = p(-f.hw, -f.hh);
        return KXMakeOutline(name, start, p(f.sx, f.z2 - f.r), p(f.hw, -f.hh),
                             p(f.sx + f.r, f.z2), p(f.hw, f.hh), p(f.sx, f.z2 + f.r),
                             p(-f.hw, f.hh), p(f.sx - f.r, f.z2), start, nullptr);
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

    KXGroup* nchn1 = groups.Keep(OutsideFlange(items, f));
    KXEntity* start = p(-f.fw, -f.fh);
    KXGroup* nchn2 = groups.Keep(KXMakeOutline(L"Nchn2", start, p(f.fw, -f.fh), p(f.fw, f.fh),
                                               p(-f.fw, f.fh), start, nullptr));
    if (body == nullptr || connections == nullptr || nchn1 == nullptr || nchn2 == nullptr)
        return nullptr;
    int countRect = 0;
    int countOutside = 0;
    KXGroup* rectPieces = groups.Keep(Clip(0.02, 1, nchn1, nchn2, &countRect));
    KXGroup* outsidePieces = groups.Keep(Clip(-0.02, 1, nchn2, nchn1, &countOutside));
    KXGroup* outline = countRect == 0      ? nchn1
                       : countOutside == 0 ? nchn2
                                           : JoinPresent(groups, {rectPieces, outsidePieces});
    if (outline == nullptr)
        return nullptr;
    if (countRect != 0 && countOutside != 0)
        groups.Keep(outline);
    KXGroup* last = KXChainGroup(outline);
    KXGroup* hiding = last != nullptr ? JoinMade(groups, {last->head}, kMeanHiding) : nullptr;
    if (hiding == nullptr)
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
