// HostilePeer: a web server on a free port of 127.0.0.1 that plays one bad peer against whatever
// request reaches it (any path, GET or POST), so that every web request of the game can be shown
// to fail within its bound and leave the game playing on.
//
//     HostilePeer peer(Peer::DripFeed);
//     request.url = peer.Url("/json");          // https:// for Peer::BadCertificate
//     ... the request fails; the peer's lifetime bounds every wait it holds ...
//
// The peers: a drip-feed (a byte every 100 ms, for ever), a black hole (the request is read and
// never answered), a body of 5 GB (streamed in 64 KiB pieces from one buffer, never allocated),
// a redirect to a file:// address and one to another host (this machine under the name
// "localhost"), a body that is not JSON, a 500, and TLS with a self-signed certificate no client
// trusts. Peer::Good answers `goodBody` with 200, for a control case.
#pragma once

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace legion::test {

// A proxy from the developer's environment must not see (or answer for) loopback test traffic:
// call before the first request, in this process or before starting the program.
inline void DropProxySettings() {
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
}

enum class Peer {
    Good,
    DripFeed,
    BlackHole,
    HugeBody,
    RedirectToFile,
    RedirectToOtherHost,
    InvalidJson,
    ServerError,
    BadCertificate
};

inline const char* PeerName(Peer peer) {
    switch (peer) {
        case Peer::Good:
            return "Good";
        case Peer::DripFeed:
            return "DripFeed";
        case Peer::BlackHole:
            return "BlackHole";
        case Peer::HugeBody:
            return "HugeBody";
        case Peer::RedirectToFile:
            return "RedirectToFile";
        case Peer::RedirectToOtherHost:
            return "RedirectToOtherHost";
        case Peer::InvalidJson:
            return "InvalidJson";
        case Peer::ServerError:
            return "ServerError";
        case Peer::BadCertificate:
            return "BadCertificate";
    }
    return "?";
}

class HostilePeer {
  public:
    static constexpr std::uint64_t kHugeBytes = 5ull << 30;  // 5 GiB

    explicit HostilePeer(Peer peer, std::string goodBody = "{}")
        : peer_(peer), goodBody_(std::move(goodBody)) {
        server_ =
            peer == Peer::BadCertificate ? SelfSignedServer() : std::make_unique<httplib::Server>();
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            std::int64_t none = 0;
            firstRequestAt_.compare_exchange_strong(
                none, std::chrono::steady_clock::now().time_since_epoch().count());
            ++requests_;
            Serve(req, res);
        };
        // One request per connection: a client's kept-alive connection would hold the server's
        // stop for its keep-alive seconds.
        server_->set_keep_alive_max_count(1);
        server_->Get(".*", handler);
        server_->Post(".*", handler);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 1000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~HostilePeer() {
        Release();
        server_->stop();
        thread_.join();
    }
    HostilePeer(const HostilePeer&) = delete;
    HostilePeer& operator=(const HostilePeer&) = delete;

    std::string Url(const std::string& path) const {
        return std::string(peer_ == Peer::BadCertificate ? "https" : "http") +
               "://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Requests that reached the handler (none when the TLS handshake fails).
    int requests() const { return requests_; }
    // When the first request reached the handler: a bound is measured from there, not from a
    // start-up that a loaded machine may stretch. The clock's epoch while none has.
    std::chrono::steady_clock::time_point firstRequestAt() const {
        return std::chrono::steady_clock::time_point(
            std::chrono::steady_clock::duration(firstRequestAt_.load()));
    }
    // What a request that does not follow redirects or retry leaves behind.
    int expectedRequests() const { return peer_ == Peer::BadCertificate ? 0 : 1; }
    // Ends every held answer and drip (the destructor does it too).
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

  private:
    // Waits up to `limit` or until released; true when released.
    bool Sleep(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return wake_.wait_for(lock, limit, [this] { return released_.load(); });
    }

    void Serve(const httplib::Request& req, httplib::Response& res) {
        switch (peer_) {
            case Peer::Good:
            case Peer::BadCertificate:
                res.set_content(goodBody_, "application/json");
                break;
            case Peer::DripFeed:
                res.set_chunked_content_provider("application/json",
                                                 [this](std::size_t, httplib::DataSink& sink) {
                                                     if (Sleep(std::chrono::milliseconds(100)))
                                                         return false;
                                                     return sink.write(" ", 1);
                                                 });
                break;
            case Peer::BlackHole:
                Sleep(std::chrono::seconds(30));
                break;
            case Peer::HugeBody:
                res.set_chunked_content_provider(
                    "application/json", [this](std::size_t offset, httplib::DataSink& sink) {
                        static const std::string piece(64 * 1024, ' ');
                        if (offset >= kHugeBytes || released_)
                            return false;
                        return sink.write(piece.data(), piece.size());
                    });
                break;
            case Peer::RedirectToFile:
                res.set_redirect("file:///etc/passwd");
                break;
            case Peer::RedirectToOtherHost:
                res.set_redirect("http://localhost:" + std::to_string(port_) + req.path);
                break;
            case Peer::InvalidJson:
                res.set_content(R"({"regionName": "California", "rows": [)", "application/json");
                break;
            case Peer::ServerError:
                res.status = 500;
                res.set_content(goodBody_, "application/json");
                break;
        }
    }

    // A TLS server whose certificate is its own making: valid in form, trusted by nobody.
    static std::unique_ptr<httplib::Server> SelfSignedServer() {
        EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
        X509* cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
        auto server = std::make_unique<httplib::SSLServer>(cert, key);
        X509_free(cert);  // the server's TLS context holds its own references
        EVP_PKEY_free(key);
        return server;
    }

    Peer peer_;
    std::string goodBody_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<int> requests_{0};
    std::atomic<std::int64_t> firstRequestAt_{0};  // steady-clock ticks; 0: no request yet
    std::mutex mutex_;
    std::condition_variable wake_;
    std::atomic<bool> released_{false};
};

}  // namespace legion::test
