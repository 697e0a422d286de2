// A fresh folder under the temporary folder for one test, removed with everything in it.
#pragma once

#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    // The path of a file in the folder.
    std::string operator/(const std::string& name) const { return m_path + "\\" + name; }
    // File names in the folder, sorted.
    std::vector<std::string> List() const;

private:
    std::string m_path;
};

// Makes the test's current folder a fresh temporary folder and restores the old one after.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const std::string& path);
    ~ScopedCurrentFolder();

private:
    std::string m_previous;
};
