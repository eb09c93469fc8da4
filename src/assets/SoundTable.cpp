/*
 * Works out which audio files, by base name, stand behind each sound of a set. The tables are
 * built on request: effects and interface sounds from lists of names, voices from numbered
 * patterns that are then corrected for single sets. A role is first turned into its set, whose
 * table supplies the names to load. At play time the same table is asked again, with the speaking
 * role, for the alternatives to choose from.
 */
#include "assets/SoundTable.h"

#include "app/App.h"
#include "assets/Sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace {

using Entries = std::map<SOUNDID, SoundTable::Entry>;

// Lets a role speak with another's voice set: role 14 uses set 1. A role that is not listed is its
// own set number.
struct SharedVoice
{
    int role;
    int set;
};

constexpr SharedVoice kSharedVoices[] = {{10, 1}, {12, 1}, {14, 1}, {16, 1}, {App::kUploadedRoleId, 1},
                                         {11, 2}, {17, 3}, {19, 3}, {15, 5}, {13, 6},
                                         {20, 8}};
// These roles get the shorter roleSounds of their set. Others that share the set, such as 12
// beside 10, keep all of its lines.
constexpr int kRestrictedRoles[] = {10, 14, 17, App::kUploadedRoleId};

constexpr int kVoiceSetCount = 9;
constexpr int kRemarkCount = 7;
// Must span Chow to DealtIn without a gap, since voiceTable numbers the files by counting from
// Chow.
constexpr int kCallCount = 15;
constexpr int kFirstCallNumber = 1001;
constexpr int kTileNumberBase = 1100;
constexpr int kLastNamedTile = 53;

/// How many ways each voice set (a column) has to make each remark (a row).
constexpr int kRemarkVariants[kRemarkCount][kVoiceSetCount] = {
    {2, 3, 4, 3, 2, 4, 2, 1, 2}, // Pleased
    {2, 3, 2, 3, 3, 3, 2, 3, 3}, // Dismayed
    {3, 2, 3, 2, 2, 2, 1, 4, 4}, // Annoyed
    {2, 1, 2, 2, 2, 2, 1, 1, 1}, // Surprised
    {2, 2, 2, 2, 3, 1, 2, 1, 1}, // Sighing
    {2, 2, 2, 2, 4, 2, 4, 1, 1}, // Boasting
    {3, 1, 1, 3, 2, 2, 1, 3, 2}, // Impatient
};

// Each list names consecutive sounds.
constexpr const char* kTileAndDrawEffects[] = {"cardgetcard",      "cardputcard",      "cardsortget",
                                               "cardsortput",      "gameoverheju",     "gameoverjiuyaojiuhe",
                                               "gameoverliuju",    "gameoversanjiahu", "gameoversifenglianda",
                                               "gameoversiganghe", "gameoversilizhi"};
constexpr const char* kPromptEffects[] = {"saydice",   "saykickout",  "saylianzhuang", "saymopai", "saymovehome",
                                          "sayselect", "sayuserexit", "sayuserjoin",   "ding"};
constexpr const char* kInterfaceSounds[] = {"ding",   "click", "error0",  "error1",  "error2",  "error3",  "error4",
                                            "login",  "ready", "message", "notify0", "notify1", "notify2", "open",
                                            "in0",    "in1",   "out0",    "out1",    "picture", "toast0",  "toast1",
                                            "finger", "over",  "win",     "zeltitle"};

// A name's place decides its sound, so the lists must keep the order of SOUNDID: "ding", ninth in
// kPromptEffects, lands on 94 + 8 = 102, Ding. A name left out would shift all that follow.
void addRun(Entries& sounds, SOUNDID first, std::span<const char* const> names)
{
    for (int place = 0; const char* name : names)
        sounds[first + place++] = {name};
}

SoundTable effectsTable()
{
    Entries sounds;
    addRun(sounds, SOUNDID::TileTouch, kTileAndDrawEffects);
    // File names count winds from 1, seatWindSound from 0. Round wind 2 with hand wind 3 gives
    // sound 76 + 4 + 2 = 82 and the file "wind23".
    for (int wind = 1; wind <= 4; ++wind) {
        sounds[seatWindSound(wind - 1)] = {fmt::format("home{}", wind)};
        for (int handWind = 1; handWind <= 4; ++handWind)
            sounds[roundSound(wind, handWind)] = {fmt::format("wind{}{}", wind, handWind)};
    }
    sounds[SOUNDID::ReadyDeclared] = {"listen"};
    addRun(sounds, SOUNDID::Dice, kPromptEffects);
    return {.sounds = std::move(sounds)};
}

SoundTable interfaceTable()
{
    SoundTable table;
    addRun(table.sounds, SOUNDID::Ding, kInterfaceSounds);
    return table;
}

// The set must be 1 to 9, which ofSet checks, as it picks the column. Pleased has two variants in
// set 1, "r1_1_1" and "r1_1_2", but one in set 8, which is plain "r8_1".
SoundTable::Entry remarkNames(int set, int remark)
{
    const std::string stem = fmt::format("r{}_{}", set, remark + 1);
    const int variants = kRemarkVariants[remark][set - 1];
    if (variants == 1)
        return {stem};
    SoundTable::Entry names;
    for (int variant = 1; variant <= variants; ++variant)
        names.push_back(fmt::format("{}_{}", stem, variant));
    return names;
}

// An empty entry in roleSounds silences a sound for restricted roles only; a sound absent from
// roleSounds falls back to the full set. Changes to sounds hold for every role of the set.
void applyVoiceExceptions(SoundTable& table, int set)
{
    using enum SOUNDID;
    Entries& sounds = table.sounds;
    if (set == 1) {
        sounds[FlowersDone] = sounds[AnotherFlower] = sounds[AllFlowersDone] = sounds[DealerHasNoFlower];
        table.roleSounds = {
            {Pleased, {"r1_1_1"}}, {Surprised, {}}, {Sighing, {"r1_5_1"}}, {Boasting, {}}, {Impatient, {"r1_7_2"}}};
    } else if (set == 2 || set == 6) {
        sounds[PongedFrom] = sounds[ChowedFrom];
    } else if (set == 3) {
        sounds.erase(PongedFrom);
        table.roleSounds = {{Pleased, {"r3_1_1", "r3_1_2"}}, {Annoyed, {"r3_3_1"}}, {Surprised, {"r3_4_2"}}};
        for (const SOUNDID silent : {Dismayed, Sighing, Boasting, Impatient, Pong, Win, ChowedFrom, LostToSelfDraw})
            table.roleSounds[silent] = {};
    }
}

SoundTable voiceTable(int set)
{
    SoundTable table;
    for (int remark = 0; remark < kRemarkCount; ++remark)
        table.sounds[SOUNDID::Pleased + remark] = remarkNames(set, remark);
    for (int call = 0; call < kCallCount; ++call)
        table.sounds[SOUNDID::Chow + call] = {fmt::format("r{}_{}", set, kFirstCallNumber + call)};
    // Codes between the groups, such as 20 or 45, have no name and are skipped. Tile 41 of set 1
    // becomes sound 52 with the file "r1_1141".
    for (int tile = 0; tile <= kLastNamedTile; ++tile) {
        if (const SOUNDID sound = tileSound(tile); sound != SOUNDID::NamelessTile)
            table.sounds[sound] = {fmt::format("r{}_{}", set, kTileNumberBase + tile)};
    }
    // Has to come last, because the loops above would overwrite its changes.
    applyVoiceExceptions(table, set);
    return table;
}

} // namespace

// For an unknown set the table is empty, which Sound::init takes as having nothing to load.
SoundTable SoundTable::ofSet(int set)
{
    if (set == Sound::kEffectsRole)
        return effectsTable();
    if (set == Sound::kInterfaceRole)
        return interfaceTable();
    return set >= 1 && set <= kVoiceSetCount ? voiceTable(set) : SoundTable();
}

int SoundTable::setOfRole(int role)
{
    const auto shared = std::ranges::find(kSharedVoices, role, &SharedVoice::role);
    return shared != std::end(kSharedVoices) ? shared->set : role;
}

// Without a speaker, role is kNoRole and the full set applies. An empty result means silence,
// whether the sound is unknown or withheld from the role.
SoundTable::Entry SoundTable::find(SOUNDID sound, int role) const
{
    const bool restricted = std::ranges::count(kRestrictedRoles, role) > 0 && roleSounds.contains(sound);
    const Entries& entries = restricted ? roleSounds : sounds;
    const auto entry = entries.find(sound);
    return entry != entries.end() ? entry->second : Entry();
}

// Entries may share a recording, as the flower calls of set 1 do; the set keeps each name once.
std::set<std::string> SoundTable::allNames() const
{
    std::set<std::string> names;
    for (const Entries* entries : {&sounds, &roleSounds}) {
        for (const auto& [sound, entry] : *entries)
            names.insert(entry.begin(), entry.end());
    }
    return names;
}
