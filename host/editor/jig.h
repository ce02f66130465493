// Jigs: a preview entity that follows the cursor. Run takes cursor moves from the input queue,
// asks the jig to sample each (Sample reads the point, distance or angle with ReadPoint,
// ReadDistance or ReadAngle), lets it update its entity, records what the entity looked like and,
// unless DRAGMODE is 0, draws it as a frame (its SetTraits, Draw and DrawInViewport in the
// current view, dragging), until a point, a keyword, Enter or Esc ends the drag.
#pragma once

#include "host/base/result.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/editor/canvas_world_draw.h"
#include "host/editor/document.h"
#include "host/editor/drag_wait_hook.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace host {

// Keyword n (1-based, in SetKeywords' order) is DragStatus(n).
enum class DragStatus : int { Normal = 0, Null = -1, Other = -3, Cancel = -4, NoChange = -6 };

// SetInputControls bits.
namespace jig_input {
inline constexpr unsigned kOrtho = 0x1;         // points follow ORTHOMODE from the base point
inline constexpr unsigned kNullAccepted = 0x2;  // Enter ends the drag with Null
inline constexpr unsigned kNoZero = 0x20;       // typed distances
inline constexpr unsigned kNoNegative = 0x40;   // typed distances
inline constexpr unsigned k3d = 0x80;           // distances in 3D (else in the XY plane)
}  // namespace jig_input

class HOST_API Jig {
public:
    Jig();
    virtual ~Jig();
    Jig(const Jig&) = delete;
    Jig& operator=(const Jig&) = delete;

    // Normal for a point (given or typed), Null for Enter when accepted, Cancel for Esc, an
    // empty queue or input meant for something else, a keyword's number. Input the sampler
    // cannot read (Other) prints a message and the drag goes on. Before each input it delivers
    // the posted window messages and takes the text sent to the current document
    // (Document::SendString) ahead of the queue, as typed; not when an Esc sent first asked the
    // running command to stop.
    DragStatus Run();

    // Reads the current input for Sample: NoChange when it equals the last sample, Normal with
    // the value, or the status that ends the drag (Null, a keyword's number). A point typed as
    // text goes through the input-point filter and monitors (history::kTyped, with its text); a
    // bare number typed for a point is that distance from the base (or LASTPOINT) towards the
    // last sample.
    DragStatus ReadPoint(Point3d& point);
    DragStatus ReadPoint(Point3d& point, const Point3d& base);
    DragStatus ReadDistance(double& distance, const Point3d& base);
    // Radians counter-clockwise from the X axis; typed degrees by ANGBASE and ANGDIR.
    DragStatus ReadAngle(double& angleRad, const Point3d& base);

    void SetPrompt(std::wstring prompt) { m_prompt = std::move(prompt); }
    // "Width Layer _W L": see keywords.h.
    void SetKeywords(std::wstring keywords) { m_keywords = std::move(keywords); }
    void SetInputControls(unsigned bits) { m_controls = bits; }
    void SetCursorKind(int kind) { m_cursorKind = kind; }
    int CursorKind() const { return m_cursorKind; }
    // The global word of the keyword that ended the drag.
    const std::wstring& Keyword() const { return m_keyword; }

    // Adds a copy of the preview entity to the current space; the drawing owns it.
    Result<ObjectId> AppendPreview();
    // What the preview looked like at each sample ("LINE 10=0,0,0 11=5,2,0"): also added to the
    // current document's previews.
    const std::vector<PreviewRecord>& Previews() const { return m_previews; }
    // What the preview entity drew for the last frame; empty before the first.
    const std::vector<DrawnItem>& LastFrame() const { return m_lastFrame; }
    // A picture of the preview entity as it draws now (a drag frame): see RenderEntityPng.
    // InvalidInput when the jig has no preview entity.
    Status RenderPreview(const std::filesystem::path& pngPath, const EntityPicture& picture = {});

protected:
    virtual DragStatus Sample() = 0;
    // False when the entity could not follow the sample.
    virtual bool UpdatePreview() = 0;
    // The entity drawn while dragging; the jig owns it.
    virtual Entity* PreviewEntity() = 0;

private:
    friend const Entity* ShownDragPreview();
    struct Input;
    DragStatus Read(int wanted, Point3d& point, double& value, const Point3d* base);
    void RecordPreview();

    std::wstring m_prompt;
    std::wstring m_keywords;
    std::wstring m_keyword;
    unsigned m_controls = 0;
    int m_cursorKind = 0;
    std::unique_ptr<Input> m_input;
    std::vector<PreviewRecord> m_previews;
    std::vector<DrawnItem> m_lastFrame;
};

// The preview description of an entity: its DXF name and its point and size groups.
HOST_API std::wstring DescribePreview(const Entity& entity);

}  // namespace host
