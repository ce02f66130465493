// Test support for the fitting generators: a summary of a generated list (named pieces, styles,
// connection points) and a checker of the structural rules every successful list keeps.
#pragma once

#include "ductform/gen/generators.h"
#include "ductform/model/entity_model.h"
#include "ductform/model/library_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ductform::test {

// The library's state for one case: reset, then the project code and the customer flag set;
// reset again when the case ends, so no case sees another's.
struct StateScope {
    explicit StateScope(int project = 1, int customer = 0)
    {
        ResetLibraryState();
        KXSetProject(project);
        SetRVMFlag(customer);
    }
    ~StateScope() { ResetLibraryState(); }
    StateScope(const StateScope&) = delete;
    StateScope& operator=(const StateScope&) = delete;
};

// One node of a generated list, as the tests compare it.
struct NodeView {
    std::int32_t kind = 0;
    std::int32_t meaning = 0;
    std::int16_t hatchRole = 0;
    std::int64_t lineType = 0;
    std::int32_t widthClass = 0;
    std::wstring name;
    double v[8] = {};
    const KXHatchRecord* hatch = nullptr;  // the node's own record, while the list lives
};

std::vector<NodeView> Nodes(const KXGroup* list);
// The nodes with the meaning code, in list order.
std::vector<NodeView> NodesWithMeaning(const KXGroup* list, std::int32_t meaning);
// Expects the line pieces of the named group with the meaning to be expected, in order, each
// (x1, y1, x2, y2) with its y values scaled by sy, within 1e-9.
void ExpectLinePieces(const KXGroup* list, const std::wstring& name, std::int32_t meaning,
                      const std::vector<std::array<double, 4>>& expected, double sy = 1);
// Expects exactly two connection points, at (x1, y1) and (x2, y2), within 1e-9.
void ExpectTwoConnections(const KXGroup* list, std::array<double, 4> expected);
// The x, y of the connection points (meaning 4), in list order.
std::vector<std::array<double, 2>> ConnectionPoints(const KXGroup* list);
// The first node whose name is name; null when none.
const NodeView* FindNamed(const std::vector<NodeView>& nodes, const std::wstring& name);

// A generated list owned by a test: status and list of one generator call.
struct GeneratedList {
    std::int32_t status = 0;
    KXGroup* list = nullptr;
    GeneratedList(KXFittingGenerator generator, std::uint32_t type, const double* record);
    GeneratedList(const GeneratedList&) = delete;
    GeneratedList& operator=(const GeneratedList&) = delete;
    ~GeneratedList();
};

// The line pieces {x1, y1, x2, y2} of the nodes named name plus one running letter and carrying
// the meaning, in list order.
std::vector<std::array<double, 4>> LinePieces(const KXGroup* list, const std::wstring& name,
                                              std::int32_t meaning);

// Compares the items of meaning 1 and 2 of b with those of a mapped by (x, y) -> (sx x, sy y):
// same kinds in the same order, lines end for end, circles and arcs by centre, radius and end
// points, hatch records with spacings scaled by |sx| when the map is a pure scale. Returns the
// differences, empty when none.
std::string CompareMapped(const KXGroup* a, const KXGroup* b, double sx, double sy);

struct CheckOptions {
    // The hiding outline is one closed loop (false for a plate drawn edge-on, a single segment).
    bool closedHiding = true;
    // The connection points lie on the hiding outline.
    bool connectionsOnHiding = true;
    // Outlines (meaning 1) of these group names may reach outside the hiding loop, where a
    // fitting draws lines beyond its contour (end lines standing past a duct, for instance).
    std::vector<std::wstring> mayStandOutside{};
    // Items of these kinds (of meaning 1) may reach outside the hiding loop: end faces drawn as
    // ellipses where the outline follows them by a polyline.
    std::vector<std::int32_t> kindsMayStandOutside{};
    // Marker points (kind 99), which the caller collects and never draws, may be in the list.
    bool markers = false;
};

// The rules every successful list keeps: item kinds 1-5, meaning codes 0-4, at least one
// meaning-1 node; when closed, the meaning-2 pieces chain (by end points) into one closed loop
// of positive area, the meaning-4 points lie on it and sampled points of every meaning-1 item lie
// inside or on it. Returns the broken rules, empty when all hold. area receives the loop's area.
std::string CheckGeneratedList(const KXGroup* list, const CheckOptions& options = {},
                               double* area = nullptr);

// The area of the closed loop that the hiding outline's lines and arcs make, computed exactly:
// the polygon of the pieces' ends plus the circular segment of every arc. tolerance receives
// what flattening each arc into n chords may change it by. NaN when the pieces do not close.
double ExactHidingArea(const KXGroup* list, int n = 100, double* tolerance = nullptr);
// The area of the same loop after the library's own flattening into n chords per arc.
double FlattenedHidingArea(const KXGroup* list, int n = 100);

// The hiding outline's pieces chained by their end points into one closed ring of (x, y) points,
// each arc as 90 chords; empty when they do not close.
std::vector<std::array<double, 2>> HidingLoop(const KXGroup* list);

}  // namespace ductform::test
