/*
 * Checks the order in which listeners run, how they are detached, and what a raise does when a
 * listener changes the list, dies or throws. Each Ear appends its letter to a string shared with
 * the test, so that string records who heard the event and in what order.
 */
#include "engine/core/Event.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

struct Ear : Object {
    Ear(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }
    int Answer(int question) const { return question + name; }

    std::string& heard;
    char name;
};

struct EventTest : testing::Test {
    std::string Raise()
    {
        heard.clear();
        event();
        return heard;
    }

    std::string heard;
    // The ears hold references to heard, which is declared before them and so outlives them.
    Ear a{heard, 'a'}, b{heard, 'b'};
    Event<> event;
};

TEST_F(EventTest, DetachingRemovesTheLastEqualListener)
{
    for (Ear* ear : {&a, &b, &a})
        event.Add(ear, &Ear::Hear);
    EXPECT_EQ(Raise(), "aba");
    event.Remove(&a, &Ear::Hear);
    EXPECT_EQ(Raise(), "ab");
    event.RemoveAll(&a);
    // RemoveAll has already taken this listener away; removing it again does nothing.
    event.Remove(&a, &Ear::Hear);
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventTest, ARaiseWalksTheListAsItStood)
{
    // The outer raise still reaches b, although b is removed before its turn. The nested raise
    // sees the new list and adds the "a", so the first result is "ab" and the second, with only
    // the new listener left, is "a".
    event.Add(&a, [this] {
        event.RemoveAll(&a);
        event.Remove(&b, &Ear::Hear);
        event.Add(&a, &Ear::Hear);
        event();
    });
    event.Add(&b, &Ear::Hear);
    EXPECT_EQ(Raise(), "ab");
    EXPECT_EQ(Raise(), "a");
}

TEST_F(EventTest, AListenerEndsWithItsOwnerEvenInTheMiddleOfARaise)
{
    auto doomed = std::make_unique<Ear>(heard, 'x');
    auto shortLived = std::make_unique<Event<>>();
    // The first listener destroys both a later listener's owner and the event being raised. The
    // raise must skip the dead ear yet still reach b, hence "b" and no 'x'.
    shortLived->Add(&a, [&] {
        doomed.reset();
        shortLived.reset();
    });
    shortLived->Add(doomed.get(), &Ear::Hear);
    shortLived->Add(&b, &Ear::Hear);
    (*shortLived)();
    EXPECT_EQ(heard, "b");
}

TEST_F(EventTest, AListenersErrorEndsTheRaise)
{
    event.Add([] { throw Error("no"); });
    event.Add(&a, &Ear::Hear);
    EXPECT_THROW(event(), Error);
    EXPECT_EQ(heard, "");
}

TEST_F(EventTest, AServiceGivesTheLastResultAndNeedsAProvider)
{
    Multicast<int(int)> service;
    EXPECT_THROW(service(1), MissingReference);
    service.Add(&a, &Ear::Answer);
    service.Add(&b, &Ear::Answer);
    // Both providers are added, and the result is that of b, 99, not the 98 that a would give.
    EXPECT_EQ(service(1), 'b' + 1);
}

} // namespace
} // namespace ringpath
