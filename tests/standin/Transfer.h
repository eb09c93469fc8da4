#pragma once

namespace standin {

class WebApi;

/// Keeps uploaded offline records under transfer codes and gives each back once, until its download is acknowledged.
void serveTransfer(WebApi& api);

} // namespace standin
