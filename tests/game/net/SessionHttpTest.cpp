// The session's two HTTP routines against a small HTTP server on 127.0.0.1 in this test: what a GET and a POST
// send, what the callback gets, and that a request nobody answers ends with a reason instead of waiting on.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/net/TavikP2PNet.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;

// Answers every connection with `answer` after reading one request (headers and a Content-Length body).
class LoopbackHttpServer {
public:
    // The port stays 0 in the zeroed address, so the system picks a free one at bind and
    // getsockname reads it back for Url. The thread starts last, when the socket is listening and
    // all members exist.
    explicit LoopbackHttpServer(std::string answer) : answer_(std::move(answer)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        ::listen(fd_, 4);
        thread_ = std::thread([this] { Serve(); });
    }
    // Shutting the listening socket down wakes the thread blocked in accept, whose failure ends
    // Serve. The join has to come before the members go, as the thread uses them and destroying a
    // joinable std::thread terminates the program.
    ~LoopbackHttpServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Returns a copy under the lock, because the server thread replaces the text on the next
    // connection.
    std::string Request() {
        std::lock_guard lock(mutex_);
        return request_;
    }

private:
    // Serves one connection at a time, so a later client waits in the listen queue until the
    // current one is closed.
    void Serve() {
        while (!stop_) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            std::string got;
            char buffer[4096];
            while (true) {
                // A request can arrive in several pieces, so the end of the headers is searched
                // for again after each read.
                auto end = got.find("\r\n\r\n");
                if (end != std::string::npos) {
                    std::size_t length = 0;
                    auto at = got.find("Content-Length: ");
                    // "Content-Length: " is 16 characters long, and stoul stops at the line break
                    // after the digits. Without that header the length stays 0 and the request
                    // ends at the blank line.
                    if (at != std::string::npos) length = std::stoul(got.substr(at + 16));
                    // The 4 is the blank line's own "\r\n\r\n". For the body "{}" the loop waits
                    // for end + 6 bytes.
                    if (got.size() >= end + 4 + length) break;
                }
                ssize_t n = ::recv(c, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                got.append(buffer, static_cast<std::size_t>(n));
            }
            {
                std::lock_guard lock(mutex_);
                // Stored before the answer is sent, so a test that has received its answer finds
                // the matching request here.
                request_ = got;
            }
            ::send(c, answer_.data(), answer_.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    std::string answer_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::string request_;
};

// The status of -1 differs from the 0 that a failed request reports.
struct Finished {
    long status = -1;
    std::string body, error;
};

class SessionHttp : public EngineTest {
protected:
    engine::Component* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = &engine::CreateObject("Versus").AddComponent<net::TavikP2PNet>();
    }
    // Steps frames until the routine's callback ran (or 10 s of wall time went by).
    std::optional<Finished> Run(engine::Routine routine, std::optional<Finished>& out) {
        host->StartRoutine(std::move(routine));
        auto until = std::chrono::steady_clock::now() + 10s;
        while (!out && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(2ms);
        }
        return out;
    }
    // The callback holds a reference, so the optional must outlive the routine. Status, body and
    // error are copied out of the request.
    static net::TavikP2PNet::HttpDone Keep(std::optional<Finished>& out) {
        return [&out](const engine::HttpRequest& r) { out = Finished{r.Status(), r.Body(), r.Error()}; };
    }
};

}  // namespace

TEST_F(SessionHttp, AGetWaitsForTheAnswerAndHandsItOver) {
    LoopbackHttpServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
    std::optional<Finished> out;
    ASSERT_TRUE(Run(net::TavikP2PNet::StartGet(server.Url("/scores?w=1"), Keep(out)), out));
    EXPECT_EQ(out->status, 200);
    EXPECT_EQ(out->body, "hello");
    EXPECT_EQ(out->error, "");
    EXPECT_TRUE(server.Request().starts_with("GET /scores?w=1 HTTP/1.1\r\n")) << server.Request();
}

TEST_F(SessionHttp, APostSendsTheBodyAsAFormUnlessTheCallerNamesItsType) {
    LoopbackHttpServer server("HTTP/1.1 201 Created\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    std::optional<Finished> out;
    // The last letter is two raw UTF-8 bytes, and body.size() counts both, as Content-Length must.
    std::string body = "name=Ann&code=12.123456&text=\xc3\xa9";
    ASSERT_TRUE(Run(net::TavikP2PNet::StartPost(server.Url("/post"), body, Keep(out)), out));
    EXPECT_EQ(out->status, 201);
    std::string request = server.Request();
    EXPECT_TRUE(request.starts_with("POST /post HTTP/1.1\r\n")) << request;
    // The line breaks on both sides make the search match a whole header line.
    EXPECT_NE(request.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos);
    EXPECT_TRUE(request.ends_with("\r\n\r\n" + body)) << request;

    // Without the reset, Run would see the first answer and return before the second request had
    // finished.
    out.reset();
    ASSERT_TRUE(Run(net::TavikP2PNet::StartPost(server.Url("/json"), "{}", Keep(out),
                                                {{"Content-Type", "application/json"}, {"X-Bad\r\nInjected", "1"}}),
                    out));
    request = server.Request();
    EXPECT_NE(request.find("\r\nContent-Type: application/json\r\n"), std::string::npos) << request;
    EXPECT_EQ(request.find("x-www-form-urlencoded"), std::string::npos);
    EXPECT_EQ(request.find("Injected"), std::string::npos);  // a header name with a line break is left out
}

TEST_F(SessionHttp, ARequestNobodyAnswersEndsWithAReason) {
    int port = [] {
        LoopbackHttpServer gone("");
        return std::stoi(gone.Url("").substr(17));
    }();  // the port was just closed: nothing listens there
    std::optional<Finished> out;
    ASSERT_TRUE(Run(net::TavikP2PNet::StartGet("http://127.0.0.1:" + std::to_string(port) + "/", Keep(out)), out));
    EXPECT_EQ(out->status, 0);
    EXPECT_NE(out->error, "");
    out.reset();
    // A URL that is not HTTP ends the same way as a failed connection: the callback still runs,
    // with status 0, no body and a reason.
    ASSERT_TRUE(Run(net::TavikP2PNet::StartGet("file:///etc/passwd", Keep(out)), out));
    EXPECT_EQ(out->status, 0);
    EXPECT_EQ(out->body, "");
    EXPECT_NE(out->error, "");
}
