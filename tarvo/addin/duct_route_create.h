// The add-in interface's duct routes: a straight duct piece between two points with its records,
// a fitting's block made again from another fitting's parameter list, the length between the
// connection points of a generated elbow or reducer, and a program part's block drawn with the
// round elbow. The geometry is the duct engine's; the engine's current sizes and parameters are
// the palette's and come back as they were. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace host {
class BlockRecord;
class BlockReference;
}  // namespace host

namespace tarvo::addin {

// What a straight duct piece is made from. Texts as the caller gave them; the system code and
// the material kind are decimal texts.
struct DuctPieceOrder {
    int systemCode = 0;
    bool rectangular = true;
    int drawingMode = 0;  // handed to the duct engine: 0 single-line, else double-line
    host::Point3d start;
    host::Point3d end;
    double rotationDeg = 0.0;  // vertical pieces only
    std::wstring width;
    std::wstring height;
    std::wstring diameter;
    int material = 0;
};

// How a piece between two points runs.
enum class PieceRun { Level, Sloped, Vertical };
// Vertical when the heights differ and the plan distance is 0.001 or less; sloped when the
// heights differ over a longer plan distance; level otherwise.
PieceRun RunOf(const host::Point3d& start, const host::Point3d& end);

// The piece drawn by the duct engine (a stand symbol for a vertical piece, else the plan block
// hatched "ANSI31", or its line), added to model space with KX_LINK, KX_ATTR and KX_DUCTPARA
// written, on the route layer and colour (ByLayer when the route-layer table has no row). Its id
// when it is vertical or its first two connection points lie 0.001 or more apart; nullopt
// otherwise (a piece that was not added has no records).
std::optional<host::ObjectId> MakeDuctPiece(const DuctPieceOrder& order);

// The KX_DUCTPARA list of a vertical piece: the fifteen stand-duct items.
host::StringList StandDuctParaList(bool rectangular, int material, const std::wstring& width,
                                   const std::wstring& height, const std::wstring& diameter);

// The results of RebuildDuctFitting, as the interface gives them.
inline constexpr int kFittingMade = 0;
inline constexpr int kFittingNotMade = 1;
inline constexpr int kNoBlockTable = -1;

// A reference at point (in no database: the caller adds or deletes it) to the block of the
// fitting's parameter list: "<code>_<n1>x<n2>..." (numbers "%g"), made on first use from a copy
// of the fitting's block brought into line with the generated shape. kFittingNotMade without a
// KX_DUCTPARA record, for an excluded part (stand duct, route joint), or when the shape cannot be
// generated (no new block is left behind then).
int RebuildDuctFitting(host::ObjectId fitting, const host::Point3d& point,
                       std::unique_ptr<host::BlockReference>& reference);
// The block name of a parsed fitting list: code, "_", values "%g" joined by "x".
std::wstring FittingBlockName(const std::wstring& code, const double* values, std::size_t count);

// The distance from the first connection point of the generated "LJD120" or "LJD110" (eleven
// numbers a3 to a13 as the interface takes them) to connection point index + 1, rounded to three
// decimals; 0 when the generator fails or there is no such point; -1 for any other code.
double ConnectPointDistance(const std::wstring& code, int index,
                            const std::array<double, 11>& numbers);

// The round elbow program part drawn into the definition (open for write) or into the block of
// the reference: the program-part builder's status; -1 when the reference is no block reference.
int BuildElbowProgPart(host::BlockRecord& record, host::StringList& parameters, int count, int view,
                       int flag);
int RebuildElbowProgPart(host::ObjectId reference, host::StringList& parameters, int count,
                         int view, int flag);

}  // namespace tarvo::addin
