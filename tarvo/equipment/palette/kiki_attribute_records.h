// What the palette adds to or changes in the records of a part it places: the level records, the
// records a riser-following part copies from the riser under it, the pipe-port records of a
// pipe-size part, value lists and flags of part tables, extended data, the element name of a
// block definition and the names of route symbols placed in a side view.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

class CKikiDlg;
struct dragdata;

namespace tarvo::equipment {

// A pipe size by a diameter: the nominal size and the outer diameter of the carbon-steel series
// (above 600 the diameter itself, the nominal size the diameter truncated).
struct PipeSize {
    int nominal = 0;
    double outer = 0;
};
PipeSize PipeSizeOfDiameter(double diameter);

// SELV (the level edit's text, empty with clearLevel), SELD (the floor level, 2 decimals) and
// SFLN (the floor combo's text) into list: a value replaced, an absent entry appended. Nothing
// without the palette's level edit.
void WriteLevelRecords(const CKikiDlg& palette, host::StringList& list, bool clearLevel);

// The current part's table: the second path when the palette's part-folder text is set.
const std::wstring& CurrentPartTable(const CKikiDlg& palette);
// The part's folder below the standard-parts folder, as its link records it (the palette's
// part-folder text), and with it the table of the part in that folder, the current part's
// second table path, which the part is then read from.
void SetCurrentPartFolder(CKikiDlg& palette, const std::wstring& relativeFolder,
                          const std::wstring& folderTable);
// Whether the symbol name of the table (SDNM double-line, else SSNM) begins with prefix; false
// when the table cannot be read.
bool TableSymbolBeginsWith(const std::wstring& tablePath, int doubleLine,
                           const std::wstring& prefix);
// The current part follows a riser ("PQV10001"); the same on the first table path only.
bool IsRiserFollowingPart(const CKikiDlg& palette);
bool IsRiserFollowingTablePart();
// The current part takes the pipe-port records of its size ("PQV10031").
bool IsPipeSizePart(const CKikiDlg& palette);

// Whether the list's SMFG is not empty and does not begin with "RATE" (any case).
bool IsMakerRecord(const host::StringList& attributes);
// The riser of an "RBRD" part: the part itself when its own KX_ATTR is a maker record, else the
// first route symbol connected to it (one level deeper for a symbol whose record does not pass)
// whose record does; riser becomes its id. attributes holds the record read last. False when no
// riser is found.
bool FindRiserRecords(host::ObjectId entity, host::StringList& attributes, host::ObjectId& riser);

// While the part is dragged: 1 when a riser-following part lies on a riser (the palette's riser
// members set, m_partView from the riser's link view, 22 read as 6 and 24 as 5), else 0. The
// riser's id is the one data's pick holds.
int TrackRiserUnderCursor(CKikiDlg& palette, dragdata& data, host::ObjectId entity, int& found);
// The drag follows the riser: its insertion point and rotation (degrees); the palette's height
// becomes the riser's S401 unless the user typed one. False, nothing written, otherwise.
bool RiserDragPosition(CKikiDlg& palette, const dragdata& data, double& x, double& y,
                       double& rotationDeg);
// The riser the drag follows (RiserDragPosition's riser): the entity a part placed now is placed
// on, whatever the drag located after it; null when the drag follows none.
host::ObjectId FollowedRiser(const CKikiDlg& palette, const dragdata& data);
// At placement, for a riser-following part of a full palette in mode 5: without a riser skip is
// set and true returned; otherwise SNAM, S401, SELV, SELD and SFLN come from the riser, the riser
// is released and false returned. False, nothing done, for other parts.
bool CopyRiserRecords(CKikiDlg& palette, host::StringList& attributes, int& skip);
void ReleaseRiser(CKikiDlg& palette);

// SPP1 and SPP2 of a pipe-size part from its SSD0 diameter (see PipeSizeOfDiameter).
void WritePipePortRecords(const CKikiDlg& palette, host::StringList& attributes);
// The same without the part test: what WritePipePortRecords does for a pipe-size part.
void WritePortRecordsOfSize(host::StringList& attributes);

// Names and values in turns set existing entries; then SC01, SC02, ... from numbered (empty ones
// passed over).
void CopyEquipmentAttributes(const host::StringList& namesAndValues,
                             const host::StringList& numbered, host::StringList& attributes);

// The whole number of the table's SPLT; 0 for an empty path or an unreadable table.
int ReadTableInteger(const std::wstring& tablePath);
// 1 when the table's (or the entity's KX_ATTR) SPOS is "WALL" (any case), else -1.
int IsWallTable(const std::wstring& tablePath);
int IsWallPart(host::ObjectId entity);

// The entity's extended data of app := one string per entry (none for a null list); 0.
int SetXDataStrings(host::Entity& entity, const std::wstring& app, const host::StringList* list);

// The block definition of a block reference gets KX_ELEMENT [name].
void WriteElementName(host::ObjectId reference, const std::wstring& name);

// The route symbol gets the element name of its kind and class for the current view ("RBTH-12"
// becomes "RBSTD-12" in the front view); names with "SEC-", without "-" or without a prefix for
// the view stay.
void RenameRouteSymbolForView(const CKikiDlg& palette, host::ObjectId symbol);
// The new name of a symbol by its link kind, class and the view; empty when none applies.
std::wstring RouteSymbolNameForView(const std::wstring& name, int linkKind, int partClass,
                                    int view);

}  // namespace tarvo::equipment

// The same writer under the name of the pipe routines.
inline int PipeComn_SetXDataStrings(host::Entity& entity, const std::wstring& app,
                                    const host::StringList* list)
{
    return tarvo::equipment::SetXDataStrings(entity, app, list);
}
