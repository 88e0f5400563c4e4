// SPDX-License-Identifier: GPL-3.0-or-later
// The tools' windows on Qt's offscreen platform: each is driven to a result, then checked that
// every control lies inside the window, no two overlap and every text fits its control. With
// SHUHAI_SHOTS_DIR set, a picture of each window is saved there.

#include "companion/companion_tools.h"
#include "companion/run_tool.h"
#include "companion/tool_window.h"
#include "companion_catalogue.h"
#include "ui/form.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <gtest/gtest.h>

namespace shuhai::companion {
namespace {

// Types into the boxes and clicks the button, through the form as the binding would.
void enter(Form& form, std::initializer_list<std::pair<const char*, const char*>> boxes,
           const char* button) {
    // Sets each box's text directly and then clicks through the Form. No keystrokes go through Qt
    // widgets.
    for (const auto& [box, text] : boxes)
        form.control(box).setText(text);
    form.control(button).click();
}

// Delivers the work timer's ticks until the long work is done.
void finishWork(Form& form) {
    // The loop ends only when the tool itself turns the work timer off. Each tick is given the
    // timer's current generation.
    Timer& work = form.timer("work");
    while (work.enabled())
        work.tick(work.generation());
}

// A tool to open, and the steps that bring its window to the state whose layout is checked.
struct Scene {
    const char* program;
    std::function<void(Form&)> drive;
};

// The order must follow kCompanionTools exactly. The first test compares the two entry by entry.
const Scene kScenes[] = {
    {"choosenk",
     [](Form& f) {
         enter(f, {{"n", "1000"}, {"k", "500"}}, "compute");
     }},
    {"sieve",
     [](Form& f) {
         enter(f, {{"from", "1"}, {"to", "2000"}}, "findPrimes");
         finishWork(f);
     }},
    {"termview",
     [](Form& f) {
         f.control("kind1").click();
         enter(f, {{"first", "3"}, {"step", "-0.5"}, {"count", "40"}}, "generate");
         finishWork(f);
     }},
    {"mirrorpt",
     [](Form& f) {
         enter(f, {{"x0", "1"}, {"y0", "2"}, {"a", "1"}, {"b", "-1"}, {"c", "0"}}, "compute");
     }},
    {"threeside",
     [](Form& f) {
         enter(f, {{"a", "2"}, {"b", "2"}, {"c", "3"}}, "solve");
     }},
    {"weekfind",
     [](Form& f) {
         enter(f, {{"year", "2024"}, {"month", "2"}, {"day", "29"}}, "find");
     }},
    {"planelen",
     [](Form& f) {
         // All three computations run in the same window, so each of its result rows holds text
         // when the layout is checked.
         enter(f, {{"ax", "-1.5"}, {"ay", "2"}, {"bx", "3"}, {"by", "-4.25"}}, "pointsCompute");
         enter(f, {{"px", "1"}, {"py", "1"}, {"la", "3"}, {"lb", "4"}, {"lc", "-12"}},
               "pointLineCompute");
         enter(f, {{"ma", "1"}, {"mb", "-1"}, {"mc", "0"}, {"na", "2"}, {"nb", "-2"}, {"nc", "4"}},
               "parallelCompute");
     }},
    {"goldseq",
     [](Form& f) {
         enter(f, {{"count", "300"}}, "generate");
         finishWork(f);
     }},
    {"gcdlcm",
     [](Form& f) {
         enter(f, {{"numbers", "12, 18, 30\n144 360"}}, "compute");
     }},
    {"sincos",
     [](Form& f) {
         enter(f, {{"degrees", "30"}, {"minutes", ""}, {"seconds", ""}}, "fromAngle");
         f.control("function2").click();
         enter(f, {{"value", "0.6"}}, "toAngle");
     }},
    {"squatplay",
     [](Form& f) {
         // Clicks stand six times, each time followed by one beat of the beat1 timer, then clicks
         // stand once more.
         f.control("number4").click();
         f.control("start").click();
         Timer& beat = f.timer("beat1");
         for (int n = 1; n <= 6; ++n) {
             f.control("stand").click();
             beat.tick(beat.generation());
         }
         f.control("stand").click();
     }},
    {"pytriple",
     [](Form& f) {
         f.control("kind1").click();
         enter(f, {{"limit", "100"}}, "search");
         finishWork(f);
     }},
    {"meansum",
     [](Form& f) {
         enter(f, {{"numbers", "3 1 4 1 5 9 2 6 5 3 5 8 9 7 9"}}, "compute");
     }},
};

// The longest answers in words of some tools, which must fit the message row.
const Scene kRefusals[] = {
    {"gcdlcm",
     [](Form& f) {
         enter(f, {{"numbers", "12 abcdef 2.5 -3 0 x y"}}, "compute");
     }},
    {"weekfind",
     [](Form& f) {
         enter(f, {{"year", "2023"}, {"month", "2"}, {"day", "29"}}, "find");
     }},
    {"choosenk",
     [](Form& f) {
         // k is greater than n. From choosenk_test this gives the k-greater-than-n sentence, which
         // repeats both numbers, so five-digit inputs make it long.
         enter(f, {{"n", "9999"}, {"k", "10000"}}, "compute");
     }},
    {"threeside",
     [](Form& f) {
         // The two shorter sides add up exactly to the longest one.
         enter(f, {{"a", "0.1"}, {"b", "0.2"}, {"c", "0.3"}}, "solve");
     }},
    {"sincos",
     [](Form& f) {
         f.control("function1").click();
         enter(f, {{"value", "1.5"}}, "toAngle");
     }},
    {"squatplay",
     [](Form& f) {
         f.control("number4").click();
         f.control("start").click();
         Timer& beat = f.timer("beat1");
         // A single beat passes with no click of stand before it.
         beat.tick(beat.generation());
     }},
};

struct CompanionWindowTest : ::testing::Test {
    CompanionWindowTest() { registerCompanionTools(desktop, {2024, 5, 1}); }

    // Every shown control inside the window, apart from the others, its text fitting.
    void expectTidy(Form& form) {
        // A widget's geometry is relative to its parent, and it is compared with the central
        // widget's own rect, which starts at 0,0.
        QMainWindow* window = desktop.windowOf(form);
        const QRect canvas = window->centralWidget()->rect();
        std::vector<std::pair<std::string, QRect>> placed;
        for (const auto& control : form.controls()) {
            QWidget* w = desktop.windowOf(form)->widgetOf(control->name());
            // Controls with no widget, hidden ones and Line controls are left out of all the
            // checks, including the overlap check.
            if (!w || !w->isVisible() || control->kind() == ControlKind::Line)
                continue;
            const std::string& name = control->name();
            const QRect at = w->geometry();
            EXPECT_TRUE(canvas.contains(at)) << name << " reaches outside the window";
            // Each control is tested against every control placed before it, so each pair is
            // compared once.
            for (const auto& [other, otherAt] : placed)
                EXPECT_FALSE(at.intersects(otherAt)) << name << " overlaps " << other;
            placed.emplace_back(name, at);
            const QFontMetrics metrics(w->font());
            if (auto* label = qobject_cast<QLabel*>(w)) {
                // A wrapping label must fit the height it needs at its given width. Any other
                // label must fit its one-line width.
                if (label->wordWrap())
                    EXPECT_LE(label->heightForWidth(at.width()), at.height())
                        << name << ": " << label->text().toStdString();
                else
                    EXPECT_LE(metrics.horizontalAdvance(label->text()), at.width())
                        << name << ": " << label->text().toStdString();
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                // Buttons need 12 pixels and read-only boxes 10 pixels beyond the width of their
                // text. Editable boxes are not measured.
                EXPECT_LE(metrics.horizontalAdvance(button->text()) + 12, at.width()) << name;
            } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->isReadOnly()) {
                EXPECT_LE(metrics.horizontalAdvance(edit->text()) + 10, at.width())
                    << name << ": " << edit->text().toStdString();
            }
        }
    }

    void save(Form& form, const QString& name) {
        // Pictures are saved only when SHUHAI_SHOTS_DIR names a folder. Otherwise save() does
        // nothing.
        const QString dir = qEnvironmentVariable("SHUHAI_SHOTS_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        desktop.windowOf(form)->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }

    qt::QtDesktop desktop;
};

TEST_F(CompanionWindowTest, EveryToolShowsItsResultTidily) {
    // Together with the loop below, this ensures each tool is driven exactly once and in catalogue
    // order.
    ASSERT_EQ(std::size(kScenes), kCompanionTools.size());
    for (std::size_t i = 0; i < kCompanionTools.size(); ++i)
        EXPECT_EQ(kScenes[i].program, kCompanionTools[i].program);
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.program);
        Form* form = desktop.open(scene.program);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(desktop.windowOf(*form)->windowTitle().toStdString(), form->caption());
        scene.drive(*form);
        // Lets Qt apply the new texts and visibility before any geometry is read.
        QApplication::processEvents();
        expectTidy(*form);
        save(*form, QString::fromUtf8(scene.program));
    }
}

TEST_F(CompanionWindowTest, LongAnswersInWordsFitTheMessageRow) {
    for (const Scene& scene : kRefusals) {
        SCOPED_TRACE(scene.program);
        Form* form = desktop.open(scene.program);
        ASSERT_NE(form, nullptr);
        scene.drive(*form);
        EXPECT_FALSE(form->control("message").text().empty());
        QApplication::processEvents();
        expectTidy(*form);
        save(*form, QString::fromUtf8(scene.program) + QStringLiteral("-refusal"));
    }
}

TEST_F(CompanionWindowTest, TheProgressRowFitsWhileWorkRuns) {
    Form* form = desktop.open("sieve");
    // A clock on which every piece of the work takes 10 ms: three pieces a slice.
    std::int64_t now = 0;
    // Every reading of the clock moves it on by 10 ms. With slices of 30 ms, that gives three
    // pieces per slice.
    dynamic_cast<ToolWindow&>(*form).setWorkClock([&now] { return now += 10'000; });
    enter(*form, {{"from", "0"}, {"to", "10000000"}}, "findPrimes");
    Timer& work = form->timer("work");
    // Eight ticks leave the 10,000,001 numbers unfinished, so the cancel button and the progress
    // row are still shown when measured.
    for (int i = 0; i < 8; ++i)
        work.tick(work.generation());
    QApplication::processEvents();
    EXPECT_TRUE(desktop.windowOf(*form)->widgetOf("cancel")->isVisible());
    expectTidy(*form);
    save(*form, QStringLiteral("sieve-progress"));
}

TEST_F(CompanionWindowTest, EscapeInABoxEndsTheTool) {
    Form* form = desktop.open("weekfind");
    QMainWindow* window = desktop.windowOf(*form);
    window->activateWindow();
    QApplication::processEvents();
    QWidget* box = desktop.windowOf(*form)->widgetOf("year");
    box->setFocus();
    // The key goes to the box itself, not to the window, so the box's handling of Escape is what
    // gets tested.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &escape);
    QApplication::processEvents(); // a menu command runs once the event loop is back
    EXPECT_TRUE(desktop.ended());
}

} // namespace
} // namespace shuhai::companion

int main(int argc, char** argv) {
    // The platform is read when QApplication is built, so the variable has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set before any test runs, so every window is measured in this font.
    shuhai::companion::useToolFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
