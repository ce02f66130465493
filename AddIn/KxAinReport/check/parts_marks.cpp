/*
 * Builds marks by cloning a part's block definition under a fresh name, inserting the copy at the
 * part's own position, rotation and scale, and recolouring it on the check layer. MarkParts first
 * removes old marks, then selects, copies, adds and recolours part by part. RemovePartsMarks finds
 * marks again by layer and name prefix, so nothing is remembered between runs. Both work from the
 * pick-first set or, failing that, the whole drawing, hold the document's write lock while they
 * change entities, and stop early on the user's break with the work done so far kept.
 */
#include "AddIn/KxAinReport/check/parts_marks.h"

#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_builder.h"
#include "AddIn/KxAinReport/area/area_state.h"
#include "AddIn/KxAinReport/common/entity_queries.h"
#include "AddIn/KxAinReport/common/layer_lock.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/status_progress.h"
#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include <array>
#include <cwchar>
#include <memory>
#include <optional>
#include <vector>

namespace kxreport {

namespace {

constexpr wchar_t kMarkBase[] = L"TEMP";
constexpr int kMarkNameWidth = 4;

// Layers whose entities a mark leaves as they are.
bool OnExemptLayer(const std::wstring& layer)
{
    for (const std::wstring* exempt :
         {&KXHIDE_LAYER, &KXCONECT_LAYER, &KXLENGTH_LAYER, &KXBASIS_LAYER, &KXSERVICESPACE_LAYER,
          &KXSNAP_LAYER, &KXSUBHIDE_LAYER, &KXCENTERLINE_LAYER, &KXANNOSIZE_LAYER, &KXANNOFL_LAYER,
          &KXARRANGE_LAYER, &KXANNOVARIOUS_LAYER})
        if (host::CompareCaseless(layer, *exempt) == 0)
            return true;
    return false;
}

// Layers whose entities a mark recolours but keeps on their layer.
bool OnColourOnlyLayer(const std::wstring& layer)
{
    // Example: with colour 10, an entity on KXANNO_LAYER turns to 10 and stays on that layer,
    // while one on KXHIDE_LAYER is skipped before either change.
    for (const std::wstring* kept : {&KXANNO_LAYER, &KXUNDRAW_LAYER, &KXSLENDER_LAYER,
                                     &KXPRIMARY_LAYER, &KXSHELTER_LAYER, &STANDPIPE_LAYER})
        if (host::CompareCaseless(layer, *kept) == 0)
            return true;
    return false;
}

// A failed lookup and an empty name both come back as an empty string, which callers treat as "not
// a part".
std::wstring PartNameOf(host::ObjectId entity)
{
    std::array<wchar_t, 512> name{};
    if (KxComn_GetIDByBlockName(entity, name.data()) != 0)
        return {};
    return name.data();
}

const host::CodedList& MarkPartFilter()
{
    // Passes entities carrying extended data of either application; the comma separates
    // alternatives. Area entities can pass too, so the KUKAKU name test has to follow in the loop.
    static const host::CodedList filter{{-3, host::Value{}},
                                        {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    return filter;
}

// The pick-first set through the filter, else the whole drawing through it.
host::ObjectIdList PickFirstElseAll(const host::CodedList& filter)
{
    if (auto picked = host::SelectionSet::Select(L"I", &filter))
        return picked->Ids();
    if (auto all = host::SelectionSet::Select(L"X", &filter))
        return all->Ids();
    return {};
}

void EnsureCheckLayer()
{
    if (host::Database* db = host::WorkingDatabase())
        (void)host::FindOrAddLayer(*db, kReportCheckLayer);
}

void UpdateDisplay()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->FlushGraphics();
}

// The current document's write lock for one run or removal.
class MarksDocumentLock {
public:
    // The document is remembered here so that the destructor unlocks the same one, even if another
    // has become current meanwhile. Without a current document both ends do nothing.
    MarksDocumentLock() : m_doc(host::DocumentManager::Get().Current())
    {
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Lock(*m_doc);
    }
    ~MarksDocumentLock()
    {
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Unlock(*m_doc);
    }
    // A copy would unlock the document a second time from its own destructor.
    MarksDocumentLock(const MarksDocumentLock&) = delete;
    MarksDocumentLock& operator=(const MarksDocumentLock&) = delete;

private:
    host::Document* m_doc;
};

// The mark of one part, not yet in the drawing; null when it cannot be made.
host::BlockReference* MakeMark(host::ObjectId part, bool takePartLinetype)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return nullptr;
    std::array<wchar_t, 64> name{};
    // The array starts zeroed and its last element is never written, so the base name stays
    // terminated. The next call replaces it in place with the name the new block gets.
    std::wcsncpy(name.data(), kMarkBase, name.size() - 1);
    if (ApiComn_SpaceBlockName(name.data(), kMarkNameWidth) != 0)
        return nullptr;
    host::ObjectId source;
    host::Point3d position;
    double rotation = 0.0;
    host::Scale3d scale;
    DrawingProperties properties;
    {
        // The part is open only in this block; its values are copied out so that nothing holds it
        // while the definition is cloned and the insert is made.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return nullptr;
        source = reference->BlockRecordId();
        position = reference->Position();
        rotation = reference->RotationRad();
        scale = reference->ScaleFactors();
    }
    if (takePartLinetype)
        (void)EntityDrawingProperties(part, properties);
    // The new definition is filled in memory first and enters the block table only when complete.
    // Returning before that point discards it together with the clones it has taken over.
    auto copy = std::make_unique<host::BlockRecord>(name.data());
    {
        auto definition = host::OpenForRead<host::BlockRecord>(source);
        if (!definition)
            return nullptr;
        (void)copy->SetOrigin(definition->Origin());
        for (host::ObjectId id : definition->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                continue;  // an entity that cannot be read is missing from the mark
            std::unique_ptr<host::DbObject> clone = entity->Clone();
            // The clone arrives as a general object. Only when it proves to be an entity does
            // ownership pass from it to the copy; otherwise the pointer destroys it at the end of
            // the pass.
            if (auto* member = host::Cast<host::Entity>(clone.get())) {
                (void)clone.release();
                (void)copy->AppendEntity(std::unique_ptr<host::Entity>(member));
            }
        }
    }
    {
        // The block table is closed at the end of this scope, before the insert looks the new
        // block up by name.
        auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!blocks || !blocks->Add(std::move(copy)))
            return nullptr;
    }
    host::BlockReference* mark = nullptr;
    if (ApiComn_CreateInsert(&mark, name.data(), position, rotation, scale.sx, scale.sy,
                             scale.sz) != 0)
        return nullptr;
    if (takePartLinetype && mark != nullptr) {
        // If the part's properties could not be read, the linetype is empty and is not set, and
        // the line weight keeps its ByLayer default.
        if (!properties.linetype.empty())
            (void)mark->SetLinetype(properties.linetype);
        (void)mark->SetLineWeight(properties.lineWeight);
    }
    return mark;
}

void ColourMarkDefinition(host::ObjectId block, int colour, const std::wstring& layer)
{
    // The ids are copied and the definition is closed before its entities are opened for writing
    // one at a time.
    host::ObjectIdList members;
    if (auto definition = host::OpenForRead<host::BlockRecord>(block))
        members = definition->EntityIds();
    for (host::ObjectId id : members) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity || OnExemptLayer(entity->Layer()))
            continue;
        if (colour != -1)
            (void)entity->SetColorIndex(colour);
        if (!layer.empty() && !OnColourOnlyLayer(entity->Layer()))
            (void)entity->SetLayer(layer);
    }
}

}  // namespace

bool IsProgramPart(host::ObjectId entity)
{
    auto object = host::OpenForRead<host::Entity>(entity);
    if (!object ||
        (!hostutil::HasXData(*object, L"KX_LINK") && !hostutil::HasXData(*object, L"KX_ATTR")))
        return false;
    // Closed here because the name lookup below works from the id and opens the entity by itself.
    object.Close();
    const std::wstring name = PartNameOf(entity);
    return !name.empty() && !name.starts_with(L"KUKAKU");
}

void ColourMark(host::ObjectId mark, int colour, const std::wstring& layer)
{
    // Carries the definition's id out of the scope below, so the reference is closed before the
    // entities of its block are changed.
    host::ObjectId block;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(mark);
        if (!reference)
            return;
        if (colour != -1)
            (void)reference->SetColorIndex(colour);
        if (!layer.empty())
            (void)reference->SetLayer(layer);
        block = reference->BlockRecordId();
    }
    ColourMarkDefinition(block, colour, layer);
}

// The returned count covers marks that really joined the drawing; parts that are skipped or cannot
// be copied are passed over silently. The opening removal runs without a question and before any
// lock is taken here, since it takes its own.
int MarkParts(const PartsMarkOptions& options)
{
    (void)RemovePartsMarks(false, options.respectLockedLayers);
    std::optional<MarksDocumentLock> lock;
    // The two modes lock at different points. Without the layer test, the lock and the check layer
    // come before the selection, so the layer is created even when no part is found. With it, both
    // wait until there are parts and the meter is running.
    if (!options.respectLockedLayers) {
        lock.emplace();
        EnsureCheckLayer();
    }
    // The pick-first set is still available here, because a removal without a question does not
    // clear it.
    const host::ObjectIdList parts = PickFirstElseAll(MarkPartFilter());
    if (parts.empty())
        return 0;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(LoadText(res::kPartsCheckRunning), 0, static_cast<int>(parts.size()));
    if (options.respectLockedLayers) {
        lock.emplace();
        EnsureCheckLayer();
    }
    std::vector<std::wstring> lockedLayers;
    // The list keeps a reference to this vector, which must therefore be declared first and
    // outlive it.
    LockedLayerList locked(lockedLayers);
    int made = 0;
    for (std::size_t i = 0; i < parts.size() && !host::UserBreak(); ++i) {
        const host::ObjectId part = parts[i];
        if (options.respectLockedLayers && !locked.Usable(part))
            continue;
        const std::wstring name = PartNameOf(part);
        if (name.empty())
            continue;
        if (!name.starts_with(L"KUKAKU")) {
            if (host::BlockReference* mark = MakeMark(part, options.takePartLinetype)) {
                // The mark is coloured before it joins the drawing: its reference here, its
                // definition's entities in the drawing already.
                if (options.colour != -1)
                    (void)mark->SetColorIndex(options.colour);
                (void)mark->SetLayer(kReportCheckLayer);
                // Read while the mark is still at hand; the recolouring after the add needs only
                // this id.
                const host::ObjectId block = mark->BlockRecordId();
                host::ObjectId added;
                // The definition is recoloured and the mark counted only if the add succeeds.
                if (ApiComn_AddEntity(mark, &added) == 0) {
                    ColourMarkDefinition(block, options.colour, kReportCheckLayer);
                    ++made;
                }
            }
        }
        (void)meter.SetPosition(static_cast<int>(i));
    }
    ClearPickFirst();
    (void)meter.Restore();
    UpdateDisplay();
    return made;
}

int RemovePartsMarks(bool ask, bool respectLockedLayers)
{
    if (ask && host::ShowMessageBox(host::MainFrame().Handle(), LoadText(res::kRemovePartsCheck),
                                    L"", host::MessageBoxButtons::YesNo,
                                    host::MessageBoxIcon::Question) != host::kIdYes)
        return 0;
    // Selects by layer alone, so it also returns other entities drawn on the check layer; the name
    // test in the loop spares those.
    const host::CodedList filter{{8, std::wstring(kReportCheckLayer)}};
    const host::ObjectIdList marks = PickFirstElseAll(filter);
    if (marks.empty())
        return 0;
    host::ProgressMeter& meter = host::StatusProgress();
    if (ask)
        (void)meter.Start(LoadText(res::kPartsCheckRemoving), 0, static_cast<int>(marks.size()));
    int erased = 0;
    {
        // The inner scope releases the document lock before the meter is restored and the display
        // refreshed.
        MarksDocumentLock lock;
        std::vector<std::wstring> lockedLayers;
        LockedLayerList locked(lockedLayers);
        for (std::size_t i = 0; i < marks.size() && !host::UserBreak(); ++i) {
            if (respectLockedLayers && !locked.Usable(marks[i]))
                continue;
            auto entity = host::OpenForWrite<host::Entity>(marks[i]);
            if (!entity)
                continue;  // a locked layer's mark stays
            std::array<wchar_t, 512> name{};
            // The order matters: the prefix is tested only after a successful lookup, the erase is
            // tried only on a name beginning TEMP, and the count rises only if the erase reports
            // success.
            if (KxComn_GetEntityByBlockName(entity.get(), name.data()) == 0 &&
                std::wstring_view(name.data()).starts_with(kMarkBase) &&
                entity->Erase() == host::Status::Ok)
                ++erased;
            if (ask)
                (void)meter.SetPosition(static_cast<int>(i));
        }
    }
    if (ask)
        (void)meter.Restore();
    UpdateDisplay();
    // A silent removal leaves the selection alone, because MarkParts reads it next.
    if (ask)
        ClearPickFirst();
    return erased;
}

}  // namespace kxreport
