// Damages to one file of a copy of the sample data, as a designer's hand edit or a broken copy
// leaves it, and the check that a job said the damage once, before it refused anything: the
// palettes' script tests run a job on the copy and look for the reader's own line.
#pragma once

#include "tarvo/app/tests/damaged_copies.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

namespace tarvo::testing {

// What is done to the file.
using FileDamage = std::function<void(const fs::path&)>;

inline FileDamage Removed()
{
    return damage::Remove;
}

inline FileDamage Emptied()
{
    return damage::Empty;
}

// A folder of the file's name in its place.
inline FileDamage FolderInstead()
{
    return damage::FolderInstead;
}

// A link to itself: opening it fails for every user, root included.
inline FileDamage LinkToItself()
{
    return damage::LinkToItself;
}

// The first occurrence of from (bytes, ASCII in both encodings of the data) replaced by to.
inline FileDamage Replaced(std::string from, std::string to)
{
    return damage::Replace(std::move(from), std::move(to));
}

// The file cut after its first bytes.
inline FileDamage CutAfter(std::size_t bytes)
{
    return [bytes](const fs::path& file) { WriteBytes(file, ReadBytes(file).substr(0, bytes)); };
}

// A drawing grown past bytes by DXF comment groups after its last section: a file as large as a
// damaged copy grown by its own entities, without writing that much.
inline FileDamage GrownDrawing(std::size_t bytes)
{
    return [bytes](const fs::path& file) {
        const std::string text = ReadBytes(file);
        const std::string lastSection = "ENDSEC\n";
        const std::size_t end = text.rfind(lastSection);
        ASSERT_NE(end, std::string::npos) << file;
        const std::size_t cut = end + lastSection.size();
        const std::string comment = "999\nkept for size\n";
        std::string padding;
        while (text.size() + padding.size() <= bytes)
            padding += comment;
        WriteBytes(file, text.substr(0, cut) + padding + text.substr(cut));
    };
}

// One row of a palette's table of damaged files.
struct DamagedFileCase {
    const char* name;
    std::string file;  // below the data folder, "/" between names
    FileDamage damage;
    const char* said;      // what the job's output must hold once, on a line naming the file
    bool refused = false;  // whether the palette then refuses one of the job's choices
    bool stops = false;    // whether the job stops, nothing refused, where a command it starts
                           // had nothing to work on and its input is left over
};

inline void PrintTo(const DamagedFileCase& c, std::ostream* out)
{
    *out << c.name;
}

// Checks a job's output (stderr joined) for the case: its text said exactly once, on a line
// naming the file and before any action the job refused; the job then refused a choice, stopped
// where a command had nothing to work on, or went on with what the palette had and ended well.
inline void ExpectDamageSaid(const host::test::HostcadRun& run, const DamagedFileCase& c,
                             const std::string& fileName)
{
    const std::string& out = run.out;
    const std::size_t at = out.find(c.said);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.find(c.said, at + 1), std::string::npos) << "said twice:\n" << out;
    const std::size_t lineStart =
        out.rfind('\n', at) == std::string::npos ? 0 : out.rfind('\n', at) + 1;
    const std::string line = out.substr(lineStart, out.find('\n', at) - lineStart);
    EXPECT_NE(line.find(fileName), std::string::npos) << line;
    const std::size_t refused = out.find("refused the action");
    EXPECT_EQ(refused != std::string::npos, c.refused) << out;
    if (refused != std::string::npos) {
        EXPECT_LT(at, refused) << out;
    }
    EXPECT_EQ(run.exitCode, c.refused || c.stops ? 1 : 0) << out;
}

}  // namespace tarvo::testing
