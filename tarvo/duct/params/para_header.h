// The header rows of the duct fitting parameter record and the one routine that writes a whole
// record (header rows in a writer's order, then the size block of its code) into the current
// parameter list. Each writer is a row table plus the values it fills in.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/params/size_blocks.h"

#include <span>
#include <string>

namespace tarvo::duct {

enum class HeaderRow : unsigned char {
    PartName,         // element 0, HeaderValues::partName
    SingleProgram,    // HeaderValues::singleProgram, the whole item ("単線PG:Elbow")
    SingleAngleZero,  // "単線角度:0.0"
    SingleAngle,      // "単線角度:%f" of HeaderValues::singleAngleDeg
    DisplayScale,     // "単線倍率:%f" of the engine's display factor
    ScaleOfValues,    // "単線倍率:%f" of HeaderValues::displayScale (another engine's factor)
    BranchForm,       // "直付二又:直付" for branchForm 0, else "直付二又:二又"
    SingleShape,      // "単線形状:" and branchForm as a whole number
    Whisker,          // "髭有無:無" for whisker 0, else "髭有無:有"
    Arm1,
    Arm2,
    Arm3,
    Arm4,
    UpDown,
    SwhType,
    SwingNo,
    Reve,
    Ptcg,
    Hflg,
    Hle1,
    Hle2,
    Hle3,
    Odix,
    Odiy,
    Odiz,  // the three of HeaderValues::offset (0.000000 unless a writer sets it)
    Conv,
    MoveDistance,            // "移動距離:%f" of HeaderValues::moveDistance
    Arml,                    // the engine's symbol length
    ArmlOfValues,            // "ARML:%f" of HeaderValues::armLength (another engine's)
    Elbrl,                   // the engine's elbow side
    DoubleProgram,           // "複線PG:%s" of HeaderValues::code
    DoubleProgramStandDuct,  // "複線PG:立ﾀﾞｸﾄ"
    VsNo,
    Material,
    Hatch,        // the duct palette's hatch pattern name
    DoubleAngle,  // "複線角度:%f" of doubleAngleDeg rounded to three decimals
    DoubleAngleAsGiven,  // "複線角度:%f" of doubleAngleDeg not rounded (the stand duct)
    DoubleScale,  // "複線倍率:1.0"
};

struct HeaderValues {
    std::wstring partName;
    std::wstring singleProgram;
    double singleAngleDeg = 0.0;
    int branchForm = 0;
    int whisker = 0;
    double armDeg[4] = {0.0, 0.0, 0.0, 0.0};
    int upDown = 0;
    int swhType = 0;
    int swingNo = 0;
    int reve = 0;
    int ptcg = 0;
    int hflg = 0;
    double hle[3] = {0.0, 0.0, 0.0};
    int conv = 0;
    double moveDistance = 0.0;
    double offset[3] = {0.0, 0.0, 0.0};  // ODIX, ODIY, ODIZ
    double displayScale = 0.0;           // ScaleOfValues
    double armLength = 0.0;              // ArmlOfValues
    std::wstring code;
    int vsNo = 0;
    int material = 0;
    double doubleAngleDeg = 0.0;
};

// One row's item text.
std::wstring HeaderItem(HeaderRow row, const HeaderValues& values);
struct ParaTextCache;
// The same appended to out, the fixed texts taken from texts.
void AppendHeaderItem(std::wstring& out, HeaderRow row, const HeaderValues& values,
                      ParaTextCache& texts);

// The current slot's list (DuctCore_GetRouteAttrArray), emptied first when update is 0; the
// rows from position 0, then the block from the position after them. Returns 0.
int WriteParaList(std::span<const HeaderRow> rows, const HeaderValues& values, SizeBlock block,
                  const FittingSizeRecord& sizes, const SizeBlockContext& context, int update);
// The same into list, another engine's current list. The rows that read engine values
// (DisplayScale, Arml, Elbrl, Hatch) read the duct engine's, so such a caller leaves them out
// and gives its own values through ScaleOfValues and ArmlOfValues.
int WriteParaList(host::StringList& list, std::span<const HeaderRow> rows,
                  const HeaderValues& values, SizeBlock block, const FittingSizeRecord& sizes,
                  const SizeBlockContext& context, int update);

// The string-table text of a round/rectangular pair by the shape (0 round).
std::wstring ShapeText(int shape, unsigned rectangularId, unsigned roundId);

}  // namespace tarvo::duct
