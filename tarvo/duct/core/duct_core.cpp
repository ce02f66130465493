// The duct route core's small services used by the main plug-in's repairs.
#include "tarvo/duct/core/duct_core.h"

#include "tarvo/app/pending_calls.h"
#include "tarvo/pipe/pipe_replace.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"
#include "host/db/entities/line.h"

int DuctCore_GetBD1(host::ObjectId id)
{
    CAttributeData attributes;
    return host::WtoI(attributes.GetValueAttID(id, L"$BD1"));
}

int DuctCore_RebuildPieceMaker(host::ObjectId oldLine, host::Line* /*line*/,
                               host::Point3d /*measureStart*/, host::Point3d /*measureEnd*/,
                               host::ObjectId* /*newId*/, double* /*length*/)
{
    tarvo::RecordPendingCall(L"DuctCore_RebuildPieceMaker", oldLine);
    return -1;
}

int DuctCore_RebuildPieceAlongLine(host::ObjectId oldLine, host::Line* line,
                                   host::Point3d measureStart, host::Point3d measureEnd,
                                   host::ObjectId* /*newId*/, double* /*length*/)
{
    if (line == nullptr)
        return -1;
    tarvo::pipe::RecordRouteBuilderCall({L"DuctCore_RebuildPieceAlongLine", oldLine,
                                         line->Start(), line->End(), measureStart, measureEnd});
    return -1;
}
