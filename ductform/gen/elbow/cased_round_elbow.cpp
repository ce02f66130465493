// LMJD12D: a 90-degree round elbow inside a casing. The inlet of diameter D1 comes in from -x,
// the outlet of D2 leaves towards -y; the bend's walls have the radii dmax and 2 dmax about the
// bend centre. In plan the casing is a rectangle 25 x factor clear of the elbow with its inner
// corner cut by an arc about the bend centre, hatched; each end has a collar of 50 x factor.
// Plans (types 1, 2) and the views along the inlet (3, 4) and the outlet (5, 6).
#include "ductform/gen/elbow/detail/corner_kit.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/library_state.h"

namespace {
namespace cased_round {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinedConnections;
using ductform::gen::JoinPresent;
using ductform::gen::TypeRelation;
using ductform::gen::elbow::CornerKit;

struct Elbow {
    double d1, d2, scale;
    double f;
    double dmax, c, k, q, l;
};

// A circle about the point touching the line; null when either is missing.
KXEntity* Touching(CornerKit& k, KXEntity* centre, KXEntity* line)
{
    return centre != nullptr && line != nullptr ? k.Keep(KXMakeCircle(centre, line, nullptr))
                                                : nullptr;
}

// The quarter arc of the circle about the bend centre, counter-clockwise from its crossing
// with y = -q (right of the centre) to its crossing with x = -q (above it).
KXGroup* QuarterArc(CornerKit& k, const wchar_t* name, KXEntity* circle, const Elbow& e)
{
    if (circle == nullptr)
        return nullptr;
    KXEntity* arc = k.Keep(KXCopyEntity(circle));
    KXEntity* leave = k.X(-e.q);
    if (arc == nullptr || leave == nullptr)
        return nullptr;
    KXSetArcOptions(arc, L"/R(CCW)");
    KXSetArcOptions(leave, L"/A");
    return k.Outline(name, k.Y(-e.q), arc, leave);
}

KXGroup* Plan(const Elbow& e, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    CornerKit k(items, groups);
    const double q = e.q;
    const double l = e.l;
    KXEntity* T1 = k.Y(e.d1 / 2.0);
    KXEntity* B1 = k.Y(-e.d1 / 2.0);
    KXEntity* CT = k.Y(l);
    KXEntity* CB = k.Y(-l);
    KXEntity* FO = k.Y(-q);
    KXEntity* EO = k.Y(-(q + e.k));
    KXEntity* QR = k.X(e.d2 / 2.0);
    KXEntity* QL = k.X(-e.d2 / 2.0);
    KXEntity* CR = k.X(l);
    KXEntity* CL = k.X(-l);
    KXEntity* FI = k.X(-q);
    KXEntity* EI = k.X(-(q + e.k));
    KXEntity* C = k.Cross(FO, FI);
    KXEntity* KC = Touching(k, C, CB);
    const bool outletWider = e.d2 > e.d1;
    KXEntity* KI = Touching(k, C, outletWider ? QL : B1);
    KXEntity* KO = Touching(k, C, outletWider ? QR : T1);

    KXSetDrawStyle(L"R", L"M");
    KXGroup* ns1 = k.Outline(L"Ns1", CB, FI, CT);
    KXGroup* ns2 = k.Outline(L"Ns2", FI, CT, CR);
    KXGroup* ns3 = k.Outline(L"Ns3", CT, CR, FO);
    KXGroup* ns4 = k.Outline(L"Ns4", CR, FO, CL);
    KXGroup* ns5 = k.Outline(L"Ns5", FI, T1, EI);
    KXGroup* ns6 = k.Outline(L"Ns6", T1, EI, B1);
    KXGroup* ns7 = k.Outline(L"Ns7", EI, B1, FI);
    KXGroup* ns8 = k.Outline(L"Ns8", FO, QR, EO);
    KXGroup* ns9 = k.Outline(L"Ns9", QR, EO, QL);
    KXGroup* ns10 = k.Outline(L"Ns10", EO, QL, FO);
    KXGroup* ns11 = QuarterArc(k, L"Ns11", KC, e);

    auto copy = [&](KXGroup* g) { return g != nullptr ? k.Keep(KXCopyGroup(g)) : nullptr; };
    KXGroup* c1 = copy(ns1);
    KXGroup* c2 = copy(ns2);
    KXGroup* c3 = copy(ns3);
    KXGroup* c4 = copy(ns4);
    KXGroup* c11 = copy(ns11);
    // The masking outline is the casing's closed outline; the hatch over it hides nothing more.
    KXGroup* m1 = copy(ns1);
    KXGroup* m2 = copy(ns2);
    KXGroup* m3 = copy(ns3);
    KXGroup* m4 = copy(ns4);
    KXGroup* m11 = copy(ns11);

    KXSetDrawStyle(L"R", L"N");
    KXGroup* boundary = k.Keep(JoinPresent(groups, {ns1, ns2, ns3, ns4, ns11}));
    KXGroup* hatch = k.Hatch(72.5 * e.f * e.scale, boundary);
    KXGroup* casing = k.Keep(JoinPresent(groups, {c1, c2, c3, c4, c11, hatch}));
    KXGroup* inlet = k.Keep(JoinPresent(groups, {ns5, ns6, ns7}));
    KXGroup* outlet = k.Keep(JoinPresent(groups, {ns8, ns9, ns10}));

    KXSetDrawStyle(L"D", L"N");
    KXGroup* ns13 = QuarterArc(k, L"Ns13", KI, e);
    KXGroup* ns14 = QuarterArc(k, L"Ns14", KO, e);
    KXGroup* walls = k.Keep(JoinPresent(groups, {ns13, ns14}));

    KXSetDrawStyle(L"R", L"M");
    KXGroup* mask = k.Keep(JoinPresent(groups, {m1, m2, m3, m4, m11}));
    KXGroup* drawing = k.Keep(JoinPresent(groups, {casing, inlet, outlet, walls}));
    if (type == 2) {
        FinishGroup(TypeRelation::MirrorX, drawing);
        FinishGroup(TypeRelation::MirrorX, mask);
    }
    if (drawing != nullptr)
        KXSetMean(drawing, kMeanOutline);
    if (mask != nullptr)
        KXSetMean(mask, kMeanHiding);
    const double y2 = type == 2 ? q + e.k : -(q + e.k);
    KXGroup* points = JoinedConnections(groups, items, -(q + e.k), 0.0, 0.0, y2);
    return JoinPresent(groups, {drawing, mask, points});
}

KXGroup* SideView(const Elbow& e, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    CornerKit k(items, groups);
    const double q = e.q;
    const double l = e.l;
    const bool alongInlet = type == 3 || type == 4;
    // The collar seen from the side belongs to the other end.
    const double collar = alongInlet ? e.d2 / 2.0 : e.d1 / 2.0;
    KXEntity* Tk = k.Y(collar);
    KXEntity* Bk = k.Y(-collar);
    KXEntity* TM = k.Y(e.dmax / 2.0);
    KXEntity* BM = k.Y(-e.dmax / 2.0);
    KXEntity* CT = k.Y(l);
    KXEntity* CB = k.Y(-l);
    KXEntity* CR = k.X(l);
    KXEntity* FL = k.X(-q);
    KXEntity* EL = k.X(-(q + e.k));
    KXEntity* FR = k.X(q);
    KXEntity* Y = k.X(0.0);

    KXSetDrawStyle(L"R", L"M");
    KXGroup* casing = k.Keep(JoinPresent(
        groups, {k.Outline(L"Ncn1", FL, CT, CR), k.Outline(L"Ncn2", CT, CR, CB),
                 k.Outline(L"Ncn3", FL, CB, CR), k.Outline(L"Ncn4", CT, FL, CB),
                 k.Outline(L"Ncn5", FL, Tk, EL), k.Outline(L"Ncn6", Tk, EL, Bk),
                 k.Outline(L"Ncn7", FL, Bk, EL)}));
    const double near = alongInlet ? e.d1 / 2.0 : e.d2 / 2.0;
    KXGroup* opening = k.Keep(KXNewGroup(NewCircleAt(items, 0.0, 0.0, near)));
    KXSetDrawStyle(L"D", L"N");
    KXEntity* toward = alongInlet ? FL : FR;
    KXGroup* hidden = k.Keep(JoinPresent(
        groups, {k.Keep(KXNewGroup(NewCircleAt(items, 0.0, 0.0, near))),
                 k.Keep(KXNewGroup(NewCircleAt(items, 0.0, 0.0, e.dmax / 2.0))),
                 k.Outline(L"Ncd1", Y, TM, toward), k.Outline(L"Ncd2", Y, BM, toward)}));
    KXSetDrawStyle(L"R", L"M");
    KXGroup* mask = k.Outline(L"Nkyo", FL, CT, CR, CB, FL, CT);

    const bool mirrored = type == 4 || type == 6;
    if (mirrored) {
        FinishGroup(TypeRelation::MirrorY, casing);
        FinishGroup(TypeRelation::MirrorY, mask);
    }
    // Types 3 and 6 see the far opening through the casing; 4 and 5 the near one in front.
    KXGroup* shown = type == 3 || type == 6 ? hidden : opening;
    if (mirrored && shown != nullptr)
        shown = k.Keep(KXCopyGroup(shown));
    KXGroup* drawing = k.Keep(JoinPresent(groups, {casing, shown}));
    if (drawing != nullptr)
        KXSetMean(drawing, kMeanOutline);
    KXSetDrawStyle(L"R", L"M");
    if (mask != nullptr)
        KXSetMean(mask, kMeanHiding);
    const double end = mirrored ? q + e.k : -(q + e.k);
    KXGroup* points = alongInlet ? JoinedConnections(groups, items, 0.0, 0.0, end, 0.0)
                                 : JoinedConnections(groups, items, end, 0.0, 0.0, 0.0);
    return JoinPresent(groups, {drawing, mask, points});
}

}  // namespace cased_round
}  // namespace

std::int32_t LMJD12D(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    static const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LMJD12D");
    std::array<double, ductform::gen::kMaxRecordLength> v{};
    if (!ductform::gen::EnterFrame(row, type, record, result, v))
        return -1;
    const double f = ductform::ProjectFactor();
    if (v[0] <= 25.0 * f || v[1] <= 0.0)
        return -1;
    cased_round::Elbow e{v[0], v[1], v[2], f, 0, 0, 0, 0, 0};
    e.dmax = e.d2 > e.d1 ? e.d2 : e.d1;
    e.c = 25.0 * f;
    e.k = 50.0 * f;
    e.q = 1.5 * e.dmax;
    e.l = e.dmax / 2.0 + e.c;
    KXGroup* list =
        type <= 2 ? cased_round::Plan(e, type) : cased_round::SideView(e, type);
    return ductform::gen::LeaveFrame(list, result);
}
