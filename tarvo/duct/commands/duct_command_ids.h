// The palette controls and part codes the duct commands share.
#pragma once

namespace tarvo::duct::commands {

inline constexpr int kDrawButton = 413;           // draws a route (sends KX_MAKE_DUCT)
inline constexpr int kLinkedSectionButton = 235;  // the linked section of the route
inline constexpr wchar_t kMergeElbowCode[] = L"LJD120";
inline constexpr wchar_t kMergeReducerCode[] = L"LJD110";

}  // namespace tarvo::duct::commands
