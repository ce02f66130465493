// The two ends of a rectangular fitting seen along its axis: end 2's lines and the silhouette of
// both ends with their flanges, as the reducer, the offsets and the drum draw their end views.
#pragma once

#include <cstdint>

struct KXGroup;

namespace ductform::gen {

// End 1 is centred on the origin with flange f1; end 2 stands at (s2, z2) with flange f2.
struct EndPair {
    double w1, h1, w2, h2, s2, z2, f1, f2;
};

// The end pair of any fitting record with those members.
template <class Record>
EndPair EndsOf(const Record& r)
{
    return EndPair{r.w1, r.h1, r.w2, r.h2, r.s2, r.z2, r.f1, r.f2};
}

// End 2's lines and outline moved into end 1's frame: the arm flange for type 3, its lap for
// the other view.
void EndTwoLines(const EndPair& e, std::uint32_t type, double flange, KXGroup** lines,
                 KXGroup** outline);

// The three outlines a silhouette is made of, owned by the caller once made.
struct EndOutlines {
    KXGroup* endOne = nullptr;      // end 1 with its flange
    KXGroup* endTwo = nullptr;      // end 2's outline
    KXGroup* flangeEdge = nullptr;  // end 2's flange rectangle
};

// Makes the three outlines, end 1's with flange endOneFlange; false, with nothing left over,
// when one cannot be made.
bool MakeEndOutlines(const EndPair& e, std::uint32_t type, double endOneFlange, EndOutlines& out);

// (flange edge ∪ end 2) ∪ end 1, taking the outlines over; null when a union fails.
KXGroup* UniteEndOutlines(EndOutlines outlines);

// The section (types 3, 4): end 1 at the origin, end 2 at (s2, z2); the front end's lines hide
// the back end's behind its outline; the hiding outline is the ends' silhouette with end 1's
// flange drawn silhouetteFlange wide. Null when a piece cannot be made.
KXGroup* EndPairSection(const EndPair& e, std::uint32_t type, double silhouetteFlange);

}  // namespace ductform::gen
