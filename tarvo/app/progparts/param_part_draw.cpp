// The parametric-part entry: the dispatcher, unless a test has installed a drawer in its place.
#include "tarvo/app/progparts/param_part_draw.h"

#include "tarvo/equipment/paramparts/param_dispatch.h"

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

}  // namespace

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
    if (const ParamPartDrawer drawer = InstalledDrawer()) {
        std::array<double, kPointerFormCount> padded{};
        for (int i = 0; i < kPointerFormCount; ++i)
            padded[static_cast<std::size_t>(i)] = params[i];
        return drawer(partCode, blockDefinition, padded.data(), scale, view);
    }
    return paramparts::DrawParamPart(partCode, blockDefinition, params, scale, view);
}

}  // namespace tarvo::progparts

int ParamPart_DrawByCode(const wchar_t* partCode, host::ObjectId blockDefinition,
                         const double* values, double scale, int view) noexcept
{
    return host::Guarded(-1, [&] {
        return tarvo::progparts::DrawParamPartCounted(partCode, blockDefinition, values,
                                                      tarvo::progparts::kPointerFormCount, 0.0,
                                                      scale, view);
    });
}
