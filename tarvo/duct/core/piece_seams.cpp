// The registered routines core routines hand a drawn piece to.
#include "tarvo/duct/core/piece_seams.h"

#include "host/geom/point_vector.h"

namespace tarvo::duct {
namespace {

struct PieceSeams {
    RouteMarkRedrawRoutine routeMarkRedraw = nullptr;
    PieceRebuildRoutine pieceRebuild = nullptr;
};

PieceSeams& Registered()
{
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

int RedrawRouteMarkPiece(host::ObjectId piece, host::Line* axis, host::Point3d a, host::Point3d b,
                         int flexibleArgument, double* length)
{
    const RouteMarkRedrawRoutine routine = Registered().routeMarkRedraw;
    return routine != nullptr ? routine(piece, axis, a, b, flexibleArgument, length) : -1;
}

int RebuildDrawnPiece(host::ObjectId piece, const std::vector<host::Point3d>& points,
                      const wchar_t* firstSize, const wchar_t* height, const wchar_t* secondSize)
{
    const PieceRebuildRoutine routine = Registered().pieceRebuild;
    return routine != nullptr ? routine(piece, points, firstSize, height, secondSize) : -1;
}

}  // namespace tarvo::duct
