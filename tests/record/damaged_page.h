// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Damage well inside a record file whose header is sound: the start of a table page in the
// middle of the file overwritten with junk, as a bad sector or a stray write would leave it.
// Only a read of that page can find it; opening the file does not.

#include "record/record_store.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace shuhai::record {

// Overwrites the page header of the table page nearest the middle of a closed record file
// (its log copied in). Returns the page's number, counting from 1; 0 if the file has none.
inline std::int64_t damageATablePageInside(const std::string& path) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    if (bytes.size() < 100)
        return 0;
    // The header's page size, big-endian at offset 16; 1 stands for 65536.
    std::int64_t pageSize =
        (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    if (pageSize == 1)
        pageSize = 65536;
    const auto pages = static_cast<std::int64_t>(bytes.size()) / pageSize;
    constexpr char kTableLeaf = 0x0d; // the first byte of a table's leaf page
    for (std::int64_t distance = 0; distance < pages / 2; ++distance) {
        for (const std::int64_t page : {pages / 2 + distance, pages / 2 - distance}) {
            const std::int64_t at = (page - 1) * pageSize;
            if (page < 2 || bytes[static_cast<std::size_t>(at)] != kTableLeaf)
                continue;
            file.clear();
            file.seekp(at);
            file << std::string(64, '\xa5');
            file.flush();
            return page;
        }
    }
    return 0;
}

// Writes a record of forty runs of fifty questions each (most of the file is question pages,
// which an export reads), closes it and damages it. Returns the damaged page, 0 if none.
inline std::int64_t writeARecordDamagedInside(const std::string& path) {
    {
        RecordStore store(path, 0);
        for (std::int64_t r = 0; r < 40; ++r) {
            const std::int64_t at = 1000 + r * 100;
            const auto run = store.startRun({"kjia", 100, 50, 6, 1, at});
            if (!run)
                return 0;
            for (std::int64_t i = 0; i < 50; ++i)
                store.recordQuestion(*run, {std::to_string(i) + " × 7 =", std::to_string(i * 7),
                                            "1", QuestionOutcome::Wrong, 2, false, at + i});
            store.endRun(*run, {RunEnding::Completed, 10, 50, at + 60});
        }
    }
    return damageATablePageInside(path);
}

} // namespace shuhai::record
