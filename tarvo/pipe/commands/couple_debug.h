// The debug call-backs of the duct-fitting shape library and the pipe-system export: labelled
// circles, lines, points and values drawn as coupling marks (anonymous blocks tagged KX_COUPLE)
// and logged to "zabrin.log" in the system folder, only while the debug switch of the main
// settings file is on; and the current project's pipe systems. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo::pipe {

// The token the value of [環境設定] "ﾃﾞﾊﾞｯｸ" must contain for the call-backs to act.
inline constexpr wchar_t kCoupleDebugToken[] = L",Probe";

}  // namespace tarvo::pipe

// The debug switch: the token in the setting, and the working drawing's block table writable.
bool IsCoupleDebugOn();

// Appends the lines (each with "\n") to "<system>\zabrin.log" while the switch is on; the log
// starts afresh when the running command is another than at the previous write. Only that name
// in that folder is touched, never through a symbolic link.
void WriteCoupleDebugLog(const host::StringList& lines);

// The marks: a circle of radius about (x, y); the line between the points (its middle 300 when
// longer); a point; the value (logged only). The label shows after its first ":".
void CoupleDebugCircle(double x, double y, double radius, const std::wstring& label);
void CoupleDebugLine(double x1, double y1, double x2, double y2, const std::wstring& label);
void CoupleDebugPoint(double x, double y, const std::wstring& label);
void CoupleDebugValue(double value, const std::wstring& label);

// The pipe systems of the current project for pipe routes into systems (emptied first); the
// number of entries.
int PipeComn_GetPipeProject(host::StringList& systems);

namespace tarvo::pipe {
// Forgets the command name of the last log write (the plug-in's reset).
void ResetCoupleDebugLog();
}  // namespace tarvo::pipe
