/*
 * Checks that references and callbacks notice when the object behind them is gone. Nodes and
 * components go at the Step after Destroy, and a shared object goes with its last share. A
 * callback then skips its call and returns an empty result, while using a dead Ref throws.
 */
#include "engine/core/Callback.h"
#include "engine/core/Errors.h"
#include "engine/core/Graveyard.h"
#include "engine/scene/SceneBehaviour.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// Add and Take have the same signature, so delegates to them differ by method alone.
struct Till : SceneBehaviour {
    int Add(int coins) { return total += coins; }
    int Take(int coins) { return total -= coins; }
    int total = 0;
};

// The handler drops the last outside share of its own object. The weak pointer is a local, so
// checking it needs no access to the object.
struct Ticket : std::enable_shared_from_this<Ticket> {
    void Tear(std::shared_ptr<Ticket>& lastShare) {
        const std::weak_ptr<Ticket> self = weak_from_this();
        lastShare.reset();
        EXPECT_FALSE(self.expired()) << "freed in the middle of its own handler";
    }
};

using CallbackTest = Testing::EngineTest;

TEST_F(CallbackTest, ARefNeverNamesTheObjectThatTakesItsSlot) {
    const Ref<SceneNode> old = SceneNode::Create("Old");
    Destroy(old);
    EXPECT_TRUE(old) << "destruction waits for the end of the frame";
    Step();

    // New nodes may reuse the freed slot, and the old reference must not come to name them.
    const Ref<SceneNode> first = SceneNode::Create("First");
    const Ref<SceneNode> second = SceneNode::Create("Second");
    EXPECT_FALSE(old);
    EXPECT_THROW(old->Name(), MissingReferenceError);
    EXPECT_THROW(SceneNode::Create("Orphan", old), MissingReferenceError) << "a parent that is gone is not no parent";

    Relaunch();
    SceneNode::Create("Third");
    EXPECT_FALSE(first || second);
}

TEST_F(CallbackTest, DelegatesAreEqualByObjectAndMethodAndSkipTheDead) {
    Till& till = SceneNode::Create("A").AddComponent<Till>();
    Till& other = SceneNode::Create("B").AddComponent<Till>();
    const auto add = Bind<&Till::Add>(&till);
    const Callback<int(int)> converted = add;
    const Callback<int(int)> closure{&till, [&till](int coins) { return till.Add(coins); }};

    EXPECT_TRUE(add == Bind<&Till::Add>(&till));
    EXPECT_FALSE(add == Bind<&Till::Take>(&till));
    EXPECT_FALSE(add == Bind<&Till::Add>(&other));
    EXPECT_EQ(add(1), 1);
    EXPECT_EQ(converted(2), 3);
    EXPECT_EQ(closure(3), 6);

    Destroy(till);
    Step();
    // The calls return 0 without running. The closure holds a plain reference to the till, so
    // running it now would read freed memory.
    EXPECT_FALSE(add(1) || converted(1) || closure(1));
}

TEST_F(CallbackTest, ASharedOwnerOutlivesTheCallThatDropsIt) {
    auto ticket = std::make_shared<Ticket>();
    const auto tear = Bind<&Ticket::Tear>(ticket.get());
    // The result tells whether the handler ran. The second call finds the ticket gone.
    EXPECT_TRUE(tear(ticket));
    EXPECT_FALSE(tear(ticket));
}

TEST_F(CallbackTest, AClosureThatCapturesNeedsAnOwner) {
    [[maybe_unused]] const auto capturing = [this] { Step(); };
    const auto pure = [] {};
    // Refused at compile time, since nothing would tell when the captured object dies.
    static_assert(!std::is_convertible_v<decltype(capturing), Action>);
    EXPECT_TRUE(Action(pure)());
}

}  // namespace
}  // namespace Engine
