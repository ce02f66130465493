// The pipe drag's shared record: what one drag callback of the pipe route engine hands to the next
// (scales, the values the current preview set was built from, slope steps, start, end and join
// parts, pick points). One instance for the process, reset by the drag start and by the plug-in's
// process reset. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <utility>

struct PipeDragState {
    // Scale of symbols and fittings in this drag: 1.0 in double-line or plant drawing, else
    // m_symbolScale; always the value the route rules were last given.
    double m_displayScale = 0.0;
    // Symbol scale from the drawing scale, set when the palette sets the engine up.
    double m_symbolScale = 0.0;
    // The preview cache: the palette's values the current preview set was built from.
    int m_doubleLine = 0;
    int m_plantMode = 0;
    int m_radiusBend = 0;
    int m_shapeIndex = 0;
    int m_sizeNo = 0;
    std::wstring m_sizeText;
    double m_height = 0.0;
    std::wstring m_heightRefText;  // "TOP", "COP", "BOP" of the last committed part
    std::wstring m_linkText;
    int m_cornerKind = 0;
    int m_slopeDir = 0;  // 0 level, 1 and 2 the palette's two slope directions
    // 1: the next preview step rebuilds the preview set.
    int m_previewDirty = 0;
    // Slope fitting steps pending at the route end (0, 1 or 2).
    int m_slopeSteps = 0;
    // The part kind of the symbol a linked section route started from, else -1.
    int m_sectionStartKind = 0;
    host::ObjectId m_startPartID;
    host::ObjectId m_endPartID;
    host::ObjectId m_routeGroupID;
    host::ObjectId m_joinPartID;
    host::Point3d m_endPickPoint;
    host::Point3d m_lastEndPoint;
    std::wstring m_nozzleText;
    std::wstring m_nozzleText2;
    // 3D part data the 3D part step leaves for the next commit.
    std::wstring m_pending3DText;
    int m_committedCount = 0;
    int m_firstCommit = 0;
    // The rubber band of the last segment step, for a preview set found empty.
    std::optional<std::pair<host::Point3d, host::Point3d>> m_lastBand;
};

// The process's one record.
PipeDragState& PipeDrag();
// Back to the state at load: numbers zero, texts empty, ids null, points at the origin.
void ResetPipeDragState();

// Sets m_displayScale and hands it to the route rules (the scale they were last given).
void PipeComn_SetDisplayScale(double scale);
