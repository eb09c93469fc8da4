#include "assets/Sound.h"

#include "app/App.h"
#include "assets/SoundLoader.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/RandomHelper.h"
#include "platform/engine/scene/AsyncTaskPool.h"

#include <algorithm>

void Sound::init(int role)
{
    role = std::min(role, App::kUploadedRoleId);
    if (role == role_)
        return;
    release();

    const int set = SoundTable::setOfRole(role);
    table_ = SoundTable::ofSet(set);
    if (table_.sounds.empty())
        return;

    role_ = role;
    loader_ = std::make_shared<SoundLoader>(set, table_.allNames());
    const auto load = [loader = loader_] { loader->run(); };
    const auto becomeReady = [this, loader = loader_] {
        // The destructor cancels too, so this object lives as long as its load is not cancelled. A load given up
        // after it was done has left its clips cached, and only this can take them out again.
        if (loader->isCancelled())
            loader->unload();
        else
            ready_ = true;
    };
    ax::AsyncTaskPool::getInstance()->enqueue(load, becomeReady);
}

void Sound::release()
{
    if (!loader_)
        return;
    if (ready_.exchange(false))
        loader_->unload();
    loader_->cancel();
    loader_.reset();
    table_ = {};
    role_ = kNoRole;
}

void Sound::play(SOUNDID sound, bool loop, int role) const
{
    if (!ready_)
        return;
    const SoundTable::Entry names = table_.find(sound, role);
    if (names.empty())
        return;
    const std::string path = loader_->pathOf(names[ax::RandomHelper::randomIndex(static_cast<int>(names.size()))]);
    if (!path.empty())
        ax::AudioEngine::play2d(path, loop);
}

bool Sound::isSameVoiceSet(int role) const
{
    return SoundTable::setOfRole(role) == SoundTable::setOfRole(role_);
}
