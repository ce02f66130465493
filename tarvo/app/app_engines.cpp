// The engines of the plug-in's shell: start-up, commands, reactors and palettes, and the main
// dialog bar with the drawing set-up.
// Each is declared loaded when the plug-in loads.
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::EngineDeclaration kMainPlugInShellBuilt{tarvo::owner::kMainPlugInShell};
const tarvo::EngineDeclaration kDialogBarBuilt{tarvo::owner::kDialogBar};

}  // namespace
