#pragma once

#include "foundation/core/Envelope.h"
#include "standin/WebServer.h"

namespace standin {

/// A call that has passed the checks, with its fields deciphered.
struct ApiCall
{
    /// The setting that holds its path, such as "U02".
    std::string key;
    Fields fields;
    std::map<std::string, UploadedFile> files;

    /// Empty, or 0, for a field that is not there.
    std::string text(const std::string& name) const;
    int64_t number(const std::string& name) const;
    /// The one of three texts that is in the caller's language.
    std::string translated(const char* traditional, const char* simplified, const char* english) const;
};

/// `<result code="100">` around the children.
std::string resultXml(const std::string& children = {}, int code = 100);
/// A refusal that gives its reason.
std::string refusalXml(const std::string& message, int code = 1);
/// `<name>text</name>`, with the text escaped.
std::string xmlElement(const std::string& name, const std::string& text);
std::string xmlEscaped(std::string text);

/// The web API at the paths and with the secrets of the `Configuration`, which must be loaded. It refuses a call whose
/// envelopes, digest or signature are wrong, and agrees to any other until it is told what to answer.
class WebApi
{
public:
    static constexpr int kRefused = -1;
    /// Gives the reply's XML, which goes out enciphered. Handlers run one at a time, on the server's threads.
    using Handler = std::function<std::string(const ApiCall&)>;

    explicit WebApi(int port = 0);

    /// The value for the client's "UB1".
    std::string baseUrl() const { return server_.url(); }
    /// For pictures and pages, and for `releaseDelayed` and `stop`.
    WebServer& server() { return server_; }

    void answer(const std::string& key, Handler handler);
    void answer(const std::string& key, std::string xml);
    /// Sends just this, in place of the call's answer: an error status, garbage, silence.
    void misbehave(const std::string& key, WebReply reply);
    /// The call's answers wait for `server().releaseDelayed()`.
    void holdBack(const std::string& key, bool held = true);

    /// The accepted calls so far, or those of one key.
    std::vector<ApiCall> calls(const std::string& key = {}) const;
    /// The fields of a form or a query in plain text; nothing unless all of it is genuine.
    std::optional<Fields> verify(const Fields& sent, bool needsSignature = false) const;

private:
    struct Route
    {
        Handler handler;
        std::optional<WebReply> fault;
        bool held = false;
    };

    WebReply handle(const std::string& key, const WebRequest& request);

    const Envelope envelope_;
    const std::string requestSecret_;
    const std::string signaturePrefix_;
    mutable std::recursive_mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<ApiCall> calls_;
    WebServer server_;
};

} // namespace standin
