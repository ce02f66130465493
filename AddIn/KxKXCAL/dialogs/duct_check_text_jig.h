// cChkDuctTextJig: the duct check values as a block of text lines that the user drags to its
// place; the placement itself is the table jig's (ui/table_jig.h), which a cancelled drag leaves
// without a reference.
#pragma once

#include "AddIn/KxKXCAL/ui/table_jig.h"

#include <string>
#include <vector>

class cChkDuctTextJig : public cKXCAL_CreateHyou {
public:
    cChkDuctTextJig();
    ~cChkDuctTextJig() override;

    // The lines, first on top, as an anonymous block of texts of the height and width in the
    // current text style on the table text layer, its reference dragged on the table frame
    // layer. false, no drag, when the block cannot be made.
    bool run(const std::vector<std::wstring>& lines, double textHeight, double textWidth);
};
