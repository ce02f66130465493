// Finding a part's drawing beside its path and reading its file.
#include "kxcomn/data/dxf/dxf_reader.h"

#include "host/base/atomic_file.h"
#include "host/base/file_open_count.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/dxf/read_counter.h"

#include <filesystem>
#include <fstream>

namespace kxcomn {

namespace {

constexpr std::string_view kBinaryFileSentinel = "AutoCAD Binary DXF";
// A part drawing is a symbol of a few kilobytes; a file of many megabytes is a damaged copy (a
// drawing's entities repeated), not a part.
constexpr std::uintmax_t kMaxFileBytes = 16u * 1024 * 1024;

bool Exists(const std::wstring& path)
{
    const auto found = host::FindCaseless(path);
    std::error_code ec;
    return found && std::filesystem::is_regular_file(*found, ec);
}

// Whether anything at all is there under the name: a file, a folder, or a link, followed or not.
bool NamesADrawingEntry(const std::wstring& path)
{
    const std::filesystem::path entry = host::NormalizePath(path);
    std::error_code ec;
    return !entry.empty() && std::filesystem::exists(std::filesystem::symlink_status(entry, ec));
}

}  // namespace

DxfFileReader::DxfFileReader(const std::wstring& path, int layer13, int layer15, int layer9)
    : m_layer13(layer13), m_layer15(layer15), m_layer9(layer9)
{
    Guard([&] { LoadDxf(path); });
}

int DxfFileReader::DxfExistOrNot(const std::wstring& path, std::wstring& resolved)
{
    // The file name alone is split at its last dot: a dot in a folder's name must not change
    // the file looked up. A name without a dot has no base.
    const std::wstring extension = host::SplitPath(path).extension;
    const std::wstring base =
        extension.empty() ? std::wstring() : path.substr(0, path.size() - extension.size());
    m_sourceKind = DXF_SOURCE_DXF;
    // A folder or a broken link under the DXF's name is that part's drawing, which cannot be
    // read: the load says why, rather than taking another file or nothing in silence.
    if (Exists(base + L".dxf") || NamesADrawingEntry(base + L".dxf")) {
        resolved = base + L".dxf";
        return 1;
    }
    if (Exists(base + L".kxf")) {
        resolved = base + L".kxf";
        m_sourceKind = DXF_SOURCE_FIGURE;
        return 2;
    }
    resolved = base + L".dwg";
    if (Exists(resolved)) {
        m_sourceKind = DXF_SOURCE_DRAWING;
        return 3;
    }
    return 0;
}

int DxfFileReader::IsAscii(const std::wstring& path)
{
    const auto found = host::FindCaseless(path);
    if (!found)
        return 1;
    host::NoteFileOpen();
    std::ifstream in(*found, std::ios::binary);
    char start[18] = {};
    in.read(start, sizeof start);
    if (in.gcount() < static_cast<std::streamsize>(sizeof start))
        return 1;
    return std::string_view(start, sizeof start) == kBinaryFileSentinel ? 0 : 1;
}

bool DxfFileReader::ReadFile(const std::wstring& path)
{
    m_sourceName = path;
    const std::filesystem::path entry = host::NormalizePath(path);
    std::error_code ec;
    const auto size = std::filesystem::file_size(entry, ec);
    if (!ec && size > kMaxFileBytes) {
        FailWhole(L"the file is larger than a part drawing can be (" + std::to_wstring(size) +
                  L" bytes)");
        return false;
    }
    // The host's reader words why a file cannot be read (a folder, a link that loops) and counts
    // the open.
    auto bytes = host::ReadFileBytes(entry);
    if (!bytes) {
        m_loadError = bytes.error().message;
        m_atEnd = true;
        return false;
    }
    m_bytes = std::move(*bytes);
    host::dxf::CountDrawingFileRead();
    return true;
}

void DxfFileReader::LoadDxf(const std::wstring& path)
{
    switch (DxfExistOrNot(path, m_resolvedPath)) {
        case 1:
            if (ReadFile(m_resolvedPath))
                LoadLoadedBytes(false);
            break;
        case 2:
            m_textMode = 1;
            if (ReadFile(m_resolvedPath))
                LoadLoadedBytes(true);
            break;
        case 3:
            m_sourceName = m_resolvedPath;
            Fail(L"drawing (.dwg) files cannot be read; save the part as DXF beside it");
            break;
        default:
            m_sourceName = path;
            m_loadError = path + L": no part drawing (.dxf, .kxf or .dwg) of this name";
            break;
    }
}

}  // namespace kxcomn
