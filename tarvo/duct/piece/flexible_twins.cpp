// The registry of the flexible-duct twins of the duct piece makers.
#include "tarvo/duct/piece/flexible_twins.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "tarvo/duct/core/flex_duct_part.h"

namespace tarvo::duct {

namespace {

// Keeps one shared set of function pointers for flexible-duct pieces and forwards calls to them.
// RegisterFlexibleTwins fills the set; each HandTo function picks one entry and passes its
// arguments on unchanged, and a null entry gives -1 instead of a call. The set is a function-local
// static, built on first use, so registering during another file's static initialisation already
// finds it constructed.
FlexibleTwins& RegisteredTwins()
{
    static FlexibleTwins twins;
    return twins;
}

// With no twin the result is -1 and newId and length are left untouched, so the caller must test
// the result before reading either.
int CallMaker(PieceMakerTwin twin, host::ObjectId oldPiece, host::Line* axis,
              host::Point3d spanStart, host::Point3d spanEnd, host::ObjectId* newId,
              double* length)
{
    return twin != nullptr ? twin(oldPiece, axis, spanStart, spanEnd, newId, length) : -1;
}

// 0 says only that a twin was called: whatever happens inside it is not reported here.
int CallBlockTwin(PieceBlockTwin twin, host::ObjectId piece, host::Line* axis,
                  host::Point3d spanStart, host::Point3d spanEnd, int flexibleArgument,
                  double* length)
{
    if (twin == nullptr)
        return -1;
    twin(piece, axis, spanStart, spanEnd, flexibleArgument, length);
    return 0;
}

}  // namespace

// Replaces the whole set, not single entries: a second call that fills only one pointer drops
// those registered before.
void RegisterFlexibleTwins(const FlexibleTwins& twins)
{
    RegisteredTwins() = twins;
}

void ResetFlexibleTwins()
{
    RegisteredTwins() = FlexibleTwins{};
}

// The HandTo functions do not make this test themselves; the caller decides which pieces go to
// them.
bool IsFlexibleTwinPiece(host::ObjectId piece)
{
    return IsFlexibleDuctPart(piece) != 0;
}

int HandToRebuildAlongLineTwin(host::ObjectId oldPiece, host::Line* axis, host::Point3d spanStart,
                               host::Point3d spanEnd, host::ObjectId* newId, double* length)
{
    return CallMaker(RegisteredTwins().rebuildPieceAlongLine, oldPiece, axis, spanStart, spanEnd, newId,
                     length);
}

int HandToRebuildFromLineTwin(host::ObjectId oldPiece, host::Line* axis, host::Point3d spanStart,
                              host::Point3d spanEnd, host::ObjectId* newId, double* length)
{
    return CallMaker(RegisteredTwins().rebuildPieceFromLine, oldPiece, axis, spanStart, spanEnd, newId,
                     length);
}

// There is no newId here, unlike in the rebuild pair: length is the only output passed.
int HandToReplacePieceBlockTwin(host::ObjectId piece, host::Line* axis, host::Point3d spanStart,
                                host::Point3d spanEnd, int flexibleArgument, double* length)
{
    return CallBlockTwin(RegisteredTwins().replacePieceBlock, piece, axis, spanStart, spanEnd,
                         flexibleArgument, length);
}

int HandToReplaceRouteMarkBlockTwin(host::ObjectId piece, host::Line* axis,
                                    host::Point3d spanStart, host::Point3d spanEnd,
                                    int flexibleArgument, double* length)
{
    return CallBlockTwin(RegisteredTwins().replaceRouteMarkBlock, piece, axis, spanStart, spanEnd,
                         flexibleArgument, length);
}

}  // namespace tarvo::duct

namespace {

// The registry entries of this file: each answers failure until its engine registers.
const tarvo::StandInDeclaration kFlexibleTwinsRegistry{
    tarvo::StandInKind::Registry, "KDuctCore_RebuildPieceAlongLine", tarvo::owner::kFlexibleDuctEngine,
    [] { return tarvo::duct::RegisteredTwins().rebuildPieceAlongLine != nullptr; }};

}  // namespace
