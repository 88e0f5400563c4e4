// SPDX-License-Identifier: GPL-3.0-or-later
// The work done per event, timed with Google Benchmark: reading and writing numbers, drawing and
// judging a question, building a math table page (and, with Qt, building and painting it in the
// program's own window, offscreen), and a whole drill run of 100 questions on the virtual clock.
// Figures, not checks: nothing here fails on a time. See docs/performance.md.

#include "core/concat.h"
#include "core/number_reading.h"
#include "core/number_text.h"
#include "drills/drill_kind.h"
#include "drills/drill_window.h"
#include "drills/drill_windows.h"
#include "shell/shell_windows.h"
#include "tools/math_table_page.h"
#include "tools/tool_windows.h"
#include "ui/testing/test_desktop.h"

#ifdef SHUHAI_BENCH_PAINT
#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#endif

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace shuhai {
namespace {

// Texts a learner types into a number box: whole, decimal, signed, exponent, hexadecimal,
// with blanks, full of digits, and no number at all.
const std::vector<std::string>& typedTexts() {
    static const std::vector<std::string> texts{
        "0",      "7",    "42",    "-13",      "3.14159", " 1 2 3 ",    "1E+20",
        "2.5D-3", "&HFF", "&O777", "1e400",    "abc",     "",           "99999999999999999",
        ".5",     "-.25", "12a",   "0.000001", "+8",      "1234567.125"};
    return texts;
}

const std::vector<double>& shownValues() {
    static const std::vector<double> values{0,
                                            1,
                                            -1,
                                            0.5,
                                            -0.5,
                                            42,
                                            123456,
                                            1.0 / 3,
                                            2.0 / 3,
                                            1e15,
                                            1e16,
                                            1e-5,
                                            3.14159265358979,
                                            -2.5e-12,
                                            1e300,
                                            123456789012345678.0};
    return values;
}

void BM_ReadNumber(benchmark::State& state) {
    const auto& texts = typedTexts();
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(readNumber(text));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ReadNumber);

void BM_ReadStrictNumber(benchmark::State& state) {
    const auto& texts = typedTexts();
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(readStrictNumber(text));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ReadStrictNumber);

void BM_PlainText(benchmark::State& state) {
    const auto& values = shownValues();
    for (auto _ : state)
        for (double v : values)
            benchmark::DoNotOptimize(plainText(v));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_PlainText);

void BM_PlainTextSingle(benchmark::State& state) {
    const auto& values = shownValues();
    for (auto _ : state)
        for (double v : values)
            benchmark::DoNotOptimize(plainTextSingle(static_cast<float>(v)));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_PlainTextSingle);

void BM_SpacedText(benchmark::State& state) {
    const auto& values = shownValues();
    for (auto _ : state)
        for (double v : values)
            benchmark::DoNotOptimize(spacedText(v));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_SpacedText);

// One question of each kind drawn from its first preset.
const std::array<const DrillKind*, 9>& kinds() {
    static const std::array<const DrillKind*, 9> all{
        &additionDrill(),  &subtractionDrill(), &multiplicationDrill(),
        &divisionDrill(),  &powerDrill(),       &squareRootDrill(),
        &factorialDrill(), &permutationDrill(), &quadraticDrill()};
    return all;
}

void BM_QuestionDraw(benchmark::State& state) {
    const DrillKind& kind = *kinds()[static_cast<std::size_t>(state.range(0))];
    const DrawSettings settings{kind.preset1.operandLimit, kind.preset1.rootOffset};
    MixingRandom random(7);
    double seconds = 36000;
    for (auto _ : state) {
        random.reseed(seconds += 0.01);
        benchmark::DoNotOptimize(kind.draw(random, settings));
    }
    state.SetLabel(kind.window);
}
BENCHMARK(BM_QuestionDraw)->DenseRange(0, 8);

// The program on the test desktop, past its tip window, with the addition drill open.
struct DrillSession {
    DrillSession() {
        registerShellWindows(desktop);
        registerDrillWindows(desktop);
        registerToolWindows(desktop);
        desktop.files["Kestrel.SWC"] = "\"2.71828\"\r\n";
        main = desktop.start("Main");
    }
    // Opens the addition drill, sets it to `count` questions of `seconds` each, and starts.
    DrillWindow& startDrill(int count, int seconds) {
        desktop.click(*main, "Command4");
        drill = dynamic_cast<DrillWindow*>(desktop.find("kjia"));
        desktop.answerInputBoxes({"100", std::to_string(count), std::to_string(seconds), "0"});
        desktop.click(*drill, "mnus");
        desktop.click(*drill, "Command1");
        return *drill;
    }
    void answer(bool right) {
        const Question& q = drill->question();
        desktop.type(*drill, "Text5", right ? q.displays.at(0) : plainText(q.answers.at(0) + 1));
        desktop.pressEnter(*drill);
    }
    void forget() {
        desktop.cues.clear();
        desktop.messages.clear();
        desktop.inputs.clear();
    }

    testing::TestDesktop desktop;
    Form* main = nullptr;
    DrillWindow* drill = nullptr;
};

// Typing the answer and pressing Enter: the judgement, its remark and cue; then the question
// step three seconds later, which draws and shows the next question.
void BM_AnswerJudgedAndNextQuestion(benchmark::State& state) {
    DrillSession session;
    session.startDrill(30000, 20);
    int asked = 0;
    for (auto _ : state) {
        session.answer(++asked % 10 != 0);
        session.desktop.advance(3000);
        if (asked % 1000 == 0)
            session.forget();
    }
}
BENCHMARK(BM_AnswerJudgedAndNextQuestion)->Iterations(20000);

// One second of a countdown: the tick that writes the seconds and the remark.
void BM_CountdownTick(benchmark::State& state) {
    DrillSession session;
    session.startDrill(30000, 30000);
    for (auto _ : state)
        session.desktop.advance(1000);
}
BENCHMARK(BM_CountdownTick)->Iterations(20000);

// A whole run: open the drill, set 100 questions of 20 s, then for each question four seconds
// of countdown and an answer (every tenth one wrong) until the drill closes itself.
void BM_DrillRun100Questions(benchmark::State& state) {
    DrillSession session;
    int questions = 0;
    for (auto _ : state) {
        session.startDrill(100, 20);
        int asked = 0;
        while (session.desktop.find("kjia")) {
            session.desktop.advance(4000);
            session.answer(++asked % 10 != 0);
            session.desktop.advance(3000);
        }
        questions += asked;
        session.forget();
    }
    state.counters["questions"] = benchmark::Counter(questions, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrillRun100Questions)->Unit(benchmark::kMillisecond);

// Inputs for the math table: every branch of the page (no reciprocal, no root, no logarithm,
// factorial too big, powers of e too big, beyond 1E+20), the π button's text and 300 digits.
const std::vector<std::string>& tableInputs() {
    static const std::vector<std::string> inputs{
        "",
        "0",
        "1",
        "-7.5",
        "45",
        "170",
        "171",
        "701",
        "123456789",
        "1E+20",
        "1E+21",
        "-1E-300",
        "3.1415926535897932384626433832795028841971693993751058209749445923078164062862"
        "089986280348253421170679",
        std::string(300, '7')};
    return inputs;
}

void BM_MathTablePage(benchmark::State& state) {
    const std::string& input = tableInputs()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(mathTablePage(input, {0x40, 0x40, 0x40}));
    state.SetLabel(concat("\"", input.substr(0, 12), "\""));
}
BENCHMARK(BM_MathTablePage)->DenseRange(0, 13)->Unit(benchmark::kMicrosecond);

#ifdef SHUHAI_BENCH_PAINT

// The math table opened in the program's own window on the offscreen platform, past its
// reveal: typing into the box goes through the binding to the form, which draws the page; the
// window is then painted into an image as a repaint would paint it on screen.
struct PaintedTable {
    PaintedTable() {
        registerToolWindows(desktop);
        desktop.dispatch([this] { form = desktop.open("mathtable"); });
        Timer& reveal = form->timer("Timer1");
        while (reveal.enabled())
            desktop.dispatchTick(reveal, reveal.generation());
        window = desktop.windowOf(*form);
        image = QImage(window->size(), QImage::Format_ARGB32_Premultiplied);
        type("1"); // the glyphs of a page are cached once, when the reveal ends
    }
    // One keystroke's worth of work: the new text, the page built, the window painted.
    void type(const std::string& text) {
        desktop.dispatch([this, &text] { form->control("Text1").setText(text); });
        QPainter painter(&image);
        window->render(&painter);
    }

    qt::QtDesktop desktop;
    Form* form = nullptr;
    qt::FormWindow* window = nullptr;
    QImage image;
};

// Made on first use and gone before the application object is.
std::unique_ptr<PaintedTable>& tableInstance() {
    static std::unique_ptr<PaintedTable> table;
    return table;
}

PaintedTable& paintedTable() {
    if (!tableInstance())
        tableInstance() = std::make_unique<PaintedTable>();
    return *tableInstance();
}

void BM_MathTableBuildAndPaint(benchmark::State& state) {
    PaintedTable& table = paintedTable();
    const std::string& input = tableInputs()[static_cast<std::size_t>(state.range(0))];
    // Blanks do not change the number, so the two texts give the same page; alternating them
    // makes every step a real change of the box.
    const std::string texts[2] = {input, input + " "};
    int n = 0;
    std::vector<double> steps;
    QElapsedTimer step;
    for (auto _ : state) {
        step.start();
        table.type(texts[n++ & 1]);
        steps.push_back(static_cast<double>(step.nsecsElapsed()) / 1e6);
    }
    // The slowest steps are the ones a learner could notice; on a shared machine the very
    // slowest one is mostly the scheduler's, so the 99th percentile is given beside it.
    std::sort(steps.begin(), steps.end());
    double total = 0;
    for (double ms : steps)
        total += ms;
    const double meanMs = total / static_cast<double>(steps.size());
    state.counters["mean_ms"] = meanMs;
    state.counters["p99_ms"] = steps[steps.size() * 99 / 100];
    state.counters["max_ms"] = steps.back();
    state.counters["frame_pct"] = 100 * meanMs / 16; // share of a 60 Hz frame
    state.SetLabel(concat("\"", input.substr(0, 12), "\""));
}
BENCHMARK(BM_MathTableBuildAndPaint)->DenseRange(0, 13)->Unit(benchmark::kMillisecond);

// The main panel on the path to the first frame: its form, its window with every widget, shown
// (offscreen) and painted once; then closed again.
void BM_MainPanelOpenAndPaint(benchmark::State& state) {
    for (auto _ : state) {
        qt::QtDesktop desktop;
        registerShellWindows(desktop);
        registerDrillWindows(desktop);
        registerToolWindows(desktop);
        desktop.dispatch([&desktop] { desktop.open("Main"); });
        QApplication::processEvents();
        state.PauseTiming();
        desktop.dispatch([&desktop] { desktop.quit(); });
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainPanelOpenAndPaint)->Unit(benchmark::kMillisecond);

// The same for the bare Qt program's window: menu, twelve buttons, two labels.
void BM_BaselineWindowOpenAndPaint(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        QMenu* control = window->menuBar()->addMenu(QStringLiteral("控制(&C)"));
        control->addAction(QStringLiteral("开始随机练习(&S)"));
        control->addSeparator();
        control->addAction(QStringLiteral("退出(&X)"));
        QMenu* help = window->menuBar()->addMenu(QStringLiteral("帮助(&H)"));
        help->addAction(QStringLiteral("简要说明(&H)"));
        help->addAction(QStringLiteral("再版说明"));
        help->addAction(QStringLiteral("关于(&A)"));
        auto* panel = new QWidget;
        panel->setFixedSize(420, 384);
        window->setCentralWidget(panel);
        (new QLabel(QStringLiteral("欢迎使用数海飞鹰口算练习软件！"), panel))
            ->setGeometry(16, 14, 380, 30);
        const char* captions[] = {"加",           "减",       "乘",           "除",
                                  "乘方",         "开方",     "阶乘",         "排列组合",
                                  "一元二次方程", "随机练习", "数学工具集锦", "再见"};
        for (int i = 0; i < 12; ++i)
            (new QPushButton(QString::fromUtf8(captions[i]), panel))
                ->setGeometry(24 + i % 3 * 128, 58 + i / 3 * 64, 116, 54);
        (new QLabel(QStringLiteral("20"), panel))->setGeometry(20, 326, 250, 44);
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BaselineWindowOpenAndPaint)->Unit(benchmark::kMillisecond);

// One second of a drill countdown in the program's own window: the tick through the binding
// to the form, the widgets following the form, and the repaint of what changed.
void BM_CountdownTickPainted(benchmark::State& state) {
    qt::QtDesktop desktop;
    registerShellWindows(desktop);
    registerDrillWindows(desktop);
    desktop.dispatch([&desktop] { desktop.open("kjia"); });
    Form* drill = desktop.find("kjia");
    desktop.dispatch([drill] { drill->control("Option1").click(); });
    desktop.dispatch([drill] { drill->control("Text8").setText("30000"); });
    desktop.dispatch([drill] { drill->control("Text2").setText("30000"); });
    desktop.dispatch([drill] { drill->control("Command1").click(); });
    QApplication::processEvents();
    Timer& countdown = drill->timer("Timer1");
    for (auto _ : state) {
        desktop.dispatchTick(countdown, countdown.generation());
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CountdownTickPainted)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// The same second in the bare Qt program that measure.sh holds the program against: one label
// written by a QTimer's handler, and its repaint.
void BM_BaselineTickPainted(benchmark::State& state) {
    QMainWindow window;
    auto* panel = new QWidget;
    panel->setFixedSize(420, 384);
    window.setCentralWidget(panel);
    auto* seconds = new QLabel(QStringLiteral("20"), panel);
    seconds->setGeometry(20, 326, 250, 44);
    window.show();
    QApplication::processEvents();
    int left = 20;
    for (auto _ : state) {
        left = left > 0 ? left - 1 : 20;
        seconds->setNum(left);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BaselineTickPainted)->Iterations(3000)->Unit(benchmark::kMicrosecond);

#endif

} // namespace
} // namespace shuhai

int main(int argc, char** argv) {
#ifdef SHUHAI_BENCH_PAINT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's own font, as app/main.cpp sets it.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSize(10);
    QApplication::setFont(font);
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef SHUHAI_BENCH_PAINT
    shuhai::tableInstance().reset();
#endif
    return 0;
}
