#pragma once

namespace standin {

class StandIn;

/// Serves a page in place of each provider's sign-in, which asks for nothing but a name, and answers the client's poll.
/// The page sends its own address again with "&name=..." or "&refuse=1" added.
void serveSignInPages(StandIn& standIn);

} // namespace standin
