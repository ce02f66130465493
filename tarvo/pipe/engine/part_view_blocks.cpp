// The registry of the parametric pipe part view drawers, filled by the parametric parts at load.
#include "tarvo/pipe/engine/part_view_blocks.h"

namespace {

tarvo::pipe::PartViewBlockMakers& Makers()
{
    static tarvo::pipe::PartViewBlockMakers makers;
    return makers;
}

}  // namespace

namespace tarvo::pipe {

void SetPartViewBlockMakers(const PartViewBlockMakers& makers)
{
    Makers() = makers;
}

}  // namespace tarvo::pipe

bool MakePartViewBlocks(int shape, const std::vector<double>& dimensions, int view,
                        const std::wstring& path, const std::wstring& blockName)
{
    const auto make = Makers().makeView;
    return make != nullptr && make(shape, dimensions, view, path, blockName);
}

bool MakeAllPartViewBlocks(int shape, const std::vector<double>& dimensions,
                           const std::wstring& path)
{
    const auto make = Makers().makeAllViews;
    return make != nullptr && make(shape, dimensions, path);
}
