// The conduit palette's part of the conduit drag: the drag notifications handed to the engine's
// call-backs, the pick filter, the route finished, the drag's right-click menu and the commands
// KX_MAKE_DENRO and KX_ROOT_DENRO that run the drag with the palette as its owner. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/ui/message.h"

class CDenroView;

namespace tarvo::rack::conduit {

// A drag notification (0x1400 to 0x1407); false for any other message.
bool HandleDenroDragMessage(CDenroView& palette, host::Message& m, host::LResult& result);
// The pick filter of the drag: 0 accepts a kind-1 part, and equipment (kind 0) only with
// [ｵﾌﾟｼｮﾝ] DENRO_KIKI "ON"; 1 refuses the rest.
int DenroPickFilter(host::ObjectId candidate);
// The route's parts and groups joined into one route group, the drag forgotten, the height
// back to "0" in system mode.
void EndDenroRoute(CDenroView& palette);

// KX_MAKE_DENRO: one conduit route drawn from the palette.
void MakeDenroCommand();
// KX_ROOT_DENRO: the main dialog bar's conduit page, the palette shown, then the route drawn.
void RootDenroCommand();

}  // namespace tarvo::rack::conduit
