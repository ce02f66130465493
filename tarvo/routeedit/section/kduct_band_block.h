// The flexible-duct builder's section pieces as the flexible-duct engine draws them: a band is a
// flexible-duct piece block laid out along a line with the hatch "ANSI31", a cut piece the
// engine's stand symbol at the duct's size with its outline drawn again ByBlock; both are added
// to model space and styled by the engine's entity style with the source's layer, line type and
// colour and the duct line weight. Nothing is left behind on failure. Main thread only.
#pragma once

#include "tarvo/routeedit/section/duct_band_block.h"

namespace tarvo::section::kduct {

// The band along a->b, measured from first to last; true with the new reference.
bool MakeKDuctBandPiece(const host::Point3d& a, const host::Point3d& b, const host::Point3d& first,
                        const host::Point3d& last, double width, bool rectangular, int material,
                        const tarvo::section::duct::PieceLook& look, host::ObjectId& piece);

// The cut symbol at `at`: width and depth as whole numbers; true with the new reference.
bool MakeKDuctCutSymbol(const host::Point3d& at, bool rectangular, double width, double depth,
                        int material, const tarvo::section::duct::PieceLook& look,
                        host::ObjectId& piece);

}  // namespace tarvo::section::kduct
