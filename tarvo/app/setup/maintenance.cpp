// Layers, linetypes, empty groups and older drawings.
#include "tarvo/app/setup/maintenance.h"

#include "tarvo/app/pending_calls.h"

namespace tarvo {

// Every routine here leaves the drawing alone and only records a pending call under its own name
// with an empty argument; the linetype name and the conversion flag are not passed on.
void MakeStandardLayers()
{
    RecordPendingCall(L"MakeStandardLayers", {});
}

void ResetProgramLayers()
{
    RecordPendingCall(L"ResetProgramLayers", {});
}

void EnsureLinetype(const wchar_t*)
{
    RecordPendingCall(L"EnsureLinetype", {});
}

void PurgeEmptyGroups()
{
    RecordPendingCall(L"PurgeEmptyGroups", {});
}

void ConvertOlderDrawing(bool)
{
    RecordPendingCall(L"ConvertOlderDrawing", {});
}

}  // namespace tarvo
