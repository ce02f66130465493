// CArxFile: a text file read and written line by line in the system's ANSI code page (CP932),
// with the C stream calls' names and results that the suite's settings and table readers use.
#pragma once

#include "hostutil/export.h"

#include "host/db/class_info.h"

#include <cstdarg>
#include <memory>

namespace host {
class TextFile;
}

class HOSTUTIL_API CArxFile : public host::TypedObject {
public:
    // Closed, ANSI format.
    CArxFile();
    // Drops this object's share of the stream; the stream closes with its last sharer.
    ~CArxFile() override;

    // A copy shares the stream of its source: reading or writing through either moves the same
    // stream on, and close on either closes it for both. Neither copy ever closes a stream twice.
    CArxFile(const CArxFile&) = default;
    CArxFile& operator=(const CArxFile&) = default;

    // The class dictionary entry "CArxFile".
    static const host::ClassInfo& Type();
    const host::ClassInfo& Class() const override;

    // Closes the stream that is open (for every sharer), then opens path (Windows-style names are
    // normalised) with a C stream mode: "r", "w" or "a", then "t" or "b" (text mode, the default,
    // reads "\r\n" as "\n" and writes "\n" as "\r\n"). Reading detects the file's encoding: a
    // byte-order mark, else UTF-8 when the bytes are UTF-8 with non-ASCII characters, else CP932.
    // "w" and "a" keep the encoding of an existing file found that way, so a file keeps its
    // encoding when rewritten; new files are CP932. "w" replaces the file when it is closed, so
    // the old file stays whole until then. A path that cannot be opened leaves the object closed
    // (logged). Null arguments leave it closed.
    void open(const wchar_t* path, const wchar_t* mode);
    // As open; true when a file is now open.
    bool fopen(const wchar_t* path, const wchar_t* mode);
    void close();
    void fclose();
    bool is_open() const;

    // Non-zero once a read has found no more characters, as the C stream's end-of-file indicator;
    // -1 when no file is open.
    int eof() const;

    // Reads at most n - 1 characters into buffer, stopping after a line feed (kept), and ends
    // them with a zero. Returns buffer, or null when nothing was read, no file is open, buffer is
    // null or n < 1 (the buffer is then empty when it can hold the zero).
    wchar_t* fgets(wchar_t* buffer, int n);
    // As fgets, then drops one trailing line feed; buffer is empty when nothing was read.
    void getline(wchar_t* buffer, int n);

    // Writes text: 0 when written (or when no file is open), -1 when the write failed (also for
    // a file open for reading). Characters the encoding cannot hold are written as '?'.
    int fputs(const wchar_t* text);
    // Formats with the host's wide printf rules (%s is a wide string) and writes: the number of
    // characters written, or -1 when no file is open or the write failed.
    int fprintf(const wchar_t* format, ...);
    int vfprintf(const wchar_t* format, va_list args);

private:
    struct Stream;
    std::shared_ptr<Stream> m_stream;  // null while closed; shared by copies
};
