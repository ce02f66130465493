// The first drawings of the fittings whose plan drawers reshape what a block already holds
// rather than drawing into an empty one: the sheets that look the drawers over put them into a
// new block first, as the fitting's first drawing would have left it. Main thread only: the seeds
// read the duct engine's symbol length and sizes.
#pragma once

namespace host {
class BlockRecord;
}  // namespace host

namespace tarvo::plansheet {

// Two unit lines from the origin, which the end tick and its arm are set on.
void SeedTickAndArm(host::BlockRecord& block);
// The line of a straight piece of the sheet's symbol length and its two connection points.
void SeedStraight(host::BlockRecord& block, double length);
// A bare riser section: the 600 by 400 rectangle (rectangular) or the circle of diameter
// diameter, and two connection points at the centre.
void SeedSection(host::BlockRecord& block, bool rectangular, double diameter);
// The riser symbol with its three connection points (a riser tee's first drawing).
void SeedRiserTee(host::BlockRecord& block, int shape);
// The riser tee turning down at 0 degrees.
void SeedRiserDownTee(host::BlockRecord& block, int shape);
// The riser-up elbow at 0 degrees with its two connection points (a riser elbow's first drawing).
void SeedRiserElbow(host::BlockRecord& block, int shape);
// The stand duct at symbol size with its two connection points at the centre.
void SeedStand(host::BlockRecord& block, int shape);
// The rectangular offset piece at 0 degrees.
void SeedOffset(host::BlockRecord& block);
// The rectangular-to-round transition of the kind (0, 2) at 0 degrees.
void SeedTransition(host::BlockRecord& block, int kind);
// The 45-degree elbow symbol at 0 degrees.
void Seed45Elbow(host::BlockRecord& block, int shape);
// The 45-degree tee symbol at 0 degrees.
void Seed45Tee(host::BlockRecord& block, int shape);

}  // namespace tarvo::plansheet
