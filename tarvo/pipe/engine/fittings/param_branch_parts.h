// Parametric branch parts: a branch fitting whose views are generated from its sizes (a simple
// shape above the boss threshold, else the boss shape with the dimensions of MV3D.csv), with the
// dimensions used recorded in the drawing's parameter table. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
class BlockReference;
}

namespace tarvo::pipe {

// The shape and dimensions of a branch part.
struct BranchShape {
    int shape = 1;                  // 1 above the boss threshold, 2 the boss shape
    std::vector<double> dimensions;  // the sizes' numbers, for shape 2 then d1 and d2
    std::wstring sizeText;          // the sizes as the file name gives them ("50x20")
    std::wstring name;              // MV3D.csv column 7 (shape 2)
    double first = 0.0;             // d1
    double second = 0.0;            // d2, raised by half of the branch's number
};

// The boss threshold: KxConfig's ボス直付, else [ｵﾌﾟｼｮﾝ] 直付 (0 without either).
double BossThreshold();
// Columns 2, 5 and 7 of the boss table's (MV3D.csv of the system folder) first row after its
// header whose column 0 is the branch size; none without one or a readable table.
struct BossRow {
    double first = 0.0;
    double second = 0.0;
    std::wstring name;
};
std::optional<BossRow> FindBossRow(const std::wstring& branchSize);

// The sizes of a part file name "<name>-<sizes>-<view>": the text between the first and the last
// "-"; none without two dashes.
std::optional<std::wstring> BranchSizeText(const std::wstring& path);
// The shape of the sizes on the route part's material; none when fewer than two sizes or a size
// is missing from the material table.
std::optional<BranchShape> ChooseBranchShape(const std::wstring& sizeText, host::ObjectId routePart);
// The parameter table of a drawing name: "<standard parts>\paramcsv\<name without trailing
// "-">.csv".
std::wstring ParameterTablePath(const std::wstring& drawingName);
// The line of the shape added to the table when none has its size text first, the table
// rewritten whole through a temporary file (made with its header line, "#" and the first row of
// MV3D.csv, when missing). False when nothing had to be written or it could not be (a folder
// that cannot be written is no error).
bool RecordBranchDimensions(const std::wstring& tablePath, const BranchShape& shape);

}  // namespace tarvo::pipe

// Inserts the parametric branch part of path (a placed reference in reference, made, not in the
// drawing): with requestText the preview (the shape's view built into a free block of prefix,
// re-layered by a and b, the request "<shape>,<path>,<dimension>..." written), without it the
// commit (the six views written, then the part inserted from its drawing). 0 placed; -1 when the
// route part is neither a straight piece nor a level-change symbol, the file name or a size does
// not fit, or nothing could be generated; else the insertion's result.
int PipeComn_InsertParamBranchPart(std::unique_ptr<host::BlockReference>& reference,
                                   const std::wstring& path, const std::wstring& prefix,
                                   const host::Point3d& position, bool a, bool b,
                                   host::ObjectId routePart, const std::wstring& drawingName,
                                   std::wstring* requestText);
// Called at a commit for a route part with $PP1 "1"; does nothing. 0.
int PipeComn_ParamPartHook(const std::wstring& path);
