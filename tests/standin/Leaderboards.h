#pragma once

namespace standin {

class WebApi;

/// Ten players on every board, in both pools, with the caller's own standing, and a card for each of them.
void serveLeaderboards(WebApi& api);

} // namespace standin
