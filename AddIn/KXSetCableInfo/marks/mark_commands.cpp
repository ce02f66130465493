/*
 * Puts equipment marks into the drawing and takes them off, for the mark dialog's buttons and the
 * two KX_ commands. A button first runs CheckMarkChoice; KX_DrawMark then asks for the equipment
 * and hands it to MarkEquipment. Text and equipment carry the same two handles as extended data,
 * so DeleteMarkOf can start from either one. The session supplies the settings, the facility and
 * the flags that tell whether the dialogs are open.
 */
#include "AddIn/KXSetCableInfo/marks/mark_commands.h"

#include "AddIn/KXSetCableInfo/app/cable_session.h"
#include "AddIn/KXSetCableInfo/app/cable_texts.h"
#include "AddIn/KXSetCableInfo/marks/mark_dialog.h"
#include "AddIn/KXSetCableInfo/routes/cable_entities.h"
#include "AddIn/KXSetCableInfo/routes/cable_items.h"
#include "AddIn/shared/xdata_strings.h"
#include "hostutil/commands.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/editor/prompts.h"
#include "host/geom/extents.h"

#include <memory>

namespace cableinfo {

namespace {

std::wstring HandleText(host::ObjectId id)
{
    return id.GetHandle().ToText();
}

// Looks the handle up in the database that sameDrawing belongs to. Text that is no handle, an id
// without a database and an unknown handle all give a null id, which callers have to expect.
host::ObjectId IdOfHandle(host::ObjectId sameDrawing, const std::wstring& hex)
{
    const host::Database* db = sameDrawing.GetDatabase();
    const auto handle = host::Handle::FromText(hex);
    if (db == nullptr || !handle)
        return {};
    auto id = db->IdFromHandle(*handle);
    return id ? *id : host::ObjectId{};
}

// Opening as Text is the type check: a stored handle that leads to another kind of entity, or to
// none, leaves the drawing unchanged.
void EraseIfText(host::ObjectId id)
{
    if (auto text = host::OpenForWrite<host::Text>(id))
        (void)text->Erase();
}

double DrawingScale()
{
    double scale = 1.0;
    // The scale multiplies the text's height and offset, so a failed query or a value of zero or
    // less falls back to 1.0.
    if (KxComn_GetScale(&scale) != 0 || scale <= 0.0)
        scale = 1.0;
    return scale;
}

std::optional<host::ObjectId> PickOne(unsigned promptId)
{
    host::PromptOptions options;
    options.prompt = CableText(promptId);
    const auto pick = host::PickEntity(options);
    if (pick.status != host::Status::Normal)
        return std::nullopt;
    return pick.value.entity;
}

}  // namespace

unsigned CheckMarkChoice(const std::optional<MarkItem>& choice, const std::wstring& facility)
{
    if (!choice)
        return text::kNoSelection;
    const host::ObjectIdList entities = CollectCableEntities();
    if (entities.empty())
        return text::kNoEquipment;
    // All four values must match, so the same mark, name and sub-number under another facility do
    // not block the choice.
    for (const MarkedEntity& marked : ReadMarks(entities))
        if (marked.mark == choice->mark && marked.name == choice->name &&
            marked.subNo == choice->subNo && marked.facility == facility)
            return text::kAlreadyMarked;
    return 0;
}

std::optional<host::ObjectId> MarkEquipment(host::ObjectId equipment, const MarkItem& item)
{
    const CableSession& session = Session();
    const CableInfoSettings& settings = session.settings;
    // The sub-number goes into the visible label only: mark P1 with sub-number 2 and separator "-"
    // shows P1-2, while the items written below keep P1 and 2 apart.
    std::wstring label = item.mark;
    if (settings.subNumberInMarks && !item.subNo.empty())
        label += settings.subNumberSeparator + item.subNo;
    const double scale = DrawingScale();
    host::Point3d at;
    {
        auto entity = host::OpenForRead<host::Entity>(equipment);
        if (!entity) {
            ShowCableMessage(text::kOpenFailed);
            return std::nullopt;
        }
        const auto extents = entity->GeomExtents();
        if (!extents) {
            ShowCableMessage(text::kOpenFailed);
            return std::nullopt;
        }
        // Centre of the extents in x, above their top in y. Extents from x 10 to 30 with top 50,
        // scale 2 and offset 3 give (20, 56).
        at = {(extents->Min().x + extents->Max().x) / 2.0,
              extents->Max().y + scale * settings.markOffset, 0.0};
    }
    (void)KxComn_createLayer(settings.markLayer.c_str(), nullptr);
    auto markText = std::make_unique<host::Text>(at, label, scale * settings.markHeight);
    (void)markText->SetWidthFactor(settings.markWidthFactor);
    (void)markText->SetLayer(settings.markLayer);
    (void)markText->SetColorIndex(settings.markColor);
    (void)markText->SetLineWeight(host::LineWeight::ByLayer);
    (void)markText->SetHorizontalMode(host::TextHorzMode::Center);
    (void)markText->SetVerticalMode(host::TextVertMode::Bottom);
    (void)markText->SetAlignmentPoint(at);
    host::ObjectId textId;
    // On failure markText still owns the text and frees it on return; the equipment's earlier mark
    // and items are untouched up to here.
    if (KxComn_addEntity(markText.get(), &textId) != 0) {
        ShowCableMessage(text::kOpenFailed);
        return std::nullopt;
    }
    (void)markText.release();  // the drawing owns it now
    // The old link has to be read before the new one overwrites it, or the handle of the text to
    // be replaced would be lost.
    host::StringList previous;
    if (kxaddin::ReadXDataStrings(equipment, kCableInfoApp, previous) && previous.size() >= 2)
        EraseIfText(IdOfHandle(equipment, previous[0]));
    // The order is fixed, text first and equipment second: DeleteMarkOf reads entry 1 from a text
    // and entry 0 from a block.
    const host::StringList link = {HandleText(textId), HandleText(equipment)};
    (void)kxaddin::WriteXDataStrings(textId, link, kCableInfoApp);
    (void)kxaddin::WriteXDataStrings(equipment, link, kCableInfoApp);
    // Works on the existing attribute list, so the equipment's other items are written back along
    // with the four set here. CheckMarkChoice compares these same four later.
    host::StringList items = ReadAttributeList(equipment);
    SetCableItem(items, kMarkId, item.mark, 1, 1, false);
    SetCableItem(items, kNameId, item.name, 1, 1, false);
    SetCableItem(items, kSubNoId, item.subNo, 1, 1, false);
    SetCableItem(items, kFacilityId, session.project.facility, 1, 1, false);
    (void)WriteAttributeList(equipment, items);
    return textId;
}

bool DeleteMarkOf(host::ObjectId picked)
{
    host::StringList link;
    // The opened object is a temporary that ends with the condition, so the text is no longer open
    // for reading when EraseIfText opens it for writing.
    if (host::OpenForRead<host::Text>(picked)) {
        if (!kxaddin::ReadXDataStrings(picked, kCableInfoApp, link) || link.size() < 2)
            return false;
        if (const host::ObjectId equipment = IdOfHandle(picked, link[1]); !equipment.IsNull())
            RemoveCableAttributes(equipment, kMarkItemIds);
        EraseIfText(picked);
        return true;
    }
    if (host::OpenForRead<host::BlockReference>(picked)) {
        // The items go before the link is checked, so a false result can still mean that the block
        // lost its mark items.
        RemoveCableAttributes(picked, kMarkItemIds);
        if (!kxaddin::ReadXDataStrings(picked, kCableInfoApp, link) || link.size() < 2)
            return false;
        const host::ObjectId markText = IdOfHandle(picked, link[0]);
        if (!host::OpenForRead<host::Text>(markText))
            return false;
        EraseIfText(markText);
        return true;
    }
    return false;
}

void KX_DrawMark()
{
    const CableSession& session = Session();
    if (!session.mainDialogOpen || !session.markDialogOpen)
        return;
    const auto picked = PickOne(text::kPickEquipment);
    if (!picked)
        return;
    int kind = -1;
    (void)RootComn_GetBlockRootKind(*picked, kind);
    // Only kind 0 can be marked; the starting value of -1 is refused like any other kind.
    if (kind != 0)
        return;
    // The dialog's selection of its current side now, else the one its button took.
    const DrawMarkDlg* dialog = CurrentMarkDialog();
    const std::optional<MarkItem> item =
        dialog != nullptr ? dialog->ChosenItem(dialog->Side()) : session.markChoice;
    if (item)
        (void)MarkEquipment(*picked, *item);
}

void KX_DeleteMark()
{
    if (!Session().mainDialogOpen)
        return;
    const auto picked = PickOne(text::kPickMark);
    // The command sends itself again only after a text was erased, so a cancelled pick or one
    // without a mark text ends the series.
    if (picked && DeleteMarkOf(*picked))
        (void)ApiComn_sendCommand(L"KX_DeleteMark", true, true, false);
}

}  // namespace cableinfo
