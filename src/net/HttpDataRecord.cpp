// The upload of the offline record, the one call whose reply is read here.

#include "net/HttpData.h"

#include "foundation/ProfileSqlite.h"
#include "foundation/XmlBasic.h"
#include "foundation/core/Function.h"

#include <fmt/core.h>

namespace {

constexpr std::string_view kDirtyKey = "Games_Dirty";
constexpr int kValuesOfAFigure = 3;

/// A word as the reply's elements and as the profile's keys spell it.
struct Spelling
{
    std::string_view element;
    std::string_view key;
};

constexpr Spelling kFigures[] = {{"WinPoint", "Point"}, {"Zhimo", "Zhimo"}, {"Hu", "Hu"}, {"WinTai", "WinTai"}};
constexpr Spelling kPeriods[] = {{"m", "Month"}, {"w", "Week"}};

/// "WinPoint2m" is kept under "Games_MonthPoint2"; empty for an element that is no figure.
std::string profileKeyOf(std::string_view element)
{
    for (const Spelling& figure : kFigures) {
        for (const Spelling& period : kPeriods) {
            for (int value = 1; value <= kValuesOfAFigure; ++value) {
                if (element == fmt::format("{}{}{}", figure.element, value, period.element))
                    return fmt::format("Games_{}{}{}", period.key, figure.key, value);
            }
        }
    }
    return {};
}

HttpData::Form readRecord()
{
    HttpData::Form record = ProfileSqlite::getInstance()->getAll();
    std::erase_if(record, [](const auto& entry) { return entry.first.find("Games_") == std::string::npos; });
    return record;
}

void storeReply(std::string_view body, const HttpData::Form& sent)
{
    XmlBasic reply;
    if (!reply.parse(body) || !reply.succeeded() ||
        XmlBasic::toInt(reply.root()->attribute("code")) != XmlBase::kSuccess)
        return;

    ProfileSqlite& profile = *ProfileSqlite::getInstance();
    // A hand that ended while the request was under way has yet to be sent.
    if (readRecord() == sent)
        profile.setBool(kDirtyKey, false);
    profile.setInt64("Games_Upload", Function::nowSeconds());
    for (const XmlNode& figure : reply.root()->children) {
        if (const std::string key = profileKeyOf(figure.name); !key.empty())
            profile.setInt64(key, XmlBasic::toInt64(figure.text));
    }
}

} // namespace

int HttpData::updateOfflineRecord(bool force)
{
    if (!force && !ProfileSqlite::getInstance()->getBool(kDirtyKey))
        return 0;
    const Form record = readRecord();
    return call(API::UpdateRecord, record, [record](bool success, std::string_view body) {
        if (success)
            storeReply(body, record);
    });
}
