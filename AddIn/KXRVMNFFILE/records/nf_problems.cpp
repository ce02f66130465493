// The problem list's summary code and the name-list check.
#include "AddIn/KXRVMNFFILE/records/nf_problems.h"

#include "kxcomn/data/tables.h"

#include <algorithm>
#include <string>

// Answers questions about the problem list and checks a comma list of names. The summary code
// follows a fixed priority, not list order; a list holding only other codes, such as -6, gives 0.
int NfExport_FirstProblem(const NfProblemList& problems)
{
    constexpr int kReportOrder[] = {-8, -9, -10, -11, -12, -13};
    for (int code : kReportOrder) {
        const bool present = std::any_of(problems.begin(), problems.end(),
                                         [code](const NfProblem& p) { return p.code == code; });
        if (present)
            return code;
    }
    return 0;
}

host::ObjectIdList NfExport_ProblemEntities(const NfProblemList& problems, int code)
{
    host::ObjectIdList entities;
    // The search keeps the first occurrence, so with code 0 an entity listed under two codes
    // appears once.
    for (const NfProblem& problem : problems)
        if ((code == 0 || problem.code == code) &&
            std::find(entities.begin(), entities.end(), problem.entity) == entities.end())
            entities.push_back(problem.entity);
    return entities;
}

int NfRec_CheckNameList(std::wstring_view text)
{
    host::StringList names;
    kxcomn::AppendFields(text, L',', kxcomn::ColumnSelection(), names);
    // An empty text is one empty name: no names.
    if (names.size() == 1 && names.front().empty())
        return 0;
    if (names.size() > 9)
        return -1;
    // An empty name passes here but has already counted toward the nine.
    for (const std::wstring& name : names)
        if (!name.empty() && name.size() != 8)
            return -2;
    return 0;
}
