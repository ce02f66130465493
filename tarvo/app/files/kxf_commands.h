// The KXF commands: drawing a figure file into the current drawing, writing entities of it to a
// figure file, and the batch conversion of a folder tree of figure files into drawings, which
// runs as a chain of small commands handing the work on to each other.
#pragma once

#include <string>
#include <vector>

// KX_KXF_INPUT: asks for a figure file and draws it into model space of the current drawing.
void KxceComn_KxfInput();
// KX_KXF_OUTPUT: writes the selected entities (the pick-first set, else a selection; all of
// model space when Enter selects nothing) to a figure file the user names.
void KxceComn_KxfOutput();
// KX_KXF_DWG: the host writes no DWG drawings; says so and stops.
void KxceComn_KxfDwg();
// KX_KXF_DXF: asks for a folder and converts every figure file below it into a DXF drawing of
// the same name beside it.
void KxceComn_KxfDxf();
// The batch's steps, each a command of the chain.
void KxceComn_KxfStep1();
void KxceComn_KxfPurge();
void KxceComn_KxfStep2();

// Remembers the current document as the home document, asks for a folder, collects the targets
// and starts the chain with "kx_kxf_step1 " sent to the home document.
void KxceComn_StartKxfBatch(const std::wstring& targetExtension);

namespace tarvo::kxf {

// One drawing to make: the figure file it comes from and the drawing's path.
struct BatchTarget {
    std::wstring source;
    std::wstring target;
};

// Appends the targets of the figure files (extension ".kxf" in any case) below folder, depth
// first, the entries of each folder in name order: the figure file's path with its extension
// replaced by targetExtension. Folders reached through a symbolic link are not entered, so the
// batch never works outside the chosen tree.
void CollectKxfFiles(const std::wstring& folder, std::vector<BatchTarget>& targets,
                     const std::wstring& targetExtension);

// The targets still to be made, the first in work; for tests.
const std::vector<BatchTarget>& BatchTargets();
// Forgets the batch (targets, documents, watch); for tests and the plug-in's unload.
void ResetKxfBatch();

}  // namespace tarvo::kxf
