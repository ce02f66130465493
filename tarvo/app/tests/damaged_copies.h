// Damages done to a file of a test's copy of the sample installation as a hand edit or a broken
// copy does them, and the check on the output that a line names the damaged file: for the tests
// that run a job on the damaged copy in hostcad.
#pragma once

#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace tarvo::testing::damage {

// A damage done to the file at path.
using Damage = std::function<void(const fs::path&)>;

inline void Remove(const fs::path& path)
{
    fs::remove(path);
}

inline void Empty(const fs::path& path)
{
    WriteBytes(path, "");
}

// A folder in the file's place.
inline void FolderInstead(const fs::path& path)
{
    fs::remove(path);
    fs::create_directory(path);
}

// A link to itself in the file's place: opening it fails for every user, root included.
inline void LinkToItself(const fs::path& path)
{
    fs::remove(path);
    fs::create_symlink(path.filename(), path);
}

// The file cut near its middle, after a one-byte character so that the text still decodes, and
// never just after a line end: the last line is left without one, as a cut file's is.
inline void CutInHalf(const fs::path& path)
{
    const std::string bytes = ReadBytes(path);
    std::size_t cut = bytes.size() / 2;
    const auto keepsGoingBack = [&](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || c == '\n' || c == '\r';
    };
    while (cut > 0 && keepsGoingBack(bytes[cut - 1]))
        --cut;
    WriteBytes(path, bytes.substr(0, cut));
}

// The first occurrence of from replaced by to.
inline Damage Replace(std::string from, std::string to)
{
    return [from = std::move(from), to = std::move(to)](const fs::path& path) {
        std::string bytes = ReadBytes(path);
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << "the sample file holds " << from;
        bytes.replace(at, from.size(), to);
        WriteBytes(path, bytes);
    };
}

// Bytes that are neither UTF-8 nor CP932 in the middle of the first line holding text.
inline Damage InvalidBytesIn(std::string text)
{
    return Replace(
        text, text.substr(0, text.size() / 2) + "\x80\xa0\xfd\xff" + text.substr(text.size() / 2));
}

// A drawing's entities repeated: times over, then on until the file holds at least bytes, as a
// copy that appended its contents again and again makes it.
inline Damage RepeatEntities(int times, std::size_t bytes = 0)
{
    return [times, bytes](const fs::path& path) {
        const std::string text = ReadBytes(path);
        const std::size_t section = text.find("ENTITIES\n");
        ASSERT_NE(section, std::string::npos) << "the drawing has an entities section";
        const std::size_t first = section + std::string_view("ENTITIES\n").size();
        // The entities end where the group code 0 of ENDSEC begins.
        const std::size_t end = text.rfind('\n', text.find("ENDSEC", first) - 1);
        const std::size_t last = text.rfind('\n', end - 1) + 1;
        const std::string entities = text.substr(first, last - first);
        std::string grown = text.substr(0, first);
        for (int copy = 0; copy < times || grown.size() + text.size() - last < bytes; ++copy)
            grown += entities;
        WriteBytes(path, grown + text.substr(last));
    };
}

// The rows of a table before its "END" line repeated until the file is about a megabyte, as a
// copy that appended its rows again and again leaves it.
inline void RepeatRows(const fs::path& path)
{
    const std::string bytes = ReadBytes(path);
    const std::size_t firstRow = bytes.find('\n') + 1;
    const std::size_t end = bytes.find("END");
    ASSERT_NE(end, std::string::npos) << "the table ends with an END line";
    const std::string rows = bytes.substr(firstRow, end - firstRow);
    std::string grown = bytes.substr(0, firstRow);
    while (grown.size() < 1'000'000)
        grown += rows;
    WriteBytes(path, grown + bytes.substr(end));
}

// Whether a line of output holds both texts.
inline bool ALineHolds(const std::string& output, const std::string& text, const std::string& also)
{
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = std::min(output.find('\n', start), output.size());
        const std::string_view line(output.data() + start, end - start);
        if (line.find(text) != std::string_view::npos && line.find(also) != std::string_view::npos)
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace tarvo::testing::damage
