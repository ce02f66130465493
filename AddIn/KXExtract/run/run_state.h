// What 抽出 hands to the two run commands: the own drawing's document, recorded when the user
// confirms, and the frame's reference path read by KX_EXTRACT_RUN. One per module, main thread
// only.
#pragma once

#include <string>

namespace host {
class Database;
class Document;
}  // namespace host

namespace kxextract {

// Records the current document as the own drawing (replacing an earlier record).
void RecordOwnDrawing();
// The recorded document while it is still open; null otherwise.
host::Document* OwnDocument();
// Its drawing; null without an open recorded document.
const host::Database* OwnDatabase();

std::wstring& FramePath();

// Forgets both (the unload and the test fixtures).
void ResetRunState();

}  // namespace kxextract
