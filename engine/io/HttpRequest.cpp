/*
 * Runs one blocking libcurl transfer on a worker thread and leaves the outcome in the request
 * object. Get and Post store the address, start the thread and return at once; Run fills the body
 * and then the status or the error, and sets done_ last. That order is the whole synchronisation:
 * the plain fields belong to the worker until Done() gives true.
 */
#include "engine/io/HttpRequest.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

namespace {

// The longest answer kept; the rest is refused and the request fails.
constexpr std::size_t kMaxAnswerBytes = 16u << 20;

// curl's global set-up must not run twice at once, and several workers may arrive here together;
// call_once makes the others wait until the first has finished.
void InitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    std::size_t n = size * count;
    // An answer of exactly 16777216 bytes still fits. A short return makes curl fail with a write
    // error, so error_ is set, status_ stays 0 and body_ keeps the part already received.
    if (body->size() + n > kMaxAnswerBytes) return 0;  // curl ends the transfer
    body->append(data, n);
    return n;
}

bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, long timeoutMs) {
    std::shared_ptr<HttpRequest> request(new HttpRequest());
    request->url_ = url;
    // The thread holds a raw pointer, not a shared one: a shared one could make the worker drop
    // the last reference and join itself in the destructor. The join there keeps the pointer
    // valid.
    request->worker_ = std::thread([r = request.get(), timeoutMs] { r->Run(false, {}, {}, timeoutMs); });
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Post(const std::string& url, const std::string& body, const Headers& headers,
                                               long timeoutMs) {
    std::shared_ptr<HttpRequest> request(new HttpRequest());
    request->url_ = url;
    request->worker_ =
        std::thread([r = request.get(), body, headers, timeoutMs] { r->Run(true, body, headers, timeoutMs); });
    return request;
}

HttpRequest::~HttpRequest() {
    // Dropping the last reference to a running request blocks here until the transfer ends.
    if (worker_.joinable()) worker_.join();
}

void HttpRequest::Run(bool post, std::string body, Headers headers, long timeoutMs) {
    if (!IsWebAddress(url_)) {
        error_ = "not an http or https address";
        done_ = true;
        return;
    }
    InitOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        error_ = "no HTTP client";
        done_ = true;
        return;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // The prefix check saw only the first address, so redirects need their own limit to the two
    // schemes.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for time-outs, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body_);
    curl_slist* list = nullptr;
    if (post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // curl does not copy these bytes; `body` is Run's own copy and outlives the transfer. The
        // explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // No "Expect: 100-continue" pause before the body.
        list = curl_slist_append(list, "Expect:");
        for (const auto& [key, value] : headers) {
            // A header may not carry a line break into the request.
            if (key.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
                continue;
            list = curl_slist_append(list, (key + ": " + value).c_str());
        }
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    }
    CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        error_ = curl_easy_strerror(code);
    } else {
        // Any HTTP answer gets here, so a 404 leaves error_ empty and only the status tells of it.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status_);
    }
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    done_ = true;
}

}  // namespace engine
