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

// The models read from stored records, by their whole text and history flag: a drawing stores a
// run's pieces and bends of one size as one model text in the record of each
// (RecentModelRecords), and each such text is read and checked once, the solids that store it
// sharing the model read (as copies of a solid share theirs). Only the solids hold the models:
// one is read again once every solid that shared it is gone.
class SharedModelReads {
public:
    // The model of the text; null when the text is no valid solid.
    std::shared_ptr<const SolidModel> Of(const std::string& text, bool history)
    {
        std::string key = text;
        key += history ? '1' : '0';
        {
            std::lock_guard<std::mutex> hold(m_lock);
            if (const auto kept = m_models.find(key); kept != m_models.end()) {
                if (auto model = kept->second.lock())
                    return model;
            }
        }
        auto model = SolidModel::FromText(text);
        if (!model)
            return nullptr;
        model->SetRecordsHistory(history);
        auto shared = std::make_shared<const SolidModel>(std::move(*model));
        std::lock_guard<std::mutex> hold(m_lock);
        // The texts of solids all gone go now and then, so that the keys stay few.
        if (m_models.size() >= m_sweepAt) {
            std::erase_if(m_models, [](const auto& entry) { return entry.second.expired(); });
            m_sweepAt = std::max(kFirstSweep, 2 * m_models.size());
        }
        m_models[std::move(key)] = shared;
        return shared;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_models.clear();
        m_sweepAt = kFirstSweep;
    }

private:
    static constexpr std::size_t kFirstSweep = 256;
    std::mutex m_lock;
    std::unordered_map<std::string, std::weak_ptr<const SolidModel>> m_models;
    std::size_t m_sweepAt = kFirstSweep;
};

SharedModelReads& ModelReads()
{
    static SharedModelReads reads;
    return reads;
}

std::shared_ptr<const SolidModel> ModelFromRecord(const CodedList& data)
{
    std::string text;
    bool history = false;
    for (const CodedValue& g : data) {
        if (g.code == 70) {
            if (const auto* flag = std::get_if<std::int16_t>(&g.value))
                history = *flag != 0;
            continue;
        }
        const auto* part = std::get_if<std::wstring>(&g.value);
        if (part == nullptr || (g.code != 1 && g.code != 3))
            continue;
        if (g.code == 1 && !text.empty())
            text += '\n';
        for (wchar_t c : *part)
            text += static_cast<char>(c < 0x80 ? c : '?');
    }
    return ModelReads().Of(text, history);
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
    solid3d_steps::ModelReads().Clear();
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
            if (auto record = OpenForRead<XRecord>(*entry)) {
                if (auto model = solid3d_steps::ModelFromRecord(record->Data())) {
                    Solid3d& self = const_cast<Solid3d&>(*this);
                    self.m_model = std::move(model);
                    // The body kept beside the stored model is the model's own facets.
                    self.m_keptBinaryBody = std::string();
                    self.m_keptBodyPoints.reset();
                }
            }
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
    // A stored model not read yet is not read for this: a drawing's solids are read on first
    // use, and the body stands in for a stored model that turns out damaged.
    if (!body.empty() && m_model != nullptr)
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
