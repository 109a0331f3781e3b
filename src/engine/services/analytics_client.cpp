/*
 * Writes each event as one JSON object on its own line, through a stream opened for that call, so
 * no file stays open between events.
 */
#include "engine/services/analytics_client.h"

#include "engine/core/json.h"

#include <fstream>

namespace engine {
namespace {

struct Line {
    DateTime time;
    std::string user;
    std::string event;
    std::map<std::string, std::string> parameters;

    JSON_FIELDS(time, user, event, parameters)
};

} // namespace

void AnalyticsClient::LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters)
{
    if (!started_)
        return;
    std::error_code error;
    // For a missing file file_size returns the largest uintmax_t, which passes the size test;
    // checking the error after it holds the rename back.
    if (file_size(file_, error) >= MaxFileBytes && !error)
        rename(file_, file_.string() + ".old", error);
    std::ofstream(file_, std::ios::app) << Json::Write(Line{DateTime::Now(), userId_, name, parameters},
                                                       Json::Form::Filled)
                                        << '\n';
}

} // namespace engine
