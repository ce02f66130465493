// The bodies the commands and LISP functions run: each callback runs its check, clear or sleeve
// body in the command frame, or opens its dialog.
#pragma once

namespace kxta {

// The commands' callbacks: the dialog commands run the open-reference check and open their
// dialog, the others run their body in the command frame.
void CourseSetCommand();
void SleeveInCommand();
void KutaiCommand();
void KutaiTCommand();
void ClearCommand();
void PipeCommand();
void EquipCommand();
void TagCommand();
void ClearTagCommand();
void MakeSleeveCommand();
void BeamClearCommand();
void SleeveArrowClearCommand();
void SlabPenetratingCommand();
void PenetratingBeamCommand();
void SleeveCheckCommand();
void AutoMoveSleeveCommand();

// The LISP functions' bodies: the command frame without the open-reference check.
void KutaiTLisp();
void ClearLisp();
void EquipLisp();
void KutaiLisp();
void TagLisp();
void PipeLisp();

}  // namespace kxta
