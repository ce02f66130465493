// The table of part codes the library knows, each with its drawing routine. A code family's
// routines live in a file of their own; adding a family adds its rows here and nothing else.
#include "partgeom/draw/box_parts.h"
#include "partgeom/draw/collar_tube_parts.h"
#include "partgeom/draw/dispatch.h"
#include "partgeom/draw/pole_parts.h"
#include "partgeom/draw/process_equipment.h"
#include "partgeom/draw/round_vessel_parts.h"

#include <array>

namespace {

// The code that draws nothing and is drawn all the same.
int DrawNothing(partgeom::kit::Sketch&, const double*, int)
{
    return 0;
}

constexpr std::array kRows{
    partgeom::CodeRow{L"P001", ParaDraw_P001},
    partgeom::CodeRow{L"PQV001", ParaDraw_PQV001},
    partgeom::CodeRow{L"PQV002", ParaDraw_PQV002},
    partgeom::CodeRow{L"PQV0100301", ParaDraw_PQV0100301},
    partgeom::CodeRow{L"PQV0100302", ParaDraw_PQV0100302},
    partgeom::CodeRow{L"PQV0100401", ParaDraw_PQV0100401},
    partgeom::CodeRow{L"PQV0100601", ParaDraw_PQV0100601},
    partgeom::CodeRow{L"PQV0100701", ParaDraw_PQV0100701},
    partgeom::CodeRow{L"PQV0103901", ParaDraw_PQV0103901},
    partgeom::CodeRow{L"PQV0104001", ParaDraw_PQV0104001},
    partgeom::CodeRow{L"PQV0104101", ParaDraw_PQV0104101},
    partgeom::CodeRow{L"PQV0105001", ParaDraw_PQV0105001},
    partgeom::CodeRow{L"PQV0106001", ParaDraw_PQV0106001},
    partgeom::CodeRow{L"PQV0106101", ParaDraw_PQV0106101},
    partgeom::CodeRow{L"PQV0107401", ParaDraw_PQV0107401},
    partgeom::CodeRow{L"PQV0107402", ParaDraw_PQV0107402},
    partgeom::CodeRow{L"PQV0107403", ParaDraw_PQV0107403},
    partgeom::CodeRow{L"PQV0107404", ParaDraw_PQV0107404},
    partgeom::CodeRow{L"PQV0107405", ParaDraw_PQV0107405},
    partgeom::CodeRow{L"PQV0107406", ParaDraw_PQV0107406},
    partgeom::CodeRow{L"PQV0107407", ParaDraw_PQV0107407},
    partgeom::CodeRow{L"PQV1000101", ParaDraw_PQV1000101},
    partgeom::CodeRow{L"PQV1000102", ParaDraw_PQV1000102},
    partgeom::CodeRow{L"PQV1003101", ParaDraw_PQV1003101},
    partgeom::CodeRow{L"PQV9000101", ParaDraw_PQV9000101},
    partgeom::CodeRow{L"PQV9000201", ParaDraw_PQV9000201},
    partgeom::CodeRow{L"PQV9000301", ParaDraw_PQV9000301},
    partgeom::CodeRow{L"PQV9000401", ParaDraw_PQV9000401},
    partgeom::CodeRow{L"PQV999", DrawNothing},
};

}  // namespace

namespace partgeom {

std::span<const CodeRow> CodeRows()
{
    return kRows;
}

}  // namespace partgeom
