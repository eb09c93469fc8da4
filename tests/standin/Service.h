#pragma once

namespace standin {

class Members;
class WebApi;

/// Takes the messages to customer service, from anyone, and the members' prize-exchange registrations.
void serveService(WebApi& api, Members& members);

} // namespace standin
