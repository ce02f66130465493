// What the conversions share: the dash values that stand for no value, the duct and pipe
// insulation allowances from the sleeve tables, the raw lines of a table file, numbers written
// "%lf", and the check that a name taken from a part's attributes stays below its folder.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace kx3d {

class Ckx2dparts;

// Empty, "-", "‐" (U+2010) or "―" (U+2015).
bool IsDashOrEmpty(const std::wstring& value);

// The duct's insulation allowance: 0 in conversion mode 0; else from the duct sleeve table by
// SBNM, the SC03 and S458 codes and S016 when S458 has a value, else S475 as a number.
double DuctInsulationAllowance(const std::wstring& sbnm, const std::wstring& sc03,
                               const std::wstring& s016, const std::wstring& s458,
                               const std::wstring& s475);
double DuctInsulationAllowance(const Ckx2dparts& part);

// The pipe's insulation allowance: 0 in conversion mode 0; else twice a positive S475, else the
// pipe sleeve table by S467.
double PipeInsulationAllowance(const Ckx2dparts& part);

// The height of a pipe's centre line where its outside diameter is the given one. The pipe route
// writes S401 at the height reference $TCB it was drawn with: the pipe's top (TOP), bottom (BOP)
// or centre (COP, or none); a size change later keeps that reference where it was and writes the
// centre into S401 with the reference's offset from it in $P04. So the reference lies at S401
// less $P04, and the centre half the diameter below the top or above the bottom.
double PipeCentreHeight(const Ckx2dparts& part, double outsideDiameter);

// The file's lines as they stand (no comment rule, nothing trimmed); none when it cannot be read.
std::optional<host::StringList> ReadRawLines(const std::wstring& path);

std::wstring NumberText(double value);

// A file name from a part's attributes: relative, without ".." steps and without a drive.
bool IsSafeRelativeName(const std::wstring& name);

bool FileExists(const std::wstring& path);

// A size text that is a number; otherwise false with a log line naming the part and attribute
// (the part is skipped, the others convert).
bool SizeIsNumber(const Ckx2dparts& part, const std::wstring& attributeId, const std::wstring& text);

}  // namespace kx3d
