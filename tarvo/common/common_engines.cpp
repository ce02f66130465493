// The engines whose routines sit below every other: the shared routines and files, and the sections
// with the hidden-line processing, whose cores are here (their commands and dialogs live in the
// route-edit engine and the shell).
// Each is declared loaded when the plug-in loads.
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::EngineDeclaration kSharedRoutinesBuilt{tarvo::owner::kSharedRoutines};
const tarvo::EngineDeclaration kSectionsBuilt{tarvo::owner::kSections};

}  // namespace
