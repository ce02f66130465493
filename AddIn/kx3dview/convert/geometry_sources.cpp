// Where a part's 3D geometry comes from: a ready 3D part drawing named by an attribute, a row of
// a parametric part table, the outside diameter of a pipe size from its material table.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/convert/conversion_support.h"
#include "AddIn/kx3dview/parts/pass_reads.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tables/sleeve_tables.h"
#include "AddIn/kx3dview/tables/splitter.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/result.h"

namespace kx3d {

namespace {

bool EndsWith(const std::wstring& text, std::wstring_view end)
{
    // The length test comes first because the unsigned subtraction would wrap for a text shorter
    // than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The data lines of a "|" table, comments and empty lines left out, each split and trimmed.
std::vector<host::StringList> DataRows(const host::StringList& lines, std::size_t from)
{
    std::vector<host::StringList> rows;
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::wstring line = host::Trim(lines[i]);
        // Testing after the trim means an indented # line is a comment too, and a line of blanks
        // counts as empty.
        if (line.empty() || line.front() == L'#')
            continue;
        rows.push_back(SplitTrimmed(line, L'|'));
    }
    return rows;
}

// The file, or for a drawing name the ".dxf" beside it, as the drawing reader reads drawings.
bool DrawingFileExists(const std::wstring& path)
{
    if (FileExists(path))
        return true;
    // Only the test uses the lowered copy; the rest of the path keeps its case, so "A.DWG" is
    // looked for as "A.dxf".
    const std::wstring lower = host::ToLowerAscii(path);
    return (EndsWith(lower, L".dwg") || EndsWith(lower, L".dwt")) &&
           FileExists(path.substr(0, path.size() - 4) + L".dxf");
}

void LogRefusedName(const Ckx2dparts& part, const wchar_t* what, const std::wstring& name)
{
    host::LogLine(L"3D: part " + part.handleText() + L": " + what + L" \"" + name +
                  L"\" is not a name below its folder; refused");
}

// The insulation allowance of a parametric pipe part (pipe sleeve table, or S475).
double ParamRowAllowance(const Ckx2dparts& part)
{
    if (ModeState().conversionMode == 0)
        return 0.0;
    std::wstring sbnm = part.attribute(L"SBNM");
    const std::wstring ssp1 = host::Format(L"%d", host::WtoI(part.attribute(L"SSP1")));
    std::wstring kind = part.attribute(L"S467");
    std::wstring thickness = part.attribute(L"S475");
    // A nonzero S475 on the part wins over its S467. Clearing the loser leaves at most one of the
    // two set for the steps below.
    if (host::WtoF(thickness) != 0.0) {
        kind.clear();
    } else {
        thickness.clear();
        if (IsDashOrEmpty(kind))
            kind.clear();
    }
    // Neighbours are asked only when the part itself has neither value. SBNM is taken along with
    // the neighbour's S467, while the size in ssp1 stays the part's own.
    if (kind.empty() && thickness.empty()) {
        for (const Ckx2dparts::ConnectInfo& c : part.connections) {
            if (c.connectedHandle.empty())
                continue;
            Ckx2dparts neighbour(part.database, c.connectedHandle);
            if (!neighbour.load())
                continue;
            kind = neighbour.attribute(L"S467");
            sbnm = neighbour.attribute(L"SBNM");
            const double s475 = neighbour.attributeNumber(L"S475");
            if (s475 > 0) {
                // A neighbour's S475 of 25 gives an allowance of 50. It ends the search and clears
                // the kind, so that the thickness decides at the end.
                thickness = host::Format(L"%g", 2 * s475);
                kind.clear();
                break;
            }
            thickness.clear();
            if (IsDashOrEmpty(kind))
                kind.clear();
        }
    }
    // A kind is turned into its code and looked up in the sleeve table with SBNM and size; a size
    // not found there means no allowance.
    if (!kind.empty()) {
        std::wstring code;
        FindAttributeParameter(L"S467", kind, code);
        double first = 0, second = 0;
        return FindPipeSleeveSize(sbnm, code, ssp1, first, second) ? first : 0.0;
    }
    return host::WtoF(thickness);
}

}  // namespace

// Tries the named drawing, then a .kxp of the same name for a .dwg. Once the name is accepted,
// modelFileName holds an existing file on true and is empty on false; an empty or refused name
// leaves it untouched.
bool Ckx2dparts::findPartDrawing()
{
    const Cenv3d& env = Env();
    const std::wstring name = attribute(env.parts3d);
    if (name.empty())
        return false;
    // The attribute's text is joined to the drawing folder below, so it has to be checked before
    // any path is built from it.
    if (!IsSafeRelativeName(name)) {
        LogRefusedName(*this, L"3D part drawing", name);
        return false;
    }
    modelFileName = env.dwgdir + name;
    if (DrawingFileExists(modelFileName))
        return true;
    // The length guard keeps the subtraction from wrapping on paths shorter than four characters.
    // Names with another ending have no .kxp to fall back on.
    if (host::ToLowerAscii(modelFileName.substr(modelFileName.size() >= 4 ? modelFileName.size() - 4 : 0)) != L".dwg") {
        modelFileName.clear();
        return false;
    }
    modelFileName.replace(modelFileName.size() - 3, 3, L"kxp");
    if (FileExists(modelFileName))
        return true;
    modelFileName.clear();
    return false;
}

// Finds the row whose first column equals the key attribute exactly; the second column names the
// shape and the later ones become shape parameters under their header names. The first matching
// row decides, even when its name is then refused.
bool Ckx2dparts::convParamRow()
{
    const Cenv3d& env = Env();
    const std::wstring key = attribute(env.elbowParam);
    if (key.empty())
        return false;
    const std::wstring table = pipeTableFile();
    if (table.empty())
        return false;
    // The check covers what follows pipedir, so the table path has to begin with that folder;
    // substr throws if the path is shorter than it.
    if (!IsSafeRelativeName(table.substr(env.pipedir.size()))) {
        LogRefusedName(*this, L"parametric table", table.substr(env.pipedir.size()));
        return false;
    }
    const auto lines = ReadRawLines(table);
    if (!lines || lines->empty())
        return false;
    // The header is the file's very first line, taken without the comment filter, so a # line
    // placed above it would be read as the column names.
    const host::StringList header = SplitTrimmed(host::Trim((*lines)[0]), L'|');
    if (header.size() < 3)
        return false;

    const double allowance = ParamRowAllowance(*this);
    // Stored before the rows are searched, so the shared allowance changes even when no row
    // matches.
    InsulationAllowance() = allowance;

    for (const host::StringList& row : DataRows(*lines, 1)) {
        if (row.size() < 3 || row[0] != key)
            continue;
        std::wstring name = row[1];
        if (!IsSafeRelativeName(name)) {
            LogRefusedName(*this, L"3D part", name);
            return false;
        }
        shapeName = name;
        const bool pass = ModeState().insulationPass != 0;
        // Stops at the shorter of row and header: surplus values have no name, and missing ones
        // set no parameter.
        for (std::size_t i = 2; i < row.size() && i < header.size(); ++i) {
            std::wstring value = row[i];
            const std::wstring column = host::ToUpperAscii(header[i]);
            // With an allowance of 50, a D of 100 becomes 150 and an L of 200 becomes 225. Columns
            // are compared in upper case, but the parameter keeps the header's own spelling.
            if (pass) {
                if (column == L"D" || column == L"D1" || column == L"D2" || column == L"A" ||
                    column == L"A1" || column == L"A2")
                    value = NumberText(host::WtoF(value) + allowance);
                else if (column == L"L")
                    value = NumberText(host::WtoF(value) + allowance * 0.5);
            }
            shapeParameters[header[i]] = value;
        }
        shapeName = host::ToLowerAscii(shapeName);
        // Only these endings set modelFileName; for another shape file it stays as it was.
        if (EndsWith(shapeName, L".dwg") || EndsWith(shapeName, L".kxp"))
            modelFileName = env.dwgdir + shapeName;
        return true;
    }
    return false;
}

std::wstring Ckx2dparts::materialTableName() const
{
    return linkFields.size() > 4 ? linkFields[4] + L"-RT.csv" : std::wstring();
}

// Makes no lookup of its own: it is meant for a size already known to have failed, and the last
// message also covers a table that could not be read.
std::wstring Ckx2dparts::materialSizeMissing(const wchar_t* what, const std::wstring& size) const
{
    const Cenv3d& env = Env();
    if (size.empty())
        return std::wstring(what) + L" without a size (" + env.rParam + L")";
    if (linkFields.size() <= 4 || linkFields[4].empty())
        return std::wstring(what) + L" without a material in its link record";
    return std::wstring(what) + L" size \"" + size + L"\" is not in the pipe's material table " +
           materialTableName();
}

std::wstring Ckx2dparts::materialSizeValue(const std::wstring& size, int column) const
{
    std::wstring wanted = size;
    // Columns count from 1: for "100x50", column 2 looks up "50", and column 0 looks up the whole
    // text.
    if (column > 0) {
        const host::StringList pieces = host::Split(size, L"x");
        if (pieces.size() < static_cast<std::size_t>(column))
            return {};
        wanted = host::Trim(pieces[static_cast<std::size_t>(column - 1)]);
    }
    // A part without a material has no table to look in: its callers say what it lacks.
    if (linkFields.size() <= 4 || linkFields[4].empty())
        return {};
    const std::wstring& material = linkFields[4];
    if (!IsSafeRelativeName(material)) {
        LogRefusedName(*this, L"material table", material);
        return {};
    }
    const std::wstring table = Env().matProp2ddir + materialTableName();
    // The line break keeps path and size apart in the key, so two different pairs do not run
    // together into one.
    const std::wstring key = table + L'\n' + wanted;
    if (const std::wstring* kept = FindPassTableAnswer(key))
        return *kept;
    std::wstring value;
    if (const auto lines = ReadRawLines(table))
        for (const host::StringList& row : DataRows(*lines, 0))
            if (row.size() > 2 && row[0] == wanted) {
                value = row[2];
                break;
            }
    // An empty answer is kept as well, so a missing size or table is not read again for each part
    // that asks.
    KeepPassTableAnswer(key, value);
    return value;
}

}  // namespace kx3d
