// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/math_table_page.h"

#include "core/number_reading.h"
#include "core/rounding.h"
#include "tools/math_table_items.h"

#include <cmath>
#include <string>

namespace shuhai {
namespace {

// The constants as the table has always used them.
constexpr double kE = 2.71828183;
// The page works out its π and e from these rather than from the standard library.
constexpr double kPi = 3.14159265358979;

constexpr Rgb kYellow{0xFF, 0xFF, 0x00};
constexpr Rgb kGreen{0x00, 0xFF, 0x00};
constexpr Rgb kPowers{0xFF, 0x80, 0xFF};
constexpr Rgb kLogarithms{0xFF, 0x80, 0x80};
constexpr Rgb kFactorial{0xFF, 0xC0, 0x80};
constexpr Rgb kExponentials{0xC0, 0xC0, 0xFF};
constexpr Rgb kCircle{0xFF, 0xC0, 0xC0};
constexpr Rgb kNote{0x40, 0x40, 0x40};
constexpr Rgb kTrigonometry{0x00, 0xFF, 0xFF};
constexpr Rgb kInverse{0x80, 0x80, 0xFF};

// One line in one colour. Literal pieces and number items run on in one drawn item; a jump
// to the next print zone starts the next item.
class Line {
public:
    // A line starts with one empty item in its colour; every piece written with << runs onto the
    // last item.
    explicit Line(Rgb colour) : colour_(colour) { line_.items.push_back({"", colour_}); }
    Line& operator<<(std::string_view text) {
        line_.items.back().text += text;
        return *this;
    }
    // numberItem puts a blank or minus sign before the number and a blank after it.
    Line& operator<<(double value) { return *this << std::string_view(numberItem(value)); }
    // The new item carries the jump flag, which drawTable hands to print.
    Line& nextZone() {
        line_.items.push_back({"", colour_, true});
        return *this;
    }
    DrawnLine done() const { return line_; }

private:
    Rgb colour_;
    DrawnLine line_;
};

// Zero is refused before dividing; a tiny x such as 1e-310 still gives an infinite 1/x, reported
// as too big.
DrawnLine reciprocal(double x) {
    Line line(kYellow);
    if (x == 0) {
        line << "       0没有倒数！";
        return line.done();
    }
    const double value = 1 / x;
    if (std::isfinite(value))
        line << "       1 / " << x << "=" << value;
    else
        line << "       " << x << "的倒数太大!";
    return line.done();
}

DrawnLine square(double x) {
    Line line(kGreen);
    const double value = x * x;
    if (std::isfinite(value))
        line << x << "的平方=" << value;
    else
        line << x << "的平方太大!";
    return line.done();
}

// A negative x is refused before std::sqrt, which would give NaN.
DrawnLine squareRoot(double x) {
    Line line(kGreen);
    if (x >= 0)
        line << x << "的平方根=" << std::sqrt(x);
    else
        line << x << "没有平方根！";
    return line.done();
}

DrawnLine cube(double x) {
    Line line(kPowers);
    const double value = x * x * x;
    if (std::isfinite(value))
        line << x << "的立方=" << value;
    else
        line << x << "的立方太大!";
    return line.done();
}

DrawnLine cubeRoot(double x) {
    const double third = 1.0 / 3.0;
    // pow of a negative base with exponent 1/3 gives NaN, so the sign is taken out: x = −8 gives
    // −pow(8, 1/3) = −2.
    const double value = x > 0 ? std::pow(x, third) : -std::pow(-x, third);
    return (Line(kPowers) << x << "的立方根=" << value).done();
}

// The common logarithm comes from ln x / ln 10; both values are rounded half up to four places.
DrawnLine logarithms(double x) {
    Line line(kLogarithms);
    if (x > 0) {
        const double ln = std::log(x);
        line << " ln(" << x << ")=" << roundHalfUp4(ln);
        line.nextZone() << " lg(" << x << ")=" << roundHalfUp4(ln / std::log(10.0));
    } else {
        line << "负数和0没有对数！";
        line.nextZone() << "负数和0没有对数！";
    }
    return line.done();
}

DrawnLine factorial(double x) {
    Line line(kFactorial);
    // 171! is beyond the largest double, so only x up to 170 is multiplied out.
    if (x > 170) {
        line << x << "的阶乘太大!";
    } else {
        double product = 1;
        // The product runs over 2, 3, … up to x, so 4.5 gives 4! = 24, and any x below 2 gives 1.
        for (double n = 2; n <= x; ++n)
            product *= n;
        line << x << " ! =" << product;
    }
    return line.done();
}

DrawnLine exponentials(double x) {
    Line line(kExponentials);
    // Cut off at 700 because e^x for x somewhat above 709 is beyond the double range.
    if (x > 700) {
        line << " e^" << x << " 和 e^-" << x << "幂太大!";
        return line.done();
    }
    line << " e^" << x << "=" << roundHalfEven4(std::pow(kE, x));
    const double reciprocalPower = std::pow(kE, -1 * x);
    // For a large negative x, e^−x is the power that overflows, e.g. x = −800.
    if (std::isfinite(reciprocalPower))
        line.nextZone() << "e^-" << x << "=" << roundHalfEven4(reciprocalPower);
    else
        line.nextZone() << "e^-" << x << "幂太大!";
    return line.done();
}

// sin(180°/x): the chord of a circle divided into x equal parts, per unit of diameter.
DrawnLine circleDivision(double x) {
    Line line(kCircle);
    if (x == 0) {
        line << "0不能等分圆周!";
        return line.done();
    }
    // 90 − 180/x degrees, whose cosine is sin(180°/x): x = 6 gives (540 − 180)/6 = 60 and k = cos
    // 60° = 0.5.
    double degrees = ((90 * x) - 180) / x;
    if (!std::isfinite(degrees))
        degrees = 90 - 180 / x; // the same angle, without the overflowing 90·x
    const double k = std::cos((degrees * kPi) / 180);
    // A tiny x makes 180/x infinite, and the cosine of that is NaN.
    if (std::isfinite(k))
        line << x << "等分圆周直径系数 k=" << roundHalfEven4(k);
    else
        line << x << "太小，不能等分圆周!";
    return line.done();
}

DrawnLine note() {
    return (Line(kNote) << "以下的三角/反三角函数均以<度>为角度单位。").done();
}

DrawnLine sineCosine(double y, double a) {
    Line line(kTrigonometry);
    // a is y in radians, as mathTablePage derives it.
    line << " sin" << y << " =" << roundHalfEven4(std::sin(a));
    line.nextZone() << " cos" << y << " =" << roundHalfEven4(std::cos(a));
    return line.done();
}

DrawnLine tangentCotangent(double y, double a) {
    Line line(kTrigonometry);
    const double tangent = std::tan(a);
    // The tangent is undefined at y = 90 + 180·n, where (y − 90)/180 is whole: y = 270 gives 1.
    if (isWhole((y - 90) / 180))
        line << " tan" << y << " 不存在!";
    else
        line << " tan" << y << " =" << roundHalfEven4(tangent);
    line.nextZone();
    // Tested on the rounded tangent, so at y = 180, where tan gives a tiny nonzero value, the
    // cotangent is reported as undefined instead of a huge number.
    if (roundHalfEven4(tangent) != 0)
        line << " cot" << y << " =" << roundHalfEven4(1 / tangent);
    else
        line << " cot" << y << " 不存在!";
    return line.done();
}

DrawnLine secantCosecant(double y, double a) {
    Line line(kTrigonometry);
    const double sine = std::sin(a);
    const double cosine = std::cos(a);
    // As with the cotangent, a cosine or sine that rounds to zero means the reciprocal does not
    // exist.
    if (roundHalfEven4(cosine) != 0)
        line << " sec" << y << " =" << roundHalfEven4(1 / cosine);
    else
        line << " sec" << y << " 不存在！";
    line.nextZone();
    if (roundHalfEven4(sine) != 0)
        line << " csc" << y << " =" << roundHalfEven4(1 / sine);
    else
        line << " csc" << y << " 不存在！";
    return line.done();
}

DrawnLine arctangent(double y) {
    // The arctangent in degrees, with the table's own π.
    return (Line(kInverse) << " arctan(" << y << ")=" << std::atan(y) * 180 / kPi).done();
}

DrawnLine arcsine(double y) {
    Line line(kInverse);
    // arcsin y = arctan(y / √(1 − y²)) holds only strictly inside (−1, 1); the two ends, where the
    // root is zero, are given directly, and anything else is outside the domain.
    if (1 - y * y > 0)
        line << " arcsin(" << y << ")=" << (std::atan(y / std::sqrt(1 - y * y)) * 180) / kPi;
    else if (y == 1)
        line << " arcsin(" << y << ")=90";
    else if (y == -1)
        line << " arcsin(" << y << ")=-90";
    else
        line << y << "不在反正弦函数定义域内!";
    return line.done();
}

// The principal value, from 0 to 180 degrees: the arctangent of √(1 − y²)/y lies between −90
// and 0 for a negative y, half a turn short of the arccosine.
DrawnLine arccosine(double y) {
    Line line(kInverse);
    // y = 0 is answered before the division by y; y = −0.5 gives arctan(−√0.75/0.5) = −60, plus
    // 180 = 120 degrees.
    if (y == 0) {
        line << " arccos(" << y << ")=90";
    } else if (1 - y * y >= 0) {
        double degrees = (std::atan(std::sqrt(1 - y * y) / y) * 180) / kPi;
        if (y < 0)
            degrees += 180;
        line << " arccos(" << y << ")=" << degrees;
    } else {
        line << y << "不在反余弦函数定义域内!";
    }
    return line.done();
}

} // namespace

std::vector<DrawnLine> mathTablePage(std::string_view boxText, Rgb drawingColour) {
    const double x = readNumber(boxText);
    // Above 1E+20 no functions are drawn, only the remark on the fifth line.
    if (x > 1E+20) {
        std::vector<DrawnLine> page(4);
        page.push_back({{{"  哇!好大的数，我可望不可及……", drawingColour}}});
        return page;
    }
    const double y = x;
    // The angle in radians; if y·π overflows, dividing first gives the same angle without leaving
    // the range.
    double a = (y * kPi) / 180;
    if (!std::isfinite(a))
        a = y / 180 * kPi; // the same angle, without the overflowing y·π
    // The sixteen lines in drawing order; x and y are the same number, y being used for the
    // trigonometric lines.
    return {reciprocal(x),        square(x),     squareRoot(x),    cube(x),
            cubeRoot(x),          logarithms(x), factorial(x),     exponentials(x),
            circleDivision(x),    note(),        sineCosine(y, a), tangentCotangent(y, a),
            secantCosecant(y, a), arctangent(y), arcsine(y),       arccosine(y)};
}

} // namespace shuhai
