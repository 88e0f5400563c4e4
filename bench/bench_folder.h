// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a file benchmark writes: the folder named on its command line (made if missing), or a
// fresh folder under /tmp that goes away at the end.

#include <cstdlib>
#include <filesystem>
#include <string>

class BenchFolder {
public:
    // name: the fresh folder's prefix, "shuhai-record-bench".
    BenchFolder(int argc, char** argv, const std::string& name) {
        if (argc > 1) {
            path_ = argv[1];
            std::error_code ec;
            std::filesystem::create_directories(path_, ec);
            return;
        }
        std::string pattern = "/tmp/" + name + "-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
            fresh_ = true;
        }
    }
    ~BenchFolder() {
        std::error_code ec;
        if (fresh_)
            std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    // Empty when no folder could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool fresh_ = false;
};
