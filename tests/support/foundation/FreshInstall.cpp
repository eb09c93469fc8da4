/*
 * Points the engine at an empty writable folder, then loads the settings, the scramble tables and
 * `Function`, in that order. The destructor body runs before the two folders are removed, so the
 * profile is closed while its folder still exists.
 */
#include "support/foundation/FreshInstall.h"

#include "foundation/Configuration.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "foundation/core/Scrambler.h"
#include "platform/engine/base/FileUtils.h"

FreshInstall::FreshInstall() : shippedResources_(ax::FileUtils::getInstance()->getDefaultResourceRootPath())
{
    ax::FileUtils::getInstance()->setWritablePath(writable.path());
    Configuration::load();
    loadScrambleTables();
    Function::initFromConfiguration("");
}

FreshInstall::~FreshInstall()
{
    ProfileSqlite::close(nullptr);
    Language::release();
    ax::FileUtils::getInstance()->setDefaultResourceRootPath(shippedResources_);
}

void FreshInstall::useOwnResources() const
{
    ax::FileUtils::getInstance()->setDefaultResourceRootPath(resources.path());
}
