/*
 * Colours wiring pieces that lack a trunk number and later gives them their former colour back.
 * The former colour is saved in the piece's own KX_ATTR list, so recovery depends on the drawing
 * and not on anything kept in memory. Both passes read all candidate entities first, then start
 * the progress meter, take the document lock, filter with Taken and finish with EndPass.
 * MarkPieceColor and RestorePieceColor do the same work for a single piece, without filter, meter
 * or lock of their own.
 */
#include "AddIn/WireBundle/common/color_marks.h"

#include "AddIn/WireBundle/common/document_lock.h"
#include "AddIn/WireBundle/common/part_class.h"
#include "AddIn/WireBundle/common/wire_items.h"
#include "AddIn/WireBundle/common/wire_texts.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/status_progress.h"

#include <array>
#include <optional>
#include <vector>

namespace wirebundle {

namespace {

// One entity of a pass that carries both records, as read once.
struct PassEntry {
    host::ObjectId id;
    // Stays -1 when the KX_LINK record is present but holds no text.
    int routeKind = -1;
    bool junctionName = false;  // its part name begins "RBT"
    host::StringList items{};
};

// The entities of both passes carrying KX_LINK and KX_ATTR: from the pick-first selection, else
// from model space; each opened once and each record read once.
std::vector<PassEntry> PassEntries()
{
    host::ObjectIdList ids;
    if (host::Document* doc = host::DocumentManager::Get().Current())
        ids = doc->PickFirst();
    // A selection limits the pass to its entities; model space is used only when nothing is
    // selected.
    if (ids.empty()) {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr)
            return {};
        if (auto space = db->OpenForRead<host::BlockRecord>(db->ModelSpaceId()))
            ids = space->EntityIds();
    }
    std::vector<PassEntry> entries;
    host::StringList link;
    for (host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        PassEntry entry{.id = id};
        // Both records must be readable. An entity lacking either is dropped here, so it counts
        // neither in the meter's range nor towards an empty pass.
        if (ApiComn_extractAttributesArray(entity.get(), kxcomn::kLinkApp, &link) != 0 ||
            ApiComn_extractAttributesArray(entity.get(), kxcomn::kAttributeApp, &entry.items) != 0)
            continue;
        entry.routeKind = link.empty() ? -1 : kxcomn::route::KindOfLinkText(link.front());
        std::array<wchar_t, 512> name{};
        entry.junctionName = KxComn_GetEntityByBlockName(entity.get(), name.data()) == 0 &&
                             std::wstring_view(name.data()).starts_with(L"RBT");
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Whether a pass takes the entry: a wiring piece of the build that is no "RBT" symbol.
bool Taken(BuildKind build, const PassEntry& entry)
{
    // The name test comes on top of the build's own test, so an "RBT" symbol is left out even if
    // its records describe a wiring piece.
    return !entry.junctionName && IsWiringPiece(build, entry.routeKind, entry.items);
}

bool WriteItems(host::ObjectId piece, const host::StringList& items)
{
    return ApiComn_appendAttributesArray(piece, kxcomn::kAttributeApp, &items, true) == 0;
}

// Colours the block reference and then each of its attributes, which are entities with a colour of
// their own. False means the reference could not be opened and nothing changed; an attribute that
// cannot be opened is skipped. former receives the reference's colour only, so a restore gives the
// attributes that same colour.
bool SetPieceColor(host::ObjectId piece, int colorIndex, int* former)
{
    auto reference = host::OpenForWrite<host::BlockReference>(piece);
    if (!reference)
        return false;
    if (former != nullptr)
        *former = reference->ColorIndex();
    (void)reference->SetColorIndex(colorIndex);
    const host::ObjectIdList attributes = reference->AttributeIds();
    // Closed before the attributes are opened for writing, so the owner is not held open
    // meanwhile.
    reference.Close();
    for (host::ObjectId attribute : attributes)
        if (auto member = host::OpenForWrite<host::Entity>(attribute))
            (void)member->SetColorIndex(colorIndex);
    return true;
}

// Recolours the piece and saves its former colour in $P13 of items (its KX_ATTR list) unless a
// colour is saved there already.
bool MarkWithItems(host::ObjectId piece, int colorIndex, host::StringList items)
{
    int former = 0;
    if (!SetPieceColor(piece, colorIndex, &former))
        return false;
    // Without a KX_ATTR list there is nowhere to save the colour; the piece is still marked and
    // counts as such.
    if (items.empty())
        return true;
    const std::optional<std::wstring> saved = ItemValue(items, kSavedColorId);
    // Three cases. With no record, a former colour of 3 is appended as "$P13|3|2|1|55|0|". A
    // record emptied by an earlier restore is filled again. A filled one is kept: marking a piece
    // of colour 3 first with 1 and then with 5 must still restore 3, not 1.
    if (!saved)
        items.push_back(host::Format(L"%s|%d|2|1|55|0|", std::wstring(kSavedColorId), former));
    else if (saved->empty())
        (void)SetItemValue(items, kSavedColorId, std::to_wstring(former));
    else
        return true;  // the colour from before the first marking stays
    (void)WriteItems(piece, items);
    return true;
}

// The closing steps of both passes, also after Esc.
void EndPass()
{
    (void)host::StatusProgress().Restore();
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
}

}  // namespace

bool MarkPieceColor(host::ObjectId piece, int colorIndex)
{
    return MarkWithItems(piece, colorIndex, AttributeItemsOf(piece));
}

void RestorePieceColor(host::ObjectId piece)
{
    // The saved value is a copy, so it outlives the emptying of the record below. Emptying it
    // tells a later marking to save afresh; a piece with no saved colour is left untouched.
    host::StringList items = AttributeItemsOf(piece);
    const std::optional<std::wstring> saved = ItemValue(items, kSavedColorId);
    if (!saved || saved->empty())
        return;
    (void)SetItemValue(items, kSavedColorId, L"");
    (void)WriteItems(piece, items);
    (void)SetPieceColor(piece, host::WtoI(*saved), nullptr);
}

void RecoverMarkedColors(BuildKind build)
{
    std::vector<PassEntry> entries = PassEntries();
    if (entries.empty())
        return;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(RecoverLabelOf(build), 0, static_cast<int>(entries.size()));
    // Only the customer build passes true here, while CheckTrunkNumbers leaves the choice to its
    // caller.
    const ScopedDocumentLock lock(build == BuildKind::Customer);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i + 1));
        // Esc stops between two pieces, so each piece is either finished or untouched, and a
        // second run picks up the colours still saved.
        if (host::UserBreak())
            break;
        PassEntry& entry = entries[i];
        if (!Taken(build, entry))
            continue;
        const std::optional<std::wstring> saved = ItemValue(entry.items, kSavedColorId);
        if (!saved || saved->empty())
            continue;
        (void)SetItemValue(entry.items, kSavedColorId, L"");
        (void)WriteItems(entry.id, entry.items);
        const int colorIndex = host::WtoI(*saved);
        auto reference = host::OpenForRead<host::BlockReference>(entry.id);
        // A piece that already has its saved colour is not written again. The read access is
        // closed first because SetPieceColor opens the same reference for writing.
        if (reference && reference->ColorIndex() != colorIndex) {
            reference.Close();
            (void)SetPieceColor(entry.id, colorIndex, nullptr);
        }
    }
    EndPass();
}

void CheckTrunkNumbers(BuildKind build, int colorIndex, bool lockMessages)
{
    const std::vector<PassEntry> entries = PassEntries();
    if (entries.empty()) {
        host::PrintF(L"%s", WireText(build, text::kNothingToCheck));
        return;
    }
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(WireText(build, text::kChecking), 0, static_cast<int>(entries.size()));
    // Taken before the layer is created, since that already changes the drawing.
    const ScopedDocumentLock lock(lockMessages);
    (void)KxComn_createLayer(kCheckLayer, nullptr);
    bool found = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i + 1));
        if (host::UserBreak())
            break;
        const PassEntry& entry = entries[i];
        if (!Taken(build, entry))
            continue;
        const std::optional<std::wstring> trunk = ItemValue(entry.items, kTrunkId);
        // A piece without any trunk record is passed over. One whose record is empty or "-" counts
        // as unnumbered and is marked.
        if (!trunk || !(trunk->empty() || host::EqualCaseless(*trunk, L"-")))
            continue;
        // Set only when the piece was really recoloured, so the closing message reports pieces the
        // user can see. After Esc it covers the entries reached so far.
        if (MarkWithItems(entry.id, colorIndex, entry.items))
            found = true;
    }
    EndPass();
    host::PrintF(L"%s", WireText(build, found ? text::kMissingFound : text::kNoneMissing));
}

}  // namespace wirebundle
