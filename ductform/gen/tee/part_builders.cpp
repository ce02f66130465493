// The shared view builders as the tees' part tables call them.
#include "ductform/gen/tee/detail/part_builders.h"

#include "ductform/gen/arm_end_views.h"
#include "ductform/gen/arms/arm_sections.h"
#include "ductform/gen/arms/view_builders.h"

namespace ductform::gen::tee {

// Adapts the shared view builders to the one PartBuilder signature, so that a table row can hold
// any of them as a plain pointer. PlaceParts sets both group pointers to null, calls the row's
// adapter with the sizes its arguments function returned, then keeps, moves and mirrors the
// results. Sizes go by position and are all doubles, so a swapped pair still compiles.
void BuildEndLines(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline)
{
    KXMakeEndLines(a[0], a[1], a[2], drawn, outline);
}
void BuildArmSection(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline)
{
    KXMakeArmSection(a[0], a[1], a[2], a[3], a[4], a[5], drawn, outline, 0);
}
void BuildArmSection2(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline)
{
    KXMakeArmSection2(a[0], a[1], a[2], a[3], a[4], a[5], drawn, outline, 0);
}
// PlaceParts does not pass its angle case on to the builder, so a row for a square branch must
// name this adapter to get flag 1.
void BuildSquareArmSection(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline)
{
    KXMakeArmSection(a[0], a[1], a[2], a[3], a[4], a[5], drawn, outline, 1);
}
void BuildSquareArmSection2(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline)
{
    KXMakeArmSection2(a[0], a[1], a[2], a[3], a[4], a[5], drawn, outline, 1);
}
// Reads all eight slots of BuilderArgs; a ninth size would need a wider array.
void BuildArmSectionClipped(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline)
{
    KXMakeArmSectionClipped(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], drawn, outline);
}
void BuildArmSectionClipped2(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline)
{
    KXMakeArmSectionClipped2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], drawn, outline);
}
void BuildArmFlange(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline)
{
    KXMakeArmFlange(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], drawn, outline);
}
void BuildArmFlangeLap(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline)
{
    KXMakeArmFlangeLap(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], drawn, outline);
}
// Only a[0] and a[1] count here; values a row puts in later slots are ignored.
void BuildFlangeStub(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline)
{
    KXMakeFlangeStub(a[0], a[1], drawn, outline);
}
void BuildOutletSection(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline)
{
    KXMakeOutletSection(a[0], a[1], a[2], a[3], a[4], a[5], a[6], drawn, outline);
}
// Takes seven sizes, unlike the clipped arm sections with eight, so a[7] has no effect.
void BuildOutletSectionClipped(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline)
{
    KXMakeOutletSectionClipped(a[0], a[1], a[2], a[3], a[4], a[5], a[6], drawn, outline);
}
void BuildTaperSide(const BuilderArgs& a, KXGroup** drawn, KXGroup** outline)
{
    KXMakeTaperSide(a[0], a[1], a[2], a[3], a[4], a[5], a[6], drawn, outline);
}

}  // namespace ductform::gen::tee
