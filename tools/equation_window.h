// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equation solver: linear, quadratic and incomplete cubic equations and linear systems
// of two or three equations, each with a solve button and a check button that verifies the
// solution once.

#include "ui/desktop.h"
#include "ui/form.h"

#include <array>
#include <initializer_list>

namespace shuhai {

class EquationWindow final : public Form {
public:
    // The linear system's coefficient boxes, equation by equation: the coefficients of X, Y
    // and Z, then the constant.
    static constexpr std::array<std::array<const char*, 4>, 3> kSystemBoxes{{
        {"Text13", "Text14", "Text15", "Text9"},
        {"Text16", "Text17", "Text18", "Text25"},
        {"Text19", "Text20", "Text21", "Text26"},
    }};

    explicit EquationWindow(Desktop& desktop);
    // The close box leaves the way the return command does, back to the tools hub.
    void closeRequested() override;

private:
    void build();
    void buildSingleRows();
    void buildSystemRows();
    void buildMenu();
    void connect();

    void solveLinear();
    void checkLinear();
    void solveQuadratic();
    void checkQuadratic();
    void solveCubic();
    void checkCubic();
    void solveSystem();
    void checkSystem();
    void reset();
    void leave();

    double coefficient(const char* box) const;
    // The coefficients of the quadratic; a zero leading one is reported and becomes 1.
    void readQuadratic(double& a, double& b, double& c);
    void tell(const std::string& text, MessageIcon icon = MessageIcon::None);
    // A coefficient or an intermediate result left the range of double numbers.
    void tellOutOfRange();
    void verdict(bool right);
    static bool allFinite(std::initializer_list<double> values);
};

} // namespace shuhai
