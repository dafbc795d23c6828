/*
 * Sends messages through the bus to receivers that append their letter and the text to one shared
 * string, so that string records who was called and in which order. Receivers subscribe as they
 * are built and may run an action while handling a message. The string belongs to the fixture and
 * outlives them.
 */
#include "foundation/messaging/message_manager.h"

#include "tests/support/game/game_test.h"

namespace plume {
namespace {

constexpr LarkMessageType kCode = LarkMessageType::OnItemMerged;

struct Receiver : Object, IMessageHandle {
    Receiver(char letter, std::string& heard) : letter(letter), heard(heard) { Bus().AddSubcriber(kCode, *this); }
    void Handle(const Message& message) override {
        heard += letter + message.Get<std::string>();
        if (then) then();
    }
    char letter;
    std::string& heard;
    Action then;
};

struct MessageBus : StateTest {
    MessageBus() { Launch(); }
    std::string heard;
};

TEST_F(MessageBus, CallsTheLatestFirstAndSurvivesChangesDuringADelivery) {
    Receiver a('a', heard);
    auto b = std::make_unique<Receiver>('b', heard);
    Receiver c('c', heard);
    Receiver d('d', heard);
    Bus().AddSubcriber(kCode, a);
    Bus().Send(kCode, "1");
    // The second subscription of "a" neither doubles its call nor moves it to the front.
    EXPECT_EQ(std::exchange(heard, ""), "d1c1b1a1");

    std::unique_ptr<Receiver> e;
    d.then = [&] {
        Bus().RemoveSubcriber(kCode, d);
        Bus().RemoveSubcriber(kCode, c);
        b.reset();
        e = std::make_unique<Receiver>('e', heard);
    };
    Bus().Send(kCode, "2");
    Bus().Send(kCode, "3");
    // While handling "2", "d" removes itself and "c", destroys "b" and adds "e". Of the rest only
    // "a" still gets that message; "e" starts with the next one and comes first as the latest.
    EXPECT_EQ(heard, "d2a2e3a3");
}

TEST_F(MessageBus, AReceiversExceptionEndsOnlyThatDelivery) {
    const Receiver a('a', heard);
    Receiver b('b', heard);
    b.then = [] { throw std::runtime_error("broken"); };
    Bus().Send(kCode, "1");
    // "b" is called first and throws, so "a" misses this message. The exception does not leave
    // Send but is recorded as a defect.
    EXPECT_EQ(heard, "b1");
    EXPECT_EQ(TakeDefects().size(), 1);
}

TEST_F(MessageBus, ADelayedMessageWaitsForGameTime) {
    const Receiver a('a', heard);
    Time().SetTimeScale(0);
    Bus().SendMessageWithDelay(Message(kCode, "1"), 1);
    // At a time scale of 0 these three seconds do not count towards the delay of one.
    Wait(3);
    EXPECT_EQ(heard, "");
    Time().SetTimeScale(1);
    Wait(1.1);
    EXPECT_EQ(heard, "a1");
}

}  // namespace
}  // namespace plume
