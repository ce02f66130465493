// The symbol builders under the route reworks' names.
#include "tarvo/flexduct/symbols/flex_rework_wrappers.h"

#include "hostutil/blocks_core.h"
#include "tarvo/flexduct/symbols/flex_corner_sets.h"
#include "tarvo/flexduct/symbols/flex_leg_sets.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"

#include <utility>

namespace {

constexpr int kReworkFromShapeProgram = 1;

void DropWithDefinition(std::unique_ptr<host::Entity>& piece)
{
    auto* reference = dynamic_cast<host::BlockReference*>(piece.get());
    const host::ObjectId definition =
        reference != nullptr ? reference->BlockRecordId() : host::ObjectId();
    piece.reset();
    if (!definition.IsNull())
        hostutil::EraseBlockIfUnreferenced(definition);
}

}  // namespace

int KDuctCore_MakeCornerSymbol(std::unique_ptr<host::BlockReference>& corner,
                               std::unique_ptr<host::BlockReference>& end, int rect, int forked,
                               int whisker, const host::Point3d& arm1, const host::Point3d& centre,
                               const host::Point3d& arm2, int /*linkKind*/, int material,
                               std::wstring* elbowName, std::wstring* endName)
{
    host::Point3d c1, c2;
    return KDuctCore_MakeCornerSymbols(corner, end, rect, forked, whisker, arm1, centre, arm2, c1,
                                       c2, kReworkFromShapeProgram, material, elbowName, endName);
}

int KDuctCore_MakeRiseElbowSymbols(std::unique_ptr<host::Entity>& corner,
                                   std::unique_ptr<host::Entity>& rise1,
                                   std::unique_ptr<host::Entity>& rise2, int rect, int forked,
                                   int whisker, int lowerFirst, const host::Point3d& centre,
                                   const host::Point3d& arm1, const host::Point3d& arm2,
                                   int /*linkKind*/, int material, std::wstring* name1,
                                   std::wstring* name2, std::wstring* name3)
{
    KDuctPlacedPieces pieces;
    int moved = 0;
    double length = 0.0;
    host::Point3d c1, c2;
    (void)KDuctCore_MakeTwoLegPieces(pieces, moved, length, rect, forked, whisker, lowerFirst,
                                     centre, arm1, arm2, c1, c2, kReworkFromShapeProgram, material,
                                     {name1, name2, name3});
    corner = std::move(pieces[0]);
    rise1 = std::move(pieces[1]);
    rise2 = std::move(pieces[2]);
    return 0;
}

int KDuctCore_MakeRiseTeeSymbols(std::unique_ptr<host::Entity>& out1,
                                 std::unique_ptr<host::Entity>& out2,
                                 std::unique_ptr<host::Entity>& out3, int rect,
                                 int /*standPattern*/, int forked, int whisker, int orientation,
                                 const host::Point3d& centre, const host::Point3d& arm1,
                                 const host::Point3d& arm2, const host::Point3d& arm3,
                                 int linkKind, int material, std::wstring* name1,
                                 std::wstring* name2, std::wstring* name3, std::wstring* /*name4*/)
{
    KDuctPlacedPieces pieces;
    KDuctThreeLegPoints points;
    points.junction = centre;
    points.leg1 = arm1;
    points.leg2 = arm2;
    points.leg3 = arm3;
    (void)KDuctCore_MakeThreeLegPieces(pieces, rect, forked, whisker, orientation, points,
                                       kReworkFromShapeProgram, material, linkKind,
                                       {name1, name2, name3});
    out1 = std::move(pieces[0]);
    out2 = std::move(pieces[1]);
    out3 = std::move(pieces[2]);
    DropWithDefinition(pieces[3]);
    return 0;
}

int KDuctCore_MakePieceEntity(std::unique_ptr<host::Entity>& entity,
                              std::unique_ptr<host::Entity>& line, int shape, int /*linkKind*/,
                              double length, double angleDeg, const host::Point3d& origin,
                              const host::Point3d& start, host::Point3d& end, int hatch)
{
    double endX = 0.0, endY = 0.0;
    host::Point3d pieceStart, pieceEnd;
    return KDuctCore_DrawFittingEdge(entity, line, shape, hatch != 0 ? 1 : 0, endX, endY, length,
                                     angleDeg, origin, pieceStart, pieceEnd, start, end, 0);
}
