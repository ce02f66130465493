// The count of changed-object reports (change kind 2) the 3D queue traced since the transcript
// was last cleared; the trace needs a debug level of 10.
#pragma once

#include "host/ui/transcript.h"

#include <string>

namespace tarvo::testing {

inline int Traced3DReports()
{
    int count = 0;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(L"add3DParam") != std::wstring::npos &&
            line.find(L"Mode = 2") != std::wstring::npos)
            ++count;
    return count;
}

}  // namespace tarvo::testing
