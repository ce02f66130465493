// The drawing frame: the block reference KX_WAKU in model space carrying the drawing's settings
// records, made from a frame drawing of the frame folder, and the scale-dependent system
// variables that making it sets.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {
class BlockReference;
}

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

inline constexpr wchar_t kFrameBlockName[] = L"KX_WAKU";

// Makes (or remakes) the drawing frame with its records; frame receives the new frame's id, the
// null id when none was made. The new frame is made before the old one goes: when the frame
// drawing cannot be read or inserted, the old frame and its records stay as they were. A remade
// frame takes the old frame's place; a first frame goes where FramePlace puts it (round a plan
// lying away from the origin, else at the origin).
void MakeDrawingFrame(const FrameValues& values, host::ObjectId& frame, FrameKind kind);

// Makes the side database (a frame drawing) the block blockName of the working drawing, frees it,
// and gives reference a new reference to the block at the origin (not yet in the drawing).
// Locked layers the block's entities use are unlocked and listed in unlockedLayers, for the
// caller to lock again. 0; -2 the drawing cannot be inserted as a block; -3 the reference cannot
// be created.
int InsertFrameBlock(host::Database side, std::unique_ptr<host::BlockReference>& reference,
                     const wchar_t* blockName, std::vector<host::ObjectId>& unlockedLayers);

// A paper name as it may name a frame drawing: a plain file name without folders, drive, dots of
// its own ("." or "..") or control characters. The paper comes from the drawing, so anything else
// is refused rather than opened.
bool IsPlainPaperName(std::wstring_view paper);

namespace detail {
// The frame-block insertion MakeDrawingFrame uses; tests pass one that fails.
using FrameBlockInserter = std::function<int(host::Database, std::unique_ptr<host::BlockReference>&,
                                             const wchar_t*, std::vector<host::ObjectId>&)>;
void MakeDrawingFrameWith(const FrameValues& values, host::ObjectId& frame, FrameKind kind,
                          const FrameBlockInserter& insert);
}  // namespace detail

}  // namespace tarvo
