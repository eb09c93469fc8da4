#pragma once

#include "app/App.h"
#include "foundation/Configuration.h"
#include "foundation/MemberState.h"
#include "net/HttpData.h"
#include "standin/WebApi.h"
#include "support/foundation/FreshInstall.h"
#include "support/network/MainLoop.h"

#include <gmock/gmock.h>

/// A fresh installation whose one base address is that of a stand-in server.
class NetTest : public testing::Test
{
protected:
    struct Reply
    {
        bool success;
        std::string body;

        bool operator==(const Reply&) const = default;
    };

    NetTest()
    {
        MemberState::loginKey.clear();
        App::osCode = 3;
        App::deviceId = "device";
        Configuration::set("UB1", api.baseUrl());
        HttpData::init();
    }

    Http::Callback keepReply()
    {
        return [this, main = std::this_thread::get_id()](bool success, std::string_view body) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            replies.push_back({success, std::string(body)});
        };
    }

    // Members are built in this order and destroyed in reverse, so the installation exists before
    // the server and the loop and outlasts them.
    FreshInstall install;
    standin::WebApi api;
    MainLoop loop;
    std::vector<Reply> replies;
};
