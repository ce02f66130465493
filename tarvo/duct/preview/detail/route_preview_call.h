// One call of the route preview as its situation branches see it: the drag, the points, the
// palette and the inputs read at the start of the call. Only the route preview includes it.
#pragma once

#include "tarvo/duct/preview/route_preview_inputs.h"

#include "host/geom/point_vector.h"

class CDrag;
namespace tarvo::duct {
struct DuctPaletteModel;
}

namespace tarvo::duct {

struct DuctEngineState;

struct RoutePreviewCall {
    int situation = 0;
    CDrag& drag;
    host::Point3d a, b, c, d, e;
    tarvo::duct::DuctPaletteModel* palette = nullptr;
    RoutePreviewInputs in;
    DuctEngineState& engine;

    // The fitting reference: a folder and the builder's table name joined.
    static std::wstring Fitting(const std::wstring& folder, const std::wstring& tableName)
    {
        return folder + tableName;
    }
    // Shows (1) or hides (0) the piece at list position index; an index past the end is ignored.
    void Show(int index, bool shown) const;
    // Truncating remainders of the palette's branch counter.
    int BranchMode(int modulus) const { return in.branchCounter % modulus; }
};

// Prints the branch-mode message of a rectangular duct with a non-zero drag mode and stores the
// mode as the last one shown; withPrompt prints the drag prompt after it.
void ShowBranchMode(RoutePreviewCall& call, int mode, bool withPrompt);

// The situation branches: false when the situation is not theirs.
bool BuildPlanSituation(RoutePreviewCall& call);
bool BuildLevelSituation(RoutePreviewCall& call);

}  // namespace tarvo::duct
