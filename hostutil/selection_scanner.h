// CScan: collects, without asking the user, the ids of the working drawing's model-space entities
// that pass a test: a window answering a message, a caller's function, or the scanner's own
// conditions (entity type, layer, colour, linetype, block name, extended-data application) with an
// optional rectangular range.
#pragma once

#include "hostutil/export.h"
#include "hostutil/selection_scanner_core.h"

#include "host/db/class_info.h"
#include "host/db/ids.h"
#include "host/db/object.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class Entity;
class Window;
}  // namespace host

// The message a scan sends to its window for each entity: wParam 0, lParam the address of the
// entity's host::ObjectId; a reply of 0 accepts the entity. It shares its number with the first
// drag notification, so a window used here answers it in the scanner's sense while a scan runs.
inline constexpr unsigned kScanCheckMessage = 0x1400;

// Entity type codes of CScan::GetType, with the names CScan::CheckEntType compares against.
inline constexpr int kScanTypeNone = -1;
inline constexpr int kScanTypeLine = 1;
inline constexpr int kScanTypeText = 2;
inline constexpr int kScanTypePolyline3d = 3;
inline constexpr int kScanTypeLwPolyline = 4;
inline constexpr int kScanTypeCircle = 5;
inline constexpr int kScanTypeArc = 6;
inline constexpr int kScanTypeInsert = 7;
inline constexpr int kScanTypeDimension = 8;
inline constexpr int kScanTypeLeader = 9;
inline constexpr int kScanTypeMText = 11;
inline constexpr int kScanTypeEllipse = 12;
inline constexpr int kScanTypeHatch = 13;
inline constexpr int kScanTypeSolid = 14;

// Condition kinds of CScan::SetMaskData. Conditions of one kind combine with "or", kinds with
// "and". Names compare ignoring case.
inline constexpr unsigned kScanMaskType = 0;         // type name, as CheckEntType
inline constexpr unsigned kScanMaskLayer = 1;        // layer name
inline constexpr unsigned kScanMaskColor = 2;        // colour index as decimal text
inline constexpr unsigned kScanMaskLinetype = 3;     // linetype name
inline constexpr unsigned kScanMaskBlockName = 4;    // block name of a block reference
inline constexpr unsigned kScanMaskApplication = 5;  // extended-data application name

// Runs on the host's main thread; no member throws.
class HOSTUTIL_API CScan : public host::TypedObject {
public:
    // Asked about each entity when no window is set; 0 accepts.
    using TestFunction = int (*)(host::ObjectId& id);

    // Empty: no window, no test function, no ids, no conditions, no range.
    CScan() noexcept;
    ~CScan() override;

    // The class dictionary entry "CScan".
    static const host::ClassInfo& Type();
    const host::ClassInfo& Class() const override;

    // Adds text as one condition of the kind; kinds above kScanMaskApplication are ignored.
    void SetMaskData(unsigned kind, std::wstring text) noexcept;
    // Appends points[0] and points[1] to the range; the first two points ever given are its
    // lower-left and upper-right corners. Null adds nothing.
    void SetRangeData(const host::Point3d* points) noexcept;

    // Sets the window (which then takes precedence over any test function) and scans.
    int BeginSsget(host::Window* window) noexcept;
    // Sets the test function and scans.
    int BeginSsget(TestFunction test) noexcept;
    // Walks the working drawing's model space in its order and appends every accepted id; the
    // ids are never emptied, so a second scan appends again. 0 done; 1 when there is no working
    // drawing, its model space cannot be read, the window is set but no longer has a live
    // window, or the test itself failed; the ids then stay as they were.
    int Ssget() noexcept;

    // The scanner's own test of one entity: 0 accepted, 1 rejected (also when the entity cannot
    // be read).
    int EntCheck(const host::ObjectId& id) noexcept;

    int GetLength() const noexcept;
    // The id at index; a null id outside 0 to GetLength() - 1.
    host::ObjectId GetObjectId(int index) const noexcept;
    // The entity at index opened with mode; null outside the range or when it cannot be opened.
    // The caller ends the open with DbObject::Close.
    host::Entity* GetEntity(int index, host::OpenMode mode) const noexcept;

    // The entity's type code (kScanType...) when its type name equals text ignoring case, else -1.
    int CheckEntType(const host::Entity* entity, const std::wstring& text) const noexcept;
    // The entity's type code; -1 for a null entity or a kind without a code.
    int GetType(const host::Entity* entity) const noexcept;

private:
    host::Window* m_window = nullptr;
    TestFunction m_testFunction = nullptr;
    host::ObjectIdList m_ids;
    hostutil::ScanConditions m_conditions;
};
