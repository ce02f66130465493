// The plug-in-wide set-aside list and lump-move flag.
#include "tarvo/common/routines/plugin_lists.h"

#include <algorithm>

host::ObjectIdList gblSetAsideParts;
bool gblLumpMove = false;

namespace tarvo {

bool IsSetAside(host::ObjectId id)
{
    return std::find(gblSetAsideParts.begin(), gblSetAsideParts.end(), id) !=
           gblSetAsideParts.end();
}

void ResetPlugInLists()
{
    gblSetAsideParts.clear();
    gblLumpMove = false;
}

}  // namespace tarvo
