// The duct route core's small services used by the main plug-in's repairs.
#include "tarvo/duct/core/duct_core.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"

int DuctCore_GetBD1(host::ObjectId id)
{
    CAttributeData attributes;
    return host::WtoI(attributes.GetValueAttID(id, L"$BD1"));
}

int DuctCore_RebuildPieceMaker(host::ObjectId oldLine, host::Line* line,
                               host::Point3d measureStart, host::Point3d measureEnd,
                               host::ObjectId* newId, double* length)
{
    return tarvo::duct::RebuildPieceAlongLine(oldLine, line, measureStart, measureEnd, newId,
                                              length);
}
