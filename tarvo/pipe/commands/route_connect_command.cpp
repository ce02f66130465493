// The route connection command: picking the two routes, with the refusals of routes that
// cannot be joined, and the hand-over to the connection engine.
#include "tarvo/pipe/commands/route_connect_command.h"

#include "tarvo/pipe/commands/route_connect.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/view.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr wchar_t kPickFirstRoute[] = L"\n配管経路を選択:";
constexpr wchar_t kPickOtherRoute[] = L"\n高さが違う配管を選択:";
constexpr wchar_t kNotPipeRoute[] = L"配管経路ではありません。";
constexpr wchar_t kNeedOtherHeight[] = L"高さの違う経路を選択してください。";
constexpr wchar_t kNeedParallel[] = L"平行な経路を選択してください。";
constexpr wchar_t kCannotConnectHere[] = L"この経路には接続できません。";
// The ERRNO value that tells an empty answer from a pick that missed.
constexpr int kEmptyPickErrno = 52;
constexpr double kParallelToleranceDeg = 0.05;

void PickWarning(const wchar_t* text)
{
    (void)host::ShowMessageBox({}, text, tarvo::LoadText(tarvo::res::kCaption),
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
}

// A missing record and an empty one count the same.
bool HasRecord(host::ObjectId id, const wchar_t* app)
{
    const auto record = hostutil::XDataStrings(id, app);
    return record && !record->empty();
}

// The text before the first bar of the first string, so "1|A" gives "1". Without a bar, find
// returns npos and substr keeps the whole string.
std::wstring LinkKind(host::ObjectId id)
{
    const auto link = hostutil::XDataStrings(id, L"KX_LINK");
    if (!link || link->empty())
        return {};
    return link->front().substr(0, link->front().find(L'|'));
}

double PickDegrees(const host::Point3d& from, const host::Point3d& to)
{
    double degrees = host::AngleOf(from, to) * 180.0 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360.0;
    return degrees;
}

// Whether the directions are parallel (either way) within the tolerance.
bool ParallelDirections(double a, double b)
{
    // Reduces the difference to half a turn, then tests both of its edges, as nearly parallel
    // directions can land just below 180: 359.98 and 180 leave 179.98, which is 0.02 short and
    // passes.
    const double difference = std::fmod(std::fabs(a - b), 180.0);
    return difference < kParallelToleranceDeg || 180.0 - difference < kParallelToleranceDeg;
}

struct PickedEnds {
    host::Point3d first, second;
};

std::optional<PickedEnds> PickEnds(host::ObjectId route)
{
    PickedEnds ends;
    if (RuleComn_rootPoint(route, ends.first, ends.second, false) != 0)
        return std::nullopt;
    return ends;
}

void ShowPicked(host::ObjectId id, host::RedrawMode mode)
{
    (void)host::Redraw(id, static_cast<int>(mode));
}

enum class SecondPick { Accepted, Refused };

// The checks of the second route against the first; the alignment and overlap of the result.
SecondPick CheckSecondRoute(tarvo::pipe::RoutePickResult& result, host::ObjectId second,
                            int rMode)
{
    // Needs a first route in the result; the picking loop calls this only when there is one.
    const host::ObjectId first = result.inPickOrder.front();
    const double firstHeight = host::WtoF(tarvo::pipe::PartAttribute(first, L"S401"));
    const double secondHeight = host::WtoF(tarvo::pipe::PartAttribute(second, L"S401"));
    // The heights are compared exactly, as the engine does, so a pair it would refuse silently
    // gets a warning here.
    if (second == first || firstHeight == secondHeight) {
        PickWarning(kNeedOtherHeight);
        return SecondPick::Refused;
    }
    const host::ObjectId lower = firstHeight < secondHeight ? first : second;
    const host::ObjectId upper = lower == first ? second : first;
    const auto lowerEnds = PickEnds(lower);
    const auto upperEnds = PickEnds(upper);
    if (!lowerEnds || !upperEnds) {
        PickWarning(kNotPipeRoute);
        return SecondPick::Refused;
    }
    const host::Point3d& g = lowerEnds->first;
    const host::Point3d& h = lowerEnds->second;
    const host::Point3d& l = upperEnds->first;
    const host::Point3d& m = upperEnds->second;
    const double lowerDeg = PickDegrees(g, h);
    const double across = (lowerDeg + 90.0) * std::numbers::pi / 180.0;
    // Lines square to the lower route at each of its ends divide the plan into before, beside and
    // beyond the route. The sides of the upper route's two ends against both lines tell how the
    // routes lie.
    const host::Point3d o{g.x + 1000 * std::cos(across), g.y + 1000 * std::sin(across), 0.0};
    const host::Point3d t{h.x + 1000 * std::cos(across), h.y + 1000 * std::sin(across), 0.0};
    const int sideF = PipeComn_SideOfLine(g, o, l);
    const int sideI = PipeComn_SideOfLine(g, o, m);
    const int sideN = PipeComn_SideOfLine(h, t, l);
    const int sideM = PipeComn_SideOfLine(h, t, m);

    const double upperDeg = PickDegrees(l, m);
    // The option lifts the direction check only together with R.
    const bool anyDirection =
        rMode != 0 && tarvo::ReadOption(L"RCONNECT").find(L",NOPARALLEL") != std::wstring::npos;
    if (!anyDirection && !ParallelDirections(lowerDeg, upperDeg)) {
        // With R the routes may also cross at a right angle.
        if (rMode == 0 || !ParallelDirections(PickDegrees(g, o), upperDeg)) {
            PickWarning(kNeedParallel);
            return SecondPick::Refused;
        }
    }

    // A point on a line has no side and is counted as agreeing with the reference, so a route that
    // merely touches the line is still apart. With the lower route from 0 to 1000 along x, an
    // upper one from 1000 to 2000 gives sides 1, 1, 0, 1 and is apart.
    const int reference = sideF != 0 ? sideF : sideI;
    const auto orReference = [&](int side) { return side != 0 ? side : reference; };
    const bool apart = reference == orReference(sideI) && reference == orReference(sideN) &&
                       reference == orReference(sideM);
    if (!apart) {
        // The first end found on a line decides. For a lower route from 0 to 1000, an upper one
        // from 500 to 1000 gives 1, 1, 2, 0 and alignment 4; one from 500 to 1500 gives 1, 1, 2, 1
        // and counts as overlap. The engine only asks whether the alignment is 0.
        if (sideF == 0)
            result.endAlignment = 1;
        else if (sideI == 0)
            result.endAlignment = 2;
        else if (sideN == 0)
            result.endAlignment = 3;
        else if (sideM == 0)
            result.endAlignment = 4;
        else {
            result.overlap = 1;
            if (rMode != 0) {
                // Taken back because the same result goes on to the next attempt at the second
                // route.
                result.overlap = 0;
                PickWarning(kCannotConnectHere);
                return SecondPick::Refused;
            }
        }
    }
    result.byHeight = {lower, upper};
    return SecondPick::Accepted;
}

bool PipePaletteExists()
{
    const tarvo::pipe::PipePaletteReads* reads = tarvo::pipe::PaletteReads();
    return reads != nullptr && reads->LivePalette() != nullptr;
}

}  // namespace

int PipeComn_SideOfLine(const host::Point3d& p, const host::Point3d& q, const host::Point3d& r)
{
    // The cross product of p-q and p-r: 2 is left of the direction from p to q, 1 is right. It
    // grows with the length of p-q, so with the 1000 long lines used above 0.01 means a distance
    // of 0.00001.
    const double product = (r.y - p.y) * (q.x - p.x) - (r.x - p.x) * (q.y - p.y);
    if (std::fabs(product) < 0.01)
        return 0;
    return product > 0 ? 2 : 1;
}

int PipeComn_PickRoutesToConnect(tarvo::pipe::RoutePickResult& result, int rMode)
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
    int status = static_cast<int>(host::Status::Normal);
    while (result.inPickOrder.size() < 2) {
        host::PromptOptions options;
        options.prompt = result.inPickOrder.empty() ? kPickFirstRoute : kPickOtherRoute;
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        status = static_cast<int>(answer.status);
        if (answer.status == host::Status::Cancel)
            break;
        if (answer.status != host::Status::Normal) {
            // An empty answer ends the picking with status Normal and perhaps fewer than two
            // routes, which the engine then refuses silently. Any other miss asks again.
            if (host::GetVarInt(L"ERRNO") == kEmptyPickErrno) {
                status = static_cast<int>(host::Status::Normal);
                break;
            }
            continue;
        }
        const host::ObjectId picked = answer.value.entity;
        // Entities without both records are passed over without a word; those that have them but
        // are no pipe route get the warning below.
        if (picked.IsNull() || !HasRecord(picked, L"KX_LINK") ||
            !HasRecord(picked, kxcomn::kAttributeApp))
            continue;
        if (LinkKind(picked) != L"1" || PipeComn_PgetPartsType(picked) != 1) {
            PickWarning(kNotPipeRoute);
            continue;
        }
        // Checked before it is stored, so after a refusal the first route stays picked and only
        // the second is asked for again.
        if (!result.inPickOrder.empty() &&
            CheckSecondRoute(result, picked, rMode) == SecondPick::Refused)
            continue;
        result.inPickOrder.push_back(picked);
        result.points.push_back(answer.value.point);
        if (result.inPickOrder.size() == 1) {
            // Holds just the first route for now; CheckSecondRoute replaces it with the pair,
            // lower route first.
            result.byHeight = {picked};
            ShowPicked(picked, host::RedrawMode::Highlight);
        }
    }
    // Reached on every way out of the loop, cancel included, so no route stays highlighted.
    for (const host::ObjectId id : result.inPickOrder)
        ShowPicked(id, host::RedrawMode::Unhighlight);
    return status;
}

namespace tarvo::pipe {

void PipeView_RouteConnect()
{
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
        CSecCtrl::kSectionDrawingRole)
        return;
    // The engine reads the palette's inner radius and R button: without the palette there is
    // nothing to connect with.
    if (!PipePaletteExists()) {
        host::Print(kRouteConnectNeedsPalette);
        return;
    }
    // Read once, so the picking checks and the engine work with the same R setting even if the
    // palette changes during the picks.
    const int rMode = tarvo::pipe::LivePaletteRadiusBend() ? 1 : 0;
    RoutePickResult picked;
    if (PipeComn_PickRoutesToConnect(picked, rMode) == static_cast<int>(host::Status::Cancel))
        return;
    (void)PipeComn_RouteConnect(0, picked.endAlignment, picked.overlap, rMode, picked.points,
                                picked.inPickOrder, picked.byHeight, nullptr, nullptr);
}

}  // namespace tarvo::pipe
