#include "AddIn/KXCeq/export/export_dxf_rewrite.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/export/ceq_writer.h"
#include "AddIn/KXCeq/export/export_dxf_reader.h"

#include "host/base/atomic_file.h"
#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/dxf/dxf_file.h"

#include <chrono>
#include <ctime>
#include <future>
#include <map>
#include <memory>
#include <system_error>
#include <utility>

namespace kxceq {
namespace {

namespace fs = std::filesystem;

std::string Narrow(const std::wstring& ascii)
{
    return std::string(ascii.begin(), ascii.end());
}

bool IsNameLine(std::string_view line)
{
    return line.starts_with("*U") || (line.size() == 20 && (line[0] == 'D' || line[0] == 'P'));
}

// The renamed text handed to the file in pieces of about kRenamedChunkBytes: a drawing of
// solids is some hundred MB, and a whole copy of it beside the source would double the memory.
// Each full piece is written on a thread of its own while the next is made, so the copy into the
// file's pages and the making of the lines take turns no more.
constexpr std::size_t kRenamedChunkBytes = std::size_t{4} << 20;

class ChunkedFileText {
public:
    explicit ChunkedFileText(host::AtomicFile& file) : m_file(file)
    {
        m_piece.reserve(kRenamedChunkBytes + 4096);
    }
    ~ChunkedFileText() { Finished(); }
    ChunkedFileText(const ChunkedFileText&) = delete;
    ChunkedFileText& operator=(const ChunkedFileText&) = delete;

    void Line(std::string_view line)
    {
        m_piece.append(line).append("\r\n");
        if (m_piece.size() >= kRenamedChunkBytes)
            Hand();
    }
    // True when every piece went to the file.
    bool Flush()
    {
        Hand();
        Finished();
        return m_written;
    }

private:
    using Written = std::pair<bool, std::string>;  // the write went well; its piece, for reuse

    // The piece goes to the file; the one handed before must be written first.
    void Hand()
    {
        if (m_piece.empty())
            return;
        std::string next = Finished();
        if (!m_written) {
            m_piece.clear();
            return;
        }
        next.clear();
        next.reserve(kRenamedChunkBytes + 4096);
        auto piece = std::make_shared<std::string>(std::move(m_piece));
        try {
            m_writing = std::async(std::launch::async, [&file = m_file, piece] {
                const bool ok = host::Succeeded(file.Write(*piece));
                return Written(ok, std::move(*piece));
            });
        } catch (const std::system_error&) {
            // No thread to be had: written here.
            m_written = host::Succeeded(m_file.Write(*piece));
        }
        m_piece = std::move(next);
    }

    // Waits for the piece being written; the storage it took, emptied of use.
    std::string Finished()
    {
        if (!m_writing.valid())
            return {};
        Written done = m_writing.get();
        m_written = m_written && done.first;
        return std::move(done.second);
    }

    host::AtomicFile& m_file;
    std::string m_piece;
    std::future<Written> m_writing;
    bool m_written = true;
};

// Writes the source's lines with every exported block name replaced; lines end in CR LF.
bool WriteRenamedText(std::span<const std::string_view> source,
                      const std::map<std::string, std::string>& names, host::AtomicFile& file)
{
    ChunkedFileText out(file);
    std::size_t piece = 0;
    std::size_t at = 0;
    auto nextLine = [&](std::string_view& line) {
        while (piece < source.size() && at >= source[piece].size()) {
            ++piece;
            at = 0;
        }
        if (piece >= source.size())
            return false;
        const std::string_view text = source[piece];
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        at = end + 1;
        return true;
    };
    std::string_view line;
    while (nextLine(line)) {
        auto named = IsNameLine(line) ? names.find(std::string(line)) : names.end();
        if (named == names.end()) {
            out.Line(line);
            continue;
        }
        out.Line(named->second);
        std::string_view code;
        if (!nextLine(code))
            break;
        out.Line(code);
        std::string_view flags;
        if (code == " 70" && nextLine(flags))
            out.Line("     0");  // the block is no longer anonymous
    }
    return out.Flush();
}

// The target read by the host, passed through the 2004 form in memory and written in version.
bool ConvertVersion(const fs::path& target, const std::wstring& version)
{
    auto read = host::dxf::Read(target);
    if (!read)
        return false;
    host::dxf::WriteOptions as2004;
    as2004.version = L"AC1018";
    auto text = host::dxf::WriteText(read->db, as2004);
    if (!text)
        return false;
    auto again = host::dxf::ReadText(*text, host::PathToText(target));
    if (!again)
        return false;
    host::dxf::WriteOptions options;
    options.version = version;
    return static_cast<bool>(host::dxf::Write(again->db, target, options));
}

}  // namespace

std::wstring DxfVersionName(int choice)
{
    switch (choice) {
    case 1: return L"AC1027";
    case 2: return L"AC1018";
    case 3: return L"AC1015";
    case 4: return L"AC1009";
    default: return {};
    }
}

std::wstring ExportStampNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    wchar_t text[32];
    std::wcsftime(text, std::size(text), L"%Y%m%d%H%M", &local);
    return text;
}

fs::path FreeBackupName(const fs::path& target, const wchar_t* ext, const wchar_t* alsoFree)
{
    const fs::path stem = target.parent_path() / target.stem();
    auto isFree = [&](const fs::path& name) {
        std::error_code ec;
        if (fs::exists(name, ec))
            return false;
        if (alsoFree != nullptr) {
            fs::path other = name;
            other.replace_extension(alsoFree);
            if (fs::exists(other, ec))
                return false;
        }
        return true;
    };
    fs::path name = host::NormalizePath(host::PathToText(stem) + L"bak" + ext);
    for (int n = 0; !isFree(name); ++n)
        name = host::NormalizePath(host::PathToText(stem) + L"bak" + std::to_wstring(n) + ext);
    return name;
}

int CeqExport_RewriteDxf(ExchangeState& state, const std::wstring& target)
{
    const auto source = host::ReadFileBytes(host::NormalizePath(state.exportSourcePath));
    if (!source)
        return -1;
    return CeqExport_RewriteText(state, *source, target);
}

int CeqExport_RewriteText(ExchangeState& state, std::string_view source, const std::wstring& target)
{
    return CeqExport_RewriteText(state, std::span<const std::string_view>(&source, 1), target);
}

int CeqExport_RewriteText(ExchangeState& state, std::span<const std::string_view> source,
                          const std::wstring& target)
{
    if (state.exportStamp.empty())
        state.exportStamp = ExportStampNow();
    std::map<std::string, std::string> names;
    for (const ExportElementRecord* r = state.exportList.Head(); r != nullptr; r = r->next) {
        if (r->kind == kPipeElement || r->kind == kDuctElement)
            names.emplace(Narrow(r->blockName), Narrow(EntryId(*r, state.exportStamp)));
    }
    const fs::path targetPath = host::NormalizePath(target);
    host::AtomicFile file;
    if (!host::Succeeded(file.Begin(targetPath)) || !WriteRenamedText(source, names, file) ||
        !host::Succeeded(file.Commit()))
        return -1;
    if (state.DxfOutVersion == 2)
        return 0;
    const std::wstring version = DxfVersionName(state.DxfOutVersion);
    if (version.empty())
        return 0;  // no version of the list: the rewritten copy stays
    return ConvertVersion(targetPath, version) ? 0 : -1;
}

}  // namespace kxceq
