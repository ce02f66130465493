// The pipe edit commands of the command line: the height change (CHHT) and the size change
// (CHSZ) of pipe routes chosen by selection sets.
#pragma once

// CHHT: the new height, the located, parent and branch sets, then the height change.
void PipeComn_CmdHeightChange();
// CHSZ: the new size, the parent and branch sets, then the size change.
void PipeComn_CmdSizeChange();
