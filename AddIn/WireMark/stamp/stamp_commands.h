// The stamp palette's commands: KX_WIRETOOL2 opens it; KXWT_WRITETEXT writes its text above a
// picked mark in place of the mark's own text, KXWT_DELETETEXT takes a mark's text away,
// KXWT_DELETEJOSU removes picked marks, and KXWT_CHANGEPLUS and KXWT_CHANGEMINUS step a picked
// mark to the next larger or smaller wire count of the step list. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

namespace wiremark {

// The names of the step list file in order, each without extension; empty when unreadable.
host::StringList ReadStepList(const std::wstring& path);
// The name step places after (step 1) or before (step -1) current in the list, compared without
// case; nullopt at the list's end (or when current is not listed).
std::optional<std::wstring> SteppedName(const host::StringList& steps, const std::wstring& current,
                                        int step);

// Writes text above the mark the note belongs to (its own texts erased), at the height and
// offset given (mm on paper) with the mark's records saying so; false when the note is no mark.
bool WriteMarkText(host::ObjectId piece, host::ObjectId note, const std::wstring& text,
                   double textHeight, double offset);
// Erases the picked text of a mark (its own or a written one); the mark's records say its text
// is gone. False when the note is no text of a mark.
bool DeleteMarkText(host::ObjectId piece, host::ObjectId note);
// Gives the note's mark the symbol stepped from the run's one; 1 done, 0 at the list's end, -1
// not a mark.
int StepMark(host::ObjectId piece, host::ObjectId note, const host::StringList& steps, int step);

void WriteTextCommand();
void DeleteTextCommand();
void DeleteMarkCommand();
void StepUpCommand();
void StepDownCommand();

}  // namespace wiremark
