#pragma once
// A database file the engine may only read: its header says a newer writer made it. Unlike
// the file's permissions this also holds for a test run by root.
#include <fstream>
#include <string>

namespace vorn {

inline void setDatabaseWritable(const std::string& path, bool writable) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(18); // the file format's write version
    file.put(static_cast<char>(writable ? 1 : 3));
}

} // namespace vorn
