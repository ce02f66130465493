// Cutting a group at a closed outline and uniting two closed outlines.
#include "ductform/gen/detail/outline_union.h"

#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"

namespace ductform::gen {

// Unites two closed outlines by cutting one at the other, both ways, and joining the pieces that
// fall outside. The piece count from Clip, which stays 0 when an input is null, decides whether
// one outline covers the other. Union takes over both its arguments and frees whatever it does not
// return, so a caller must not touch p or q afterwards.
KXGroup* Clip(const KXGroup* outline, const KXGroup* target, int otherSideRule, int* count)
{
    KXGroup* out = nullptr;
    int emitted = 0;
    if (outline != nullptr && target != nullptr)
        (void)KXCLPC(0.0, otherSideRule, 0, 0, outline, target, &out, &emitted);
    if (count != nullptr)
        *count = emitted;
    return out;
}

KXGroup* JoinTwo(KXGroup* a, KXGroup* b)
{
    if (a == nullptr)
        return b;
    if (b != nullptr)
        KXJoinGroups(a, b);
    return a->head;
}

KXGroup* Union(KXGroup* p, KXGroup* q, bool alwaysChain)
{
    int countQ = 0;
    int countP = 0;
    KXGroup* qOutside = Clip(p, q, 1, &countQ);
    KXGroup* pOutside = Clip(q, p, 1, &countP);
    KXGroup* united = nullptr;
    bool chain = alwaysChain;
    // Nothing of q is left outside p, so p is the union as it stands; nulling p keeps the frees
    // below off the returned list.
    if (countQ == 0) {
        united = p;
        p = nullptr;
    } else if (countP == 0) {
        united = q;
        q = nullptr;
    } else {
        united = JoinTwo(qOutside, pOutside);
        qOutside = nullptr;
        pOutside = nullptr;
        chain = true;
    }
    if (chain && united != nullptr) {
        KXGroup* last = KXChainGroup(united);
        KXFreeGroupAll(&united);
        united = last != nullptr ? last->head : nullptr;
    }
    KXFreeGroupAll(&qOutside);
    KXFreeGroupAll(&pOutside);
    KXFreeGroupAll(&p);
    KXFreeGroupAll(&q);
    return united;
}

}  // namespace ductform::gen
