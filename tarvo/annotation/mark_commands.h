// The commands of the number marks: KX_ANNO_MARK opens a new number dialog; KX_ANNO_MARKWRITE
// places new marks from the selected template; KX_ANNO_MARKCOPY picks a mark and places copies
// of it, then asks for the next one. Main thread only.
#pragma once

class AnnotationMark;

void AnnoMark_Command();
void AnnoMarkWrite_Command();
void AnnoMarkCopy_Command();
// The dialog the commands work with, or null.
AnnotationMark* MarkDialog();
// Back to the state of a fresh load: no dialog, no templates, no remembered position.
void ResetNumberMarks();
