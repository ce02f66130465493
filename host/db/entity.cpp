// Entity: common properties, database defaults, the locked-layer rule and the common DXF fields.
#include "host/db/entity.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/detail/name_pool.h"
#include "host/db/dxf_record.h"
#include "host/db/layer_record.h"
#include "host/db/layout.h"

namespace host {

namespace {
// The common groups an entity keeps as read (see RareProperties::keptCommon).
bool IsKeptCommonEntityCode(int code)
{
    return code == 284 || code == 347 || code == 390 || code == 430 || code == 440;
}

// Group 92 of the entity's section and the 310 chunks after it, with 92 counting the bytes the
// chunks hold (what a reader of the picture goes by); nothing when there are no chunks.
CodedList ProxyGraphicsOf(const DxfSection& section)
{
    CodedList proxy;
    bool inPicture = false;
    std::size_t bytes = 0;
    for (const CodedValue& group : section) {
        if (group.code == 92) {
            // A 92 opens the picture only while no chunk has been taken; a second 92 after that
            // closes it, so chunks of two pictures never mix. A 92 without chunks leaves the next
            // one free to open.
            inPicture = proxy.empty();
            continue;
        }
        if (!inPicture || group.code != 310)
            continue;
        if (const auto* chunk = std::get_if<std::vector<std::uint8_t>>(&group.value)) {
            bytes += chunk->size();
            proxy.push_back(group);
        }
    }
    if (proxy.empty())
        return proxy;
    // The count comes from the bytes kept, not from the 92 that was read: chunks of 127 and 10
    // bytes give 137. It goes in front, as a 92 has to come before its chunks to be read again.
    proxy.insert(proxy.begin(), CodedValue{92, static_cast<std::int32_t>(bytes)});
    return proxy;
}

// The name of the layout whose block owns an entity; empty when there is none.
std::wstring LayoutNameOf(ObjectId owner)
{
    // Goes from the owning block to its layout by id; a break at either step ends in the empty
    // string, on which AppendDxfFields leaves out group 410.
    const auto* block = Cast<BlockRecord>(detail::PeekObject(owner));
    const auto* layout =
        block != nullptr ? Cast<Layout>(detail::PeekObject(block->LayoutId())) : nullptr;
    return layout != nullptr ? layout->LayoutName() : std::wstring();
}

const std::wstring& DefaultLayerName()
{
    // m_layer keeps a pointer, so the text has to outlive the entities that point at it; the
    // pooled string is looked up once and its address shared.
    static const std::wstring& name = detail::InternName(L"0");
    return name;
}

const std::wstring& DefaultLinetypeName()
{
    static const std::wstring& name = detail::InternName(L"ByLayer");
    return name;
}
}  // namespace

// Both names point at pooled defaults from the start, since Layer() and Linetype() dereference
// them without a test.
Entity::Entity() : m_layer(&DefaultLayerName()), m_linetype(&DefaultLinetypeName()) {}

// Shares the pooled names by pointer but copies the rare properties into an object of their own,
// so a change to a clone never reaches its source.
Entity::Entity(const Entity& other)
    : DbObject(other),
      m_layer(other.m_layer),
      m_linetype(other.m_linetype),
      m_color(other.m_color),
      m_lineWeight(other.m_lineWeight),
      m_visible(other.m_visible),
      m_rare(other.m_rare != nullptr ? std::make_unique<RareProperties>(*other.m_rare) : nullptr)
{
}

Entity::~Entity() = default;

// Allocates on first use. A caller that may have written back defaults follows up with
// DropDefaultRare, which can free the object and leave the returned reference dangling.
Entity::RareProperties& Entity::MutableRare()
{
    if (m_rare == nullptr)
        m_rare = std::make_unique<RareProperties>();
    return *m_rare;
}

void Entity::DropDefaultRare()
{
    // A field added to RareProperties has to be tested here too, or its value is lost with the
    // reset.
    if (m_rare != nullptr && m_rare->linetypeScale == 1.0 && m_rare->keptCommon.empty() &&
        m_rare->proxyGraphics.empty())
        m_rare.reset();
}

const ClassInfo& Entity::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbEntity", L"", &DbObject::Type(), nullptr});
    return info;
}

Status Entity::SetLayer(std::wstring_view name)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // In a database the record must exist, and one look-up yields both it and the pooled spelling;
    // a missing name leaves m_layer as it was.
    if (detail::DatabaseImpl* db = DatabaseInternals()) {
        const detail::DatabaseImpl::NamedRecord layer =
            db->RecordAndPooledName(DatabaseRoot::LayerTable, name);
        if (layer.record == nullptr)
            return Status::KeyNotFound;
        m_layer = layer.pooledName;
        return Status::Ok;
    }
    m_layer = &detail::InternName(name);
    return Status::Ok;
}

ObjectId Entity::LayerId() const
{
    detail::DatabaseImpl* db = DatabaseInternals();
    // The entity stores the name, not an id, so the record is looked up by name on each call.
    const SymbolRecord* layer = db != nullptr ? db->Record(DatabaseRoot::LayerTable, *m_layer) : nullptr;
    return layer != nullptr ? layer->Id() : ObjectId{};
}

Status Entity::SetColor(const Color& color)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_color = color;
    // A colour name belongs to the colour it was read with.
    if (m_rare != nullptr) {
        std::erase_if(m_rare->keptCommon, [](const CodedValue& g) { return g.code == 430; });
        DropDefaultRare();
    }
    return Status::Ok;
}

Status Entity::SetColorIndex(int aci)
{
    if (!Color::IsValidIndex(aci))
        return Status::InvalidInput;
    // Goes through SetColor so that a kept colour name (430) is dropped here as well.
    return SetColor(Color::FromIndex(aci));
}

Status Entity::SetLinetype(std::wstring_view name)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    if (detail::DatabaseImpl* db = DatabaseInternals()) {
        const detail::DatabaseImpl::NamedRecord linetype =
            db->RecordAndPooledName(DatabaseRoot::LinetypeTable, name);
        if (linetype.record == nullptr)
            return Status::KeyNotFound;
        m_linetype = linetype.pooledName;
        return Status::Ok;
    }
    m_linetype = &detail::InternName(name);
    return Status::Ok;
}

Status Entity::SetLinetypeScale(double scale)
{
    // Written as a negated comparison so that NaN is refused along with zero and negatives.
    if (!(scale > 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // A scale of 1.0 without rare properties is already what LinetypeScale() answers, so nothing
    // is allocated. With them the old scale must be overwritten, after which they may hold only
    // defaults and be freed.
    if (scale != 1.0 || m_rare != nullptr) {
        MutableRare().linetypeScale = scale;
        DropDefaultRare();
    }
    return Status::Ok;
}

Status Entity::SetLineWeight(LineWeight weight)
{
    if (!IsValidLineWeight(static_cast<int>(weight)))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_lineWeight = weight;
    return Status::Ok;
}

Status Entity::SetVisible(bool visible)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_visible = visible;
    return Status::Ok;
}

// Applies each setting on its own: a missing record or header variable, or an invalid value,
// leaves that property as it was and the rest still go through.
void Entity::SetDatabaseDefaults(const Database& db)
{
    if (PrepareToModify() != Status::Ok)
        return;
    auto nameOf = [&](ObjectId id) -> const std::wstring* {
        const auto* record = Cast<SymbolRecord>(static_cast<TypedObject*>(detail::PeekObject(id)));
        // Interned, because m_layer or m_linetype keeps the address and must not depend on the
        // record's own string.
        return record != nullptr && !record->Name().empty() ? &detail::InternName(record->Name())
                                                             : nullptr;
    };
    if (const std::wstring* layer = nameOf(db.CurrentLayer()))
        m_layer = layer;
    if (const std::wstring* linetype = nameOf(db.CurrentLinetype()))
        m_linetype = linetype;
    if (auto color = db.HeaderVar(L"CECOLOR")) {
        if (auto aci = IntOf(color->value); aci && Color::IsValidIndex(*aci))
            m_color = Color::FromIndex(*aci);
    }
    if (auto weight = db.HeaderVar(L"CELWEIGHT")) {
        if (auto w = IntOf(weight->value); w && IsValidLineWeight(*w))
            m_lineWeight = static_cast<LineWeight>(*w);
    }
    if (auto scale = db.HeaderVar(L"CELTSCALE")) {
        if (auto s = RealOf(scale->value); s && *s > 0.0 && (*s != 1.0 || m_rare != nullptr)) {
            MutableRare().linetypeScale = *s;
            DropDefaultRare();
        }
    }
}

void Entity::SetDatabaseDefaults()
{
    if (const Database* db = WorkingDatabase())
        SetDatabaseDefaults(*db);
}

Result<Extents3d> Entity::GeomExtents() const
{
    return Status::NotApplicable;
}

Status Entity::TransformBy(const Matrix3d&)
{
    return Status::NotApplicable;
}

Result<std::unique_ptr<Entity>> Entity::TransformedCopy(const Matrix3d& m) const
{
    std::unique_ptr<DbObject> copy = Clone();
    std::unique_ptr<Entity> entity(Cast<Entity>(static_cast<TypedObject*>(copy.get())));
    if (entity == nullptr)
        return Status::NotApplicable;
    // copy and entity own the same object from the cast to this line. The return between them runs
    // only when entity is null, so the object is freed once; from here entity alone owns it, and a
    // failed TransformBy destroys it.
    copy.release();
    if (Status s = entity->TransformBy(m); s != Status::Ok)
        return s;
    return entity;
}

Status Entity::Explode(std::vector<std::unique_ptr<Entity>>&) const
{
    return Status::NotApplicable;
}

ObjectId Entity::ReferencedBlockId() const
{
    return {};
}

Status Entity::CheckWriteAccess() const
{
    detail::DatabaseImpl* db = DatabaseInternals();
    // No database, or no such layer record, counts as unlocked.
    const auto* layer = db != nullptr ? Cast<LayerRecord>(db->Record(DatabaseRoot::LayerTable, *m_layer))
                                      : nullptr;
    return layer != nullptr && layer->IsLocked() ? Status::OnLockedLayer : Status::Ok;
}

void Entity::AppendDxfFields(CodedList& out) const
{
    // ReadDxfFields finds its groups by this marker, so it comes before them.
    out.push_back({100, std::wstring(L"AcDbEntity")});
    const Database* db = GetDatabase();
    if (db != nullptr && !OwnerId().IsNull() && OwnerId() == db->PaperSpaceId()) {
        out.push_back({67, std::int16_t{1}});
        if (std::wstring layout = LayoutNameOf(OwnerId()); !layout.empty())
            out.push_back({410, std::move(layout)});
    }
    out.push_back({8, *m_layer});
    // Defaults are left out from here on, as the reader leaves a property alone when its group is
    // absent.
    if (!EqualCaseless(*m_linetype, L"ByLayer"))
        out.push_back({6, *m_linetype});
    if (!m_color.IsByLayer())
        out.push_back({62, static_cast<std::int16_t>(m_color.Index())});
    // Comes in addition to 62, whose index the reader passes on to FromRgb.
    if (m_color.IsTrueColor())
        out.push_back({420, static_cast<std::int32_t>(m_color.TrueColor())});
    if (m_lineWeight != LineWeight::ByLayer)
        out.push_back({370, static_cast<std::int16_t>(m_lineWeight)});
    if (LinetypeScale() != 1.0)
        out.push_back({48, LinetypeScale()});
    if (!m_visible)
        out.push_back({60, std::int16_t{1}});
    if (m_rare != nullptr) {
        out.insert(out.end(), m_rare->keptCommon.begin(), m_rare->keptCommon.end());
        out.insert(out.end(), m_rare->proxyGraphics.begin(), m_rare->proxyGraphics.end());
    }
}

Status Entity::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = DbObject::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbEntity");
    // Every entity of a file names its layer: looked at in place, not copied.
    const CodedValue* layerGroup = section.Find(8);
    if (const auto* layer = layerGroup != nullptr ? std::get_if<std::wstring>(&layerGroup->value)
                                                  : nullptr) {
        // In a database the name goes through EnsurePooledLayerName, not through SetLayer, whose
        // look-up refuses a missing record.
        if (detail::DatabaseImpl* db = DatabaseInternals()) {
            auto ensured = db->EnsurePooledLayerName(*layer, NameSource::File);
            if (!ensured)
                return ensured.status();
            m_layer = *ensured;
        } else {
            m_layer = &detail::InternName(*layer);
        }
    }
    if (auto linetype = section.Text(6)) {
        // A linetype has to exist already when the entity is in a database; by now the layer has
        // been changed, which is why ModifyFromList checks linetypes beforehand.
        if (Status s = SetLinetype(*linetype); s != Status::Ok)
            return s;
    }
    if (auto aci = section.Int(62)) {
        if (!Color::IsValidIndex(*aci))
            return Status::InvalidInput;
        m_color = Color::FromIndex(*aci);
    }
    // Comes after 62 so that the true colour wins. 16744448 is 0xFF8000 and splits into red 255,
    // green 128 and blue 0; the index beside it is that of 62, or 7 without one.
    if (auto rgb = section.Int(420)) {
        const auto value = static_cast<std::uint32_t>(*rgb);
        m_color = Color::FromRgb(static_cast<std::uint8_t>(value >> 16),
                                 static_cast<std::uint8_t>(value >> 8),
                                 static_cast<std::uint8_t>(value), section.Int(62).value_or(7));
    }
    if (auto weight = section.Int(370)) {
        if (!IsValidLineWeight(*weight))
            return Status::InvalidInput;
        m_lineWeight = static_cast<LineWeight>(*weight);
    }
    if (auto scale = section.Real(48)) {
        if (!(*scale > 0.0))
            return Status::InvalidInput;
        if (*scale != 1.0 || m_rare != nullptr)
            MutableRare().linetypeScale = *scale;
    }
    if (auto invisible = section.Int(60))
        m_visible = *invisible == 0;
    // Unlike the properties above, the kept groups and the picture are replaced even when the
    // record has none, so nothing stale is written by the next save.
    if (m_rare != nullptr) {
        m_rare->keptCommon.clear();
        m_rare->proxyGraphics.clear();
    }
    if (CodedList proxy = ProxyGraphicsOf(section); !proxy.empty())
        MutableRare().proxyGraphics = std::move(proxy);
    for (const CodedValue& group : section) {
        if (!IsKeptCommonEntityCode(group.code))
            continue;
        CodedList& kept = MutableRare().keptCommon;
        // The first group of a code wins; a repeated 440 is dropped.
        if (FindCode(kept, group.code) == nullptr)
            kept.push_back(group);
    }
    DropDefaultRare();
    return Status::Ok;
}

// Stores the address of pooledName itself, so it must refer to a string of the pool; a caller's
// temporary would leave m_layer dangling.
Status Entity::ReadPooledLayer(const std::wstring& pooledName)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_layer = &pooledName;
    return Status::Ok;
}

// The switch includes the codes of IsKeptCommonEntityCode; the two lists need to agree when a code
// is added.
bool IsCommonEntityCode(int code)
{
    // Asked for every group of every entity a file holds: a switch, not a search.
    switch (code) {
    case 6: case 8: case 48: case 60: case 62: case 67: case 284: case 347: case 370: case 390:
    case 420: case 430: case 440:
        return true;
    default:
        return false;
    }
}

}  // namespace host
