// The first stop of every imported object in the rebuild: its BE-Bridge duct pattern chooses
// the program fitting and the rebuild that makes it (general fitting, chamber, branch fitting,
// straight duct or flexible duct).
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxifc {

enum class DuctRebuild { None, Fitting, TwoFittings, StraightPiece, Chamber, Branch, RoundStraight, Flexible };

struct DuctRebuildChoice {
    DuctRebuild rebuild = DuctRebuild::None;
    std::wstring code;  // the fitting code (the first of two for TwoFittings)
};

// The rebuild and fitting code of a pattern number; element indexes and parameter values of
// the object's property list decide angles and damper kinds.
DuctRebuildChoice ChooseDuctRebuild(int pattern, const host::StringList& list);

// The fitting code with a damper's kind suffix for patterns 6001 and 16001; false when a
// damper's list has no kind value (nothing is made).
bool FinalFittingCode(int pattern, int use, const DuctRebuildChoice& choice,
                      const host::StringList& list, std::wstring& code);

// The program object made for the object; the null id when it is not a duct part it knows.
host::ObjectId RebuildDuctObject(const host::StringList& list);

// The variant code and view number of a branch fitting classified above view 6.
struct BranchVariant {
    std::wstring code;
    int view;
};
BranchVariant BranchFittingVariant(const std::wstring& code, int view);

// The part-list file of a chamber by its parameter values: the silencer chamber for a fourth
// value that is not 0, the branch chamber for a fourth value of 0, none without one.
std::wstring ChamberPartList(const std::vector<double>& values);

host::ObjectId RebuildChamber(int pattern, int use, const host::StringList& list);
host::ObjectId RebuildBranchFitting(int pattern, int use, const std::wstring& code,
                                    const host::StringList& list);
host::ObjectId RebuildRoundStraightDuct(int pattern, int use, const host::StringList& list);

}  // namespace kxifc
