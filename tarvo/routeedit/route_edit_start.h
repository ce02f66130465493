// Process-wide values of the route-edit loops that other commands set: the start value the duct
// palette's option loader sets at every load, the flag the size-change rework holds while it
// runs, and the two-part flag of the route search. Main thread only; the plug-in's process reset
// clears them.
#pragma once

// The start value of the route-edit loops; DuctView_LoadOptions sets it to 1.
int& RouteEditStartValue();

namespace tarvo::routeedit {

struct RouteEditFlags {
    // Set while the size-change rework runs: the part restyling then takes
    // RootComn_SetRootPartsElement instead of RootComn_SetRootPartsElement2.
    bool sizeChangeRework = false;
    // Set by a caller around RouteEdit_SearchRoute when it searches between two picked parts.
    bool twoPartSearch = false;
};

RouteEditFlags& RouteEditFlagValues();
void ResetRouteEditFlags();

// Sets a flag for the life of the object and clears it on every way out.
class ScopedRouteEditFlag {
public:
    explicit ScopedRouteEditFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ScopedRouteEditFlag() { m_flag = false; }
    ScopedRouteEditFlag(const ScopedRouteEditFlag&) = delete;
    ScopedRouteEditFlag& operator=(const ScopedRouteEditFlag&) = delete;

private:
    bool& m_flag;
};

}  // namespace tarvo::routeedit
