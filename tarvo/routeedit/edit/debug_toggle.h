// The debug command's switch of the host's document activation (KX_DEBUG_JOB). Main thread only.
#pragma once

// Asks "DocumentActivation" Yes (enable) or No (disable), says which on the command line and
// switches the document manager's activation so.
void ToggleDocumentActivation();
