#include "tarvo/flexduct/symbols/flex_branch_riser.h"

#include "tarvo/flexduct/symbols/flex_level_blocks.h"

#include "host/db/entities/block_reference.h"

namespace {

// The tee's content comes from the shape program where one is found.
constexpr int kBranchRiserShapeProgram = 1;

}  // namespace

std::unique_ptr<host::BlockReference> KDuctCore_MakeBranchRiser(const KDuctBranchRiser& riser,
                                                                host::Point3d& c1,
                                                                host::Point3d& c2,
                                                                host::Point3d& c3)
{
    std::unique_ptr<host::BlockReference> tee;
    const int forked = riser.shapeIndex != 0 ? 1 : 0;
    if (KDuctCore_MakeRouteTeeSymbol(
            tee, riser.rect, 0, forked, riser.whisker, riser.offset, riser.armDeg, riser.insertion,
            c1, c2, c3, kBranchRiserShapeProgram, riser.partType, riser.branchType) != 0)
        return nullptr;
    return tee;
}
