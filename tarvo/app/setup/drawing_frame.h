// The drawing frame: the block reference KX_WAKU in model space carrying the drawing's settings
// records, made from a frame drawing of the frame folder.
#pragma once

#include "host/db/ids.h"

namespace tarvo {

// Why a frame is made: the annotation-scale follow-up, the drawing set-up or the frame dialog.
enum class FrameKind { ScaleFollowUp = 0, Setup = 1, Dialog = 2 };

struct FrameValues {
    const wchar_t* paper = L"A1";
    const wchar_t* scale = L"100";
    const wchar_t* floorName = L"1F";
    const wchar_t* floorHeight = L"4000";
    // Null: no level record is written.
    const wchar_t* groundDifference = L"0";
    const wchar_t* groundHeight = L"100000";
    const wchar_t* seaLevelDifference = L"1000";
};

// Makes (or remakes) the drawing frame with its records; frame receives the new frame's id, the
// null id when none was made.
void MakeDrawingFrame(const FrameValues& values, host::ObjectId& frame, FrameKind kind);

}  // namespace tarvo
