// Replace reactors: registration, order and copies of what they are told.
#include "kxcomn/data/route/replace_reactors.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/tests/route_rules_fixture.h"

namespace kxcomn_test {
namespace {

class RouteReactorsTest : public RouteRulesFixture {
protected:
    // A rebuild the maker declines: every reactor hears terminated(line, {line}) twice (once for
    // the declined first piece, once for the result).
    void DeclinedReplacement()
    {
        const host::ObjectId line = RouteLine({0, 0, 0}, {100, 0, 0});
        const host::ObjectId valve = Valve({50, 0, 0});
        DeclineMaker() = true;
        host::ObjectIdList made;
        EXPECT_EQ(RuleComn_rootReplace(&Maker, line, valve, made, nullptr, 1, false, false, false),
                  -1);
        m_line = line;
    }
    host::ObjectId m_line;
};

TEST_F(RouteReactorsTest, NothingRegisteredNotifiesNobody)
{
    RuleComn_removeReplaceReactor(&reactor);
    DeclinedReplacement();
    EXPECT_TRUE(reactor.calls.empty());
}

TEST_F(RouteReactorsTest, TwiceRegisteredHearsTwiceUntilRemovedOnce)
{
    RuleComn_addReplaceReactor(&reactor);
    DeclinedReplacement();
    EXPECT_EQ(reactor.calls.size(), 4u);
    for (const auto& call : reactor.calls) {
        EXPECT_EQ(call.what, "terminated");
        EXPECT_EQ(call.ids, host::ObjectIdList{m_line});  // an earlier call's change is not seen
    }
    reactor.calls.clear();
    RuleComn_removeReplaceReactor(&reactor);
    DeclinedReplacement();
    EXPECT_EQ(reactor.calls.size(), 2u);
}

TEST_F(RouteReactorsTest, RemovingAnUnknownReactorChangesNothing)
{
    LoggingReactor stranger;
    RuleComn_removeReplaceReactor(&stranger);
    RuleComn_removeReplaceReactor(nullptr);
    DeclinedReplacement();
    EXPECT_EQ(reactor.calls.size(), 2u);
    EXPECT_TRUE(stranger.calls.empty());
}

TEST_F(RouteReactorsTest, BaseReactorIgnoresNotificationsAndHasNoDescriptor)
{
    CReplaceReactor base;
    RuleComn_addReplaceReactor(&base);
    RuleComn_addReplaceReactor(nullptr);
    DeclinedReplacement();
    RuleComn_removeReplaceReactor(nullptr);
    RuleComn_removeReplaceReactor(&base);
    EXPECT_EQ(reactor.calls.size(), 2u);
    EXPECT_EQ(CReplaceReactor::desc(), nullptr);
    EXPECT_EQ(base.isA(), nullptr);
    EXPECT_EQ(CReplaceReactor::cast(&base), nullptr);
    CReplaceReactor copy = base;
    copy = base;
    EXPECT_EQ(copy.isA(), nullptr);
}

}  // namespace
}  // namespace kxcomn_test
