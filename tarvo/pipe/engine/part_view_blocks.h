// The drawing of a parametric pipe part's views from its shape and dimensions: one view built
// into a block of the working drawing (preview), or all six view drawings written for a part
// path (commit). The parametric parts register the drawers as the plug-in loads; with none
// registered (a bare test program) neither is generated. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace tarvo::pipe {

struct PartViewBlockMakers {
    // Builds view of the shape with the dimensions into the (new) block blockName.
    bool (*makeView)(int shape, const std::vector<double>& dimensions, int view,
                     const std::wstring& path, const std::wstring& blockName) = nullptr;
    // Writes the six view drawings of the shape for path.
    bool (*makeAllViews)(int shape, const std::vector<double>& dimensions,
                         const std::wstring& path) = nullptr;
};

// Registered by the parametric parts at load; empty makers withdraw them.
void SetPartViewBlockMakers(const PartViewBlockMakers& makers);

}  // namespace tarvo::pipe

// The view built into blockName; false when it was not generated.
bool MakePartViewBlocks(int shape, const std::vector<double>& dimensions, int view,
                        const std::wstring& path, const std::wstring& blockName);
// The six view drawings written for path; false when they were not generated.
bool MakeAllPartViewBlocks(int shape, const std::vector<double>& dimensions,
                           const std::wstring& path);
