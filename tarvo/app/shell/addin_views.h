// The views of other add-ins that the plug-in starts: the annotation-modify dialog, made hidden,
// the route-attribute annotation palette of KxAinAnnotation.arx and the real-time update of the
// 3D model view of kx3dview.arx. Both add-ins are only looked for among the loaded modules, by
// export name; a missing module or export is passed by. Main thread only.
#pragma once

namespace tarvo {

// Starts the views at every call: the annotation-modify dialog made hidden when there is none,
// AinAnnoDialog called, and setkx3DRealTime(true) unless [ｵﾌﾟｼｮﾝ] DRAWING_MANAGER contains
// ",3D=OFF".
void StartAddinViews();

// StartAddinViews the first time since the plug-in loaded: 1 when this call started the views,
// 0 when they were started before (an add-in loaded since is not started).
int InitAddinViews();

// Forgets that the views were started (the plug-in's process reset).
void ResetAddinViews();

}  // namespace tarvo
