// The quantity take-off is built into the main plug-in.
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::EngineDeclaration kTakeOffReportBuilt{tarvo::owner::kTakeOffReport};

}  // namespace
