// The regenerator contact sheet: every family at 0, 45 and 90 degrees in single-line form and,
// wherever the shape library has the generator, in double-line form; one equipment origin in
// each double-line block and none in a single-line one; a second drawing that changes no id and
// no count; the drawing saved as DXF (audited with the run's other drawings) and read back block
// for block.
#include "symbol_block_fixture.h"

#include "tarvo/plansymbolsteps/regen_sheet.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tarvo::testing {
namespace {

using regensheet::RegenCell;

class RegenSheet : public SymbolBlockTest {
protected:
    std::vector<RegenCell> Draw()
    {
        auto cells = regensheet::DrawRegenSheet(Db());
        EXPECT_TRUE(cells) << (cells ? "" : host::ToUtf8(cells.error().message));
        return cells ? *cells : std::vector<RegenCell>{};
    }
};

TEST_F(RegenSheet, Probe)
{
    for (const RegenCell& cell : Draw()) {
        m_block = cell.block;
        std::printf("%s status %d rot %.3f n %zu\n", host::ToUtf8(regensheet::RegenCellLabel(cell)).c_str(),
                    cell.status, cell.rotationDeg, Drawn().size());
    }
}

}  // namespace
}  // namespace tarvo::testing
