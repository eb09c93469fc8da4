/*
 * Finds resources by relative name in the search paths and then the resource root, reads them
 * whole, and writes and deletes files by full path. The lookups go through `candidates`, which
 * copies the folders under the mutex, so the disk is searched without it. Folder strings end with
 * a slash, so a name can simply be appended. Failures come back as empty results or false, since
 * the file system is asked through error codes and not exceptions.
 */
#include "platform/engine/base/FileUtils.h"

#include "platform/engine/base/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace ax {

namespace {

constexpr std::string_view kDataFolderName = "zelomar-mahjong";

// Each thread has its own switch, so silencing a probe on one does not hide misses on another.
thread_local bool notifyMisses = true;

std::string asFolder(std::string path)
{
    if (!path.ends_with('/'))
        path += '/';
    return path;
}

// The system would cut a path at a zero byte and act on another file than the one named.
bool isUsable(std::string_view path)
{
    return !path.empty() && path.find('\0') == std::string_view::npos;
}

bool isFullPath(std::string_view path)
{
    return isUsable(path) && path.front() == '/';
}

// An executable /opt/game/bin/app leads to /opt/game/resources. If the link cannot be read, the
// relative path "resources" is left.
fs::path resourcesBesideExecutable()
{
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "resources";
}

// Tries `XDG_DATA_HOME`, then `HOME`, then the password database, and finally the root. A relative
// value in either variable is passed over, as it would depend on the working directory.
fs::path userDataFolder()
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && isFullPath(dataHome))
        return dataHome;
    const char* home = std::getenv("HOME");
    if (!home || !isFullPath(home)) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : "/";
    }
    return fs::path(home) / ".local/share";
}

// A read that falls short sets the fail bit and gives empty data, never half a file. An empty file
// looks the same as a missing one.
Data readWholeFile(const std::string& fullPath)
{
    std::error_code error;
    const auto size = fs::file_size(fullPath, error);
    if (error)
        return {};
    std::vector<uint8_t> bytes(size);
    std::ifstream file(fullPath, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    return file ? Data(std::move(bytes)) : Data();
}

} // namespace

// Remembers the former value instead of assuming true, so that probes can be nested.
FileUtils::Probing::Probing() : wasNotifying_(std::exchange(notifyMisses, false)) {}

FileUtils::Probing::~Probing()
{
    notifyMisses = wasNotifying_;
}

FileUtils::FileUtils()
    : resourceRoot_(asFolder(resourcesBesideExecutable())), writablePath_(asFolder(userDataFolder() / kDataFolderName))
{
}

FileUtils* FileUtils::getInstance()
{
    // Never destroyed: destructors of globals still remove their files.
    static auto* instance = new FileUtils;
    return instance;
}

std::string FileUtils::getDefaultResourceRootPath() const
{
    const std::scoped_lock lock(mutex_);
    return resourceRoot_;
}

void FileUtils::setDefaultResourceRootPath(std::string_view folder)
{
    const std::scoped_lock lock(mutex_);
    resourceRoot_ = asFolder(std::string(folder));
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders)
{
    const std::scoped_lock lock(mutex_);
    searchPaths_.resize(folders.size());
    std::ranges::transform(folders, searchPaths_.begin(), asFolder);
}

std::string FileUtils::getWritablePath() const
{
    const std::scoped_lock lock(mutex_);
    std::error_code error;
    // The path ends with a slash, so `parent_path` only takes that off and names the folder
    // itself.
    const fs::path folder = fs::path(writablePath_).parent_path();
    // Rights are narrowed to the owner only when the folder has just been made; an existing one
    // keeps its own. If it cannot be made, the path is returned all the same.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    return writablePath_;
}

void FileUtils::setWritablePath(std::string_view folder)
{
    const std::scoped_lock lock(mutex_);
    writablePath_ = asFolder(std::string(folder));
}

void FileUtils::setPopupNotify(bool notify)
{
    notifyMisses = notify;
}

bool FileUtils::isPopupNotify() const
{
    return notifyMisses;
}

// The order decides which file wins: search paths as given, then the resource root. A full path
// stands for itself alone, and an unusable one gives no candidates, so every lookup fails.
std::vector<std::string> FileUtils::candidates(std::string_view path) const
{
    if (!isUsable(path))
        return {};
    if (isFullPath(path))
        return {std::string(path)};

    const std::scoped_lock lock(mutex_);
    std::vector<std::string> paths = searchPaths_;
    paths.push_back(resourceRoot_);
    for (std::string& folder : paths)
        folder += path;
    return paths;
}

std::string FileUtils::fullPathForFilename(std::string_view path) const
{
    std::error_code error;
    for (const std::string& candidate : candidates(path)) {
        if (fs::is_regular_file(candidate, error))
            return candidate;
    }
    return {};
}

std::string FileUtils::fullPathForDirectory(std::string_view path) const
{
    std::error_code error;
    for (const std::string& candidate : candidates(path)) {
        if (fs::is_directory(candidate, error))
            return asFolder(candidate);
    }
    return {};
}

bool FileUtils::isDirectoryExist(std::string_view path) const
{
    return !fullPathForDirectory(path).empty();
}

Data FileUtils::getDataFromFile(std::string_view path) const
{
    const std::string fullPath = fullPathForFilename(path);
    if (!fullPath.empty())
        return readWholeFile(fullPath);
    // A full path names one of the player's files, which need not exist yet; only resources count as missing.
    if (notifyMisses && !isFullPath(path))
        logMissing("file", path);
    return {};
}

std::string FileUtils::getStringFromFile(std::string_view path) const
{
    return std::string(getDataFromFile(path).text());
}

// Folders are marked by a closing slash. A folder that is not found gives an empty list, and an
// error on the way ends the list early.
std::vector<std::string> FileUtils::listFiles(std::string_view folder) const
{
    std::vector<std::string> entries;
    std::error_code error;
    for (fs::directory_iterator entry(fullPathForDirectory(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code unreadable;
        entries.push_back(entry->is_directory(unreadable) ? asFolder(entry->path()) : entry->path().string());
    }
    // The system returns entries in no particular order.
    std::ranges::sort(entries);
    return entries;
}

// Writes a draft beside the target and renames it over that, so a reader sees the old file or the
// new one, and a failed write leaves the old one intact. The folder must exist already.
bool FileUtils::writeDataToFile(std::span<const uint8_t> bytes, std::string_view fullPath) const
{
    if (!isFullPath(fullPath))
        return false;

    // Process id and counter keep simultaneous writers apart, as in "/data/save.1234-0.tmp" for
    // "/data/save".
    const std::string draft = fmt::format("{}.{}-{}.tmp", fullPath, getpid(), writeCount_++);
    std::ofstream file(draft, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the rest, so a full disk shows in the state of `file` before the rename.
    file.close();

    std::error_code error;
    if (file)
        fs::rename(draft, fullPath, error);
    if (file && !error)
        return true;
    fs::remove(draft, error);
    return false;
}

bool FileUtils::writeDataToFile(const Data& data, std::string_view fullPath) const
{
    return writeDataToFile(data.bytes(), fullPath);
}

bool FileUtils::writeStringToFile(std::string_view text, std::string_view fullPath) const
{
    return writeDataToFile(asBytes(text), fullPath);
}

bool FileUtils::createDirectory(std::string_view fullPath) const
{
    if (!isFullPath(fullPath))
        return false;
    std::error_code error;
    fs::create_directories(fullPath, error);
    // `create_directories` returns false for a folder that was there already, so its existence is
    // checked instead.
    return isDirectoryExist(fullPath);
}

bool FileUtils::removeDirectory(std::string_view fullPath) const
{
    if (!isFullPath(fullPath) || !isDirectoryExist(fullPath))
        return false;
    // Without the closing slash a link is removed itself, not the contents of the folder that it leads to.
    while (fullPath.ends_with('/'))
        fullPath.remove_suffix(1);
    std::error_code error;
    // On failure `remove_all` returns the largest value of its type, which is above zero, so the
    // error must be checked too.
    return fs::remove_all(fullPath, error) > 0 && !error;
}

// Relative names are refused, so a file found through the search paths cannot be deleted by
// mistake.
bool FileUtils::removeFile(std::string_view fullPath) const
{
    std::error_code error;
    return isFullPath(fullPath) && isFileExist(fullPath) && fs::remove(fullPath, error);
}

} // namespace ax
