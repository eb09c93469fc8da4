#pragma once

#include "assets/SoundId.h"

#include <map>
#include <set>
#include <string>
#include <vector>

/// The files of one sound set, by base name: the table effects (0), a voice (1 to 9) or the interface sounds (100).
struct SoundTable
{
    /// Up to four alternatives; none where the sound is silent.
    using Entry = std::vector<std::string>;

    /// Empty for a number that is no set.
    static SoundTable ofSet(int set);
    /// The set that a role speaks with. A role that shares no voice has the set of its own number.
    static int setOfRole(int role);

    /// What the sound is when it is played for the role.
    Entry find(SOUNDID sound, int role) const;
    std::set<std::string> allNames() const;

    std::map<SOUNDID, Entry> sounds;
    /// Replaces entries of `sounds` for the few roles that borrow a voice but not all of its lines.
    std::map<SOUNDID, Entry> roleSounds;
};
