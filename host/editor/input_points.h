// Input points: each cursor move and each point a prompt takes is described to the document's
// input-point filter, which may change it, and then to its monitors, which may set the tooltip.
// History bits: 0x80 object snap, 0x400 and 0x4000 computed, 0x80000 typed.
#pragma once

#include "host/base/modules.h"
#include "host/base/status.h"
#include "host/db/draw_context.h"
#include "host/editor/prompts.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {

class Document;
struct CursorMove;

namespace history {
inline constexpr unsigned kObjectSnap = 0x80;
inline constexpr unsigned kComputed = 0x400;
inline constexpr unsigned kComputedByTracking = 0x4000;
inline constexpr unsigned kTyped = 0x80000;
}  // namespace history

struct InputPoint {
    Document* doc = nullptr;  // null when no document is current
    bool computed = false;    // the history has 0x400 or 0x4000
    unsigned history = 0;
    Point3d last{};           // LASTPOINT
    Point3d raw{};            // where the cursor is
    Point3d osnapped{};       // the object-snapped point, else raw
    Point3d computedPoint{};  // what the editor would take: osnapped when snapped, else raw
    unsigned osnapMask = 0;   // OSMODE
    std::vector<NestedPick> underCursor;  // within the pick box at raw, nearest first
    std::wstring typedText{};             // for typed points
    // What the filter may draw into for this frame (its viewport: the current view); what it
    // draws is kept as the frame's items (ProcessedPoint::drawn, InputPointManager::LastFrame).
    // Null outside InputPointManager::Process.
    ViewportDraw* draw = nullptr;
};

class HOST_API InputPointMonitor {
public:
    virtual ~InputPointMonitor();
    // Sets tooltip to show text at the cursor (later monitors see and may replace it).
    virtual void Monitor(const InputPoint& point, std::wstring& tooltip) = 0;
};

class HOST_API InputPointFilter {
public:
    virtual ~InputPointFilter();
    // Sets changed and out to move the point; glyph to keep the object-snap glyph. A status
    // other than Ok leaves the point as it was. point carries the computed flag, the history
    // bits, the raw, object-snapped and computed points and the frame's draw context; out starts
    // as the computed point, changed and glyph as false.
    virtual Status Process(const InputPoint& point, Point3d& out, bool& changed, bool& glyph) = 0;
};

// What a processed point came to.
struct ProcessedPoint {
    Point3d point{};
    bool changed = false;
    bool glyph = false;
    std::wstring tooltip{};
    std::vector<DrawnItem> drawn{};  // what the filter drew into the frame's context
};

class HOST_API InputPointManager {
public:
    InputPointManager();
    ~InputPointManager();
    InputPointManager(const InputPointManager&) = delete;
    InputPointManager& operator=(const InputPointManager&) = delete;

    // Not owned. Adding twice: DuplicateKey; removing one not added: KeyNotFound.
    Status AddMonitor(InputPointMonitor* monitor);
    Status RemoveMonitor(InputPointMonitor* monitor);
    // One filter at a time: a second is DuplicateKey until the first is revoked.
    Status RegisterFilter(InputPointFilter* filter);
    Status RevokeFilter(InputPointFilter* filter);
    InputPointFilter* CurrentFilter() const { return m_filter; }
    // Removes the monitors and the filter whose class the module defines; how many.
    std::size_t RemoveAllOf(ModuleHandle module);

    // True while a jig runs in the document.
    bool IsDragging() const { return m_dragDepth > 0; }
    void BeginDrag() { ++m_dragDepth; }
    void EndDrag() { m_dragDepth = m_dragDepth > 0 ? m_dragDepth - 1 : 0; }

    // Runs the filter, then the monitors, on the point.
    ProcessedPoint Process(const InputPoint& point);
    // The tooltip the monitors set for the last point processed.
    const std::wstring& LastTooltip() const { return m_lastTooltip; }
    // What the filter drew for the last point processed.
    const std::vector<DrawnItem>& LastFrame() const { return m_lastFrame; }

private:
    std::vector<InputPointMonitor*> m_monitors;
    InputPointFilter* m_filter = nullptr;
    int m_dragDepth = 0;
    std::wstring m_lastTooltip;
    std::vector<DrawnItem> m_lastFrame;
};

// The current document's manager; one of the editor's own when no document is open.
HOST_API InputPointManager& InputPoints();
HOST_API InputPointManager& InputPointsOf(Document& doc);
// InputPointManager::RemoveAllOf on every document's manager and the editor's own; how many.
HOST_API std::size_t RemoveInputPointWatchersOf(ModuleHandle module);

// The description of a cursor move, and of a typed or picked point of a prompt.
HOST_API InputPoint DescribeCursorMove(const CursorMove& move);
HOST_API InputPoint DescribePoint(const Point3d& point, const std::wstring& typedText);

// Describes the move and runs it through the current manager; what prompts and jigs do with
// each queued cursor move and each point they take.
HOST_API ProcessedPoint ProcessCursorMove(const CursorMove& move);
HOST_API ProcessedPoint ProcessPoint(const Point3d& point, const std::wstring& typedText);

}  // namespace host
