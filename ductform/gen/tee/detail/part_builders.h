// The shared view builders behind the part tables of the tees' views: each passes the part's
// argument row on to one builder, in the builder's own order, so a table can name it.
#pragma once

#include "ductform/gen/tee/detail/three_part_view.h"

namespace ductform::gen::tee {

// Each fills *drawn with the drawn lines and *outline with the silhouette, as the builder it
// names does; the builder's status is dropped, a failed part leaving its groups null.
void BuildEndLines(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline);
// The arm sections with flag 0; the square ones pass flag 1, as a square branch does, which only
// the second bend-arc builder reads.
void BuildArmSection(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline);
void BuildArmSection2(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline);
void BuildSquareArmSection(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline);
void BuildSquareArmSection2(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline);
void BuildArmSectionClipped(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline);
void BuildArmSectionClipped2(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline);
void BuildArmFlange(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline);
void BuildArmFlangeLap(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline);
void BuildFlangeStub(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline);
void BuildOutletSection(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline);
void BuildOutletSectionClipped(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline);
void BuildTaperSide(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline);

}  // namespace ductform::gen::tee
