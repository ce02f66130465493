// The view table of the duct section builders: for a fitting's plan representation (VsNo 1 to 6)
// and the view direction in 45-degree steps, the representation and angle its section piece is
// drawn in. Read from the file the main settings name under [環境設定] ﾀﾞｸﾄ視方向 at the start of
// every duct or equipment section run. Main thread only; one process-wide table, reset by the
// process reset.
#pragma once

#include "tarvo/duct/state/library_state.h"

#include <string>
#include <string_view>

namespace tarvo::section {

// The section letter of a view angle: 0 "A", 90 "D", 180 "C", 270 "B", any other angle "F".
std::wstring SectionLetterOfAngle(int angleDeg);

// One "plan|direction|section|angle" line into table. Lines beginning with "#", of 3 characters
// or fewer, with fewer than four fields, or addressing no cell are passed over.
void ApplyDuctViewLine(std::wstring_view line, tarvo::duct::ViewDirectionTable& table);

// Reads the file the main settings name under [環境設定] settingKey into table, line by line
// (each cut to 512 characters and trimmed on the right) through ApplyDuctViewLine: 0, or -1 when
// the setting is missing or the file cannot be read (the table is left as it was).
int LoadViewTableFile(const wchar_t* settingKey, tarvo::duct::ViewDirectionTable& table);

// The section builders' own table; cells no line fills keep what earlier runs put there.
tarvo::duct::ViewDirectionTable& DuctViewTable();
void ResetDuctViewTable();

}  // namespace tarvo::section

// Reads the file the setting names into DuctViewTable(): 0, or -1 when the setting is missing or
// the file cannot be read (the table is left as it was).
int LoadDuctViewTable();
// The section representation and angle of plan representation vsNo seen at directionDeg (whole
// degrees, brought into 0 to below 360): true when the table holds a representation above 0.
bool GetDuctViewNo(int vsNo, int directionDeg, int& view, int& angleDeg);
