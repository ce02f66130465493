// Making, placing and moving the size, elevation and use texts inside route parts' blocks: taking
// a picked part as the edit's target, reading the values the text is made from, building its
// string, working out where it stands beside the part, and writing it into the block. The editing
// commands and the dialog's drag handlers call these with the editing context. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <string>

namespace host {
class BlockReference;
}

namespace tarvo::annotation {
struct AnnoModifyContext;
}

// Takes the part as the edit's target with the picked entity: a text of the mode (mode 0: of any
// annotation layer) is the one edited, another entity asks for a new text. 0 taken; 1 refused (no
// route part, a text of another layer, a kind or duct shape without annotations); 255 the part
// cannot be read. A count note picked in mode 0 sets routeKind 3.
int SetupAnnoTarget(tarvo::annotation::AnnoModifyContext& context, host::ObjectId entity,
                    host::ObjectId part);
// Appends the part to the targets with its kind, flags and shape; false when it is there already
// or the list is full.
bool AddAnnoTarget(tarvo::annotation::AnnoModifyContext& context, host::ObjectId part);

// Reads the values of the context's mode from its part.
void LoadAnnoValues(tarvo::annotation::AnnoModifyContext& context);
// The text of the context's mode from value1 and value2. 0; 1 for a mode other than 1 to 3.
int BuildAnnoText(const tarvo::annotation::AnnoModifyContext& context, std::wstring& text);
// The text of the mode made from the part's own attributes; false for a kind without it.
bool PartAnnoText(const tarvo::annotation::AnnoModifyContext& context, host::ObjectId part,
                  int mode, std::wstring& text);
// A pipe's elevation as a whole number, the word (TOP, COP, BOP or empty) it is measured for.
int CalcElevationValue(const tarvo::annotation::AnnoModifyContext& context, host::ObjectId part,
                       std::wstring& word);
// The part's SELV in place of value when the elevation options ask for it.
void UseSelvElevation(host::ObjectId part, std::wstring& value);
// The elevation text of a pipe target of a multiple move.
std::wstring BuildPipeElevationText(const tarvo::annotation::AnnoModifyContext& context,
                                    host::ObjectId part);
// Half the outer diameter of a pipe from its material's table; false when the table has no row.
bool PipeOuterRadius(host::ObjectId part, double& radius);

// The part's annotation of the mode: string, width factor, height, drawing position. 0 found; 1
// none; -1 the part is no readable block reference.
int FindAnnoText(host::ObjectId part, int mode, std::wstring& text, double& widthFactor,
                 double& height, host::Point3d* position = nullptr);
bool HasSizeAnnotation(host::ObjectId part);

// The foot of point on the part's axis, the nearer axis end when it falls outside. false without
// an axis.
bool FootOnAxis(host::ObjectId part, const host::Point3d& point, host::Point3d& foot,
                host::Point3d* first = nullptr, host::Point3d* second = nullptr);
// Where target index's text stands for the foot on its axis first-second: beside the part at its
// kind's gap, on the side the context's otherSide names. 1 right side, 0 otherwise (and when
// there is no such target, position untouched).
int CalcAnnoPosition(const tarvo::annotation::AnnoModifyContext& context, std::size_t index,
                     host::Point3d& position, const host::Point3d& foot,
                     const host::Point3d& first, const host::Point3d& second);
// The position beside the part for point (centre: at the axis' middle); -1 without an axis.
int AlongRoutePosition(tarvo::annotation::AnnoModifyContext& context, host::Point3d& position,
                       const host::Point3d& point, bool centre);
// The position lined up with another part's annotation at other, on the cursor's side.
int AlignToAnnotation(tarvo::annotation::AnnoModifyContext& context, host::Point3d& position,
                      const host::Point3d& other, const host::Point3d& cursor);

// Writes a new text of the mode into the part (replace: its old ones erased first). 0; 1 no
// route kind; 255 no axis or no block reference.
int PlaceAnnotation(tarvo::annotation::AnnoModifyContext& context, bool replace,
                    host::ObjectId* newText = nullptr);
// Moves the edited text to position (drawing coordinates) with the rebuilt string. 0; 1 not
// found; -1 failure.
int MoveAnnoText(tarvo::annotation::AnnoModifyContext& context, const host::Point3d& position);
// Puts target index's texts of the mode at its new position with its string. 0; 1; -1.
int UpdateTargetText(tarvo::annotation::AnnoModifyContext& context, std::size_t index);
// The preview's first text gets the rebuilt string. 0; 1 nothing to rewrite.
int RefreshPreviewText(const tarvo::annotation::AnnoModifyContext& context,
                       host::BlockReference& preview);
// One preview text per target at its position for the cursor. false done, true failure.
bool BuildMultiPreview(tarvo::annotation::AnnoModifyContext& context,
                       host::BlockReference& preview, const host::Point3d& cursor);
// Rebuilds the part along its run with the duct hatch unclipped and the annotation-move switch
// set; marks it modified.
void RebuildAfterAnnotationMove(host::ObjectId part);
