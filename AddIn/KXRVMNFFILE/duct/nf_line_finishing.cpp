// Duct line finishing: orientation, lengths, names and numbers.
#include "AddIn/KXRVMNFFILE/duct/nf_line_finishing.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/duct/nf_neighbours.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"

#include "host/base/numbers.h"

#include <array>
#include <cmath>
#include <utility>

namespace nf_line_finishing_detail {

using kxrvmnf::ExportElementCount;
using kxrvmnf::ExportElement;
using kxrvmnf::ExportLink;

// The members of a line that its ends are oriented along.
std::vector<int> OrientedMembers(const std::vector<int>& line)
{
    std::vector<int> members;
    for (const int e : line) {
        // Indices outside the export list are passed over before ExportElement or ExportLink is
        // asked for them.
        if (!kxrvmnf::IsExportElement(e))
            continue;
        const NfDuctElement& x = ExportElement(e);
        const int mounting = ExportLink(e).outletMounting;
        // Attached members hang on a host and would break the chain of ends, so they are left out.
        // A P360 or P361 outlet of mounting 1 or 2 stays in even when it is attached.
        if (x.attached == 0 ||
            ((mounting == 1 || mounting == 2) &&
             (x.shapeProgram == L"P360" || x.shapeProgram == L"P361")))
            members.push_back(e);
    }
    return members;
}

// Renames the elbow only when values[5] exceeds values[0] and values[2] is exactly one of the four
// angles: 45 gives "R45SL" and nine blanks, while 50 keeps the name it had. The nine blanks bring
// the name to 14 characters, the length of "CIRC TO RECT  ".
void SlopedElbowName(NfDuctElement& x)
{
    if (!(x.values[5] > x.values[0]))
        return;
    for (const int angle : {30, 45, 60, 90})
        if (x.values[2] == angle) {
            x.nfName = L"R" + std::to_wstring(angle) + L"SL" + std::wstring(9, L' ');
            return;
        }
}

int LineNumberOf(int element)
{
    const auto& names = kxrvmnf::ExportData().names;
    // An element without an entry in the names list counts as line number 0.
    if (element < 0 || element >= static_cast<int>(names.size()))
        return 0;
    return static_cast<int>(host::WtoF(names[static_cast<std::size_t>(element)].lineNumber));
}

// The system an element's line belongs to, as its line's name begins: the system letter and the
// system code.
std::wstring SystemOf(int element)
{
    const auto& names = kxrvmnf::ExportData().names;
    if (element < 0 || element >= static_cast<int>(names.size()))
        return {};
    const NfDuctNames& name = names[static_cast<std::size_t>(element)];
    // The bar keeps the two parts apart, so that letter "A" with code "B1" does not equal letter
    // "AB" with code "1".
    return name.systemLetter + L"|" + name.systemCode;
}

}  // namespace nf_line_finishing_detail

// Settles each line pair by pair, so that when a pair is done d has been turned to follow c, and d
// is then the c of the next pair. Lines with fewer than two oriented members are left unchanged.
void NfLine_OrientEnds(const kxrvmnf::NfLineTable& lines, int mode)
{
    using namespace nf_line_finishing_detail;
    for (int line = 0; line < lines.LineCount(); ++line) {
        const std::vector<int> members = OrientedMembers(lines.Line(line));
        for (std::size_t n = 0; n + 1 < members.size(); ++n) {
            const int c = members[n], d = members[n + 1];
            std::array<bool, 8> flags{};
            NfDuct_EndMatches(mode, c, d, -1, flags);
            // Only the first member may still be turned to suit its follower; a later c was
            // already settled as the d of the pair before. The swap moves c's coordinates, so the
            // flags have to be taken again.
            if (n == 0 && (flags[0] || flags[1])) {
                NfDuct_SwapEnds(c, mode);
                NfDuct_EndMatches(mode, c, d, -1, flags);
            }
            // flags[2] says that c's end is at d's start. With c running from x 0 to 100 and d
            // from 200 to 100 it is false, and the swap makes d run from 100 to 200.
            if (!flags[2])
                NfDuct_SwapEnds(d, mode);
            const std::wstring& code = ExportElement(d).shapeProgram;
            // Members are handled in line order, so several such pieces in a row all pass on the
            // code of the element ahead of them.
            if (code == L"LMDP011" || code == L"LMDP011S")
                ExportElement(d).airFlowCode = ExportElement(c).airFlowCode;
        }
    }
}

// Copies the start as it stands at this moment. NfDuct_SwapEnds does not move the middle, so the
// ends must be oriented first.
void NfLine_SetHopperMiddles()
{
    using namespace nf_line_finishing_detail;
    for (int e = 0; e < ExportElementCount(); ++e) {
        const std::wstring& code = ExportElement(e).shapeProgram;
        if (code == L"LJD110" || code == L"LJD111" || code == L"LJD411")
            ExportElement(e).middle = ExportElement(e).start;
    }
}

void NfLine_SetTeeExtraPoint()
{
    using namespace nf_line_finishing_detail;
    constexpr double kPastMiddle = 225.0;
    for (int e = 0; e < ExportElementCount(); ++e) {
        NfDuctElement& x = ExportElement(e);
        if (x.shapeProgram != L"LJD440" || x.variantFlag != 0)
            continue;
        host::Vector3d along;
        NfGeo_UnitVector(x.start, x.end, along);
        // With along at (1, 0, 0) and the middle at (1000, 0, 0) the extra point is (1225, 0, 0).
        // The direction follows start and end, so this too needs oriented ends.
        x.extra = {x.middle.x + kPastMiddle * along.x, x.middle.y + kPastMiddle * along.y,
                   x.middle.z + kPastMiddle * along.z};
    }
}

void NfLine_FlipBranchOutlets()
{
    using namespace nf_line_finishing_detail;
    for (int e = 0; e < ExportElementCount(); ++e) {
        const int owner = ExportLink(e).owner;
        if (ExportLink(e).outletMounting != 2 || !kxrvmnf::IsExportElement(owner))
            continue;
        NfDuctElement& x = ExportElement(e);
        // The start is kept from before the swap, because the reversal mark depends on whether
        // that point, not the new start, meets the owner's start. A second call would swap the
        // points back.
        const host::Point3d oldStart = x.start;
        std::swap(x.start, x.branch);
        if (NfGeo_SamePoint(oldStart, ExportElement(owner).start, 2) == 1)
            ExportLink(e).reversalMark = L"1";
    }
}

void NfLine_SetStraightLengths()
{
    using namespace nf_line_finishing_detail;
    for (int e = 0; e < ExportElementCount(); ++e) {
        if (ExportLink(e).kind != 4 && ExportLink(e).kind != 5)
            continue;
        NfDuctElement& x = ExportElement(e);
        // Elements of shape 1 use values[0] and values[1] for their two sizes, so their length
        // goes to values[2]; for other shapes it goes to values[1].
        x.values[x.shape == 1 ? 2 : 1] = NfGeo_Distance(x.start, x.end);
    }
}

// Relies on endsSwapped as left by the orientation. It must run once per export, since a second
// pass would change the signs and exchange the values again.
void NfLine_FinishNames()
{
    using namespace nf_line_finishing_detail;
    for (int e = 0; e < ExportElementCount(); ++e) {
        NfDuctElement& x = ExportElement(e);
        auto& v = x.values;
        const std::wstring& k = x.nfKind;
        const std::wstring& c = x.shapeProgram;
        if (x.endsSwapped == 0) {
            if (k == L"RED ") {
                // A reducer that was not turned changes the sign of v[3]; a turned one keeps v[3]
                // and changes v[4] instead, after its end values have traded places.
                v[3] = -v[3];
            } else if (c == L"LJD411") {
                v[4] = -v[4];
                v[5] = -v[5];
            } else if (k == L"REDE") {
                SlopedElbowName(x);
            }
            continue;
        }
        if (k == L"RED ") {
            std::swap(v[0], v[6]);
            std::swap(v[1], v[5]);
            v[4] = -v[4];
        } else if (k == L"CRNR") {
            std::swap(v[3], v[4]);
        } else if (k == L"REDE") {
            std::swap(v[0], v[5]);
            std::swap(v[1], v[4]);
            v[6] = -v[6];
            v[7] = -v[7];
            // Called after the exchange, so the slope test sees the new order: v[0] 500 and v[5]
            // 300 become 300 and 500, and the elbow gets its sloped name.
            SlopedElbowName(x);
        } else if (k == L"DRD ") {
            std::swap(v[0], v[1]);
        } else if (k == L"DTEE" || k == L"DYBR") {
        } else if (c == L"LJD111") {
            // LJD111 changes these signs when turned, LJD411 when not turned, so the two
            // conditions must not be merged.
            v[4] = -v[4];
            v[5] = -v[5];
            x.nfName = L"CIRC TO RECT  ";
        } else if (c == L"LJD411") {
            x.nfName = L"CIRC TO RECT  ";
        }
    }
}

void NfLine_Number(const kxrvmnf::NfLineTable& lines)
{
    using namespace nf_line_finishing_detail;
    for (int line = 0; line < lines.LineCount(); ++line) {
        const std::vector<int>& members = lines.Line(line);
        // a is the offset added to a member's position in the line, b the number of the last
        // member that is not attached.
        int a = 1, b = 0;
        for (std::size_t j = 0; j < members.size(); ++j) {
            const int e = members[j];
            if (!kxrvmnf::IsExportElement(e))
                continue;
            NfDuctElement& x = ExportElement(e);
            x.number = a + static_cast<int>(j);
            if (x.attached != 0) {
                const int owner = ExportLink(e).owner;
                // The owner's number is read here, so the owner must stand earlier in the line. b
                // is left alone, so the next run member still refers to the run member before this
                // one.
                x.previousNumber = kxrvmnf::IsExportElement(owner) ? ExportElement(owner).number : 0;
            } else {
                x.previousNumber = b;
                b = x.number;
            }
            // These tees leave numbers free behind them. In the line duct, LJD140, duct the
            // numbers are 1, 2 and 5; with an LJD150 whose two parameters are 500 and 400 the last
            // would be 6.
            if (x.shapeProgram == L"LJD140")
                a += 2;
            else if (x.shapeProgram == L"LJD150")
                a += std::abs(x.parameterValues[8] - x.parameterValues[9]) < 0.5 ? 2 : 3;
        }
    }
}

int NfLine_CheckDuplicateNumbers(const kxrvmnf::NfLineTable& lines, CKXNFDlg& dialog)
{
    using namespace nf_line_finishing_detail;
    // Lines of two systems may share a number: each system numbers its own lines, and the
    // system's letter and code lead the line's name, so their files stay apart. Two lines of
    // one system with one number would write one file.
    std::vector<std::pair<std::wstring, int>> numbers;
    // The first member speaks for its whole line; empty lines have none and are skipped.
    for (int line = 0; line < lines.LineCount(); ++line)
        if (!lines.Line(line).empty()) {
            const int first = lines.Line(line).front();
            numbers.emplace_back(SystemOf(first), LineNumberOf(first));
        }
    for (std::size_t i = 0; i < numbers.size(); ++i)
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            if (numbers[i] != numbers[j])
                continue;
            dialog.SetDuplicatedLineNumber(numbers[i].second);
            // Goes through all export elements, not just the two lines, so an element outside them
            // with the same system and number is listed too.
            for (int e = 0; e < ExportElementCount(); ++e)
                if (LineNumberOf(e) == numbers[i].second && SystemOf(e) == numbers[i].first)
                    dialog.Problems().push_back({ExportElement(e).entity, -6});
            // Ends at the first pair found; a second duplicated number shows up only once this one
            // is resolved.
            return -6;
        }
    return 0;
}
