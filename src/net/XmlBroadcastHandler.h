#pragma once

#include "app/LinkEntry.h"
#include "app/NoticeEntry.h"
#include "app/RemoteSettings.h"
#include "foundation/XmlBasic.h"
#include "net/RemoteSetting.h"
#include "widgets/MarqueeMessage.h"

#include <optional>

/// Reads one start-up broadcast, or a log-in reply that carries the same elements, and writes what it finds into
/// `App`, `RemoteSettings` and the notice queue. What the reply does not mention keeps its value.
class XmlBroadcastHandler : public XmlBasic
{
public:
    /// The server's time and the offline-record corrections of a stored reply are out of date, and are passed over.
    enum class Age { Fresh, Stored };

    explicit XmlBroadcastHandler(Age age = Age::Fresh) : age_(age) {}

    /// Not applied by reading; `App::saveBroadcast` does that.
    const std::vector<RemoteSetting>& settings() const { return settings_; }

    void startElement(std::string_view name, const XmlAttributes& attributes) override;
    void endElement(std::string_view name, std::string_view text) override;

private:
    class Attributes;

    // These take the element's name in lower case.
    void beginRecord(const std::string& name, const Attributes& attributes);
    void fillRecords(const std::string& name, std::string_view text);
    void endRecord(const std::string& name, std::string_view text);
    static void readAttributes(const std::string& name, const Attributes& attributes);
    void readText(const std::string& name, std::string_view text) const;

    void beginMarquee(const Attributes& attributes);
    void beginLink(const Attributes& attributes);

    Age age_;
    std::vector<RemoteSetting> settings_;
    std::optional<NoticeEntry> notice_;
    std::optional<MarqueeMessage> marquee_;
    std::optional<RemoteSetting> setting_;
    std::optional<OfflineUpdateItem> offlineUpdate_;
    std::optional<LinkEntry> link_;
    bool insideFeatured_ = false;
    bool firstMarquee_ = true;
};
