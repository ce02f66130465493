// The import's DXF rewrite: preparation, the two passes and the handle seed's patch.
#include "AddIn/KXCeq/import/import_dxf_rewrite.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/import/ceq_attribute_reader.h"
#include "AddIn/KXCeq/import/import_dxf_steps.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/dialogs.h"

#include <system_error>

namespace kxceq {
namespace fs = std::filesystem;
using namespace import_dxf;

namespace {

// Beside the DXF: its lower-cased name with "bak.dxf", or "bak<n>.dxf", for the first free one.
fs::path OutputPath(const std::wstring& dxfPath)
{
    // The whole path is lower-cased, folder included. "C:\Work\Duct.DXF" gives the stem
    // "c:\work\duct", so the names tried are "ductbak.dxf", then "ductbak0.dxf", "ductbak1.dxf"
    // and so on. A name without ".dxf" is kept whole as the stem.
    std::wstring lower = host::ToLowerAscii(dxfPath);
    const std::size_t dot = lower.rfind(L".dxf");
    const std::wstring stem = dot == std::wstring::npos ? lower : lower.substr(0, dot);
    std::error_code ec;
    fs::path candidate = host::NormalizePath(stem + L"bak.dxf");
    for (int n = 0; fs::exists(candidate, ec); ++n)
        candidate = host::NormalizePath(stem + L"bak" + std::to_wstring(n) + L".dxf");
    return candidate;
}

void PrepareElements(Rewrite& rewrite)
{
    long k = 0;
    for (ImportElementRecord* e = rewrite.state.importList.Head(); e != nullptr; e = e->next) {
        Element element;
        element.record = e;
        element.number = ++k;
        // The number counts named elements too: if only the third element of the list has no name,
        // it becomes "*U3", not "*U1".
        element.blockName = host::ToUtf8(e->blockName.empty() ? L"*U" + std::to_wstring(k)
                                                              : e->blockName);
        element.keptPosition = IsKeptPositionKind(*e);
        const std::string id = host::ToUtf8(e->elementId);
        // The size is read before the push, so it is the index the element is about to take. An
        // index stays valid while the container grows; a pointer to the element might not.
        rewrite.byId.emplace(id, rewrite.elements.size());
        rewrite.elements.push_back(std::move(element));
    }
    rewrite.count = k;
}

void ReportDamaged(const fs::path& dxf)
{
    host::ShowMessageBox(host::WindowHandle(),
                         host::PathToText(dxf) + L"\nDXFファイルが途中で終わっています。",
                         L"KXCeq", host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

// The seed longer than its room: the output copied back under the input's name with the seed on
// its own line, through a file beside it that replaces the input only when it is whole.
bool CopyBackWithSeed(const fs::path& output, const fs::path& input, const std::string& seed)
{
    // Kept in the input's own folder, so that the rename below can put it in the input's place.
    fs::path whole = input;
    whole += ".seed";
    {
        std::ifstream in(output, std::ios::binary);
        std::ofstream out(whole, std::ios::binary | std::ios::trunc);
        if (!in || !out)
            return false;
        std::string line;
        int afterSeed = 0;  // 1: "$HANDSEED" read, 2: its "  5" too, 3: the seed written
        while (std::getline(in, line)) {
            // With the lines "$HANDSEED", "  5" and a blank, the first takes the state to 1, the
            // second to 2, and the third is replaced by the seed. State 3 never returns to 0, so a
            // later "$HANDSEED" text is copied as it is.
            if (afterSeed == 2) {
                out << seed << '\n';  // in place of the room's blank line
                afterSeed = 3;
                continue;
            }
            out << line << '\n';
            if (afterSeed == 0 && line == "$HANDSEED")
                afterSeed = 1;
            else if (afterSeed == 1)
                afterSeed = 2;
        }
        // Closing flushes the last buffered bytes; only after that does fail() also cover a disk
        // that filled up at the end.
        out.close();
        if (out.fail()) {
            std::error_code ec;
            fs::remove(whole, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(whole, input, ec);
    return !ec;
}

}  // namespace

int RewriteImportDxf(ExchangeState& state, std::wstring dxfPath, std::wstring ceqPath)
{
    // Reset before the first return, so a failed import does not show the count of an earlier one.
    state.importSkippedCount = 0;
    if (ReadCeqAttributes(state, ceqPath) != 0)
        return -1;
    if (state.importList.Empty()) {
        state.currentDxfPath = dxfPath;
        return 0;
    }
    ComputeRiserHeights(state);

    // The order is fixed: the scan finds elements through the ids PrepareElements files, and the
    // copy relies on what the scan has learnt about them.
    Rewrite rewrite(state);
    PrepareElements(rewrite);
    const fs::path input = host::NormalizePath(dxfPath);
    {
        DxfPairReader scan(input);
        if (!scan.IsOpen())
            return -1;
        if (!ScanImportDxf(rewrite, scan)) {
            ReportDamaged(input);
            return -1;
        }
    }
    // Never a handle the file holds already, whatever its seed says.
    rewrite.seed = std::max(rewrite.seed, rewrite.highestHandle + 1);
    // The scan sets found at an INSERT in ENTITIES, so an element with a block definition but no
    // such reference is counted as skipped.
    for (const Element& element : rewrite.elements)
        if (element.record->found == 0)
            ++state.importSkippedCount;

    const fs::path output = OutputPath(dxfPath);
    std::streampos seedAt = -1;
    std::size_t seedRoom = 0;
    {
        DxfPairReader in(input);
        DxfPairWriter out(output);
        if (!in.IsOpen() || !out.IsOpen())
            return -1;
        CopyImportDxf(rewrite, in, out, seedAt, seedRoom);
        // Taken after the copy, so that it lies beyond the handles the copy has drawn from the
        // rewrite.
        const std::string seed = rewrite.NextHandle();
        const bool noSeed = seedAt == std::streampos(-1);
        if (noSeed || seed.size() <= seedRoom) {
            // The text is always seedRoom + 1 characters long: a room of 8 and the seed "1F4" give
            // three digits, a line break and five blanks. The size test above keeps the
            // subtraction from wrapping.
            if (!noSeed)
                out.WriteAt(seedAt, seed + "\n" + std::string(seedRoom - seed.size(), ' '));
            out.Close();
            std::error_code ec;
            if (!out.Good()) {
                fs::remove(output, ec);
                return -1;
            }
            // The input goes only once the closed output has proved good; until then it is the one
            // complete copy.
            fs::remove(input, ec);
            state.currentDxfPath = host::PathToText(output);
            return 0;
        }
        out.Close();
        if (!CopyBackWithSeed(output, input, seed))
            return -1;
    }
    // On this path the result stands under the input's name, and the output was only a step
    // towards it.
    std::error_code ec;
    fs::remove(output, ec);
    state.currentDxfPath = host::PathToText(input);
    return 0;
}

}  // namespace kxceq
