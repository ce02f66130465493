// The rebuild of a two-leg route point after a height change when its legs lie at different
// heights: a level change made anew, or a plain elbow turned into one (an upward incline elbow on
// the higher leg, a downward one on the lower leg and a stand symbol between them). Also the
// maker of the two incline elbows, the section the stand symbol takes and the up/down reversal
// of an elbow feeding equipment through a riser. Main thread only, inside a command with the
// drawing open for writing.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

// The first family. joint is a level-change symbol (RebuildRiserCorner) or a plain elbow
// (RebuildElbowAsRiser); leg1 and leg2 the parts joined on its two sides. When leg1's S401
// differs from the leg-2 height (leg2's S401 when leg1 is a straight piece, else newHeight) the
// old symbols give way to the two incline elbows and a stand symbol: the upward elbow takes the
// higher leg's height and use, the downward one the lower leg's, and each leg is refitted to the
// elbow that took its values. The elbow member also hatches and refreshes both legs. The point
// is left as it is when the heights are equal, when it has fewer than two leg points, or when
// either incline elbow could not be made. pickedIds is not read; the lists are searched and not
// changed. 0 in every case.
int DuctCore_RebuildRiserCorner(const std::wstring& newHeight, host::ObjectId joint,
                                host::ObjectIdList pickedIds, host::ObjectId leg1,
                                host::ObjectId leg2, const host::ObjectIdList& workList,
                                const host::ObjectIdList& otherList);
int DuctCore_RebuildElbowAsRiser(const std::wstring& newHeight, host::ObjectId joint,
                                 host::ObjectIdList pickedIds, host::ObjectId leg1,
                                 host::ObjectId leg2, const host::ObjectIdList& workList,
                                 const host::ObjectIdList& otherList);

// The core family for the continued height change: the joint's fitting parameters are kept
// first, the leg order is measured from leg point 1, and the stand symbol takes the section that
// DuctCore_PickRiserSection chooses, turned when that piece lies along the joint's double-line
// angle. The riser corner measures its directions by the rotations of the joint and its joined
// symbol and leaves a joint facing that symbol (rotated by exactly 180 degrees against it) as it
// is: -1 when the joint's own height lies on the same side of the second height as the first
// one, else -2. Otherwise 0.
int DuctCore_RebuildRiserCornerCore(const std::wstring& newHeight, host::ObjectId joint,
                                    host::ObjectIdList pickedIds, host::ObjectId leg1,
                                    host::ObjectId leg2, const host::ObjectIdList& workList,
                                    const host::ObjectIdList& otherList);
int DuctCore_RebuildElbowAsRiserCore(const std::wstring& newHeight, host::ObjectId joint,
                                     host::ObjectIdList pickedIds, host::ObjectId leg1,
                                     host::ObjectId leg2, const host::ObjectIdList& workList,
                                     const host::ObjectIdList& otherList);

// The upward (up) and downward (down) incline elbow of a corner at joint from the two leg points,
// made as the drag's two-leg kind with the rebuild's swap switch on; both in no drawing and the
// caller's. The corner elbow and the reducer the level-change maker also makes are deleted with
// their unreferenced definitions. The table names, when asked, are those of the corner elbow,
// the upward and the downward elbow. 0 when both elbows were made, else -1 (each output holds
// what was made).
int DuctCore_BuildTwoLegPieces(const host::Point3d& joint, const host::Point3d& firstLegPoint,
                               const host::Point3d& secondLegPoint, int rectangular, int forked,
                               int whisker, int linkKind, int material, int descending,
                               std::unique_ptr<host::Entity>& up,
                               std::unique_ptr<host::Entity>& down, std::wstring* elbowTable,
                               std::wstring* upTable, std::wstring* downTable);

// The section of the stand symbol between two pieces: when piece1's KX_DUCTPARA W1:/W2: or
// H1:/H2:, each rounded half up to a whole number, differ, piece2's W1: and H1: texts and block
// rotation (degrees, not brought into one turn) and 2; otherwise piece1's and 1. The texts as
// stored.
int DuctCore_PickRiserSection(host::ObjectId piece1, host::ObjectId piece2, double& rotationDeg,
                              std::wstring& widthText, std::wstring& heightText);

// Turns a fitting's up/down sense: in its KX_DUCTPARA "UPDOWN:" becomes 1 when it began with 0,
// else 0; "VsNo:" 3 and 4 swap; "複線角度:" turns by 180 ("%f"); items the list lacks are not
// added; only that record is rewritten. The fitting is then redrawn from the changed list
// (hatched and refreshed) when its link kind is not 0, else rebuilt by its kind. Only fitting is
// read. 0.
int DuctCore_ReverseElbowUpDown(int upFlag, const std::wstring& heightText, host::ObjectId fitting,
                                host::ObjectIdList pickedIds);
