// The pipe engine's piece routines the route line makers draw pipe pieces with when a pipe route
// switches between single and double line: the material-drawing piece, the block replace, the
// route-mark drawing reload and the size and height notes. The pipe engine owns them and the
// plug-in registers them when it loads (SetPipePieceRoutines); until then each entry does nothing
// and answers -1. Each entry does what the pipe routine of the same name (PipeComn_...) does.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class BlockReference;
}  // namespace host

namespace tarvo::duct {

struct PipePieceRoutines {
    int (*insertMaterialDrawing)(const host::Point3d& start, const host::Point3d& end,
                                 const host::Point3d& route1, const host::Point3d& route2,
                                 host::ObjectId* newId, double* length, const std::wstring& size,
                                 const std::wstring& height, const std::wstring& material,
                                 int code, const std::wstring& drawing,
                                 const host::ObjectId* oldId) = nullptr;
    int (*replaceBlock)(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                        host::Point3d route1, host::Point3d route2, double* length) = nullptr;
    int (*reloadRouteMark)(host::ObjectId* block, const std::wstring& path,
                           double dimension) = nullptr;
    int (*updateNotes)(std::vector<host::Point3d> points, host::BlockReference& reference,
                       int mode, const wchar_t* size, const wchar_t* height,
                       const wchar_t* material, int code, const host::ObjectId* source) = nullptr;
    int (*makeNote)(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                    const wchar_t* size, const wchar_t* height, int code,
                    const host::ObjectId* source, const int* addHiddenWidth) = nullptr;
};

// Registers the routines (a default-made set takes them back).
void SetPipePieceRoutines(const PipePieceRoutines& routines);

// The registered routines with these arguments; -1 when none is registered.
int InsertMaterialDrawingPiece(const host::Point3d& start, const host::Point3d& end,
                               const host::Point3d& route1, const host::Point3d& route2,
                               host::ObjectId* newId, double* length, const std::wstring& size,
                               const std::wstring& height, const std::wstring& material, int code,
                               const std::wstring& drawing, const host::ObjectId* oldId);
int ReplacePipePieceBlock(host::ObjectId piece, const host::Point3d& start,
                          const host::Point3d& end, host::Point3d route1, host::Point3d route2);
int ReloadRouteMarkDrawing(host::ObjectId* block, const std::wstring& path, double dimension);
int UpdatePipePieceNotes(std::vector<host::Point3d> points, host::BlockReference& reference,
                         int mode, const wchar_t* size, const wchar_t* height,
                         const wchar_t* material, int code, const host::ObjectId* source);
int MakePipePieceNote(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                      const wchar_t* size, const wchar_t* height, int code,
                      const host::ObjectId* source, const int* addHiddenWidth);

}  // namespace tarvo::duct
