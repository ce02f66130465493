// CScan: the model-space walk and the scanner's own entity test.
#include "hostutil/selection_scanner.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/dimension.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/entities/solid.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

// The order decides: the first class the entity is a kind of gives its code.
struct TypeRow {
    const host::ClassInfo& (*type)();
    int code;
    const wchar_t* name;  // null: the code has no name to match
};

const TypeRow kTypeRows[] = {
    {&host::Line::Type, kScanTypeLine, L"LINE"},
    {&host::Ellipse::Type, kScanTypeEllipse, L"ELLIPSE"},
    {&host::Text::Type, kScanTypeText, L"TEXT"},
    {&host::Dimension::Type, kScanTypeDimension, L"DIMENSION"},
    {&host::Arc::Type, kScanTypeArc, L"ARC"},
    {&host::Polyline3d::Type, kScanTypePolyline3d, L"POLYLINE"},
    {&host::Hatch::Type, kScanTypeHatch, L"HATCH"},
    {&host::BlockReference::Type, kScanTypeInsert, L"INSERT"},
    {&host::MText::Type, kScanTypeMText, L"MTEXT"},
    {&host::Circle::Type, kScanTypeCircle, L"CIRCLE"},
    {&host::Solid::Type, kScanTypeSolid, L"SOLID"},
    {&host::Polyline::Type, kScanTypeLwPolyline, L"LWPOLYLINE"},
    {&host::Leader::Type, kScanTypeLeader, nullptr},
};

const TypeRow* FindTypeRow(const host::Entity& entity)
{
    for (const TypeRow& row : kTypeRows)
        if (entity.IsKindOf(row.type()))
            return &row;
    return nullptr;
}

bool InsideRange(const host::Point3d& p, const host::Point3d& lowerLeft,
                 const host::Point3d& upperRight)
{
    return lowerLeft.x <= p.x && p.x <= upperRight.x && lowerLeft.y <= p.y && p.y <= upperRight.y;
}

// State of one condition kind while an entity is tested.
enum class KindState { Unused, Unmet, Met };

// Whether the entity's type name equals text ignoring case (kinds without a name never do).
bool IsTypeNamed(const host::Entity& entity, std::wstring_view text)
{
    const TypeRow* row = FindTypeRow(entity);
    return row != nullptr && row->name != nullptr && host::EqualCaseless(row->name, text);
}

bool IsBlockReferenceKind(const host::Entity& entity)
{
    const TypeRow* row = FindTypeRow(entity);
    return row != nullptr && row->code == kScanTypeInsert;
}

}  // namespace

namespace hostutil {

std::optional<host::ObjectIdList> ScanModelSpace(
    const std::function<std::optional<bool>(host::ObjectId&)>& accept)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    host::ObjectIdList candidates;
    {
        // Closed again before any test runs, so a test may open model space itself.
        auto space = db->OpenForRead<host::BlockRecord>(db->ModelSpaceId());
        if (!space)
            return std::nullopt;
        candidates = space->EntityIds();
    }
    host::ObjectIdList accepted;
    for (host::ObjectId id : candidates) {
        const std::optional<bool> takes = accept(id);
        if (!takes)
            return std::nullopt;
        if (*takes)
            accepted.push_back(id);
    }
    return accepted;
}

bool MeetsScanConditions(host::ObjectId id, const ScanConditions& conditions)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return false;

    if (conditions.range.size() >= 2) {
        // An entity without extents cannot lie inside the range.
        auto extents = entity->GeomExtents();
        if (!extents || !extents->IsValid())
            return false;
        if (!InsideRange(extents->Min(), conditions.range[0], conditions.range[1]) ||
            !InsideRange(extents->Max(), conditions.range[0], conditions.range[1]))
            return false;
    }

    std::array<KindState, kScanMaskApplication + 1> states{};
    for (std::size_t i = 0; i < conditions.kinds.size(); ++i) {
        const unsigned kind = conditions.kinds[i];
        const std::wstring& text = conditions.texts[i];
        bool holds = false;
        switch (kind) {
            case kScanMaskType:
                holds = IsTypeNamed(*entity, text);
                break;
            case kScanMaskLayer:
                holds = host::EqualCaseless(entity->Layer(), text);
                break;
            case kScanMaskColor:
                holds = host::WtoI(text) == entity->ColorIndex();
                break;
            case kScanMaskLinetype:
                holds = host::EqualCaseless(entity->Linetype(), text);
                break;
            case kScanMaskBlockName:
                if (IsBlockReferenceKind(*entity)) {
                    const auto* reference = host::Cast<host::BlockReference>(entity.get());
                    holds = host::EqualCaseless(reference->BlockName(), text);
                }
                break;
            case kScanMaskApplication:
                holds = !text.empty() && !entity->XData(text).empty();
                break;
            default:
                continue;
        }
        if (holds)
            states[kind] = KindState::Met;
        else if (states[kind] != KindState::Met)
            states[kind] = KindState::Unmet;
    }
    entity.Close();

    for (KindState state : states)
        if (state == KindState::Unmet)
            return false;
    return true;
}

}  // namespace hostutil

CScan::CScan() noexcept = default;

CScan::~CScan() = default;

const host::ClassInfo& CScan::Type()
{
    static const host::ClassInfo& info = host::ClassInfo::Register(
        {L"CScan", L"", &host::TypedObject::Type(), &host::CreateInstance<CScan>});
    return info;
}

const host::ClassInfo& CScan::Class() const
{
    return Type();
}

void CScan::SetMaskData(unsigned kind, std::wstring text) noexcept
{
    if (kind > kScanMaskApplication)
        return;
    host::Guarded(0, [&] {
        m_conditions.texts.push_back(std::move(text));
        m_conditions.kinds.push_back(kind);
        return 0;
    });
    // Keep the two lists parallel even when the second push failed.
    if (m_conditions.kinds.size() < m_conditions.texts.size())
        m_conditions.texts.pop_back();
}

void CScan::SetRangeData(const host::Point3d* points) noexcept
{
    if (points == nullptr)
        return;
    host::Guarded(0, [&] {
        m_conditions.range.reserve(m_conditions.range.size() + 2);
        m_conditions.range.push_back(points[0]);
        m_conditions.range.push_back(points[1]);
        return 0;
    });
}

int CScan::BeginSsget(host::Window* window) noexcept
{
    m_window = window;
    return Ssget();
}

int CScan::BeginSsget(TestFunction test) noexcept
{
    m_testFunction = test;
    return Ssget();
}

int CScan::Ssget() noexcept
{
    return host::Guarded(1, [&] {
        const auto accepted =
            hostutil::ScanModelSpace([&](host::ObjectId& id) -> std::optional<bool> {
                if (m_window != nullptr) {
                    // A window that is gone answers every message with 0, which would accept
                    // all.
                    host::WindowHandle handle = m_window->Handle();
                    if (handle.IsNull() || !handle.Exists())
                        return std::nullopt;
                    return host::Send(handle, kScanCheckMessage, 0,
                                      reinterpret_cast<host::LParam>(&id)) == 0;
                }
                if (m_testFunction != nullptr)
                    return m_testFunction(id) == 0;
                return hostutil::MeetsScanConditions(id, m_conditions);
            });
        // A scan that cannot finish leaves the ids unchanged.
        if (!accepted)
            return 1;
        m_ids.insert(m_ids.end(), accepted->begin(), accepted->end());
        return 0;
    });
}

int CScan::EntCheck(const host::ObjectId& id) noexcept
{
    return host::Guarded(1,
                         [&] { return hostutil::MeetsScanConditions(id, m_conditions) ? 0 : 1; });
}

int CScan::GetLength() const noexcept
{
    return static_cast<int>(m_ids.size());
}

host::ObjectId CScan::GetObjectId(int index) const noexcept
{
    if (index < 0 || index >= GetLength())
        return host::ObjectId();
    return m_ids[static_cast<std::size_t>(index)];
}

host::Entity* CScan::GetEntity(int index, host::OpenMode mode) const noexcept
{
    if (index < 0 || index >= GetLength())
        return nullptr;
    return host::Guarded(static_cast<host::Entity*>(nullptr), [&] {
        auto entity =
            host::OpenAs<host::Entity>(m_ids[static_cast<std::size_t>(index)], mode, false);
        return entity ? entity.ReleaseToCaller() : nullptr;
    });
}

int CScan::CheckEntType(const host::Entity* entity, const std::wstring& text) const noexcept
{
    if (entity == nullptr)
        return kScanTypeNone;
    const TypeRow* row = FindTypeRow(*entity);
    if (row == nullptr || row->name == nullptr || !host::EqualCaseless(row->name, text))
        return kScanTypeNone;
    return row->code;
}

int CScan::GetType(const host::Entity* entity) const noexcept
{
    if (entity == nullptr)
        return kScanTypeNone;
    const TypeRow* row = FindTypeRow(*entity);
    return row != nullptr ? row->code : kScanTypeNone;
}
