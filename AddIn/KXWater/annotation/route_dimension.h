// Route dimensions in water viewports: Kx_Water_DimRoute measures between two points along the
// viewport's axes, as turned by the frame rotation, with its text from a numbered pattern the
// user switches by typing its number during the drag; the dimension lies on a layer only its
// viewport shows.
#pragma once

#include "hostutil/annotation.h"

#include "host/db/ids.h"

#include <string>

struct dragdata;

// The user data of the drag.
class CDimData {
public:
    virtual ~CDimData();

    std::wstring m_patternKey;  // "寸法文字<n>"; empty when there is none
    dimdata m_description{};
    double m_frameRotationDeg = 0;
    host::ObjectId m_dimension;  // the added dimension, null until the drag ends
    host::ObjectId m_boundary;   // clip boundary of the current viewport
    host::ObjectId m_viewport;   // the current viewport when it has a clip boundary
    std::wstring m_settingsFile;
};

namespace kxwater {

// Every drag update: the axis and text side for the drag point, the dimension line through it.
void Water_SampleRouteDimension(dragdata* data);
// The pick: the pattern's text, then the dimension added to the drawing. 0, the drag ends.
int Water_FinishRouteDimension(dragdata* data);
// A typed number n > 0 makes "寸法文字<n>" the pattern. 1, the drag goes on.
int Water_SelectDimensionPattern(dragdata* data);

// The patterns offered: keys "寸法文字1", "寸法文字2", ... up to the first missing or empty one.
int CountDimensionPatterns();

void Water_DrawRouteDimension();

}  // namespace kxwater
