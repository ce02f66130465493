// The hand-over of a changed route fitting to the route-attribute annotation add-in
// (KxAinAnnotation.arx), which rewrites the route-attribute note inside the fitting's block.
// Main thread only.
#pragma once

#include "host/db/ids.h"

// With the automatic route-attribute notation on ([配管注記] ATTRIBUTE of the annotation
// settings, the dialog's 経路属性表記) and the part a route fitting (KX_LINK kind 1), calls the
// add-in's AinAnnoMake with the part and the keep-route-marks setting (1 keeps the old note
// positions). Nothing when the add-in is not loaded or lacks the export; its module is kept once
// found.
void PipeComn_CallAutoAnnotation(host::ObjectId part);

namespace tarvo::pipe {

// The automatic route-attribute notation: [配管注記] ATTRIBUTE of the annotation settings, the
// automatic annotation dialog's check box 経路属性表記. Pipe piece notes then go to the other side
// of the line.
bool RouteAttributeNotationOn();
// The keep-route-marks setting: set by an add-in, or 経路記号強制保持 ON; 1 or 0.
int KeepRouteMarks();

// Forgets the add-in's module, so that the next call looks it up again (the add-in was
// unloaded).
void ForgetAnnotationAddIn();

}  // namespace tarvo::pipe
