// The plan drawers of a vertical duct (riser): its bare section and framed symbol at duct size,
// its single-line square or circle, and its plain symbol with a cross. Each refits the block
// definition of the riser's reference in place about the block origin (rotation 0; the
// reference carries position and rotation), so entity ids and references survive a redraw. The
// sizes are the engine's current size texts (diameter, width, height). Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <string_view>

namespace host {
class BlockRecord;
}  // namespace host

// The bare section: rectangular the first four lines off the hide and recover layers become the
// width by height rectangle, round the first such circle gets radius D/2; the first two
// connection points move to the centre. Nothing is created, parked or restyled. Both outputs
// get the centre. 0; -1 when the record is not open for write.
int DuctCore_FitStandDuctSection(host::BlockRecord& record, int rectangular, host::Point3d& first,
                                 host::Point3d& second);

// The section with its outer frame 25 further out, mark lines of symbolKind and a hidden copy
// (rectangular: 10 drawn lines, 4 hidden; round: 2 mark lines, a drawn and a hidden circle),
// completed when entities are missing. Drawn entities go on layer (none given: kept) with the
// ByBlock look; surplus lines collapse onto the centre on KXSHELTER_LAYER, surplus circles shrink
// to radius 0.1 there, arcs of a round symbol are erased. 0; -1 as above.
int DuctCore_FitStandDuctSymbol(host::BlockRecord& record, int rectangular, double angleDeg,
                                host::Point3d& first, host::Point3d& second, int symbolKind,
                                std::wstring_view layer);

// The single-line symbol: the 200 square turned by directionDeg, or the circle of radius 80.
// Created entities go on STANDPIPE_LAYER in red, weight 0.00 mm, linetype "CONTINUOUS"; refitted
// ones keep their layer and look. Lines of the other form are erased, ellipses parked. unused is
// not read. 0; -1 as above.
int DuctCore_DrawSimpleStandDuct(host::BlockRecord& record, int rectangular, int unused,
                                 double directionDeg, host::Point3d& first, host::Point3d& second);

// The plain symbol: the section with the cross of symbolType (rectangular 6 drawn lines and 4
// hidden, round 2 cross lines, a drawn and a hidden circle), ByBlock on layer, completed when
// entities are missing; surplus lines collapse onto the origin on KXSHELTER_LAYER, surplus
// circles shrink to radius 0.1 there. A round riser is drawn with radius 80 while the stand
// symbol option SDUCT_SYMBOL is ON. shapeCode and singlePlacement are not read. 0; -1 as above.
int DuctCore_ReshapeStandDuctSymbol(host::BlockRecord& record, int rectangular, int shapeCode,
                                    double angleDeg, host::Point3d& first, host::Point3d& second,
                                    int singlePlacement, int symbolType, std::wstring layer);

namespace tarvo::duct::plan {
struct StandDuctSizes;
}  // namespace tarvo::duct::plan

// The bare section of the given sizes rather than the engine's size texts.
int DuctCore_FitStandDuctSectionOfSizes(host::BlockRecord& record, int rectangular,
                                        const tarvo::duct::plan::StandDuctSizes& sizes,
                                        host::Point3d& first, host::Point3d& second);
