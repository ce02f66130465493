// The route replacement of a section drawing.
#include "tarvo/duct/piece/section_piece_replace.h"

#include "kxcomn/data/route/route_replacement.h"
#include "tarvo/duct/piece/piece_rebuild.h"

namespace tarvo::duct {
namespace {

constexpr int kDuctRouteKind = 2;

}  // namespace

bool ReplacePieceAgainstSectionPart(host::ObjectId sectionPiece, host::ObjectId against,
                                    host::ObjectIdList& made)
{
    made.clear();
    if (sectionPiece.IsNull() || against.IsNull() || sectionPiece == against)
        return false;
    // The rebuild along the line keeps the piece's sizes and takes the width it shows in the
    // section (its depth along the view, its width seen end-on) from the piece itself.
    const int status = RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, sectionPiece, against,
                                            made, nullptr, kDuctRouteKind, false, false, false);
    // The replacement answers with the old piece itself when it made nothing.
    if (status != 0 || made.empty() || made.front() == sectionPiece || made.front().IsErased()) {
        made.clear();
        return false;
    }
    return true;
}

}  // namespace tarvo::duct
