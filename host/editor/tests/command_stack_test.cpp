// The command stack: adding, looking up by local, global and prefixed names, removing.
#include "host/editor/command_stack.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// Checks how the command stack names, finds, shadows and removes commands. SetUp registers four
// commands in two groups, with one local name equal to another command's global name, and the
// tests look them up as typed words or plain names. The stack is shared by the whole program and
// outlives each test, so TearDown takes both groups out again. The functions given to the commands
// are empty, because only their registration is examined and none is run. The splitting of a typed
// word into prefixes and name is checked separately, without the fixture.
class CommandStackTest : public ::testing::Test {
protected:
    // Removes both groups first, because commands left from before would make the Adds below fail
    // as duplicates. The status is ignored: a group that does not exist gives KeyNotFound, which
    // is the normal case here.
    void SetUp() override
    {
        (void)Stack().RemoveGroup(L"STACKTEST");
        (void)Stack().RemoveGroup(L"STACKTEST2");
        ASSERT_EQ(Add(L"STACKTEST", L"LINEX", L"SEN", CommandFlags::Modal), Status::Ok);
        ASSERT_EQ(Add(L"STACKTEST", L"ZOOMX", L"", CommandFlags::Transparent), Status::Ok);
        // The hyphen belongs to both names, so "-sou" and "-LAYERX" find this command while
        // "LAYERX" does not.
        ASSERT_EQ(Add(L"STACKTEST", L"-LAYERX", L"-SOU", CommandFlags::Modal), Status::Ok);
        // Local name of one command equal to the global name of another.
        ASSERT_EQ(Add(L"STACKTEST2", L"CIRCLEX", L"LINEX", CommandFlags::Modal), Status::Ok);
    }
    void TearDown() override
    {
        (void)Stack().RemoveGroup(L"STACKTEST");
        (void)Stack().RemoveGroup(L"STACKTEST2");
    }
    static CommandStack& Stack() { return CommandStack::Get(); }
    static Status Add(const wchar_t* group, const wchar_t* global, const wchar_t* local,
                      CommandFlags flags)
    {
        // An empty function, not a null one: Add refuses a command without a function.
        return Stack().Add(group, global, local, flags, [] {});
    }
};

TEST_F(CommandStackTest, LooksUpTypedWordsByLocalThenGlobalName)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* expectedGlobal;  // null: nothing found
    };
    const Case cases[] = {
        {L"sen", L"LINEX"},      // local name, caseless
        {L"LINEX", L"CIRCLEX"},  // a local name wins over another command's global name
        {L"_LINEX", L"LINEX"},   // "_" forces global names
        {L"_sen", nullptr},      // ... so a local name is not found with it
        {L"zoomx", L"ZOOMX"},    // no local name: the global one serves
        {L"'ZOOMX", L"ZOOMX"},   // transparent prefix taken off
        {L"'_zoomx", L"ZOOMX"},  // both prefixes
        {L"_'zoomx", L"ZOOMX"},  // in either order
        {L"-sou", L"-LAYERX"},   // "-" is part of the name
        {L"LAYERX", nullptr},    // ... and cannot be left out
        {L"_-LAYERX", L"-LAYERX"}, {L"", nullptr}, {L"NOSUCH", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.typed));
        const CommandSpec* found = Stack().LookupTyped(c.typed);
        // A row that expects nothing is handled apart, since there is no entry whose name could be
        // read.
        if (c.expectedGlobal == nullptr) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->globalName, c.expectedGlobal);
        }
    }
}

TEST(CommandWordTest, SplitsPrefixesFromTheName)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* name;
        bool transparent;
        bool globalOnly;
    };
    // The "'" sets transparent and the "_" sets globalOnly, while a "." is taken off without
    // setting either; "-" stays in the name. So "'_-PAN" gives "-PAN" with both flags set, and a
    // lone "'" gives an empty name that is still marked transparent.
    const Case cases[] = {
        {L"LINE", L"LINE", false, false},     {L"'ZOOM", L"ZOOM", true, false},
        {L"_LINE", L"LINE", false, true},     {L"'_-PAN", L"-PAN", true, true},
        {L"-LAYER", L"-LAYER", false, false}, {L"'", L"", true, false},
        {L".UNDO", L"UNDO", false, false},    {L"._LINE", L"LINE", false, true},
        {L"'.ZOOM", L"ZOOM", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.typed));
        const auto word = ParseCommandWord(c.typed);
        EXPECT_EQ(word.name, c.name);
        EXPECT_EQ(word.transparent, c.transparent);
        EXPECT_EQ(word.globalOnly, c.globalOnly);
    }
}

TEST_F(CommandStackTest, APlugInCommandShadowsABuiltInOneOfItsName)
{
    // HOST is the group of the built-in commands and has a rule of its own: its names may be
    // shadowed by another group. TearDown does not clear it, so the test removes TILEX itself at
    // the end.
    ASSERT_EQ(Add(L"HOST", L"TILEX", L"TILEX", CommandFlags::Modal), Status::Ok);
    EXPECT_EQ(Add(L"HOST", L"tilex", L"OTHERX", CommandFlags::Modal), Status::DuplicateKey)
        << "the host's own names stay unique";
    // Accepted although HOST already has TILEX in other letter case. Both entries now exist, and a
    // lookup gives this one.
    ASSERT_EQ(Add(L"STACKTEST", L"tileX", L"tileX", CommandFlags::Transparent), Status::Ok);
    ASSERT_NE(Stack().Find(L"TILEX"), nullptr);
    EXPECT_EQ(Stack().Find(L"TILEX")->group, L"STACKTEST") << "the plug-in's serves";
    // Shadowing works only over HOST. Between two other groups a global name can be taken once,
    // whatever the local name is.
    EXPECT_EQ(Add(L"STACKTEST2", L"TILEX", L"T2", CommandFlags::Modal), Status::DuplicateKey)
        << "a second plug-in may not take it";
    // Takes out only the shadowing entry. The one in HOST was never replaced, so it is found again
    // without being added anew.
    ASSERT_EQ(Stack().Remove(L"STACKTEST", L"tileX"), Status::Ok);
    ASSERT_NE(Stack().Find(L"TILEX"), nullptr);
    EXPECT_EQ(Stack().Find(L"TILEX")->group, L"HOST") << "the built-in is back";
    (void)Stack().Remove(L"HOST", L"TILEX");
}

TEST_F(CommandStackTest, RefusesTakenNamesAndIncompleteCommands)
{
    EXPECT_EQ(Add(L"STACKTEST2", L"linex", L"OTHER", CommandFlags::Modal), Status::DuplicateKey)
        << "global names are unique across groups, caseless";
    // "sen" is the local name of LINEX in the same group. The refused command leaves nothing
    // behind, which is why NEWONE is still free for the next Add.
    EXPECT_EQ(Add(L"STACKTEST", L"NEWONE", L"sen", CommandFlags::Modal), Status::DuplicateKey)
        << "local names are unique within a group";
    EXPECT_EQ(Add(L"STACKTEST2", L"NEWONE", L"SEN", CommandFlags::Modal), Status::Ok)
        << "another group may reuse a local name";
    // A local name does not make up for an empty global one.
    EXPECT_EQ(Add(L"STACKTEST", L"", L"X", CommandFlags::Modal), Status::InvalidInput);
    // Calls the stack directly because the fixture's Add always supplies a function.
    EXPECT_EQ(Stack().Add(L"STACKTEST", L"NORUN", L"", CommandFlags::Modal, nullptr),
              Status::InvalidInput);
}

TEST_F(CommandStackTest, RemovesByNameAndByGroup)
{
    EXPECT_EQ(Stack().Remove(L"STACKTEST", L"sen"), Status::Ok);  // by local name
    EXPECT_EQ(Stack().Lookup(L"SEN"), nullptr);
    EXPECT_EQ(Stack().Remove(L"STACKTEST", L"ZOOMX"), Status::Ok);
    // The first removal took the command out, so the same call now finds nothing.
    EXPECT_EQ(Stack().Remove(L"STACKTEST", L"ZOOMX"), Status::KeyNotFound);
    // The name exists, but in another group. The command must survive this call, and the lookup of
    // "-LAYERX" further down shows that it does.
    EXPECT_EQ(Stack().Remove(L"OTHERGROUP", L"-LAYERX"), Status::KeyNotFound);
    // Group names are matched without regard to case, too: the group was added as "STACKTEST2".
    EXPECT_EQ(Stack().RemoveGroup(L"stacktest2"), Status::Ok);
    EXPECT_EQ(Stack().Lookup(L"CIRCLEX"), nullptr);
    EXPECT_NE(Stack().Lookup(L"-LAYERX"), nullptr) << "other groups stay";
    // A group that was removed counts as unknown, not as an empty group that can be removed again.
    EXPECT_EQ(Stack().RemoveGroup(L"stacktest2"), Status::KeyNotFound);
}

}  // namespace
}  // namespace host
