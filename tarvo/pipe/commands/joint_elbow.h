// The elbows at the two ends of a connecting piece between pipe routes of different heights:
// a table elbow ("L" or "45L") inserted from the parts library where the angles allow, else a
// program elbow drawn by the round-elbow generator, each with its KX_LINK and KX_ATTR records.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::pipe {

enum class JointElbowKind { Table90, Table45, Program };

// The kind of a joint elbow: the plan bend reduced modulo 90 (within 0.2 of 0 or of 90 counting
// as 0, so rounding on either side of a right angle gives the same elbow) gives the 90-degree
// table elbow with R mode off; a true bend within 0.01 of 45 gives the 45-degree table elbow
// while the palette's R button is unchecked; anything else is a program elbow.
JointElbowKind ChooseJointElbow(double planBendDeg, double trueBendDeg, bool rMode,
                                bool rButtonChecked);

// The twelve KX_PROG_PARTS items of a program joint elbow, in the generator's order.
host::StringList JointElbowParameters(double diameter1, double diameter2, double innerRadius,
                                      double planBendDeg, int view, double elevationDeg,
                                      double trueBendDeg);

// The elbow's KX_LINK record from the source's: each field followed by "|", the view number
// ("%02d") put in as field 5 when insert (a route piece's record has no view field), else in
// place of field 5. The source record itself when it has fewer than five fields.
std::wstring JointElbowLink(const std::wstring& sourceLink, int view, bool insert);

// The elbow's attribute items added to the table rows: $P01 "1.0", $P02 "1", $PP1 "1" when
// pp1, $P03 the table's file name without folder and extension, PROG when prog; SSP1 becomes
// "<size>x<size>" and S401 the height (both added when the table has none).
void AddJointElbowItems(host::StringList& rows, const std::wstring& tablePath,
                        const std::wstring& size, const std::wstring& height, bool pp1,
                        bool prog);

// The elbow table the route's piping spec names: with the palette's spec switch checked and the
// route's SSPC naming a spec (not empty, not "-"), the spec's first elbow entry for the size;
// the text after its last "," names "<route-part index>\<name>.csv". Empty when there is none.
std::wstring SpecElbowTable(host::ObjectId route, const std::wstring& size);

}  // namespace tarvo::pipe

// The records of a part from the table at tablePath (the attribute records of its first part at
// scale 1) with $P01, $P02, $P03 (the table's file name), PROG when entity is not null, SSP1 the
// size twice and S401 the height, and the link record from the route's KX_LINK: the view put in
// as field 5 when the route is a route piece, else in place of field 5. The link record is
// appended to links and the rows to attributes when they are given; both are written onto a
// non-null entity. 0; -1 when the table gives no records (nothing appended or written).
int PipeComn_ReadSpecPartRecords(host::ObjectId route, int view, const std::wstring& tablePath,
                                 const std::wstring& size, const std::wstring& height,
                                 host::ObjectId entity, host::StringList* links,
                                 host::StringList* attributes);

// Makes the joint elbow at position and adds it to model space (its id in elbow; null on
// failure). requestedView is the view the connection asks for, drawnView the one drawn, turn 0
// or 180; rotationDeg turns the elbow in plan; the angles are in degrees. sizeSource gives the
// size and the link record of a program elbow; heightSource (may be null) the height. 0; -1 when
// the block table cannot be opened or the generator draws nothing.
int PipeComn_MakeJointElbow(host::ObjectId route, host::ObjectId& elbow,
                            const host::Point3d& position, int requestedView, int drawnView,
                            double turn, double innerRadius, double diameter1, double diameter2,
                            double rotationDeg, double planBendDeg, double trueBendDeg,
                            double elevationDeg, int doubleLine, int rMode,
                            host::ObjectId sizeSource, const host::ObjectId* heightSource);

// The records of a table elbow ("L" or "45L") for the route: its link record appended to
// links, its attribute rows to attributes and the table's drawing stem in drawingStem (may be
// null). The table the route's piping spec names comes first (PipeComn_ReadSpecPartRecords);
// without one the material's fitting table gives it. 0; -1 when the spec's table gives no
// records, or the material's fitting table, its class row or the elbow table is missing.
int PipeComn_ReadElbowRecords(host::ObjectId route, int view, const std::wstring& tableName,
                              host::StringList& links, host::StringList& attributes,
                              const host::ObjectId* heightSource,
                              std::wstring* drawingStem = nullptr);

// KX_LINK and KX_ATTR of a program elbow written onto it from the table the route's piping spec
// names for the size source's size (the link record from the size source's), else from the "L"
// table of the route. 0; -1 when the table gives no
// records (nothing written).
int PipeComn_WriteProgElbowRecords(host::ObjectId elbow, host::ObjectId route,
                                   host::ObjectId sizeSource, int view,
                                   const host::ObjectId* heightSource);

// Turns every entity of the block definition about the origin and the Z axis.
void PipeComn_RotateBlockContents(host::ObjectId definition, double degrees);
