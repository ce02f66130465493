// Route-piece services of the main plug-in bound by name at each call.
#include "AddIn/KXIfc/rebuild/route_piece_bindings.h"

#include "AddIn/KXIfc/app/main_plugin.h"

#include "host/base/modules.h"
#include "host/db/entities/line.h"

namespace kxifc {

namespace {

using ReplaceBlockFn = int (*)(host::ObjectId, host::Line*, host::Point3d, host::Point3d,
                               host::ObjectId*, double*) noexcept;
using AutoHideFn = int (*)(host::ObjectId) noexcept;
using MakeModelFn = void (*)(host::ObjectIdList, int, bool) noexcept;
using SlopeHeightFn = unsigned (*)(host::ObjectId, host::Point3d, double&, host::Point3d*) noexcept;
using MakePipeVertFn = int (*)(host::ObjectId) noexcept;

// Fn must match the real signature of the export, because a lookup by name cannot check it.
// Callers test the result for null before use.
template <class Fn>
Fn BindRoutePieceExport(const char* name)
{
    return MainPlugInExport<Fn>(name);
}

}  // namespace

bool ReplaceStraightPieceBlock(int routeKind, host::ObjectId piece, const host::Point3d& c0,
                               const host::Point3d& c1, const host::Point3d& l0,
                               const host::Point3d& l1)
{
    // Any other route kind has no export and returns false without a lookup.
    const char* name = routeKind == 1   ? "KXAddin_PipeComn_rootReplaceBlock"
                       : routeKind == 2 ? "KXAddin_duct_rootReplaceBlock"
                                        : nullptr;
    if (!name)
        return false;
    const auto call = BindRoutePieceExport<ReplaceBlockFn>(name);
    if (!call)
        return false;
    // The line lives on the stack and is only lent to the export for the duration of the call.
    host::Line line(c0, c1);
    double length = 0.0;
    // The export reports success as 0; the length it hands back is not used, since the caller
    // measures its own.
    return call(piece, &line, l0, l1, nullptr, &length) == 0;
}

void AutoHidePiece(host::ObjectId piece)
{
    if (const auto call = BindRoutePieceExport<AutoHideFn>("KXAddinAutoHide"))
        (void)call(piece);
}

void MakePieceModels(const host::ObjectIdList& pieces, int changeKind, bool refresh)
{
    if (const auto call = BindRoutePieceExport<MakeModelFn>("KXAddinMakeModel"))
        call(pieces, changeKind, refresh);
}

bool SlopeHeightAt(host::ObjectId piece, const host::Point3d& point, double& height)
{
    const auto call = BindRoutePieceExport<SlopeHeightFn>("KXAddinGetSlopeHeight");
    if (!call)
        return false;
    (void)call(piece, point, height, nullptr);
    // True says only that the export was found and called; its status is dropped, so callers
    // should give height a starting value.
    return true;
}

// Lets a caller choose its course before calling; MakeVerticalPipe looks the export up again.
bool VerticalPipeMakerBound()
{
    return BindRoutePieceExport<MakePipeVertFn>("KXAddinMakePipeVert") != nullptr;
}

bool MakeVerticalPipe(host::ObjectId riser)
{
    const auto call = BindRoutePieceExport<MakePipeVertFn>("KXAddinMakePipeVert");
    // False covers both a missing export and a nonzero result.
    return call && call(riser) == 0;
}

}  // namespace kxifc
