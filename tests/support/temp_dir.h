// A fresh folder under the system's temporary folder, removed afterwards.
#pragma once

#include <string>

namespace belvorix::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& nom) const;

private:
    std::string path_;
};

// Writes text to a file as is (no temporary, no rename).
void WriteFile(const std::string& path, const std::string& text);
std::string ReadFile(const std::string& path);

} // namespace belvorix::testing
