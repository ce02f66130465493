// The adjustment chain: each drawing of a list opened in the editor without Tarvo's drawing
// set-up, saved over its file and closed. Step by step each command sends the next
// (KXJWTRANS_OPEN, _SAVE, _CLOSE); in one pass KXJWTRANS_OPENSAVE opens and saves them all and
// KXJWTRANS_ONLYCLOSE closes what it opened. The list's position only grows while the add-in is
// loaded; the documents opened are kept in a list that grows with it.
#pragma once

#include <filesystem>
#include <vector>

namespace host {
class Document;
}

namespace kxjwtrans {

struct AdjustmentChain {
    std::vector<std::filesystem::path> paths;
    std::size_t index = 0;
    host::Document* opened = nullptr;          // the drawing KXJWTRANS_OPEN opened last
    std::vector<host::Document*> adjusted;     // by list position; null where none opened
};

AdjustmentChain& Chain();

void ChainOpenCommand();
void ChainSaveCommand();
void ChainCloseCommand();
void ChainOpenSaveCommand();
void ChainOnlyCloseCommand();

}  // namespace kxjwtrans
