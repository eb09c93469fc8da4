/*
 * Fills MemberState from the XML reply to a log-in and derives the list of available characters
 * from it. readLoginReply() first resets the values that a reply may omit, then hands each child
 * of the root to readMemberValue(), and rebuilds the list last, when the extra ids are complete.
 * PurchaseOffer also calls refreshRoleList(), after it has added an id.
 */
#include "scenes/LoginReply.h"

#include "app/App.h"
#include "foundation/MemberState.h"
#include "foundation/core/Function.h"
#include "foundation/core/NumberText.h"
#include "foundation/core/Text.h"
#include "member/DialogMemberConnect.h"
#include "net/XmlBroadcastHandler.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 21;

void addExtraRoles(std::string_view list)
{
    // Ids up to App::roleCount are in the list anyway and are left out here. The ids are appended,
    // so two such elements in a reply add up.
    for (const std::string& part : splitString(list, ",")) {
        if (const int roleId = textToInt(part); roleId > App::roleCount)
            MemberState::extraRoleIds.push_back(roleId);
    }
}

void readMemberValue(const std::string& name, const std::string& text)
{
    // Elements with other names are passed over. The level is brought into range here, 30 becoming
    // 21.
    if (name == "loginkey")
        MemberState::loginKey = text;
    else if (name == "acc")
        MemberState::account = text;
    else if (name == "userid")
        MemberState::userId = text;
    else if (name == "role")
        MemberState::roleId = App::normalizeRoleId(textToInt(text));
    else if (name == "coin")
        MemberState::coins = text;
    else if (name == "point")
        MemberState::points = text;
    else if (name == "actionregister")
        MemberState::registerPrompt = text == "1";
    else if (name == "level")
        MemberState::level = std::clamp(textToInt(text), kLowestLevel, kHighestLevel);
    else if (name == "extractrole" || name == "extrarole")
        addExtraRoles(text);
    else if (name == "purchasemascot")
        MemberState::purchaseOfferState = textToInt(text);
}

} // namespace

bool readLoginReply(std::string_view body)
{
    // Its broadcast elements change what is held in memory; its offline-record corrections wait for the log-in scene.
    XmlBroadcastHandler reply;
    if (!reply.parse(body))
        return false;

    // A reply may leave these out, and the previous member's must not stay.
    MemberState::extraRoleIds.clear();
    MemberState::purchaseOfferState = -1;
    MemberState::registerPrompt = false;

    for (const auto& element : reply.root()->children)
        readMemberValue(element.name, element.text);
    refreshRoleList();
    if (MemberState::loginKey.empty())
        return false;
    // The records that were kept are of whoever signed in before.
    Function::removeCacheFile(DialogMemberConnect::kCacheName);
    return true;
}

void refreshRoleList()
{
    // The set sorts the ids and drops duplicates: with a roleCount of 3, extras 7, 5 and 7 give 1,
    // 2, 3, 5, 7.
    std::set<int> roleIds;
    for (int roleId = 1; roleId <= App::roleCount; ++roleId)
        roleIds.insert(roleId);
    for (const int roleId : MemberState::extraRoleIds) {
        if (roleId > App::roleCount)
            roleIds.insert(roleId);
    }
    MemberState::availableRoleIds.assign(roleIds.begin(), roleIds.end());
}
