// The service's answers, one datagram at a time, with a hand-held clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/ServiceWire.h"
#include "roomservice/RoomService.h"

using namespace roomservice;
using net::Endpoint;

namespace {

const std::string kSalt = "abc123def45";

// Drives the service without sockets or threads: Handle takes the sender and the time as arguments
// and returns the replies with their destinations.
struct ServiceFixture : ::testing::Test {
    std::vector<std::string> log;
    // The callback writes to `log`, which is declared first so that it exists before the service
    // and outlives it.
    RoomService service{kSalt, Limits{}, 7, [this](const std::string& line) { log.push_back(line); }};
    // In seconds. It moves only when a test adds to it, so time limits are exact.
    double now = 100;

    std::vector<Reply> Send(const Endpoint& from, int mode, const std::string& payload) {
        return service.Handle(from, net::EncodeServiceRequest(kSalt, 555, {mode, "10.9.9.9", 1, payload}), now);
    }
    static std::string Only(const std::vector<Reply>& replies) {
        // Any other number of replies becomes text such as "<2 replies>", which matches no
        // expected answer and shows the count in the failure.
        return replies.size() == 1 ? replies[0].bytes : "<" + std::to_string(replies.size()) + " replies>";
    }
};

const Endpoint kA{0x7f000001, 5001};
// Same host as kA with another port, so clients must be told apart by port as well as by address.
const Endpoint kB{0x7f000001, 5002};
const Endpoint kC{0x7f000002, 5003};

}  // namespace

TEST_F(ServiceFixture, QuickMatchPairsTwoAcknowledgedClientsWithTheirObservedAddresses) {
    EXPECT_EQ(Only(Send(kA, 0, "000")), "001");
    EXPECT_EQ(Only(Send(kA, 0, "000")), "001");  // "001" lost: asked again
    EXPECT_EQ(Only(Send(kA, 0, "001A")), "002");
    EXPECT_EQ(Only(Send(kA, 0, "000")), "000");  // keep-alive
    EXPECT_EQ(Only(Send(kB, 0, "000")), "001");
    // The second acknowledgement completes a pair, so instead of "002" there are two replies, the
    // longer-waiting client's first.
    auto match = Send(kB, 0, "001A");
    ASSERT_EQ(match.size(), 2u);
    EXPECT_EQ(match[0].to, kA);
    EXPECT_EQ(match[1].to, kB);
    auto forA = net::ParseMatch(match[0].bytes.substr(3));
    auto forB = net::ParseMatch(match[1].bytes.substr(3));
    ASSERT_TRUE(forA && forB);
    EXPECT_EQ(match[0].bytes.substr(0, 3), "004");
    EXPECT_EQ(forA->hostIndex, 0);
    EXPECT_EQ(forA->ownIndex, 0);
    EXPECT_EQ(forB->ownIndex, 1);
    EXPECT_EQ(forA->levelSeed, forB->levelSeed);
    EXPECT_EQ(forA->peers, (std::vector<Endpoint>{kA, kB}));  // not the 10.9.9.9 the bodies claim
    EXPECT_EQ(service.WaitingCount(), 0u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("match 127.0.0.1:5001 with 127.0.0.1:5002"), std::string::npos);
    // The salt must not leak into the log.
    EXPECT_EQ(log[0].find(kSalt), std::string::npos);
}

TEST_F(ServiceFixture, WrongDigestsAreDroppedWithoutReply) {
    std::string good = net::EncodeServiceRequest(kSalt, 555, {0, "", 1, "000"});
    std::string bad = good;
    // Changes the first character of the digest whatever it was: '0' becomes '1' and anything else
    // becomes '0'.
    bad[0] = bad[0] == '0' ? '1' : '0';
    EXPECT_TRUE(service.Handle(kA, bad, now).empty());
    EXPECT_TRUE(service.Handle(kA, net::EncodeServiceRequest("other", 555, {0, "", 1, "000"}), now).empty());
    EXPECT_TRUE(service.Handle(kA, "00", now).empty());
    // 0xe0000001 is 224.0.0.1. The digest is correct here, so the address alone causes the drop.
    EXPECT_TRUE(service.Handle(Endpoint{0xe0000001, 5}, good, now).empty());  // a multicast "source"
    EXPECT_EQ(service.WaitingCount(), 0u);
}

TEST_F(ServiceFixture, SilentWaitingClientsAreForgottenAfterTenSeconds) {
    Send(kA, 0, "000");
    Send(kA, 0, "001A");
    now += 9.5;
    service.Sweep(now);
    EXPECT_EQ(service.WaitingCount(), 1u);
    // Last heard at 100: the sweep at 109.5 keeps the client after 9.5 s, the one at 110.1 drops
    // it after 10.1 s.
    now += 0.6;
    service.Sweep(now);
    EXPECT_EQ(service.WaitingCount(), 0u);
    Send(kB, 0, "000");
    EXPECT_EQ(Only(Send(kB, 0, "001A")), "002");  // no match with the forgotten client
}

TEST_F(ServiceFixture, RoomsAreCreatedJoinedAndExpire) {
    auto created = Only(Send(kA, 1, "100"));
    ASSERT_EQ(created.substr(0, 3), "102");
    auto room = net::ParseRoomCreated(created.substr(3));
    ASSERT_TRUE(room);
    EXPECT_EQ(room->self, kA);
    ASSERT_EQ(room->code.size(), 9u);
    EXPECT_EQ(room->code[2], '.');

    // The spaces around the code are ignored. "110" is the tag of both the request and the reply:
    // the joiner gets the owner's address, and the owner gets the joiner's under "112".
    auto join = Send(kC, 1, "110 " + room->code + " ");
    ASSERT_EQ(join.size(), 2u);
    EXPECT_EQ(join[0].to, kC);
    EXPECT_EQ(join[0].bytes, "110127.0.0.1,5001");
    EXPECT_EQ(join[1].to, kA);
    EXPECT_EQ(join[1].bytes, "112127.0.0.2,5003");
    EXPECT_EQ(Only(Send(kC, 1, "11099.000000")), "111");
    EXPECT_EQ(Only(Send(kC, 1, "110")), "111");

    // 1800 s without any further request for the room.
    now += 30 * 60;
    service.Sweep(now);
    EXPECT_EQ(service.RoomCount(), 0u);
    EXPECT_EQ(Only(Send(kC, 1, "110" + room->code)), "111");
    EXPECT_EQ(log.size(), 1u);
}

TEST(RoomServiceLimits, FullServiceRefusesForNowAndAnswersAreRateLimited) {
    Limits limits;
    limits.maxWaiting = 1;
    limits.maxRooms = 0;
    RoomService service(kSalt, limits, 1, [](const std::string&) {});
    auto send = [&](const Endpoint& from, int mode, const char* payload, double now) {
        auto r = service.Handle(from, net::EncodeServiceRequest(kSalt, 200, {mode, "", 1, payload}), now);
        // An empty string stands for silence; otherwise only the first reply is looked at.
        return r.empty() ? std::string() : r[0].bytes;
    };
    EXPECT_EQ(send(kA, 0, "000", 0), "001");
    // kA already holds the only waiting place.
    EXPECT_EQ(send(kB, 0, "000", 0), "-98");
    EXPECT_EQ(send(kC, 1, "100", 0), "103");

    int answered = 0;
    // All 200 requests carry the same time, so nothing refills in between. The answer kC used at
    // time 0 has been refilled by 1.0, so the full burst is available.
    for (int i = 0; i < 200; ++i) answered += !send(kC, 1, "000", 1.0).empty();
    EXPECT_EQ(answered, 40);                        // a burst of twice the rate, then silence
    // 0.2 s at 20 a second gives back four answers.
    EXPECT_FALSE(send(kC, 1, "000", 1.2).empty());  // refilled at 20 a second
}
