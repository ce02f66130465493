#include "AddIn/kx3dview/layers/layer_manager.h"

#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/interfere/interference_check.h"

#include "aecutil/aec_objects_core.h"

#include "hostutil/commands_core.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/purge.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace kx3d {

namespace {

constexpr wchar_t kModelLayerPrefix[] = L"_KX_3D";
constexpr wchar_t kProgramLayerPrefix[] = L"_KX_";

bool LayerBeginsNoCase(const std::wstring& name, std::wstring_view prefix)
{
    return name.size() >= prefix.size() &&
           host::ToUpperAscii(name.substr(0, prefix.size())) == host::ToUpperAscii(prefix);
}

bool IsModelLayerName(const std::wstring& name)
{
    return LayerBeginsNoCase(name, kModelLayerPrefix);
}

// "_KX_" layers other than the model's: the program's own 2D layers.
bool IsProgramLayerName(const std::wstring& name)
{
    return LayerBeginsNoCase(name, kProgramLayerPrefix) && !IsModelLayerName(name);
}

bool IsAsciiAlnum(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// Holds the drawing's document locked for writing for its lifetime (nothing without a document).
class LayerDocumentLock {
public:
    explicit LayerDocumentLock(host::Database& db)
    {
        if (host::Document* doc = host::DocumentManager::Get().Of(db))
            m_lock.emplace(*doc);
    }

private:
    std::optional<host::DocumentLock> m_lock;
};

// The entities of the drawing on layers matching the pattern (all of them, frozen layers too).
host::ObjectIdList EntitiesOnLayers(const std::wstring& pattern)
{
    const host::CodedList filter{{8, pattern}};
    auto selected = host::SelectionSet::Select(L"A", &filter);
    return selected ? selected->Ids() : host::ObjectIdList();
}

// Notes the layers of solids, members and other AEC objects on the entries.
void MarkSteelAndElements(std::vector<ManagedLayer>& layers, host::Database& db,
                          const AecKindOf& aecKind)
{
    const host::ObjectIdList ids = EntitiesOnLayers(L"*");
    if (ids.empty())
        return;
    std::set<std::wstring> steel;     // as found
    std::set<std::wstring> elements;  // upper-cased
    {
        const LayerDocumentLock lock(db);
        std::set<std::wstring> steelSeen;
        for (const host::ObjectId& id : ids) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (!entity)
                continue;
            const std::wstring layer = entity->Layer();
            const bool solid = host::Cast<host::Solid3d>(entity.get()) != nullptr;
            entity.Close();
            if (solid) {
                elements.insert(host::ToUpperAscii(layer));
                continue;
            }
            const int kind = aecKind ? aecKind(id) : 0;
            if ((kind == 1 || kind == 3 || kind == 5) &&
                steelSeen.insert(host::ToUpperAscii(layer)).second)
                steel.insert(layer);
            else if (kind == 2 || kind == 4 || kind == 99)
                elements.insert(host::ToUpperAscii(layer));
        }
    }
    for (ManagedLayer& layer : layers) {
        if (steel.count(layer.name) != 0)
            layer.steel = 1;
        if (elements.count(host::ToUpperAscii(layer.name)) != 0)
            layer.element = 1;
    }
}

}  // namespace

AecKindOf AecUtilKinds()
{
    return [](host::ObjectId id) {
        int kind = 0;
        (void)aecutil::CheckObject(id, kind);
        return kind;
    };
}

std::wstring ManagedLayerKey(const std::wstring& name)
{
    if (name.empty() || !IsAsciiAlnum(name[0]))
        return name;
    if (name[0] >= L'a' && name[0] <= L'z')
        return L"~" + host::ToUpperWide(name);
    return L"~" + name;
}

std::vector<ManagedLayer> BuildManagedLayers(host::Database& db, const AecKindOf& aecKind)
{
    std::vector<ManagedLayer> layers;
    {
        auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId());
        if (!table)
            return layers;
        for (const host::ObjectId& id : table->Records()) {
            auto record = host::OpenForRead<host::LayerRecord>(id);
            if (!record)
                continue;
            const std::wstring name = record->Name();
            if (name.find(L'|', 1) != std::wstring::npos || IsProgramLayerName(name))
                continue;
            ManagedLayer entry;
            entry.name = name;
            entry.on = record->IsOff() ? 0 : 1;
            entry.model = IsModelLayerName(name) ? 1 : 0;
            entry.insulation =
                entry.model != 0 && name.find(L"_保温材", 1) != std::wstring::npos ? 1 : 0;
            layers.push_back(std::move(entry));
        }
    }
    std::stable_sort(layers.begin(), layers.end(), [](const ManagedLayer& a, const ManagedLayer& b) {
        return ManagedLayerKey(a.name) < ManagedLayerKey(b.name);
    });
    MarkSteelAndElements(layers, db, aecKind);
    return layers;
}

void ApplyLayerPreset(std::vector<ManagedLayer>& layers, int mode, const LayerPresetChoice& choice)
{
    const int insulation = (choice.withoutInsulation ? 1 : 0) + (choice.withInsulation ? 2 : 0);
    for (ManagedLayer& layer : layers) {
        int mark = 0;
        if (mode == 0) {
            mark = 1 - layer.model;
        } else if (layer.model == 0) {
            mark = mode == 2 ? 1 : 0;
        } else {
            mark = insulation == 3 || (insulation == 1 && layer.insulation == 0) ||
                           (insulation == 2 && layer.insulation != 0)
                       ? 1
                       : 0;
        }
        if (layer.steel != 0)
            mark = choice.steel ? 1 : 0;
        if (layer.element != 0)
            mark = choice.aecElements ? 1 : 0;
        layer.on = mark;
    }
}

int ApplyManagedLayers(host::Database& db, const std::vector<ManagedLayer>& layers)
{
    bool modelShown = false;
    bool otherShown = false;
    bool planShown = false;
    for (const ManagedLayer& layer : layers) {
        if (layer.on == 0)
            continue;
        if (layer.model != 0)
            modelShown = true;
        else if (layer.steel != 0 || layer.element != 0)
            otherShown = true;
        else
            planShown = true;
    }
    const LayerDocumentLock lock(db);
    auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId());
    if (!table)
        return -1;
    const host::ObjectIdList ids = table->Records();
    table.Close();
    const bool programOff = (modelShown || otherShown) && !planShown;
    for (const host::ObjectId& id : ids) {
        auto record = host::OpenForWrite<host::LayerRecord>(id);
        if (!record)
            continue;
        const std::wstring name = record->Name();
        if (IsProgramLayerName(name)) {
            (void)record->SetOff(programOff);
            continue;
        }
        const auto entry = std::find_if(layers.begin(), layers.end(), [&name](const ManagedLayer& l) {
            return host::ToUpperAscii(l.name) == host::ToUpperAscii(name);
        });
        if (entry != layers.end())
            (void)record->SetOff(entry->on == 0);
    }
    return modelShown ? 1 : 0;
}

void SendLayerFollowUps(int applied)
{
    (void)hostutil::SendCommandLine(L"REGEN", false, true, false);
    (void)hostutil::SendCommandLine(L"CANCELCMD", false, true, false);
    const LayerFollowUps& lists = LayerFollowUpLists();
    for (const std::wstring& command : applied != 0 ? lists.model : lists.plan)
        (void)hostutil::SendCommandLine(command, false, true, false);
}

void DeleteModelLayers(host::Database& db, std::vector<ManagedLayer>& layers)
{
    const host::ObjectIdList ids = EntitiesOnLayers(std::wstring(kModelLayerPrefix) + L"*");
    if (!ids.empty()) {
        const LayerDocumentLock lock(db);
        for (const host::ObjectId& id : ids) {
            std::wstring layer;
            if (auto entity = host::OpenForRead<host::Entity>(id))
                layer = entity->Layer();
            bool frozen = false;
            bool locked = false;
            const bool known = GetLayerState(layer, frozen, locked) == 0;
            if (known && (frozen || locked))
                (void)setLayerFrozenLocked(layer, false, false);
            host::ObjectId block;
            if (auto entity = host::OpenForWrite<host::Entity>(id)) {
                if (auto* reference = host::Cast<host::BlockReference>(entity.get())) {
                    block = reference->BlockRecordId();
                    (void)entity->Erase();
                } else if (host::Cast<host::Solid3d>(entity.get()) != nullptr) {
                    (void)entity->Erase();
                }
            }
            if (known)
                (void)setLayerFrozenLocked(layer, frozen, locked);
            if (auto record = host::OpenForWrite<host::BlockRecord>(block))
                if (!record->HasReferences())
                    (void)record->Erase();
        }
        if (host::Document* doc = host::DocumentManager::Get().Of(db))
            doc->UpdateDisplay();
    }
    host::ObjectIdList records;
    if (auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId()))
        records = table->Records();
    const LayerDocumentLock lock(db);
    for (const host::ObjectId& id : host::Unreferenced(db, records)) {
        auto record = host::OpenForWrite<host::LayerRecord>(id);
        if (!record || !IsModelLayerName(record->Name()))
            continue;
        const std::wstring name = record->Name();
        (void)record->SetFrozen(false);
        (void)record->SetLocked(false);
        if (record->Erase() != host::Status::Ok)
            continue;
        for (ManagedLayer& layer : layers)
            if (layer.name == name)
                layer.deleted = 1;
    }
    layers.erase(std::remove_if(layers.begin(), layers.end(),
                                [](const ManagedLayer& l) { return l.deleted != 0; }),
                 layers.end());
}

LayerFollowUps& LayerFollowUpLists()
{
    static LayerFollowUps lists;
    return lists;
}

host::StringList FollowUpCommandsOf(const std::wstring& value)
{
    host::StringList commands;
    if (value.empty())
        return commands;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = value.find(L',', start);
        std::wstring piece = value.substr(start, comma == std::wstring::npos ? std::wstring::npos
                                                                               : comma - start);
        piece.erase(std::remove(piece.begin(), piece.end(), L'"'), piece.end());
        commands.push_back(std::move(piece));
        if (comma == std::wstring::npos)
            break;
        start = comma + 1;
    }
    return commands;
}

void FillLayerFollowUps(const std::wstring& planValue, const std::wstring& modelValue)
{
    LayerFollowUps& lists = LayerFollowUpLists();
    lists.plan = FollowUpCommandsOf(planValue);
    lists.model = FollowUpCommandsOf(modelValue);
}

ChosenLayers ChooseLayers(const host::StringList& rows, const std::vector<bool>& selected)
{
    ChosenLayers chosen;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (k < selected.size() && selected[k])
            chosen.names.push_back(rows[k]);
        else
            chosen.all = false;
    }
    return chosen;
}

host::StringList ModelLayerRows(host::Database& db)
{
    host::StringList rows;
    auto table = host::OpenForRead<host::LayerTable>(db.LayerTableId());
    if (!table)
        return rows;
    for (const host::ObjectId& id : table->Records())
        if (auto record = host::OpenForRead<host::LayerRecord>(id))
            if (record->Name().rfind(kModelLayerPrefix, 0) == 0)
                rows.push_back(record->Name());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ResetLayerManager()
{
    LayerFollowUpLists() = LayerFollowUps();
}

}  // namespace kx3d
