// The drawing routines of the rack part blocks. Apart from the straight piece they draw nothing
// until the cable-rack engine replaces them.
#include "tarvo/rack/rack_piece_drawers.h"

#include "tarvo/rack/rack_piece_block.h"

#include "host/db/entities/block_reference.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::StandInDeclaration kBendSymbolDrawer{tarvo::StandInKind::Refusal, "DrawRackBendSymbol",
                                                  tarvo::owner::kRackPieceEngine};
const tarvo::StandInDeclaration kBendSymbol2Drawer{
    tarvo::StandInKind::Refusal, "DrawRackBendSymbol2", tarvo::owner::kRackPieceEngine};
const tarvo::StandInDeclaration kSlopedSymbolDrawer{
    tarvo::StandInKind::Refusal, "DrawRackSlopedSymbol", tarvo::owner::kRackPieceEngine};
const tarvo::StandInDeclaration kCrossSectionDrawer{
    tarvo::StandInKind::Refusal, "DrawRackCrossSection", tarvo::owner::kRackPieceEngine};

}  // namespace

namespace tarvo::rack {

int DrawRackStraightPiece(host::Line* line, const host::Point3d& start, const host::Point3d& end,
                          host::BlockReference* reference, double width, double height)
{
    return RackCore_RedrawPieceBlock(line, start, end, reference, width, height, false, L"", 0,
                                     0.0);
}

int DrawRackBendSymbol(host::BlockReference*, int, int, const host::Point3d&, const host::Point3d&,
                       const host::Point3d&)
{
    return -1;
}

int DrawRackBendSymbol2(host::BlockReference*, int, int, const host::Point3d&, const host::Point3d&,
                        const host::Point3d&)
{
    return -1;
}

int DrawRackSlopedSymbol(host::BlockReference*, bool, int, const host::Point3d&, double, double,
                         int)
{
    return -1;
}

int DrawRackCrossSection(host::BlockRecord&, int, double, const host::Point3d&)
{
    return -1;
}

}  // namespace tarvo::rack
