// The registered piece routines of the pipe engine.
#include "tarvo/duct/parts/pipe_piece_routines.h"

#include <utility>

namespace tarvo::duct {
namespace {

// Keeps one set of function pointers and forwards each entry's call to its member. The set is a
// function-local static, made on first use, so registering does not depend on the order in which
// static objects are initialised. Each entry fetches its pointer at the time of the call, so a new
// registration takes effect at once.
PipePieceRoutines& PipePieceRoutinesRegistered()
{
    static PipePieceRoutines routines;
    return routines;
}

}  // namespace

void SetPipePieceRoutines(const PipePieceRoutines& routines)
{
    // Replaces the whole set, so a member left null switches its entry off even if it was
    // registered before. The pointers are copied and the caller's struct may go away, but the code
    // they point to must stay loaded.
    PipePieceRoutinesRegistered() = routines;
}

int InsertMaterialDrawingPiece(const host::Point3d& start, const host::Point3d& end,
                               const host::Point3d& route1, const host::Point3d& route2,
                               host::ObjectId* newId, double* length, const std::wstring& size,
                               const std::wstring& height, const std::wstring& material, int code,
                               const std::wstring& drawing, const host::ObjectId* oldId)
{
    // Without a routine newId and length are left untouched, so the caller must look at the result
    // before using them.
    const auto routine = PipePieceRoutinesRegistered().insertMaterialDrawing;
    return routine != nullptr ? routine(start, end, route1, route2, newId, length, size, height,
                                        material, code, drawing, oldId)
                              : -1;
}

int ReplacePipePieceBlock(host::ObjectId piece, const host::Point3d& start,
                          const host::Point3d& end, host::Point3d route1, host::Point3d route2)
{
    // The routine can also report a length; this entry passes null for it.
    const auto routine = PipePieceRoutinesRegistered().replaceBlock;
    return routine != nullptr ? routine(piece, start, end, route1, route2, nullptr) : -1;
}

int ReloadRouteMarkDrawing(host::ObjectId* block, const std::wstring& path, double dimension)
{
    const auto routine = PipePieceRoutinesRegistered().reloadRouteMark;
    return routine != nullptr ? routine(block, path, dimension) : -1;
}

int UpdatePipePieceNotes(std::vector<host::Point3d> points, host::BlockReference& reference,
                         int mode, const wchar_t* size, const wchar_t* height,
                         const wchar_t* material, int code, const host::ObjectId* source)
{
    // The vector is already this function's own copy, so it is moved on instead of being copied
    // again.
    const auto routine = PipePieceRoutinesRegistered().updateNotes;
    return routine != nullptr ? routine(std::move(points), reference, mode, size, height,
                                        material, code, source)
                              : -1;
}

int MakePipePieceNote(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                      const wchar_t* size, const wchar_t* height, int code,
                      const host::ObjectId* source, const int* addHiddenWidth)
{
    // The routine's own result is passed through unchanged.
    const auto routine = PipePieceRoutinesRegistered().makeNote;
    return routine != nullptr
               ? routine(piece, start, end, size, height, code, source, addHiddenWidth)
               : -1;
}

}  // namespace tarvo::duct
