// The wire forms of the room service and of peer datagrams, as tables of datagrams and what must come of them.
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <string>

#include "game/net/Endpoint.h"
#include "game/net/NetSalt.h"
#include "game/net/PeerWire.h"
#include "game/net/ServiceWire.h"
#include "game/net/TextFields.h"

#ifdef TAVIK_HAVE_LIBXXHASH
#include <xxhash.h>
#endif

using namespace net;

namespace {

// Eleven characters, the same length as the game's own salt, which the last test in this file
// checks.
const std::string kSalt = "abc123def45";

// MD5 through the crypto library directly, not through the game's wrapper.
std::string ReferenceMd5Hex(const std::string& text) {
    // An independent reference: if the game's wrapper hashed wrongly, a comparison made through
    // that same wrapper would still agree with itself.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        // The high half of the byte comes first, so byte 0x3f gives "3f" and the 16 bytes of an
        // MD5 give 32 digits.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

}  // namespace

TEST(ServiceWire, DigestMatchesTwoRoundsOfMd5ComputedIndependently) {
    // A body is mode, local address, local port and payload joined by "&". The adjacent literals
    // form one string ending in "11012.123456", and the last body has an empty address and
    // payload.
    for (std::string body : {"0&127.0.0.1&12128&000",
                             "1&10.0.0.7&40001&110"
                             "12.123456",
                             "0&&0&"}) {
        std::string n = "517";
        // The first round hashes salt, number and body. The second puts the first digest between
        // salt and number, and the first 29 of its 32 hex digits are kept.
        std::string d1 = ReferenceMd5Hex(kSalt + n + body);
        std::string d2 = ReferenceMd5Hex(kSalt + d1 + n + body);
        EXPECT_EQ(ServiceDigest(kSalt, n, body), d2.substr(0, 29)) << body;
    }
    std::string datagram = EncodeServiceRequest(kSalt, 517, {0, "127.0.0.1", 12128, "000"});
    // The layout of a request: 29 digits of digest, three digits of number, then the body. The
    // parser finds the fields by these fixed offsets, so the number must not change its width.
    EXPECT_EQ(datagram, ServiceDigest(kSalt, "517", "0&127.0.0.1&12128&000") + "517" + "0&127.0.0.1&12128&000");
}

TEST(ServiceWire, RequestRoundTripsAndTheNumberIsAlwaysThreeDigits) {
    // Numbers outside 100 to 998 must be brought into that range by the encoder. The test checks
    // the range and not which number comes out.
    for (int n : {-5, 0, 99, 100, 517, 998, 999, 100000}) {
        std::string datagram = EncodeServiceRequest(kSalt, n,
                                                    {1, "192.168.1.4", 12128,
                                                     "110"
                                                     "12.123456"});
        // The number starts right after the 29 digest digits, at offset 29.
        auto number = std::stoi(datagram.substr(29, 3));
        EXPECT_GE(number, 100);
        EXPECT_LE(number, 998);
        auto parsed = ParseServiceRequest(kSalt, datagram);
        ASSERT_TRUE(parsed) << n;
        EXPECT_EQ(parsed->sessionMode, 1);
        EXPECT_EQ(parsed->localAddress, "192.168.1.4");
        EXPECT_EQ(parsed->localPort, 12128);
        EXPECT_EQ(parsed->payload, "11012.123456");
    }
}

TEST(ServiceWire, RequestsThatMustBeDroppedSilently) {
    std::string good = EncodeServiceRequest(kSalt, 321, {0, "127.0.0.1", 12128, "000"});
    std::string wrongDigit = good;
    // Swaps one digest character for another hex digit, so the shape stays right and the value is
    // wrong.
    wrongDigit[3] = wrongDigit[3] == 'a' ? 'b' : 'a';
    std::string upper = good;
    // Upper-casing changes letters and leaves digits alone. Should a digest hold no letters, the
    // result would equal the good datagram, and the table then uses "x" instead.
    for (int i = 0; i < 29; ++i) upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[i])));
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"digest only", good.substr(0, 29)},
        {"cut inside the number", good.substr(0, 31)},
        {"wrong digit", wrongDigit},
        {"upper-case digest", upper == good ? std::string("x") : upper},
        {"other salt", EncodeServiceRequest("zzzzzzzzzzz", 321, {0, "127.0.0.1", 12128, "000"})},
        {"body altered", good.substr(0, good.size() - 1) + "1"},
        {"number 999",
         [] {
             // The digest is computed for exactly this number and body, so it matches and the
             // refusal must come from the number. The next three cases are built the same way for
             // their own rules.
             std::string b = "0&1.2.3.4&5&000";
             return ServiceDigest(kSalt, "999", b) + "999" + b;
         }()},
        {"fields missing",
         [] {
             std::string b = "0&1.2.3.4";
             return ServiceDigest(kSalt, "200", b) + "200" + b;
         }()},
        {"mode 2",
         [] {
             std::string b = "2&1.2.3.4&5&000";
             return ServiceDigest(kSalt, "200", b) + "200" + b;
         }()},
        {"broken UTF-8",
         [] {
             // The two bytes at the end begin a three-byte UTF-8 character whose last byte is
             // absent.
             std::string b = "0&1.2.3.4&5&110\xe2\x82";
             return ServiceDigest(kSalt, "200", b) + "200" + b;
         }()},
        {"too long", good + std::string(1024, 'x')},
    };
    for (const auto& c : cases) EXPECT_FALSE(ParseServiceRequest(kSalt, c.bytes)) << c.what;
    // The unchanged datagram must still parse; otherwise the cases above could all fail for some
    // shared reason and prove nothing.
    EXPECT_TRUE(ParseServiceRequest(kSalt, good));
}

TEST(ServiceWire, RepliesNeedThreeBytesOfWholeCharacters) {
    struct Case {
        // The three-byte minimum is not enough by itself: "1" followed by a two-byte character has
        // three bytes but is refused. In "110caf\xc3\xa9" the code stands whole before the text,
        // so it passes.
        std::string bytes;
        bool accepted;
        const char* code;
    } cases[] = {
        {"", false, ""},
        {"00", false, ""},
        {"000", true, "000"},
        {"-99", true, "-99"},
        {"11012.5", true, "110"},
        {"1\xc3\xa9", false, ""},
        {"110\xe2\x82", false, ""},
        {"110caf\xc3\xa9", true, "110"},
        {"\xff\xfe\xfd", false, ""},
    };
    for (const auto& c : cases) {
        auto reply = ParseServiceReply(c.bytes);
        EXPECT_EQ(reply.has_value(), c.accepted) << c.bytes;
        // The code is compared for accepted replies; a refused one has no value to read.
        if (reply) {
            EXPECT_EQ(reply->code, c.code);
        }
    }
}

TEST(ServiceWire, MatchMessagesAreCheckedForContent) {
    struct Case {
        // Four fields joined by "&": a number, the receiver's own index, the level seed and the
        // peers. A peer is "address,port" with "|" between peers, and the last "|" may be left
        // out. Eight peers are accepted and nine refused.
        const char* payload;
        bool accepted;
    } cases[] = {
        {"0&1&seed7&127.0.0.1,5000|127.0.0.1,5001|", true},
        {"0&1&seed7&127.0.0.1,5000|127.0.0.1,5001", true},
        {"0&1&seed7", false},                                 // three fields
        {"0&1&seed7&", false},                                // no peers
        {"0&2&seed7&127.0.0.1,5000|127.0.0.1,5001|", false},  // own index outside the list
        {"-1&0&seed7&127.0.0.1,5000|", false},
        {"0&0&&127.0.0.1,5000|", false},                  // no seed
        {"0&1&s&127.0.0.1,5000|224.0.0.1,5001|", false},  // multicast
        {"0&1&s&127.0.0.1,5000|0.0.0.0,5001|", false},
        {"0&1&s&127.0.0.1,5000|255.255.255.255,5001|", false},
        {"0&1&s&127.0.0.1,5000|127.0.0.1,0|", false},  // port 0
        {"0&1&s&127.0.0.1,5000|127.0.0.1,65536|", false},
        {"0&1&s&127.0.0.1,5000|127.0.0.01,5001|", false},  // leading zero
        {"0&1&s&127.0.0.1,5000|127.0.0.1.5,5001|", false},
        {"0&1&s&127.0.0.1,5000|localhost,5001|", false},
        {"0&1&s&127.0.0.1,5000|127.0.0.1,+5001|", false},
        {"0&1&s&1.1.1.1,1|1.1.1.1,2|1.1.1.1,3|1.1.1.1,4|1.1.1.1,5|1.1.1.1,6|1.1.1.1,7|1.1.1.1,8|", true},
        {"0&1&s&1.1.1.1,1|1.1.1.1,2|1.1.1.1,3|1.1.1.1,4|1.1.1.1,5|1.1.1.1,6|1.1.1.1,7|1.1.1.1,8|1.1.1.1,9|", false},
        {"0x1&1&s&127.0.0.1,5000|127.0.0.1,5001|", false},
    };
    // One bad peer refuses the whole message, since dropping just that entry would shift the
    // indexes of the peers behind it.
    for (const auto& c : cases) EXPECT_EQ(ParseMatch(c.payload).has_value(), c.accepted) << c.payload;

    // Encoding and parsing must agree: the seed and the peers, in their order, come back
    // unchanged.
    MatchInfo match{0, 1, "91827", {{0x7f000001, 5000}, {0x7f000001, 5001}}};
    auto back = ParseMatch(EncodeMatch(match));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->levelSeed, "91827");
    EXPECT_EQ(back->peers, match.peers);
}

TEST(ServiceWire, RoomCreatedAndJoinCodes) {
    // A created room needs a code, an address and a port. These three lack the port, lack both
    // address and port, or have an empty code.
    EXPECT_FALSE(ParseRoomCreated("12.123456,127.0.0.1"));
    EXPECT_FALSE(ParseRoomCreated("12.123456"));
    EXPECT_FALSE(ParseRoomCreated(",127.0.0.1,5000"));
    auto room = ParseRoomCreated("12.123456,127.0.0.1,5000");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->code, "12.123456");
    EXPECT_EQ(room->self.AddressText(), "127.0.0.1,5000");

    struct Case {
        const char* typed;
        // A join code needs a dot with something before it: "1.5" passes, ".5" and "15" do not.
        bool shaped;
    } codes[] = {{".5", false}, {"1.5", true}, {"15", false}, {"", false}, {"12.123456", true}, {"  3.4 ", true}};
    // The shape is checked after trimming, which is why "  3.4 " with its spaces counts as a good
    // code.
    for (const auto& c : codes) EXPECT_EQ(IsJoinCodeShaped(TrimRoomCode(c.typed)), c.shaped) << c.typed;
    EXPECT_EQ(TrimRoomCode("  12.123456\t"), "12.123456");
    // Trimming also cuts the code to 20 characters; 24 were typed here.
    EXPECT_EQ(TrimRoomCode("123456789012345678901234"), "12345678901234567890");
}

TEST(PeerWire, TagIsTheLastSixDigitsOfTheSaltedHashPaddedWithZeros) {
#ifdef TAVIK_HAVE_LIBXXHASH
    for (std::string m : {"000",
                          "010"
                          "1,Ann",
                          "100", "0111.2.3.4,5|"}) {
        std::string salted = m + kSalt;
        // The salt follows the message here, while the service digest puts it in front. The 32-bit
        // hash, with seed 0, is written in decimal and its last six digits are the tag; 1234567890
        // would give "567890" and 42 would give "000042".
        std::string digits = std::to_string(XXH32(salted.data(), salted.size(), 0));
        while (digits.size() < 6) digits.insert(0, "0");
        EXPECT_EQ(MakePeerTag(kSalt, m), digits.substr(digits.size() - 6)) << m;
    }
#endif
    // Needs no xxHash library, so the width is checked in builds without it too. A shorter tag
    // would shift the start of the message.
    for (int i = 0; i < 2000; ++i) {
        std::string tag = MakePeerTag(kSalt, std::to_string(i));
        EXPECT_EQ(tag.size(), 6u);
    }
}

TEST(PeerWire, DatagramsThatMustBeDropped) {
    std::string good = EncodePeerDatagram(kSalt, "000");
    // Six digits of tag and three bytes of message make nine, the shortest datagram accepted. The
    // eight-byte case below has a correct tag, so its length alone refuses it.
    ASSERT_EQ(good.size(), 9u);
    std::string eight = EncodePeerDatagram(kSalt, "00");
    std::string wrongTag = good;
    wrongTag[0] = wrongTag[0] == '1' ? '2' : '1';
    std::string letterTag = "12a456000";
    // The tag is computed over the broken text and therefore matches; the half character at the
    // end is what refuses it.
    std::string brokenUtf8 = EncodePeerDatagram(kSalt, "010\xe2\x82");
    struct Case {
        const char* what;
        std::string bytes;
        bool accepted;
    } cases[] = {
        {"nine bytes", good, true},
        {"eight bytes, right tag", eight, false},
        {"wrong tag", wrongTag, false},
        {"letter in tag", letterTag, false},
        {"other salt", EncodePeerDatagram("00000000000", "000"), false},
        {"partial character", brokenUtf8, false},
        {"whole characters", EncodePeerDatagram(kSalt, "0101,Zo\xc3\xab"), true},
        {"too long", EncodePeerDatagram(kSalt, std::string(1100, 'a')), false},
    };
    for (const auto& c : cases) EXPECT_EQ(ParsePeerDatagram(kSalt, c.bytes).has_value(), c.accepted) << c.what;
}

TEST(PeerWire, PeerListMarksTheAddresseeAndSkipsBadEntries) {
    std::vector<Endpoint> peers{{0x0a000001, 5000}, {0x0a000002, 5001}};
    // The entry at the given index gets a third field ",1", which tells the receiver which address
    // is its own.
    EXPECT_EQ(EncodePeerList(peers, 1), "10.0.0.1,5000|10.0.0.2,5001,1|");
    auto back = ParsePeerList("10.0.0.1,5000|junk|10.0.0.2,5001,1|239.1.1.1,4|10.0.0.3,0|");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_FALSE(back[0].isAddressee);
    EXPECT_TRUE(back[1].isAddressee);
    EXPECT_EQ(back[1].endpoint, peers[1]);
}

TEST(PeerWire, RemoteNamesAreCleanedAndCutAtFifteenCodePoints) {
    struct Case {
        // Length counts code points and not bytes: the sixteen two-byte letters are cut to fifteen
        // plus "..", just like sixteen plain letters. The separators "|", "&" and ",", control
        // characters and a half character at the end are removed.
        std::string sent;
        std::string shown;
    } cases[] = {
        {"Ann", "Ann"},
        {"abcdefghijklmnop", "abcdefghijklmno.."},
        {"abcdefghijklmno", "abcdefghijklmno"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
         "\xc3\xa9\xc3\xa9\xc3\xa9",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
         "\xc3\xa9\xc3\xa9.."},
        {"a|b&c,d\n\x01", "abcd"},
        {"bad\xe2\x82", "bad"},
    };
    for (const auto& c : cases) EXPECT_EQ(CleanRemoteName(c.sent), c.shown) << c.sent;
    // The part before the comma is the sign-in mark. A 2 is refused, and so is a text without a
    // comma.
    auto info = ParsePlayerInfo("1,Zed");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->signedIn, 1);
    EXPECT_FALSE(ParsePlayerInfo("2,Zed"));
    EXPECT_FALSE(ParsePlayerInfo("Zed"));
}

TEST(NetSalt, IsElevenLowerCaseLettersAndDigits) {
    // The characters are limited to a-z and 0-9, so the salt is plain ASCII with one byte per
    // character.
    EXPECT_EQ(kNetworkSalt.size(), 11u);
    for (char c : kNetworkSalt) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
}
