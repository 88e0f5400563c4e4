// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bits of a value read as another type of the same size, as std::bit_cast gives them; not
// every C++ library the program is built with has std::bit_cast (emscripten's libc++ has not).

#include <cstring>
#include <type_traits>

namespace shuhai {

template <typename To, typename From> To bitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace shuhai
