// The registered routines core routines hand a drawn piece to.
#include "tarvo/duct/core/piece_seams.h"

#include "host/geom/point_vector.h"

namespace tarvo::duct {
namespace {

// Keeps one set of function pointers through which core code reaches the redraw and rebuild
// routines of higher layers without including their headers. The setters overwrite a pointer, and
// the matching entry reads it at call time and forwards its arguments unchanged. Registration must
// therefore come before the first call that needs the work done. Nothing here locks the shared
// set.
struct PieceSeams {
    RouteMarkRedrawRoutine routeMarkRedraw = nullptr;
    PieceRebuildRoutine pieceRebuild = nullptr;
    PieceEndRedrawRoutine pieceEndRedraw = nullptr;
    PieceEndsRedrawRoutine pieceEndsRedraw = nullptr;
};

PieceSeams& Registered()
{
    // A function-local static is built on first use, so registering during another file's static
    // initialisation still finds it ready.
    static PieceSeams seams;
    return seams;
}

}  // namespace

void SetRouteMarkRedrawRoutine(RouteMarkRedrawRoutine routine)
{
    Registered().routeMarkRedraw = routine;
}

void SetPieceRebuildRoutine(PieceRebuildRoutine routine)
{
    Registered().pieceRebuild = routine;
}

void SetPieceEndRedrawRoutines(PieceEndRedrawRoutine oneEnd, PieceEndsRedrawRoutine bothEnds)
{
    // Both pointers are replaced together, so a null for either one removes that routine.
    Registered().pieceEndRedraw = oneEnd;
    Registered().pieceEndsRedraw = bothEnds;
}

int RedrawRouteMarkPiece(host::ObjectId piece, host::Line* axis, host::Point3d a, host::Point3d b,
                         int flexibleArgument, double* length)
{
    const RouteMarkRedrawRoutine routine = Registered().routeMarkRedraw;
    // The routine's own result is passed through, so -1 alone does not prove that none is
    // registered.
    return routine != nullptr ? routine(piece, axis, a, b, flexibleArgument, length) : -1;
}

int RebuildDrawnPiece(host::ObjectId piece, const std::vector<host::Point3d>& points,
                      const wchar_t* firstSize, const wchar_t* height, const wchar_t* secondSize)
{
    const PieceRebuildRoutine routine = Registered().pieceRebuild;
    return routine != nullptr ? routine(piece, points, firstSize, height, secondSize) : -1;
}

int RedrawPieceEndToward(host::ObjectId piece, host::ObjectId neighbour, double angleDeg)
{
    const PieceEndRedrawRoutine routine = Registered().pieceEndRedraw;
    if (routine == nullptr)
        return -1;
    // The routine returns nothing, so the 0 below says it was called, not that the piece changed.
    routine(piece, neighbour, angleDeg);
    return 0;
}

int RedrawPieceEndsToward(host::ObjectId piece, host::ObjectId first, host::ObjectId second,
                          double firstDeg, double secondDeg)
{
    const PieceEndsRedrawRoutine routine = Registered().pieceEndsRedraw;
    if (routine == nullptr)
        return -1;
    routine(piece, first, second, firstDeg, secondDeg);
    return 0;
}

}  // namespace tarvo::duct
