/*
 * Resets the library's process-wide state by clearing the replaced engine factory.
 */
#include "sheetlink/process_state.h"

#include "sheetlink/book/engine.h"

namespace sheetlink {

void ResetProcessState()
{
    book::SetEngineFactory(nullptr);
}

}  // namespace sheetlink
