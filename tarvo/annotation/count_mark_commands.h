// The commands of the wire-count marks: KX_ANNO_JOSU opens the count dialog and sets the mark
// sizes; KX_ANNO_JOSUROCATE picks a wiring route and runs one drag along it, then queues itself
// again until empty input or a cancel at the route prompt. Main thread only.
#pragma once

class AnnotationJosu;

// KX_ANNO_JOSU.
void AnnoJosu_Command();
// KX_ANNO_JOSUROCATE.
void AnnoJosuRocate_Command();
// The open count dialog, or null.
AnnotationJosu* CountDialog();
// Back to the state of a fresh load: no dialog, no sizes, no remembered position.
void ResetCountMarks();
