// The problem list of an export run: the entities the conversion found unfit, each with its
// negative problem code (-6 duplicated line number, -8 number missing or too long, -9 system
// name, -10 internal macro number, -11 interference-exclusion list, -12 building, floor or
// equipment codes, -13 structure type code or equipment number).
#pragma once

#include "host/db/ids.h"

#include <string_view>
#include <vector>

struct NfProblem {
    host::ObjectId entity;
    int code = 0;
};

using NfProblemList = std::vector<NfProblem>;

// The code a collection run reports: the first of -8, -9, -10, -11, -12, -13 the list holds, in
// that order; 0 when it holds none of them.
int NfExport_FirstProblem(const NfProblemList& problems);
// The entities listed with the code (every entity for 0), each once, in list order.
host::ObjectIdList NfExport_ProblemEntities(const NfProblemList& problems, int code);

// 0 when the comma list names at most nine objects, each of 8 characters (or empty); -1 for more
// than nine; -2 for a name of another length. The record writers know it as
// NfRec_CheckExclusionNames.
int NfRec_CheckNameList(std::wstring_view text);
