// The insulation-part fall-back of the program-part view drawing, through the builder the pipe
// commands install.
#include "tarvo/common/progparts/insulation_part.h"

namespace {

InsulationViewBuilder& Builder()
{
    static InsulationViewBuilder builder = nullptr;
    return builder;
}

}  // namespace

void SetInsulationViewBuilder(InsulationViewBuilder builder)
{
    Builder() = builder;
}

bool PipeComn_MakeInsulationBlock(host::ObjectId part, const std::wstring& blockName,
                                  const std::wstring& path, bool replace, bool doubleLine)
{
    const InsulationViewBuilder builder = Builder();
    return builder != nullptr && builder(part, path, replace, blockName, doubleLine);
}
