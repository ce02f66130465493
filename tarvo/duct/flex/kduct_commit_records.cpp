// The records of committed flexible-duct parts and the route memories.
#include "tarvo/duct/flex/kduct_commit_records.h"

void KDuctCore_WriteCommittedPartRecords(dragdata* /*drag*/, const host::ObjectIdList& /*routeParts*/,
                                         CKDuctView& /*palette*/,
                                         const KDuctCommittedPart& /*part*/,
                                         KDuctCommitPass& /*pass*/)
{
}

bool KDuctCore_IsRiserCommit(const KDuctCommitPass& /*pass*/)
{
    return false;
}
