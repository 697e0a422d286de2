// Answers the next common file dialog of this process as a user would: waits for it, notes
// its title and the file name it proposes, types a name and presses OK (Cancel for an
// empty name).
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

class DialogAnswerer {
public:
    explicit DialogAnswerer(std::string name);
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    bool Answered() const { return m_bAnswered; }
    std::string Title();
    std::string ProposedName();

private:
    void Run();

    std::string m_name;
    std::mutex m_mutex;
    std::string m_title;
    std::string m_proposed;
    std::atomic<bool> m_bAnswered{false};
    std::thread m_thread;
};
