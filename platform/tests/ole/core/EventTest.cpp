/*
 * Tests connecting and raising events on Gadget. Sinks connected through ConnectEvents or
 * Events().Advise run in connection order. They share the by-reference arguments, so a write by
 * one sink reaches later sinks and the raiser. A sink may disconnect sinks, connect new ones, or
 * release the raiser while a raise is running. Errors in sinks go to the unhandled-error handler
 * and to TakeReportedErrors instead of escaping. EventSink binds handlers by id or by position,
 * and DispatchForwarder lets a C++ interface call members of a foreign object.
 */
#include "Gadget.h"
#include "testsupport/CleanPlatform.h"

#include "platform/ole/dispatch/DispatchForwarder.h"
#include "platform/ole/error/UnhandledError.h"
#include "platform/ole/event/EventSink.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ole;
using coretest::Gadget;

namespace {

class EventTest : public testsupport::CleanPlatform {
protected:
    void SetUp() override {
        CleanPlatform::SetUp();
        // Drains errors reported by earlier tests, so each test's TakeReportedErrors sees only its
        // own.
        TakeReportedErrors();
    }
};

// A sink declared the ordinary way: a class whose method carries the event's id.
class ChangingListener : public Object {
public:
    explicit ChangingListener(std::vector<std::string>* log) : m_log(log) {}
    // The log records whether cancel was already set by earlier sinks when this sink runs.
    void Changing(std::string newValue, bool& cancel) {
        m_log->push_back("listener:" + newValue + (cancel ? ":cancelled" : ":open"));
    }
    static const ClassInfo& Info() {
        static const ClassInfo info = ClassBuilder<ChangingListener>("ChangingListener")
                                          .Method("Changing", 1, &ChangingListener::Changing)
                                          .Build();
        return info;
    }
    const ClassInfo& GetClassInfo() const override { return Info(); }

private:
    // The log is owned by the test, and the listener writes to it for as long as it is connected.
    std::vector<std::string>* m_log;
};

} // namespace

TEST_F(EventTest, SinksRunInConnectionOrderAndShareByRefWrites) {
    Ptr<Gadget> g = Gadget::Create();
    std::vector<std::string> log;
    Ptr<EventSink> first = EventSink::Create();
    // args[1] is cancel, passed by reference. The write to args[0] does not reach the next sink,
    // because that argument is passed by value.
    first->On(Gadget::Changing, [&](std::span<Variant> args) {
        log.push_back("first:" + args[0].AsString());
        args[1].Deref() = Variant(true);
        args[0].Deref() = Variant("changed by first");
    });
    Ptr<EventSink> second = EventSink::Create();
    second->On(Gadget::Changing, [&](std::span<Variant> args) {
        // The by-value argument reaches every sink as the raiser set it.
        log.push_back("second:" + args[0].AsString() + (args[1].AsBool() ? ":cancel" : ":go"));
        args[1].Deref() = Variant(true);
    });
    // Each connection returns a non-zero cookie, different for each connection; the cookie is what
    // DisconnectEvents needs.
    const uint32_t c1 = ConnectEvents(g, first);
    const uint32_t c2 = ConnectEvents(g, second);
    const uint32_t c3 = ConnectEvents(g, MakeObject<ChangingListener>(&log));
    EXPECT_NE(c1, 0u);
    EXPECT_NE(c1, c2);

    // Worked: first sets cancel, so second logs "cancel" and the listener logs "cancelled". The
    // final cancel, true, is what RaiseChanging returns.
    EXPECT_TRUE(g->RaiseChanging("new", false));
    EXPECT_EQ(log, (std::vector<std::string>{"first:new", "second:new:cancel",
                                             "listener:new:cancelled"}));
    // Sinks without a member for an event are skipped, not failed.
    g->Events().Raise(Gadget::Changed);
    EXPECT_TRUE(TakeReportedErrors().empty());
    // No sinks: the raiser's value comes back unchanged.
    EXPECT_TRUE(DisconnectEvents(g, c1));
    EXPECT_TRUE(DisconnectEvents(g, c2));
    EXPECT_TRUE(DisconnectEvents(g, c3));
    // A cookie already disconnected returns false.
    EXPECT_FALSE(DisconnectEvents(g, c3));
    // With no sinks, the cancel passed in, false, comes back.
    EXPECT_FALSE(g->RaiseChanging("x", false));
}

TEST_F(EventTest, SinkMayDisconnectItselfOrOthersDuringTheRaise) {
    Ptr<Gadget> g = Gadget::Create();
    std::vector<std::string> log;
    uint32_t selfCookie = 0;
    uint32_t laterCookie = 0;
    Ptr<EventSink> self = EventSink::Create();
    self->On(Gadget::Changing, [&](std::span<Variant>) {
        log.push_back("self");
        g->Events().Unadvise(selfCookie);
        g->Events().Unadvise(laterCookie);
        // Connected during the raise: not called by this raise.
        Ptr<EventSink> late = EventSink::Create();
        late->On(Gadget::Changing, [&](std::span<Variant>) { log.push_back("late"); });
        // The sink advised mid-raise is skipped by this raise and called by the next one.
        g->Events().Advise(late);
    });
    Ptr<EventSink> later = EventSink::Create();
    later->On(Gadget::Changing, [&](std::span<Variant>) { log.push_back("later"); });
    selfCookie = g->Events().Advise(self);
    laterCookie = g->Events().Advise(later);
    // After this Reset the connection is the only owner of self, so self's own Unadvise drops its
    // last reference while its handler runs.
    self.Reset();

    // The first raise runs only self; later is removed before its turn. The second raise runs only
    // late.
    g->RaiseChanging("a", false);
    EXPECT_EQ(log, std::vector<std::string>{"self"});
    g->RaiseChanging("b", false);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "late"}));
    // UnadviseAll also removes late, which the test has no cookie for.
    g->Events().UnadviseAll();
}

TEST_F(EventTest, ASinkMayReleaseTheLastReferenceToTheRaiser) {
    Ptr<Gadget> g = Gadget::Create();
    // This id lets the object be looked up later without holding a reference; the failed lookup at
    // the end shows the Gadget was destroyed.
    const uint32_t id = PtrOfObject(g);
    int calls = 0;
    Ptr<EventSink> releasing = EventSink::Create();
    releasing->On(Gadget::Changing, [&](std::span<Variant>) {
        ++calls;
        // Releases the only owning Ptr mid-raise. The raise is started through the raw pointer,
        // and it still reaches the next sink.
        g.Reset();
    });
    Ptr<EventSink> next = EventSink::Create();
    next->On(Gadget::Changing, [&](std::span<Variant>) { ++calls; });
    Gadget* raiser = g.Get();
    raiser->Events().Advise(releasing);
    raiser->Events().Advise(next);
    raiser->RaiseChanging("x", false);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(ObjectFromPtr(id));
}

TEST_F(EventTest, ErrorsInSinksAreReportedAndNeverEscape) {
    Ptr<Gadget> g = Gadget::Create();
    std::vector<int32_t> handled;
    // Collects error numbers. The previous handler is saved and restored at the end.
    auto previous =
        SetUnhandledErrorHandler([&](const Error& e) { handled.push_back(e.Number()); });
    Ptr<EventSink> throwing = EventSink::Create();
    throwing->On(Gadget::Changing, [](std::span<Variant> args) {
        // The cancel written before RaiseError survives, so the raise returns true.
        args[1].Deref() = Variant(true);
        RaiseError(380);
    });
    Ptr<EventSink> plain = EventSink::Create();
    plain->On(Gadget::Changing, [](std::span<Variant>) { throw std::logic_error("oops"); });
    bool reached = false;
    Ptr<EventSink> last = EventSink::Create();
    last->On(Gadget::Changing, [&](std::span<Variant>) { reached = true; });
    g->Events().Advise(throwing);
    g->Events().Advise(plain);
    g->Events().Advise(last);

    bool cancel = false;
    EXPECT_NO_THROW(cancel = g->RaiseChanging("v", false));
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(reached);
    // 380 comes from RaiseError and 440 from the logic_error. The same two are reported, the
    // second with "oops" as its description.
    EXPECT_EQ(handled, (std::vector<int32_t>{380, 440}));
    const std::vector<Error> reported = TakeReportedErrors();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1].Description(), "oops");
    SetUnhandledErrorHandler(previous);
    g->Events().UnadviseAll();
}

TEST_F(EventTest, SinksBindByIdOrByPosition) {
    Ptr<Gadget> g = Gadget::Create();
    std::vector<std::string> log;
    Ptr<EventSink> byPosition = EventSink::Create();
    // Changing is declared at position 0 with id 1.
    byPosition->On(0, [&](std::span<Variant>) { log.push_back("position"); });
    byPosition->On(1, [&](std::span<Variant>) { log.push_back("wrong"); });
    ConnectEvents(g, byPosition, EventBinding::ByPosition);
    g->RaiseChanging("x", false);
    EXPECT_EQ(log, std::vector<std::string>{"position"});
    // Undeclared events are the raiser's fault and do raise.
    EXPECT_THROW(g->Events().Raise(99), Error);
    EXPECT_NO_THROW(g->Events().Raise("changed"));
    // Connecting to a ChangingListener, which declares no events, throws.
    EXPECT_THROW(ConnectEvents(MakeObject<ChangingListener>(&log), byPosition), Error);
    g->Events().UnadviseAll();
}

namespace {

// A host-implemented interface: the C++ listener with default bodies and the adapter that
// forwards to a foreign object's member ids.
class KeyListener {
public:
    virtual ~KeyListener() = default;
    // The default body leaves the key as it is and returns 0.
    virtual int32_t KeyPressed(int16_t& keyAscii) {
        (void)keyAscii;
        return 0;
    }
};

class KeyListenerAdapter : public KeyListener, DispatchForwarder {
public:
    using DispatchForwarder::DispatchForwarder;
    int32_t KeyPressed(int16_t& keyAscii) override {
        // Member id 1 is the foreign object's KeyPressed. Without it the C++ default runs.
        if (!Implements(1))
            return KeyListener::KeyPressed(keyAscii);
        Variant key(keyAscii);
        // The key travels by reference, so the callee's change is copied back with AsI2.
        Variant args[] = {Variant::ByRef(key)};
        const Variant result = Call(1, args);
        keyAscii = key.AsI2();
        return result.AsI4();
    }
};

class HostKeyObject : public Object {
public:
    int32_t KeyPressed(int16_t& keyAscii) {
        // Worked: 'a' minus 32 is 'A' in ASCII, and the method returns 7.
        keyAscii = static_cast<int16_t>(keyAscii - 32);
        return 7;
    }
    static const ClassInfo& Info() {
        static const ClassInfo info = ClassBuilder<HostKeyObject>("HostKeyObject")
                                          .Method("KeyPressed", 1, &HostKeyObject::KeyPressed)
                                          .Build();
        return info;
    }
    const ClassInfo& GetClassInfo() const override { return Info(); }
};

} // namespace

TEST_F(EventTest, HostObjectsImplementListenersThroughTheAdapter) {
    KeyListenerAdapter adapter(MakeObject<HostKeyObject>());
    int16_t key = 'a';
    EXPECT_EQ(adapter.KeyPressed(key), 7);
    EXPECT_EQ(key, 'A');

    // A foreign object without the member keeps the C++ default.
    KeyListenerAdapter fallback(EventSink::Create());
    EXPECT_EQ(fallback.KeyPressed(key), 0);
    EXPECT_EQ(key, 'A');
}

TEST_F(EventTest, AByRefWriteOfAnotherTypeIsConvertedOrLeftAsItWas) {
    Ptr<Gadget> g = Gadget::Create();
    Variant write;
    Ptr<EventSink> sink = EventSink::Create();
    // The sink writes whatever write currently holds into cancel, by reference.
    sink->On(Gadget::Changing, [&](std::span<Variant> args) { args[1].Deref() = write; });
    const uint32_t cookie = ConnectEvents(g, sink);
    struct Row {
        Variant write;
        bool raiserReads;
        int32_t reported;
    };
    // "True" converts to true and 0 to false. "abc" and Nothing cannot become the bool, so each is
    // reported and the raiser reads false.
    const Row rows[] = {
        {Variant("True"), true, 0},
        {Variant(int32_t{0}), false, 0},
        {Variant("abc"), false, ERR_TYPE_MISMATCH},
        {Variant(Ptr<Object>()), false, ERR_OBJECT_NOT_SET},
    };
    for (const Row& row : rows) {
        write = row.write;
        EXPECT_EQ(g->RaiseChanging("x", false), row.raiserReads);
        const std::vector<Error> errors = TakeReportedErrors();
        EXPECT_EQ(errors.size(), row.reported != 0 ? 1u : 0u);
        for (const Error& error : errors)
            EXPECT_EQ(error.Number(), row.reported);
    }
    // The value the argument had before the sink, not the raiser's first one.
    Ptr<EventSink> first = EventSink::Create();
    first->On(Gadget::Changing, [](std::span<Variant> args) { args[1].Deref() = Variant(true); });
    DisconnectEvents(g, cookie);
    const uint32_t firstCookie = ConnectEvents(g, first);
    // first sets cancel to true, and then sink's "abc" fails to convert, so the raiser reads
    // first's true and one error is reported.
    ConnectEvents(g, sink);
    write = Variant("abc");
    EXPECT_TRUE(g->RaiseChanging("x", false));
    EXPECT_EQ(TakeReportedErrors().size(), 1u);
    DisconnectEvents(g, firstCookie);
}
