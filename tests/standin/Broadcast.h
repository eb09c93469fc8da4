#pragma once

namespace standin {

class WebApi;

/// Answers the start-up broadcast with the time and a line for the ticker in the caller's language.
void serveBroadcast(WebApi& api);

} // namespace standin
