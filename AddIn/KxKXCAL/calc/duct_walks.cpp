// The duct and refrigerant walks from a terminal towards the source, and the reducers a duct
// walk puts along a piece where the size it needs grows at the fittings it feeds.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/calc/branch_walk.h"

#include "host/editor/command_line.h"

#include <algorithm>
#include <array>

namespace {

constexpr wchar_t kOrderFailed[] = L"\nダクト経路の並び替えが失敗しました";
constexpr wchar_t kReducerFailed[] = L"\nホッパーの作成が失敗しました";

// A duct size and the results that go with it.
struct SizedDuct {
    double width = 0.0, height = 0.0;
    double airVolume = 0.0;
    DuctCheckValues result;
};

// The reducer export's three values of a size: width, height and width again, whole mm.
std::array<int, 3> ReducerSizes(const SizedDuct& size)
{
    const int width = static_cast<int>(size.width);
    return {width, static_cast<int>(size.height), width};
}

}  // namespace

bool cKXCAL_ComFunc::WalkDuctBranch(host::ObjectId start, const DuctSizingParams& params,
                                    host::ObjectId& stopped)
{
    stopped = start;
    return WalkBranch(
        start, stopped, [&](host::ObjectId id) { return SetTerminalAirflow(id); },
        [&](host::ObjectId id) {
            double airVolume = 0.0;
            return SumChildAirflow(id, airVolume) && SizeDuctForAirflow(id, airVolume, params) &&
                   CheckDuctReducer(id, params);
        });
}

bool cKXCAL_ComFunc::WalkRefrigerantBranch(host::ObjectId start,
                                           const CalRefrigerantSettings& settings,
                                           host::ObjectId& stopped)
{
    stopped = start;
    for (const std::wstring& table : settings.tableTexts)
        if (!table.empty() && !LoadRefrigerantSizeTable(settings.unitKind, table))
            return false;
    return WalkBranch(
        start, stopped, [&](host::ObjectId id) { return SetUnitCapacity(id, settings); },
        [&](host::ObjectId id) {
            double capacity = 0.0;
            int units = 0;
            return SumChildCapacity(id, settings, capacity, units) &&
                   SizeRefrigerantPipe(id, settings, capacity, units);
        });
}

bool cKXCAL_ComFunc::CheckDuctReducer(host::ObjectId id, const DuctSizingParams& params)
{
    const CalElement* element = ElementOf(id);
    host::ObjectIdList linked;
    if (element == nullptr || kxcal::CalMain_GetLinkRootEX(id, linked) == 0 || linked.empty())
        return true;
    host::ObjectId next;
    (void)FindChildDuctPiece(*element, linked, next);
    if (!next.IsNull()) {
        const CalElement* below = ElementOf(next);
        if (below != nullptr && below->width == element->width && below->height == element->height)
            return true;
    } else {
        double airVolume = 0.0;
        (void)FindChildAirflow(*element, linked, next, airVolume);
        if (airVolume == element->airVolume)
            return true;
    }
    host::ObjectIdList ordered;
    int endFlag = 1;
    if (!GetFittingsByDistance(*element, next, linked, ordered, endFlag)) {
        host::Print(kOrderFailed);
        return false;
    }
    if (!PlaceReducersAlongPiece(*element, next, ordered, params, endFlag)) {
        host::Print(kReducerFailed);
        return false;
    }
    return true;
}

bool cKXCAL_ComFunc::PlaceReducersAlongPiece(CalElement element, host::ObjectId next,
                                             const host::ObjectIdList& ordered,
                                             const DuctSizingParams& params, int endFlag)
{
    const CalElement* below = ElementOf(next);
    double baseAirVolume = below != nullptr ? below->airVolume : 0.0;
    SizedDuct running, minimum;
    const int nextShape = GetDuctShapeKind(next);
    if (below != nullptr && (nextShape == 1 || nextShape == 2)) {
        running = {below->width,
                   below->height,
                   below->airVolume,
                   {below->airVolume, below->velocity, below->unitLoss, below->pressureLoss}};
        host::ObjectId childPiece;
        if (!FindChildDuctPiece(element, ordered, childPiece) || childPiece.IsNull())
            return false;
        (void)GetElementSize(childPiece, minimum.width, minimum.height);
    } else {
        (void)SizeDuctElement(element.id, baseAirVolume, params, running.width, running.height,
                              running.result, true);
        running.airVolume = baseAirVolume;
    }
    host::ObjectId piece = element.id;
    host::ObjectIdList terminalSide, sourceSide;  // the first and the second group
    host::ObjectId lastSourcePart;
    for (const host::ObjectId fitting : ordered) {
        const CalElement* outlet = ElementOf(fitting);
        if (outlet == nullptr)
            continue;
        const double load = outlet->airVolume + baseAirVolume;
        SizedDuct needed;
        needed.airVolume = load;
        if (!SizeDuctElement(piece, load, params, needed.width, needed.height, needed.result,
                             false)) {
            terminalSide.push_back(fitting);
            continue;
        }
        // Never smaller than what lies on the terminal side: sizes do not shrink to the source.
        needed.width = std::max(needed.width, minimum.width);
        needed.height = std::max(needed.height, minimum.height);
        if (needed.width == running.width && needed.height == running.height) {
            terminalSide.push_back(fitting);
            continue;
        }
        // The piece's start side takes the first size: the terminal side's when the fittings
        // are ordered from the start.
        const SizedDuct& startSize = endFlag == 1 ? running : needed;
        const SizedDuct& endSize = endFlag == 1 ? needed : running;
        host::Point3d point;
        if (!GetReducerPoint(piece, fitting, startSize.width, startSize.height, endSize.width,
                             endSize.height, endFlag, point, true)) {
            terminalSide.push_back(fitting);
            continue;
        }
        if (IsDoubleLineFittingOnRun(piece, ordered, endFlag, point))
            continue;
        const std::array<int, 3> first = ReducerSizes(startSize), second = ReducerSizes(endSize);
        host::ObjectId startPart, reducer, endPart;
        if (CreateReducer(piece, point, first, second, startPart, reducer, endPart) == 0) {
            terminalSide.push_back(fitting);  // no reducer export: sized without reducers
            continue;
        }
        if (startPart.IsNull() || reducer.IsNull() || endPart.IsNull())
            return false;
        sourceSide.push_back(fitting);
        const host::ObjectId terminalPart = endFlag == 1 ? startPart : endPart;
        const host::ObjectId sourcePart = endFlag == 1 ? endPart : startPart;
        // Both parts count as walked: the walk goes on from the source-side part's parent.
        const auto values = [](const SizedDuct& size) {
            return SplitValues{1, size.result.velocity, size.result.unitLoss,
                               size.result.pressureLoss};
        };
        if (!AddSplitElement(piece, terminalPart, reducer, terminalSide, running.airVolume,
                             running.width, running.height, values(running), 1) ||
            !AddSplitElement(piece, sourcePart, reducer, sourceSide, load, needed.width,
                             needed.height, values(needed), 2))
            return false;
        if (CalElement* split = ElementOf(piece)) {
            split->parent = {};
            split->children.clear();
        }
        running = needed;
        minimum = needed;
        baseAirVolume = load;
        piece = sourcePart;
        lastSourcePart = sourcePart;
        terminalSide.clear();
        sourceSide.clear();
    }
    if (!lastSourcePart.IsNull())
        (void)ReplaceChildId(element.id, lastSourcePart);
    return true;
}
