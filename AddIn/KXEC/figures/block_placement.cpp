/*
 * Drags a reference to a finished block and adds it to model space when the user picks a point.
 * The block definition is handed over to Place: it either ends up referenced by the placed entity
 * or is erased.
 */
#include "AddIn/KXEC/figures/block_placement.h"

#include "AddIn/KXEC/figures/figure_blocks.h"
#include "AddIn/KXEC/records/document_lock.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"

#include <string>
#include <vector>

namespace kxec {

CircuitBlockJig::CircuitBlockJig() = default;

CircuitBlockJig::~CircuitBlockJig() = default;

host::ObjectId CircuitBlockJig::Place(host::ObjectId block)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || block.IsNull())
        return {};
    m_reference = std::make_unique<host::BlockReference>(host::Point3d{}, block);
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
    SetPrompt(L"");
    SetKeywords(L"");
    host::ObjectId placed;
    if (Run() == host::DragStatus::Normal) {
        // The lock is taken after the drag has ended, so it is not held while the user moves the
        // cursor.
        const CurrentDocumentLock lock;
        if (auto space = db->OpenForWrite<host::BlockRecord>(db->ModelSpaceId())) {
            if (auto added = space->AppendEntity(std::move(m_reference)))
                placed = *added;
        } else {
            host::Print(L"\nBlockTableRecordのｵｰﾌﾟﾝに失敗しました。");
        }
    }
    // A reference that was not handed over is destroyed before the definition it points to is
    // erased.
    m_reference.reset();
    // A null id covers a cancelled drag, a model space that did not open and a failed append
    // alike.
    if (placed.IsNull())
        EraseBlockDefinition(block);
    return placed;
}

}  // namespace kxec
