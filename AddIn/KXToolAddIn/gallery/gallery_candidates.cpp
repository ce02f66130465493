#include "AddIn/KXToolAddIn/gallery/gallery_candidates.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>
#include <system_error>

namespace kxtool {

namespace {

bool IsPartDrawing(const std::filesystem::path& file)
{
    const std::wstring extension = host::ToUpperAscii(host::PathToText(file.extension()));
    return extension == L".DXF" || extension == L".KXF";
}

void Walk(const std::filesystem::path& folder, std::vector<GalleryCandidate>& found)
{
    std::error_code ec;
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    for (const std::filesystem::path& entry : entries) {
        if (std::filesystem::is_directory(entry, ec)) {
            Walk(entry, found);
            continue;
        }
        if (!IsPartDrawing(entry))
            continue;
        const std::wstring stem = host::PathToText(entry.stem());
        const std::size_t hyphen = stem.rfind(L'-');
        if (hyphen == std::wstring::npos)
            continue;
        const std::filesystem::path table =
            entry.parent_path() / host::ToPath(stem.substr(0, hyphen) + L".csv");
        if (!std::filesystem::is_regular_file(table, ec))
            continue;
        found.push_back({entry, table, stem.substr(hyphen + 1, 2)});
    }
}

}  // namespace

std::vector<GalleryCandidate> GalleryCandidates(const std::filesystem::path& folder)
{
    std::vector<GalleryCandidate> found;
    Walk(folder, found);
    return found;
}

}  // namespace kxtool
