/*
 * Creates a uniquely named folder under the system temporary folder, deletes it with its contents
 * on destruction, and writes or reads whole files as raw bytes.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace belvorix::testing {

TempDir::TempDir()
{
    std::string modele = (std::filesystem::temp_directory_path() / "belvorix-XXXXXX").string();
    // mkdtemp overwrites the trailing XXXXXX in place, so it needs the string's writable buffer.
    if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp failed");
    path_ = modele;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // Owner rights are restored first so remove_all can enter a folder a test locked, and the
    // error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& nom) const
{
    return (std::filesystem::path(path_) / nom).string();
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace belvorix::testing
