#pragma once

namespace standin {

class WebApi;

/// Three items of news in the caller's language: an event and a notice written out, and a notice that is a page of
/// this server.
void serveNews(WebApi& api);

} // namespace standin
