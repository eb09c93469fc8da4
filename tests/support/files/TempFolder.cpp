/*
 * Makes a uniquely named folder under the system's temporary one and deletes it on destruction.
 */
#include "support/files/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "zelomar-test-XXXXXX")
{
    // `mkdtemp` fills in the X's in place and needs them at the very end, so the slash is added
    // afterwards.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("cannot make " + path_);
    path_ += '/';
}

TempFolder::~TempFolder()
{
    // Takes the error in place of an exception, which must not leave a destructor.
    std::error_code error;
    fs::remove_all(path_, error);
}

std::string TempFolder::write(std::string_view name, std::string_view content) const
{
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}
