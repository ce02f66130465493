// Cutting one group at a closed outline and uniting two closed outlines, as the end views of
// the reducers, offsets and drums use them to find their silhouettes.
#pragma once

struct KXGroup;

namespace ductform::gen {

// The target cut at the outline with the clipping's rules (otherSideRule 1 keeps the pieces
// outside); the emitted piece count in count when asked. Null when either is missing.
KXGroup* Clip(const KXGroup* outline, const KXGroup* target, int otherSideRule, int* count);

// a with b joined behind it (either may be null); the head of the result.
KXGroup* JoinTwo(KXGroup* a, KXGroup* b);

// The union of the closed outlines p and q, which it takes over: p when no piece of q lies
// outside it, q when no piece of p lies outside q, else the outside pieces of each (q's first)
// chained into runs. With alwaysChain the first two answers are chained as well.
KXGroup* Union(KXGroup* p, KXGroup* q, bool alwaysChain);

}  // namespace ductform::gen
