#include "host/editor/input_points.h"

#include "host/base/process_state.h"
#include "host/db/database.h"
#include "host/editor/detail/prompts_support.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/drawing_view.h"
#include "host/editor/selection_pick.h"
#include "host/ui/input_events.h"

#include <algorithm>
#include <optional>

namespace host {

InputPointMonitor::~InputPointMonitor() = default;
InputPointFilter::~InputPointFilter() = default;
InputPointManager::InputPointManager() = default;
InputPointManager::~InputPointManager() = default;

Status InputPointManager::AddMonitor(InputPointMonitor* monitor)
{
    if (monitor == nullptr)
        return Status::InvalidInput;
    if (std::find(m_monitors.begin(), m_monitors.end(), monitor) != m_monitors.end())
        return Status::DuplicateKey;
    m_monitors.push_back(monitor);
    return Status::Ok;
}

Status InputPointManager::RemoveMonitor(InputPointMonitor* monitor)
{
    auto it = std::find(m_monitors.begin(), m_monitors.end(), monitor);
    if (it == m_monitors.end())
        return Status::KeyNotFound;
    m_monitors.erase(it);
    return Status::Ok;
}

Status InputPointManager::RegisterFilter(InputPointFilter* filter)
{
    if (filter == nullptr)
        return Status::InvalidInput;
    if (m_filter != nullptr)
        return Status::DuplicateKey;
    m_filter = filter;
    return Status::Ok;
}

Status InputPointManager::RevokeFilter(InputPointFilter* filter)
{
    if (filter == nullptr || filter != m_filter)
        return Status::KeyNotFound;
    m_filter = nullptr;
    return Status::Ok;
}

ProcessedPoint InputPointManager::Process(const InputPoint& point)
{
    ProcessedPoint result;
    result.point = point.computedPoint;
    if (m_filter != nullptr) {
        // The frame's context: the current view, recorded for the frame.
        DrawRecorder frame(point.doc != nullptr ? &point.doc->GetDatabase() : nullptr);
        frame.SetDragging(IsDragging());
        frame.SetViewport(CurrentViewport());
        InputPoint described = point;
        described.draw = &frame;
        Point3d out = point.computedPoint;
        bool changed = false;
        bool glyph = false;
        if (m_filter->Process(described, out, changed, glyph) == Status::Ok && changed) {
            result.point = out;
            result.changed = true;
        }
        result.glyph = glyph;
        result.drawn = frame.TakeItems();
    }
    m_lastFrame = result.drawn;
    // Monitors see the point as the filter left it.
    InputPoint seen = point;
    seen.computedPoint = result.point;
    for (InputPointMonitor* monitor : std::vector<InputPointMonitor*>(m_monitors))
        monitor->Monitor(seen, result.tooltip);
    m_lastTooltip = result.tooltip;
    return result;
}

namespace {

PerDocument<InputPointManager>& Managers()
{
    static PerDocument<InputPointManager> managers;
    return managers;
}

// The manager used while no drawing is open; made on first use, and again after a reset.
std::optional<InputPointManager>& InputPointsWithoutDocument()
{
    static std::optional<InputPointManager> withoutDocument;
    return withoutDocument;
}

InputPoint Describe(const Point3d& raw, const std::optional<Point3d>& osnapped, unsigned history)
{
    InputPoint p;
    p.doc = DocumentManager::Get().Current();
    if (osnapped)
        history |= history::kObjectSnap;
    p.history = history;
    p.computed = (history & (history::kComputed | history::kComputedByTracking)) != 0;
    p.last = detail::InputVarPoint(L"LASTPOINT", {});
    p.raw = raw;
    p.osnapped = osnapped.value_or(raw);
    p.computedPoint = p.osnapped;
    p.osnapMask = static_cast<unsigned>(detail::InputVarInt(L"OSMODE", 0));
    if (Database* db = detail::InputDatabase()) {
        const double aperture = detail::DefaultAperture();
        for (const EntityHit& hit : EntitiesAt(db->CurrentSpaceId(), raw, aperture)) {
            NestedPick pick;
            pick.entity = hit.entity;
            pick.point = hit.hit.nearest;
            p.underCursor.push_back(pick);
        }
    }
    return p;
}

}  // namespace

InputPointManager& InputPoints()
{
    if (Document* doc = DocumentManager::Get().Current())
        return InputPointsOf(*doc);
    std::optional<InputPointManager>& withoutDocument = InputPointsWithoutDocument();
    if (!withoutDocument)
        withoutDocument.emplace();
    return *withoutDocument;
}

InputPointManager& InputPointsOf(Document& doc)
{
    return Managers().Get(doc);
}

std::size_t InputPointManager::RemoveAllOf(ModuleHandle module)
{
    if (!module)
        return 0;
    std::size_t removed = std::erase_if(
        m_monitors, [&](InputPointMonitor* m) { return ModuleOfClass(*m) == module; });
    if (m_filter != nullptr && ModuleOfClass(*m_filter) == module) {
        m_filter = nullptr;
        ++removed;
    }
    return removed;
}

std::size_t RemoveInputPointWatchersOf(ModuleHandle module)
{
    std::size_t removed = 0;
    if (std::optional<InputPointManager>& withoutDocument = InputPointsWithoutDocument())
        removed += withoutDocument->RemoveAllOf(module);
    for (Document* doc : DocumentManager::Get().All())
        removed += InputPointsOf(*doc).RemoveAllOf(module);
    return removed;
}

InputPoint DescribeCursorMove(const CursorMove& move)
{
    return Describe(move.point, move.osnapped, move.history);
}

InputPoint DescribePoint(const Point3d& point, const std::wstring& typedText)
{
    InputPoint p = Describe(point, std::nullopt, typedText.empty() ? 0u : history::kTyped);
    p.typedText = typedText;
    return p;
}

ProcessedPoint ProcessCursorMove(const CursorMove& move)
{
    return InputPoints().Process(DescribeCursorMove(move));
}

ProcessedPoint ProcessPoint(const Point3d& point, const std::wstring& typedText)
{
    return InputPoints().Process(DescribePoint(point, typedText));
}

}  // namespace host

void host::state::ResetInputPointsWithoutDocument()
{
    InputPointsWithoutDocument().reset();
}
