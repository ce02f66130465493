// A text file read character by character or line by line, or written piece by piece, in one of
// the four formats the suite's files use: ANSI (CP932), UTF-8, UTF-16 LE, UTF-16 BE.
#pragma once

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/status.h"
#include "host/export.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class HOST_API TextFile {
public:
    // The format numbers callers pass to Open.
    static constexpr int kAnsi = 1;
    static constexpr int kUtf8 = 2;
    static constexpr int kUtf16Le = 3;
    static constexpr int kUtf16Be = 4;

    TextFile();
    ~TextFile();  // closes the file as Close does
    TextFile(TextFile&&) noexcept;
    TextFile& operator=(TextFile&&) noexcept;

    // mode is "r", "w" or "a", optionally followed by "t" or "b". Text mode (the default) reads
    // "\r\n" as "\n" and writes "\n" as "\r\n"; binary mode keeps both as they are, so a line
    // read there keeps the "\r" before its "\n". format is kAnsi ... kUtf16Be; reading, a
    // byte-order mark in the file wins over it (the whole file is read and decoded here); "a" to
    // a file that starts with a byte-order mark writes in that file's encoding. A new UTF-16 file
    // starts with its byte-order mark; UTF-8 and ANSI files get none.
    // "w" writes a temporary file beside path that replaces it at Close, so the old file stays
    // whole until then and whenever a write fails; "a" appends to the file itself.
    // A file already open is closed first. Returns Ok; InvalidInput for a bad mode or format;
    // FileNotFound for a missing file ("r") or folder; ReadFailed for a file that cannot be
    // decoded (logged with its byte offset); WriteFailed otherwise. LastSystemError() says why.
    [[nodiscard]] Status Open(const PathArg& path, std::wstring_view mode, int format = kAnsi);

    // Finishes the file: a "w" file replaces the old one now. Logs once how many characters were
    // written as '?'. Ok when nothing was open; WriteFailed (logged) when the file could not be
    // put in place.
    Status Close();

    bool IsOpen() const;
    // True when every character has been read, or when the file is not open for reading.
    bool AtEnd() const;

    // The next character; nullopt at the end or when not open for reading.
    std::optional<wchar_t> ReadChar();
    // The next line without its "\n" (with it when keepNewline); the last line may lack one.
    // nullopt at the end or when not open for reading.
    std::optional<std::wstring> ReadLine(bool keepNewline = false);

    // Encodes and writes text; characters with no form in the encoding become '?'. Returns
    // NotOpenForWrite when not open for writing, WriteFailed (logged) when the write fails.
    Status Write(std::wstring_view text);

    // Whether Write turns "\n" into "\r\n"; Open sets it on in text mode and off in binary mode.
    void SetExpandNewlines(bool on);

    // The encoding the open file is read or written in: for a file read, the one found.
    TextEncoding Encoding() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace host
