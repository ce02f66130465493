// The pipe piece rebuild the route rules call back.
#include "tarvo/pipe/common/pipe_replace.h"

#include "host/db/entities/line.h"

// Takes the ends of the new piece from the line itself and passes the measure points, id and
// length outputs straight through; a null line gives -1 before anything is changed.
int PipeComn_RebuildPieceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d measureStart,
                               host::Point3d measureEnd, host::ObjectId* newId, double* length)
{
    if (line == nullptr)
        return -1;
    return PipeComn_rootReplaceBlockEx(oldLine, line->Start(), line->End(), measureStart,
                                       measureEnd, newId, length);
}
