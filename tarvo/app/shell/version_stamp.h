// The drawing's version stamp and the conversion of drawings made by older versions.
#pragma once

namespace tarvo {

// Stamps the drawing and converts it once when its stamp is older than this version's.
void CheckVersionStamp();
// Gives layers of older versions their current names.
void RenameOldLayers();

}  // namespace tarvo
