/*
 * Checks that a single instance is made on first use, kept between calls, made anew after a
 * process reset and replaced by a double while one is installed. The tests begin and end with a
 * reset, so neither passes an instance on.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Singleton.h"

using platform::Singleton;
using platform::StandIn;

namespace {

struct Counter {
    Counter() { ++made; }
    virtual ~Counter() = default;
    virtual int answer() { return 1; }
    int hits = 0;
    // Not touched by a reset, so it can show that a second instance was constructed.
    static inline int made = 0;
};

struct Double : StandIn<Counter> {
    int answer() override { return 2; }
};

}  // namespace

TEST(SingletonTest, OneInstanceCreatedOnFirstUseAndFreshAfterTheProcessReset) {
    platform::resetProcess(true);
    Counter::made = 0;
    Counter& first = Singleton<Counter>::get();
    first.hits = 5;
    EXPECT_EQ(&Singleton<Counter>::get(), &first);
    EXPECT_EQ(Counter::made, 1);

    platform::resetProcess(true);
    Counter& next = Singleton<Counter>::get();
    EXPECT_EQ(next.hits, 0) << "the reset made a new process";
    EXPECT_EQ(Counter::made, 2);
    platform::resetProcess(true);
}

TEST(SingletonTest, AnInstalledDoubleIsAnsweredWhileItLives) {
    platform::resetProcess(true);
    EXPECT_EQ(Singleton<Counter>::get().answer(), 1);
    {
        Double stand;
        EXPECT_EQ(&Singleton<Counter>::get(), &stand);
        EXPECT_EQ(Singleton<Counter>::get().answer(), 2);
    }
    EXPECT_EQ(Singleton<Counter>::get().answer(), 1) << "the real one again";

    // A plain Counter does not install or remove itself as Double does, so the reset must drop it
    // before this local goes out of scope.
    Counter manual;
    Singleton<Counter>::install(&manual);
    EXPECT_EQ(&Singleton<Counter>::get(), &manual);
    platform::resetProcess(true);
    EXPECT_NE(&Singleton<Counter>::get(), &manual) << "the reset removes a double";
    platform::resetProcess(true);
}
