#pragma once

#include "foundations/events.h"
#include "foundations/singleton.h"

namespace engine {
class HttpRequest;
}

namespace larkwing {

enum class RequestType { GET, POST, PUT, DELETE, NONE, GET_TEXTURE };

/// The component that requests run on.
class TurboWWWManager final : public Singleton<TurboWWWManager> {};

/// One HTTP request, sent once, that tells its outcome through events. Make it with std::make_shared; once executed it
/// keeps itself alive until it ends. No log line or error text shows the value of an address's token.
class TurboWWW : public std::enable_shared_from_this<TurboWWW> {
public:
    using Bytes = std::vector<uint8_t>;

    std::string UrlName;
    RequestType ReqType = RequestType::NONE;
    /// The bodies of a POST and of a PUT.
    std::string Data;
    Bytes ByteData;
    /// It is given up after Retries periods of RetriesDelay seconds, and after one at least. With both 0, never.
    int Retries = 0;
    float RetriesDelay = 4;
    /// Seconds before it is sent.
    float Delay = 0;

    /// Never raised.
    StringEvent OnStartEvent;
    /// Raised in this order, each only when there is something to tell.
    StringEvent OnResultEvent;
    StringStringEvent OnResultHeadersEvent;
    TextureEvent OnTextureEvent;
    StringEvent OnErrorEvent;

    /// An empty address raises the error event and changes nothing.
    void Init(const std::string& url, RequestType type, std::string data, int retries, float delay);
    void Init(const std::string& url, RequestType type, Bytes byteData, int retries, float delay);
    void Init(const std::string& url, RequestType type, Bytes byteData, std::string data, int retries, float delay);
    void Execute();

private:
    static Routine Run(std::shared_ptr<TurboWWW> self);

    bool Accepts(const std::string& url);
    std::unique_ptr<HttpRequest> Send() const;
    Routine AwaitAnswer(const HttpRequest& request) const;
    void Report(const HttpRequest& request);
    void Fail(const std::string& text);
};

} // namespace larkwing
