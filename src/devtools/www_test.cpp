/*
 * Requests one texture when the component starts, logs what the request reports and passes the
 * picture to the material if there is one.
 */
#include "devtools/www_test.h"

#include "data/services/turbo_www.h"
#include "foundations/log.h"

namespace larkwing::inline DevTools {

void WWWTest::Start()
{
    const auto request = std::make_shared<TurboWWW>();
    // The listeners are added before Execute, so that no event can be raised before they are there
    // to hear it.
    request->OnStartEvent.AddListener(*this, [](const std::string& text) { Log::Write("started " + text); });
    request->OnErrorEvent.AddListener(*this, [](const std::string& text) { Log::Write("Errored " + text); });
    request->OnResultEvent.AddListener(*this, [](const std::string& text) { Log::Write("Resulted " + text); });
    request->OnResultHeadersEvent.AddListener(*this, [](const std::map<std::string, std::string>& headers) {
        // Headers a = 1 and b = 2 give "Headered: a:=:1 b:=:2"; the map keeps them in key order.
        std::string line = "Headered:";
        for (const auto& [key, value] : headers)
            line += Concat(" ", key, ":=:", value);
        Log::Write(line);
    });
    request->OnTextureEvent.AddListener(*this, [this](const PicturePtr& picture) {
        if (Mat)
            Mat->Texture = picture;
    });
    request->Init(Address, RequestType::GET_TEXTURE, std::string(), 0, 0);
    request->Execute();
}

} // namespace larkwing::inline DevTools
