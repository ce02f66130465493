// The add-in's reset.
#include "AddIn/KXRVMNFFILE/records/nf_module_state.h"

#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_misc_run_state.h"
#include "AddIn/KXRVMNFFILE/services/nf_shared_texts.h"

namespace kxrvmnf {

// Runs four resets in turn, one per store; a store added later keeps its contents unless its reset
// is called here too.
void ResetModuleState()
{
    ResetExportData();
    ResetSharedTexts();
    ResetPipeData();
    ResetMiscRunState();
}

}  // namespace kxrvmnf
