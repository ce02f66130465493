/*
 * Runs one drag-and-place cycle for a table block. The inherited m_reference holds the new
 * reference while Run() drags it. A normal finish moves it into model space, while any other
 * ending, or a model space that cannot be opened, discards it. The follow-up command goes out only
 * after an append that succeeded, once the space record is closed and the document lock released.
 */
#include "AddIn/KxKXMSL/table/masu_list_jig.h"

#include "AddIn/shared/layers.h"
#include "hostutil/commands.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>
#include <vector>

cKXMSL_CreateHyou::cKXMSL_CreateHyou() = default;

cKXMSL_CreateHyou::~cKXMSL_CreateHyou() = default;

bool cKXMSL_CreateHyou::DragTable(host::ObjectId block, const std::wstring& layer,
                                  double rotationRad)
{
    m_reference = std::make_unique<host::BlockReference>(host::Point3d{}, block);
    if (!layer.empty() && !kxaddin::FindOrCreateLayer(layer).IsNull())
        (void)m_reference->SetLayer(layer);
    (void)m_reference->SetRotationRad(rotationRad);
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
    SetPrompt(L"");
    SetKeywords(L"");
    if (Run() != host::DragStatus::Normal) {
        m_reference.reset();
        return false;
    }
    host::Database* db = host::WorkingDatabase();
    // Optional because there may be no current document; when taken, the lock spans both the open
    // and the append.
    std::optional<host::DocumentLock> lock;
    if (host::Document* doc = host::DocumentManager::Get().Current())
        lock.emplace(*doc);
    // A missing database becomes a failed open with NullId, so both failures meet in the one check
    // below.
    auto space = db != nullptr ? db->OpenForWrite<host::BlockRecord>(db->ModelSpaceId())
                               : host::Opened<host::BlockRecord>(host::Status::NullId);
    if (!space) {
        host::Print(L"\nBlockTableRecordのオープンに失敗しました。");
        m_reference.reset();
        return false;
    }
    const bool placed = static_cast<bool>(space->AppendEntity(std::move(m_reference)));
    space.Close();
    lock.reset();
    if (placed)
        (void)ApiComn_sendCommand(L"KX_BOX_TOOL", true, false, true);
    return placed;
}

