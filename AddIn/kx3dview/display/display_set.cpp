/*
 * Maintains display copies of the drawing's 3D block references and external references and hands
 * them to a graphics view. collect() scans model space and queues unknown ids in m_pending;
 * build() turns each queued id into an entry with its copies, shows them and empties the queue.
 * Ordinary references become transformed clones of their parts, while external ones become
 * references to blocks inserted into a private side drawing. The entries own the copies and the
 * view is given their addresses, so the view and the model are told before a copy is freed. View,
 * model and drawing may each be null.
 */
#include "AddIn/kx3dview/display/display_set.h"

#include "AddIn/kx3dview/display/graphics_view.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>

namespace kx3d {
namespace {

constexpr wchar_t kDisplay3dLayerPrefix[] = L"_KX_3D";

// Case matters here. A name shorter than the prefix compares as unequal, so it needs no length
// test.
bool DisplayNameBegins(const std::wstring& name, std::wstring_view prefix)
{
    return name.compare(0, prefix.size(), prefix) == 0;
}

// An external reference whose file is there: its block has a path and the host finds the file.
bool IsLoadedXref(const host::BlockReference& reference)
{
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    return block && block->IsFromExternalReference() && !block->PathName().empty() &&
           block->GetXrefStatus() == host::XrefStatus::Resolved;
}

std::wstring XrefPathOf(const host::BlockReference& reference)
{
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    return block ? block->PathName() : std::wstring();
}

}  // namespace

CdispEntity::CdispEntity(GraphicsView* const& view, GraphicsModel* const& model,
                         host::Database* const& drawing)
    : m_view(view), m_model(model), m_drawing(drawing), m_side(host::Database::CreateDefault())
{
    // If the layer cannot be made, m_ownLayer stays null and copyForDisplay falls back to layer 0.
    if (auto layer = host::FindOrAddLayer(m_side, kDisplayLayerName))
        m_ownLayer = *layer;
}

CdispEntity::~CdispEntity() { dropAll(); }

void CdispEntity::dropAll()
{
    for (const _entpair& entry : m_entries)
        for (const auto& copy : entry.copies) {
            // View and model must let go of the copy while it still exists; clearing m_entries
            // below frees it.
            if (m_view != nullptr)
                m_view->Erase(copy.get());
            if (m_model != nullptr)
                m_model->Forget(*copy);
        }
    m_entries.clear();
    m_pending.clear();
}

void CdispEntity::resetAndBuild()
{
    m_extents = host::Extents3d();
    collect();
    build();
}

// Entries whose source still exists are kept as they are; only references that have no entry yet
// are copied.
void CdispEntity::rebuild()
{
    dropErased();
    collect();
    build();
}

// Model space is not scanned here, so new references are not noticed and the list of 3D layers
// stays as it was.
void CdispEntity::refreshShown()
{
    dropErased();
    build();
}

void CdispEntity::addLayerPresent(const std::wstring& name)
{
    if (std::find(m_layers3d.begin(), m_layers3d.end(), name) == m_layers3d.end())
        m_layers3d.push_back(name);
}

void CdispEntity::collect()
{
    // The layer list starts afresh at each scan, whereas m_pending is only added to. That is why
    // layers are recorded below even for references that already have an entry.
    m_layers3d.clear();
    if (m_drawing == nullptr)
        return;
    auto space = m_drawing->OpenForRead<host::BlockRecord>(m_drawing->ModelSpaceId());
    if (!space)
        return;
    for (host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        const bool isEntry = indexOf(id) >= 0;
        const bool isPending =
            std::find(m_pending.begin(), m_pending.end(), id) != m_pending.end();
        if (IsLoadedXref(*reference)) {
            // collectXrefLayers stands first in the condition because it also records the layers;
            // behind the other tests it would be skipped for known references.
            if (collectXrefLayers(*reference) && !isEntry && !isPending)
                m_pending.push_back(id);
        } else if (DisplayNameBegins(reference->Layer(), kDisplay3dLayerPrefix)) {
            addLayerPresent(reference->Layer());
            if (!isEntry && !isPending)
                m_pending.push_back(id);
        }
    }
}

// The host keeps no loaded copy of an external drawing, so its layers are read from its file.
// A layer counts as the host would name it in the shown drawing, "<block>|<layer>".
bool CdispEntity::collectXrefLayers(const host::BlockReference& reference)
{
    const std::wstring blockName = blockNameOf(reference);
    auto external = readXrefDrawing(reference);
    if (blockName.empty() || !external)
        return false;
    auto table = external->OpenForRead<host::LayerTable>(external->LayerTableId());
    if (!table)
        return false;
    const std::size_t n = blockName.size();
    bool found = false;
    for (host::ObjectId id : table->Records()) {
        auto layer = host::OpenForRead<host::LayerRecord>(id);
        // Past the block name and the bar the layer name starts at n + 1: block "A1" with layer
        // "PIPE" gives "A1|PIPE", where the match must lie at 3. The layer is recorded without the
        // block's name.
        if (layer && has3dLayerAt(blockName + L"|" + layer->Name(), n + 1)) {
            addLayerPresent(layer->Name());
            found = true;
        }
    }
    return found;
}

// Reads the file anew on each call and gives the caller a database of its own; null when the file
// is not found or cannot be read.
std::unique_ptr<host::Database> CdispEntity::readXrefDrawing(
    const host::BlockReference& reference) const
{
    const std::wstring from = m_drawing != nullptr ? m_drawing->FileName() : std::wstring();
    const auto file = host::FindXrefFile(XrefPathOf(reference), from);
    if (!file)
        return nullptr;
    auto read = host::dxf::Read(*file);
    if (!read)
        return nullptr;
    return std::make_unique<host::Database>(std::move(read->db));
}

void CdispEntity::build()
{
    if (m_pending.empty())
        return;
    for (host::ObjectId id : m_pending) {
        // Guards against a second entry for the same source, since the lookups elsewhere expect
        // one per id.
        if (indexOf(id) >= 0)
            continue;
        // Read only: the display never changes the shown drawing.
        auto object = host::OpenForRead<host::Entity>(id);
        if (!object)
            continue;
        bool added = false;
        if (const auto* reference = host::Cast<host::BlockReference>(object.get()))
            added = IsLoadedXref(*reference) ? addXrefCopy(*reference) : addExploded(*reference);
        else
            added = addClone(*object);
        // The box is that of the source in the shown drawing, and it counts only if something was
        // added. recomputeExtents measures the copies instead.
        if (added)
            if (auto box = object->GeomExtents())
                m_extents.AddExtents(*box);
    }
    if (m_view != nullptr) {
        m_view->Invalidate();
        m_view->Update();
    }
    // Ids that failed are dropped as well. They have no entry, so the next collect() queues them
    // again if they still qualify.
    m_pending.clear();
}

std::unique_ptr<host::Entity> CdispEntity::copyForDisplay(const host::DbObject& object,
                                                          const host::Entity* parent) const
{
    std::unique_ptr<host::DbObject> clone = object.Clone();
    if (clone == nullptr || host::Cast<host::Entity>(clone.get()) == nullptr)
        return nullptr;
    // Ownership is released only after the type test, so the early return above still frees the
    // clone.
    std::unique_ptr<host::Entity> copy(static_cast<host::Entity*>(clone.release()));
    (void)copy->SetLayer(m_ownLayer.IsNull() ? L"0" : kDisplayLayerName);
    // A ByBlock colour comes from the reference that shows the block. The copy stands outside its
    // block, so it takes the reference's colour directly.
    if (copy->GetColor().IsByBlock() && parent != nullptr)
        (void)copy->SetColor(parent->GetColor());
    return copy;
}

void CdispEntity::showCopy(const host::Entity& copy)
{
    if (m_view != nullptr)
        m_view->Add(&copy, m_model);
}

bool CdispEntity::addClone(const host::Entity& object)
{
    auto copy = copyForDisplay(object, nullptr);
    if (copy == nullptr)
        return false;
    // The view gets the address of the entity itself. Moving the unique_ptr into the entry does
    // not change that address.
    showCopy(*copy);
    _entpair entry{object.Id(), {}};
    entry.copies.push_back(std::move(copy));
    m_entries.push_back(std::move(entry));
    return true;
}

bool CdispEntity::addExploded(const host::BlockReference& reference)
{
    const host::Matrix3d transform = reference.BlockTransform();
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return false;
    _entpair entry{reference.Id(), {}};
    for (host::ObjectId id : block->EntityIds()) {
        auto part = host::OpenForRead<host::Entity>(id);
        // Only one level is exploded: references nested in the block are left out.
        // applyLayerVisibility relies on this when it tells the kinds of entry apart.
        if (!part || host::Cast<host::BlockReference>(part.get()) != nullptr)
            continue;
        auto copy = copyForDisplay(*part, &reference);
        if (copy == nullptr)
            continue;
        // A solid without a body cannot be moved; it is kept so that the window names it.
        const bool isSolid = host::Cast<host::Solid3d>(copy.get()) != nullptr;
        if (copy->TransformBy(transform) != host::Status::Ok && !isSolid)
            continue;
        // The name is the handle of the part in the block definition, so two references to one
        // block name their solids alike.
        if (isSolid && m_model != nullptr)
            m_model->Name(*copy, part->GetHandle().ToText());
        showCopy(*copy);
        entry.copies.push_back(std::move(copy));
    }
    // Stored even without copies, so that the reference counts as known and is not queued again.
    m_entries.push_back(std::move(entry));
    return true;
}

bool CdispEntity::addXrefCopy(const host::BlockReference& reference)
{
    const host::ObjectId block = copyXrefBlock(reference);
    if (block.IsNull())
        return false;
    // Created at the origin, because the transform applied next already carries the position along
    // with rotation and scale.
    auto copy = std::make_unique<host::BlockReference>(host::Point3d{}, block);
    if (copy->TransformBy(reference.BlockTransform()) != host::Status::Ok)
        return false;
    showCopy(*copy);
    _entpair entry{reference.Id(), {}};
    entry.copies.push_back(std::move(copy));
    m_entries.push_back(std::move(entry));
    // The inserted drawing may have brought new layers along, and their on or off state is set
    // only now.
    setSideLayerVisibility();
    return true;
}

host::ObjectId CdispEntity::copyXrefBlock(const host::BlockReference& reference)
{
    const std::wstring path = XrefPathOf(reference);
    const std::wstring lower = host::ToLowerAscii(path);
    // The ending is compared in lower case, so "Plan.DWG" passes; a path under four characters is
    // refused before the subtraction can wrap.
    if (lower.size() < 4 || lower.compare(lower.size() - 4, 4, L".dwg") != 0)
        return {};
    const std::wstring blockName = blockNameOf(reference);
    if (blockName.empty())
        return {};
    {
        // A block inserted for an earlier reference is used again, which saves reading the file
        // twice. The braces close the table before Insert adds to it.
        auto table = m_side.OpenForRead<host::BlockTable>(m_side.BlockTableId());
        if (!table)
            return {};
        if (auto found = table->GetId(blockName))
            return *found;
    }
    auto external = readXrefDrawing(reference);
    if (!external)
        return {};
    auto inserted = m_side.Insert(blockName, *external, true);
    return inserted ? *inserted : host::ObjectId{};
}

void CdispEntity::setSideLayerVisibility()
{
    auto table = m_side.OpenForRead<host::LayerTable>(m_side.LayerTableId());
    if (!table)
        return;
    for (host::ObjectId id : table->Records()) {
        auto layer = m_side.OpenForWrite<host::LayerRecord>(id);
        if (!layer)
            continue;
        const std::wstring name = layer->Name();
        // Layers are off unless they earn otherwise: the unnamed layer and 0 stay on, a 3D layer
        // follows the hidden list, and everything else remains off.
        bool off = true;
        if (name.empty() || name == L"0")
            off = false;
        else if (has3dLayerAt(name, 0))
            off = isHiddenLayer(name);
        if (layer->IsOff() != off)
            (void)layer->SetOff(off);
    }
}

// Only adds copies to the view and erases none, so a copy already in the view is not taken out by
// hiding its layer here.
void CdispEntity::applyLayerVisibility()
{
    bool sideLayersSet = false;  // the side drawing's layers are switched once, for every reference
    for (const _entpair& entry : m_entries) {
        if (entry.copies.empty())
            continue;
        // An external reference's entry holds a single block reference, and the other entries hold
        // none, so the first copy tells the kind.
        if (host::Cast<host::BlockReference>(entry.copies.front().get()) != nullptr) {
            if (!sideLayersSet) {
                setSideLayerVisibility();
                sideLayersSet = true;
            }
            // Its triangles depend on the side layers just switched.
            if (m_model != nullptr)
                m_model->Forget(*entry.copies.front());
            showCopy(*entry.copies.front());
            continue;
        }
        auto source = host::OpenForRead<host::Entity>(entry.source);
        // The source's layer decides, because the copies have all been moved to the display's own
        // layer.
        if (!source || isHiddenLayer(source->Layer()))
            continue;
        for (const auto& copy : entry.copies)
            showCopy(*copy);
    }
}

void CdispEntity::recomputeExtents()
{
    m_extents = host::Extents3d();
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry)
        for (const auto& copy : entry->copies)
            if (auto box = copy->GeomExtents())
                m_extents.AddExtents(*box);
}

void CdispEntity::dropErased()
{
    // Runs from the end, so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        const host::ObjectId source = m_entries[i].source;
        // A source counts as erased only if it fails to open normally but opens when erased
        // objects are allowed. One that opens neither way keeps its entry.
        if (host::OpenForRead<host::DbObject>(source) ||
            !host::OpenForRead<host::DbObject>(source, true))
            continue;
        for (const auto& copy : m_entries[i].copies) {
            if (m_view != nullptr)
                m_view->Erase(copy.get());
            if (m_model != nullptr)
                m_model->Forget(*copy);
        }
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::wstring CdispEntity::blockNameOf(const host::BlockReference& reference)
{
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    return block ? block->Name() : std::wstring();
}

int CdispEntity::indexOf(host::ObjectId id) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].source == id)
            return static_cast<int>(i);
    return -1;
}

// Upper and lower case are treated alike for ASCII letters only.
bool CdispEntity::isHiddenLayer(const std::wstring& name) const
{
    const std::wstring upper = host::ToUpperAscii(name);
    return std::any_of(m_hidden.begin(), m_hidden.end(),
                       [&upper](const std::wstring& h) { return host::ToUpperAscii(h) == upper; });
}

bool CdispEntity::has3dLayerAt(const std::wstring& name, std::size_t position)
{
    // find answers the first occurrence, which must lie exactly at position. With "PIPE" as a 3D
    // layer, "PIPE-2" matches at 0 and "A-PIPE" does not.
    for (const std::wstring& layer : Env().layers3d)
        if (!layer.empty() && name.find(layer) == position)
            return true;
    return false;
}

}  // namespace kx3d
