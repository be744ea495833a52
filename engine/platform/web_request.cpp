#include "engine/platform/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/platform/application.h"

namespace legion {

namespace {

struct Job {
    WebRequestId id = 0;
    WebRequest request;
    WebResponse response;
    std::atomic<bool> cancelled{false};
};

// Shared between the main thread and the worker; everything behind `mutex` except `cancelled`
// in a job and `stopping`, which the worker polls during a transfer.
struct WebState {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::shared_ptr<Job>> queued;    // waiting for the worker
    std::deque<std::shared_ptr<Job>> finished;  // waiting for Pump
    std::atomic<bool> stopping{false};
    std::thread worker;

    // Main thread only.
    std::vector<std::shared_ptr<Job>> spare;  // Pump's list, kept with its room between calls
    struct Entry {
        WebRequests::Callback callback;
        std::shared_ptr<Job> job;
    };
    std::unordered_map<WebRequestId, Entry> waiting;
    WebRequestId nextId = 1;

    WebState() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~WebState() {
        Stop();
        curl_global_cleanup();
    }

    void Stop() {
        if (!worker.joinable())
            return;
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        worker.join();
        stopping = false;
    }
};

// The web requests' single instance.
WebState& State() {
    static WebState state;
    return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// Why the request cannot be sent at all, or empty when it can.
std::string Refusal(const WebRequest& request) {
    if (!StartsWithNoCase(request.url, "http://") && !StartsWithNoCase(request.url, "https://"))
        return "only http and https addresses can be requested";
    auto bad = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    if (std::any_of(request.url.begin(), request.url.end(), bad))
        return "the address contains a line break";
    for (const std::string& header : request.headers) {
        if (std::any_of(header.begin(), header.end(), bad))
            return "a request header contains a line break";
        if (header.find(':') == std::string::npos || header.front() == ':')
            return "a request header is not \"Name: value\"";
    }
    static constexpr std::string_view kMethods[] = {"GET", "POST", "PUT", "DELETE"};
    if (std::find(std::begin(kMethods), std::end(kMethods), request.method) == std::end(kMethods))
        return "method " + request.method + " is not GET, POST, PUT or DELETE";
    return {};
}

long Milliseconds(double seconds, long fallback) {
    if (!(seconds > 0))
        return fallback;
    return static_cast<long>(std::min(seconds, 24.0 * 3600.0) * 1000.0 + 0.5);
}

struct Transfer {
    Job* job;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    std::string& body = transfer->job->response.body;
    if (body.size() + bytes > transfer->job->request.maxResponseBytes) {
        transfer->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    return transfer->job->cancelled || State().stopping ? 1 : 0;  // non-zero aborts
}

// The scheme, host and port of an absolute address, lower-cased by curl; false when it is not
// one.
bool Origin(const char* url, std::string& scheme, std::string& hostAndPort) {
    CURLU* u = curl_url();
    if (!u)
        return false;
    bool ok = curl_url_set(u, CURLUPART_URL, url, 0) == CURLUE_OK;
    char *s = nullptr, *h = nullptr, *p = nullptr;
    ok = ok && curl_url_get(u, CURLUPART_SCHEME, &s, 0) == CURLUE_OK &&
         curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK &&
         curl_url_get(u, CURLUPART_PORT, &p, CURLU_DEFAULT_PORT) == CURLUE_OK;
    if (ok) {
        scheme = s;
        hostAndPort = std::string(h) + ":" + p;
    }
    curl_free(s);
    curl_free(h);
    curl_free(p);
    curl_url_cleanup(u);
    return ok;
}

// Why a redirect from `from` to `to` is not followed, or empty when it is: only to http or
// https, never from https down to http, and never to another host or port — the peer a request
// names is the one that answers it.
std::string RedirectRefusal(const std::string& from, const char* to) {
    std::string fromScheme, fromHost, toScheme, toHost;
    if (!Origin(from.c_str(), fromScheme, fromHost) || !Origin(to, toScheme, toHost))
        return "redirected to an address that is not http(s); not followed";
    if (toScheme != "http" && toScheme != "https")
        return "redirected to a " + toScheme + " address; not followed";
    if (fromScheme == "https" && toScheme == "http")
        return "redirected from https to http; not followed";
    if (toHost != fromHost)
        return "redirected to another host (" + toHost + "); not followed";
    return {};
}

bool IsRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

void Perform(CURL* curl, Job& job) {
    const WebRequest& request = job.request;
    WebResponse& response = job.response;
    Transfer transfer{&job};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // One deadline for the whole exchange, redirects included.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(Milliseconds(request.timeoutSeconds, 30000));

    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, one hop at a time, so that each can be checked first.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     Milliseconds(request.connectTimeoutSeconds, 10000));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Legion/0.1");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request.maxResponseBytes));
    if (request.method == "POST" || request.method == "PUT") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (request.method != "GET" && request.method != "POST")
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());

    curl_slist* headers = nullptr;
    for (const std::string& header : request.headers) {
        curl_slist* grown = curl_slist_append(headers, header.c_str());
        if (!grown)
            break;
        headers = grown;
    }
    if (headers)
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    std::string url = request.url;
    CURLcode code = CURLE_OK;
    for (int hop = 0;; ++hop) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            code = CURLE_OPERATION_TIMEDOUT;
            std::snprintf(errorBuffer, sizeof errorBuffer, "timed out after %ld ms",
                          Milliseconds(request.timeoutSeconds, 30000));
            break;
        }
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
        errorBuffer[0] = '\0';
        response.body.clear();
        code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
        if (code != CURLE_OK || request.maxRedirects <= 0 || !IsRedirect(response.statusCode))
            break;
        const char* next = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &next);
        if (!next)
            break;  // a redirect status without a place to go is the answer
        std::string refusal =
            hop >= request.maxRedirects
                ? "more than " + std::to_string(request.maxRedirects) + " redirects; not followed"
                : RedirectRefusal(url, next);
        if (!refusal.empty()) {
            response.error = std::move(refusal);
            response.body.clear();
            curl_slist_free_all(headers);
            return;
        }
        url = next;
        // As browsers do, a POST answered with 301, 302 or 303 goes on as a GET.
        if (request.method == "POST" && response.statusCode <= 303)
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }
    curl_slist_free_all(headers);

    if (code == CURLE_OK)
        return;
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        response.error =
            "the response is larger than " + std::to_string(request.maxResponseBytes) + " bytes";
    else if (errorBuffer[0])
        response.error = errorBuffer;
    else
        response.error = curl_easy_strerror(code);
    response.body.clear();
}

void WorkerLoop() {
    WebState& state = State();
    CURL* curl = curl_easy_init();
    while (true) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(state.mutex);
            state.wake.wait(lock, [&] { return state.stopping || !state.queued.empty(); });
            if (state.stopping)
                break;
            job = std::move(state.queued.front());
            state.queued.pop_front();
        }
        if (job->cancelled)
            continue;
        if (curl)
            Perform(curl, *job);
        else
            job->response.error = "the HTTP library could not start";
        std::lock_guard lock(state.mutex);
        state.finished.push_back(std::move(job));
    }
    if (curl)
        curl_easy_cleanup(curl);
}

}  // namespace

WebRequestId WebRequests::Send(WebRequest request, Callback onDone) {
    WebState& state = State();
    auto job = std::make_shared<Job>();
    job->id = state.nextId++;
    job->request = std::move(request);
    const WebRequestId id = job->id;
    state.waiting[id] = WebState::Entry{std::move(onDone), job};

    std::string refusal = Refusal(job->request);
    // Offline nothing leaves the device; the answer is what a transfer without a network gets.
    if (refusal.empty() && Application::IsOffline())
        refusal = "no network connection";
    {
        std::lock_guard lock(state.mutex);
        if (!refusal.empty()) {
            job->response.error = std::move(refusal);
            state.finished.push_back(std::move(job));
            return id;
        }
        state.queued.push_back(std::move(job));
    }
    if (!state.worker.joinable())
        state.worker = std::thread(WorkerLoop);
    state.wake.notify_one();
    return id;
}

WebRequestId WebRequests::Get(const std::string& url, Callback onDone) {
    WebRequest request;
    request.url = url;
    return Send(std::move(request), std::move(onDone));
}

void WebRequests::Cancel(WebRequestId id) {
    WebState& state = State();
    auto it = state.waiting.find(id);
    if (it == state.waiting.end())
        return;
    it->second.job->cancelled = true;
    state.waiting.erase(it);
}

void WebRequests::Pump() {
    WebState& state = State();
    // Every frame calls this, nearly always with nothing finished: the list keeps its room from
    // call to call, so a quiet frame allocates nothing. A callback pumping again gets a new one.
    std::vector<std::shared_ptr<Job>> done = std::move(state.spare);
    {
        std::lock_guard lock(state.mutex);
        for (auto& job : state.finished)
            done.push_back(std::move(job));
        state.finished.clear();
    }
    for (const auto& job : done) {
        auto it = state.waiting.find(job->id);
        if (it == state.waiting.end())
            continue;  // cancelled
        Callback callback = std::move(it->second.callback);
        state.waiting.erase(it);
        // A callback may send, cancel or pump again; `state.waiting` is not being walked here.
        if (callback)
            callback(job->response);
    }
    done.clear();
    state.spare = std::move(done);
}

std::size_t WebRequests::PendingCount() {
    return State().waiting.size();
}

void WebRequests::Shutdown() {
    WebState& state = State();
    for (auto& [id, entry] : state.waiting)
        entry.job->cancelled = true;
    state.waiting.clear();
    state.Stop();
    std::lock_guard lock(state.mutex);
    state.queued.clear();
    state.finished.clear();
}

}  // namespace legion
