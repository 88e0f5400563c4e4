// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A full disk for as long as it lives: a file size limit (RLIMIT_FSIZE, with SIGXFSZ ignored)
// makes every write that reaches past it fail with EFBIG, for root too. It holds for the whole
// process, so keep it to the few calls under test.

#include <filesystem>
#include <signal.h>
#include <string>
#include <sys/resource.h>

namespace shuhai::record {

class FullDisk {
public:
    // Room up to `bytes` in any file.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit full = before_;
        full.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &full) == 0;
    }
    // No room beyond what a record's write-ahead log holds now: its next commit cannot be
    // written. (A log is written from its end until it is checkpointed.)
    static FullDisk atLogOf(const std::string& record) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(record + "-wal", ec);
        return FullDisk(ec ? 0 : static_cast<rlim_t>(size));
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    bool ok() const { return ok_; }
    // Why no full disk can be had here, or null where it can: emscripten's C library takes the
    // limit and writes on past it, so under node a test of a full disk has nothing to test.
    static const char* unavailable() {
#ifdef __EMSCRIPTEN__
        return "emscripten's C library keeps no file size limit: no full disk under node";
#else
        return nullptr;
#endif
    }

private:
    rlimit before_{};
    sighandler_t oldHandler_ = SIG_DFL;
    bool ok_ = false;
};

} // namespace shuhai::record
