#pragma once
// One HTTP request on a worker thread of its own, through libcurl: a GET, or a POST of a body with headers. The
// caller polls Done() (a routine waits for it across frames) and reads the answer once it is done. A request
// never waits longer than its time limit; a failure to connect, a time-out or a refused address ends it with
// Status() 0 and the reason in Error(). Only http and https addresses are fetched.
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace engine {

class HttpRequest {
public:
    using Headers = std::map<std::string, std::string>;
    static constexpr long kDefaultTimeoutMs = 10000;

    static std::shared_ptr<HttpRequest> Get(const std::string& url, long timeoutMs = kDefaultTimeoutMs);
    static std::shared_ptr<HttpRequest> Post(const std::string& url, const std::string& body, const Headers& headers,
                                             long timeoutMs = kDefaultTimeoutMs);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool Done() const { return done_.load(); }
    // Valid once Done(): the HTTP status (0 when no answer came), the answer's body and the failure, if any.
    long Status() const { return status_; }
    const std::string& Body() const { return body_; }
    const std::string& Error() const { return error_; }
    const std::string& Url() const { return url_; }
    bool Succeeded() const { return Done() && error_.empty() && status_ >= 200 && status_ < 300; }

private:
    HttpRequest() = default;
    void Run(bool post, std::string body, Headers headers, long timeoutMs);

    std::string url_;
    std::atomic<bool> done_{false};
    long status_ = 0;
    std::string body_;
    std::string error_;
    std::thread worker_;
};

}  // namespace engine
