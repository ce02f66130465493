/*
 * Carries out each action under a LockedDrawing and ties rows to the drawing by reference name,
 * the name AttachXref is given and DetachXref takes back. Attaching and removing first collect the
 * names already in the layouts; detaching does not. For an attach, the mark of the row's file and
 * the mark of the current drawing are combined into the insertion point. The frame record follows
 * the checked row: it is written after that row attaches and emptied after its detach is
 * requested.
 */
#include "AddIn/KxXrefCommands/overlay/overlay_actions.h"

#include "AddIn/KxXrefCommands/marks/origin_mark.h"
#include "AddIn/KxXrefCommands/overlay/mark_position.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/frame_reference.h"
#include "kxcomn/data/layer_lock.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"
#include "host/editor/xref_attach.h"
#include "host/editor/xref_content.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <algorithm>
#include <optional>
#include <set>

namespace kxxref {

namespace {

constexpr wchar_t kActionCaption[] = L"KxXrefCommands";
constexpr wchar_t kAlreadyAttached[] = L"\n%sの外部参照はすでにｱﾀｯﾁされています";
constexpr wchar_t kAttachFailed[] = L"\n%sの外部参照をｱﾀｯﾁできませんでした: %s";
constexpr wchar_t kRemoveAttached[] =
    L"\n%sの外部参照はｱﾀｯﾁされています\n削除してもよろしいですか？";
constexpr wchar_t kDetachAsk[] = L"\n%sの外部参照をﾃﾞﾀｯﾁしてもよろしいですか？";
constexpr wchar_t kAttachDone[] = L"ｱﾀｯﾁが終了しました";
constexpr wchar_t kDetachDone[] = L"ﾃﾞﾀｯﾁが終了しました";
constexpr wchar_t kDetachNone[] = L"ﾃﾞﾀｯﾁする外部参照を選択してください";

// The current document's drawing under a write lock for the scope of one action.
class LockedDrawing {
public:
    // Without a current document both members stay empty and Get() returns null, which each action
    // tests before it does anything else.
    LockedDrawing()
    {
        if (host::Document* doc = host::DocumentManager::Get().Current()) {
            m_lock.emplace(*doc);
            m_db = &doc->GetDatabase();
        }
    }
    host::Database* Get() const { return m_db; }

private:
    // Optional because the lock needs a document to be built from. It is released when the
    // action's LockedDrawing goes out of scope, so it is held across the message boxes as well.
    std::optional<host::DocumentLock> m_lock;
    host::Database* m_db = nullptr;
};

bool Ask(const std::wstring& text)
{
    return host::ShowMessageBox(host::MainWindow(), text, kActionCaption,
                                host::MessageBoxButtons::YesNo,
                                host::MessageBoxIcon::Question) == host::kIdYes;
}

void Inform(const wchar_t* text)
{
    (void)host::ShowMessageBox(host::MainWindow(), text, kActionCaption,
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
}

void Refresh()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->FlushGraphics();
    host::UpdateDisplay();
}

// Caseless, so a reference "ARCH" in the drawing counts as the row "arch.dwg", whose reference
// name is "arch".
bool Contains(const host::StringList& names, const std::wstring& name)
{
    return std::any_of(names.begin(), names.end(), [&name](const std::wstring& attached) {
        return host::CompareCaseless(attached, name) == 0;
    });
}

// Attaches one row at its aligned point; false, with its command-line line, when the host
// refuses it.
bool AttachRow(host::Database& db, const OverlayRow& row, const host::Point3d& base)
{
    // The name must come from ReferenceName, because the already-attached check and both detaching
    // actions look the reference up by it.
    host::XrefAttachment attachment{.path = DrawingPath(row),
                                    .name = ReferenceName(row),
                                    .position = OverlayInsertionPoint(row, base)};
    auto attached = host::AttachXref(db, attachment);
    if (!attached) {
        host::PrintF(kAttachFailed, attachment.name, attached.error().message);
        return false;
    }
    return true;
}

}  // namespace

host::StringList AttachedXrefNames(const host::Database& db)
{
    host::StringList names;
    std::set<std::wstring> lockedLayers;
    auto table = db.OpenForRead<host::SymbolTable>(db.BlockTableId());
    // The ids are copied out so that the table can be closed before the block records are opened.
    const host::ObjectIdList blocks = table ? table->Records() : host::ObjectIdList{};
    table.Close();
    for (host::ObjectId blockId : blocks) {
        auto block = db.OpenForRead<host::BlockRecord>(blockId);
        // Layouts alone are searched: a reference placed inside an ordinary block definition adds
        // no name.
        if (!block || !block->IsLayout())
            continue;
        const host::ObjectIdList entities = block->EntityIds();
        block.Close();
        for (host::ObjectId id : entities) {
            auto entity = db.OpenForRead<host::Entity>(id);
            // A layer found locked earlier is skipped by name before the test runs again, which
            // keeps its message to one box.
            if (!entity || lockedLayers.count(entity->Layer()) != 0)
                continue;
            // What is needed later is copied before Close(), since neither entity nor reference
            // may be used after it.
            const std::wstring layer = entity->Layer();
            const host::ObjectId layerId = entity->LayerId();
            const auto* reference = host::Cast<host::BlockReference>(entity.get());
            const host::ObjectId xref = reference ? reference->BlockRecordId() : host::ObjectId{};
            entity.Close();
            const auto report = [](const std::wstring& name) {
                (void)host::ShowMessageBox(
                    host::MainWindow(), host::Format(kLockedLayerMessage, name), kActionCaption,
                    host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
            };
            // The test comes before the check for a block reference, so a line or a text on a
            // locked layer brings up the message too.
            if (kxcomn::TestLayerUnlocked(layerId, report) != 0) {
                lockedLayers.insert(layer);
                continue;
            }
            if (xref.IsNull())
                continue;
            auto record = db.OpenForRead<host::BlockRecord>(xref);
            // A record with any status but Resolved adds no name, so the actions treat it as not
            // attached.
            if (record && record->GetXrefStatus() == host::XrefStatus::Resolved)
                names.push_back(record->Name());
        }
    }
    return names;
}

host::Point3d OverlayInsertionPoint(const OverlayRow& row, const host::Point3d& base)
{
    // Zero is the fallback when the file does not read or has no mark. Both points are negated
    // marks, so the difference is the base mark minus the row's mark: with the row's mark at (100,
    // 50) and the drawing's at (300, 80), (-100, -50) minus (-300, -80) gives (200, 30), and
    // inserting there brings the row's mark to (300, 80).
    host::Point3d point{0, 0, 0};
    (void)OriginMarkPositionOfFile(DrawingPath(row), point);
    return {point.x - base.x, point.y - base.y, point.z};
}

void SetArchitecturalDrawingRecord(const host::Database& db, const std::wstring& path)
{
    const host::ObjectId frame = kxcomn::FindFrameReference(db);
    if (frame.IsNull())
        return;
    const host::StringList record = {path};
    (void)ApiComn_appendAttributesArray(frame, kXrefRecordApp, &record, true);
}

std::optional<std::wstring> ArchitecturalDrawingRecord(const host::Database& db)
{
    const host::ObjectId frame = kxcomn::FindFrameReference(db);
    auto object = db.OpenForRead(frame);
    if (!object)
        return std::nullopt;
    const host::CodedList data = object->XData(kXrefRecordApp);
    // 1000 is the extended-data code of a string, so the 1001 group with the application name is
    // passed over. An empty string is returned as such, not as nullopt.
    for (const host::CodedValue& group : data)
        if (group.code == 1000)
            if (const auto* text = std::get_if<std::wstring>(&group.value))
                return *text;
    return std::nullopt;
}

void AttachOverlayRows(const std::vector<OverlayRow>& rows)
{
    LockedDrawing drawing;
    host::Database* db = drawing.Get();
    if (db == nullptr)
        return;
    host::StringList attached = AttachedXrefNames(*db);
    host::Point3d base{0, 0, 0};
    (void)OriginMarkPosition(*db, base);
    const auto attachOne = [&](const OverlayRow& row) {
        const std::wstring name = ReferenceName(row);
        if (Contains(attached, name)) {
            host::PrintF(kAlreadyAttached, name);
            return false;
        }
        if (!AttachRow(*db, row, base))
            return false;
        // Added at once so that later rows see it: of "C:\a\arch.dwg" and "C:\b\arch.dwg" the
        // second finds "arch" taken and is not attached.
        attached.push_back(name);
        return true;
    };
    // The first checked row that attaches names the architectural drawing.
    for (const OverlayRow& row : rows)
        if (row.checked && attachOne(row)) {
            // Reached only after a successful attach. A checked row that fails or is attached
            // already leaves the record as it is, and the loop goes on to the next checked row.
            SetArchitecturalDrawingRecord(*db, DrawingPath(row));
            break;
        }
    for (const OverlayRow& row : rows)
        if (!row.checked)
            (void)attachOne(row);
    Refresh();
    Inform(kAttachDone);
}

// Collects the surviving rows in kept, in their old order, and moves them into rows at the end;
// without a document the early return leaves the caller's list as it was.
void RemoveSelectedRows(std::vector<OverlayRow>& rows)
{
    LockedDrawing drawing;
    host::Database* db = drawing.Get();
    if (db == nullptr)
        return;
    const host::StringList attached = AttachedXrefNames(*db);
    std::vector<OverlayRow> kept;
    for (const OverlayRow& row : rows) {
        if (!row.selected) {
            kept.push_back(row);
            continue;
        }
        const std::wstring name = ReferenceName(row);
        if (!Contains(attached, name))
            continue;  // not attached: removed without asking
        if (!Ask(host::Format(kRemoveAttached, name))) {
            kept.push_back(row);
            continue;
        }
        (void)host::DetachXref(*db, name);
        if (row.checked)
            SetArchitecturalDrawingRecord(*db, L"");
        // Inside the loop, so the display is brought up to date before the next row's question
        // appears.
        Refresh();
    }
    rows = std::move(kept);
}

// Unlike removal, this does not consult AttachedXrefNames: each selected row brings up its
// question, attached or not.
void DetachSelectedRows(const std::vector<OverlayRow>& rows)
{
    LockedDrawing drawing;
    host::Database* db = drawing.Get();
    if (db == nullptr)
        return;
    int selected = 0;
    for (const OverlayRow& row : rows) {
        if (!row.selected)
            continue;
        // Counted before the question, so answering No to each one still ends with kDetachDone;
        // kDetachNone means that nothing was selected.
        ++selected;
        const std::wstring name = ReferenceName(row);
        if (!Ask(host::Format(kDetachAsk, name)))
            continue;
        (void)host::DetachXref(*db, name);
        if (row.checked)
            SetArchitecturalDrawingRecord(*db, L"");
    }
    Refresh();
    Inform(selected > 0 ? kDetachDone : kDetachNone);
}

}  // namespace kxxref
