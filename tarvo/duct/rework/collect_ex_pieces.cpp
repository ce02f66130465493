// The searches of the continued height change around a fitting: the shared searches with the
// touching fall-back.
#include "tarvo/duct/rework/collect_ex_pieces.h"

#include "tarvo/duct/rework/part_collectors.h"

// Hands each of the three searches to its shared counterpart with the arguments unchanged, fixing
// only the fall-back argument to Touching. Nothing is kept between calls, so the lists, counts and
// return values are those of the shared searches.
int DuctCore_CollectPiecesAtEndsEx(int partClass, host::ObjectId part,
                                   const host::ObjectIdList& candidates, host::ObjectIdList& found)
{
    return DuctCore_CollectPiecesAtEnds(partClass, part, candidates, found,
                                        tarvo::duct::CollectFallback::Touching);
}

int DuctCore_CollectAtCentreEx(int partClass, host::ObjectId part,
                               const host::ObjectIdList& candidates, host::ObjectIdList& found)
{
    return DuctCore_CollectAtCentre(partClass, part, candidates, found,
                                    tarvo::duct::CollectFallback::Touching);
}

// The two candidate lists are by-value copies, so the caller's own lists stay as they were
// whatever the search does with its arguments.
int DuctCore_CollectRiserRunsEx(int mode, host::ObjectId fitting, host::ObjectIdList listA,
                                host::ObjectIdList listB, int& countA, int& countB,
                                host::ObjectIdList& legsA, host::ObjectIdList& legsB)
{
    return DuctCore_CollectRiserRuns(mode, fitting, listA, listB, countA, countB, legsA, legsB,
                                     tarvo::duct::CollectFallback::Touching);
}
