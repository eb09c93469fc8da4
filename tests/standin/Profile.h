#pragma once

namespace standin {

class Members;
class WebApi;

/// Answers the member information, the changes of account name, password and character, and the upload of a picture,
/// which it then serves to anyone who asks for the member's picture.
void serveProfile(WebApi& api, Members& members);

} // namespace standin
