// The parametric-part entry: the registered dispatcher, unless a test has installed a drawer in
// its place.
#include "tarvo/common/progparts/param_part_draw.h"

#include "partgeom/kit/param_view.h"

#include "host/base/result.h"

#include <array>

namespace tarvo::progparts {
namespace {

// The values the pointer form reads.
constexpr int kPointerFormCount = 20;

// Main thread only; reset with the plug-in's process state.
ParamPartDrawer& InstalledDrawer()
{
    static ParamPartDrawer drawer = nullptr;
    return drawer;
}

// Kept apart from the test drawer, so that ResetParamPartDrawer leaves the registration standing.
ParamPartDispatcher& RegisteredDispatcher()
{
    static ParamPartDispatcher dispatcher = nullptr;
    return dispatcher;
}

}  // namespace

void SetParamPartDispatcher(ParamPartDispatcher dispatcher)
{
    RegisteredDispatcher() = dispatcher;
}

void SetParamPartDrawer(ParamPartDrawer drawer)
{
    InstalledDrawer() = drawer;
}

void ResetParamPartDrawer()
{
    InstalledDrawer() = nullptr;
}

int DrawParamPartCounted(const wchar_t* partCode, host::ObjectId blockDefinition,
                         const double* values, int count, double pad, double scale, int view)
{
    const partgeom::kit::ParamView params(values, count, pad);
    // An installed drawer wins over the dispatcher, and its result is returned unchanged.
    if (const ParamPartDrawer drawer = InstalledDrawer()) {
        // The drawer gets a bare pointer without a count, so all 20 places are filled: with count
        // 3 and pad 0, entries 3 to 19 are 0. Values from index 20 on do not reach it.
        std::array<double, kPointerFormCount> padded{};
        for (int i = 0; i < kPointerFormCount; ++i)
            padded[static_cast<std::size_t>(i)] = params[i];
        return drawer(partCode, blockDefinition, padded.data(), scale, view);
    }
    if (const ParamPartDispatcher dispatcher = RegisteredDispatcher())
        return dispatcher(partCode, blockDefinition, params, scale, view);
    return -1;
}

}  // namespace tarvo::progparts

// The count is fixed here, so values must point to at least 20 readable numbers. The function is
// noexcept, and an exception that left it would end the process; Guarded is given -1 as the result
// for that case.
int ParamPart_DrawByCode(const wchar_t* partCode, host::ObjectId blockDefinition,
                         const double* values, double scale, int view) noexcept
{
    return host::Guarded(-1, [&] {
        return tarvo::progparts::DrawParamPartCounted(partCode, blockDefinition, values,
                                                      tarvo::progparts::kPointerFormCount, 0.0,
                                                      scale, view);
    });
}
