// Host entities made from part-drawing records and figure lines, and the layer mapping that turns
// a part drawing's code layers into the program's layers. Used by CAcadDxf's appenders only.
#pragma once

#include "kxcomn/data/dxf/dxf_records.h"
#include "kxcomn/data/dxf/dxf_transform.h"

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace kxcomn::detail {

// Degrees to radians; a value of 360 or more first loses 360 once.
double ConvToRadian(double degrees);

// The entity of a drawable record (LINE, LWPOLYLINE, CIRCLE, ARC, ELLIPSE, POLYLINE, TEXT,
// POINT), carried by placement; null for other kinds and for geometry the host cannot hold.
// centreTexts: a TEXT justified horizontally 1, vertically 0 is centred on its position.
std::unique_ptr<host::Entity> EntityFromRecord(const CEnt& record, const DxfTransform& placement,
                                               bool centreTexts);

// An ellipse given by start and end angles (radians, measured from the major axis) rather than
// parameters; a minor axis longer than the major one swaps them. Null when the host refuses it.
std::unique_ptr<host::Entity> EllipseFromAngles(const host::Point3d& centre, double majorX,
                                                double majorY, double ratio, double startRad,
                                                double endRad);

// Style of the figure lines that follow "L", "C", "S", "W" and "T" lines.
struct FigureStyle {
    std::wstring layer;
    std::wstring colour;
    std::wstring linetype;
    std::wstring lineWeight;
    std::wstring textHeight, textWidth, textRotation, textJustification;
};

// Host text modes of a figure justification code; centreBaseline: code 11 centres (full forms)
// rather than staying left.
void FigureTextModes(int code, bool centreBaseline, int& horizontal, int& vertical);

// The keys and switches of one full append.
struct PartLayerRules {
    int displayMode = 0;
    bool scaleLayersOn = false;  // "FLUX_WARDEN" of the settings contains "ON"
    bool scaleSwitch = false;    // ... and the drawing has a "1_200" or "1_500" layer
};

// Whether the settings' option "FLUX_WARDEN" contains "ON".
bool ScaleLayersOn();

// Full forms: entities pass the drop rules, take the program's layer and properties and are
// appended; the single-line ("1", "1_1") and double-line ("2") groups are settled at the end.
class PartEntitySink {
public:
    PartEntitySink(host::BlockRecord& target, PartLayerRules rules);
    // layer: the record's code layer (renamed "1" -> "1_1", "16" -> "16_1" in place when the scale
    // switch says so); figure: the current figure style, or null for DXF records; recordColour:
    // the record's colour (DXF records).
    void Add(std::unique_ptr<host::Entity> entity, std::wstring& layer, const FigureStyle* figure,
             int recordColour);
    // Erases the dropped representation, or marks a double-line-only part ("KX_SDETAIL").
    void Settle();

private:
    host::BlockRecord& m_target;
    PartLayerRules m_rules;
    std::vector<host::ObjectId> m_single;
    std::vector<host::ObjectId> m_double;
};

// Plain forms: the drawing's own layer names (fine lines "16" on the program's fine-line layer).
void AppendPlain(host::BlockRecord& target, std::unique_ptr<host::Entity> entity,
                 const std::wstring& layer);

// Layers of part drawings that are never drawn: "4", "5", "7", "15".
bool IsHiddenCodeLayer(std::wstring_view layer);

}  // namespace kxcomn::detail
