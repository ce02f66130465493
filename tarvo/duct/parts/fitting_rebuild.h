// The regeneration of placed duct and flexible-duct fittings from their parameter lists, and the
// fitting generator's state that a regeneration reads. The generators belong to the duct-fitting
// engine, which registers them here when it is loaded; until then every redraw answers "not
// available" (-1) and changes nothing (the arm items fall back to the variable parts' own), so callers can keep a fitting's records right without it.
// Main thread only; reset with the plug-in's process state.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo::duct {

// Redraws or rebuilds the fitting's block from its parameter list at the single-line scale; 0
// when done.
using FittingDrawFunction = int (*)(host::ObjectId fitting, double singleLineScale,
                                    const host::StringList& para);
// Appends the arm items ("ARM1:" .. "ARM4:", "VsNo:", angle and scale items) of the generator's
// current code and version for the fitting at the insertion angle (degrees); 0 when done.
using ArmAnglesFunction = int (*)(host::StringList& out, host::ObjectId fitting,
                                  double insertAngleDeg);

// Rebuilds a placed library part's KX_DUCTPARA items and block from the parts library: the part
// named by its attribute nameAttribute (SDNM double-line, SSNM single-line) at scale; 0 when done.
using LibraryPartRedrawFunction = int (*)(host::ObjectId part, const std::wstring& nameAttribute,
                                          double scale);

struct FittingRebuilders {
    FittingDrawFunction redraw = nullptr;
    FittingDrawFunction rebuildByKind = nullptr;
    ArmAnglesFunction armAngles = nullptr;
    LibraryPartRedrawFunction libraryRedraw = nullptr;
};

enum class FittingFamily { Duct, FlexibleDuct };

// Replaces the family's functions (null members leave that operation unavailable).
void RegisterFittingRebuilders(FittingFamily family, const FittingRebuilders& rebuilders);
const FittingRebuilders& FittingRebuildersOf(FittingFamily family);

// The state the fitting generator reads while it draws.
struct FittingGeneratorState {
    std::wstring programCode;  // current shape-program code
    int currentVersion = 0;
    int referenceVersion = 0;
    int fittingKind = 0;         // DuctParts_GetFittingKind of the code
    bool mirrorRebuild = false;  // set while a mirrored fitting is rebuilt
};
FittingGeneratorState& GeneratorState();

// Empties the registry and the generator state.
void ResetFittingRebuild();

}  // namespace tarvo::duct

// The family's registered operation; -1 when none is registered, else its result.
int DuctParts_RedrawFitting(host::ObjectId fitting, double singleLineScale,
                            const host::StringList& para);
int KDuctParts_RedrawFitting(host::ObjectId fitting, double singleLineScale,
                             const host::StringList& para);
int DuctParts_RebuildFittingByKind(host::ObjectId fitting, double singleLineScale,
                                   const host::StringList& para);
int KDuctParts_RebuildFittingByKind(host::ObjectId fitting, double singleLineScale,
                                    const host::StringList& para);
// The arm items for the insertion angle into out: the registered function's when one is
// registered, else the variable parts' re-derivation of the fitting's list (0).
int DuctParts_GetArmAngles(host::StringList& out, host::ObjectId fitting, double insertAngleDeg);
// The duct family's library-part redraw; -1, nothing changed, without one.
int DuctParts_RedrawLibraryPart(host::ObjectId part, const std::wstring& nameAttribute,
                                double scale);
