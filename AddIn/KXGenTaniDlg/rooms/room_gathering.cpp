#include "AddIn/KXGenTaniDlg/rooms/room_gathering.h"

#include "AddIn/KXGenTaniDlg/app/main_plugin.h"
#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/rooms/room_objects.h"
#include "AddIn/KXGenTaniDlg/rooms/xref_drawings.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/xdata_core.h"

#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/geom/extents.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <optional>
#include <unordered_set>

namespace gentani {

namespace {

constexpr std::size_t kRoomNameValue = 5;  // the sixth REVIT value

struct CeilingText {
    host::ObjectId id;
    host::Point3d location;
    std::wstring contents;
};

struct ImportedOutline {
    host::ObjectId id;
    std::wstring name;
};

std::wstring UpperRoomText(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return text;
}

// The layer names compared: caseless in the drawing itself, exactly after the last "|" inside an
// external reference.
bool OnRoomsLayer(const std::wstring& layer, const std::wstring& name, bool inXref)
{
    if (!inXref)
        return UpperRoomText(layer) == UpperRoomText(name);
    const auto bar = layer.rfind(L'|');
    return (bar == std::wstring::npos ? layer : layer.substr(bar + 1)) == name;
}

bool IsXrefReference(const host::Entity& entity, host::ObjectId* blockId = nullptr)
{
    const auto* ref = host::Cast<host::BlockReference>(&entity);
    if (ref == nullptr)
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(ref->BlockRecordId());
    if (!block || !(block->IsFromExternalReference() || block->IsOverlaidReference()))
        return false;
    if (blockId != nullptr)
        *blockId = ref->BlockRecordId();
    return true;
}

// First pass over a space: ceiling texts and imported outlines; with candidates, every entity the
// candidate rule admits.
void SortRoomEntities(const host::ObjectIdList& entities, bool inXref,
                      std::vector<CeilingText>& texts, std::vector<ImportedOutline>& outlines,
                      host::ObjectIdList* candidates)
{
    const std::wstring roomLayer = inXref ? std::wstring(kRoomLayerInXref) : LoadText(res::kRoomLayer);
    for (const host::ObjectId id : entities) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        if (const auto revit = hostutil::XDataStrings(*entity, kRevitApp)) {
            if (OnRoomsLayer(entity->Layer(), kCeilingTextLayer, inXref)) {
                const auto* text = host::Cast<host::MText>(entity.get());
                if (text != nullptr && IsCeilingHeightText(text->Contents()))
                    texts.push_back({id, text->Location(), text->Contents()});
            } else if (OnRoomsLayer(entity->Layer(), roomLayer, inXref) &&
                       host::Cast<host::Polyline>(entity.get()) != nullptr &&
                       revit->size() > kRoomNameValue) {
                outlines.push_back({id, (*revit)[kRoomNameValue]});
            }
        }
        if (candidates != nullptr &&
            (host::Cast<host::BlockReference>(entity.get()) == nullptr || IsXrefReference(*entity)))
            candidates->push_back(id);
    }
}

// The first ceiling text inside the outline; the extents test spares the module's inside test
// for texts far off.
const CeilingText* CeilingTextInside(const host::Polyline& outline,
                                     const std::vector<CeilingText>& texts)
{
    const auto box = outline.GeomExtents();
    for (const CeilingText& text : texts) {
        if (box && (text.location.x < box->Min().x || text.location.x > box->Max().x ||
                    text.location.y < box->Min().y || text.location.y > box->Max().y))
            continue;
        const std::optional<bool> inside = ModuleIsInsideCurve(outline, text.location);
        if (!inside)
            return nullptr;  // no module function: no text is matched
        if (*inside)
            return &text;
    }
    return nullptr;
}

// Takes the first entry of each of the ids out of the list, the rest in their order.
void TakeOutOf(host::ObjectIdList& list, std::unordered_set<host::ObjectId> ids)
{
    std::erase_if(list, [&ids](host::ObjectId id) { return ids.erase(id) != 0; });
}

// A room object (kind 5) with a name is appended; false for anything that is no room object.
bool AppendRoomObject(const BoundRoomKind& kind, host::ObjectId id, host::ObjectIdList& ids,
                      host::StringList& names)
{
    if (!kind.IsRoom(id))
        return false;
    if (auto name = ModuleRoomName(id)) {
        ids.push_back(id);
        names.push_back(*name);
    }
    return true;
}

}  // namespace

bool IsCeilingHeightText(const std::wstring& contents)
{
    std::wstring text = UpperRoomText(contents);
    if (text.rfind(L"CH", 0) == 0)
        text.erase(0, 2);
    if (text == L"0")
        return true;
    return std::wcstod(text.c_str(), nullptr) != 0.0;
}

void CollectImportedRoomsInBlock(host::ObjectId blockId, host::ObjectIdList& ids,
                                 host::StringList& names)
{
    std::vector<CeilingText> texts;
    std::vector<ImportedOutline> outlines;
    SortRoomEntities(EntitiesShownByBlock(blockId), true, texts, outlines, nullptr);
    for (const ImportedOutline& outline : outlines) {
        // The texts are tried as in the drawing itself, but nothing is written into a reference.
        if (auto polyline = host::OpenForRead<host::Polyline>(outline.id))
            (void)CeilingTextInside(*polyline, texts);
        ids.push_back(outline.id);
        names.push_back(outline.name);
    }
}

void CollectRooms(host::ObjectIdList& ids, host::StringList& names)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return;
    const host::ObjectIdList entities = space->EntityIds();
    space.Close();

    std::vector<CeilingText> texts;
    std::vector<ImportedOutline> outlines;
    host::ObjectIdList candidates;
    SortRoomEntities(entities, false, texts, outlines, &candidates);

    // The outlines and, once an outline is read, the ceiling texts leave the candidates: noted
    // here and taken out in one pass (a search of the whole list for each would grow with the
    // square of the drawing).
    std::unordered_set<host::ObjectId> taken;
    for (const ImportedOutline& outline : outlines) {
        taken.insert(outline.id);
        if (!CustomObjectModule())
            CustomObjectModule() = host::FindLoadedModule(kCustomObjectModule);
        std::optional<std::wstring> level;
        if (auto polyline = host::OpenForRead<host::Polyline>(outline.id)) {
            for (const CeilingText& text : texts)
                taken.insert(text.id);
            if (const CeilingText* found = CeilingTextInside(*polyline, texts))
                level = found->contents;
        }
        if (level)
            (void)ModuleAppendAttributes(outline.id, kRevitLevelApp, {*level});
        ids.push_back(outline.id);
        names.push_back(outline.name);
    }
    TakeOutOf(candidates, taken);

    if (candidates.empty())
        return;
    const auto rows = ReadProxyKindRows();
    if (!rows)
        return;
    for (const ProxyKindRow& row : *rows) {
        const BoundRoomKind kind = BindRowKind(row);
        if (!kind)
            continue;
        for (const host::ObjectId candidate : candidates) {
            if (AppendRoomObject(kind, candidate, ids, names))
                continue;
            auto entity = host::OpenForRead<host::Entity>(candidate);
            host::ObjectId xrefBlock;
            if (!entity || !IsXrefReference(*entity, &xrefBlock))
                continue;
            entity.Close();
            CollectImportedRoomsInBlock(xrefBlock, ids, names);
            for (const host::ObjectId inside : EntitiesShownByBlock(xrefBlock)) {
                auto member = host::OpenForRead<host::Entity>(inside);
                if (member && hostutil::HasXData(*member, kRevitApp))
                    continue;
                member.Close();
                (void)AppendRoomObject(kind, inside, ids, names);
            }
        }
    }
}

bool IsRoomObject(host::ObjectId id)
{
    if (kxaddin::MainExport(L"KXAddinGetConfigData") == nullptr)
        return false;
    const auto rows = ReadProxyKindRows();
    if (!rows)
        return false;
    for (const ProxyKindRow& row : *rows)
        if (RowSaysRoom(row, id))
            return true;
    ResetCustomObjectModule();
    return false;
}

bool GetRoomNameOfObject(host::ObjectId id, std::wstring& name)
{
    if (!IsRoomObject(id) || !ModuleHasRoomName())
        return false;
    name = ModuleRoomName(id).value_or(name);
    return true;
}

std::unique_ptr<host::Polyline> GetRoomOutline(host::ObjectId id)
{
    return IsRoomObject(id) ? ModuleRoomOutline(id) : nullptr;
}

host::ObjectId XrefReferenceOfRoom(host::ObjectId roomId)
{
    const host::ObjectId xrefBlock = XrefBlockOfDatabase(roomId.GetDatabase());
    auto block = host::OpenForRead<host::BlockRecord>(xrefBlock);
    if (!block)
        return {};
    const host::ObjectIdList refs = block->BlockReferenceIds(true);
    return refs.empty() ? host::ObjectId{} : refs.front();
}

std::unique_ptr<host::Polyline> GetRoomOutlineInHost(host::ObjectId id)
{
    std::unique_ptr<host::Polyline> outline = ModuleRoomOutline(id);
    if (!outline)
        return nullptr;
    if (auto ref = host::OpenForRead<host::BlockReference>(XrefReferenceOfRoom(id)))
        (void)outline->TransformBy(ref->BlockTransform());
    return outline;
}

host::Status PickRoomName(std::wstring& text)
{
    const host::PromptOptions options{.prompt = LoadText(res::kPickTextPrompt)};
    for (;;) {
        const host::Answer<host::NestedPick> pick = host::PickNested(options);
        if (pick.status == host::Status::Cancel)
            return host::Status::Cancel;
        if (pick.status != host::Status::Normal)
            continue;
        if (IsRoomObject(pick.value.entity)) {
            if (!ModuleHasRoomName())
                return host::Status::Error;
            text = ModuleRoomName(pick.value.entity).value_or(std::wstring());
            return host::Status::Normal;
        }
        if (auto single = host::OpenForRead<host::Text>(pick.value.entity)) {
            host::Print(L"\n");
            text = single->TextString();
            return host::Status::Normal;
        }
        if (auto multi = host::OpenForRead<host::MText>(pick.value.entity)) {
            host::Print(L"\n");
            text = multi->PlainText();
            return host::Status::Normal;
        }
    }
}

}  // namespace gentani
