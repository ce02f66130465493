// Reads the (group code, value) pairs of a DXF file held in memory, ASCII or binary, without
// copying: each group's value is a view into the buffer (or, in binary files, a number already
// read). Numbers are parsed on request; text is decoded only when it is stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/base/result.h"
#include "host/dxf/group_types.h"
#include "host/export.h"

namespace host::dxf {

// The first bytes of a binary DXF file.
inline constexpr std::string_view kBinarySentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};

struct Group {
    int code = 0;
    // ASCII: the line of the group code (1-based). Binary: the byte offset of the group.
    std::size_t line = 0;
    // ASCII: the value line without its line end. Binary: the bytes of a string or chunk.
    std::string_view text;
    // Binary numbers, read by the code's type.
    bool isBinaryNumber = false;
    double real = 0.0;
    std::int64_t integer = 0;
};

class FilePagesAhead;

class HOST_API GroupReader {
public:
    // data must outlive the reader and every group it gives. name is used in messages.
    GroupReader(std::string_view data, std::wstring name);
    ~GroupReader();

    bool IsBinary() const { return m_binary; }
    // For data that is a read-only mapping of a file: pages read past are handed back to the
    // system as reading goes on, so a large file does not stay resident whole. A page touched
    // again reloads from the file. Never for data in ordinary memory.
    void SetReleasingReadPages(bool on);
    const std::wstring& Name() const { return m_name; }

    // The next group; false at the end of the data or after an error (then Failed() is true).
    // Inline for the common case, a group of a text file read straight on: it is asked for
    // every group of a drawing.
    [[gnu::always_inline]] bool Next(Group& group)
    {
        if (m_hasPushedBack || m_failed || m_binary || m_pos >= m_releaseAt)
            return NextSlowly(group);
        return NextAscii(group);
    }
    // The next group when it has this code, read as a real: Next, the code compared and
    // ReadReal at once, in one pass over the group's lines when both are of their usual form.
    // False when there is no group, it has another code or its value is no number; the reading
    // position and error are then those Next and ReadReal leave.
    bool NextReal(int code, double& out);
    // Puts the group back so that the next call of Next gives it again (one level).
    void PushBack(const Group& group);

    // A reading position to come back to: a reader that tries a shorter way through a record of
    // a form it knows goes back and reads the record the general way when it is not of that form.
    struct Mark {
        std::size_t pos = 0;
        std::size_t line = 0;
    };
    // Only in a text file, with no group put back and no error.
    bool CanMark() const { return !m_binary && !m_hasPushedBack && !m_failed; }
    Mark Position() const { return {m_pos, m_line}; }
    // Back to a position CanMark allowed; an error set since is forgotten, a group put back too.
    void Rewind(const Mark& mark);
    bool Failed() const { return m_failed; }
    const Error& LastError() const { return m_error; }

    // The value as a number; false (with the error set) when it is not one of the right kind.
    // An integer must fit the code's type (16, 32 or 64 bits, a byte for 290-299): else
    // "group N: out of range". A whole real ("1.0") is taken as an integer.
    bool ReadReal(const Group& group, double& out);
    bool ReadInt(const Group& group, std::int64_t& out);

    // Sets and returns the error "name:line: group code: message".
    const Error& Fail(const Group& group, std::string_view message);
    // The same for a value that cannot be taken: "name:line: group code: message: "value"", the
    // value quoted as a short printable excerpt. A number of a binary file is not repeated.
    const Error& FailValue(const Group& group, std::string_view message);
    const Error& FailAt(std::size_t line, std::string_view message);

private:
    // Next for a group put back, after an error, in binary files and where pages are handed back.
    bool NextSlowly(Group& group);
    bool NextAscii(Group& group);
    // NextReal for every group its one pass does not take.
    [[gnu::noinline]] bool NextRealGenerally(int code, double& out);
    // NextAscii for every group its short path does not take.
    [[gnu::noinline]] bool NextAsciiGenerally(Group& group);
    // NextAscii's errors, apart so that the common path keeps its registers and stack small:
    // the line at the reading position is no code line; the code line just read (at m_line)
    // ends the data. Both answer false.
    [[gnu::noinline, gnu::cold]] bool FailCodeLine();
    [[gnu::noinline, gnu::cold]] bool FailMissingValue(int code);
    bool NextBinary(Group& group);
    // The next line without its line end; false at the end of the data.
    bool ReadLine(std::string_view& line);
    void ReleaseReadPages();
    // ReadReal for a binary number, a value of another form than most or one held apart from
    // the data.
    bool ReadOtherReal(const Group& group, double& out);
    // NextReal for a group of the usual form whose value is no plain decimal: the group taken
    // (next the offset after it), its value read as ReadReal reads one of another form.
    [[gnu::noinline]] bool TakeOtherReal(int code, const char* value, std::size_t length,
                                         std::size_t next, double& out);
    // ReadInt for a binary number and a value of another form than most.
    bool ReadOtherInt(const Group& group, std::int64_t& out);
    bool ReadWholeReal(const Group& group, double real, std::int64_t& out);
    bool CheckIntRange(const Group& group, std::int64_t value);

    std::string_view m_data;
    std::wstring m_name;
    std::size_t m_pos = 0;
    std::size_t m_line = 0;
    bool m_binary = false;
    bool m_wideCodes = true;  // binary files since R13 store codes in 2 bytes
    bool m_failed = false;
    bool m_hasPushedBack = false;
    bool m_releasing = false;
    // A large mapping's pages brought in and handed back by a thread of their own; null for a
    // small one, or when the thread was refused.
    std::unique_ptr<FilePagesAhead> m_ahead;
    std::size_t m_released = 0;  // offset up to which pages were handed back
    std::size_t m_releaseAt = SIZE_MAX;  // the offset from which the next pages are handed back
    Group m_pushedBack;
    Error m_error;
};

}  // namespace host::dxf
