/*
 * Tests a static slot that points at the current instance of a component and must never be left
 * pointing at a destroyed one. Board publishes itself on waking and withdraws when destroyed; the
 * tests then remove boards by a destroy, a scene change and a process reset.
 */
#include <gtest/gtest.h>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Published.h"
#include "platform/World.h"
#include "support/TestWorld.h"

using testing_support::TestWorld;

namespace {

class Board : public platform::Behaviour {
    PLATFORM_COMPONENT(Board, platform::Behaviour)
public:
    static inline platform::Published<Board> instance;
    void Awake() override { instance.publish(*this); }
    void OnDestroy() override { instance.withdraw(*this); }
};

}  // namespace

TEST(PublishedTest, SetOnWakeAndClearedOnDestroyOnlyByThePublishedOne) {
    TestWorld w;
    EXPECT_FALSE(Board::instance);
    // Going through an empty slot throws, so a caller that skips the check gets an exception and
    // not a null pointer.
    EXPECT_THROW((void)Board::instance->name(), platform::MissingReference);

    Board& first = w.make("first").addComponent<Board>();
    EXPECT_EQ(Board::instance.get(), &first);
    Board& second = w.make("second").addComponent<Board>();
    EXPECT_EQ(Board::instance.get(), &second) << "the newest wakes last";

    platform::destroy(&first.gameObject());
    // The step lets the destroy take effect. `first` then withdraws while `second` is published,
    // and the slot must ignore it.
    w.step();
    EXPECT_EQ(Board::instance.get(), &second) << "an older one leaving keeps the newer";

    platform::destroy(&second.gameObject());
    w.step();
    EXPECT_EQ(Board::instance.get(), nullptr);
}

TEST(PublishedTest, ReadsAsNoneOnceItsTargetIsGoneAndAfterTheProcessReset) {
    TestWorld w;
    Board& b = w.make("board").addComponent<Board>();
    ASSERT_TRUE(Board::instance == &b);
    w.world().loadSceneNow("Test");
    EXPECT_EQ(Board::instance.get(), nullptr) << "the scene change destroyed it";

    Board& again = w.make("again").addComponent<Board>();
    ASSERT_EQ(Board::instance.get(), &again);
    platform::resetProcess(true);
    EXPECT_FALSE(Board::instance);
}
