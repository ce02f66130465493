// Pipe lines: the straight pipes put in size order, the elements grouped by system number into
// lines traced from an open end, the names of each line given to its first element, and every
// element given the size of the pipe it belongs to and its composed name.
#pragma once

#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_grid.h"

#include <vector>

class CKXNFDlg;
class CNfPipe;

namespace kxrvmnf {

class NfLineTable;

// Exchanges whole "PIPE" elements among their positions, largest size first; other elements keep
// their places.
void SortPipesBySize(std::vector<CNfPipe>& pipes);
// Builds the lines into the table: 0; -6 when a system has two separate runs (one problem entry
// for the element found second, the dialog's duplicated line number set to the system); -14
// when the systems need more lines than the table holds (message 131 shown, no line written
// past the table).
int BuildPipeLines(std::vector<CNfPipe>& pipes, const NfPipeCandidates& candidates,
                   NfLineTable& table, CKXNFDlg& dialog);
// The first element of each line receives the line name and the related names of its elements.
void CollectLineNames(std::vector<CNfPipe>& pipes, const NfLineTable& table);
// Every element takes the size of the pipe before it in its line (the first pipe's for those in
// front of it) and its composed name.
void SetLineSizes(std::vector<CNfPipe>& pipes, const NfLineTable& table);

}  // namespace kxrvmnf
