#pragma once

namespace standin {

class Members;
class WebApi;

/// Answers the member information and the changes of account name, password and character.
void serveProfile(WebApi& api, Members& members);

} // namespace standin
