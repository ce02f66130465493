// The drawing routines of the rack part blocks. They draw nothing until the cable-rack engine
// replaces them.
#include "tarvo/rack/rack_piece_drawers.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::StandInDeclaration kStraightPieceDrawer{
    tarvo::StandInKind::Refusal, "DrawRackStraightPiece", tarvo::owner::kRackPieceEngine};
const tarvo::StandInDeclaration kBendSymbolDrawer{tarvo::StandInKind::Refusal, "DrawRackBendSymbol",
                                                  tarvo::owner::kRackPieceEngine};
const tarvo::StandInDeclaration kBendSymbol2Drawer{
    tarvo::StandInKind::Refusal, "DrawRackBendSymbol2", tarvo::owner::kRackPieceEngine};
const tarvo::StandInDeclaration kSlopedSymbolDrawer{
    tarvo::StandInKind::Refusal, "DrawRackSlopedSymbol", tarvo::owner::kRackPieceEngine};
const tarvo::StandInDeclaration kCrossSectionDrawer{
    tarvo::StandInKind::Refusal, "DrawRackCrossSection", tarvo::owner::kRackPieceEngine};
const tarvo::StandInDeclaration kEndSymbolUpdate{
    tarvo::StandInKind::Refusal, "UpdateRackEndSymbols", tarvo::owner::kRackPieceEngine};

}  // namespace

namespace tarvo::rack {

int DrawRackStraightPiece(host::Line*, const host::Point3d&, const host::Point3d&,
                          host::BlockReference*, double, double)
{
    return -1;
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

void UpdateRackEndSymbols(host::ObjectId) {}

}  // namespace tarvo::rack
