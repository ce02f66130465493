// Pass 1 of the import's DXF rewrite: what the copy must know before it writes a line.
#include "AddIn/KXCeq/import/import_dxf_steps.h"

#include "AddIn/KXCeq/exchange_state.h"

#include "host/base/text.h"

#include <charconv>

namespace kxceq::import_dxf {

namespace {

// The value of a handle: " 1F" gives 31. Nothing comes back for blank text, for a stray character
// as in "1G", or for more than 64 bits, so such a text never raises the highest handle.
std::optional<std::uint64_t> HexValue(const std::string& text)
{
    std::uint64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first != last && *first == ' ')
        ++first;
    if (first == last)
        return std::nullopt;
    // from_chars skips no leading blanks itself, hence the loop above; comparing end with last
    // refuses trailing characters.
    const auto [end, error] = std::from_chars(first, last, value, 16);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

// Group 105 is the handle of a DIMSTYLE table entry, which uses it in place of group 5. Codes are
// compared with their padding to three characters.
bool IsHandleCode(const std::string& code)
{
    return code == "  5" || code == "105";
}

// The block base of an element block: " 10" and " 20" up to its group-3 name.
void ScanElementBlock(Element& element, const std::string& id, DxfPairReader& in)
{
    DxfPair pair;
    while (in.Next(pair)) {
        if (pair.code == "  3" && pair.value == id)
            return;
        // The "  0" opens the next entity, so it is put back for the caller's loop. Stopping here
        // also keeps that entity's own " 10" and " 20" from replacing the base.
        if (pair.code == "  0") {
            in.PutBack(pair);
            return;
        }
        if (pair.code == " 10")
            element.record->blockBaseX = FromCp932(pair.value);
        else if (pair.code == " 20")
            element.record->blockBaseY = FromCp932(pair.value);
    }
}

// Needs the block base, which BLOCKS supplies before ENTITIES is read. With workX 100 and
// blockBaseX 40, an x of 100 needs no move, 0 or 40 leaves alternateOrigin alone, and 70 sets it,
// which makes the copy place a piece that is not straight by its placement values instead of its
// work values.
void ScanReferenceX(Element& element, double x)
{
    ImportElementRecord& e = *element.record;
    if (SameCoordinate(x, Number(host::ToUtf8(e.workX)))) {
        e.moveGeometry = 0;
        return;
    }
    if (!IsZero(x) && !SameCoordinate(x, Number(host::ToUtf8(e.blockBaseX)))) {
        e.alternateOrigin = 1;
        e.moveGeometry = 0;
    }
    e.moveGeometry = element.keptPosition ? 0 : 1;
}

// Runs after ScanReferenceX and can overrule it. With workY 200 and blockBaseY 50, a y of 200
// keeps what x decided, 0 asks for the move even for a kept position, 50 clears an alternateOrigin
// set by x, and 120 sets it.
void ScanReferenceY(Element& element, const std::string& text)
{
    ImportElementRecord& e = *element.record;
    const double y = Number(text);
    const bool onBase = SameCoordinate(Number(host::ToUtf8(e.blockBaseY)), y);
    if (SameCoordinate(y, Number(host::ToUtf8(e.workY)))) {
        // When the base lies on the work position as well, the geometry is moved although x may
        // have decided against it. Zero is left out, since there a match says nothing.
        if (onBase && y != 0.0)
            e.moveGeometry = 1;
        return;
    }
    if (IsZero(y)) {
        e.moveGeometry = 1;
        return;
    }
    if (onBase) {
        e.moveGeometry = 1;
        e.alternateOrigin = 0;
    } else {
        e.moveGeometry = 0;
        e.alternateOrigin = 1;
    }
    e.moveGeometry = element.keptPosition ? 0 : 1;
}

// One INSERT of the ENTITIES section, up to the next "  0" (put back).
void ScanReference(Rewrite& rewrite, DxfPairReader& in)
{
    DxfPair pair;
    Element* element = nullptr;
    // Only the first point counts. The " 20" closes it, so the " 10" has to come before it, as DXF
    // writes them.
    bool coordinatesRead = false;
    while (in.Next(pair)) {
        if (pair.code == "  0") {
            in.PutBack(pair);
            return;
        }
        // The main loop does not see the pairs read here, so their handles are counted on the
        // spot, also for references the CEQ does not know.
        if (IsHandleCode(pair.code))
            if (auto handle = HexValue(pair.value))
                rewrite.highestHandle = std::max(rewrite.highestHandle, *handle);
        if (element == nullptr) {
            if (pair.code == "  2") {
                element = rewrite.Find(pair.value);
                if (element != nullptr)
                    element->record->found = 1;
            }
            continue;
        }
        ImportElementRecord& e = *element->record;
        if (!coordinatesRead && pair.code == " 10") {
            e.insertX = FromCp932(pair.value);
            ScanReferenceX(*element, Number(pair.value));
        } else if (!coordinatesRead && pair.code == " 20") {
            e.insertY = FromCp932(pair.value);
            ScanReferenceY(*element, pair.value);
            coordinatesRead = true;
        } else if (pair.code == "1001" &&
                   (pair.value == "KX_LINK" || pair.value == "KX_DUCTPARA" ||
                    pair.value == "KX_ATTR")) {
            // One of these application names is enough. The copy then keeps the reference's layer
            // and brings its records up to date instead of writing new ones.
            e.hasRecords = 1;
        } else if (pair.code == " 50") {
            element->rotationText = pair.value;
        }
    }
}

}  // namespace

bool ScanImportDxf(Rewrite& rewrite, DxfPairReader& in)
{
    enum class Section { None, Tables, Blocks, Entities, Other };
    Section section = Section::None;
    std::string table;
    DxfPair pair;
    while (in.Next(pair)) {
        if (IsHandleCode(pair.code) && section != Section::Entities)
            if (auto handle = HexValue(pair.value))
                rewrite.highestHandle = std::max(rewrite.highestHandle, *handle);
        // The value is consumed here so that its group 5 is not counted as a handle in use. An
        // unreadable seed becomes 0, and the caller then lifts it above the highest handle.
        if (pair.code == "  9" && pair.value == "$HANDSEED") {
            DxfPair value;
            if (in.Next(value))
                rewrite.seed = HexValue(value.value).value_or(0);
            continue;
        }
        if (pair.Is("  0", "SECTION")) {
            DxfPair name;
            if (!in.Next(name))
                break;
            // Stays set until ENDSEC, which is how a file cut inside a section is recognised at
            // the end.
            rewrite.openSection = true;
            section = name.value == "TABLES"     ? Section::Tables
                      : name.value == "BLOCKS"   ? Section::Blocks
                      : name.value == "ENTITIES" ? Section::Entities
                                                 : Section::Other;
            continue;
        }
        if (pair.Is("  0", "ENDSEC")) {
            rewrite.openSection = false;
            section = Section::None;
            continue;
        }
        if (pair.Is("  0", "EOF")) {
            rewrite.sawEof = true;
            break;
        }
        switch (section) {
        case Section::Tables:
            if (pair.Is("  0", "TABLE")) {
                DxfPair name;
                if (in.Next(name))
                    table = name.value;
            } else if (pair.Is("  0", "ENDTAB")) {
                table.clear();
            } else if (table == "APPID") {
                // The last 330 wins: the table's own owner comes first, then the entries', whose
                // owner is the table itself.
                if (pair.code == "330")
                    rewrite.appTableHandle = pair.value;
                else if (pair.code == "  2")
                    for (std::size_t i = 0; i < kApplications.size(); ++i)
                        if (pair.value == kApplications[i])
                            rewrite.appRegistered[i] = true;
            }
            break;
        case Section::Blocks:
            if (pair.code == "  2")
                if (Element* element = rewrite.Find(pair.value))
                    ScanElementBlock(*element, pair.value, in);
            break;
        case Section::Entities:
            if (pair.Is("  0", "INSERT"))
                ScanReference(rewrite, in);
            else if (IsHandleCode(pair.code))
                if (auto handle = HexValue(pair.value))
                    rewrite.highestHandle = std::max(rewrite.highestHandle, *handle);
            break;
        default:
            break;
        }
    }
    // All three must hold: a file that stops in the middle of ENTITIES has neither its ENDSEC nor
    // its EOF, so the caller reports it as damaged before any output is written.
    return rewrite.sawEof && !rewrite.openSection && !in.CutAtEnd();
}

}  // namespace kxceq::import_dxf
