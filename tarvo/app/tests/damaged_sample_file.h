// One file of a test's copy of the sample installation damaged as hand editing or a failed copy
// leaves it, and the job run on it in hostcad that must say so with a line naming the file.
#pragma once

#include "tarvo/app/tests/damaged_copies.h"
#include "tarvo/app/tests/sample_installation_job.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tarvo::testing {

enum class Damage {
    Edited,      // every "from" in the text replaced by "to", in the file's own encoding
    Rewritten,   // "to" in place of the whole text, as UTF-8
    Grown,       // its bytes repeated past 16 MB
    Truncated,   // its first half kept
    Emptied,     // no byte left
    Missing,     // removed
    Folder,      // a folder in its place
    Unreadable,  // a link to itself in its place: opening it fails for every user
};

struct SampleFileDamage {
    const char* file;  // below the data folder, "/" between folders
    Damage damage;
    const wchar_t* from = L"";
    const wchar_t* to = L"";
};

// Damages the file below data; a damage that does not apply (no "from" in the file) fails the
// test, so that a row never runs on the undamaged file.
inline void DamageSampleFile(const fs::path& data, const SampleFileDamage& damage)
{
    const fs::path file = data / fs::u8path(damage.file);
    ASSERT_TRUE(fs::is_regular_file(file)) << damage.file;
    switch (damage.damage) {
        case Damage::Edited: {
            const std::string bytes = ReadBytes(file);
            auto decoded = host::Decode(std::string_view(bytes));
            ASSERT_TRUE(decoded) << damage.file;
            std::wstring text = decoded->text;
            ASSERT_GT(host::ReplaceAll(text, damage.from, damage.to), 0)
                << damage.file << " holds no " << host::ToUtf8(damage.from);
            const auto encoded = host::Encode(text, decoded->encoding);
            ASSERT_TRUE(encoded) << damage.file;
            WriteBytes(file, *encoded);
            break;
        }
        case Damage::Rewritten:
            WriteBytes(file, host::ToUtf8(damage.to));
            break;
        case Damage::Grown: {
            const std::string bytes = ReadBytes(file);
            std::string grown;
            while (grown.size() <= 16u * 1024 * 1024)
                grown += bytes;
            WriteBytes(file, grown);
            break;
        }
        case Damage::Truncated: {
            const std::string bytes = ReadBytes(file);
            WriteBytes(file, bytes.substr(0, bytes.size() / 2));
            break;
        }
        case Damage::Emptied:
            damage::Empty(file);
            break;
        case Damage::Missing:
            damage::Remove(file);
            break;
        case Damage::Folder:
            damage::FolderInstead(file);
            break;
        case Damage::Unreadable:
            damage::LinkToItself(file);
            break;
    }
}

// How many times part occurs in text.
inline std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The output said the expected line once and, where the job then refused an action the damaged
// file left out ("control 603 refused the action"), said it before.
inline void ExpectSaidOnceBeforeAnyRefusal(const std::string& out, const std::string& expected)
{
    EXPECT_EQ(CountOf(out, expected), 1u) << out;
    const std::size_t refused = out.find("refused the action");
    if (refused != std::string::npos)
        EXPECT_LT(out.find(expected), refused) << out;
}

// A damage and the line the job must print for it, from the file's name on.
struct DamageCase {
    SampleFileDamage damage;
    const char* said;
};

class DamagedSampleJobTest : public SampleInstallationJobTest {
protected:
    // Runs the script once for each case, on a fresh copy of the sample data with the case's one
    // file damaged, and expects its line.
    template <std::size_t N>
    void RunDamageCases(const DamageCase (&cases)[N], const std::string& script)
    {
        for (const DamageCase& c : cases) {
            SCOPED_TRACE(std::string(c.damage.file) + ": " + c.said);
            fs::remove_all(sample);
            fs::copy(fs::path(KX_SOURCE_ROOT) / "data", sample, fs::copy_options::recursive);
            DamageSampleFile(sample, c.damage);
            const auto run = Run(script, Root() / "out" / "saved.dxf");
            ExpectSaidOnceBeforeAnyRefusal(run.out, c.said);
        }
    }
};

}  // namespace tarvo::testing
