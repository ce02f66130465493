// TextFile: whole-file reads decoded once at Open; writes through the atomic writer ("w") or
// appended to the file ("a").
#include "host/base/text_file.h"

#include "host/base/atomic_file.h"
#include "host/base/detail/text_codec.h"
#include "host/base/file_check_rounds.h"
#include "host/base/file_open_count.h"
#include "host/base/format.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace host {

namespace fs = std::filesystem;

// Outside the unnamed namespace: TextFile::Impl, a member of an exported class, holds one.
enum class TextFileMode { Read, Write, Append };

namespace {

// An Open mode string split into the direction and whether newline conversion is off; text mode is
// the default.
struct ParsedMode {
    TextFileMode mode = TextFileMode::Read;
    bool binary = false;
};

// The first character picks the direction and each later one must be t or b. "r", "rt" and "rb"
// parse; "", "r+" and "br" give nullopt, which Open turns into InvalidInput. A b anywhere in the
// tail sets binary, so "wtb" is binary too.
std::optional<ParsedMode> ParseMode(std::wstring_view text)
{
    if (text.empty())
        return std::nullopt;
    ParsedMode parsed;
    switch (text[0]) {
        case L'r':
            parsed.mode = TextFileMode::Read;
            break;
        case L'w':
            parsed.mode = TextFileMode::Write;
            break;
        case L'a':
            parsed.mode = TextFileMode::Append;
            break;
        default:
            return std::nullopt;
    }
    for (wchar_t c : text.substr(1)) {
        if (c == L'b')
            parsed.binary = true;
        else if (c != L't')
            return std::nullopt;
    }
    return parsed;
}

// Maps the public format numbers to encodings. A number outside the four gives nullopt, so Open
// rejects it before it touches the file.
std::optional<TextEncoding> EncodingOfFormat(int format)
{
    switch (format) {
        case TextFile::kAnsi:
            return TextEncoding::Cp932;
        case TextFile::kUtf8:
            return TextEncoding::Utf8;
        case TextFile::kUtf16Le:
            return TextEncoding::Utf16Le;
        case TextFile::kUtf16Be:
            return TextEncoding::Utf16Be;
        default:
            return std::nullopt;
    }
}

// The bytes at the start of an existing file, enough for any byte-order mark.
std::string FileStart(const fs::path& path)
{
    // Three bytes hold the longest mark looked for, the UTF-8 one; the UTF-16 marks take two.
    char start[3] = {};
    NoteFileOpen();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const ssize_t got = ::read(fd, start, sizeof start);
    ::close(fd);
    // Only the bytes really read are kept, so a one-byte file gives one character. A missing or
    // empty file gives an empty string, which OpenForAppend takes as the sign to write a mark.
    return got > 0 ? std::string(start, static_cast<std::size_t>(got)) : std::string();
}

}  // namespace

// State of one opened file; mode decides which part is in use. Reading uses text and next, "w"
// uses replacement, and "a" uses appendFd. The object outlives Close, so open, not the pointer
// alone, tells whether the file can be used.
struct TextFile::Impl {
    bool open = false;
    TextFileMode mode = TextFileMode::Read;
    bool expandNewlines = true;
    TextEncoding encoding = TextEncoding::Cp932;
    fs::path path;

    // Reading: the decoded file and the place of the next character.
    std::wstring text;
    // Index into text, from 0 to text.size(); equal to the size means everything has been read.
    std::size_t next = 0;

    // Writing: the new version ("w") or the file appended to ("a").
    AtomicFile replacement;
    // -1 while no descriptor is held; Close tests this before closing and sets it back afterwards.
    int appendFd = -1;
    // Gathers over all Write calls the characters the encoding lacks, so that Close can log them
    // once.
    detail::EncodeReport unmappable;

    Status OpenForRead(const fs::path& where, TextEncoding formatEncoding, bool binary);
    Status OpenForWrite(const fs::path& where, TextEncoding formatEncoding);
    Status OpenForAppend(const fs::path& where, TextEncoding formatEncoding);
    Status WriteBytes(std::string_view bytes);
};

Status TextFile::Impl::OpenForRead(const fs::path& where, TextEncoding formatEncoding, bool binary)
{
    auto bytes = ReadFileBytes(where);
    if (!bytes) {
        // Callers probe for optional files; only a file that is there but unreadable is news.
        if (bytes.status() != Status::FileNotFound)
            LogLine(bytes.error().message);
        return bytes.status();
    }
    const auto all = std::as_bytes(std::span(bytes->data(), bytes->size()));
    // A mark found in the file overrides the caller's format; without one the caller's format
    // decides.
    encoding = detail::DetectByteOrderMark(all).value_or(formatEncoding);
    const std::size_t markSize = detail::ByteOrderMark(encoding).size();
    auto decoded = detail::DecodeBody(all.subspan(markSize), encoding, markSize);
    if (!decoded) {
        LogLine(PathToText(where) + L": " + decoded.error().message);
        return Status::ReadFailed;
    }
    text = std::move(*decoded);
    // Newlines are converted here once, so ReadChar and ReadLine only ever look for "\n". "a\r\nb"
    // becomes "a\nb", while a "\r" without a following "\n" stays.
    if (!binary)
        ReplaceAll(text, L"\r\n", L"\n");
    return Status::Ok;
}

Status TextFile::Impl::OpenForWrite(const fs::path& where, TextEncoding formatEncoding)
{
    encoding = formatEncoding;
    const Status status = replacement.Begin(where);
    if (status != Status::Ok) {
        LogLine(replacement.LastMessage());
        return status;
    }
    // The mark has to be the first thing written, before any Write from the caller. For an
    // encoding without one the view is empty and WriteBytes does nothing.
    return WriteBytes(detail::ByteOrderMark(encoding));
}

Status TextFile::Impl::OpenForAppend(const fs::path& where, TextEncoding formatEncoding)
{
    const std::string start = FileStart(where);
    const auto marked =
        detail::DetectByteOrderMark(std::as_bytes(std::span(start.data(), start.size())));
    // Text added to a marked file must use the encoding already in it, or the file would hold two
    // encodings; the format argument counts only when there is no mark.
    encoding = marked.value_or(formatEncoding);
    std::error_code ec;
    // A folder is caught before the open so that it gets its own message and the access-denied
    // code.
    if (fs::is_directory(where, ec)) {
        SetLastSystemError(syserr::kAccessDenied);
        LogLine(PathToText(where) + L": is a folder, not a file");
        return Status::WriteFailed;
    }
    // O_APPEND puts each write at the current end of the file, and O_CREAT makes a missing file,
    // with 0666 narrowed by the process umask.
    appendFd = ::open(where.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (appendFd < 0) {
        // errno is copied at once because the calls that follow may change it.
        const int err = errno;
        const int code = detail::SystemErrorFromErrno(err, where);
        SetLastSystemError(code);
        LogLine(PathToText(where) + L": cannot open for appending: " + detail::ErrnoText(err));
        // O_CREAT makes a missing file no error, so path-not-found here points at the folder; it
        // is reported as FileNotFound and every other failure as WriteFailed.
        return code == syserr::kPathNotFound ? Status::FileNotFound : Status::WriteFailed;
    }
    // A file that is new or empty starts with the byte-order mark of its encoding.
    return start.empty() ? WriteBytes(detail::ByteOrderMark(encoding)) : Status::Ok;
}

// Common way out for marks and encoded text. It relies on mode, and for appending on appendFd and
// path, being set beforehand.
Status TextFile::Impl::WriteBytes(std::string_view bytes)
{
    if (bytes.empty())
        return Status::Ok;
    if (mode == TextFileMode::Write) {
        const Status status = replacement.Write(bytes);
        if (status != Status::Ok)
            LogLine(replacement.LastMessage());
        return status;
    }
    // write may take only part of the data: if 4 of 10 bytes go out, the view shrinks to the last
    // 6 and the loop goes on. A call interrupted by a signal is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(appendFd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            SetLastSystemError(detail::SystemErrorFromErrno(err, path));
            LogLine(PathToText(path) + L": cannot write: " + detail::ErrnoText(err));
            return Status::WriteFailed;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    NoteFilesChanged();
    return Status::Ok;
}

TextFile::TextFile() = default;

TextFile::~TextFile()
{
    // The status is lost here; a caller that must know whether a "w" file was put in place calls
    // Close itself.
    Close();
}

TextFile::TextFile(TextFile&&) noexcept = default;

TextFile& TextFile::operator=(TextFile&& other) noexcept
{
    // The file held so far is closed before its Impl is replaced, since Impl has no destructor
    // that would commit or close it. The self test keeps an assignment to itself from closing the
    // file.
    if (this != &other) {
        Close();
        m_impl = std::move(other.m_impl);
    }
    return *this;
}

Status TextFile::Open(const PathArg& path, std::wstring_view mode, int format)
{
    // Runs before the arguments are checked, so even a call with a bad mode ends the previous
    // file.
    Close();
    const auto parsed = ParseMode(mode);
    const auto formatEncoding = EncodingOfFormat(format);
    if (!parsed || !formatEncoding) {
        LogLine(
            Format(L"%s: cannot open with mode \"%s\" and format %d", path.Text(), mode, format));
        return Status::InvalidInput;
    }
    // Built aside and stored in m_impl only after success, so a failed Open leaves the object not
    // open. Mode and path are set before the OpenFor calls because WriteBytes uses both.
    auto impl = std::make_unique<Impl>();
    impl->mode = parsed->mode;
    impl->expandNewlines = !parsed->binary;
    impl->path = path.Resolve();
    Status status = Status::Ok;
    switch (parsed->mode) {
        case TextFileMode::Read:
            status = impl->OpenForRead(impl->path, *formatEncoding, parsed->binary);
            break;
        case TextFileMode::Write:
            status = impl->OpenForWrite(impl->path, *formatEncoding);
            break;
        case TextFileMode::Append:
            status = impl->OpenForAppend(impl->path, *formatEncoding);
            break;
    }
    if (status != Status::Ok)
        return status;
    impl->open = true;
    m_impl = std::move(impl);
    return Status::Ok;
}

Status TextFile::Close()
{
    if (!m_impl || !m_impl->open)
        return Status::Ok;
    Impl& file = *m_impl;
    // Cleared first, so a second Close, such as the one in the destructor, returns Ok and does
    // nothing.
    file.open = false;
    detail::LogUnmappable(file.unmappable, file.encoding);
    file.unmappable = {};
    Status status = Status::Ok;
    if (file.mode == TextFileMode::Write) {
        // After a failed write (already logged) the replacement is gone and the old file stays.
        if (!file.replacement.IsOpen()) {
            status = Status::WriteFailed;
        } else {
            status = file.replacement.Commit();
            if (status != Status::Ok)
                LogLine(file.replacement.LastMessage());
        }
    } else if (file.mode == TextFileMode::Append && file.appendFd >= 0) {
        if (::close(file.appendFd) != 0) {
            SetLastSystemError(detail::SystemErrorFromErrno(errno, file.path));
            status = Status::WriteFailed;
        }
        file.appendFd = -1;
    }
    file.text.clear();
    file.next = 0;
    return status;
}

bool TextFile::IsOpen() const
{
    return m_impl && m_impl->open;
}

bool TextFile::AtEnd() const
{
    // A closed file and one open for writing also count as at the end; ReadChar and ReadLine rely
    // on this test to guard their use of m_impl.
    if (!IsOpen() || m_impl->mode != TextFileMode::Read)
        return true;
    return m_impl->next >= m_impl->text.size();
}

std::optional<wchar_t> TextFile::ReadChar()
{
    if (AtEnd())
        return std::nullopt;
    return m_impl->text[m_impl->next++];
}

// With "ab\ncd" the first call finds the newline at 2, moves next to 3 and returns "ab"; the
// second finds none and returns "cd". A final "\n" yields no extra empty line, because next then
// equals the size.
std::optional<std::wstring> TextFile::ReadLine(bool keepNewline)
{
    if (AtEnd())
        return std::nullopt;
    const std::wstring& text = m_impl->text;
    const std::size_t start = m_impl->next;
    const std::size_t newline = text.find(L'\n', start);
    if (newline == std::wstring::npos) {
        m_impl->next = text.size();
        return text.substr(start);
    }
    m_impl->next = newline + 1;
    return text.substr(start, newline - start + (keepNewline ? 1 : 0));
}

Status TextFile::Write(std::wstring_view text)
{
    if (!IsOpen() || m_impl->mode == TextFileMode::Read)
        return Status::NotOpenForWrite;
    Impl& file = *m_impl;
    // Declared outside the if because text is made to view it and is still used by EncodeBody
    // below.
    std::wstring expanded;
    if (file.expandNewlines && text.find(L'\n') != std::wstring_view::npos) {
        expanded = text;
        // Each "\n" gains a "\r", even one that already follows a "\r", so text mode expects bare
        // "\n" from the caller.
        ReplaceAll(expanded, L"\n", L"\r\n");
        text = expanded;
    }
    auto bytes = detail::EncodeBody(text, file.encoding, file.unmappable);
    if (!bytes) {
        LogLine(PathToText(file.path) + L": " + bytes.error().message);
        return Status::WriteFailed;
    }
    return file.WriteBytes(*bytes);
}

// Affects later Write calls only; reading converted its newlines at Open. It has no effect before
// the first Open, and the next successful Open sets the flag anew from its mode.
void TextFile::SetExpandNewlines(bool on)
{
    if (m_impl)
        m_impl->expandNewlines = on;
}

TextEncoding TextFile::Encoding() const
{
    // After Close the Impl is kept, so this still gives the encoding of the closed file; CP932 is
    // the answer when there is no Impl.
    return m_impl ? m_impl->encoding : TextEncoding::Cp932;
}

}  // namespace host
