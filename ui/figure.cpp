// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/figure.h"

#include <utility>

namespace shuhai {

void Figure::add(Shape shape) {
    shapes.push_back(std::move(shape));
}

} // namespace shuhai
