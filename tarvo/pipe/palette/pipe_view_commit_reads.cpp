// The palette state the fitting commit and the route continuation read and set.
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_reads.h"

namespace tarvo::pipe {

void PipeViewReads::RefreshElementList(CPipeView& palette) const
{
    CPipeView_RefreshElementList(palette);
}

}  // namespace tarvo::pipe
