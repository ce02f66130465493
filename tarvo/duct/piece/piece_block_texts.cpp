// The use, size and height texts of a straight duct piece.
#include "tarvo/duct/piece/detail/piece_drawing_steps.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"

namespace tarvo::duct {

PlacedPieceTexts PlacePieceTexts(host::BlockRecord& /*block*/, const PieceFrame& /*frame*/,
                                 const DuctPieceRequest& /*request*/)
{
    return {};
}

}  // namespace tarvo::duct
