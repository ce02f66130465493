/*
 * Keeps one state object for the whole add-in, made on the first call of PieceState and shared by
 * reference. The published result text lives in it, and block ids noted during a piece stay listed
 * until the reset erases their records.
 */
#include "AddIn/KXIfc/values/export_piece_state.h"

#include "host/db/object.h"
#include "host/db/open.h"

#include <algorithm>

namespace kxifc {

ExportPieceState& PieceState()
{
    static ExportPieceState state;
    return state;
}

const wchar_t* PublishPropertyResult(std::wstring value)
{
    ExportPieceState& state = PieceState();
    // Moved into the shared string first, so the pointer handed out does not die with the
    // parameter.
    state.resultText = std::move(value);
    return state.resultText.c_str();
}

void ResetExportPieceState()
{
    ExportPieceState& state = PieceState();
    state.materials.clear();
    state.routePoints.clear();
    state.basePoint = host::Point3d();
    for (const host::ObjectId& block : state.tempBlocks) {
        auto record = host::OpenForWrite<host::DbObject>(block);
        if (record)
            (void)record->Erase();
    }
    state.tempBlocks.clear();
}

void NoteTempBlock(host::ObjectId block)
{
    host::ObjectIdList& blocks = PieceState().tempBlocks;
    if (!block.IsNull() && std::find(blocks.begin(), blocks.end(), block) == blocks.end())
        blocks.push_back(block);
}

void NoteExportMessage(const std::wstring& message)
{
    host::StringList& messages = PieceState().messages;
    if (std::find(messages.begin(), messages.end(), message) == messages.end())
        messages.push_back(message);
}

void ClearPropertyValueState()
{
    // The reset comes along so that blocks still listed are erased too.
    ResetExportPieceState();
    PieceState().resultText.clear();
    PieceState().messages.clear();
}

}  // namespace kxifc
