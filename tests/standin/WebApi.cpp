/*
 * Receives the game's web calls, checks and opens them, and passes them to the handler registered
 * under their key. A request goes through verify, is recorded, and is then met by a set fault or
 * by the handler's sealed answer. Routes and recorded calls share one mutex, which is also held
 * while a handler runs.
 */
#include "standin/WebApi.h"

#include "foundation/Configuration.h"
#include "foundation/core/Digest.h"
#include "foundation/core/NumberText.h"
#include "foundation/core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace standin {

namespace {

constexpr int kPathCount = 36;

bool needsSignature(const std::string& key)
{
    return key == "U20" || key == "U30" || key == "U31";
}

} // namespace

// A missing field and an empty one look the same to the caller.
std::string ApiCall::text(const std::string& name) const
{
    const auto found = fields.find(name);
    return found == fields.end() ? std::string() : found->second;
}

int64_t ApiCall::number(const std::string& name) const
{
    return textToInt64(text(name));
}

// Language 0 is traditional and 1 simplified Chinese; other numbers get English.
std::string ApiCall::translated(const char* traditional, const char* simplified, const char* english) const
{
    const int64_t language = number("l");
    return language == 0 ? traditional : language == 1 ? simplified : english;
}

// The children go in as they are, so they must already be XML; xmlElement escapes its text.
std::string resultXml(const std::string& children, int code)
{
    return fmt::format("<result code=\"{}\">{}</result>", code, children);
}

std::string refusalXml(const std::string& message, int code)
{
    return resultXml(xmlElement("msg", message), code);
}

std::string xmlElement(const std::string& name, const std::string& text)
{
    return fmt::format("<{0}>{1}</{0}>", name, xmlEscaped(text));
}

std::string xmlEscaped(std::string text)
{
    // The ampersand comes first, or the "&lt;" made from "<" would turn into "&amp;lt;".
    replaceAll(text, "&", "&amp;");
    replaceAll(text, "<", "&lt;");
    replaceAll(text, ">", "&gt;");
    replaceAll(text, "\"", "&quot;");
    return text;
}

WebApi::WebApi(int port)
    : envelope_(Configuration::get(Configuration::kEnvelopeIv), Configuration::get(Configuration::kEnvelopeKey),
                Configuration::get(Configuration::kEnvelopeCheck)),
      requestSecret_(Configuration::get(Configuration::kRequestSecret)),
      signaturePrefix_(Configuration::get(Configuration::kSignaturePrefix)), server_(port)
{
    // The server shares the envelope's separator, which the game holds raised until its start-up lowers it.
    Envelope::restoreSeparator();
    // Keys run from U01 to U36. One without a configured path gets no route, even if a handler is
    // registered for it later.
    for (int number = 1; number <= kPathCount; ++number) {
        const std::string key = fmt::format("U{:02}", number);
        if (const std::string path = Configuration::get(key); !path.empty())
            server_.serve("/" + path, [this, key](const WebRequest& request) { return handle(key, request); });
    }
}

void WebApi::answer(const std::string& key, Handler handler)
{
    const std::scoped_lock lock(mutex_);
    routes_[key].handler = std::move(handler);
    // A new answer ends a fault set by misbehave, but leaves a reply that is held back as it is.
    routes_[key].fault.reset();
}

void WebApi::answer(const std::string& key, std::string xml)
{
    answer(key, [xml = std::move(xml)](const ApiCall&) { return xml; });
}

void WebApi::misbehave(const std::string& key, WebReply reply)
{
    const std::scoped_lock lock(mutex_);
    routes_[key].fault = std::move(reply);
}

void WebApi::holdBack(const std::string& key, bool held)
{
    const std::scoped_lock lock(mutex_);
    routes_[key].held = held;
}

// An empty key returns the calls of every key. The result is a copy, so it does not grow with
// later calls.
std::vector<ApiCall> WebApi::calls(const std::string& key) const
{
    const std::scoped_lock lock(mutex_);
    std::vector<ApiCall> result = calls_;
    std::erase_if(result, [&](const ApiCall& call) { return !key.empty() && call.key != key; });
    return result;
}

// Opens the fields and checks both digests, returning the plain fields or nothing. One field that
// cannot be opened refuses the whole request.
std::optional<Fields> WebApi::verify(const Fields& sent, bool needsSignature) const
{
    ApiCall plain;
    std::vector<std::string> sealedValues;
    for (const auto& [name, value] : sent) {
        // The key field and empty values travel unsealed and are taken as they stand.
        const std::optional<std::string> opened = name == "key" || value.empty() ? value : envelope_.open(value);
        if (!opened)
            return std::nullopt;
        plain.fields.emplace(name, *opened);
        if (name != "key")
            sealedValues.push_back(value);
    }
    // The signature covers the values as sent, still sealed, in sorted order: with prefix "p" and
    // values "b" and "a" it is the MD5 of "pab".
    std::ranges::sort(sealedValues);
    const std::string signature = md5Hex(std::accumulate(sealedValues.begin(), sealedValues.end(), signaturePrefix_));

    // A call that needs no signature must have an empty or absent key field; a filled one is
    // refused.
    if (plain.text("mwkey") != md5Hex(plain.text("did") + plain.text("mwstp") + requestSecret_) ||
        plain.text("key") != (needsSignature ? signature : ""))
        return std::nullopt;
    return plain.fields;
}

WebReply WebApi::handle(const std::string& key, const WebRequest& request)
{
    // Done before the lock is taken, and a refused request is not recorded among the calls.
    const std::optional<Fields> fields = verify(request.fields, needsSignature(key));
    if (!fields)
        return {.body = refusalXml("The request is not genuine.", kRefused)};

    // Held to the end, so handlers run one at a time. A handler must not call answer or calls on
    // this object, which would lock the mutex again.
    const std::scoped_lock lock(mutex_);
    const ApiCall call{key, *fields, request.files};
    calls_.push_back(call);
    // A key without a registered answer gets an empty route here and so a plain, empty result.
    const Route route = routes_[key];
    // A fault goes out as it was given, without the envelope, and the handler does not run.
    if (route.fault)
        return *route.fault;
    // A reply that is held back still runs its handler, so the effects of the call stand though
    // the client hears nothing in time.
    return {
        .body = envelope_.seal(route.handler ? route.handler(call) : resultXml()),
        .delay = route.held ? WebReply::silence().delay : std::chrono::milliseconds(0),
    };
}

} // namespace standin
