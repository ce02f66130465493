// The mitred arm builders (arm_sections.h): the sharp-cornered twins of the bend-arc and face-on
// builders for an elbow without inner radius. They draw the same arms from the same geometry
// but no arc: a quarter bend becomes the square corner it rounds, a cut bend or a corner fillet
// the chord between its two ends.
#include "ductform/gen/arms/arm_sections.h"
#include "ductform/gen/detail/arm_trace.h"
#include "ductform/gen/detail/bent_arm.h"
#include "ductform/gen/detail/face_on_arm.h"
#include "ductform/model/groups.h"

#include <vector>

namespace {
namespace mitredarm {

using ductform::gen::AppendBend;
using ductform::gen::ArmBend;
using ductform::gen::ArmCorner;
using ductform::gen::ArmOutlineOf;
using ductform::gen::ArmPoint;
using ductform::gen::BendPathRun;
using ductform::gen::BentArm;
using ductform::gen::Edge;

// The points the square corners and the stepped silhouette run through: the corners of the
// near edge lines with the far end line x = d + e and with the far section's start x = d.
struct Corners {
    KXEntity *topEnd = nullptr, *bottomEnd = nullptr, *topAtD = nullptr, *bottomAtD = nullptr;
    explicit Corners(BentArm& arm)
        : topEnd(ArmPoint(arm.items, arm.d + arm.e, arm.a / 2.0)),
          bottomEnd(ArmPoint(arm.items, arm.d + arm.e, -arm.a / 2.0)),
          topAtD(ArmPoint(arm.items, arm.d, arm.a / 2.0)),
          bottomAtD(ArmPoint(arm.items, arm.d, -arm.a / 2.0))
    {
    }
    bool Made() const { return topEnd && bottomEnd && topAtD && bottomAtD; }
};

// A quarter bend turns at its square corner; a cut bend runs along its chord, except that seen
// from the far side a narrowing top turns at its square corner whatever the bend.
ArmCorner PathCorner(const ArmBend& bend, bool isTop, bool farSide)
{
    if (bend.quarter || (farSide && isTop && bend.edge == Edge::Narrowing))
        return ArmCorner::Square;
    return ArmCorner::Chord;
}

// "nf2", clockwise from the flange face's top corner. Both edges narrowing give the near
// section's rectangle carried to the far end; a narrowing top is chamfered (or cut along its
// chord) only on the near side's view and only when the bottom does not narrow; both edges
// widening step along the far section's start instead of following the transition lines.
KXGroup* Silhouette(const BentArm& arm, const Corners& k, bool farSide)
{
    KXSetDrawStyle(L"R", L"M");
    const ArmBend& t = arm.top;
    const ArmBend& b = arm.bottom;
    std::vector<KXEntity*> run{arm.s0};
    switch (t.edge) {
        case Edge::Narrowing:
            if (farSide || b.edge == Edge::Narrowing)
                run.push_back(k.topEnd);
            else
                AppendBend(run, t, ArmCorner::Chord, nullptr);
            break;
        case Edge::Level:
            run.push_back(arm.p5);
            break;
        case Edge::Widening:
            run.insert(run.end(), {b.edge == Edge::Widening ? k.topAtD : arm.p1, arm.p2, arm.p5});
            break;
    }
    switch (b.edge) {
        case Edge::Narrowing:
            if (t.edge == Edge::Narrowing)
                run.push_back(k.bottomEnd);
            else
                AppendBend(run, b, ArmCorner::Chord, nullptr, true);
            break;
        case Edge::Level:
            run.push_back(arm.p6);
            break;
        case Edge::Widening:
            run.insert(run.end(),
                       {arm.p6, arm.p4, t.edge == Edge::Widening ? k.bottomAtD : arm.p3});
            break;
    }
    run.insert(run.end(), {arm.b0, arm.s0});
    return ArmOutlineOf(L"nf2", run);
}

int Build(bool farSide, double a, double b, double c, double d, double e, double f, KXGroup** out1,
          KXGroup** out2)
{
    KXGroup* lines = nullptr;
    KXGroup* outline = nullptr;
    {
        BentArm arm(a, b, c, d, e, f);
        const Corners k(arm);
        if (arm.made && k.Made()) {
            const ArmBend& top = arm.top;
            const ArmBend& bottom = arm.bottom;
            KXSetDrawStyle(L"R", L"M");
            KXGroup* nm1 = KXMakeOutline(L"Nm1", arm.flangeTop, arm.flangeBottom, nullptr);
            KXSetDrawStyle(L"R", L"IN");
            KXGroup* nm2 = KXMakeOutline(L"Nm2", arm.p1, arm.p3, nullptr);

            // Seen from the far side a widening edge's path starts at the collar's corner.
            const bool topFromCollar = farSide && top.edge == Edge::Widening;
            const bool bottomFromCollar = farSide && bottom.edge == Edge::Widening;
            ductform::gen::SetBendPathStyle(farSide, top.edge);
            KXGroup* nm3 =
                ArmOutlineOf(L"Nm3", BendPathRun(topFromCollar ? arm.p1 : arm.s0, top, true, arm.p5,
                                                 PathCorner(top, true, farSide), k.topEnd));
            ductform::gen::SetTransitionStyle(farSide, top.edge);
            KXGroup* nm4 = ductform::gen::TransitionEdge(L"Nm4", arm, true, farSide);

            ductform::gen::SetBendPathStyle(farSide, bottom.edge);
            KXGroup* nm5 = ArmOutlineOf(
                L"Nm5", BendPathRun(bottomFromCollar ? arm.p3 : arm.b0, bottom, false, arm.p6,
                                    PathCorner(bottom, false, farSide), k.bottomEnd));
            ductform::gen::SetTransitionStyle(farSide, bottom.edge);
            KXGroup* nm6 = ductform::gen::TransitionEdge(L"Nm6", arm, false, farSide);

            lines = ductform::gen::JoinArmGroups({nm1, nm2, nm3, nm4, nm5, nm6});
            outline = Silhouette(arm, k, farSide);
        }
    }
    KXSetDrawStyle(L"R", L"M");
    ductform::gen::StoreArmResult(out1, lines);
    ductform::gen::StoreArmResult(out2, outline);
    return 0;
}

}  // namespace mitredarm
}  // namespace

int KXMakeArmSectionMitred(double a, double b, double c, double d, double e, double f,
                           KXGroup** out1, KXGroup** out2) noexcept
{
    return mitredarm::Build(false, a, b, c, d, e, f, out1, out2);
}

int KXMakeArmSection2Mitred(double a, double b, double c, double d, double e, double f,
                            KXGroup** out1, KXGroup** out2) noexcept
{
    return mitredarm::Build(true, a, b, c, d, e, f, out1, out2);
}

int KXMakeArmSectionClippedMitred(double a, double b, double c, double d, double e, double f,
                                  double g, double h, KXGroup** out1, KXGroup** out2) noexcept
{
    return ductform::gen::DrawFaceOnArm(
        {.farSide = false, .arcCorners = false, .extensions = false}, a, b, c, d, e, f, g, h, out1,
        out2);
}

int KXMakeArmSectionClipped2Mitred(double a, double b, double c, double d, double e, double f,
                                   double g, double h, KXGroup** out1, KXGroup** out2) noexcept
{
    return ductform::gen::DrawFaceOnArm({.farSide = true, .arcCorners = false, .extensions = false},
                                        a, b, c, d, e, f, g, h, out1, out2);
}
