// The plug-in's annotation scale for the drawing's scale.
#pragma once

// Makes the annotation scale that belongs to the current drawing's scale known to the drawing;
// with makeCurrent it becomes the current annotation scale too.
void SetDrawingAnnotationScale(bool makeCurrent);
