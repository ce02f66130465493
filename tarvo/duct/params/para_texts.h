// The fixed header texts of the parameter record, loaded from the plug-in's string table once
// for the resource module in use (the engine state owns the copy; a change of module reloads it).
// Main thread only.
#pragma once

#include <string>

namespace tarvo::duct {

enum class ParaText : unsigned char {
    SingleAngleZero,       // "単線角度:0.0"
    SingleAngleFormat,     // "単線角度:%f"
    SingleScaleFormat,     // "単線倍率:%f"
    BranchFormDirect,      // "直付二又:直付"
    BranchFormForked,      // "直付二又:二又"
    SingleShapeKey,        // "単線形状:"
    WhiskerOff,            // "髭有無:無"
    WhiskerOn,             // "髭有無:有"
    MoveDistanceFormat,    // "移動距離:%f"
    DoubleProgramFormat,   // "複線PG:%s"
    DoubleProgramStandDuct,  // "複線PG:立ﾀﾞｸﾄ"
    MaterialFormat,        // "材質:%d"
    DoubleAngleFormat,     // "複線角度:%f"
    DoubleScaleItem,       // "複線倍率:1.0"
    Count,
};

struct ParaTextCache;
// The texts for the resource module in use, (re)loaded when it is not the one they came from.
// The reference stays valid until the next call or the engine state reset.
const ParaTextCache& CurrentParaTexts();
const std::wstring& TextOf(const ParaTextCache& texts, ParaText text);

// format (one of the texts above) with its one number or text appended to out, as host::Format
// gives it; a format that is a prefix followed by its single conversion takes the quick way.
void AppendFormatted(std::wstring& out, const std::wstring& format, double value);
void AppendFormatted(std::wstring& out, const std::wstring& format, int value);
void AppendFormatted(std::wstring& out, const std::wstring& format, const std::wstring& value);

}  // namespace tarvo::duct
