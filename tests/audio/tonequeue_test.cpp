#include "play/audio/tonequeue.h"

#include <gtest/gtest.h>

#include <thread>

using namespace sumstack::audio;

// Fails when a full queue overwrites an item or takes one more than it can hold.
TEST(SpscQueue, fullQueueRefusesWithoutLosingItems)
{
    SpscQueue<int, 4> queue;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(queue.TryPush(i));
    EXPECT_FALSE(queue.TryPush(99));
    ASSERT_NE(queue.Front(), nullptr);
    EXPECT_EQ(*queue.Front(), 0);
    queue.Pop();
    EXPECT_TRUE(queue.TryPush(4));
    for (int i = 1; i <= 4; ++i) {
        ASSERT_NE(queue.Front(), nullptr);
        EXPECT_EQ(*queue.Front(), i);
        queue.Pop();
    }
    EXPECT_TRUE(queue.Empty());
}

// Fails when items cross from one thread to the other out of order, twice or not at all.
TEST(SpscQueue, keepsOrderAcrossThreads)
{
    constexpr int Count = 200000;
    SpscQueue<TimedChange, 64> queue;
    std::thread producer([&] {
        for (int i = 0; i < Count; ++i) {
            while (!queue.TryPush({ i, static_cast<uint32_t>(i % 7) }))
                std::this_thread::yield();
        }
    });
    int expected = 0;
    bool inOrder = true;
    while (expected < Count) {
        const TimedChange* item = queue.Front();
        if (!item) {
            std::this_thread::yield();
            continue;
        }
        inOrder = inOrder && item->stamp == expected
            && item->divisor == static_cast<uint32_t>(expected % 7);
        queue.Pop();
        ++expected;
    }
    producer.join();
    EXPECT_TRUE(inOrder);
    EXPECT_TRUE(queue.Empty());
}

// Fails when a stalled audio thread makes the game's last change (the Silence that ends a
// tone) vanish: the sender must hold it and deliver it, after what was already queued.
TEST(ToneSender, fullQueueHoldsTheNewestChangeForTheNextSend)
{
    ToneQueue queue;
    ToneSender sender(queue);
    for (int64_t i = 0; i < 1024; ++i)
        sender.Send({ i, 100 });
    ASSERT_FALSE(sender.Held());
    sender.Send({ 2000, 200 }); // refused, then replaced by the newer one
    sender.Send({ 2001, 0 });
    ASSERT_TRUE(sender.Held());
    EXPECT_EQ(sender.Held()->stamp, 2001);

    for (int i = 0; i < 1024; ++i)
        queue.Pop();
    sender.Send({ 3000, 300 });
    EXPECT_FALSE(sender.Held());
    ASSERT_NE(queue.Front(), nullptr);
    EXPECT_EQ(queue.Front()->stamp, 2001);
    EXPECT_EQ(queue.Front()->divisor, 0u);
    queue.Pop();
    ASSERT_NE(queue.Front(), nullptr);
    EXPECT_EQ(queue.Front()->stamp, 3000);
    queue.Pop();
    EXPECT_TRUE(queue.Empty());
}
