// WebRequests: HTTP(S) requests run on one worker thread, answered on the main thread.
//
//     WebRequests::Get("https://example.org/sheet.json", [](const WebResponse& response) {
//         if (!response.Ok()) { LogError("sheet: " + response.error); return; }
//         Use(response.body);
//     });
//     WebRequests::Pump();   // the engine, once per frame: runs the callbacks of finished requests
//
// Only http and https are spoken, TLS peer and host are always verified, the response size is
// limited, and every request has a connect and a total timeout. Redirects are limited in number
// and followed only on the same host and port, never from https to http: the peer a request
// names is the one that answers it. A callback never runs inside Send or on the worker: only inside
// Pump, on the thread that calls Pump (the main thread). The worker itself never logs, so no secret
// in an address reaches the log from here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace legion {

struct WebRequest {
    std::string url;                   // http:// or https:// only
    std::string method = "GET";        // GET, POST, PUT or DELETE
    std::string body;                  // sent with POST and PUT
    std::vector<std::string> headers;  // "Name: value"; no line breaks allowed
    double connectTimeoutSeconds = 10;
    double timeoutSeconds = 30;              // the whole exchange, redirects included
    std::size_t maxResponseBytes = 4 << 20;  // a longer body fails the request
    int maxRedirects = 3;                    // 0 = a redirect is the answer, not followed
};

struct WebResponse {
    long statusCode = 0;  // the last HTTP status received; 0 when none arrived
    std::string body;
    std::string error;  // empty when an HTTP answer arrived whole (whatever its status)

    // An answer arrived whole with a 2xx status.
    bool Ok() const { return error.empty() && statusCode >= 200 && statusCode < 300; }
};

using WebRequestId = std::uint64_t;  // > 0

class WebRequests {
  public:
    using Callback = std::function<void(const WebResponse& response)>;

    // Queues the request (started in order, one at a time) and returns its id. A request that
    // is refused before it starts (bad scheme, bad header, bad method, the device offline) is
    // still answered through Pump, with the reason in `error`.
    static WebRequestId Send(WebRequest request, Callback onDone);
    static WebRequestId Get(const std::string& url, Callback onDone);

    // The callback of `id` will not run; a transfer in progress is aborted. Unknown or finished
    // ids are ignored.
    static void Cancel(WebRequestId id);

    // Runs the callbacks of the requests that finished since the last call, in finishing order.
    static void Pump();

    // Requests sent whose callback has not run yet (cancelled ones excluded).
    static std::size_t PendingCount();

    // Cancels every request and stops the worker (waiting for it). A later Send starts a new
    // one. Also done at exit.
    static void Shutdown();
};

}  // namespace legion
