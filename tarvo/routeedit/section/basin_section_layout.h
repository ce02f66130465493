// The layout of a catch-basin section: where the header, every basin and every pipe lie in the
// section, in layout coordinates with the origin at the start basin, before anything is drawn.
// Everything goes into BoxSections(); main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// The header (mode 0) before the first part, then a basin item for every "KK" part and a pipe
// item for every "RT" part of ordered, the running position moving to each pipe's end, and the
// header's line end (mode 1) after the last.
void LayoutBasinSection(const host::ObjectIdList& ordered);
void AddBasinItem(host::ObjectId part, const host::Point3d& position);
// The pipe from position; end gets the position where it ends.
void AddPipeItem(host::ObjectId part, const host::Point3d& position, host::Point3d& end);
// Mode 0: the header text, the line's start and the text's position (firstBasin gives the width
// of the start basin for a section drawn to the left); the extents start again at the origin.
// Mode 1: the line's end 500 beyond the extents on the section's side.
void SetBasinHeader(int mode, const host::Point3d& position, host::ObjectId firstBasin = {});
void GrowSectionExtents(const host::Point3d& point);
// The basin's length along the section (SSL0); 0 when it has none.
double GetBasinSSL0(host::ObjectId part);
// Text of attribute SM01 of the part; empty when absent.
std::wstring GetBasinSM01(host::ObjectId part);
