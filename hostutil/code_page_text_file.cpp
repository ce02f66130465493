// CArxFile over the host's TextFile: the stream is held by a shared record, so copies share it
// and the last sharer closes it once.
#include "hostutil/code_page_text_file.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/text_file.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

struct CArxFile::Stream {
    host::TextFile file;
    bool atEnd = false;  // a read found no more characters: the stream's end-of-file indicator
};

namespace {

constexpr wchar_t kByteOrderMark = L'\uFEFF';

struct FileFormat {
    int format = host::TextFile::kAnsi;
    bool utf8Mark = false;  // a UTF-8 file that starts with a byte-order mark
};

// The format an existing file is in, so reading decodes it and rewriting keeps it. ASCII-only
// files count as ANSI, the format new files get. A missing or undecodable file gives ANSI (the
// open that follows reports it).
FileFormat FormatOfExistingFile(const host::PathArg& path)
{
    const auto decoded = host::ReadTextFile(path);
    if (!decoded)
        return {};
    switch (decoded->encoding) {
        case host::TextEncoding::Utf8Bom:
            return {host::TextFile::kUtf8, true};
        case host::TextEncoding::Utf16Le:
            return {host::TextFile::kUtf16Le, false};
        case host::TextEncoding::Utf16Be:
            return {host::TextFile::kUtf16Be, false};
        case host::TextEncoding::Utf8: {
            const auto& text = decoded->text;
            const bool ascii =
                std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x80; });
            return {ascii ? host::TextFile::kAnsi : host::TextFile::kUtf8, false};
        }
        case host::TextEncoding::Cp932:
            break;
    }
    return {};
}

}  // namespace

CArxFile::CArxFile() = default;

CArxFile::~CArxFile() = default;

const host::ClassInfo& CArxFile::Type()
{
    static const host::ClassInfo& info = host::ClassInfo::Register(
        {L"CArxFile", L"", &host::TypedObject::Type(), &host::CreateInstance<CArxFile>});
    return info;
}

const host::ClassInfo& CArxFile::Class() const
{
    return Type();
}

void CArxFile::open(const wchar_t* path, const wchar_t* mode)
{
    close();
    m_stream.reset();
    if (path == nullptr || mode == nullptr)
        return;
    const std::wstring_view modeText(mode);
    const FileFormat existing = FormatOfExistingFile(path);
    auto stream = std::make_shared<Stream>();
    if (stream->file.Open(path, modeText, existing.format) != host::Status::Ok)
        return;
    // The host writes no mark for a new UTF-8 file; a rewritten one keeps the mark it had.
    if (existing.utf8Mark && !modeText.empty() && modeText[0] == L'w' &&
        stream->file.Write(std::wstring_view(&kByteOrderMark, 1)) != host::Status::Ok)
        return;
    m_stream = std::move(stream);
}

bool CArxFile::fopen(const wchar_t* path, const wchar_t* mode)
{
    open(path, mode);
    return is_open();
}

void CArxFile::close()
{
    if (m_stream)
        (void)m_stream->file.Close();  // a failure is logged by the host and leaves the old file
}

void CArxFile::fclose()
{
    close();
}

bool CArxFile::is_open() const
{
    return m_stream && m_stream->file.IsOpen();
}

int CArxFile::eof() const
{
    if (!is_open())
        return -1;
    return m_stream->atEnd ? 1 : 0;
}

wchar_t* CArxFile::fgets(wchar_t* buffer, int n)
{
    if (buffer == nullptr || n < 1)
        return nullptr;
    buffer[0] = L'\0';
    if (!is_open())
        return nullptr;
    int count = 0;
    while (count < n - 1) {
        const std::optional<wchar_t> c = m_stream->file.ReadChar();
        if (!c) {
            m_stream->atEnd = true;
            break;
        }
        buffer[count++] = *c;
        if (*c == L'\n')
            break;
    }
    buffer[count] = L'\0';
    return count > 0 ? buffer : nullptr;
}

void CArxFile::getline(wchar_t* buffer, int n)
{
    if (fgets(buffer, n) == nullptr)
        return;
    const std::size_t length = std::wstring_view(buffer).size();
    if (length > 0 && buffer[length - 1] == L'\n')
        buffer[length - 1] = L'\0';
}

int CArxFile::fputs(const wchar_t* text)
{
    if (!is_open())
        return 0;
    if (text == nullptr)
        return -1;
    return m_stream->file.Write(text) == host::Status::Ok ? 0 : -1;
}

int CArxFile::fprintf(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    const int written = vfprintf(format, args);
    va_end(args);
    return written;
}

int CArxFile::vfprintf(const wchar_t* format, va_list args)
{
    if (!is_open() || format == nullptr)
        return -1;
    const std::wstring text = host::FormatV(format, args);
    if (m_stream->file.Write(text) != host::Status::Ok)
        return -1;
    return static_cast<int>(text.size());
}
