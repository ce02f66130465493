// The sizes a part names for itself, put where its CEQ entry takes them: a pipe's end sizes and a
// duct's size lines. A part's own size items are the truth for them: a pipe's nominal diameter
// S120 (a fitting's S120 names each end, "50x40"), a duct fitting's widths, heights and diameters
// in its KX_DUCTPARA, a duct's S121, S122 and S120. The SSP1 list only stands in for S120 where
// S120 names fewer sizes (a fitting whose S120 holds its first size only).
#pragma once

namespace kxceq {

struct ExportElementRecord;

// A pipe record's end sizes: its size text becomes S120 unless S120 is empty, "-" or names
// fewer sizes than SSP1. Other records are left alone.
void UseOwnPipeSizes(ExportElementRecord& record);

// A duct fitting's parameter lines get each of its sizes the shape table did not pair: its
// KX_DUCTPARA sizes under their standard keys, then its S121, S122 and S120 as WA, HA and DA,
// each key once, up to the entry's 18 parameter lines. Straight ducts (their size lines are their
// entry), boxes and chambers (their lines are their own sizes) and pipes are left alone.
void AddOwnDuctSizes(ExportElementRecord& record);

}  // namespace kxceq
