// The views of three small pipe parts drawn from their dimensions: a branch attached directly to
// a pipe (kind 1), a boss welded onto a pipe (kind 2) and an insulation marker (kind 3). One view
// becomes a block of the working drawing, or the six views become drawing files "<base>-0N.dxf"
// beside a part drawing. Visible lines go on the code layer "2", the hidden-line outline on "13",
// connection points on "11" with their KX_ATTR data. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class Database;
class Entity;
}  // namespace host

namespace tarvo::paramparts {

inline constexpr int kDirectBranchKind = 1;
inline constexpr int kBossKind = 2;
inline constexpr int kInsulationKind = 3;

// The base of a part drawing's view files: the path without its "-N" (N 1 to 6) and what
// follows, else without its extension ("C:\P\ABC-03.dxf" and "C:\P\ABC.dxf" give "C:\P\ABC").
std::wstring PartViewBaseName(const std::wstring& drawingPath);
// "<base>-0N.dxf".
std::wstring PartViewFileName(const std::wstring& baseName, int view);

// One view (1 to 6) of the kind: into a new block blockName of the working drawing, or with an
// empty block name written to the view file of drawingPath's base. False for a kind other than
// 1 to 3, a view outside 1 to 6, dimensions the kind refuses, a block name in use or a failed
// write.
bool MakePipePartView(int kind, const std::vector<double>& dimensions, int view,
                      const std::wstring& drawingPath, const std::wstring& blockName);
// The six view files of drawingPath's base, each written even after a failure. A view whose file
// would be the existing drawing drawingPath itself is not written. True only when all six were.
bool MakeAllPipePartViews(int kind, const std::vector<double>& dimensions,
                          const std::wstring& drawingPath);

// The first crossing of the segment p-q with the circle of diameter dimensions[0] about the
// origin; the origin when they do not cross.
host::Point3d GetPipeCircleCrossing(const std::vector<double>& dimensions, const host::Point3d& p,
                                    const host::Point3d& q);

// Registers the application in db and sets the entity's data of it: the strings in order, or the
// single "KX-PARTS" when strings is null. 0 done, 2 when the application cannot be registered,
// else the host's status of setting the data.
int ParamPart_SetPartsXData(host::Database& db, host::Entity& entity, const wchar_t* app,
                            const std::vector<std::wstring>* strings);

// Hands the two routines to the pipe route engine and the pipe palette (at the plug-in's load).
void InstallPipePartViews();

}  // namespace tarvo::paramparts
