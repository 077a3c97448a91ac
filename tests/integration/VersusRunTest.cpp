// Two real headless games and the real tavik-roomservice on loopback, driven by input scripts that press the
// two-player buttons where they are: a quick match raced to its end and a rematch, a room created by one game and
// joined by the other with the code it showed, and the same race through a relay that loses and delays datagrams.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <queue>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/FileRead.h"
#include "game/net/UdpSocket.h"
#include "support/RunTavik.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
constexpr std::uint32_t kLoopback = 0x7f000001;

// "12.123456": two digits, a point, six digits.
bool IsRoomCode(const std::string& code) {
    if (code.size() != 9 || code[2] != '.') return false;
    for (std::size_t i = 0; i < code.size(); ++i)
        if (i != 2 && (code[i] < '0' || code[i] > '9')) return false;
    return true;
}

int FreeUdpPort() {
    net::UdpSocket probe(kLoopback, 0, nullptr);
    return probe.Local().port;
}

// A program started in the background with its output in a file, stopped (if still running) when it goes.
class Spawned {
public:
    Spawned(const std::string& program, const std::vector<std::string>& args, std::filesystem::path log)
        : log_(std::move(log)) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Spawned() {
        if (pid_ > 0 && !done_) Stop();
    }
    // The exit code once the program ends by itself, -1 when it had to be stopped after `limit`.
    int Wait(std::chrono::seconds limit = 120s) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (!done_ && std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                done_ = true;
                code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
        if (!done_) Stop();
        return code_;
    }
    void Stop() {
        ::kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        done_ = true;
    }
    std::string Output() const { return engine::ReadWholeFile(log_).value_or(""); }
    bool Started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
    std::filesystem::path log_;
    bool done_ = false;
    int code_ = -1;
};

// Screen points of the buttons on the default 540x960 headless screen.
constexpr const char* kTwoPlayers = "tap 390 675";
constexpr const char* kRulesOk = "tap 270 642";
constexpr const char* kQuickMatch = "tap 270 420";
constexpr const char* kRooms = "tap 270 510";
constexpr const char* kNameField = "tap 270 345";
constexpr const char* kCodeField = "tap 270 470";
constexpr const char* kCreateRoom = "tap 185 540";
constexpr const char* kJoinRoom = "tap 355 540";
constexpr const char* kStartRace = "tap 185 605";
constexpr const char* kAgain = "tap 270 575";
constexpr const char* kLane = "tap 270 620";

struct Script {
    std::ostringstream text;
    Script& At(double t, const std::string& what) {
        text << t << " " << what << "\n";
        return *this;
    }
    // A tap on the lane every quarter second from `from` to `to`.
    Script& Run(double from, double to) {
        for (double t = from; t < to; t += 0.25) At(t, kLane);
        return *this;
    }
    std::filesystem::path Write(const TempDir& dir, const std::string& name) const {
        std::filesystem::path path = dir / name;
        std::ofstream(path) << text.str();
        return path;
    }
};

Script IntoLobby() {
    Script s;
    s.At(0.5, kTwoPlayers).At(1.0, kRulesOk);
    return s;
}

struct Game {
    TempDir data;
    std::unique_ptr<Spawned> run;
    void Start(const std::filesystem::path& script, int servicePort, int netPort, int frames) {
        run = std::make_unique<Spawned>(
            TAVIK_BINARY,
            std::vector<std::string>{"--headless", "--real-time", "--scene", "MainScene", "--frames",
                                     std::to_string(frames), "--fixed-dt", "0.016667", "--data-dir",
                                     data.Path().string(), "--input", script.string(), "--room-service",
                                     "127.0.0.1:" + std::to_string(servicePort), "--net-port", std::to_string(netPort)},
            data / "out.log");
    }
};

// The values of every log line "prefix VALUE" in order.
std::vector<std::string> Values(const std::string& output, const std::string& prefix) {
    std::vector<std::string> values;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        auto at = line.find(prefix);
        if (at == std::string::npos) continue;
        std::string rest = line.substr(at + prefix.size());
        values.push_back(rest.substr(0, rest.find_first_of(" ,")));
    }
    return values;
}

// The course hash of the first course built after each line that holds `start`.
std::vector<std::string> CoursesAfter(const std::string& output, const std::string& start) {
    std::vector<std::string> hashes;
    bool waiting = false;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(start) != std::string::npos) waiting = true;
        auto at = line.find("course hash ");
        if (waiting && at != std::string::npos) {
            hashes.push_back(line.substr(at + 12));
            waiting = false;
        }
    }
    return hashes;
}

int Count(const std::string& output, const std::string& text) {
    int n = 0;
    for (auto at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++n;
    return n;
}

struct Service {
    TempDir dir;
    int port = FreeUdpPort();
    Spawned run{TAVIK_ROOMSERVICE_BINARY, {"--listen", "127.0.0.1:" + std::to_string(port)}, dir / "service.log"};
};

TEST(VersusRun, TwoGamesRaceAQuickMatchToOneWinnerAndAgreeOnTheRematch) {
    Service service;
    ASSERT_TRUE(service.run.Started());
    std::this_thread::sleep_for(200ms);
    Game a, b;
    // A runs from the start and leads by four points first; B stands still. Both ask for the rematch.
    Script sa = IntoLobby();
    // A second press of "again" a second later covers a machine so busy that the first came before the result.
    sa.At(2.5, kQuickMatch).Run(6.5, 14.0).At(15.0, kAgain).At(16.0, kAgain);
    Script sb = IntoLobby();
    sb.At(2.5, kQuickMatch).At(15.2, kAgain).At(16.2, kAgain);
    a.Start(sa.Write(a.data, "a.txt"), service.port, FreeUdpPort(), 1500);
    b.Start(sb.Write(b.data, "b.txt"), service.port, FreeUdpPort(), 1500);
    ASSERT_EQ(a.run->Wait(), 0);
    ASSERT_EQ(b.run->Wait(), 0);
    std::string outA = a.run->Output(), outB = b.run->Output();

    auto seedsA = Values(outA, "race match: seed "), seedsB = Values(outB, "race match: seed ");
    ASSERT_EQ(seedsA.size(), 2u) << outA << outB;
    ASSERT_EQ(seedsB.size(), 2u) << outA << outB;
    EXPECT_EQ(seedsA, seedsB);
    EXPECT_NE(seedsA[0], seedsA[1]);
    // Every course built for a race is the same on both.
    auto hashesA = CoursesAfter(outA, "race match: seed "), hashesB = CoursesAfter(outB, "race match: seed ");
    ASSERT_EQ(hashesA.size(), 2u) << outA;
    EXPECT_EQ(hashesA, hashesB);
    EXPECT_NE(hashesA[0], hashesA[1]);
    // One winner, one loser.
    // The first race: the runner wins, the one who stood still loses. (The rematch is not raced to its end.)
    auto resultsA = Values(outA, "race result: "), resultsB = Values(outB, "race result: ");
    ASSERT_FALSE(resultsA.empty()) << outA << outB;
    ASSERT_FALSE(resultsB.empty()) << outA << outB;
    EXPECT_EQ(resultsA[0], "winner") << outA << outB;
    EXPECT_EQ(resultsB[0], "failed") << outA << outB;
    // The rematch: peer 0 picks the seed and both race it. On a machine so busy that the two games' clocks drift
    // apart by more than the rematch's two seconds, both fall back to the service, which pairs them again; the
    // second race is then on its seed, still the same on both.
    auto rematch = Values(outA, "race rematch: seed ");
    EXPECT_EQ(rematch, Values(outB, "race rematch: seed "));
    if (!rematch.empty()) {
        EXPECT_EQ(rematch[0], seedsA[1]);
    }
    EXPECT_EQ(Count(outA + outB, "race begins"), 4);
    EXPECT_FALSE((outA + outB).find("Service is 404!") != std::string::npos);
}

TEST(VersusRun, ARoomCreatedByOneGameIsJoinedByTheOtherWithTheCodeItShows) {
    Service service;
    ASSERT_TRUE(service.run.Started());
    std::this_thread::sleep_for(200ms);
    Game a, b;
    Script sa = IntoLobby();
    sa.At(2.0, kRooms)
        .At(2.5, kNameField)
        .At(2.7, "text Ann")
        .At(3.0, kCreateRoom)
        .At(13.0, kStartRace)
        .Run(17.5, 22.0);
    a.Start(sa.Write(a.data, "a.txt"), service.port, FreeUdpPort(), 1560);
    // The code as the owner's room panel shows it.
    std::string code;
    for (int i = 0; i < 300 && code.empty(); ++i) {
        std::this_thread::sleep_for(20ms);
        auto codes = Values(a.run->Output(), "room code shown: ");
        if (!codes.empty()) code = codes[0];
    }
    ASSERT_TRUE(IsRoomCode(code)) << code << a.run->Output();
    Script sb = IntoLobby();
    sb.At(2.0, kRooms)
        .At(2.5, kNameField)
        .At(2.7, "text Bob")
        .At(3.0, kCodeField)
        .At(3.2, "text " + code)
        .At(3.6, kJoinRoom);
    b.Start(sb.Write(b.data, "b.txt"), service.port, FreeUdpPort(), 1200);
    ASSERT_EQ(a.run->Wait(), 0);
    ASSERT_EQ(b.run->Wait(), 0);
    std::string outA = a.run->Output(), outB = b.run->Output();
    auto seedA = Values(outA, "race room match: seed "), seedB = Values(outB, "race room match: seed ");
    ASSERT_EQ(seedA.size(), 1u) << outA;
    ASSERT_EQ(seedB.size(), 1u) << outB;
    EXPECT_EQ(seedA, seedB);
    EXPECT_TRUE(outB.find("own index 1 of 2") != std::string::npos) << outB;
    auto hashesA = CoursesAfter(outA, "race room match: seed "), hashesB = CoursesAfter(outB, "race room match: seed ");
    ASSERT_EQ(hashesA.size(), 1u) << outA;
    EXPECT_EQ(hashesA, hashesB);
    // Each sees the other's figure under the other's name.
    EXPECT_TRUE(outA.find("race: figure of #Bob") != std::string::npos) << outA;
    EXPECT_TRUE(outB.find("race: figure of #Ann") != std::string::npos) << outB;
    auto resultsA = Values(outA, "race result: "), resultsB = Values(outB, "race result: ");
    ASSERT_FALSE(resultsA.empty()) << outA << outB;
    ASSERT_FALSE(resultsB.empty()) << outA << outB;
    EXPECT_EQ(resultsA[0], "winner") << outA << outB;
    EXPECT_EQ(resultsB[0], "failed") << outA << outB;
}

// Between each game and the service: every datagram either way is dropped with a chance of 1 in 5 and the rest
// are delayed by 0 to 100 ms. Each game speaks to its own relay socket as its service; the service and the other
// game see that socket as the game.
class LossyRelay {
public:
    LossyRelay(int servicePort, std::vector<int> gamePorts)
        : service_{kLoopback, static_cast<std::uint16_t>(servicePort)} {
        for (int port : gamePorts) {
            games_.push_back(net::Endpoint{kLoopback, static_cast<std::uint16_t>(port)});
            sockets_.push_back(std::make_unique<net::UdpSocket>(kLoopback, 0, nullptr));
        }
        thread_ = std::thread([this] { Run(); });
    }
    ~LossyRelay() {
        stop_ = true;
        thread_.join();
    }
    // The service address game i is given.
    int PortFor(int i) const { return sockets_[i]->Local().port; }
    int Dropped() const { return dropped_; }
    int Passed() const { return passed_; }

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        std::size_t via;
        net::Endpoint to;
        std::string bytes;
        bool operator>(const Pending& o) const { return due > o.due; }
    };

    void Run() {
        std::mt19937 random{20240517};
        std::priority_queue<Pending, std::vector<Pending>, std::greater<>> pending;
        std::string buffer(2048, '\0');
        while (!stop_) {
            for (std::size_t s = 0; s < sockets_.size(); ++s) {
                std::size_t length = 0;
                net::Endpoint from;
                while (sockets_[s]->ReceiveFrom(buffer, length, from) == net::UdpSocket::ReceiveResult::Datagram) {
                    // Socket s stands for game s: from game s to the service; from the service to game s; from
                    // another game to game s, sent from that game's socket.
                    std::size_t via = s;
                    net::Endpoint to;
                    if (from == service_)
                        to = games_[s];
                    else if (from == games_[s])
                        to = service_;
                    else {
                        auto it = std::find(games_.begin(), games_.end(), from);
                        if (it == games_.end()) continue;
                        via = static_cast<std::size_t>(it - games_.begin());
                        to = games_[s];
                    }
                    if (std::uniform_int_distribution<int>(0, 4)(random) == 0) {
                        ++dropped_;
                        continue;
                    }
                    auto delay = std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 100)(random));
                    pending.push(Pending{std::chrono::steady_clock::now() + delay, via, to, buffer.substr(0, length)});
                }
            }
            while (!pending.empty() && pending.top().due <= std::chrono::steady_clock::now()) {
                sockets_[pending.top().via]->SendTo(pending.top().to, pending.top().bytes);
                ++passed_;
                pending.pop();
            }
            std::this_thread::sleep_for(1ms);
        }
    }

    net::Endpoint service_;
    std::vector<net::Endpoint> games_;
    std::vector<std::unique_ptr<net::UdpSocket>> sockets_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> dropped_{0}, passed_{0};
};

TEST(VersusRun, ARaceThroughALossyRelayEndsOrSaysWhyWithinItsTime) {
    Service service;
    ASSERT_TRUE(service.run.Started());
    std::this_thread::sleep_for(200ms);
    int portA = FreeUdpPort(), portB = FreeUdpPort();
    LossyRelay relay(service.port, {portA, portB});
    Game a, b;
    Script sa = IntoLobby();
    sa.At(2.5, kQuickMatch).Run(9.0, 12.0);
    Script sb = IntoLobby();
    sb.At(2.5, kQuickMatch);
    a.Start(sa.Write(a.data, "a.txt"), relay.PortFor(0), portA, 1500);
    b.Start(sb.Write(b.data, "b.txt"), relay.PortFor(1), portB, 1500);
    // 25 s of game time each, kept to the wall clock: both end by themselves well within the limit.
    ASSERT_EQ(a.run->Wait(60s), 0);
    ASSERT_EQ(b.run->Wait(60s), 0);
    std::string outA = a.run->Output(), outB = b.run->Output();
    EXPECT_GT(relay.Dropped(), 0);
    for (const std::string* out : {&outA, &outB}) {
        bool raced = out->find("race result:") != std::string::npos;
        bool failed = out->find("Service is 404!") != std::string::npos;
        EXPECT_TRUE(raced || failed) << *out;
    }
    // When both raced, they raced the same course to opposite ends.
    if (outA.find("race result:") != std::string::npos && outB.find("race result:") != std::string::npos) {
        EXPECT_EQ(Values(outA, "race match: seed "), Values(outB, "race match: seed "));
        EXPECT_EQ(CoursesAfter(outA, "race match: seed "), CoursesAfter(outB, "race match: seed "));
        EXPECT_EQ(Count(outA + outB, "race result: winner"), 1) << outA << outB;
    }
}

}  // namespace
