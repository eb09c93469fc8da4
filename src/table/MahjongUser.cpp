/*
 * Brings the players of a table together: their data, their tiles, their characters, their voices
 * and the marks shown beside them. Callers name a player by user id, and info turns the id into a
 * view seat that picks the matching part. Seat 0 is the own one at the bottom; it has tiles but no
 * character. Changes go into info first and are then read back to redraw a character, so that
 * order matters. Sounds need loadVoices to have run for the characters at the table, since a voice
 * that is not loaded stays silent.
 */
#include "table/MahjongUser.h"

#include "app/App.h"
#include "foundation/Language.h"
#include "table/TableTerms.h"
#include "table/TableValues.h"

#include <algorithm>

namespace {

bool isAudible()
{
    return App::soundOn && !TableValues::tablePaused;
}

/// All characters made from pictures share one voice.
int voiceRole(int roleId)
{
    // An id above kUploadedRoleId is cut down to it. Zero and negative ids pass unchanged, and the
    // callers take them to mean no voice.
    return std::min(roleId, App::kUploadedRoleId);
}

} // namespace

// The three characters belong to the seats right, top and left, in that order.
MahjongUser::MahjongUser(ax::Node* table)
    : misc(table), info(table), roles_{PlayerRole(table), PlayerRole(table), PlayerRole(table)}, bottom_(table),
      right_(table), top_(table), left_(table)
{
}

void MahjongUser::init()
{
    misc.initArrows();
    info.init();
}

void MahjongUser::setViewMode(bool perspective)
{
    for (uint8_t seat = 0; seat < kSeatCount; ++seat)
        getCardViewBySeat(seat)->setDisplayMode(perspective);
    info.showInfoPanel(perspective);
    for (PlayerRole& role : roles_)
        role.setVisible(perspective);
}

// Gives null for a seat outside the table. Loops that stay below kSeatCount may use the result
// directly; with a seat looked up from a user id it has to be tested.
CardBase* MahjongUser::getCardViewBySeat(uint8_t seat)
{
    CardBase* const views[] = {&bottom_, &right_, &top_, &left_};
    return seat < kSeatCount ? views[seat] : nullptr;
}

void MahjongUser::resetHands()
{
    for (uint8_t seat = 0; seat < kSeatCount; ++seat)
        getCardViewBySeat(seat)->reset();
}

void MahjongUser::refreshHands(HandMode mode)
{
    for (uint8_t seat = 0; seat < kSeatCount; ++seat)
        getCardViewBySeat(seat)->refresh(mode);
}

// The result follows the order of the seats. An id that is not at the table leaves nobody out.
std::vector<uint16_t> MahjongUser::getOthers(uint16_t userId) const
{
    std::vector<uint16_t> others;
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        if (const uint16_t other = info.getUserIdBySeat(seat); other != userId)
            others.push_back(other);
    }
    return others;
}

ShownPlayer MahjongUser::shown(uint16_t userId) const
{
    return {info.getRoleId(userId), static_cast<uint32_t>(info.getUploadRoleId(userId)), info.getNickname(userId)};
}

void MahjongUser::setRoleId(uint16_t userId, int roleId)
{
    // Stored first, because showRole reads the role back from info.
    info.setRoleId(userId, roleId);
    showRole(info.getSeat(userId));
}

void MahjongUser::arrangeSeats()
{
    info.arrangeSeats();
    for (uint8_t seat = ViewSeat::Right; seat < kSeatCount; ++seat)
        showRole(seat);
}

bool MahjongUser::replaceUser(uint16_t oldId, uint16_t newId, int uploadRoleId, int roleId)
{
    // If info refuses the exchange, nothing more is changed and the caller gets false.
    if (!info.replaceUser(oldId, newId, uploadRoleId))
        return false;
    setRoleId(newId, roleId);
    info.setNameAndPoints(newId, computerNickname(newId), 0);
    return true;
}

std::string MahjongUser::computerNickname(uint16_t userId)
{
    // The number counts from 0: kFirstComputerId + 2 gets the suffix 2. For anyone else the bare
    // name is returned.
    return localized("nickname0") + (isComputer(userId) ? std::to_string(userId - kFirstComputerId) : "");
}

// Shifts the seat by one, as the own seat has no character: seat 1 is roles_[0] and seat 3 is
// roles_[2]. The own seat and those outside the table give null.
PlayerRole* MahjongUser::roleAt(uint8_t seat)
{
    return seat != ViewSeat::Own && seat < kSeatCount ? &roles_[seat - 1] : nullptr;
}

void MahjongUser::showRole(uint8_t seat)
{
    if (PlayerRole* role = roleAt(seat))
        role->setRole(info.getRoleIdBySeat(seat), seat, info.getUploadRoleIdBySeat(seat));
}

// kNoUser takes the arrow away, while a user who has no seat leaves it where it is.
void MahjongUser::showArrow(uint16_t userId)
{
    if (userId == kNoUser)
        misc.showArrow(ViewSeat::None);
    else if (const uint8_t seat = info.getSeat(userId); seat < kSeatCount)
        misc.showArrow(seat);
}

void MahjongUser::showActionWord(uint16_t userId, ActionWord word)
{
    if (const uint8_t seat = info.getSeat(userId); seat < kSeatCount)
        misc.showActionWord(seat, word);
}

// With kNoUser the mark changes at every seat.
void MahjongUser::showListen(uint16_t userId, bool on)
{
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        if (userId == kNoUser || seat == info.getSeat(userId))
            misc.showListen(seat, on);
    }
}

void MahjongUser::showPutCard(uint16_t userId, Tile tile, ax::Vec2 from)
{
    if (const uint8_t seat = info.getSeat(userId); seat < kSeatCount)
        misc.showPutCard(seat, tile, from);
}

void MahjongUser::hidePutCard()
{
    misc.showPutCard(ViewSeat::None, Tiles::None, {});
}

void MahjongUser::showSpeechBubble(uint16_t userId, const std::string& text)
{
    if (const uint8_t seat = info.getSeat(userId); seat < kSeatCount)
        misc.showSpeechBubble(seat, text);
}

// With kNoUser all three characters get the mood. For the own user nothing happens, so callers
// need not check for it.
void MahjongUser::setRoleAction(uint16_t userId, ROLEACTION mood)
{
    if (userId == kNoUser) {
        for (PlayerRole& role : roles_)
            role.setAction(mood);
    } else if (PlayerRole* role = roleAt(info.getSeat(userId))) {
        role->setAction(mood);
    }
}

void MahjongUser::setOthersRoleAction(uint16_t userId, ROLEACTION mood)
{
    // Starting at the right seat keeps roleAt from returning null.
    for (uint8_t seat = ViewSeat::Right; seat < kSeatCount; ++seat) {
        if (info.getUserIdBySeat(seat) != userId)
            roleAt(seat)->setAction(mood);
    }
}

// Makes sure that the characters at the table have their voices, and keeps those already loaded.
// Two seats with the same character need one voice: the first loads it and the second finds it
// there.
void MahjongUser::loadVoices()
{
    if (!App::soundOn)
        return;
    if (effects_.getRole() == Sound::kNoRole)
        effects_.init(Sound::kEffectsRole);

    std::vector<int> needed;
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        if (const int role = voiceRole(info.getRoleIdBySeat(seat)); role > 0)
            needed.push_back(role);
    }
    for (const int role : needed) {
        if (std::ranges::any_of(voices_, [&](const Sound& voice) { return voice.isSameVoiceSet(role); }))
            continue;
        // Room is made only when a voice is missing, and only by dropping those that nobody at the
        // table needs. This has to come before the search for a free place.
        for (Sound& voice : voices_) {
            if (std::ranges::none_of(needed, [&](int other) { return voice.isSameVoiceSet(other); }))
                voice.release();
        }
        // If every place is still taken, this voice is left out and playVoice stays silent for it.
        if (const auto free = std::ranges::find(voices_, Sound::kNoRole, &Sound::getRole); free != voices_.end())
            free->init(role);
    }
}

void MahjongUser::playEffect(SOUNDID sound) const
{
    if (isAudible())
        effects_.play(sound);
}

void MahjongUser::playVoice(uint16_t userId, SOUNDID sound) const
{
    const int role = voiceRole(info.getRoleId(userId));
    if (!isAudible() || role <= 0)
        return;
    // The match goes by voice set and not by equal ids, which is why the role is handed on with
    // the sound.
    const auto voice = std::ranges::find_if(voices_, [&](const Sound& each) { return each.isSameVoiceSet(role); });
    if (voice != voices_.end())
        voice->play(sound, false, role);
}
