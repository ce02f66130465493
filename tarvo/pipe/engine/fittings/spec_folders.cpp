// Spec folders of fittings.
#include "tarvo/pipe/engine/fittings/spec_folders.h"

#include "tarvo/pipe/engine/fittings/fitting_tables.h"
#include "tarvo/pipe/engine/fittings/part_drawings.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "tarvo/common/settings_access.h"

#include "host/base/paths.h"
#include "host/base/text.h"

namespace tarvo::pipe {
namespace {

// The folder an entry names: the text after its last ",", "/" written "\".
std::wstring EntryFolder(const std::wstring& entry)
{
    // "E1,EL/90" gives "EL\90"; an entry without a comma is taken whole.
    const std::size_t comma = entry.rfind(L',');
    std::wstring folder = comma == std::wstring::npos ? entry : entry.substr(comma + 1);
    host::ReplaceAll(folder, L"/", L"\\");
    return folder;
}

// "45" put before the folder's last name.
std::wstring With45(const std::wstring& folder)
{
    // An empty folder stays empty; otherwise a bare "45" would pass the callers' empty test as a
    // real folder.
    if (folder.empty())
        return {};
    // "EL\90" becomes "EL\4590", and "90" without a separator becomes "4590".
    const std::size_t slash = folder.rfind(L'\\');
    return slash == std::wstring::npos ? L"45" + folder
                                       : folder.substr(0, slash + 1) + L"45" +
                                             folder.substr(slash + 1);
}

// Keeps the trailing "\" so that a name can be appended directly; a folder without a separator
// gives an empty text.
std::wstring DirectoryOf(const std::wstring& folder)
{
    const std::size_t slash = folder.rfind(L'\\');
    return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash + 1);
}

// Once this is true, both the palette and the palette reads are non-null, which
// PipeComn_SpecTableFolder relies on when it dereferences them without another test.
bool SpecInForce(CPipeView* palette)
{
    const PipePaletteReads* reads = PaletteReads();
    return palette != nullptr && reads != nullptr && reads->SpecActive(*palette);
}

// The file name of a path (after its last separator) and the folder part before it.
std::size_t FileNameStart(const std::wstring& path)
{
    // Accepts both separators, since part paths arrive here without the "/" to "\" change that
    // EntryFolder makes.
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? 0 : slash + 1;
}

}  // namespace

std::wstring SpecKeyFolder(const std::wstring& key, const std::wstring& elbows,
                           const std::wstring& tees, const std::wstring& others)
{
    const std::wstring elbow = EntryFolder(elbows);
    const std::wstring tee = EntryFolder(tees);
    const std::wstring other = EntryFolder(others);
    if (key == L"L" || key == L"LL")
        return elbow;
    if (key == L"45L" || key == L"45LL")
        return With45(elbow);
    if (key == L"T")
        return tee;
    if (key == L"Y")
        return With45(tee);
    if (key == L"S")
        return other;
    // Replaces the last name: "GR\S" gives "GR\SE". The empty test keeps a missing entry from
    // turning into a plain "SE".
    if (key == L"SE")
        return other.empty() ? std::wstring() : DirectoryOf(other) + L"SE";
    return {};
}

void InstallSpecTableLookup()
{
    SetSpecTableLookup(&PipeComn_SpecTableFolder);
}

}  // namespace tarvo::pipe

std::wstring PipeComn_SpecTableFolder(CPipeView* palette, const std::wstring& key)
{
    using namespace tarvo::pipe;
    if (!SpecInForce(palette))
        return {};
    const std::wstring index = RoutePartsFolder();
    if (index.empty())
        return {};
    const PipePaletteReads* reads = PaletteReads();
    const std::wstring folder =
        SpecKeyFolder(key, reads->SpecEntry(*palette, 1), reads->SpecEntry(*palette, 2),
                      reads->SpecEntry(*palette, 3));
    if (folder.empty())
        return {};
    const std::wstring base = tarvo::JoinPath(index, folder);
    // The ".csv" serves only for the test; the base is returned without an extension so that
    // callers can append a view such as "-01.dxf".
    return host::PathExists(base + L".csv") ? base : std::wstring();
}

void PipeComn_SpecPartPath(CPipeView* palette, std::wstring& path)
{
    const std::size_t nameStart = tarvo::pipe::FileNameStart(path);
    const std::size_t dash = path.rfind(L'-');
    // A dash that occurs only in a directory name does not end a key, so such a path stays as it
    // is.
    if (dash == std::wstring::npos || dash < nameStart)
        return;
    // For "P\45L-01.dxf" the name starts at 2 and the last dash is at 5, so the key is "45L" and
    // "-01.dxf" is kept behind the new base.
    const std::wstring base =
        PipeComn_SpecTableFolder(palette, path.substr(nameStart, dash - nameStart));
    if (!base.empty())
        path = base + path.substr(dash);
}

void PipeComn_SpecDragText(dragdata*, std::wstring& text, CPipeView* palette)
{
    if (!tarvo::pipe::SpecInForce(palette))
        return;
    host::StringList words = host::Split(text, L" ", false);
    if (words.size() < 2)
        return;
    const std::wstring& part = words[1];
    // A copy, so cutting the extension leaves the word itself untouched until the spec base is
    // known to exist.
    std::wstring name = part.substr(tarvo::pipe::FileNameStart(part));
    const std::size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.resize(dot);
    const host::StringList pieces = host::Split(name, L"-");
    // Exactly one dash is accepted here, so "A-B-01" is left alone, whereas PipeComn_SpecPartPath
    // cuts at the last dash and would take "A-B" as the key.
    if (pieces.size() != 2)
        return;
    const std::wstring base = PipeComn_SpecTableFolder(palette, pieces[0]);
    if (base.empty())
        return;
    // "X P\L-01.dxf 50" becomes "X <base>-01.dxf 50*SPEC"; with only two words the mark follows
    // ".dxf" directly.
    words[1] = base + L"-" + pieces[1] + L".dxf";
    words.back() += L"*SPEC";
    text = host::Join(words, L" ");
}
