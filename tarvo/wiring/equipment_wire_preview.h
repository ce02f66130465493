// The preview pieces of the equipment drag of the standard-equipment wiring: for every pair of
// neighbouring equipment in a row (a wire) one straight piece ("直結") or two bends with their
// straight pieces ("2曲がり45/60/90"), laid out by the cursor's distance from the first row. The
// pieces carry the records the wiring commit reads (E_GROUP, E_KIKI1/2, E_SHIN1/2, E_SIZE)
// unless records are off. The rows are kept between cursor moves and collected again only when
// the row direction changes. Not in a database; main thread only.
#pragma once

#include "tarvo/wiring/equipment_rows.h"

#include "host/db/entity.h"
#include "host/db/ids.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::wiring {

// The texts of the bend-shape list (281) of the equipment drag.
inline constexpr wchar_t kDirectWire[] = L"直結";
inline constexpr wchar_t kTwoBends45[] = L"2曲がり45";
inline constexpr wchar_t kTwoBends60[] = L"2曲がり60";
inline constexpr wchar_t kTwoBends90[] = L"2曲がり90";
// The E_SIZE text: the piece that carries its wire's size annotation.
inline constexpr wchar_t kSizeNoteText[] = L"注記";

// The palette's controls as the preview reads them.
struct EquipmentWireSettings {
    std::wstring bendShape;  // no shape: no pieces
    double angle = 90;       // bend angle from the row direction, degrees
    double radius = 0;       // bend radius; 0 no arcs
    double offset = 0;       // "2曲がり90": wires meeting at an equipment kept apart by this
    bool noRecords = true;   // set while the drag runs: the pieces carry no records
    // Free mode: each wire bends by its own distance from the cursor, the row along rowAngle.
    bool freeMode = false;
    int rowAngle = 0;
    // 1 rows of equipment; 2 an arc wire, 3 an L-shaped wire between the first row's two parts.
    int mode = 1;
};

// The rows of the drag and how often they were collected.
class EquipmentWiringRows {
public:
    // The rows collected along direction unless it is the direction of the last collection.
    // True when they were collected.
    bool Update(double direction, const std::vector<std::optional<host::Point3d>>& points,
                const EquipmentRowMode& mode);
    // Forgets the rows; the next update collects them.
    void Clear();
    const std::vector<EquipmentRow>& Rows() const { return m_rows; }
    const std::vector<int>& Used() const { return m_used; }
    int Collections() const { return m_collections; }

private:
    std::vector<EquipmentRow> m_rows;
    std::vector<int> m_used;
    double m_lastDirection = -1;
    int m_collections = 0;
};

// The connection point of a part nearest to a point (the point itself when it has none).
using NearConnectPoint = std::function<host::Point3d(host::ObjectId, const host::Point3d&)>;

// The base line of the preview: a red two-vertex polyline from the first row's first to its last
// equipment point; null without rows. It is shown except in free mode.
std::unique_ptr<host::Entity> EquipmentRowBaseLine(const std::vector<EquipmentRow>& rows);

// The pieces of every wire of the rows for the cursor (ids: the picked parts the rows index).
std::vector<std::unique_ptr<host::Entity>> BuildEquipmentWirePieces(
    const std::vector<EquipmentRow>& rows, const host::ObjectIdList& ids,
    const EquipmentWireSettings& settings, const host::Point3d& cursor,
    const NearConnectPoint& nearConnect);

}  // namespace tarvo::wiring
