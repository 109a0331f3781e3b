/*
 * Sends real requests to a server on the same machine and checks what TurboWWW reports back. Its
 * listeners append to one string, so a single comparison covers which events came and in what
 * order. Requests are answered while the game steps, so a test has to keep stepping until
 * something arrives.
 */
#include "support/fixtures.h"
#include "support/loopback_server.h"

#include "data/services/turbo_www.h"
#include "engine/services/files.h"

namespace larkwing {
namespace {

class HttpTest : public EngineTest {
protected:
    HttpTest()
    {
        request->OnResultEvent.AddListener(host,
                                           [this](const std::string& text) { outcome += "result:" + text + " "; });
        request->OnResultHeadersEvent.AddListener(
            host, [this](const auto& headers) { outcome += headers.at("Content-Type"); });
        request->OnErrorEvent.AddListener(host, [this](const std::string& text) { outcome += "error:" + text; });
    }

    std::string Outcome()
    {
        // Execute only starts the request. The text is taken out and cleared on return, so that
        // the next call does not mistake it for an answer.
        request->Execute();
        StepUntilAnswered(*game, [this] { return !outcome.empty(); });
        return std::exchange(outcome, "");
    }

    LoopbackServer server;
    TurboWWWManager& host = Make<TurboWWWManager>();
    std::shared_ptr<TurboWWW> request = std::make_shared<TurboWWW>();
    std::string outcome;
};

TEST_F(HttpTest, EachMethodSendsItsOwnBody)
{
    // The server echoes the method and the body it got. PUT sends the bytes and POST the text,
    // while GET and DELETE send neither. The length 6 is needed because the zero byte would
    // otherwise end the string after PUTa.
    const std::pair<RequestType, std::string> cases[] = {{RequestType::GET, "GET"},
                                                         {RequestType::POST, "POSTtext"},
                                                         {RequestType::PUT, {"PUTa\0b", 6}},
                                                         {RequestType::DELETE, "DELETE"}};
    for (const auto& [type, echo] : cases) {
        request->Init(server.Url("/echo"), type, {'a', 0, 'b'}, "text", 0, 0);
        EXPECT_EQ(Outcome(), "result:" + echo + " text/plain");
    }
    // The same request runs again without a new Init. With an empty body the headers are still
    // reported, but no result.
    server.Serve("/echo", {""});
    EXPECT_EQ(Outcome(), "text/plain") << "an empty body is no result";
}

TEST_F(HttpTest, APictureArrivesDecoded)
{
    Bitmap({3, 2}).SavePng(directory.Path / "picture.png");
    server.Serve("/picture", {*Files::Read(directory.Path / "picture.png")});
    Vec2 size;
    request->OnTextureEvent.AddListener(host, [&](const PicturePtr& picture) { size = picture->Size; });
    request->Init(server.Url("/picture"), RequestType::GET_TEXTURE, "", 0, 0);
    // Run for its stepping alone; the picture arrives through the listener above.
    Outcome();
    EXPECT_EQ(size, Vec2(3, 2));
}

TEST_F(HttpTest, ASilentServerIsGivenUpAfterItsPeriodsAndTheTokenIsMasked)
{
    server.Serve("/slow", {.Misbehaves = LoopbackServer::Fault::NeverAnswer});
    // Three tries of 2 seconds give 6. Zero retries still means one try, so that request ends
    // after 2.
    for (const auto& [retries, seconds] : {std::pair(3, 6.f), {0, 2}}) {
        request->Init(server.Url("/slow?token=secret&alt=media"), RequestType::GET, "", retries, 2);
        request->Execute();
        // Stops 0.1 seconds short to show that it does not give up early; the next step goes 0.2
        // past the end.
        game->StepSeconds(seconds - 0.1f);
        EXPECT_EQ(outcome, "");
        game->StepSeconds(0.3f);
        EXPECT_EQ(std::exchange(outcome, ""),
                  "error:Request is out ot retires. Request URL:" + server.Url("/slow?token=***&alt=media"));
    }
    // The token must be masked in the log as well as in the message.
    EXPECT_EQ(Logged("secret"), 0);
}

TEST_F(HttpTest, OnlyHttpAddressesAreFetched)
{
    request->Init("file:///etc/passwd", RequestType::GET, "", 0, 0);
    EXPECT_THAT(Outcome(), testing::StartsWith("error:"));
    // An empty address is reported by Init itself, without Execute, and the request keeps the GET
    // it had before.
    request->Init("", RequestType::POST, "", 0, 0);
    EXPECT_EQ(outcome, "error:There is no url, or it's empty to process request");
    EXPECT_EQ(request->ReqType, RequestType::GET);
}

} // namespace
} // namespace larkwing
