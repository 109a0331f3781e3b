/*
 * Sends one HTTP request as a routine and reports the outcome through events. Execute needs
 * UrlName set beforehand and starts Run on TurboWWWManager; Run waits out Delay, sends, waits in
 * AwaitAnswer and ends in Report. Failures go through Fail, which logs and raises OnErrorEvent,
 * except for a type that Send has no case for, which is only logged.
 */
#include "data/services/turbo_www.h"

#include "engine/graphics/bitmap.h"
#include "engine/services/http.h"
#include "foundations/log.h"

namespace larkwing {
namespace {

std::string WithTokenMasked(std::string url)
{
    constexpr std::string_view key = "token=";
    for (size_t at = url.find(key); at != url.npos; at = url.find(key, at)) {
        // Steps past the key, so the next search cannot find the same one again. "a?token=xy&b=1"
        // becomes "a?token=***&b=1"; with no & or # behind the value, replace runs to the end of
        // the string.
        at += key.size();
        url.replace(at, url.find_first_of("&#", at) - at, "***");
    }
    return url;
}

} // namespace

void TurboWWW::Init(const std::string& url, RequestType type, std::string data, int retries, float delay)
{
    // The body that is not passed keeps its present value: ByteData is copied and stored back
    // unchanged.
    Init(url, type, ByteData, std::move(data), retries, delay);
}

void TurboWWW::Init(const std::string& url, RequestType type, Bytes byteData, int retries, float delay)
{
    Init(url, type, std::move(byteData), Data, retries, delay);
}

void TurboWWW::Init(const std::string& url, RequestType type, Bytes byteData, std::string data, int retries,
                    float delay)
{
    if (!Accepts(url))
        return;
    UrlName = url;
    ReqType = type;
    ByteData = std::move(byteData);
    Data = std::move(data);
    Retries = retries;
    RetriesDelay = delay;
}

bool TurboWWW::Accepts(const std::string& url)
{
    if (url.empty())
        Fail("There is no url, or it's empty to process request");
    return !url.empty();
}

void TurboWWW::Execute()
{
    if (Accepts(UrlName))
        TurboWWWManager::Instance()->StartRoutine(Run(shared_from_this()));
}

// Static, with the owner passed as a shared pointer by value: the routine's frame then holds the
// object across each wait, even when the caller has let go of it.
Routine TurboWWW::Run(std::shared_ptr<TurboWWW> self)
{
    co_await Seconds(self->Delay);
    const std::unique_ptr<HttpRequest> request = self->Send();
    if (!request)
        co_return Log::Write("NONE Request type incomed", LogColors::Yellow);
    co_await self->AwaitAnswer(*request);
    self->Report(*request);
}

std::unique_ptr<HttpRequest> TurboWWW::Send() const
{
    using enum HttpRequest::Method;
    switch (ReqType) {
    case RequestType::GET:
    case RequestType::GET_TEXTURE:
        return std::make_unique<HttpRequest>(Get, UrlName);
    case RequestType::POST:
        return std::make_unique<HttpRequest>(Post, UrlName, Data);
    case RequestType::PUT:
        return std::make_unique<HttpRequest>(Put, UrlName, std::string(ByteData.begin(), ByteData.end()));
    case RequestType::DELETE:
        return std::make_unique<HttpRequest>(Delete, UrlName);
    default:
        return nullptr;
    }
}

Routine TurboWWW::AwaitAnswer(const HttpRequest& request) const
{
    // Nothing is sent again; the periods only measure the wait. With Retries 3 and RetriesDelay 4
    // it gives up after about 12 seconds. With Retries 0 the count falls to -1 when the first
    // period ends, so it gives up after about 4.
    const bool limited = Retries > 0 || RetriesDelay > 0;
    float period = RetriesDelay;
    int periodsLeft = Retries;
    while (!request.IsDone()) {
        co_await EndOfFrame();
        if (limited && (period -= EngineTime::Delta()) < 0) {
            period = RetriesDelay;
            if (--periodsLeft <= 0)
                co_return;
        }
    }
}

void TurboWWW::Report(const HttpRequest& request)
{
    // AwaitAnswer returns both for an answer and for a lapsed wait, so a request still pending
    // here has run out of time. The error and the body are read only once this is ruled out.
    if (!request.IsDone())
        return Fail("Request is out ot retires. Request URL:" + WithTokenMasked(UrlName));
    if (!request.Error().empty())
        return Fail(request.Error() + " Request URL: " + WithTokenMasked(UrlName));

    if (!request.Body().empty())
        OnResultEvent.Invoke(request.Body());
    if (!request.Headers().empty())
        OnResultHeadersEvent.Invoke(request.Headers());
    // A body that cannot be decoded raises neither the texture event nor an error.
    if (ReqType == RequestType::GET_TEXTURE)
        if (std::optional<Bitmap> bitmap = Bitmap::Decode(request.Body()))
            OnTextureEvent.Invoke(Picture::FromBitmap("Download", std::move(*bitmap)));
}

void TurboWWW::Fail(const std::string& text)
{
    Log::Write(text, LogColors::Yellow);
    OnErrorEvent.Invoke(text);
}

} // namespace larkwing
