#pragma once

#include "platform/engine/base/Data.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Posts a multipart form to the first of several addresses that answers with status 200.
class Http
{
public:
    using Form = std::map<std::string, std::string>;
    /// By "name,file name" or "name,file name,content type".
    using Files = std::map<std::string, ax::Data>;
    /// Runs once, on the main thread, never inside the call that posts. The body is deciphered where it can be and is
    /// valid only during the call. Success means that a server answered, not that it agreed.
    using Callback = std::function<void(bool success, std::string_view body)>;

    static constexpr int kNoAddress = -1;

    Http() = delete;

    /// From any thread. Gives the request's id, which is above 0, or `kNoAddress`. The callback may be empty.
    static int post(std::vector<std::string> urls, const Form& fields, const Files& files, Callback callback,
                    int timeoutSeconds);
};
