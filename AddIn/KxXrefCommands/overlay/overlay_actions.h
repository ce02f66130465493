// What the drawing-overlay dialog's buttons do to the current drawing, over the rows of its list:
// attaching every listed drawing aligned on the origin marks, removing and detaching the selected
// rows, and the KX_XREF record on the drawing frame that names the checked architectural
// drawing. Each action takes the current document's write lock itself (the dialog is modeless).
#pragma once

#include "AddIn/KxXrefCommands/overlay/overlay_rows.h"

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxxref {

inline constexpr wchar_t kXrefRecordApp[] = L"KX_XREF";

// The names of the resolved external references placed in the drawing's layouts, in drawing
// order (a name may come twice); entities on locked layers are passed over, each such layer
// reported once with the layer-lock message.
host::StringList AttachedXrefNames(const host::Database& db);

// Where a row's drawing goes: its origin mark on the base mark of the current drawing (base as
// OriginMarkPosition gives it: the mark negated, zero without one).
host::Point3d OverlayInsertionPoint(const OverlayRow& row, const host::Point3d& base);

// Sets element 0 of the KX_XREF record of the drawing's frame; nothing without a frame.
void SetArchitecturalDrawingRecord(const host::Database& db, const std::wstring& path);
// Element 0 of that record; nullopt without a frame or a record.
std::optional<std::wstring> ArchitecturalDrawingRecord(const host::Database& db);

// Attaches the checked row first, then the others in list order, each unless its reference
// name is attached already ("...はすでにｱﾀｯﾁされています" on the command line). A failed
// attach prints its own line and adds no name; only an attached checked row writes KX_XREF.
// Ends with the information box "ｱﾀｯﾁが終了しました".
void AttachOverlayRows(const std::vector<OverlayRow>& rows);

// Removes the selected rows: an attached one after the user's Yes, detaching it (and clearing
// KX_XREF when it was the checked row), one not attached without asking.
void RemoveSelectedRows(std::vector<OverlayRow>& rows);

// Detaches the selected rows after the user's Yes each, clearing KX_XREF for the checked one;
// the rows stay. Ends with "ﾃﾞﾀｯﾁが終了しました", or "ﾃﾞﾀｯﾁする外部参照を選択してください" when
// no row was selected.
void DetachSelectedRows(const std::vector<OverlayRow>& rows);

}  // namespace kxxref
