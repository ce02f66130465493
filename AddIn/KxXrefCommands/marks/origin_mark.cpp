/*
 * Asks for a point and puts the origin mark there, replacing the earlier one. The new mark is
 * built completely first: layer, block from the symbol drawing, reference, then styling. Only
 * after that are the old entities erased and the new reference added, so a missing symbol or a
 * failed insert leaves the old mark in place. The block definition is already in the drawing by
 * then and stays there on the later failures.
 */
#include "AddIn/KxXrefCommands/marks/origin_mark.h"

#include "AddIn/KxXrefCommands/app/xref_settings.h"
#include "AddIn/KxXrefCommands/drawing/layout_entities.h"
#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_lock.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/view.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <array>
#include <cwchar>
#include <memory>

namespace kxxref {

namespace {

// Starts with a backslash because it is appended directly to the system folder.
constexpr wchar_t kSymbolFile[] = L"\\Custom\\xreforg.dwg";
constexpr wchar_t kMarkPrefix[] = L"XREF";
constexpr int kMarkNameDigits = 4;
constexpr wchar_t kMarkCaption[] = L"KxXrefCommands";

// The symbol drawing as a new block of the working drawing; null when any step fails.
std::optional<std::wstring> InsertSymbolBlock(host::Database& db)
{
    const std::wstring file = OriginMarkSymbolFile();
    if (file.empty())
        return std::nullopt;
    std::array<wchar_t, 260> name{};
    // The array starts zeroed and one place is held back, so the text stays terminated. It is a
    // writable buffer because the naming call works on it, and its content afterwards is the
    // block's name.
    std::wcsncpy(name.data(), kMarkPrefix, name.size() - 1);
    if (ApiComn_SpaceBlockName(name.data(), kMarkNameDigits) != 0)
        return std::nullopt;
    auto symbol = host::dxf::Read(host::NormalizePath(file));
    if (!symbol)
        return std::nullopt;
    if (!db.Insert(name.data(), symbol->db))
        return std::nullopt;
    return std::wstring(name.data());
}

// The reference on the mark layer, ByLayer; the block's entities ByBlock on the mark layer, so
// the mark follows its layer.
bool StyleMark(host::BlockReference& mark)
{
    (void)mark.SetLayer(kOriginMarkLayer);
    (void)mark.SetColorIndex(256);
    (void)mark.SetLinetype(L"ByLayer");
    (void)mark.SetLineWeight(host::LineWeight::ByLayer);
    // The block was inserted for this mark alone, so restyling its entities changes no other
    // reference.
    auto block = host::OpenForWrite<host::BlockRecord>(mark.BlockRecordId());
    if (!block)
        return false;
    for (host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        // An entity that cannot be opened keeps its own style; the mark is still used.
        if (!entity)
            continue;
        (void)entity->SetLayer(kOriginMarkLayer);
        (void)entity->SetColorIndex(0);
        (void)entity->SetLinetype(L"ByBlock");
        (void)entity->SetLineWeight(host::LineWeight::ByBlock);
    }
    return true;
}

void ReportLocked(const std::wstring& layerName)
{
    (void)host::ShowMessageBox(host::MainWindow(), host::Format(kLockedLayerMessage, layerName),
                               kMarkCaption, host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

// Erases every entity on the mark layer, in drawing order, until one stands on a locked layer.
bool EraseOldMarks(host::Database& db)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    // An optional lets the lock last until the function returns, yet be left out when there is no
    // current document.
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);
    const LayoutEntities layouts(db);
    for (host::ObjectId id : layouts.OnLayer(kOriginMarkLayer)) {
        host::ObjectId layer;
        // The read access ends with this statement, so the entity is no longer held when it is
        // opened for writing below.
        if (auto entity = host::OpenForRead<host::Entity>(id))
            layer = entity->LayerId();
        if (kxcomn::TestLayerUnlocked(layer, &ReportLocked) != 0)
            return false;
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
    }
    return true;
}

}  // namespace

std::wstring OriginMarkSymbolFile()
{
    const std::wstring system = XrefSystemFolder();
    // An empty result instead of a bare "\Custom" path lets InsertSymbolBlock stop before it tries
    // to read a file.
    return system.empty() ? std::wstring() : system + kSymbolFile;
}

MarkOutcome PlaceOriginMark(const host::Point3d& at)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return MarkOutcome::NotInserted;
    (void)KxComn_createLayer(kOriginMarkLayer, nullptr);
    const auto blockName = InsertSymbolBlock(*db);
    if (!blockName)
        return MarkOutcome::NoSymbol;
    // Preset to 100 so that the factor is 1 if the call leaves scale unchanged. A scale of 50
    // gives a factor of 0.5.
    double scale = 100.0;
    (void)KxComn_GetScale(&scale);
    const double factor = scale / 100.0;
    host::BlockReference* created = nullptr;
    if (ApiComn_CreateInsert(&created, blockName->c_str(), at, 0.0, factor, factor, factor) != 0)
        return MarkOutcome::NotInserted;
    // Owned from here on, so the early returns below free the reference while it is not yet in the
    // drawing.
    std::unique_ptr<host::BlockReference> mark(created);
    if (!StyleMark(*mark))
        return MarkOutcome::NotInserted;
    // Must come before the new mark is added: that mark is on the same layer and would be erased
    // with the old ones.
    if (!EraseOldMarks(*db))
        return MarkOutcome::LockedOldMark;
    // 0: the drawing took it; 3: the append failed and freed it; otherwise it stays ours.
    const int added = ApiComn_AddEntity(mark.get(), nullptr);
    // Ownership is given up for both codes, since deleting the object here would free it a second
    // time or take it from the drawing.
    if (added == 0 || added == 3)
        (void)mark.release();
    return MarkOutcome::Placed;
}

void XrefMark_Command()
{
    host::Answer<host::Point3d> point{};
    // Only an Error status asks again; a cancel leaves the loop and ends the command at the next
    // test.
    do
        point = host::PromptPoint({.prompt = L"\n作図点を指示:"});
    while (point.status == host::Status::Error);
    if (point.status != host::Status::Normal)
        return;
    (void)PlaceOriginMark(point.value);
    // The display is refreshed whatever the outcome was, as old marks may have been erased.
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->FlushGraphics();
    host::UpdateDisplay();
}

}  // namespace kxxref
