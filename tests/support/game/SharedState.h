#pragma once

/// Puts the game's process-wide values back to those of a new process, so that tests can follow one another in one.
void resetSharedState();
