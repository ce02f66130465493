// The plug-in's quick selection: while a document's selection-data record is current, the
// program's pick-box and box selections are answered from the record's handles and extents
// instead of a search of the whole drawing; and the commands that switch it, select everything it
// lists or select objects by handle. Main thread only.
#pragma once

#include "host/db/coded_value.h"
#include "host/geom/point_vector.h"

struct RaDUVezData;

// Host result codes the selection answers with.
inline constexpr int kRtNorm = 5100;
inline constexpr int kRtNone = 5000;
inline constexpr int kRtReject = -5003;

// The selection function installed into the host-utility layer. Points are x, y, z (null when
// not given); chunk limits one pick-box search to that many entries (0: all), later calls going
// on where the last stopped. Modes other than the record's searches go to the host's selection.
int kxedSSGet(const wchar_t* mode, const double* p1, const double* p2,
              const host::CodedList* filter, host::SelectionSetName& set, int chunk);

namespace tarvo {

// Side length of the pick-box probe at the point: PICKBOX and a half in pixels of the current
// viewport converted to drawing units, or PICKBOX x 18 without a viewport (CVPORT 0).
double PickBoxSide(const host::Point3d& centre);
// Searches of the record, as kxedSSGet runs them: the members of block references that the square
// probe of the given side around centre crosses, and everything whose extents meet the box.
int PickBoxSearch(const RaDUVezData& record, const host::Point3d& centre, double side,
                  host::SelectionSetName& set, int chunk);
int BoxSearch(const RaDUVezData& record, const host::Point3d& corner1, const host::Point3d& corner2,
              host::SelectionSetName& set);
// Starts the next chunked pick-box search at the first entry.
void ResetPickBoxResume();

// Commands.
void SwitchQuickSelection();  // KX_SSGET
void SelectAllListed();       // KX_SSGETG
void SelectNothing();         // KX_SSGETS
void SelectByPassword();      // KX_PASSWORD
// KXHN (debug): selects the object of a typed handle; a block reference also gets the view
// centred on its insertion point.
void SelectByHandleName();

}  // namespace tarvo

namespace tarvo {

// The program's selections answer from the current record (kxedSSGet), and the database reactor
// collects the drawing's objects during host commands: the watch the selection data calls.
void WatchWorkingDatabaseForSelection();

}  // namespace tarvo
