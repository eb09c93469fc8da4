#pragma once

#include "platform/engine/base/Data.h"

#include <atomic>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ax {

/// Finds, reads and writes files, from any thread. A relative path is looked for along the search paths and then
/// below the resource root. Every folder that it returns ends in "/".
class FileUtils
{
public:
    /// While one lives, files that this thread does not find are not logged as missing.
    class Probing
    {
    public:
        Probing();
        ~Probing();
        Probing(const Probing&) = delete;
        Probing& operator=(const Probing&) = delete;

    private:
        bool wasNotifying_;
    };

    static FileUtils* getInstance();

    /// "../resources/", seen from the executable.
    std::string getDefaultResourceRootPath() const;
    void setDefaultResourceRootPath(std::string_view folder);
    /// Folders that are tried in order before the resource root.
    void setSearchPaths(const std::vector<std::string>& folders);

    /// The user's private folder for this game; it is made when it is missing.
    std::string getWritablePath() const;
    void setWritablePath(std::string_view folder);

    /// Whether a resource that the calling thread does not find is logged as missing; it is at first.
    void setPopupNotify(bool notify);
    bool isPopupNotify() const;

    /// Where the file lies; empty when there is none.
    std::string fullPathForFilename(std::string_view path) const;
    bool isFileExist(std::string_view path) const { return !fullPathForFilename(path).empty(); }
    bool isDirectoryExist(std::string_view path) const;
    /// Empty when the file is missing or cannot be read.
    Data getDataFromFile(std::string_view path) const;
    std::string getStringFromFile(std::string_view path) const;
    /// The full paths of a folder's direct entries, sorted; those of folders end in "/".
    std::vector<std::string> listFiles(std::string_view folder) const;

    // These take full paths only, so that nothing is ever written or removed among the resources.

    /// Replaces the file in one step: a reader finds the old bytes or the new ones.
    bool writeDataToFile(std::span<const uint8_t> bytes, std::string_view fullPath) const;
    bool writeDataToFile(const Data& data, std::string_view fullPath) const;
    bool writeStringToFile(std::string_view text, std::string_view fullPath) const;
    bool createDirectory(std::string_view fullPath) const;
    bool removeDirectory(std::string_view fullPath) const;
    bool removeFile(std::string_view fullPath) const;

private:
    FileUtils();

    std::vector<std::string> candidates(std::string_view path) const;
    std::string fullPathForDirectory(std::string_view path) const;

    mutable std::mutex mutex_;
    std::string resourceRoot_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    mutable std::atomic<unsigned> writeCount_ = 0;
};

} // namespace ax
