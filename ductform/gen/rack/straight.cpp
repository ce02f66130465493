// LRDF0 and LRDF1: a straight piece of ladder-type cable rack. LRDF0 draws the detailed plan as
// the two side rails with their end lines, LRDF1 as the rails with a rung every 300 units (pitch
// and rungs shortened in plan for a sloped piece); both draw the same section and the same
// simplified plan of the two outer rail lines. Even types repeat the odd ones.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/rack/rack_kit.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <cmath>
#include <numbers>

namespace {
namespace straight {

using ductform::kMeanConnection;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinMade;
using ductform::gen::NewXY;
namespace rk = ductform::gen::rack;

enum class Plan { SideRails, Rungs };

struct Record {
    double w = 0.0;
    double l = 0.0;  // length in plan, or the section's height
    double a = 0.0;  // inclination in degrees (rung plan only)
};

// The rectangle the rack covers from x0 to x1, stamped as the hiding outline.
KXGroup* Hiding(GroupPool& groups, ItemPool& items, double x0, double x1, double halfW)
{
    KXSetDrawStyle(L"R", L"M");
    KXGroup* outline = groups.Keep(rk::ClosedOutline(
        items, L"N1", {{x0, -halfW}, {x1, -halfW}, {x1, halfW}, {x0, halfW}}));
    if (outline != nullptr)
        KXSetMean(outline, kMeanHiding);
    return outline;
}

KXGroup* DetailedPlan(const Record& r, Plan plan, double u)
{
    const double halfW = r.w / 2.0;
    double f = 1.0;
    if (plan == Plan::Rungs && r.a != 0.0)
        f = r.l / (r.l / std::cos(r.a * std::numbers::pi / 180.0));
    std::vector<double> centres;
    if (plan == Plan::Rungs) {
        auto made = rk::RungCentres(r.l, rk::kFirstRung * u * f, rk::kRungPitch * u * f,
                                    rk::kRungRemainder * u * f);
        if (!made)
            return nullptr;
        centres = std::move(*made);
    }
    ItemPool items;
    GroupPool groups;
    KXSetDrawStyle(L"R", L"W");
    const rk::RailLines minus = rk::RailPair(items, L"N1", L"N3", 0.0, r.l, -halfW, u);
    const rk::RailLines plus = rk::RailPair(items, L"N2", L"N4", 0.0, r.l, halfW, u);
    KXGroup* n1 = groups.Keep(minus.face);
    KXGroup* n2 = groups.Keep(plus.face);
    KXGroup* n3 = groups.Keep(minus.inner);
    KXGroup* n4 = groups.Keep(plus.inner);
    if (n1 == nullptr || n2 == nullptr || n3 == nullptr || n4 == nullptr)
        return nullptr;
    KXGroup* visible = nullptr;
    if (plan == Plan::SideRails) {
        KXGroup* n5 = groups.Keep(rk::Segment(items, L"N5", 0.0, halfW, 0.0, -halfW));
        KXGroup* n6 = groups.Keep(rk::Segment(items, L"N6", r.l, halfW, r.l, -halfW));
        if (n5 == nullptr || n6 == nullptr)
            return nullptr;
        visible = JoinMade(groups, {n1, n2, n3, n4, n5, n6}, kMeanOutline);
    } else {
        visible = JoinMade(groups, {n1, n2, n3, n4}, kMeanOutline);
        const int count = static_cast<int>(centres.size());
        const int batched = rk::BatchedRungs(count);
        const double half = rk::kRungHalfWidth * u * f;
        const double inner = halfW - rk::kRailWidth * u;
        auto line = [&](const std::array<wchar_t, 4>& name, double x) {
            return rk::Segment(items, name.data(), x, inner, x, -inner);
        };
        // A batch lists the first lines of its 15 rungs, then their second lines; the rest
        // go rung by rung.
        for (int start = 0; start < count; start += start < batched ? rk::kRungBatch : 1) {
            const int end = start < batched ? start + rk::kRungBatch : start + 1;
            for (int pass = 0; pass < 2; ++pass) {
                for (int k = start; k < end; ++k) {
                    const rk::RungNames names = rk::NameOfRung(k, count);
                    const double x = centres[static_cast<std::size_t>(k)] + (pass == 0 ? -half : half);
                    KXGroup* piece = line(pass == 0 ? names.first : names.second, x);
                    if (piece == nullptr)
                        return nullptr;
                    KXSetMean(piece, kMeanOutline);
                    KXJoinGroups(visible, piece);
                }
            }
        }
    }
    if (visible == nullptr)
        return nullptr;
    KXGroup* hiding = Hiding(groups, items, 0.0, r.l, halfW);
    return groups.JoinAll({visible, hiding});
}

KXGroup* Section(const Record& r, double u)
{
    const double hw = r.w / 2.0;
    const double hh = r.l / 2.0;
    const double rail = rk::kRailWidth * u;
    ItemPool items;
    GroupPool groups;
    KXSetDrawStyle(L"R", L"W");
    KXGroup* left = groups.Keep(rk::ClosedOutline(
        items, L"N1", {{-hw, hh}, {-hw, -hh}, {-hw + rail, -hh}, {-hw + rail, hh}}));
    KXGroup* right = groups.Keep(rk::ClosedOutline(
        items, L"N2", {{hw, hh}, {hw, -hh}, {hw - rail, -hh}, {hw - rail, hh}}));
    const rk::PlateLines plate = rk::BottomPlate(items, L"N3", L"N4", hw - rail, -hh, u);
    KXGroup* n3 = groups.Keep(plate.upper);
    KXGroup* n4 = groups.Keep(plate.lower);
    if (left == nullptr || right == nullptr || n3 == nullptr || n4 == nullptr)
        return nullptr;
    KXGroup* visible = JoinMade(groups, {left, right, n3, n4}, kMeanOutline);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* hiding = groups.Keep(
        rk::ClosedOutline(items, L"N10", {{-hw, hh}, {-hw, -hh}, {hw, -hh}, {hw, hh}}));
    KXGroup* point = groups.Keep(KXNewGroup(NewXY(items, 0.0, 0.0)));
    if (visible == nullptr || hiding == nullptr || point == nullptr)
        return nullptr;
    KXSetMean(hiding, kMeanHiding);
    KXSetMean(point, kMeanConnection);
    return groups.JoinAll({visible, hiding, point});
}

KXGroup* SimplePlan(const Record& r)
{
    const double hw = r.w / 2.0;
    const double hl = r.l / 2.0;
    ItemPool items;
    GroupPool groups;
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = groups.Keep(rk::Segment(items, L"N1", -hl, -hw, hl, -hw));
    KXGroup* n2 = groups.Keep(rk::Segment(items, L"N2", -hl, hw, hl, hw));
    if (n1 == nullptr || n2 == nullptr)
        return nullptr;
    KXGroup* visible = JoinMade(groups, {n1, n2}, kMeanOutline);
    // The hiding rectangle covers the rails as drawn, centred on the origin like them.
    KXGroup* hiding = Hiding(groups, items, -hl, hl, hw);
    return groups.JoinAll({visible, hiding});
}

std::int32_t Generate(const char* code, Plan plan, std::uint32_t type, const double* record,
                      KXGroup** out) noexcept
{
    const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow(code);
    rk::PlainStyleOnExit plainOnExit;
    // A type not drawn leaves the caller's pointer alone; every other refusal clears it.
    if (!row.Accepts(type)) {
        KXSetDrawStyle(L"R", L"M");
        return -1;
    }
    if (out != nullptr)
        *out = nullptr;
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, out, f))
        return -1;
    const double u = ductform::ProjectFactor();
    const double limit = ductform::gen::SizeLimit();
    Record r{f[0], f[1], 0.0};
    KXGroup* list = nullptr;
    if (type == 1 || type == 2) {
        if (plan == Plan::SideRails && r.w <= 0.0)
            return -1;
        if (plan == Plan::Rungs) {
            r.a = f[2];
            // At 90 degrees and beyond the pitch vanishes or turns back: no run is drawn.
            if (r.l <= 0.0 || !std::isfinite(r.a) || std::fabs(r.a) >= 90.0)
                return -1;
        }
        list = DetailedPlan(r, plan, u);
    } else if (type == 3 || type == 4) {
        if (r.l > limit)
            return -1;
        list = Section(r, u);
    } else {
        list = SimplePlan(r);
    }
    return ductform::gen::LeaveFrame(list, out);
}

}  // namespace straight
}  // namespace

std::int32_t LRDF0(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return straight::Generate("LRDF0", straight::Plan::SideRails, type, record, result);
}

std::int32_t LRDF1(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return straight::Generate("LRDF1", straight::Plan::Rungs, type, record, result);
}
