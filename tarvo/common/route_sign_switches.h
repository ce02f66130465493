// The process-wide switches of route signs: whether annotations are kept on replaced route
// blocks, whether automatic signs are drawn, whether the carry-over is suppressed and whether a
// sign was just placed; and the values the route-edit engine sets around its re-placement of
// signs. Main thread only.
#pragma once

#include <string>

namespace tarvo::annotation {

struct RouteSignSwitches {
    bool keepRouteSigns = false;  // carry annotations and signs over to a replaced route block
    bool automaticSign = false;   // draw an automatic sign on route pieces (single-line routes)
    bool suppressCarry = false;   // the carry-over does nothing (set around line switching)
    bool signPlaced = false;      // a sign was placed; the piece's notes are not erased
};

// The one owner of the switches: the settings loading writes them, the routines read them.
RouteSignSwitches& RouteSigns();

// Set by the route-edit engine while it runs.
int& RouteEditRunFlag();
// The height text the route-edit engine hands the carry-over of a rebuilt piece.
std::wstring& RouteHeightText();
// While set, a route piece too short for its sign still gets it.
bool& ShortRouteOverride();
// Set around a rebuild after an annotation was erased: the part's block is redrawn, not replaced.
int& KeepBlockSwitch();
// Set around a rebuild after an annotation was placed or moved.
int& AnnotationMoveSwitch();
// The route-edit engine's mode value (3: a size change asked from a section drawing).
int& RouteEditMode();
// Back to the values the plug-in loads with.
void ResetRouteSignSwitches();

// Sets value for its scope and restores the previous one on every way out, exceptions included.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& value, T now) : m_value(value), m_was(value) { m_value = std::move(now); }
    ~ScopedValue() { m_value = std::move(m_was); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_value;
    T m_was;
};

}  // namespace tarvo::annotation
