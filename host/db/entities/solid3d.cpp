// 3D solids: the exact model of a solid this host made, stored in the entity's extension
// dictionary, and the kept groups of a solid another program made.
#include "host/base/process_state.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/solid_wire_edges.h"
#include "host/solid/body_points.h"
#include "host/solid/solid_model.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace host {

namespace solid3d_steps {

// The longest text group a drawing file takes; longer lines go on in 3 groups.
constexpr std::size_t kGroupTextChars = 250;

CodedList ModelRecordData(const std::string& text, bool recordsHistory)
{
    // One group per line, and one more for every kGroupTextChars a long line runs on: counted
    // first, so that a model of thousands of lines is not moved as the list grows.
    std::size_t groups = 1;
    for (std::size_t from = 0; from < text.size();) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        groups += 1 + (end - from > 0 ? (end - from - 1) / kGroupTextChars : 0);
        from = end + 1;
    }
    CodedList data;
    data.reserve(groups);
    data.push_back({70, std::int16_t(recordsHistory ? 1 : 0)});
    for (std::size_t from = 0; from < text.size();) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        // The model's text is ASCII.
        const std::string_view line(text.data() + from, end - from);
        const std::string_view first = line.substr(0, kGroupTextChars);
        data.push_back({1, std::wstring(first.begin(), first.end())});
        for (std::size_t at = kGroupTextChars; at < line.size(); at += kGroupTextChars) {
            const std::string_view part = line.substr(at, kGroupTextChars);
            data.push_back({3, std::wstring(part.begin(), part.end())});
        }
        from = end + 1;
    }
    return data;
}

// The records of the last few models stored, shared by the solids that store the same model: a
// run's pieces and bends of one size are one model placed alike in blocks of their own.
class RecentModelRecords {
public:
    std::shared_ptr<const CodedList> Of(const SolidModel& model)
    {
        std::string text = model.ToText();
        const bool history = model.RecordsHistory();
        std::lock_guard<std::mutex> hold(m_lock);
        for (const Kept& kept : m_kept) {
            if (kept.history == history && kept.text == text)
                return kept.record;
        }
        auto record = std::make_shared<const CodedList>(ModelRecordData(text, history));
        if (m_kept.size() == kKept)
            m_kept.erase(m_kept.begin());
        m_kept.push_back({std::move(text), history, record});
        return record;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_kept.clear();
    }

private:
    struct Kept {
        std::string text;
        bool history;
        std::shared_ptr<const CodedList> record;
    };
    static constexpr std::size_t kKept = 4;
    std::mutex m_lock;
    std::vector<Kept> m_kept;
};

RecentModelRecords& RecentRecords()
{
    static RecentModelRecords recent;
    return recent;
}

// The model's text and history flag as a stored record holds them.
struct RecordContent {
    std::string text;
    bool history = false;
};

RecordContent ContentOfRecord(const CodedList& data)
{
    RecordContent content;
    for (const CodedValue& g : data) {
        if (g.code == 70) {
            if (const auto* flag = std::get_if<std::int16_t>(&g.value))
                content.history = *flag != 0;
            continue;
        }
        const auto* part = std::get_if<std::wstring>(&g.value);
        if (part == nullptr || (g.code != 1 && g.code != 3))
            continue;
        if (g.code == 1 && !content.text.empty())
            content.text += '\n';
        for (wchar_t c : *part)
            content.text += static_cast<char>(c < 0x80 ? c : '?');
    }
    return content;
}

std::optional<SolidModel> ModelFromContent(const RecordContent& content)
{
    auto model = SolidModel::FromText(content.text);
    if (!model)
        return std::nullopt;
    model->SetRecordsHistory(content.history);
    return std::move(*model);
}

// The models read from stored records, one for all the solids whose records are equal: a run's
// pieces and bends of one size are one solid placed alike in blocks of their own, so a drawing
// of a thousand parts holds a few tens of distinct solids, each read, checked and cut into
// facets once. A model is never changed (a change makes a new one), so sharing it is as safe as
// a copied solid's sharing. An entry lasts while a solid holds its model.
class StoredModels {
public:
    std::shared_ptr<const SolidModel> Of(const CodedList& data)
    {
        RecordContent content = ContentOfRecord(data);
        const std::size_t key = std::hash<std::string>{}(content.text) ^ content.history;
        if (auto kept = Find(key, content))
            return kept;
        auto model = ModelFromContent(content);
        if (!model)
            return nullptr;
        auto shared = std::make_shared<const SolidModel>(std::move(*model));
        std::lock_guard<std::mutex> hold(m_lock);
        if (++m_addedSinceSweep > m_models.size())
            SweepExpired();
        m_models.emplace(key, Kept{std::move(content), shared});
        return shared;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_models.clear();
        m_addedSinceSweep = 0;
    }

private:
    struct Kept {
        RecordContent content;
        std::weak_ptr<const SolidModel> model;
    };

    std::shared_ptr<const SolidModel> Find(std::size_t key, const RecordContent& content)
    {
        std::lock_guard<std::mutex> hold(m_lock);
        auto [from, to] = m_models.equal_range(key);
        for (auto at = from; at != to; ++at) {
            const RecordContent& kept = at->second.content;
            if (kept.history != content.history || kept.text != content.text)
                continue;
            if (auto model = at->second.model.lock())
                return model;
        }
        return nullptr;
    }
    // Entries of models no solid holds any more go, at most as often as the map doubles.
    void SweepExpired()
    {
        std::erase_if(m_models, [](const auto& entry) { return entry.second.model.expired(); });
        m_addedSinceSweep = 0;
    }

    std::mutex m_lock;
    std::unordered_multimap<std::size_t, Kept> m_models;
    std::size_t m_addedSinceSweep = 0;
};

StoredModels& SharedStoredModels()
{
    static StoredModels models;
    return models;
}

// The text body among a foreign solid's kept groups: a 1 group starts a line, a 3 group goes on
// with it; each line decoded from the files' swapped form.
std::string KeptTextBody(const CodedList& groups)
{
    std::string text;
    std::wstring line;
    bool any = false;
    auto endLine = [&] {
        if (any)
            text += DecodedBodyLine(line) + '\n';
        line.clear();
    };
    for (const CodedValue& g : groups) {
        const auto* part = std::get_if<std::wstring>(&g.value);
        if (part == nullptr || (g.code != 1 && g.code != 3))
            continue;
        if (g.code == 1) {
            endLine();
            any = true;
        }
        line += *part;
    }
    endLine();
    return text;
}

}  // namespace solid3d_steps

namespace state {

void ResetSolidModelRecords()
{
    solid3d_steps::RecentRecords().Clear();
    solid3d_steps::SharedStoredModels().Clear();
}

}  // namespace state

Solid3d::Solid3d() = default;
Solid3d::Solid3d(SolidModel model) : m_model(std::make_shared<const SolidModel>(std::move(model)))
{
}
Solid3d::Solid3d(const Solid3d& other)
    : KeptGroupsEntity(other), m_model(other.m_model), m_wireSides(other.m_wireSides),
      m_lookedForStoredModel(other.m_lookedForStoredModel),
      m_keptBinaryBody(other.m_keptBinaryBody), m_keptBodyPoints(other.m_keptBodyPoints)
{
}
Solid3d::~Solid3d() = default;

const ClassInfo& Solid3d::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDb3dSolid", L"3DSOLID", &KeptGroupsEntity::Type(), &CreateInstance<Solid3d>});
    return info;
}

std::unique_ptr<DbObject> Solid3d::Clone() const
{
    (void)Model();  // a copy outside the drawing keeps the model it cannot look up there
    return std::unique_ptr<DbObject>(new Solid3d(*this));
}

const SolidModel* Solid3d::Model() const
{
    if (m_model == nullptr && !m_lookedForStoredModel && !ExtensionDictionary().IsNull()) {
        m_lookedForStoredModel = true;
        auto dict = OpenForRead<Dictionary>(ExtensionDictionary());
        auto entry = dict ? dict->GetAt(kSolidModelKey) : Result<ObjectId>(Status::KeyNotFound);
        if (entry) {
            if (auto record = OpenForRead<XRecord>(*entry))
                const_cast<Solid3d*>(this)->m_model =
                    solid3d_steps::SharedStoredModels().Of(record->Data());
        }
    }
    return m_model.get();
}

Status Solid3d::SetModel(SolidModel model)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_model = std::make_shared<const SolidModel>(std::move(model));
    m_wireSides.reset();
    m_groups.clear();
    m_keptBinaryBody.clear();
    m_keptBodyPoints.reset();
    return IsDatabaseResident() ? StoreModel() : Status::Ok;
}

Status Solid3d::SetKeptBinaryBody(std::string body)
{
    if (!body.empty() && Model() != nullptr)
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_keptBinaryBody = std::move(body);
    m_keptBodyPoints.reset();
    return Status::Ok;
}

bool Solid3d::HasKeptTextBody() const
{
    return Model() == nullptr &&
           std::any_of(m_groups.begin(), m_groups.end(), [](const CodedValue& g) {
               return g.code == 1 && std::holds_alternative<std::wstring>(g.value);
           });
}

const std::vector<Point3d>& Solid3d::KeptBodyPoints() const
{
    static const std::vector<Point3d> none;
    if (Model() != nullptr)
        return none;
    if (m_keptBodyPoints == nullptr) {
        m_keptBodyPoints = std::make_shared<const std::vector<Point3d>>(
            !m_keptBinaryBody.empty()
                ? BinaryBodyPoints(m_keptBinaryBody)
                : TextBodyPoints(solid3d_steps::KeptTextBody(m_groups)));
    }
    return *m_keptBodyPoints;
}

bool Solid3d::RecordsHistory() const
{
    const SolidModel* model = Model();
    return model != nullptr && model->RecordsHistory();
}

Status Solid3d::SetRecordsHistory(bool record)
{
    const SolidModel* model = Model();
    if (model == nullptr)
        return Status::NotApplicable;
    SolidModel changed = *model;
    changed.SetRecordsHistory(record);
    return SetModel(std::move(changed));
}

Result<Extents3d> Solid3d::GeomExtents() const
{
    if (const SolidModel* model = Model())
        return model->GetExtents();
    if (const std::vector<Point3d>& points = KeptBodyPoints(); !points.empty()) {
        Extents3d box;
        for (const Point3d& p : points)
            box.AddPoint(p);
        return box;
    }
    return KeptGroupsEntity::GeomExtents();
}

Status Solid3d::TransformBy(const Matrix3d& m)
{
    const SolidModel* model = Model();
    if (model == nullptr)
        return Status::NotApplicable;
    auto moved = model->Transformed(m);
    if (!moved)
        return moved.error().status;
    return SetModel(std::move(*moved));
}

void Solid3d::AppendDxfFields(CodedList& out) const
{
    if (Model() == nullptr) {
        KeptGroupsEntity::AppendDxfFields(out);
        return;
    }
    Entity::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbModelerGeometry")});
    out.push_back({70, std::int16_t(1)});
    out.push_back({100, std::wstring(L"AcDb3dSolid")});
    out.push_back({350, ObjectId()});
}

bool Solid3d::Draw(WorldDraw& draw) const
{
    const SolidModel* model = Model();
    if (model == nullptr)
        return KeptGroupsEntity::Draw(draw);
    // The facets' sides where the surface turns, as a wireframe shows the solid, of the facets
    // the file's body has.
    const SolidMesh mesh = model->FileFacets();
    if (m_wireSides == nullptr)
        m_wireSides =
            std::make_shared<const std::vector<std::pair<int, int>>>(WireframeSides(mesh));
    WorldGeometry& geometry = draw.Geometry();
    for (const auto& [from, to] : *m_wireSides) {
        const Point3d side[] = {mesh.points[from], mesh.points[to]};
        geometry.Polyline(side);
    }
    return true;
}

void Solid3d::OnAddedToDatabase()
{
    if (m_model == nullptr)
        return;
    if (auto self = OpenForWrite<Solid3d>(Id()))
        (void)self->StoreModel();
}

Status Solid3d::StoreModel() const
{
    Solid3d& self = const_cast<Solid3d&>(*this);
    if (Status s = self.CreateExtensionDictionary(); s != Status::Ok)
        return s;
    auto dict = OpenForWrite<Dictionary>(ExtensionDictionary());
    if (!dict)
        return dict.status();
    self.m_lookedForStoredModel = true;
    auto stored =
        dict->SetAt(kSolidModelKey,
                    std::make_unique<XRecord>(solid3d_steps::RecentRecords().Of(*m_model)));
    return stored ? Status::Ok : stored.status();
}

}  // namespace host
