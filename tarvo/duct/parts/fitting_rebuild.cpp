// The fitting-rebuild registry and the generator state.
#include "tarvo/duct/parts/fitting_rebuild.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "tarvo/duct/parts/para_strings.h"

namespace tarvo::duct {
namespace {

// One owner for the registry and the state; main thread only.
struct FittingRebuildState {
    // Both sets start with null members, so before registration Call returns -1 for an operation
    // of either family.
    FittingRebuilders duct;
    FittingRebuilders flexibleDuct;
    FittingGeneratorState generator;
};

// The function-local static is built on first use, so a registration that runs during another
// file's static initialization still finds a constructed registry.
FittingRebuildState& State()
{
    static FittingRebuildState state;
    return state;
}

// Anything other than Duct lands in the flexible-duct set, so a third family needs its own branch
// here.
FittingRebuilders& Slot(FittingFamily family)
{
    return family == FittingFamily::Duct ? State().duct : State().flexibleDuct;
}

// A registered function's result passes through unchanged, so a caller cannot tell its own -1 from
// a missing function.
int Call(FittingDrawFunction function, host::ObjectId fitting, double scale,
         const host::StringList& para)
{
    return function != nullptr ? function(fitting, scale, para) : -1;
}

}  // namespace

void RegisterFittingRebuilders(FittingFamily family, const FittingRebuilders& rebuilders)
{
    // The whole set is assigned at once, so a null member in the argument erases a function
    // registered earlier. To add one operation, copy the current set, change that member and
    // register the copy, as InstallFittingRedraw does.
    Slot(family) = rebuilders;
}

const FittingRebuilders& FittingRebuildersOf(FittingFamily family)
{
    // This is a reference to the live set, so a later registration or reset shows through it.
    return Slot(family);
}

FittingGeneratorState& GeneratorState()
{
    return State().generator;
}

void ResetFittingRebuild()
{
    // Assigning in place keeps references from GeneratorState valid; they then read the default
    // values. The functions are gone until they are registered again.
    State() = FittingRebuildState{};
}

}  // namespace tarvo::duct

using tarvo::duct::FittingFamily;
using tarvo::duct::FittingRebuilders;

namespace {

// The family's operation of that member, or -1 when none is registered.
int Draw(FittingFamily family, tarvo::duct::FittingDrawFunction FittingRebuilders::*operation,
         host::ObjectId fitting, double singleLineScale, const host::StringList& para)
{
    return tarvo::duct::Call(tarvo::duct::FittingRebuildersOf(family).*operation, fitting,
                             singleLineScale, para);
}

}  // namespace

int DuctParts_RedrawFitting(host::ObjectId fitting, double singleLineScale,
                            const host::StringList& para)
{
    return Draw(FittingFamily::Duct, &FittingRebuilders::redraw, fitting, singleLineScale, para);
}

int KDuctParts_RedrawFitting(host::ObjectId fitting, double singleLineScale,
                             const host::StringList& para)
{
    return Draw(FittingFamily::FlexibleDuct, &FittingRebuilders::redraw, fitting,
                singleLineScale, para);
}

int DuctParts_RebuildFittingByKind(host::ObjectId fitting, double singleLineScale,
                                   const host::StringList& para)
{
    return Draw(FittingFamily::Duct, &FittingRebuilders::rebuildByKind, fitting, singleLineScale,
                para);
}

int KDuctParts_RebuildFittingByKind(host::ObjectId fitting, double singleLineScale,
                                    const host::StringList& para)
{
    return Draw(FittingFamily::FlexibleDuct, &FittingRebuilders::rebuildByKind, fitting,
                singleLineScale, para);
}

int DuctParts_GetArmAngles(host::StringList& out, host::ObjectId fitting, double insertAngleDeg)
{
    const auto function = tarvo::duct::FittingRebuildersOf(FittingFamily::Duct).armAngles;
    // Only a missing function leads to the fallback below; a failure code from a registered one is
    // returned as it is.
    if (function != nullptr)
        return function(out, fitting, insertAngleDeg);
    // The variable parts' own derivation serves every code the generator set draws.
    return tarvo::duct::RederiveArmAngles(out, fitting, insertAngleDeg);
}

int DuctParts_RedrawLibraryPart(host::ObjectId part, const std::wstring& nameAttribute,
                                double scale)
{
    // Called directly because its signature differs from the one Draw and Call take; a null member
    // still gives -1.
    const auto function = tarvo::duct::FittingRebuildersOf(FittingFamily::Duct).libraryRedraw;
    return function != nullptr ? function(part, nameAttribute, scale) : -1;
}

namespace {

// The registry entries of this file: each answers failure until its engine registers.
const tarvo::StandInDeclaration kDuctFittingRebuildRegistry{
    tarvo::StandInKind::Registry, "DuctParts_RedrawFitting", tarvo::owner::kDuctFittings,
    [] { return tarvo::duct::State().duct.redraw != nullptr; }};
// The lambda looks at the registry each time it is called, and at redraw alone: a family with only
// rebuildByKind registered still answers false.
const tarvo::StandInDeclaration kFlexibleFittingRebuildRegistry{
    tarvo::StandInKind::Registry, "KDuctParts_RedrawFitting", tarvo::owner::kFlexibleDuctEngine,
    [] { return tarvo::duct::State().flexibleDuct.redraw != nullptr; }};

}  // namespace
