#pragma once

#include "support/files/TempFolder.h"

/// The foundation as a first start leaves it: the shipped settings, their keys and an empty writable folder. For
/// tests that need the profile, the cache or the envelope without starting the game.
class FreshInstall
{
public:
    FreshInstall();
    /// Closes the stores and forgets the language.
    ~FreshInstall();

    /// From now on, only what the test writes into `resources` is found. The scrambler keeps its tables.
    void useOwnResources() const;

    TempFolder writable;
    TempFolder resources;

private:
    std::string shippedResources_;
};
