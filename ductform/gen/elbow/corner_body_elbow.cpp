// LMJD12A: the rectangular 90-degree elbow built around a thick corner body. The body is a
// square-cornered block of wall thickness T1 with a chamfer across its inner corner, hatched; the
// two straight arms leave it and end in flanges, and the duct's own outline inside the body is
// hidden. Plans (types 1, 2) and the views along either arm (3 to 6).
#include "ductform/gen/elbow/detail/corner_kit.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/library_state.h"

namespace {
namespace corner_body {

using ductform::kMeanConnection;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinedConnections;
using ductform::gen::JoinMade;
using ductform::gen::JoinPresent;
using ductform::gen::elbow::CornerKit;

// LMJD12A fills this struct by position, and every field is a double, so inserting or swapping a
// field shifts the later values without any compile error.
struct Elbow {
    double w1, h1, w2, h2, r2, f1, f2, l1, l2, t1, sc;
    double f;  // project unit factor
    // Distance between the hatch lines: f = 1 and sc = 2 give 150. The entry checks do not test
    // sc; a zero, negative or non-finite result makes Hatch return null, and the elbow is drawn
    // unhatched.
    double Spacing() const { return 75.0 * f * sc; }
};

// Types 1 and 2. Type 1 places each joint 25 x f short of R2 and adds the straight length
// beyond it; type 2 places the end face at R2 and the joint the straight length before it, so
// the two plans are no mirror images.
KXGroup* Plan(const Elbow& e, std::uint32_t type)
{
    // The pools own the items and groups made below and end with this function, so nothing but the
    // returned list may leave it.
    ItemPool items;
    GroupPool groups;
    CornerKit k(items, groups);
    const double f = e.f;
    const double hw1 = e.w1 / 2.0;
    const double hw2 = e.w2 / 2.0;
    const bool one = type == 1;
    // Arm 1 runs to -x in both types, while arm 2 runs to -y in type 1 and +y in type 2. A factor
    // of sy therefore means "on arm 2's side" and -sy "on the far side".
    const double sy = one ? -1.0 : 1.0;  // the side of arm 2
    double j1, e1, j2, e2, fb2, gx, gy;
    if (one) {
        // With f = 1, W2 = 400, R2 = 200 and L1 = 100 the joint falls at -(200 + 200 - 25) = -375
        // and the end at -475.
        j1 = -(hw2 + e.r2 - 25.0 * f);
        e1 = j1 - e.l1;
        j2 = -(hw1 + e.r2 - 25.0 * f);
        e2 = j2 - e.l2;
        fb2 = e2 + e.f2;
        // The chamfer starts 50 x f nearer the corner than the joint: -325 against -375 in the
        // same example.
        gx = -(hw2 + e.r2 - 75.0 * f);
        gy = -(hw1 + e.r2 - 75.0 * f);
    } else {
        // The measures of the type 1 example give a joint at -300, an end at -400 and a chamfer
        // start at -250, again 50 x f inside the joint.
        j1 = -(hw2 + e.r2 - e.l1);
        e1 = -(hw2 + e.r2);
        j2 = hw1 + e.r2 - e.l2;
        e2 = hw1 + e.r2;
        // The setback is subtracted because arm 2 ends at +y here; in type 1 it ends at -y and the
        // setback is added. Both move the line back towards the body.
        fb2 = e2 - e.f2;
        gx = -(hw2 + e.r2 - e.l1 - 50.0 * f);
        gy = hw1 + e.r2 - e.l2 - 50.0 * f;
    }
    KXEntity* J1 = k.X(j1);
    KXEntity* E1 = k.X(e1);
    KXEntity* FB1 = k.X(e1 + e.f1);
    KXEntity* J2 = k.Y(j2);
    KXEntity* E2 = k.Y(e2);
    KXEntity* FB2 = k.Y(fb2);
    KXEntity* inner1 = k.Y(sy * hw1);   // arm 1's side towards arm 2
    KXEntity* outer1 = k.Y(-sy * hw1);  // and away from it
    KXEntity* bodyIn = k.Y(sy * (hw1 + e.t1));
    KXEntity* bodyOut = k.Y(-sy * (hw1 + e.t1));
    KXEntity* a1t = k.Y(hw1);
    KXEntity* a1b = k.Y(-hw1);
    KXEntity* a2l = k.X(-hw2);
    KXEntity* a2r = k.X(hw2);
    KXEntity* b2l = k.X(-(hw2 + e.t1));
    KXEntity* b2r = k.X(hw2 + e.t1);
    // The flange measure is used twice: as the overhang beyond the arm's sides here, and as the
    // setback of the thin line FB1 or FB2 from the end face.
    KXEntity* fl1t = k.Y(hw1 + e.f1);
    KXEntity* fl1b = k.Y(-(hw1 + e.f1));
    KXEntity* fl2l = k.X(-(hw2 + e.f2));
    KXEntity* fl2r = k.X(hw2 + e.f2);
    // K and H are the ends of the chamfer on the body's outer faces. Type 1 with f = 1, W1 = W2 =
    // 400, R2 = 200 and T1 = 50 gives K (-325, -250) and H (-250, -325).
    KXEntity* K = k.Cross(bodyIn, k.X(gx));
    KXEntity* H = k.Cross(b2l, k.Y(gy));
    KXEntity* b = k.Through(K, H);
    // The letter changes with the type because the duct lies on the other side of the chamfer once
    // arm 2 points up. The wrong letter would put this parallel outside the body instead of one
    // wall thickness inside it.
    KXEntity* chamferIn = k.Offset(b, e.t1, one ? L"A" : L"B");
    KXEntity* G = k.Cross(chamferIn, inner1);
    KXEntity* l = k.Cross(chamferIn, a2l);

    KXSetDrawStyle(L"R", L"M");
    // In a run of lines the first and last items only bound the piece, and the ones between are
    // drawn: this is the joint line between the two body faces. The current draw style applies to
    // each outline made after it is set, so the order of these calls matters.
    KXGroup* n1 = k.Outline(L"n1", bodyOut, J1, bodyIn);
    KXGroup* n2 = k.Outline(L"n2", J1, bodyIn, K);
    KXGroup* n3 = k.Outline(L"n3", K, H);
    KXGroup* n4 = k.Outline(L"n4", H, J2, b2l);
    KXGroup* n5 = k.Outline(L"n5", b2l, J2, b2r);
    KXGroup* n6 = k.Outline(L"n6", J2, b2r, bodyOut);
    KXGroup* n7 = k.Outline(L"n7", b2r, bodyOut, J1);
    KXGroup* n9 = k.Outline(L"n9", fl1t, E1, fl1b);
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n10 = k.Outline(L"n10", a1t, FB1, a1b);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n11 = k.Outline(L"n11", E1, a1t, J1);
    KXGroup* n12 = k.Outline(L"n12", E1, a1b, J1);
    KXGroup* n13 = k.Outline(L"n13", fl2l, E2, fl2r);
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n14 = k.Outline(L"n14", a2l, FB2, a2r);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n15 = k.Outline(L"n15", E2, a2l, J2);
    KXGroup* n16 = k.Outline(L"n16", E2, a2r, J2);
    KXSetDrawStyle(L"D", L"N");
    // The duct's hidden sides: n17 and n18 meet in a square outer corner, while n19 to n21 follow
    // the inner sides and cut the corner along the chamfer's parallel between G and l.
    KXGroup* n17 = k.Outline(L"n17", J1, outer1, a2r);
    KXGroup* n18 = k.Outline(L"n18", outer1, a2r, J2);
    KXGroup* n19 = k.Outline(L"n19", J1, inner1, G);
    KXGroup* n20 = k.Outline(L"n20", G, l);
    KXGroup* n21 = k.Outline(L"n21", a2l, J2, l);

    // The seven pieces together close the body's contour, which the hatch needs as its boundary.
    // The joined group is put in the pool because it is used again in the drawing.
    KXGroup* body = k.Keep(JoinPresent(groups, {n1, n2, n3, n4, n5, n6, n7}));
    KXGroup* hatch = k.Hatch(e.Spacing(), body);
    KXGroup* drawing = JoinMade(groups,
                                {body, n9, n10, n11, n12, n13, n14, n15, n16, n17, n18, n19,
                                 n20, n21, hatch},
                                kMeanOutline);

    // Hatch leaves its own draw style set, so the style has to be set again before the mask is
    // traced.
    KXSetDrawStyle(L"R", L"M");
    // One closed run around both arms and the body, with the first two items repeated at the end
    // to close it. It follows the arms' sides, so the flange overhangs lie outside it.
    KXGroup* mask = k.Outline(L"n1", outer1, E1, inner1, J1, bodyIn, b, b2l, J2, a2l, E2, a2r,
                              J2, b2r, bodyOut, J1, outer1, E1);
    if (mask != nullptr)
        KXSetMean(mask, kMeanHiding);
    KXGroup* points = JoinedConnections(groups, items, e1, 0.0, 0.0, e2);
    KXGroup* list = JoinPresent(groups, {drawing, mask, points});
    return list;
}

// The roles of the arms in a view along one of them (the near arm, seen end-on at the origin);
// the far arm leaves the body towards s x.
struct View {
    // The far arm's width is not carried: it lies in the direction of sight and shows nowhere in
    // these views.
    double wn, hn, fn;  // near arm
    double hf, lf, ff;  // far arm
    double s;           // -1: the far arm runs to -x; +1: to +x
    bool setA;          // body and far arm in front (types 3, 6); else the near end (4, 5)
};

// Arm 1 is the near arm in types 3 and 4, arm 2 in types 5 and 6. Type 4, for example, looks at
// arm 1's end with arm 2 running to +x. The values are listed in the order of View's fields.
View ViewOf(const Elbow& e, std::uint32_t type)
{
    if (type == 3 || type == 4)
        return {e.w1, e.h1, e.f1, e.h2, e.l2, e.f2, type == 3 ? -1.0 : 1.0, type == 3};
    return {e.w2, e.h2, e.f2, e.h1, e.l1, e.f1, type == 5 ? -1.0 : 1.0, type == 6};
}

// Types 3 to 6, built directly on the far arm's side rather than mirrored.
KXGroup* SideView(const Elbow& e, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    CornerKit k(items, groups);
    const View v = ViewOf(e, type);
    const double f = e.f;
    const double s = v.s;
    const double hn = v.hn / 2.0;
    const double hf = v.hf / 2.0;
    const double wn = v.wn / 2.0;

    KXEntity* Nt = k.Y(hn);
    KXEntity* Nb = k.Y(-hn);
    KXEntity* St = k.Y(hf);
    KXEntity* Sb = k.Y(-hf);
    KXEntity* Ht = k.Y(hn + v.fn);
    KXEntity* Hb = k.Y(-(hn + v.fn));
    KXEntity* Qt = k.Y(hn + e.t1);
    KXEntity* Qb = k.Y(-(hn + e.t1));
    KXEntity* Vt = k.Y(hf + v.ff);
    KXEntity* Vb = k.Y(-(hf + v.ff));
    KXEntity* Ct = k.Y(hf + e.t1);
    KXEntity* Cb = k.Y(-(hf + e.t1));
    KXEntity* Y150 = k.Y(-(hf + 150.0 * f));
    // The factor s turns the whole view: Xa, Ea and Oa lie on the side away from the far arm, Xf,
    // Ef and Of on its side. No later step mirrors anything.
    KXEntity* Xa = k.X(-s * wn);
    KXEntity* Xf = k.X(s * wn);
    KXEntity* Ea = k.X(-s * (wn + v.fn));
    KXEntity* Ef = k.X(s * (wn + v.fn));
    KXEntity* Oa = k.X(-s * (wn + e.t1));
    KXEntity* Of = k.X(s * (wn + e.t1));
    // With f = 1, s = -1, wn = 200, R2 = 300 and lf = 100 the joint is at -400, the end Xe at -500
    // and Xg, 50 x f nearer the body, at -350.
    KXEntity* Xj = k.X(s * (wn + e.r2 - v.lf));
    const double xe = s * (wn + e.r2);
    KXEntity* Xe = k.X(xe);
    KXEntity* Xb = k.X(s * (wn + e.r2 - v.ff));
    KXEntity* Xg = k.X(s * (wn + e.r2 - v.lf - 50.0 * f));

    // K0 to H0 is a helper slope that is never drawn. Its parallel at 50 x f meets the far arm's
    // lower side in G0, and only the x of that point is used.
    KXEntity* K0 = k.Cross(Xg, Cb);
    KXEntity* H0 = k.Cross(Y150, Of);
    KXEntity* G0 = k.Cross(k.Offset(k.Through(K0, H0), 50.0 * f, L"A"), Sb);
    // The parallel of x = 0 through G0 is the upright line m, where the duct's hidden slopes end.
    // K and H are its crossings with the far arm's sides.
    KXEntity* m = k.ParallelThrough(G0, k.X(0.0));
    KXEntity* K = k.Cross(m, St);
    KXEntity* H = k.Cross(m, Sb);
    KXEntity* G = k.Cross(Nt, Xf);
    KXEntity* l = k.Cross(Nb, Xf);
    KXEntity* C = k.Cross(Ct, Xj);
    KXEntity* B = k.Cross(Cb, Xj);
    KXEntity* w = k.Cross(Qt, Of);
    KXEntity* vv = k.Cross(Qb, Of);
    // Eu and El are the body's edges from the near block to the joint. They slope when the arms
    // differ in height; at equal heights Ct equals Qt and Cb equals Qb, so they coincide with Qt
    // and Qb and have no crossing with them.
    KXEntity* Eu = k.Through(C, w);
    KXEntity* El = k.Through(B, vv);
    KXEntity* a = k.Cross(Eu, Xg);
    KXEntity* a2 = k.Cross(El, Xg);

    // Equal heights count as list1. The other branch is for a far arm taller than the near one,
    // whose body outline is a plain rectangle at the far arm's height.
    const bool list1 = v.hf <= v.hn;
    KXGroup* drawing = nullptr;
    KXGroup* mask = nullptr;
    KXSetDrawStyle(L"D", L"N");
    if (v.setA) {
        KXGroup* hidden = nullptr;
        KXGroup* n11 = nullptr;
        KXGroup* body = nullptr;
        if (list1) {
            // Only the block's side towards the far arm is dashed here; s2 draws the other three,
            // and s1 carries the contour on to the joint. So s1 and s2 close the body without a
            // line across it.
            KXGroup* h1 = k.Outline(L"n1", Qt, Of, Qb);
            KXGroup* h2 = k.Outline(L"n2", Ht, Ef, Hb, Ea, Ht, Ef);
            KXGroup* h3 = k.Outline(L"n3", Nt, Xf, Nb, Xa, Nt, Xf);
            KXGroup* h4 = k.Outline(L"n4", G, K, H, l);
            KXGroup* h5 = k.Outline(L"n5", Xj, St, m);
            KXGroup* h6 = k.Outline(L"n6", Xj, Sb, m);
            n11 = k.Outline(L"n11", a, a2);
            KXSetDrawStyle(L"R", L"M");
            KXGroup* s1 = k.Outline(L"n1", w, C, B, vv);
            KXGroup* s2 = k.Outline(L"n2", Of, Qb, Oa, Qt, Of);
            hidden = k.Keep(JoinPresent(groups, {h1, h2, h3, h4, h5, h6}));
            body = k.Keep(JoinPresent(groups, {s1, s2}));
        } else {
            // Oa only bounds this run and is not drawn, since the taller body contour n12 already
            // covers that side. In the same way h4 leaves Xj to n12.
            KXGroup* h1 = k.Outline(L"n1", Oa, Qt, Of, Qb, Oa);
            KXGroup* h2 = k.Outline(L"n2", Ht, Ef, Hb, Ea, Ht, Ef);
            KXGroup* h3 = k.Outline(L"n3", Nt, Xf, Nb, Xa, Nt, Xf);
            KXGroup* h4 = k.Outline(L"n4", Xj, St, Xa, Sb, Xj);
            KXGroup* h5 = k.Outline(L"n5", K, H);
            KXGroup* h6 = k.Outline(L"n6", K, G);
            KXGroup* h7 = k.Outline(L"n7", H, l);
            KXGroup* h8 = k.Outline(L"n8", C, w);
            KXGroup* h9 = k.Outline(L"n9", B, vv);
            n11 = k.Outline(L"n11", a, a2);
            KXSetDrawStyle(L"R", L"M");
            body = k.Outline(L"n12", Ct, Xj, Cb, Oa, Ct, Xj);
            hidden = k.Keep(JoinPresent(groups, {h1, h2, h3, h4, h5, h6, h7, h8, h9}));
        }
        KXSetDrawStyle(L"R", L"M");
        KXGroup* n13 = k.Outline(L"n13", Vt, Xe, Vb);
        KXSetDrawStyle(L"R", L"IN");
        KXGroup* n14 = k.Outline(L"n14", St, Xb, Sb);
        KXSetDrawStyle(L"R", L"M");
        KXGroup* n15 = k.Outline(L"n15", Xe, St, Xj);
        KXGroup* n16 = k.Outline(L"n16", Xe, Sb, Xj);
        KXGroup* hatch = k.Hatch(e.Spacing(), body);
        drawing = JoinMade(groups, {hidden, n11, body, n13, n14, n15, n16, hatch}, kMeanOutline);
        KXSetDrawStyle(L"R", L"M");
        // Where the far arm's joint lies on the body's outer face, the body's sloped edges run
        // along the joint line and meet it nowhere: the mask then turns at the joint line itself,
        // which is the same outline.
        const bool edgeAlongJoint = wn + e.r2 - v.lf == wn + e.t1;
        // The test compares the same sums that place Xj and Of, so it holds when the two lines
        // coincide: wn = 200, R2 = 200, lf = 150 and T1 = 50 put both at 250. Equal heights also
        // go to the last branch, because Eu has no crossing with Qt there.
        if (v.hf < v.hn && !edgeAlongJoint)
            mask = k.Outline(L"n1", Eu, Xj, St, Xe, Sb, Xj, El, Qb, Oa, Qt, Eu, Xj);
        else if (v.hf > v.hn)
            mask = k.Outline(L"n1", St, Xe, Sb, Xj, Cb, Oa, Ct, Xj, St, Xe);
        else
            mask = k.Outline(L"n1", Qt, Xj, St, Xe, Sb, Xj, Qb, Oa, Qt, Xj);
    } else if (list1) {
        KXGroup* n1 = k.Outline(L"n1", G, K, H, l);
        KXGroup* n2 = k.Outline(L"n2", Xj, St, m);
        KXGroup* n3 = k.Outline(L"n3", Xj, Sb, m);
        // The two hidden groups are listed twice, first as copies.
        KXGroup* c1 = n1 != nullptr ? k.Keep(KXCopyGroup(n1)) : nullptr;
        KXGroup* c2 = n2 != nullptr ? k.Keep(KXCopyGroup(n2)) : nullptr;
        KXSetDrawStyle(L"R", L"M");
        KXGroup* n4 = k.Outline(L"n4", Qt, Of, Qb);
        KXGroup* n5 = k.Outline(L"n5", Ht, Ef, Hb, Ea, Ht, Ef);
        KXGroup* n6 = k.Outline(L"n6", Nt, Xf, Nb, Xa, Nt, Xf);
        KXGroup* n7 = k.Outline(L"n7", w, C, B, vv);
        KXGroup* n8 = k.Outline(L"n8", Of, Qb, Oa, Qt, Of);
        KXGroup* n10 = k.Outline(L"n10", Vt, Xe, Vb);
        KXGroup* n11 = k.Outline(L"n11", a, a2);
        KXSetDrawStyle(L"R", L"IN");
        KXGroup* n12 = k.Outline(L"n12", St, Xb, Sb);
        KXSetDrawStyle(L"R", L"M");
        KXGroup* n13 = k.Outline(L"n13", Xe, St, Xj);
        KXGroup* n14 = k.Outline(L"n14", Xe, Sb, Xj);
        // The hatch boundary is made for the hatch only; the near flange is its island.
        KXGroup* n15 = v.hf != v.hn ? k.Outline(L"n15", Eu, Xj, El, Qb, Oa, Qt, Eu, Xj)
                                    : k.Outline(L"n15", Qt, Xj, Qb, Oa, Qt, Xj);
        // The island list of a hatch ends at the first null, so a missing flange would be hatched
        // over. The hatch is dropped instead.
        KXGroup* hatch = n5 != nullptr ? k.Hatch(e.Spacing(), n15, n5) : nullptr;
        drawing = JoinMade(groups,
                           {c1, c2, n3, n4, n5, n6, n7, n8, n1, n2, n10, n11, n12, n13, n14, hatch},
                           kMeanOutline);
    } else {
        const bool five = type == 5;
        KXGroup* n1 = k.Outline(L"n1", Xj, St, Xa, Sb, Xj);
        KXGroup* n2 = k.Outline(L"n2", K, H);
        KXGroup* n3 = k.Outline(L"n3", K, G);
        KXGroup* n4 = k.Outline(L"n4", H, l);
        KXSetDrawStyle(L"R", L"M");
        KXGroup* n5 = k.Outline(L"n5", Ct, Xj, Cb, Oa, Ct, Xj);
        KXGroup* n6 = k.Outline(L"n6", a, a2);
        KXGroup* n7 = k.Outline(L"n7", Vt, Xe, Vb);
        KXSetDrawStyle(L"R", five ? L"M" : L"IN");
        KXGroup* n8 = k.Outline(L"n8", St, Xb, Sb);
        KXSetDrawStyle(L"R", L"M");
        KXGroup* n9 = k.Outline(L"n9", Xe, St, Xj);
        KXGroup* n10 = k.Outline(L"n10", Xe, Sb, Xj);
        KXGroup* n11 = k.Outline(L"n11", Oa, Qt, Of, Qb, Oa);
        // For type 5 the run is bounded by Ef and leaves that side undrawn, to be added below in
        // the thin style; the other type draws all four sides at once.
        KXGroup* n12 = five ? k.Outline(L"n12", Ef, Hb, Ea, Ht, Ef)
                            : k.Outline(L"n12", Ht, Ef, Hb, Ea, Ht, Ef);
        if (five) {
            // The flange side on the far arm's side is thin, and closes the island.
            KXSetDrawStyle(L"R", L"IN");
            KXGroup* n102 = k.Outline(L"N102", Ht, Ef, Hb);
            n12 = k.Keep(JoinPresent(groups, {n12, n102}));
            KXSetDrawStyle(L"R", L"M");
        }
        KXGroup* n13 = k.Outline(L"n13", Nt, Xf, Nb, Xa, Nt, Xf);
        KXGroup* n14 = k.Outline(L"n14", C, w);
        KXGroup* n15 = k.Outline(L"n15", B, vv);
        // As above, no island means no hatch. Here n12 must already include the thin side, or the
        // island would stay open.
        KXGroup* hatch = n12 != nullptr ? k.Hatch(e.Spacing(), n5, n12) : nullptr;
        drawing = JoinMade(
            groups, {n1, n2, n3, n4, n5, n6, n7, n8, n9, n10, n11, n12, n13, n14, n15, hatch},
            kMeanOutline);
    }
    if (!v.setA) {
        KXSetDrawStyle(L"R", L"M");
        mask = k.Outline(L"n1", Qt, Xj, St, Xe, Sb, Xj, Qb, Oa, Qt, Xj);
    }
    if (mask != nullptr)
        KXSetMean(mask, kMeanHiding);
    // Type 5 gives the far arm's end first; the other views start with the near end at the origin.
    KXGroup* points = type == 5 ? JoinedConnections(groups, items, xe, 0.0, 0.0, 0.0)
                                : JoinedConnections(groups, items, 0.0, 0.0, xe, 0.0);
    return JoinPresent(groups, {drawing, mask, points});
}

}  // namespace corner_body
}  // namespace

std::int32_t LMJD12A(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    static const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LMJD12A");
    std::array<double, ductform::gen::kMaxRecordLength> v{};
    if (!ductform::gen::EnterFrame(row, type, record, result, v))
        return -1;
    const double f = ductform::ProjectFactor();
    // Values 5 and 6 of the record are not used by this elbow, hence the jump from v[4] to v[7].
    const corner_body::Elbow e{v[0], v[1], v[2], v[3], v[4], v[7], v[8],
                               v[9], v[10], v[11], v[12], f};
    // The lower limit of R2 keeps the type 1 joints clear of the other arm: at R2 = 50 x f a joint
    // still lies 25 x f beyond that arm's side.
    if (e.h1 <= 0.0 || e.w1 <= 0.0 || e.h2 <= 0.0 || e.w2 <= 0.0 || e.r2 < 50.0 * f ||
        e.f1 <= 0.0 || e.f2 <= 0.0 || e.l1 <= 0.0 || e.l2 <= 0.0 || e.t1 <= 0.0)
        return -1;
    KXGroup* list = type <= 2 ? corner_body::Plan(e, type) : corner_body::SideView(e, type);
    return ductform::gen::LeaveFrame(list, result);
}
