// One route piece against one beam: whether a horizontal piece passes through the beam where a
// sleeve is allowed (1), hits it where none is (2) or misses it (0), whether a riser stands in
// it, and the sleeve (with its tag, when asked) a hit makes.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

namespace kxta {

namespace beam_result {
inline constexpr int kMiss = 0;
inline constexpr int kSleeveAllowed = 1;
inline constexpr int kNotAllowed = 2;
}  // namespace beam_result

// The clearance a sleeve keeps from the beam's top and bottom: "RC梁貫通許容寸法" for
// reinforced concrete (material 1), "S梁貫通許容寸法" for steel, of section "チェック"; 200
// when missing or empty. Read anew at every call.
double BeamClearance(int material);
// Both clearances read once, for a whole check: the same values as reading them at every test.
struct BeamClearances {
    double reinforcedConcrete = 0.0;
    double steel = 0.0;
    double For(int material) const { return material == 1 ? reinforcedConcrete : steel; }
};
BeamClearances ReadBeamClearances();

// A horizontal piece against the beam; point receives the sleeve point (elevation 0). An AEC
// beam takes its edges from the crossing query and keeps them for the sleeve.
int TestBeamCrossing(BeamInfo& beam, RoutePieceInfo piece, host::Point3d& point);
// The same with the clearance given.
int TestBeamCrossing(BeamInfo& beam, const RoutePieceInfo& piece, host::Point3d& point,
                     double clearance);
// A vertical piece against the beam: 2 with the piece's start when it stands between the edges
// and its height range meets the beam's, else 0. A beam known by edge 1 only is taken as
// reaching its width from edge 1 away from the outward side.
int TestBeamRiser(const BeamInfo& beam, const RoutePieceInfo& piece, host::Point3d& point);

// The sleeve of a hit (result 1 or 2) and, withTag, its tag; the beam width is the tag's offset.
void MakeSleeveAndTag(int result, const RoutePieceInfo& piece, const BeamInfo& beam,
                      double beamAngle, const host::Point3d& point, bool withTag,
                      const KXTagParam& tags);

}  // namespace kxta
