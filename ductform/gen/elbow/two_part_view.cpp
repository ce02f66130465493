// The traced outlines and the two-part view assembler of the rectangular elbows with a free bend
// angle.
#include "ductform/gen/elbow/detail/two_part_view.h"

#include "ductform/gen/arm_end_views.h"
#include "ductform/gen/arms/arm_sections.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <utility>

namespace ductform::gen::elbow {
namespace {

constexpr std::size_t kMaxPathItems = 40;

template <std::size_t... I>
KXGroup* OutlineOf(const wchar_t* name, const std::array<KXEntity*, kMaxPathItems + 1>& list,
                   std::index_sequence<I...>)
{
    return KXMakeOutline(name, list[I]...);
}

// One part of a view while it is built: its drawing and its closed outline.
struct Part {
    KXGroup* drawing = nullptr;
    KXGroup* outline = nullptr;
    Part() = default;
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;
    ~Part()
    {
        KXFreeGroupAll(&drawing);
        KXFreeGroupAll(&outline);
    }
};

void CallBuilder(const PartCall& c, Part& p)
{
    const std::array<double, 8>& a = c.args;
    KXGroup** o1 = &p.drawing;
    KXGroup** o2 = &p.outline;
    switch (c.builder) {
        case PartBuilder::EndLines:
            KXMakeEndLines(a[0], a[1], a[2], o1, o2);
            break;
        case PartBuilder::EndFace:
            KXMakeEndFace(a[0], a[1], a[2], a[3], o1, o2);
            break;
        case PartBuilder::Bend:
            KXMakeArmSection(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2, 0);
            break;
        case PartBuilder::Bend2:
            KXMakeArmSection2(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2, 0);
            break;
        case PartBuilder::BendMitred:
            KXMakeArmSectionMitred(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2);
            break;
        case PartBuilder::Bend2Mitred:
            KXMakeArmSection2Mitred(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2);
            break;
        case PartBuilder::Clipped:
            KXMakeArmSectionClipped(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1, o2);
            break;
        case PartBuilder::Clipped2:
            KXMakeArmSectionClipped2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1, o2);
            break;
        case PartBuilder::ClippedMitred:
            KXMakeArmSectionClippedMitred(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1, o2);
            break;
        case PartBuilder::Clipped2Mitred:
            KXMakeArmSectionClipped2Mitred(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1,
                                           o2);
            break;
        case PartBuilder::Square:
            KXMakeArmSectionStraight(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2);
            break;
        case PartBuilder::Square2:
            KXMakeArmSection2Straight(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2);
            break;
        case PartBuilder::ClippedSquare:
            KXMakeArmSectionClippedStraight(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1,
                                            o2);
            break;
        case PartBuilder::ClippedSquare2:
            KXMakeArmSectionClipped2Straight(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1,
                                             o2);
            break;
        case PartBuilder::Kink:
            KXMakeArmSectionStraightRun(a[0], a[1], a[2], a[3], a[4], a[5], a[6], o1, o2);
            break;
        case PartBuilder::Kink2:
            KXMakeArmSection2StraightRun(a[0], a[1], a[2], a[3], a[4], a[5], a[6], o1, o2);
            break;
    }
}

// Builds the part, moves both its lists and, when the call says so, mirrors them in the y axis.
bool BuildPart(const PartCall& c, ItemPool& items, Part& p)
{
    CallBuilder(c, p);
    if (p.drawing == nullptr || p.outline == nullptr)
        return false;
    for (KXGroup* g : {p.drawing, p.outline})
        KXMoveGroup(1, g, c.dx, c.dy);
    if (c.mirror) {
        const KXEntity* axis = NewAxis(items, false);
        if (axis == nullptr)
            return false;
        for (KXGroup* g : {p.drawing, p.outline})
            KXMirrorGroup(g, axis);
    }
    return true;
}

// The pieces of target cut at the outline by the rule; null, with count 0, when none.
KXGroup* Cut(double offset, int rule, const KXGroup* outline, const KXGroup* target, int& count)
{
    KXGroup* out = nullptr;
    count = 0;
    (void)KXCLPC(offset, rule, 0, 0, outline, target, &out, &count);
    if (out == nullptr)
        count = 0;
    return out;
}

}  // namespace

KXGroup* TracePath(ItemPool& items, GroupPool& groups, const wchar_t* name,
                   std::initializer_list<PathRun> runs)
{
    std::array<KXEntity*, kMaxPathItems + 1> list{};
    std::size_t n = 0;
    for (const PathRun& run : runs) {
        for (std::size_t i = 0; i < run.size(); ++i) {
            const PathStep& s = run[i];
            if (n + 2 > kMaxPathItems)
                return nullptr;
            KXEntity* p = NewXY(items, s.at.x, s.at.y);
            if (p == nullptr)
                return nullptr;
            // The last vertex of a run ends its chain; the next run starts a new one.
            if (i + 1 == run.size())
                KXMarkEntity(p);
            list[n++] = p;
            if (s.arc) {
                KXEntity* c = NewCircleAt(items, s.centre.x, s.centre.y, s.radius);
                if (c == nullptr)
                    return nullptr;
                KXSetArcOptions(c, s.clockwise ? L"(CW)" : L"(CCW)");
                list[n++] = c;
            }
        }
    }
    return groups.Keep(OutlineOf(name, list, std::make_index_sequence<kMaxPathItems + 1>{}));
}

KXGroup* AssembleTwoPartView(const TwoPartView& view)
{
    ItemPool items;
    GroupPool groups;
    KXGroup* visible = nullptr;
    {
        Part end, body;
        if (!BuildPart(view.end, items, end) || !BuildPart(view.body, items, body))
            return nullptr;
        Part& front = view.front == Front::Body ? body : end;
        Part& back = view.front == Front::Body ? end : body;
        int count = 0;
        KXGroup* behind = groups.Keep(Cut(0.0, 0, front.outline, back.drawing, count));
        KXGroup* inFront = groups.Keep(std::exchange(front.drawing, nullptr));
        visible = groups.Keep(JoinPresent(groups, {inFront, behind}));
        if (visible == nullptr)
            return nullptr;
        KXSetMean(visible, kMeanOutline);
    }
    KXGroup* hiding = nullptr;
    {
        // The parts are built again: the visible pass has cut and handed out its lists.
        Part end, body;
        if (!BuildPart(view.end, items, end) || !BuildPart(view.body, items, body))
            return nullptr;
        const double margin = 0.02 * ProjectFactor();
        int bodyCount = 0, endCount = 0;
        KXGroup* bodyOutside = groups.Keep(Cut(margin, 1, end.outline, body.outline, bodyCount));
        KXGroup* endOutside = groups.Keep(Cut(-margin, 1, body.outline, end.outline, endCount));
        KXGroup* joined = nullptr;
        if (bodyCount == 0)
            joined = endOutside;
        else if (endCount == 0)
            joined = bodyOutside;
        else
            joined = groups.Keep(JoinPresent(groups, {bodyOutside, endOutside}));
        if (joined != nullptr) {
            hiding = groups.Keep(KXChainGroup(joined));
            if (hiding != nullptr)
                KXSetMean(hiding, kMeanHiding);
        }
    }
    KXGroup* points = JoinedConnections(groups, items, view.first.x, view.first.y,
                                        view.second.x, view.second.y);
    if (points == nullptr)
        return nullptr;
    return JoinPresent(groups, {visible, hiding, points});
}

}  // namespace ductform::gen::elbow
