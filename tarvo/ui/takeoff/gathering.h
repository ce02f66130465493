// The take-off's main road: the parts of the selection filtered, placed in the tree by area,
// construction category and middle classification, and sent to the measuring rules; then the
// tree sorted and written.
#pragma once

#include "tarvo/ui/takeoff/report_tree.h"

#include "kxcomn/data/left_out_parts.h"

#include <string>

// What a run went through: the parts it selected and those it left out (parts excluded by rule
// are neither taken off nor left out), each with the error its log got for it.
struct TakeOffTally {
    int selected = 0;
    kxcomn::LeftOutParts leftOut;
};

// 0 when the report was written or the selection was empty; 1 when the selection failed, the
// user broke off or the report file could not be opened. The tally, when given, is filled.
int Report_Gather(const std::wstring& reportPath, TakeOffTally* tally = nullptr);
// Why a part came to nothing when its rules logged no reason.
inline constexpr wchar_t kTakeOffPartUnread[] = L"集計に必要な属性が読めません";
// Whether the part is left out of every count: a piping part flagged $P02 "2" whose block is
// unnamed or "RB...", S502 "Z999", a "KUKAKU..." block, or a part carrying KX_REPORT.
bool Report_IsExcluded(host::ObjectId part, const std::wstring& blockName);
int Report_AddToArea(host::ObjectId part);
int Report_AddToCategory(StReportArea& area, host::ObjectId part);
int Report_AddToWorkGroups(WorkGroups& list, host::ObjectId part);
int Report_AddPart(MidGroups& groups, host::ObjectId part, QuantityItems& boxes);
int Report_AddPartItem(QuantityItems& items, host::ObjectId part, const std::wstring& code,
                       int mode);
