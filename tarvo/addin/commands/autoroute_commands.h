// KX_PIPE_AUTOROUTE and KX_AUTOPIPE: the automatic routing dialog opened in its full or its
// compact mode, or the open one enabled and focused. Main thread only.
#pragma once

void AddInCmd_PipeAutoRoute();
void AddInCmd_AutoPipe();
